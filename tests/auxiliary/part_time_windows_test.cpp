// The windows of steps 9–13 on the offscreen platform, driven as a user would:
// keys into the count edit and the grids, double clicks, Enter, the load
// dialog, the calculation, and what the grids paint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "auxiliary/windows/part_time_bans_window.h"
#include "auxiliary/windows/part_time_calculation_window.h"
#include "auxiliary/windows/part_time_days_window.h"
#include "auxiliary/windows/part_time_list_window.h"
#include "auxiliary/windows/part_time_load_dialog_window.h"
#include "auxiliary/windows/part_time_load_window.h"
#include "tests/auxiliary/part_time_fixture.h"
#include "tests/support/window_robot.h"

namespace korvella {
namespace {

using test::Модально;
using testing::Совместитель;
using testing::Стенд;
using testing::Уроки;
using testing::Школа_совместителей;

// Returns an empty string where the grid has no item, so a missing cell compares equal to ""
// instead of being dereferenced as null.
std::string Текст(const QTableWidget* т, int строка, int столбец) {
  const QTableWidgetItem* ячейка = т->item(строка, столбец);
  return ячейка ? ячейка->text().toStdString() : "";
}

// The colour the grid paints at a point of a cell: its middle, or the last
// pixel column of its right edge (where the current cell carries its mark).
QColor Цвет_на_экране(QTableWidget* т, int строка, int столбец, bool у_правого_края = false) {
  // The cell's rectangle in viewport coordinates matches the grabbed viewport image.
  const QRect место = т->visualRect(т->model()->index(строка, столбец));
  const QImage картинка = т->viewport()->grab().toImage();
  // The plain point lies 3 pixels in from the cell's left and bottom edges; the edge point lies 3
  // pixels in from its right edge, at mid-height.
  const QPoint точка = у_правого_края ? QPoint(место.right() - 3, место.center().y())
                                      : QPoint(место.left() + 3, место.bottom() - 3);
  // Scaling by devicePixelRatio turns logical coordinates into the image's physical pixels, so the
  // lookup also holds on high-density screens.
  return картинка.pixelColor(точка * картинка.devicePixelRatio());
}

// Every heading and the caption are seen whole in the font the platform has.
void Заголовки_видны(QTableWidget* т) {
  const QFontMetrics метрики(т->horizontalHeader()->font());
  for (int с = 0; с < т->columnCount(); ++с)
    EXPECT_LT(метрики.horizontalAdvance(т->horizontalHeaderItem(с)->text()), т->columnWidth(с)) << с;
  QWidget* окно = т->window();
  QFont жирный = окно->font();
  жирный.setBold(true);
  // The title is measured in a bold copy of the window font and must be narrower than the window.
  EXPECT_LT(QFontMetrics(жирный).horizontalAdvance(окно->windowTitle()), окно->width());
}

// Delivers a single Return press synchronously to the widget, with no release event following it.
void Enter(QWidget* где) {
  QKeyEvent нажатие(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(где, &нажатие);
}

// Step 9: the count edit sets the number of grid rows, an overlarge load refuses Continue and
// selects its cell, Clear blanks the rows, and Finish leaves Флаг_продолжения false.
TEST(Окно_шага_9, КоличествоСписокИОтказВЯчейке) {
  Стенд с;
  Школа_совместителей(с, 20, 6, 6, 0);
  с.запись().Последняя_показанная_форма = 8;
  TФорма_список_совместителей окно(с.среда);
  Модально(окно, [&] {
    EXPECT_EQ(окно.windowTitle().toStdString(),
              "Формирование списка совместителей и их нагрузок (9)");
    QLineEdit* поле = окно.Поле_ввода_количества_совместителей();
    QTableWidget* т = окно.Таблица_списка_совместителей();
    EXPECT_EQ(т->horizontalHeaderItem(4)->text().toStdString(), "Первый день (примерно)");
    EXPECT_EQ(т->columnWidth(1), 155);
    Заголовки_видны(т);
    поле->setFocus();
    поле->selectAll();
    // After selectAll, "x" is dropped and "4" replaces the old count, so the grid grows to four
    // rows.
    QTest::keyClicks(поле, "x4");  // the letter is swallowed
    EXPECT_EQ(поле->text(), "4");
    ASSERT_EQ(т->rowCount(), 4);
    EXPECT_EQ(Текст(т, 3, 0), "  4");
    EXPECT_EQ(Текст(т, 3, 1), "ФИО_совм. 4");
    // A load of 9 in row 2 exceeds the limit of 6; the error counts rows from 1, so it names row
    // 3.
    т->item(2, 3)->setText("9");  // as the cell editor would leave it
    окно.Кнопка_продолжить()->click();
    EXPECT_TRUE(окно.isVisible());
    EXPECT_EQ(т->currentRow(), 2);
    EXPECT_EQ(т->currentColumn(), 3);
    // Clear empties the names and resets each load to "0" without removing rows.
    окно.Кнопка_очистить()->click();
    EXPECT_EQ(Текст(т, 0, 1), "");
    EXPECT_EQ(Текст(т, 0, 3), "0");
    окно.Кнопка_закончить()->click();
  });
  ASSERT_EQ(с.Ошибки().size(), 1u);
  EXPECT_EQ(с.Ошибки()[0],
            "\nЗначение величины \"Нагрузка всего\" в строке 3 не может быть больше величины = 6.");
  // Finish still stores the typed count of 4.
  EXPECT_EQ(с.запись().Количество_совместителей_в_школе, 4);
  EXPECT_FALSE(с.запись().Флаг_продолжения);
}

// Step 10 days grid: each day cell has a colour and a word, the current cell shows a mark at its
// right edge, and a double click or Enter toggles a day after a Yes answer.
TEST(Окно_шага_10, ДвойнойЩелчокEnterИЦветаДней) {
  Стенд с;
  Школа_совместителей(с, 8, 5, 7, 2);
  Совместитель(с, 1, 3, 0, {});
  Совместитель(с, 2, 2, 1, {2, 3});
  с.запись().Последняя_показанная_форма = 10;
  TФорма_таблица_рабочих_дней_совместителей окно(с.среда);
  Модально(окно, [&] {
    QTableWidget* т = окно.Цветная_таблица_нерабочих_дней();
    // Four fixed columns come first, then five day columns, Monday in column 4 through Friday in
    // column 8.
    ASSERT_EQ(т->columnCount(), 9);
    EXPECT_EQ(т->horizontalHeaderItem(8)->text().toStdString(), "Пятница");
    EXPECT_EQ(Текст(т, 1, 3), "   2");
    // The day columns share what the fixed columns leave.
    EXPECT_NEAR(т->columnWidth(4), т->columnWidth(8), 1);
    EXPECT_GT(т->columnWidth(4), 60);
    // Row 1 is part-timer 2: Tuesday shows the working colour and Monday the other one.
    EXPECT_EQ(Цвет_на_экране(т, 1, 5), QColor(0x50, 0x81, 0x14));
    EXPECT_EQ(Цвет_на_экране(т, 1, 4), QColor(0xF3, 0xB0, 0xCF));
    // The cells read without colour too.
    EXPECT_EQ(Текст(т, 1, 5), "рабочий");
    EXPECT_EQ(Текст(т, 1, 4), "нет");
    // The current cell (row 1, Monday) carries the blue mark at its right edge.
    EXPECT_EQ(Цвет_на_экране(т, 0, 4, true), QColor(0, 0, 255));
    // A cell that is not current shows its own colour at its right edge, without the mark.
    EXPECT_EQ(Цвет_на_экране(т, 1, 4, true), QColor(0xF3, 0xB0, 0xCF));
    т->setCurrentCell(1, 2);  // a fixed cell is never current
    EXPECT_EQ(т->currentColumn(), 4);
    т->setCurrentCell(0, 4);
    окно.Кнопка_продолжить()->click();  // part-timer 1 has no working day yet
    EXPECT_TRUE(окно.isVisible());
    // The refused Continue leaves row 0, the part-timer lacking a day, as the current row.
    EXPECT_EQ(т->currentRow(), 0);
    // Yes is queued before the double click, because the toggle asks before it changes the day.
    с.диалоги.Ответить(true);
    const QPoint среда_ячейки = т->visualRect(т->model()->index(0, 6)).center();
    QTest::mousePress(т->viewport(), Qt::LeftButton, {}, среда_ячейки);
    // A press followed by a double click on Wednesday, column 6, makes that day working for
    // part-timer 1.
    QTest::mouseDClick(т->viewport(), Qt::LeftButton, {}, среда_ячейки);
    EXPECT_EQ(Цвет_на_экране(т, 0, 6), QColor(0x50, 0x81, 0x14));
    EXPECT_EQ(Текст(т, 0, 6), "рабочий");
    т->setCurrentCell(0, 7);
    с.диалоги.Ответить(true);
    Enter(т);  // a second working day is one too many
    // The refused toggle leaves Thursday non-working in both colour and text.
    EXPECT_EQ(Цвет_на_экране(т, 0, 7), QColor(0xF3, 0xB0, 0xCF));
    EXPECT_EQ(Текст(т, 0, 7), "нет");
    окно.Кнопка_продолжить()->click();
  });
  // Two errors: one from the refused Continue with no working day, one from the extra working day.
  EXPECT_EQ(с.Ошибки().size(), 2u);
  EXPECT_EQ(с.Ошибки()[1],
            "\nПоставленное количество рабочих дней совместителя не может превышать допустимого "
            "(см. 4-й столбец).");
  // Grid column 6 is record day 3, since record days count from 1 after the four fixed columns; 0
  // marks a working day.
  EXPECT_EQ(с.запись().Таблица_нерабочих_дней_совместителей(1, 3), 0);
  EXPECT_TRUE(с.запись().Флаг_продолжения);
}

// Step 11: Enter on a ban cell, after a Yes answer, bans the first lesson for that part-timer.
TEST(Окно_шага_11, EnterПоЯчейкеЗапрета) {
  Стенд с;
  Школа_совместителей(с, 15, 6, 6, 3);
  for (int p = 1; p <= 3; ++p) Совместитель(с, p, 3, 0, {1});
  с.запись().Последняя_показанная_форма = 11;
  TФорма_запреты_первого_урока_совместителей окно(с.среда);
  Модально(окно, [&] {
    EXPECT_EQ(окно.Надпись()->text().toStdString(), "Максимум запретов на первый урок = 2");
    QTableWidget* т = окно.Таблица();
    ASSERT_EQ(т->rowCount(), 3);
    EXPECT_EQ(т->horizontalHeaderItem(1)->text().toStdString(), "      ФИО совместителя");
    Заголовки_видны(т);
    т->setCurrentCell(2, 2);
    с.диалоги.Ответить(true);
    Enter(т);
    // The banned cell changes colour and reads "есть", while row 1 keeps "нет" in the other
    // colour.
    EXPECT_EQ(Цвет_на_экране(т, 2, 2), QColor(0xF3, 0xB0, 0xCF));
    EXPECT_EQ(Цвет_на_экране(т, 1, 2), QColor(0x50, 0x81, 0x14));
    EXPECT_EQ(Текст(т, 2, 2), "есть");
    EXPECT_EQ(Текст(т, 1, 2), "нет");
    окно.Нажать_продолжить();
  });
  // Grid row 2 is part-timer 3 in the record.
  EXPECT_EQ(с.запись().Вектор_запрета_для_совместителей_на_первый_урок(3), 1);
  EXPECT_TRUE(с.Ошибки().empty());
}

// Step 12: each load cell opens a dialog, which a robot drives by how many dialogs it has seen so
// far, checking its range text and the limit for a one-day part-timer.
TEST(Окно_шага_12, НагрузкаЧерезДиалог) {
  Стенд с;
  Школа_совместителей(с, 5, 6, 6, 2);
  Совместитель(с, 1, 1, 0, {2});
  Совместитель(с, 2, 1, 1, {1, 4});
  TФорма_ТРПН_совместителей окно(с.среда);
  int шаг_робота = 0;
  std::string надпись_диалога;
  // The dialog: first "2" for the one-day part-timer (refused, the dialog stays),
  // then "1"; then Escape on the second cell; then "2" for part-timer 2.
  test::Робот робот([&](QWidget* w, bool впервые) {
    // The robot is called for shown widgets; only the first showing of a load dialog counts as a
    // step.
    auto* д = dynamic_cast<TФорма_ввода_нагрузки_совместителей*>(w);
    if (д == nullptr || !впервые) return;
    ++шаг_робота;
    надпись_диалога = д->Надпись()->text().toStdString();
    // First dialog: "2" is above the one-day limit, so it is refused and the dialog stays open.
    // Then "17" yields "1", because "7" is not accepted.
    if (шаг_робота == 1) {
      EXPECT_EQ(д->windowTitle().toStdString(), "Ввод нагрузки совместителя");
      EXPECT_EQ(д->Поле()->text(), "0");
      QTest::keyClicks(д->Поле(), "2");  // replaces the selected "0"
      д->Кнопка_ввести()->click();
      EXPECT_TRUE(д->isVisible());
      д->Поле()->selectAll();
      QTest::keyClicks(д->Поле(), "17");  // "7" is not a key the field takes
      EXPECT_EQ(д->Поле()->text(), "1");
      д->Кнопка_ввести()->click();
    } else if (шаг_робота == 2) {
      // Escape closes the second dialog without a value, so cell (3, 2) stays empty.
      QTest::keyClick(д->Поле(), Qt::Key_Escape);
    } else {
      QTest::keyClicks(д->Поле(), "2");
      QTest::keyClick(д->Поле(), Qt::Key_Return);
    }
  });
  Модально(окно, [&] {
    QTableWidget* т = окно.Таблица_распределения_ПН_для_совместителей();
    // Row 0 holds the entered sums; column 1 names the class, and columns 2 and 3 are part-timers
    // 1 and 2.
    ASSERT_EQ(т->rowCount(), 6);  // the sum row and five classes
    ASSERT_EQ(т->columnCount(), 4);
    EXPECT_EQ(т->columnWidth(2), 280);
    Заголовки_видны(т);
    EXPECT_EQ(т->horizontalHeaderItem(3)->text().toStdString(), "[2] Совм_2, Предм_2");
    EXPECT_EQ(Текст(т, 2, 1), "к2");
    окно.Ввести_в_ячейку(2, 2);
    EXPECT_EQ(надпись_диалога, "Нагрузка совместителя в классе (от 0 до 1):");
    // A single lesson is right-aligned behind 45 spaces.
    EXPECT_EQ(Текст(т, 2, 2), std::string(45, ' ') + "1");
    EXPECT_EQ(Текст(т, 0, 2), "                         Введенная нагрузка = 1");
    EXPECT_EQ(Цвет_на_экране(т, 2, 2), QColor(0x50, 0x81, 0x14));
    окно.Ввести_в_ячейку(3, 2);  // Escape: nothing changes
    EXPECT_EQ(Текст(т, 3, 2), "");
    // Row 4, column 3 is class 4 for part-timer 2; the third dialog gives it 2.
    т->setCurrentCell(4, 3);
    Enter(т);
    EXPECT_EQ(надпись_диалога, "Нагрузка совместителя в классе (от 0 до 2):");
    EXPECT_EQ(Текст(т, 0, 3), "                         Введенная нагрузка = 2");
    окно.Нажать_продолжить();
  });
  // Exactly three dialogs were shown: the refused and corrected one, the escaped one, and the
  // last.
  EXPECT_EQ(шаг_робота, 3);
  ASSERT_EQ(с.Ошибки().size(), 1u);
  EXPECT_EQ(с.Ошибки()[0],
            "\nДля совместителя с одним рабочим днем нагрузка в одном классе не может превышать "
            "значения равного = 1.");
  // Class 2 of part-timer 1 keeps the corrected 1; the escaped cell stored nothing.
  EXPECT_EQ(с.запись().Таблица_РПН_для_совместителей(2, 1), 1);
  EXPECT_EQ(с.запись().Таблица_РПН_для_совместителей(4, 2), 2);
  EXPECT_TRUE(с.запись().Флаг_продолжения);
}

// Step 13, run twice, with the day list passed to Совместитель as the only difference. The
// calculation either succeeds and shows the picture, or fails and offers to continue without
// part-timers.
TEST(Окно_шага_13, УспехИНеудачаРасчёта) {
  for (bool возможно : {true, false}) {
    Стенд с;
    Школа_совместителей(с, 5, 6, 6, 1);
    Совместитель(с, 1, 1, 1,
                 возможно ? std::initializer_list<int>{2, 5} : std::initializer_list<int>{2});
    Уроки(с, 3, 1, 2);
    TФорма_расчета_расписания_совместителей окно(с.среда);
    Модально(окно, [&] {
      EXPECT_EQ(окно.windowTitle().toStdString(), "Построение расписания для совместителей (13)");
      EXPECT_EQ(окно.Надпись_на_форме()->text().toStdString(),
                "Все исходные данные для расчета расписания с совместителями сформированы. "
                "Рассчитать?");
      EXPECT_FALSE(окно.Кнопка_продолжить()->isVisible());
      EXPECT_FALSE(окно.Картинка()->isVisible());
      окно.Нажать_рассчитать();
      // The calculation ends after the click returns, so the test polls Идёт_расчёт until it
      // clears.
      ASSERT_TRUE(test::Дождаться([&] { return !окно.Идёт_расчёт(); }));
      EXPECT_TRUE(окно.Кнопка_продолжить()->isVisible());
      // The picture is shown only when a schedule was found.
      EXPECT_EQ(окно.Картинка()->isVisible(), возможно);
      if (возможно) {
        EXPECT_EQ(окно.Надпись_на_форме()->text().toStdString(), "Готово ...");
      } else {
        EXPECT_EQ(окно.Надпись_на_форме()->text().toStdString(),
                  "При таких ограничениях решение задачи для совместителей не существует.   "
                  "Можно продолжить");
        EXPECT_EQ(окно.Вторая_надпись()->text().toStdString(),
                  "расчет без совместителей или нажать кнопку «Закончить» и возвратиться к "
                  "пройденному шагу 8.");
      }
      окно.Нажать_продолжить();
    });
    EXPECT_EQ(с.запись().Готово_расписание_совместителей, возможно);
    // The school's teacher count is 1 after success and stays 0 after failure.
    EXPECT_EQ(с.запись().Общее_количество_преподавателей_в_школе, возможно ? 1 : 0);
    // Continue sets Флаг_продолжения in both outcomes.
    EXPECT_TRUE(с.запись().Флаг_продолжения);
  }
}

}  // namespace
}  // namespace korvella
