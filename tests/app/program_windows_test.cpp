// The windows a planner meets on the main path, as the program builds them, over
// a finished 28-class 6×6 task with the longest names the record holds, at the
// program's default font on a 1600×900 screen: every header and column as wide
// as its text needs, every cell either whole or with its whole text as tooltip,
// and one keyboard rule in every step window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/print_window.h"
#include "app/program_steps.h"
#include "app/program_windows.h"
#include "cli/chain_runner.h"
#include "cli/rooms_command.h"
#include "core/data_files.h"
#include "core/random.h"
#include "shell/windows/calculation_window.h"
#include "shell/windows/main_window.h"
#include "shell/windows/text_fit.h"
#include "shell/wizard.h"
#include "substitutions/absent_teachers.h"
#include "substitutions/windows/log_frame.h"
#include "substitutions/windows/substitution_frames.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_robot.h"
#include "views/print_sheets.h"
#include "views/room_list.h"
#include "views/rooms_check.h"
#include "views/windows/room_tab_frame.h"
#include "views/windows/timetable_grid_view.h"

namespace korvella {
namespace {

// The steps a task with special rooms passes on the main path.
constexpr int kШаги[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 23, 24, 25, 26, 27, 28, 29};

const Реестр_шагов& Реестр() {
  static const Реестр_шагов реестр = Реестр_всех_шагов();
  return реестр;
}

// 14 characters, as many as a subject name holds; 23 for a teacher's name.
std::string Длинный_предмет(int i) {
  return "Обществознан" + std::string(i < 10 ? "0" : "") + std::to_string(i);
}
std::string Длинное_ФИО(int t) {
  return "Иванова-Петрова Мария" + std::string(t < 10 ? "0" : "") + std::to_string(t);
}

// A finished task with the optional tasks `задачи`, built through the step
// models as the command line runs it.
std::unique_ptr<тип_Главная_запись> Новая_задача(const char* задачи) {
  // The tasks are built once per run, so their folder lives as long as the run.
  static const тест::Временная_папка папка("korvella_program_windows_test");
  Установить_рабочий_каталог(папка.Путь().string());
  auto з = std::make_unique<тип_Главная_запись>();
  Обнулить_запись(*з);
  з->Последняя_показанная_форма = -1;
  cli::Параметры п;
  п.команда = "new";
  п.опции["--classes"] = "28";
  п.опции["--mode"] = "6x6";
  п.опции["--tasks"] = задачи;
  Диалоги_по_сценарию диалоги;
  Оболочка оболочка;
  Среда среда{*з, диалоги, оболочка};
  Установить_главное_зерно(7);
  Начать_новую_задачу(среда, [&](int номер) {
    auto модель = Реестр().Создать(номер, среда);
    модель->Активировать();
    cli::Ввести_с_командной_строки(*модель, п, среда);
    if (auto* расчёт = dynamic_cast<Модель_расчётного_шага*>(модель.get())) расчёт->Рассчитать();
    if (!модель->Продолжить()) модель->Закрыть();
  });
  Снять_главное_зерно();
  return з;
}

// The finished task with special rooms and the longest names the record holds.
const тип_Главная_запись& Готовая_задача() {
  static const std::unique_ptr<тип_Главная_запись> запись = [] {
    auto з = Новая_задача("rooms");
    for (int i = 1; i <= з->Число_предметов_без_разделений_изучаемых_в_школе; ++i)
      з->Список_предметов(i) = Длинный_предмет(i);
    for (int t = 1; t <= з->Количество_шатных_преподавателей; ++t)
      з->Список_преподавателей(t).ФИО = Длинное_ФИО(t);
    return з;
  }();
  return *запись;
}

// The finished task with every optional task, its divided groups named as a
// school names its languages (the teachers as the generator names them after
// their subject).
const тип_Главная_запись& Готовая_задача_со_всеми_задачами() {
  static const std::unique_ptr<тип_Главная_запись> запись = [] {
    auto з = Новая_задача("rooms,parttime,streams,groups");
    const char* языки[] = {"Английский", "Немецкий", "Французский"};
    for (int s = 1; s <= з->Количество_предметов_с_разделениями; ++s)
      з->Список_предметов_с_разделениями(s) = языки[s - 1];
    int j = 0;
    for (int s = 1; s <= з->Количество_предметов_с_разделениями; ++s)
      for (int k = 0; k < з->Вектор_с_количеством_преподавателей_по_предметам_с_разделениями(s);
           ++k, ++j)
        з->Список_преподавателей_с_разделениями(j + 1).ФИО =
            std::string(языки[s - 1]) + "_ФИО_преп_" + std::to_string(j + 1);
    return з;
  }();
  return *запись;
}

struct Окно_над_задачей {
  std::unique_ptr<тип_Главная_запись> з;
  Диалоги_по_сценарию диалоги;
  Оболочка оболочка;
  Среда среда{*з, диалоги, оболочка};
  std::unique_ptr<Окно_шага> окно;

