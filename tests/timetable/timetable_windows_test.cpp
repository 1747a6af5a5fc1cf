// The windows of steps 28 and 29 on the offscreen platform, driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "core/random.h"
#include "fixture_school.h"
#include "timetable/windows/first_lesson_bans_window.h"
#include "timetable/windows/main_timetable_window.h"
#include "tests/support/window_robot.h"
#include "tests/support/scripted_dialogs.h"

namespace korvella {
namespace {

using test::Модально;

// Lets the event loop run until the condition holds; a hang fails the test.
void Ждать(const std::function<bool()>& условие) { ASSERT_TRUE(test::Дождаться(условие)); }

// Turns a label's text into std::string, so checks can compare it with plain literals.
std::string Текст(QLabel* надпись) { return надпись->text().toStdString(); }

// Keeps the record, the scripted dialogs, the shell and the environment a window needs. `з` is
// declared before `среда`, so it is already filled when `среда` binds `*з`; moving `з` below
// `среда` would bind a null pointer. The last shown form is set to 28, the step before 29; the
// step-28 test lowers it to 27 itself.
struct Среда_окна {
  std::unique_ptr<тип_Главная_запись> з;
  Диалоги_по_сценарию диалоги;
  Оболочка оболочка;
  Среда среда;
  explicit Среда_окна(std::unique_ptr<тип_Главная_запись> запись)
      : з(std::move(запись)), среда{*з, диалоги, оболочка} {
    з->Последняя_показанная_форма = 28;
  }
};

// A full run through the window. The main seed is set before the window is made and removed only
// at the end, so every draw of the calculation repeats from run to run.
TEST(Окно_шага_29, расчёт_до_готовности) {
  Среда_окна с(тест::Школа_из_недели(6, 6, 8, 16, 0.2, 3));
  Установить_главное_зерно(5);
  TФорма_расчета_без_разделений окно(с.среда);
  Модально(окно, [&] {
    EXPECT_EQ(окно.windowTitle().toStdString(),
              "Построение расписания для классов без разделения на группы (29)");
    EXPECT_EQ(Текст(окно.Надпись_на_форме()),
              "Все исходные данные для расчета расписания классов без разделения на группы "
              "сформированы. Рачитать?");
    EXPECT_TRUE(окно.Кнопка_рассчитать()->isEnabled());
    EXPECT_FALSE(окно.Кнопка_остановить()->isEnabled());
    EXPECT_FALSE(окно.Кнопка_продолжить()->isVisible());
    QCheckBox* окна = окно.Флажок_уменьшать_окна();
    EXPECT_TRUE(окна->isVisible());
    EXPECT_TRUE(окна->isChecked());
    EXPECT_EQ(окна->text().toStdString(), "Уменьшать окна преподавателей");
    // Pressing "Рассчитать" locks the gap box for the whole run; Ждать then pumps events until the
    // calculation ends, and fails the test if it never does.
    окно.Нажать_рассчитать();
    EXPECT_FALSE(окна->isEnabled());
    Ждать([&] { return !окно.Идёт_расчёт(); });
    const auto& уменьшение = окно.Модель_расписания().Уменьшение_окон();
    ASSERT_TRUE(уменьшение);
    EXPECT_LT(уменьшение->после.окон, уменьшение->до.окон);
    // After the run, the box label reports the gaps before and after reduction. For example, 40
    // gaps reduced to 31 read "(окна: 40 → 31)".
    EXPECT_EQ(окна->text().toStdString(),
              "Уменьшать окна преподавателей (окна: " + std::to_string(уменьшение->до.окон) +
                  " → " + std::to_string(уменьшение->после.окон) + ")");
    EXPECT_EQ(Текст(окно.Надпись_на_форме()), "Готово ...");
    EXPECT_TRUE(окно.Картинка()->isVisible());
    EXPECT_FALSE(окно.Кнопка_рассчитать()->isVisible());
    EXPECT_TRUE(окно.Кнопка_закончить()->isEnabled());
    // Finishing marks the main timetable ready and leaves the continue flag down, as the two
    // checks after the window show.
    окно.Нажать_закончить();
  });
  EXPECT_TRUE(с.з->Готово_основное_расписание);
  EXPECT_FALSE(с.з->Флаг_продолжения);
  Снять_главное_зерно();
}

// Six classes, each with one free hour a day and one teacher of six 1-hour
// subjects: every teacher works on the two days off his load plans, and the
// window names them all under "Готово ..." in full.
TEST(Окно_шага_29, учителя_в_свой_выходной_названы) {
  std::vector<тест::Строка_плана> строки;
  for (int c = 1; c <= 6; ++c)
    for (int s = 1; s <= 6; ++s) строки.push_back({c, s, 1, c});
  Среда_окна с(тест::Школа(6, 6, 6, 6, 6, строки));
  std::string ожидается = "В свой выходной день работают: ";
  for (int c = 1; c <= 6; ++c) {
    // Class c is banned every hour except the (c-1)-th lesson of each day. Class 1 is free at
    // hours 1, 7, 13, …, and class 3 at 3, 9, 15, …. So the six classes use six different lessons,
    // each class once a day.
    for (int h = 1; h <= 36; ++h) с.з->Таблица_запрещений_на_проведение_уроков(c, h) = (h - 1) % 6 != c - 1;
    // The names are long, so the check shows that the second label lists every teacher in full.
    // The names are joined by ", ", and the last one ends with ".".
    const std::string имя = "Константинопольская " + std::to_string(c) + "Н";
    с.з->Список_преподавателей(c).ФИО = имя;
    ожидается += имя + (c < 6 ? ", " : ".");
  }
  Установить_главное_зерно(5);
  TФорма_расчета_без_разделений окно(с.среда);
  Модально(окно, [&] {
    окно.Нажать_рассчитать();
    Ждать([&] { return !окно.Идёт_расчёт(); });
    EXPECT_EQ(Текст(окно.Надпись_на_форме()), "Готово ...");
    QLabel* вторая = окно.Вторая_надпись();
    EXPECT_EQ(Текст(вторая), ожидается);
    EXPECT_TRUE(вторая->isVisible());
    // Waits until the label is as tall as its wrapped text needs at its current width, so a
    // screenshot shows every line. The screenshot is saved only when KORVELLA_SHOTS names a
    // folder.
    Ждать([&] { return вторая->height() >= вторая->heightForWidth(вторая->width()); });
    if (const char* папка = std::getenv("KORVELLA_SHOTS"))
      окно.grab().save(QString(папка) + "/step29_days_off.png");
    окно.Нажать_закончить();
  });
  EXPECT_TRUE(с.з->Готово_основное_расписание);
  Снять_главное_зерно();
}

// Unticked, the week keeps the gaps the calculation left, and the box says how many.
TEST(Окно_шага_29, без_уменьшения_окон) {
  Среда_окна с(тест::Школа_из_недели(6, 6, 8, 16, 0.2, 3));
  Установить_главное_зерно(5);
  TФорма_расчета_без_разделений окно(с.среда);
  Модально(окно, [&] {
    // One click unticks the box, which starts out ticked, and the model stops reducing gaps before
    // the calculation begins.
    окно.Флажок_уменьшать_окна()->click();
    EXPECT_FALSE(окно.Модель_расписания().Уменьшает_окна());
    окно.Нажать_рассчитать();
    Ждать([&] { return !окно.Идёт_расчёт(); });
    EXPECT_FALSE(окно.Модель_расписания().Уменьшение_окон());
    // With no reduction, the label carries a single number: the total gaps of the finished week.
    EXPECT_EQ(окно.Флажок_уменьшать_окна()->text().toStdString(),
              "Уменьшать окна преподавателей (окна: " +
                  std::to_string(Готовая_неделя(*с.з).Всего_окон()) + ")");
    окно.Нажать_закончить();
  });
  EXPECT_TRUE(с.з->Готово_основное_расписание);
  Снять_главное_зерно();
}

TEST(Окно_шага_29, остановка_и_отказ_закрыться_во_время_расчёта) {
  // With no week to find, the run lasts long enough for the window to be refused a close and then
  // stopped.
  Среда_окна с(тест::Школа_с_перегруженными_учителями(28));  // no week exists
  TФорма_расчета_без_разделений окно(с.среда);
  Модально(окно, [&] {
    окно.Нажать_рассчитать();
    EXPECT_TRUE(окно.Идёт_расчёт());
    EXPECT_FALSE(окно.Кнопка_закончить()->isEnabled());
    EXPECT_TRUE(окно.Кнопка_остановить()->isEnabled());
    // The stopwatch ticks and the label shows the counters.
    Ждать([&] {
      return !окно.Идёт_расчёт() ||
             Текст(окно.Надпись_на_форме()).starts_with("Идет расчет расписания, придется подожнать... ");
    });
    ASSERT_TRUE(окно.Идёт_расчёт());
    EXPECT_TRUE(окно.Надпись_секундомер()->isVisible());
    // While the calculation runs, neither the close box nor "Закончить" hides the window; only
    // after the stop does reject close it.
    окно.reject();  // the close box
    EXPECT_TRUE(окно.isVisible());
    окно.Нажать_закончить();
    EXPECT_TRUE(окно.isVisible());
    окно.Кнопка_остановить()->click();
    Ждать([&] { return !окно.Идёт_расчёт(); });
    EXPECT_EQ(Текст(окно.Надпись_на_форме()),
              "Расчет остановлен! Возможно при таких ограничениях решение задачи может и не "
              "существовать.");
    EXPECT_EQ(Текст(окно.Вторая_надпись()),
              "Попробуйте решить задачу с другими ограничениями. Или все-таки дождитесь "
              "окончания расчета ...");
    EXPECT_FALSE(окно.Картинка()->isVisible());
    окно.reject();
  });
  EXPECT_FALSE(окно.isVisible());
  EXPECT_FALSE(с.з->Готово_основное_расписание);
}

// Teachers who need 12 of the 10 hours their classes have free: the window names
// them above "Рассчитать" before anything is calculated.
TEST(Окно_шага_29, диагностика_над_кнопкой_рассчитать) {
  Среда_окна с(тест::Школа_с_перегруженными_учителями(6));
  TФорма_расчета_без_разделений окно(с.среда);
  Модально(окно, [&] {
    QLabel* диагноз = окно.Надпись_диагностики();
    EXPECT_TRUE(диагноз->isVisible());
    const std::string т = Текст(диагноз);
    const std::string учитель = с.з->Список_преподавателей(1).ФИО.Текст();
    EXPECT_NE(т.find("Преподаватель \"" + учитель + "\": уроков 12, а открытых для него часов 10"),
              std::string::npos)
        << т;
    // Maps the label's bottom edge and the button's top edge into window coordinates, so the label
    // must end above where the button starts.
    EXPECT_LT(диагноз->mapTo(&окно, QPoint(0, диагноз->height())).y(),
              окно.Кнопка_рассчитать()->mapTo(&окно, QPoint(0, 0)).y());
    окно.reject();
  });
}

TEST(Окно_шага_28, двойной_щелчок_и_Enter_по_ячейке_запрета) {
  Среда_окна с(тест::Ровная_школа(6, 6, 2, 12, 2, 3));
  // Lowered to 27 so that the step-28 window follows the last form shown.
  с.з->Последняя_показанная_форма = 27;
  TФорма_запреты_на_первый_урок окно(с.среда);
  Модально(окно, [&] {
    // This school allows at most one first-lesson ban; row 2 of the table is teacher 3.
    EXPECT_EQ(окно.Надпись()->text().toStdString(), "Максимум запретов на первый урок = 1");
    ASSERT_EQ(окно.Таблица()->rowCount(), 12);
    EXPECT_EQ(окно.Таблица()->item(2, 1)->text().toStdString(), "Учитель 3");
    // The scripted dialog answers yes to the confirmation. Toggling row 2 then sets the ban, shown
    // both in colour and as the word "есть".
    с.диалоги.Ответить(true);
    окно.Переключить(2);
    EXPECT_EQ(окно.Таблица()->item(2, 2)->background().color(), QColor(0xF3, 0xB0, 0xCF));
    EXPECT_EQ(окно.Таблица()->item(2, 2)->text().toStdString(), "есть");  // not colour alone
    // Enter on a second teacher: over the maximum, refused.
    окно.Таблица()->setCurrentCell(4, 2);
    с.диалоги.Ответить(true);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(окно.Таблица(), &enter);
    EXPECT_EQ(окно.Таблица()->item(4, 2)->background().color(), QColor(96, 129, 20));
    EXPECT_EQ(окно.Таблица()->item(4, 2)->text().toStdString(), "нет");
    EXPECT_EQ(с.диалоги.Тексты(Диалоги_по_сценарию::Вид::Ошибка).size(), 1u);
    окно.Нажать_продолжить();
  });
  // The ban toggled on row 2 reaches teacher 3's record once "Продолжить" is pressed.
  EXPECT_EQ(с.з->Вектор_штатных_отказников_школы_от_первого_урока(3), 1);
  EXPECT_TRUE(с.з->Флаг_продолжения);
}

}  // namespace
}  // namespace korvella
