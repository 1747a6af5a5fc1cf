// The substitution tabs on the offscreen platform, played as a new user would:
// two teachers absent, their lessons covered through the candidate form, the
// substitution timetable shown, two substitutions confirmed with their dates,
// the log shown by a new frame (as after a restart) and one record deleted.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/data_files.h"
#include "substitutions/substitution_dates.h"
#include "substitutions/substitution_log.h"
#include "substitutions/windows/log_frame.h"
#include "substitutions/windows/substitution_frames.h"
#include "substitutions/windows/substitution_report_window.h"
#include "tests/substitutions/substitutions_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_robot.h"
#include "views/windows/timetable_grid_view.h"

namespace korvella {
namespace {

using namespace тест;
namespace fs = std::filesystem;

// KORVELLA_SHOTS=<folder> keeps a picture of each frame for a look by eye.
void Снимок(QWidget& окно, const char* имя) {
  if (const char* папка = std::getenv("KORVELLA_SHOTS"))
    окно.grab().save(QString(папка) + "/" + имя + ".png");
}

QListWidgetItem* Пункт(QListWidget* список, const char* текст) {
  const auto найдены = список->findItems(текст, Qt::MatchExactly);
  return найдены.empty() ? nullptr : найдены.front();
}

TEST(Вкладки_замен, два_отсутствующих_замены_подтверждения_и_журнал) {
  const тест::Временная_папка папка("korvella_frames");
  Установить_рабочий_каталог(папка.Путь().string());
  fs::create_directories(Папка_программы());
  Проверка_наличия_файла_журнала_замен();
  auto запись = Школа_для_замен();
  Диалоги_по_сценарию диалоги;
  Оболочка оболочка;
  Среда среда{*запись, диалоги, оболочка};

  Фрейм_вкладки_замена_преподавателей замены(среда, nullptr);
  замены.resize(1200, 640);
  замены.show();
  замены.Обновить();
  auto* список = замены.Выделяемый_список_всех_преподавателей();
  ASSERT_EQ(список->count(), 10);
  EXPECT_EQ(список->item(0)->flags() & Qt::ItemIsUserCheckable, 0);
  Пункт(список, "Иванова И.И.")->setCheckState(Qt::Checked);
  Пункт(список, "Петров П.П.")->setCheckState(Qt::Checked);
  EXPECT_TRUE(запись->Список_преподавателей(1).Отметка_отсутствия);
  auto* таблица = замены.Таблица_для_выделенных_преподавателей();
  EXPECT_EQ(таблица->model()->rowCount(), 2 * 7);
  EXPECT_EQ(таблица->model()->index(0, 2).data().toString(), "5А, Математика");

  // Each lesson through the candidate form, the first (best) candidate taken.
  std::vector<QStringList> предложены;
  test::Робот робот([&](QWidget* окно, bool впервые) {
    if (auto* форма = dynamic_cast<TФорма_список_кандидатов_на_замену*>(окно); форма && впервые) {
      QStringList строка;
      for (int c = 0; c < 5; ++c) строка << форма->Список()->topLevelItem(0)->text(c);
      предложены.push_back(строка);
      Снимок(*форма, "candidate_form");
      форма->Кнопка_выбрать()->click();
    }
  });
  for (int строка : {1, 2, 8}) {
    таблица->setCurrentIndex(таблица->model()->index(строка - 1, 2));
    замены.Выбрать_заменяющего();
  }
  // Petrov's lesson 1: Smirnova covers lesson 2 by now, so Volkov has fewer
  // lessons that day and comes first.
  EXPECT_EQ(предложены, (std::vector<QStringList>{
                            {" Сидоров С.С.", "Спецпомещения", "Физкультура", "1", "нет"},
                            {" Смирнова С.С.", "С разделением", "Английский язык", "1", "нет"},
                            {" Волков В.В.", "С разделением", "Английский язык", "1", "нет"}}));
  EXPECT_EQ(запись->Расписание_замен(1, Час(1, 2, 7)).Вид_заменяющего, 3);
  // The grid names who gives each lesson now, in the cell and its tooltip.
  EXPECT_EQ(таблица->model()->index(0, 2).data().toString(), "5А, Математика → Сидоров С.С.");
  EXPECT_EQ(таблица->model()->index(7, 2).data(Qt::ToolTipRole).toString(),
            "6Б, Русский язык → Волков В.В.");
  Снимок(замены, "substitutions_tab");

  Фрейм_вкладки_расписание_замен расписание(среда, nullptr);
  расписание.resize(1200, 640);
  расписание.show();
  расписание.Обновить();
  auto* сетка = расписание.Таблица_расписания_замен();
  EXPECT_EQ(сетка->model()->index(0, 2).data().toString(), "5А, Математика, Иванова И.И.");
  // Only the three substitutes, until the switch shows every teacher.
  ASSERT_TRUE(расписание.Переключатель_только_замены()->isChecked());
  EXPECT_EQ(сетка->model()->rowCount(), 3 * 7);
  расписание.Переключатель_только_замены()->setChecked(false);
  EXPECT_EQ(сетка->model()->rowCount(), 6 * 7);
  расписание.Переключатель_только_замены()->setChecked(true);
  EXPECT_EQ(сетка->model()->rowCount(), 3 * 7);
  // Two confirmations, each on a day picked in the calendar.
  std::vector<QDate> дни = {QDate(2026, 12, 14), QDate(2026, 12, 15)};
  int подтверждение = 0;
  test::Робот подтверждающий([&](QWidget* окно, bool впервые) {
    auto* форма = dynamic_cast<TФорма_подтверждения_исполнения_замены*>(окно);
    if (!форма || !впервые) return;
    форма->Календарь()->setSelectedDate(дни[подтверждение]);
    форма->Дополнение()->setText(QString("замена %1").arg(подтверждение + 1));
    Снимок(*форма, "confirmation_form");
    ++подтверждение;
    форма->Записать();
  });
  for (int строка : {1, 7 + 2}) {  // special 1, lesson 1; divided 1 (shown second), lesson 2
    сетка->setCurrentIndex(сетка->model()->index(строка - 1, 2));
    расписание.Подтвердить();
  }
  EXPECT_EQ(подтверждение, 2);
  // "<<" selects day 31 of a month that has one, ">>" day 1 of the next month.
  auto* календарь = расписание.Форма_подтверждения()->Календарь();
  календарь->setSelectedDate(QDate(2027, 1, 10));
  расписание.Форма_подтверждения()->Предыдущий_месяц();
  EXPECT_EQ(календарь->selectedDate(), QDate(2026, 12, 31));
  расписание.Форма_подтверждения()->Предыдущий_месяц();
  EXPECT_EQ(календарь->selectedDate(), QDate(2026, 11, 30));
  расписание.Форма_подтверждения()->Следующий_месяц();
  EXPECT_EQ(календарь->selectedDate(), QDate(2026, 12, 1));
  EXPECT_EQ(Рабочая_дата, 46357.0);  // 1 December 2026
  Снимок(расписание, "substitution_timetable_tab");

  // A new frame reads the log from the disk, as after a restart.
  auto журнал = std::make_unique<Фрейм_вкладки_журнал_замен_преподавателей>(среда, nullptr);
  журнал->resize(1200, 400);
  журнал->show();
  журнал->Обновить();
  auto* записи = журнал->Таблица_журнала_замен();
  ASSERT_EQ(записи->model()->rowCount(), 2);
  EXPECT_EQ(записи->model()->index(0, 0).data().toString(), "     2");
  EXPECT_EQ(записи->model()->index(0, 1).data().toString(), "    15.12.2026");
  EXPECT_EQ(записи->model()->index(1, 6).data().toString(), "    замена 1");
  Снимок(*журнал, "log_tab");
  // The report of December from the tool bar: both confirmations, a row per teacher.
  {
    auto* форма = журнал->Форма_отчета();
    std::vector<QString> строки;
    test::Робот отчет([&](QWidget* окно, bool впервые) {
      if (окно != форма || !впервые) return;
      форма->Поле_с()->setDate(QDate(2026, 12, 1));
      форма->Поле_по()->setDate(QDate(2026, 12, 31));
      const auto* модель = форма->Таблица_отчета()->model();
      for (int r = 0; r < модель->rowCount(); ++r) {
        QStringList ячейки;
        for (int c = 0; c < модель->columnCount(); ++c)
          ячейки << модель->index(r, c).data().toString();
        строки.push_back(ячейки.join('|'));
      }
      Снимок(*форма, "report_window");
      // Enter in a date field stays in the form and goes on to the grid.
      // The form's own focus widget: the application's one lags while the window
      // is not yet active on a busy machine.
      форма->Поле_по()->setFocus();
      QTest::keyClick(форма->Поле_по(), Qt::Key_Return);
      EXPECT_TRUE(форма->isVisible());
      EXPECT_EQ(форма->focusWidget(), форма->Таблица_отчета());
      // ">>" moves to January, which has no substitutions.
      форма->Сдвинуть_на_месяц(1);
      EXPECT_EQ(форма->Поле_по()->date(), QDate(2027, 1, 31));
      EXPECT_EQ(форма->Отчет().провёл, 0);
      форма->reject();
    });
    журнал->Действие_отчет_о_заменах()->trigger();
    EXPECT_EQ(строки, (std::vector<QString>{"Спецпомещения|1|Сидоров С.С.|1|0",
                                            "С разделением|1|Смирнова С.С.|1|0",
                                            "Штатный|1|Иванова И.И.|0|2", "Итого|||2|2"}));
  }
  // The deletion form itself: the number, the delete picture, focus on "Нет",
  // and "Нет" leaves the log alone.
  {
    bool показана = false;
    // Looked at once it is active: the offscreen platform activates a new
    // window, and so gives its focus, a tick after showing it.
    test::Робот отказ([&](QWidget* окно, bool) {
      if (окно->objectName() != "Форма_удалить_запись" || показана || !окно->isActiveWindow())
        return;
      показана = true;
      EXPECT_EQ(окно->windowTitle(), "Удаление записи из журнала замен");
      bool номер = false, картинка = false;
      for (auto* надпись : окно->findChildren<QLabel*>()) {
        номер = номер || надпись->text() == "Номер удаляемой записи: 2";
        картинка =
            картинка || (!надпись->pixmap().isNull() &&
                         надпись->pixmap().toImage() == QPixmap(":/images/delete.png").toImage());
      }
      EXPECT_TRUE(номер);
      EXPECT_TRUE(картинка);
      QPushButton* нет = nullptr;
      for (auto* кнопка : окно->findChildren<QPushButton*>())
        if (кнопка->text() == "Нет") нет = кнопка;
      ASSERT_NE(нет, nullptr);
      // The focus given before the form is shown arrives once the form is active.
      EXPECT_TRUE(test::Дождаться([&] { return QApplication::focusWidget() == нет; }));
      нет->click();
    });
    записи->setCurrentIndex(записи->model()->index(0, 0));
    журнал->Удалить_запись();
    EXPECT_TRUE(показана);
    EXPECT_EQ(Количество_записей_журнала_замен(Журнал_замен()), 2);
  }
  // The newest record goes; the form is answered "Да".
  int спрошено = 0;
  журнал->спросить_об_удалении = [&](int номер) {
    спрошено = номер;
    return true;
  };
  записи->setCurrentIndex(записи->model()->index(0, 0));
  журнал->Удалить_запись();
  EXPECT_EQ(спрошено, 2);
  ASSERT_EQ(записи->model()->rowCount(), 1);
  EXPECT_EQ(записи->model()->index(0, 6).data().toString(), "    замена 1");
  EXPECT_EQ(Количество_записей_журнала_замен(Журнал_замен()), 1);
}

// A log longer than the portions the tab reads shows every record where it
// belongs, newest first, however far the user scrolls; a folder in place of the
// log is told in the error window and the grid stays empty.
TEST(Вкладки_замен, журнал_длиннее_порции_и_папка_вместо_журнала) {
  const тест::Временная_папка папка("korvella_log_tab");
  Установить_рабочий_каталог(папка.Путь().string());
  fs::create_directories(Папка_программы());
  Проверка_наличия_файла_журнала_замен();
  const int n = 3 * static_cast<int>(kЗаписей_в_порции) + 5;
  for (int i = 1; i <= n; ++i) {
    const auto запись = Запись_журнала(46000, "Иванова И.И.", "Петров П.П.",
                                       "запись " + std::to_string(i), 1, 1);
    std::ofstream(Журнал_замен(), std::ios::binary | std::ios::app)
        .write(reinterpret_cast<const char*>(&запись), sizeof запись);
  }
  auto запись = Школа_для_замен();
  Диалоги_по_сценарию диалоги;
  Оболочка оболочка;
  Среда среда{*запись, диалоги, оболочка};
  Фрейм_вкладки_журнал_замен_преподавателей журнал(среда, nullptr);
  журнал.resize(1200, 400);
  журнал.show();
  журнал.Обновить();
  auto* записи = журнал.Таблица_журнала_замен();
  ASSERT_EQ(записи->model()->rowCount(), n);
  for (int строка : {0, n - 1, static_cast<int>(kЗаписей_в_порции), 5, n / 2}) {
    записи->scrollTo(записи->model()->index(строка, 0));
    EXPECT_EQ(записи->model()->index(строка, 6).data().toString().toStdString(),
              "    запись " + std::to_string(n - строка));
  }
  int спрошено = 0;
  журнал.спросить_об_удалении = [&](int номер) {
    спрошено = номер;
    return true;
  };
  записи->setCurrentIndex(записи->model()->index(n - 1, 0));
  журнал.Удалить_запись();
  EXPECT_EQ(спрошено, 1);
  EXPECT_EQ(записи->model()->rowCount(), n - 1);
  EXPECT_EQ(записи->model()->index(n - 2, 6).data().toString(), "    запись 2");
  EXPECT_TRUE(диалоги.вызовы.empty());

  fs::remove(Журнал_замен());
  fs::create_directories(Журнал_замен() / "внутри");
  журнал.Обновить();
  ASSERT_EQ(диалоги.Тексты(Диалоги_по_сценарию::Вид::Ошибка).size(), 1u);
  EXPECT_NE(диалоги.Тексты(Диалоги_по_сценарию::Вид::Ошибка)[0].find("находится папка"),
            std::string::npos);
  EXPECT_EQ(записи->model()->rowCount(), 1);
  EXPECT_EQ(записи->model()->index(0, 0).data().toString(), "");
  журнал.Удалить_запись();
  EXPECT_EQ(диалоги.Тексты(Диалоги_по_сценарию::Вид::Ошибка).back(), kЖурнал_пуст);
}

}  // namespace
}  // namespace korvella
