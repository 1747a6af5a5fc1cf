// Enter in every edit of every dialog outside the wizard's step windows (those
// follow the keyboard rule of the steps, program_windows_test), as a user meets
// them: the push button it presses is the one the dialog means, never one Qt
// picked by itself, and where the dialog means none Enter presses nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <vector>

#include "auxiliary/special_room_load_step.h"
#include "auxiliary/windows/part_time_load_dialog_window.h"
#include "auxiliary/windows/pe_dialog_window.h"
#include "core/data_files.h"
#include "shell/windows/about_window.h"
#include "shell/windows/archive_window.h"
#include "substitutions/substitution_dates.h"
#include "substitutions/substitution_log.h"
#include "substitutions/windows/substitution_frames.h"
#include "tests/substitutions/substitutions_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_robot.h"
#include "timetable/curriculum_input.h"
#include "timetable/windows/curriculum_input_window.h"
#include "views/room_list.h"
#include "views/special_teacher_list.h"
#include "views/windows/class_tab_frame.h"
#include "views/windows/room_list_window.h"
#include "views/windows/special_teacher_windows.h"

namespace korvella {
namespace {

namespace fs = std::filesystem;

struct Итог_Enter {
  QStringList нажаты;    // the push buttons Enter pressed, by their text
  bool открыт = false;   // the dialog is still open afterwards
  QString фокус;         // the object name of the control with the focus then
  QString по_умолчанию;  // the dialog's default button when it was shown
  QStringList авто;      // buttons that could make themselves the default
};

// The edits of a dialog the user can type into.
QList<QWidget*> Поля_ввода(QDialog& диалог) {
  QList<QWidget*> поля;
  for (QWidget* в : диалог.findChildren<QWidget*>())
    if ((qobject_cast<QLineEdit*>(в) || qobject_cast<QPlainTextEdit*>(в)) && в->isVisible() &&
        в->isEnabled() && в->window() == &диалог)
      поля << в;
  return поля;
}

// Closes a window as its user would: the chain forms close only by "Закончить".
void Закрыть(QWidget* окно) {
  auto* закончить = окно->findChild<QPushButton*>("Кнопка_закончить");
  if (закончить && закончить->isVisible() && закончить->window() == окно)
    закончить->click();
  else
    окно->close();
}

// Opens a dialog with `открыть` (which returns once the dialog is closed) and,
// after `перед`, types `текст` into its edit, presses Enter there and tells what
// happened. Whatever is still open afterwards is closed.
Итог_Enter Enter_в_поле(const std::function<void()>& открыть, const QString& текст = {},
                        const std::function<void(QDialog&)>& перед = {}) {
  Итог_Enter итог;
  QDialog* диалог = nullptr;
  test::Робот робот([&](QWidget* окно, bool впервые) {
    if (диалог != nullptr) {
      // The dialog, or a window Enter opened, is closed once it lets itself be.
      if (впервые || окно == диалог) QTimer::singleShot(0, окно, [окно] { Закрыть(окно); });
      return;
    }
    диалог = qobject_cast<QDialog*>(окно);
    ASSERT_NE(диалог, nullptr);
    if (перед) перед(*диалог);
    std::vector<QMetaObject::Connection> связи;
    for (QPushButton* кнопка : диалог->findChildren<QPushButton*>()) {
      if (кнопка->window() != диалог) continue;
      if (кнопка->isDefault() && кнопка->isVisible()) итог.по_умолчанию = кнопка->text();
      if (кнопка->autoDefault()) итог.авто << кнопка->text();
      связи.push_back(QObject::connect(кнопка, &QPushButton::clicked, диалог,
                                       [&итог, кнопка] { итог.нажаты << кнопка->text(); }));
    }
    const QList<QWidget*> поля = Поля_ввода(*диалог);
    ASSERT_EQ(поля.size(), 1) << "a new edit needs its own case";
    QWidget* поле = поля.front();
    поле->setFocus();
    if (auto* строка = qobject_cast<QLineEdit*>(поле); строка && !текст.isEmpty()) {
      строка->selectAll();
      // Typed key by key (QTest types ASCII only).
      for (QChar знак : текст) {
        QKeyEvent нажатие(QEvent::KeyPress, 0, Qt::NoModifier, QString(знак));
        QApplication::sendEvent(строка, &нажатие);
      }
    }
    QTest::keyClick(поле, Qt::Key_Return);
    for (const auto& связь : связи) QObject::disconnect(связь);
    итог.открыт = диалог->isVisible();
    if (QWidget* ф = диалог->focusWidget()) итог.фокус = ф->objectName();
  });
  открыть();
  return итог;
}

class Enter_в_диалогах : public ::testing::Test {
 protected:
  void SetUp() override {
    Установить_рабочий_каталог(папка_.Путь().string());
    fs::create_directories(Папка_программы());
    Проверка_наличия_файла_журнала_замен();
  }

