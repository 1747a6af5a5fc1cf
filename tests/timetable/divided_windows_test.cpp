// The windows of steps 18–22 on the offscreen platform, driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "divided_groups_fixture.h"
#include "tests/support/window_robot.h"
#include "timetable/divided_groups.h"
#include "timetable/windows/competence_grid_view.h"
#include "timetable/windows/divided_curriculum_window.h"
#include "timetable/windows/divided_distribution_window.h"
#include "timetable/windows/divided_teacher_count_window.h"
#include "timetable/windows/divided_teachers_window.h"
#include "timetable/windows/divided_timetable_window.h"
#include "timetable/windows/pick_list_window.h"

namespace korvella {
namespace {

using test::Модально;
using тест::Стенд_разделений;

// Row and column are the grid's zero-based view coordinates, not the record's one-based indices.
std::string Текст(Сетка_шага* сетка, int строка_вида, int столбец) {
  return сетка->item(строка_вида, столбец)->text().toStdString();
}

std::string Текст(QLabel* надпись) { return надпись->text().toStdString(); }

void Нажать_Enter(QWidget* где) {
  QKeyEvent ввод(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(где, &ввод);
}

// Every header and cell text and the caption fit in the font shown.
void Тексты_помещаются(QWidget* окно, QTableWidget* сетка) {
  // The header is measured in its own font and the cells in the grid's font. The comparison is
  // strict, so a text exactly as wide as its column counts as not fitting.
  const QFontMetrics заголовок(сетка->horizontalHeader()->font()), ячейки(сетка->font());
  for (int с = 0; с < сетка->columnCount(); ++с) {
    EXPECT_LT(заголовок.horizontalAdvance(сетка->horizontalHeaderItem(с)->text()),
              сетка->columnWidth(с))
        << с;
    for (int r = 0; r < сетка->rowCount(); ++r)
      EXPECT_LT(ячейки.horizontalAdvance(сетка->item(r, с)->text()), сетка->columnWidth(с))
          << r << " " << с;
  }
  // The caption is measured in the window's font made bold and compared with the whole window
  // width.
  QFont жирный = окно->font();
  жирный.setBold(true);
  EXPECT_LT(QFontMetrics(жирный).horizontalAdvance(окно->windowTitle()), окно->width());
}

TEST(Окно_шага_18, поле_очистить_и_отказ_на_пустом_названии) {
  Стенд_разделений с(5);
  TФорма_учебный_план_для_разделений окно(с.среда);
  Модально(окно, [&] {
    auto* сетка = окно.Таблица();
    EXPECT_EQ(окно.windowTitle().toStdString(),
              "Формирование учебного плана для предметов с разделениями на группы (18)");
    // Five classes give seven columns: two leading columns, then one per class, so column 2 is
    // class "1-1".
    EXPECT_EQ(сетка->columnCount(), 7);
    EXPECT_EQ(сетка->horizontalHeaderItem(2)->text().toStdString(), "  1-1");
    окно.Поле()->setFocus();
    // Backspace empties the field first, so the typed digit replaces the old count instead of
    // adding to it.
    QTest::keyClick(окно.Поле(), Qt::Key_Backspace);
    QTest::keyClicks(окно.Поле(), "9a3");  // only 1..3 arrive
    // Only "3" arrives, so the grid rebuilds with three rows and default names
    // "Ин.яз.1".."Ин.яз.3".
    EXPECT_EQ(окно.Поле()->text().toStdString(), "3");
    ASSERT_EQ(сетка->rowCount(), 3);
    EXPECT_EQ(Текст(сетка, 2, 1), "Ин.яз.3");
    Тексты_помещаются(&окно, сетка);

    окно.Кнопка_очистить()->click();
    EXPECT_EQ(Текст(сетка, 0, 1), "");
    сетка->item(0, 1)->setText("Английский");  // as the cell editor leaves it
    EXPECT_EQ(Текст(сетка, 0, 1), "Английский");
    // Row 2's name was cleared, so continuing is refused and the cursor moves to that empty cell:
    // zero-based row 1, column 1.
    окно.Кнопка_продолжить()->click();
    EXPECT_TRUE(окно.isVisible());
    EXPECT_EQ(с.Ошибки().back(), "\nЯчейка \"Предмет\" под номером 2 не может быть пустым.");
    EXPECT_EQ(сетка->currentRow(), 1);
    EXPECT_EQ(сетка->currentColumn(), 1);
    окно.Кнопка_закончить()->click();
  });
  // Finishing without continuing still leaves the three subjects and the edited first name in the
  // record.
  EXPECT_FALSE(с.з->Флаг_продолжения);
  EXPECT_EQ(с.з->Количество_предметов_с_разделениями, 3);
  EXPECT_EQ(с.з->Список_предметов_с_разделениями(1).Текст(), "Английский");
  EXPECT_EQ(с.з->Вектор_с_количеством_предметов(1), 0);
}

TEST(Окно_шага_19, количество_вне_границ_возвращается_в_границы) {
  Стенд_разделений с(20, 6, 6, 18);
  // Twenty classes with one lesson each of a single subject. The window proposes 3 teachers,
  // within the bounds 2 and 4.
  с.План({std::vector<int>(20, 1)});  // least 2, most 4
  TФорма_расчет_количества_преподавателей окно(с.среда);
  Модально(окно, [&] {
    auto* сетка = окно.Таблица();
    ASSERT_EQ(сетка->rowCount(), 1);
    EXPECT_EQ(Текст(сетка, 0, 4), "3");
    сетка->item(0, 4)->setText("123");
    окно.Кнопка_продолжить()->click();
    // Continuing with 123 is refused and the cell is set back to the maximum, 4.
    EXPECT_EQ(с.Ошибки().back(),
              "\nКоличество преподавателей по предмету \"Язык 1\" больше максимального = 4.");
    EXPECT_EQ(Текст(сетка, 0, 4), "4");
    Тексты_помещаются(&окно, сетка);
    // Typed into the cell, Enter ends the edit and nothing more ...
    сетка->setFocus();
    // A key on the grid starts editing the current cell with that digit. The editor is the grid's
    // child QLineEdit.
    QTest::keyClick(сетка, Qt::Key_3);
    auto* правка = сетка->findChild<QLineEdit*>();  // the cell editor
    ASSERT_NE(правка, nullptr);
    QTest::keyClick(правка, Qt::Key_Return);
    // processEvents lets the finished edit reach the cell before it is read.
    QApplication::processEvents();
    EXPECT_TRUE(окно.isVisible());
    EXPECT_EQ(Текст(сетка, 0, 4), "3");
    // ... and on a cell that is not being edited it continues the step.
    Нажать_Enter(сетка);
  });
  // After the Enter that continued the step, the edited count 3 is stored for subject 1.
  EXPECT_TRUE(с.з->Флаг_продолжения);
  EXPECT_EQ(с.з->Вектор_с_количеством_преподавателей_по_предметам_с_разделениями(1), 3);
}

TEST(Окно_шага_20, двойной_щелчок_по_запрету_и_правка_имени) {
  Стенд_разделений с(10, 6, 6, 19);
  с.План({std::vector<int>(10, 2)});
  с.Преподаватели({3});
  TФорма_список_преподавателей_и_запреты окно(с.среда);
  Модально(окно, [&] {
    auto* сетка = окно.Таблица();
    // With ten classes of 2 lessons and three teachers, the window allows at most one first-lesson
    // ban.
    EXPECT_EQ(Текст(окно.Надпись()), "Максимум запретов на первый урок = 1");
    ASSERT_EQ(сетка->rowCount(), 3);
    int с_запретом = 1;
    while (с.з->Вектор_запрета_для_разделителей_на_первый_урок(с_запретом) == 0) ++с_запретом;
    // With the scripted answer No, opening that teacher's ban cell lifts the ban.
    с.диалоги.Ответить(false);
    окно.Открыть_ячейку(с_запретом, 3);
    EXPECT_EQ(с.з->Вектор_запрета_для_разделителей_на_первый_урок(с_запретом), 0);
    // This maps 1→2, 2→3 and 3→1, so it always picks another of the three teachers.
    const int другой = с_запретом % 3 + 1;
    // With the answer Yes, Enter on the other teacher's ban cell sets the ban. After the first was
    // lifted, this stays within the maximum of one.
    с.диалоги.Ответить(true);
    сетка->setCurrentCell(другой - 1, 3);
    Нажать_Enter(сетка);
    EXPECT_EQ(с.з->Вектор_запрета_для_разделителей_на_первый_урок(другой), 1);
    EXPECT_TRUE(окно.isVisible());
    Тексты_помещаются(&окно, сетка);
    // The name is set with extra spaces; after continuing, it is stored trimmed, with inner runs
    // of spaces reduced to one.
    сетка->item(0, 2)->setText("  Иванова   А.А. ");
    // Enter on a name continues the step.
    сетка->setCurrentCell(0, 2);
    Нажать_Enter(сетка);
  });
  EXPECT_TRUE(с.з->Флаг_продолжения);
  EXPECT_EQ(с.з->Список_преподавателей_с_разделениями(1).ФИО.Текст(), "Иванова А.А.");
}

TEST(Окно_шага_21, преподаватель_меняется_через_список) {
  Стенд_разделений с(5, 6, 6, 20);
  с.План({{3, 2, 1, 1, 2}});
  с.Преподаватели({3});
  TФорма_распределение_пед_нагрузки_с_разделениями окно(с.среда);
  Модально(окно, [&] {
    auto* сетка = окно.Таблица();
    ASSERT_EQ(сетка->rowCount(), 5);
    EXPECT_EQ(сетка->horizontalHeaderItem(5)->text().toStdString(), "ФИО преподавателя");
    Тексты_помещаются(&окно, сетка);
    const auto п = Преподаватели_строки_ТРПН(*с.з, 1);
    // The teachers are numbered 1, 2 and 3, summing to 6, so this is the one not yet in row 1. For
    // example, first 1 and second 3 give 2.
    const int третий = 6 - п.первый - п.второй;
    auto* список = окно.Список_преподавателей();
    QTimer::singleShot(0, список, [&] {
      EXPECT_EQ(список->windowTitle().toStdString(), "Список преподавателей");
      ASSERT_EQ(список->Список()->count(), 3);
      список->Список()->setCurrentRow(третий - 1);
      список->Выбрать_текущий();
    });
    сетка->setCurrentCell(0, 5);
    Нажать_Enter(сетка);
    EXPECT_FALSE(список->isVisible());
    // The chosen teacher now holds row 1's 3 and the replaced first teacher holds 0.
    EXPECT_EQ(с.з->Таблица_РПН_с_разделениями(1, третий), 3);
    EXPECT_EQ(с.з->Таблица_РПН_с_разделениями(1, п.первый), 0);
    // The pair is read again from the record because the replacement can change which teacher
    // counts as first.
    const auto после = Преподаватели_строки_ТРПН(*с.з, 1);
    EXPECT_EQ(Текст(сетка, 0, 5), "П" + std::to_string(после.первый));
    EXPECT_EQ(Текст(сетка, 0, 6), "П" + std::to_string(после.второй));
    окно.Кнопка_продолжить()->click();
  });
  EXPECT_TRUE(с.з->Флаг_продолжения);
}

TEST(Окно_шага_22, расчёт_до_готовности_и_остановка) {
  Стенд_разделений с(6, 6, 6, 17, 4);
  // Steps 18–21 run as the wizard does with autogeneration, so step 22 gets complete input built
  // from seed 4.
  ASSERT_TRUE(с.Пройти(18, 21));
  TФорма_расчет_для_разделений окно(с.среда);
  Модально(окно, [&] {
    EXPECT_EQ(окно.windowTitle().toStdString(),
              "Построение расписания для классов с разделениями на группы (22)");
    EXPECT_EQ(Текст(окно.Надпись_на_форме()),
              "Все исходные данные для расчета расписания классов с разделениями на группы "
              "сформированы. Рачитать?");
    // "Продолжить" stays hidden until a calculation has finished.
    EXPECT_FALSE(окно.Кнопка_продолжить()->isVisible());
    // The calculation runs in the background. Дождаться polls until it ends, and the assert fails
    // if it never does.
    окно.Нажать_рассчитать();
    ASSERT_TRUE(test::Дождаться([&] { return !окно.Идёт_расчёт(); }));
    EXPECT_EQ(Текст(окно.Надпись_на_форме()), "Готово ...");
    EXPECT_TRUE(окно.Картинка()->isVisible());
    EXPECT_TRUE(окно.Кнопка_продолжить()->isVisible());
    окно.Кнопка_продолжить()->click();
  });
  EXPECT_TRUE(с.з->Готово_расписание_разделений);
  EXPECT_TRUE(с.з->Флаг_продолжения);

  // A school with no timetable: class c's every hour is taken before.
  Стенд_разделений н(28, 6, 6, 17, 8);
  ASSERT_TRUE(н.Пройти(18, 21));
  int c = 1;
  while (н.з->Вектор_с_количеством_предметов(c) == 0) ++c;
  // Banning all 36 hours (6 days × 6 lessons) of a class with divided subjects leaves no timetable
  // possible.
  for (int h = 1; h <= 36; ++h) н.з->Таблица_санитарных_запрещений(c, h) = 1;
  TФорма_расчет_для_разделений невозможное(н.среда);
  Модально(невозможное, [&] {
    невозможное.Нажать_рассчитать();
    EXPECT_TRUE(невозможное.Идёт_расчёт());
    невозможное.reject();  // the close box is refused while it runs
    EXPECT_TRUE(невозможное.isVisible());
    невозможное.Кнопка_остановить()->click();
    ASSERT_TRUE(test::Дождаться([&] { return !невозможное.Идёт_расчёт(); }));
    const std::string надпись = Текст(невозможное.Надпись_на_форме());
    // Stopped, unless the calculation had already given up.
    if (надпись.starts_with("Расчет остановлен!")) {
      EXPECT_EQ(Текст(невозможное.Вторая_надпись()),
                "Попробуйте решить задачу с другими ограничениями. Или все-таки дождитесь "
                "окончания расчета ...");
    } else {
      EXPECT_EQ(надпись,
                "При таких ограничениях решение задачи с разделением классов на группы не "
                "существует.");
    }
    // The picture stays hidden because no timetable was made, and finishing leaves both flags
    // false.
    EXPECT_FALSE(невозможное.Картинка()->isVisible());
    невозможное.Кнопка_закончить()->click();
  });
  EXPECT_FALSE(н.з->Готово_расписание_разделений);
  EXPECT_FALSE(н.з->Флаг_продолжения);
}

}  // namespace
}  // namespace korvella
