// The windows of steps 0–7 on the offscreen platform, driven as a user would:
// keys into the edits and grids, the buttons, and what stays on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "auxiliary/special_rooms.h"
#include "auxiliary/windows/sanitary_window.h"
#include "auxiliary/windows/special_room_load_window.h"
#include "auxiliary/windows/year_group_load_window.h"
#include "entry/windows/base_parameters_window.h"
#include "entry/windows/class_list_window.h"
#include "entry/windows/task_list_window.h"
#include "tests/entry/step_fixture.h"
#include "tests/support/window_robot.h"
#include "tests/support/scripted_dialogs.h"

namespace korvella {
namespace {

using test::Модально;

using testing::Стенд;

// processEvents returns at once when nothing is pending, so the wait must sleep
// between its looks: a calculation task on a loaded machine takes its time.
void Ждать(const std::function<bool()>& условие) { ASSERT_TRUE(test::Дождаться(условие)); }

class Окна_первых_шагов : public ::testing::Test {
 protected:
  Окна_первых_шагов() {}
  Стенд с;
};

// Step 0 is opened twice on one window object. First run: switch 0 is locked but ticked, and
// switch 2 can be ticked. Second run, with autogeneration off: every switch is disabled, yet
// switch 2 still shows the tick written by the first run.
TEST_F(Окна_первых_шагов, Шаг_0_ФлажкиПишутсяЩелчкомИЗакрытыБезАвтогенерации) {
  TФорма_список_решаемых_задач окно(с.среда);
  Модально(окно, [&] {
    EXPECT_FALSE(окно.Переключатель(0)->isEnabled());
    EXPECT_TRUE(окно.Переключатель(0)->isChecked());
    ASSERT_TRUE(окно.Переключатель(2)->isEnabled());
    окно.Переключатель(2)->click();
    EXPECT_TRUE(с.запись().Флаг_задачи_спецпомещений);  // at once, before "Продолжить"
    окно.Кнопка_продолжить()->click();
  });
  // Continue is what sets Флаг_продолжения. The ticks themselves were already in the record before
  // it was pressed.
  EXPECT_TRUE(с.запись().Флаг_продолжения);

  // The same window is reopened after only the mode changes, so the second run shows how it reads
  // a record that already holds a ticked switch 2.
  с.среда.режим_автогенерации = false;
  Модально(окно, [&] {
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(окно.Переключатель(i)->isEnabled()) << i;
    EXPECT_TRUE(окно.Переключатель(2)->isChecked());
    окно.Кнопка_закончить()->click();
  });
}

// Step 1: the class-count edit accepts digits only. A refused count keeps the window open and
// returns focus to the edit.
TEST_F(Окна_первых_шагов, Шаг_1_ПолеГлотаетБуквыИОтказОставляетОкноОткрытым) {
  TФорма_базовые_параметры окно(с.среда);
  bool открыто_после_отказа = false;
  Модально(окно, [&] {
    QLineEdit* поле = окно.Поле_ввода_количество_классов();
    EXPECT_EQ(поле->text(), "10");
    поле->setFocus();
    // Two backspaces clear the default "10" so that the typed keys land in an empty field; "a" and
    // "x" are dropped, leaving "3".
    QTest::keyClick(поле, Qt::Key_Backspace);
    QTest::keyClick(поле, Qt::Key_Backspace);
    QTest::keyClicks(поле, "a3x");
    EXPECT_EQ(поле->text(), "3");
    // 3 is below the range 5–28 named by the error text, so Continue refuses and records one
    // error.
    окно.Кнопка_продолжить()->click();
    открыто_после_отказа = окно.isVisible();
    EXPECT_EQ(окно.focusWidget(), поле);
    // The refused count comes back selected, so typing replaces it.
    QTest::keyClicks(поле, "1z47");
    // Traced: "1" and "4" fill the two places, "z" is dropped and "7" finds no room.
    EXPECT_EQ(поле->text(), "14");  // two characters at most
    // Choosing the 5×7 mode before continuing is what gives Количество_уроков_в_день the value 7
    // checked below.
    окно.Пункт_режима(Модель_базовые_параметры::kРежим_5х7)->click();
    окно.Кнопка_продолжить()->click();
  });
  EXPECT_TRUE(открыто_после_отказа);
  // Only the first refusal is recorded; the second Continue with 14 passes.
  ASSERT_EQ(с.Ошибки().size(), 1u);
  EXPECT_EQ(с.Ошибки()[0], "\nКоличество классов должно быть от 5 до 28");
  EXPECT_EQ(с.запись().Количество_классов_в_школе, 14);
  EXPECT_EQ(с.запись().Количество_уроков_в_день, 7);
  EXPECT_TRUE(с.запись().Флаг_продолжения);
}

// Step 3 on a six-class school: a refused cell keeps the window open and becomes the current cell,
// in row 1, column 2.
TEST_F(Окна_первых_шагов, Шаг_3_ОтказВыбираетЯчейкуСтроки) {
  // Seeds the record the window reads: 6 classes over 5 parallels, the oldest being 9.
  с.запись().Последняя_показанная_форма = 2;
  с.запись().Количество_классов_в_школе = 6;
  с.запись().Количество_параллелей_в_школе = 5;
  с.запись().Номер_старшей_параллели = 9;
  TФорма_список_классов окно(с.среда);
  Модально(окно, [&] {
    QTableWidget* т = окно.Таблица_список_классов_с_параллелями();
    ASSERT_EQ(т->rowCount(), 6);
    // Row numbers are right-aligned in three characters.
    EXPECT_EQ(т->item(0, 0)->text(), "  1");
    т->item(1, 2)->setText(" 3 ");  // as the cell editor would leave it: 1, 3, ...
    окно.Кнопка_продолжить()->click();
    EXPECT_TRUE(окно.isVisible());
    EXPECT_EQ(т->currentRow(), 1);
    EXPECT_EQ(т->currentColumn(), 2);
    EXPECT_EQ(т->item(1, 2)->text(), "3");  // trimmed by the check, shown trimmed
    окно.Кнопка_закончить()->click();
  });
  ASSERT_EQ(с.Ошибки().size(), 1u);
  // Grid row 1 is class 2 of the record, which is indexed from 1.
  EXPECT_EQ(с.запись().Таблица_классов(2).Параллель, 3);  // "Закончить" keeps what is typed
}

// Step 4 load grid: letters typed into a cell are dropped, the school-total label changes only on
// Enter, and Enter never closes the window.
TEST_F(Окна_первых_шагов, Шаг_4_КлавишиВТаблицеИНадписьНагрузки) {
  с.Школа(10, 7, 6, 6, {2, 1, 2, 1, 2, 1, 1});
  с.запись().Последняя_показанная_форма = 3;
  TФорма_учебная_нагрузка_параллелей окно(с.среда);
  Модально(окно, [&] {
    QTableWidget* т = окно.Таблица_учебной_нагрузки_параллелей();
    // Parallel 1 starts at 36 lessons in row 0, column 1.
    EXPECT_EQ(т->item(0, 1)->text(), "36");
    т->setFocus();
    т->setCurrentCell(0, 1);
    QTest::keyClicks(т, "3q0");  // the first key replaces the cell, the letter is swallowed
    EXPECT_EQ(т->item(0, 1)->text(), "30");
    // Typing alone leaves the label at 351. The Enter below recomputes it to 339, twelve lower.
    EXPECT_EQ(окно.Надпись_текущая_нагрузка_школы()->text(), "Текущая нагрузка школы = 351");
    QTest::keyClick(т, Qt::Key_Return);
    EXPECT_EQ(окно.Надпись_текущая_нагрузка_школы()->text(), "Текущая нагрузка школы = 339");
    EXPECT_TRUE(окно.isVisible()) << "Enter refreshes the load only";
    окно.Кнопка_продолжить()->click();
  });
  // Grid row 0 is parallel 1 in the record, which keeps the typed 30.
  EXPECT_EQ(с.запись().Вектор_учебной_нагрузки_параллелей(1), 30);
  EXPECT_TRUE(с.запись().Флаг_продолжения);
}

// Step 5 in two modes. Without the special-rooms task, Сформировать starts a calculation and is
// replaced by Continue when it finishes. With the task flagged, only an announcement and Continue
// are shown.
TEST_F(Окна_первых_шагов, Шаг_5_СформироватьИлиТолькоОбъявление) {
  с.Школа(10, 7, 6, 6, {2, 1, 2, 1, 2, 1, 1});
  // All seven parallels get a load of 33 before the window opens, so the calculation has a full
  // set of loads.
  for (int p = 1; p <= 7; ++p) с.запись().Вектор_учебной_нагрузки_параллелей(p) = 33;
  TФорма_санитарные_ограничения окно(с.среда);
  Модально(окно, [&] {
    EXPECT_TRUE(окно.Кнопка_рассчитать()->isVisible());
    EXPECT_EQ(окно.Кнопка_рассчитать()->text(), "Сформировать");
    EXPECT_FALSE(окно.Кнопка_продолжить()->isVisible());
    окно.Кнопка_рассчитать()->click();
    // The result arrives after the click returns, so the test waits for Continue to appear instead
    // of checking at once.
    Ждать([&] { return окно.Кнопка_продолжить()->isVisible(); });
    EXPECT_EQ(окно.Надпись_на_форме()->text(), "Готово ...");
    EXPECT_FALSE(окно.Кнопка_рассчитать()->isVisible());
    окно.Кнопка_продолжить()->click();
  });
  EXPECT_TRUE(с.запись().Готовы_санитарные_ограничения);
  EXPECT_EQ(с.запись().Таблица_санитарных_запрещений(1, 36), 2);

  // Flagging the special-rooms task and reopening the same window switches it into the
  // announcement mode.
  с.запись().Флаг_задачи_спецпомещений = true;
  Модально(окно, [&] {
    EXPECT_FALSE(окно.Кнопка_рассчитать()->isVisible());
    EXPECT_TRUE(окно.Кнопка_продолжить()->isVisible());
    EXPECT_EQ(окно.Вторая_надпись()->text(),
              "ограничения будут сформированы совместно (одновременно) с ней.");
    окно.Кнопка_рассчитать()->click();  // if reached, it goes on
  });
  EXPECT_TRUE(с.запись().Флаг_продолжения);
  // The flag that the first run set to true reads false after this run, since here nothing is
  // calculated.
  EXPECT_FALSE(с.запись().Готовы_санитарные_ограничения);
}

// Step 7 with two special rooms. Answering Yes to the single question Continue asks raises no
// error window, yet the window stays open with row 0, column 4 current.
TEST_F(Окна_первых_шагов, Шаг_7_ДаНаВопросОФизкультуреБезОкнаОшибки) {
  с.Школа(10, 5, 6, 6, {2, 2, 2, 2, 2});
  auto& з = с.запись();
  з.Последняя_показанная_форма = 6;
  з.Количество_спецпомещений = 2;
  Создание_списка_спецпомещений(2, з.Список_спецпомещений);
  з.Список_спецпомещений(2).Номер_типа_помещения = 1;  // two gyms: 3 + 3 lessons of PE
  TФорма_нагрузка_классов_в_спецпомещениях окно(с.среда);
  // Yes is queued before the window opens because Continue asks its question while the modal run
  // is in progress.
  с.диалоги.Ответить(true);
  Модально(окно, [&] {
    QTableWidget* т = окно.Таблица();
    // The grid has 14 columns for this school.
    EXPECT_EQ(т->columnCount(), 14);
    // Values are right-aligned in eight characters.
    EXPECT_EQ(т->item(0, 3)->text(), "      30");
    окно.Кнопка_продолжить()->click();
    EXPECT_TRUE(окно.isVisible());
    EXPECT_EQ(т->currentRow(), 0);
    EXPECT_EQ(т->currentColumn(), 4);
    окно.Кнопка_закончить()->click();
  });
  EXPECT_EQ(с.диалоги.Тексты(Диалоги_по_сценарию::Вид::Вопрос).size(), 1u);
  EXPECT_TRUE(с.Ошибки().empty());

  // With autogeneration off, Clear and the PE button are disabled and the grid ignores typed keys.
  с.среда.режим_автогенерации = false;
  Модально(окно, [&] {
    EXPECT_FALSE(окно.Кнопка_очистить()->isEnabled());
    EXPECT_FALSE(окно.Кнопка_физкультуры()->isEnabled());
    окно.Таблица()->setFocus();
    окно.Таблица()->setCurrentCell(0, 4);
    QTest::keyClicks(окно.Таблица(), "1");
    EXPECT_EQ(окно.Таблица()->item(0, 4)->text(), "3");  // read-only
    окно.Кнопка_закончить()->click();
  });
}

}  // namespace
}  // namespace korvella