  тест::Временная_папка папка_{"korvella_dialog_enter"};
  std::unique_ptr<тип_Главная_запись> з = тест::Школа_для_замен();
  Диалоги_по_сценарию диалоги;
  Оболочка оболочка;
  Среда среда{*з, диалоги, оболочка};
};

// The confirmation of a substitution opens with the focus in the remark: Enter
// there ends the remark and nothing else. It must not move the working date
// ("<<" came first and Qt made it the default) nor write the log.
TEST_F(Enter_в_диалогах, форма_подтверждения_замены_enter_в_дополнении_ничего_не_нажимает) {
  auto& ячейка = з->Состояния_расписания_замен(1, 2);
  ячейка.Вид_отсутствующего = 4;
  ячейка.Номер_отсутствующего = 1;
  ячейка.Вид_заменяющего = 4;
  ячейка.Номер_заменяющего = 2;
  ячейка.Класс = 1;
  ячейка.Час = 1;
  const double четырнадцатое_декабря = 46370.0;
  Рабочая_дата = четырнадцатое_декабря;
  TФорма_подтверждения_исполнения_замены форма(среда, nullptr);
  const auto итог = Enter_в_поле([&] { форма.Показать(2, 1); }, "за Петрова");
  EXPECT_TRUE(итог.нажаты.isEmpty()) << итог.нажаты.join(", ").toStdString();
  EXPECT_TRUE(итог.открыт);
  EXPECT_EQ(итог.фокус, форма.Дополнение()->objectName());
  EXPECT_EQ(итог.по_умолчанию, "");
  EXPECT_TRUE(итог.авто.isEmpty()) << итог.авто.join(", ").toStdString();
  EXPECT_EQ(форма.Календарь()->selectedDate(), QDate(2026, 12, 14));
  EXPECT_EQ(Рабочая_дата, четырнадцатое_декабря);
  EXPECT_EQ(форма.Дополнение()->text(), "за Петрова");
  EXPECT_EQ(Количество_записей_журнала_замен(Журнал_замен()), 0);
}

TEST_F(Enter_в_диалогах, enter_в_поле_нажимает_только_кнопку_которую_назначил_диалог) {
  з->Продолжительность_учебной_недели = 35;
  з->Готовы_санитарные_ограничения = true;
  const fs::path том = папка_.Путь() / "флешка";
  fs::create_directories(том);
  TФорма_ввод_нагрузки ввод_нагрузки;
  TФорма_ввода_нагрузки_совместителей нагрузка_совместителя(среда, nullptr);
  Модель_нагрузка_классов_в_спецпомещениях шаг_7(среда);
  TФорма_нагрузка_классов_по_физре физкультура(среда, шаг_7, nullptr);
  Фрейм_вкладки_расписание_классов классы(среда, nullptr);
  TФорма_о_программе о_программе;
  TФорма_список_кабинетов кабинеты(среда, nullptr);
  Флаги_цепочки_спецпреподавателей флаги;
  TФорма_список_преподавателей_для_спецпомещений спецпреподаватели(среда, флаги, nullptr);
  TФорма_архивирование_данных_расписания архив(диалоги, nullptr, [&] {
    return std::vector<Том>{{том.string(), true}};
  });

  struct Случай {
    const char* диалог;
    std::function<void()> открыть;
    QString текст;
    QString нажата;        // what Enter presses; empty: nothing
    QString по_умолчанию;  // the dialog's default button
    QString фокус = {};    // where a dialog that stays open puts the focus
    std::function<void(QDialog&)> перед = {};
  };
  const Случай случаи[] = {
      {"curriculum value", [&] { ввод_нагрузки.Показать(Модель_ввода_нагрузки(среда, 1, 1)); }, "1",
       "Ввести", "Ввести"},
      {"part-timer's lessons", [&] { нагрузка_совместителя.Спросить(2); }, "1", "Ввести", "Ввести"},
      {"PE load", [&] { физкультура.Показать_модально(); }, "1", "Распределить нагрузку",
       "Распределить нагрузку"},
      {"search", [&] { классы.Действие_найти_подстроку()->trigger(); }, "Мат", "Найти", "Найти"},
      {"about", [&] { о_программе.exec(); }, "", "Закрыть", "Закрыть"},
      // The count edits apply their count and show the grid.
      {"room list", [&] { кабинеты.Показать_модально(); }, "3", "", "Закрыть и сохранить",
       Модель_списка_кабинетов::kТаблица},
      {"special-room teachers", [&] { спецпреподаватели.Показать_модально(); }, "2", "",
       "Продолжить", Модель_списка_спецпреподавателей::kТаблица},
      {"archive",
       [&] { архив.exec(); },
       "Копия",
       "Архивировать данные",
       "Архивировать данные",
       {},
       [&](QDialog&) { архив.Кнопка_тома(QString::fromStdString(том.string()))->click(); }},
  };
  for (const Случай& с : случаи) {
    SCOPED_TRACE(с.диалог);
    const auto итог = Enter_в_поле(с.открыть, с.текст, с.перед);
    EXPECT_EQ(итог.нажаты, с.нажата.isEmpty() ? QStringList() : QStringList{с.нажата});
    EXPECT_EQ(итог.по_умолчанию, с.по_умолчанию);
    EXPECT_TRUE(итог.авто.isEmpty()) << итог.авто.join(", ").toStdString();
    if (!с.фокус.isEmpty()) {
      EXPECT_TRUE(итог.открыт);
      EXPECT_EQ(итог.фокус, с.фокус);
    }
  }
}

}  // namespace
}  // namespace korvella