  explicit Окно_над_задачей(int номер, const тип_Главная_запись& задача = Готовая_задача())
      : з(std::make_unique<тип_Главная_запись>(задача)) {
    окно.reset(Окна_шагов_программы()[номер](среда, Реестр(), nullptr));
  }
};

// The main window over a finished task, at a planner's size.
struct Главное_окно_над_задачей {
  std::unique_ptr<тип_Главная_запись> з;
  Диалоги_по_сценарию диалоги;
  TГлавная_форма окно{*з, диалоги, Создать_фреймы_вкладок};

  explicit Главное_окно_над_задачей(const тип_Главная_запись& задача)
      : з(std::make_unique<тип_Главная_запись>(задача)) {}

  // The window loads the data file when it is first shown: the task goes there
  // first. True once it has loaded the task and laid its grids out.
  bool Показать() {
    Сохранение_главной_записи(*з);
    окно.resize(1600, 860);
    окно.show();
    if (!test::Дождаться([&] { return з->Последняя_показанная_форма == 29; })) return false;
    QApplication::processEvents();
    окно.Тик_таймера();
    QApplication::processEvents();
    return true;
  }
};

QString Имя(const QWidget* в) {
  return в->objectName().isEmpty() ? в->metaObject()->className() : в->objectName();
}

// Screenshots for a look by eye: KORVELLA_SCREENSHOTS names the folder.
void Снимок(QWidget* окно, const QString& имя) {
  const QString папка = qEnvironmentVariable("KORVELLA_SCREENSHOTS");
  if (папка.isEmpty()) return;
  QDir().mkpath(папка);
  окно->grab().save(папка + "/" + имя + ".png");
}

// What a cell shows when the pointer rests on it.
QString Подсказка(QTableView* т, const QModelIndex& ячейка) {
  QToolTip::hideText();
  const QPoint где = т->visualRect(ячейка).center();
  QHelpEvent событие(QEvent::ToolTip, где, т->viewport()->mapToGlobal(где));
  QApplication::sendEvent(т->viewport(), &событие);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Headers, row labels and cells of every grid the window shows. `целиком`: every
// cell shows its whole text (the step grids widen to their content).
void Проверить_сетки(QWidget* окно, const std::string& где, bool целиком) {
  for (QTableView* т : окно->findChildren<QTableView*>()) {
    if (!т->isVisible() || т->model() == nullptr) continue;
    const std::string сетка = где + " " + Имя(т).toStdString();
    const auto* м = т->model();
    QHeaderView* заголовки = т->horizontalHeader();
    for (int c = 0; c < м->columnCount(); ++c) {
      if (т->isColumnHidden(c)) continue;
      if (!заголовки->isHidden()) {
        EXPECT_GE(т->columnWidth(c), заголовки->sectionSizeHint(c))
            << сетка << ": header of column " << c << " \""
            << м->headerData(c, Qt::Horizontal).toString().toStdString() << "\"";
      }
    }
    QHeaderView* подписи = т->verticalHeader();
    if (!подписи->isHidden()) {
      QFont жирный = подписи->font();
      жирный.setBold(true);
      for (int r = 0; r < м->rowCount(); ++r) {
        int нужно = 0;
        for (const QString& строка : м->headerData(r, Qt::Vertical).toString().split('\n'))
          нужно = std::max(нужно, QFontMetrics(жирный).horizontalAdvance(строка));
        EXPECT_GE(подписи->width(), нужно + 6) << сетка << ": label of row " << r;
      }
    }
    const QRect видно = т->viewport()->rect();
    for (int r = 0; r < м->rowCount(); ++r)
      for (int c = 0; c < м->columnCount(); ++c) {
        const QModelIndex ячейка = м->index(r, c);
        if (!видно.intersects(т->visualRect(ячейка)) || Текст_ячейки_помещается(т, ячейка))
          continue;
        const QString текст = ячейка.data().toString();
        EXPECT_FALSE(целиком) << сетка << ": cell " << r << "," << c << " \"" << текст.toStdString()
                              << "\" is cut";
        EXPECT_EQ(Подсказка(т, ячейка), текст) << сетка << ": cell " << r << "," << c;
      }
  }
  QToolTip::hideText();
}

// Labels and buttons at least as wide as their texts.
void Проверить_надписи(QWidget* окно, const std::string& где) {
  for (QLabel* н : окно->findChildren<QLabel*>())
    if (н->isVisible() && !н->wordWrap() && !н->text().isEmpty())
      EXPECT_GE(н->width(), н->minimumSizeHint().width())
          << где << ": label \"" << н->text().toStdString() << "\"";
  for (QAbstractButton* к : окно->findChildren<QAbstractButton*>())
    if (к->isVisible() && !к->text().isEmpty())
      EXPECT_GE(к->width(), к->minimumSizeHint().width())
          << где << ": button \"" << к->text().toStdString() << "\"";
}

// The window within the screen; a grid scrolls only where the screen has no
// more room for it.
void Проверить_размер(Окно_шага& окно, const std::string& где) {
  const QRect экран = QApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(окно.width(), экран.width()) << где;
  EXPECT_LE(окно.height(), экран.height()) << где;
  for (QTableView* т : окно.findChildren<QTableView*>()) {
    if (!т->isVisible()) continue;
    if (т->horizontalScrollBar()->isVisible())
      EXPECT_GE(окно.width(), экран.width() - 120) << где << ": the grid scrolls sideways";
    if (т->verticalScrollBar()->isVisible())
      EXPECT_GE(окно.height(), экран.height() - 240) << где << ": rows hidden with room left";
  }
}

TEST(Окна_программы, задача_готова) {
  const auto& з = Готовая_задача();
  EXPECT_TRUE(з.Готово_основное_расписание);
  EXPECT_EQ(з.Количество_классов_в_школе, 28);
  EXPECT_EQ(з.Количество_учебных_дней_в_неделе, 6);
  EXPECT_EQ(з.Список_преподавателей(1).ФИО.Текст().size(), Длинное_ФИО(1).size());
}

TEST(Окна_программы, каждое_окно_шага_вмещает_свои_тексты) {
  ASSERT_TRUE(Готовая_задача().Готово_основное_расписание);
  for (int номер : kШаги) {
    Окно_над_задачей о(номер);
    о.з->Последняя_показанная_форма = 29;  // the data are shown, not generated again
    const std::string где = "step " + std::to_string(номер);
    test::Модально(*о.окно, [&] {
      Проверить_сетки(о.окно.get(), где, true);
      Проверить_надписи(о.окно.get(), где);
      Проверить_размер(*о.окно, где);
      Снимок(о.окно.get(), QString("step_%1").arg(номер, 2, 10, QChar('0')));
      о.окно->reject();
    });
  }
}

TEST(Окна_программы, вкладки_классов_и_преподавателей_вмещают_свои_тексты) {
  ASSERT_TRUE(Готовая_задача().Готово_основное_расписание);
  Главное_окно_над_задачей главное(Готовая_задача());
  ASSERT_TRUE(главное.Показать());
  auto& [з, диалоги, окно] = главное;
  EXPECT_EQ(окно.Набор_страниц_главной_формы()->isTabEnabled(2), Вкладки_расписания_доступны(*з));
  for (int вкладка : {0, 1}) {
    окно.Набор_страниц_главной_формы()->setCurrentIndex(вкладка);
    QApplication::processEvents();
    const std::string где = "tab " + std::to_string(вкладка + 1);
    Проверить_сетки(окно.Набор_страниц_главной_формы()->currentWidget(), где, false);
    auto* т = окно.Набор_страниц_главной_формы()->currentWidget()->findChild<QTableView*>();
    ASSERT_NE(т, nullptr);
    // The names column shows whole names, with a teacher's load figures.
    for (int r = 0; r < т->model()->rowCount(); ++r)
      EXPECT_TRUE(Текст_ячейки_помещается(т, т->model()->index(r, 0))) << где << " row " << r;
    EXPECT_FALSE(т->horizontalScrollBar()->isVisible()) << где;
    Снимок(&окно, QString("tab_%1").arg(вкладка + 1));
  }
}

// "Печать…" on the class and teacher tabs opens the print preview of that tab's
// sheet, every class or teacher a page; a picture of each for a look by eye.
TEST(Окна_программы, печать_с_вкладки_открывает_просмотр_её_листа) {
  Главное_окно_над_задачей главное(Готовая_задача());
  auto& [з, диалоги, окно] = главное;
  окно.Установить_печать(
      [&](int вкладка) { Печать_вкладки(окно.Среда_программы(), вкладка, &окно); });
  ASSERT_TRUE(главное.Показать());
  struct Вкладка {
    int номер;
    QString лист;
    int страниц;
  } вкладки[] = {{0, "Расписание классов", з->Количество_классов_в_школе},
                 {1, "Расписание преподавателей",
                  static_cast<int>(Преподаватели_для_печати(*з).size())}};
  for (const auto& в : вкладки) {
    окно.Набор_страниц_главной_формы()->setCurrentIndex(в.номер);
    QApplication::processEvents();
    QToolButton* кнопка = nullptr;
    for (auto* к : окно.Набор_страниц_главной_формы()->currentWidget()->findChildren<QToolButton*>())
      if (к->defaultAction() == окно.Действие_печать()) кнопка = к;
    ASSERT_NE(кнопка, nullptr) << "the tab's own \"Печать…\"";
    QString лист;
    int страниц = 0;
    test::Робот робот([&](QWidget* модальное, bool впервые) {
      auto* просмотр = модальное->findChild<QPrintPreviewWidget*>();
      if (!впервые || !просмотр) return;
      лист = модальное->findChild<QComboBox*>("Выбор_листа")->currentText();
      страниц = просмотр->pageCount();
      Снимок(модальное, QString("print_preview_tab_%1").arg(в.номер + 1));
      static_cast<QDialog*>(модальное)->reject();
    });
    кнопка->click();
    EXPECT_EQ(лист, в.лист);
    EXPECT_EQ(страниц, в.страниц) << лист.toStdString();
  }
  // (The teacher tab says its special-room teachers' timetable is not built yet.)
  EXPECT_TRUE(диалоги.Тексты(Диалоги_по_сценарию::Вид::Ошибка).empty());
}

// The class grid shows a divided lesson whole: its subject, both teachers and
// the rooms, however long, on as many lines as they need.
TEST(Окна_программы, вкладка_классов_показывает_уроки_в_группах_целиком) {
  const auto& готовая = Готовая_задача_со_всеми_задачами();
  ASSERT_TRUE(готовая.Готово_расписание_разделений);
  Главное_окно_над_задачей главное(готовая);
  ASSERT_TRUE(главное.Показать());
  auto& окно = главное.окно;
  auto* т = окно.Набор_страниц_главной_формы()->currentWidget()->findChild<QTableView*>();
  ASSERT_NE(т, nullptr);
  int в_группах = 0;
  for (int r = 0; r < т->model()->rowCount(); ++r)
    for (int c = 2; c < т->model()->columnCount(); ++c) {
      const QModelIndex ячейка = т->model()->index(r, c);
      if (!ячейка.data().toString().contains("_ФИО_преп_")) continue;
      ++в_группах;
      EXPECT_TRUE(Текст_ячейки_помещается(т, ячейка))
          << "row " << r << ", column " << c << ": " << ячейка.data().toString().toStdString();
    }
  EXPECT_GT(в_группах, 0);
  Снимок(&окно, "tab_1_groups");
}

// Where the text "Готово ..." of a calculation step stands once its calculation
// succeeded: the left edge of the text in the window.
int Край_готово(int номер, const тип_Главная_запись& задача) {
  Окно_над_задачей о(номер, задача);
  о.з->Последняя_показанная_форма = 29;
  int край = -1;
  test::Модально(*о.окно, [&] {
    auto& окно = dynamic_cast<Окно_расчёта&>(*о.окно);
    окно.Кнопка_рассчитать()->click();
    EXPECT_TRUE(test::Дождаться([&] { return !окно.Идёт_расчёт(); }));
    QLabel* надпись = окно.Надпись_на_форме();
    EXPECT_EQ(надпись->text(), "Готово ...") << "step " << номер;
    край = надпись->mapTo(&окно, QPoint(0, 0)).x() + std::max(0, надпись->indent());
    Снимок(&окно, QString("step_%1_done").arg(номер));
    окно.reject();
  });
  return край;
}

// Texts a user met cut short or out of line.
TEST(Окна_программы, надписи_расчётов_и_заголовки_форм_замен_целиком) {
  ASSERT_TRUE(Готовая_задача_со_всеми_задачами().Готово_расписание_разделений);
  // Step 5 with the special-room task: one sentence in two labels, each on one line.
  {
    Окно_над_задачей о(5);
    test::Модально(*о.окно, [&] {
      auto& окно = dynamic_cast<Окно_расчёта&>(*о.окно);
      for (QLabel* надпись : {окно.Надпись_на_форме(), окно.Вторая_надпись()})
        EXPECT_GE(надпись->width(), надпись->fontMetrics().horizontalAdvance(надпись->text()))
            << надпись->text().toStdString();
      окно.reject();
    });
  }
  // "Готово ..." beside the picture in step 22 as in the other calculation steps.
  EXPECT_EQ(Край_готово(22, Готовая_задача_со_всеми_задачами()), Край_готово(8, Готовая_задача()));

  // The forms of the substitutions show their captions whole.
  auto з = std::make_unique<тип_Главная_запись>(Готовая_задача());
  auto& ячейка = з->Состояния_расписания_замен(1, 2);
  ячейка.Вид_отсутствующего = ячейка.Вид_заменяющего = 4;
  ячейка.Номер_отсутствующего = 1;
  ячейка.Номер_заменяющего = 2;
  ячейка.Класс = 1;
  ячейка.Час = 1;
  Диалоги_по_сценарию диалоги;
  Оболочка оболочка;
  Среда среда{*з, диалоги, оболочка};
  QStringList заголовки;
  test::Робот робот([&](QWidget* окно, bool впервые) {
    if (!впервые) return;
    QFont жирный = окно->font();
    жирный.setBold(true);
    EXPECT_GE(окно->width(), QFontMetrics(жирный).horizontalAdvance(окно->windowTitle()) + 100)
        << окно->windowTitle().toStdString();
    заголовки << окно->windowTitle();
    Снимок(окно, окно->objectName());
    QTimer::singleShot(0, окно, [окно] { окно->close(); });
  });
  TФорма_подтверждения_исполнения_замены подтверждение(среда, nullptr);
  подтверждение.Показать(2, 1);
  Фрейм_вкладки_журнал_замен_преподавателей журнал(среда, nullptr);
  журнал.спросить_об_удалении(1);
  EXPECT_EQ(заголовки, QStringList({"Форма подтверждения исполнения замены",
                                    "Удаление записи из журнала замен"}));
}

// One keyboard rule: Enter in an input control is "Продолжить" unless the control
// keeps it for what the step gives it (a count edit applies its count, a load
// grid refreshes its total, a chooser opens); Esc is the close box.
enum class Итог { Продолжить, Свой };

struct Случай {
  int шаг;
  QString элемент;
  int столбец;    // the grid's current column; -1 for other controls
  QString текст;  // typed into an edit first (empty: left as shown)
  Итог ждём;
  bool все_задачи = false;  // a step of an optional task other than the special rooms
};

std::string Текст_итога(Итог и) { return и == Итог::Продолжить ? "Продолжить" : "its own"; }

// Presses Enter in the control and tells what happened.
Итог Нажать_Enter(const Случай& с, std::string& что_открылось) {
  Окно_над_задачей о(с.шаг, с.все_задачи ? Готовая_задача_со_всеми_задачами() : Готовая_задача());
  о.з->Последняя_показанная_форма = 29;
  Итог итог = Итог::Свой;
  // A chooser the control opens is closed again at once.
  test::Робот робот([&](QWidget* модальное, bool впервые) {
    if (модальное == о.окно.get() || !впервые) return;
    что_открылось = Имя(модальное).toStdString();
    QTimer::singleShot(0, модальное, [модальное] { модальное->close(); });
  });
  test::Модально(*о.окно, [&] {
    auto* элемент = о.окно->findChild<QWidget*>(с.элемент);
    // A group of radio buttons: the first of them.
    if (auto* кнопка = элемент ? элемент->findChild<QRadioButton*>() : nullptr) элемент = кнопка;
    if (элемент == nullptr) {
      ADD_FAILURE() << "step " << с.шаг << " has no " << с.элемент.toStdString();
      о.окно->reject();
      return;
    }
    if (auto* поле = qobject_cast<QLineEdit*>(элемент); поле && !с.текст.isEmpty()) {
      поле->selectAll();
      QTest::keyClicks(поле, с.текст);
    }
    if (auto* т = qobject_cast<QTableView*>(элемент); т && с.столбец >= 0)
      т->setCurrentIndex(т->model()->index(0, с.столбец));
    элемент->setFocus();
    int нажато = 0;
    QObject::connect(о.окно->Кнопка_продолжить(), &QPushButton::clicked, [&] { ++нажато; });
    QTest::keyClick(элемент, Qt::Key_Return);
    итог = нажато > 0 ? Итог::Продолжить : Итог::Свой;
    if (о.окно->isVisible()) о.окно->reject();
  });
  return итог;
}

TEST(Окна_программы, Enter_в_каждом_элементе_ввода) {
  ASSERT_TRUE(Готовая_задача().Готово_основное_расписание);
  using И = Итог;
  const Случай случаи[] = {
      {0, "Переключатель_расписание_для_специальных_помещений", -1, "", И::Продолжить},
      {1, "Поле_ввода_количество_классов", -1, "", И::Продолжить},
      {1, "Радио_группа_режим_работы_школы", -1, "", И::Продолжить},
      {2, "Поле_ввода_количество_параллелей_старшей_школы", -1, "", И::Продолжить},
      {3, "Таблица_список_классов_с_параллелями", 1, "", И::Продолжить},
      {4, "Таблица_учебной_нагрузки_параллелей", 1, "", И::Свой},  // refreshes the total
      {4, "Таблица_учебной_нагрузки_параллелей", 0, "", И::Свой},
      {6, "Область_ввода_количества_спецпомещений", -1, "", И::Продолжить},
      {6, "Таблица_списка_спецпомещений", 1, "", И::Продолжить},
      {7, "Таблица_распределения_нагрузки_классов_в_спецпомещениях", 2, "", И::Продолжить},
      {9, "Поле_ввода_количества_совместителей", -1, "", И::Продолжить, true},
      {14, "Поле_ввода_количества_объединяемых", -1, "", И::Продолжить, true},
      {14, "Поле_ввода_количества_потоков", -1, "", И::Продолжить, true},
      {18, "Поле_ввода_с_количеством_предметов_с_разделением_на_группы", -1, "", И::Продолжить,
       true},
      {23, "Поле_ввода_количество_предметов", -1, "", И::Свой},   // resizes the grid
      {23, "Поле_ввода_количество_предметов", -1, "5", И::Свой},  // below 9: says so
      {23, "Таблица_со_списком_предметов", 0, "", И::Продолжить},
      {24, "Таблица_нераспределенного_учебного_плана", 0, "", И::Свой},  // load input
      {25, "Поле_ввода_количество_преподавателей", -1, "", И::Свой},
      {25, "Поле_ввода_количество_преподавателей", -1, "1", И::Свой},  // below the least
      {25, "Таблица_со_списком_преподавателей", 0, "", И::Продолжить},
      {26, "Таблица_компетентности_преподавателей_без_разделений", 0, "", И::Продолжить},
      {26, "Таблица_компетентности_преподавателей_без_разделений", 2, "", И::Свой},  // subjects
      {27, "Таблица_распределения_педагогической_нагрузки", 0, "", И::Продолжить},
      {27, "Таблица_распределения_педагогической_нагрузки", 4, "", И::Свой},  // teachers
      {28, "Таблица_отказов_от_первого_урока", 0, "", И::Продолжить},
      {28, "Таблица_отказов_от_первого_урока", 2, "", И::Свой},  // the ban
  };
  std::ostringstream таблица;
  for (const Случай& с : случаи) {
    std::string открылось;
    const Итог итог = Нажать_Enter(с, открылось);
    таблица << с.шаг << " | " << с.элемент.toStdString() << " | " << с.столбец << " | "
            << с.текст.toStdString() << " | " << Текст_итога(итог) << " | " << открылось << "\n";
    EXPECT_EQ(Текст_итога(итог), Текст_итога(с.ждём))
        << "step " << с.шаг << " " << с.элемент.toStdString() << " column " << с.столбец;
  }
  std::printf("%s", таблица.str().c_str());
}

TEST(Окна_программы, Esc_закрывает_как_кнопка_закрытия) {
  ASSERT_TRUE(Готовая_задача().Готово_основное_расписание);
  for (int номер : kШаги) {
    Окно_над_задачей о(номер);
    о.з->Последняя_показанная_форма = 29;
    test::Модально(*о.окно, [&] {
      QWidget* фокус = QApplication::focusWidget();
      QTest::keyClick(фокус ? фокус : о.окно.get(), Qt::Key_Escape);
      if (о.окно->isVisible()) {
        ADD_FAILURE() << "step " << номер << ": Esc left the window open";
        о.окно->reject();
      }
    });
    EXPECT_FALSE(о.з->Флаг_продолжения) << "step " << номер;
    EXPECT_EQ(о.з->Последняя_показанная_форма, номер);
  }
}

}  // namespace
}  // namespace korvella

namespace korvella {
namespace {

// A morning as a new planner spends it: the rooms distributed in one click,
// three teachers absent and their lessons covered through the candidate form,
// the substitution timetable with its switch, and the report of the log.
TEST(Окна_программы, утро_замен_и_кабинеты_одним_щелчком) {
  ASSERT_TRUE(Готовая_задача().Готово_основное_расписание);
  Главное_окно_над_задачей главное(Готовая_задача());
  auto& [з, диалоги, окно] = главное;
  {
    // The special-room teachers, as the teacher tab's chain builds them.
    Диалоги_по_сценарию д;
    Оболочка о;
    Среда с{*з, д, о};
    std::FILE* тихо = std::tmpfile();
    cli::Построить_спецпреподавателей(с, тихо);
    std::fclose(тихо);
  }
  ASSERT_TRUE(Вкладки_расписания_доступны(*з));
  ASSERT_TRUE(главное.Показать());
  auto* вкладки = окно.Набор_страниц_главной_формы();

  // Rooms: the proposed list of the minimum + 2, then one click.
  auto& кабинеты = static_cast<Фрейм_вкладки_расписание_кабинетов&>(*окно.Фреймы().кабинеты);
  вкладки->setCurrentWidget(&кабинеты);
  QApplication::processEvents();
  {
    Модель_списка_кабинетов список(окно.Среда_программы());
    список.Активировать();
    список.Установить_поле_количества(std::to_string(список.Минимум() + 2));
    список.Ввод_количества();
    ASSERT_TRUE(список.Закрыть_и_сохранить());
  }
  кабинеты.Обновить();
  ASSERT_TRUE(кабинеты.Действие_распределить_кабинеты()->isEnabled());
  кабинеты.Действие_распределить_кабинеты()->trigger();
  EXPECT_TRUE(Проверка_расписания_кабинетов(*з).Верно());
  EXPECT_EQ(диалоги.Тексты(Диалоги_по_сценарию::Вид::Сообщение)
                .back()
                .rfind("Кабинеты распределены. Получили кабинет занятий: ", 0),
            0u);
  Проверить_сетки(&кабинеты, "rooms tab", false);
  Снимок(&окно, "tab_3_rooms");

  // Three staff teachers absent; the first lesson through the candidate form.
  auto& замены = static_cast<Фрейм_вкладки_замена_преподавателей&>(*окно.Фреймы().замены);
  вкладки->setCurrentWidget(&замены);
  QApplication::processEvents();
  for (int t : {1, 2, 3})
    ASSERT_TRUE(Изменить_отметку_отсутствия(*з, {Вид_преподавателя::Штатный, t}, true, диалоги));
  замены.Обновить();
  auto* таблица = замены.Таблица_для_выделенных_преподавателей();
  int строка = 0;
  while (строка < таблица->model()->rowCount() &&
         таблица->model()->index(строка, 2).data().toString().isEmpty())
    ++строка;
  ASSERT_LT(строка, таблица->model()->rowCount());
  QPoint место_формы;
  {
    test::Робот робот([&](QWidget* о, bool впервые) {
      auto* форма = dynamic_cast<TФорма_список_кандидатов_на_замену*>(о);
      if (!форма || !впервые) return;
      место_формы = форма->pos() - окно.frameGeometry().center();
      Проверить_надписи(форма, "candidates");
      Снимок(форма, "candidate_form");
      форма->Кнопка_выбрать()->click();
    });
    таблица->setCurrentIndex(таблица->model()->index(строка, 2));
    замены.Выбрать_заменяющего();
  }
  {
    // The form opens again where it opened, whatever its lines.
    QPoint снова;
    test::Робот второй([&](QWidget* о, bool впервые) {
      auto* форма = dynamic_cast<TФорма_список_кандидатов_на_замену*>(о);
      if (!форма || !впервые) return;
      снова = форма->pos() - окно.frameGeometry().center();
      форма->reject();
    });
    int другая = строка + 1;
    while (таблица->model()->index(другая, 2).data().toString().isEmpty()) ++другая;
    таблица->setCurrentIndex(таблица->model()->index(другая, 2));
    замены.Выбрать_заменяющего();
    EXPECT_EQ(снова, место_формы);
  }
  Подбор_замен(*з);
  замены.Обновить();
  const QString покрыт = таблица->model()->index(строка, 2).data().toString();
  EXPECT_TRUE(покрыт.contains(" → ")) << покрыт.toStdString();
  Проверить_сетки(&замены, "substitutions tab", false);
  Снимок(&окно, "tab_4_substitutions");

  auto& расписание = static_cast<Фрейм_вкладки_расписание_замен&>(*окно.Фреймы().расписание_замен);
  вкладки->setCurrentWidget(&расписание);
  QApplication::processEvents();
  EXPECT_TRUE(расписание.Переключатель_только_замены()->isChecked());
  EXPECT_LT(расписание.Таблица_расписания_замен()->model()->rowCount(), 30 * 6);
  Проверить_сетки(&расписание, "substitution timetable", false);
  Снимок(&окно, "tab_5_substitution_timetable");
}

}  // namespace
}  // namespace korvella
