// The tab frames on the offscreen platform: what the planner sees and what
// a click, a key or the search dialog does.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QHeaderView>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "tests/views/fixture.h"
#include "shell/windows/text_fit.h"
#include "views/windows/class_tab_frame.h"
#include "views/windows/lesson_windows.h"
#include "views/windows/room_tab_frame.h"
#include "views/windows/search_dialog.h"
#include "views/spreadsheet_writer.h"
#include "views/windows/teacher_tab_frame.h"
#include "views/windows/timetable_grid_view.h"
#include "tests/support/window_robot.h"
#include "tests/support/scripted_dialogs.h"

namespace korvella {
namespace {

using тест::Час;
using Вид = Диалоги_по_сценарию::Вид;

// Bundles what every test needs around one frame. Members are built in declaration order, so
// запись, диалоги and оболочка exist before среда takes references to them; moving среда above
// them would bind it to unbuilt members.
struct Программа {
  std::unique_ptr<тип_Главная_запись> запись = тест::Малая_школа(5, 7);
  Диалоги_по_сценарию диалоги;
  Оболочка оболочка;
  Среда среда{*запись, диалоги, оболочка};
  Матрица_раскраски раскраска{};
};

// The fixture school with a sanitary ban (class 1, Monday lesson 7), a stream
// lesson (class 2, Monday lesson 1) and two main lessons of teacher 1.
void Заполнить_школу(тип_Главная_запись& з) {
  з.Готовы_санитарные_ограничения = true;
  // Sanitary ban for class 1 on Monday lesson 7; the first test expects it as the red pixel at
  // column 2, row 7.
  з.Таблица_санитарных_запрещений(1, Час(1, 7, 7)) = 2;
  з.Готово_расписание_потоков = true;
  // Stream lesson of class 2 on Monday lesson 1, which is row 8 of the grid: row 7 is class 1's
  // last lesson.
  з.Расписание_для_потоков(2, Час(1, 1, 7)) = 1;
  з.Готово_основное_расписание = true;
  // Teacher 1 with subject 1 on class 1's Monday lesson 1. This shows as "Математика,  Иванова
  // И.И." in the first row of the Monday column.
  з.Школьное_расписание(1, Час(1, 1, 7)) = 1;
  з.Расписание_предметов(1, Час(1, 1, 7)) = 1;
  // Teacher 1 with subject 2 on class 2's Wednesday lesson 2, which is row index 8, column 4. The
  // double-click and search tests look for it there.
  з.Школьное_расписание(2, Час(3, 2, 7)) = 1;
  з.Расписание_предметов(2, Час(3, 2, 7)) = 2;
}

// Runs the frame's fill steps directly rather than through a refresh. Clearing comes first and
// leaves the current cell at column 2, row 1, which the blue-strip check relies on.
void Заполнить_фрейм(Фрейм_вкладки_расписание_классов& ф) {
  ф.Очистка_вкладки_расписание_классов();
  ф.Заполнение_разметки();
  ф.Заполнение_названий_классов();
  ф.Заполнение_санитарного_слоя();
  ф.Заполнение_слоя_потоков();
  ф.Заполнение_основного_слоя();
}

// Reads one screen pixel. The row is 1-based and the column 0-based. It grabs the whole viewport,
// so the frame must be shown and sized first. The mask drops alpha so results compare with
// 0xRRGGBB constants. For example, Пиксель(т, 2, 7, {30, 12}) samples model index (6, 2) at 30 px
// right and 12 px down from its top-left corner.
QRgb Пиксель(Таблица_расписания& т, int столбец, int строка, QPoint смещение) {
  const QRect к = т.visualRect(т.model()->index(строка - 1, столбец));
  const QImage снимок = т.viewport()->grab().toImage();
  return снимок.pixel(к.topLeft() + смещение) & 0xFFFFFF;
}

// Builds a left-button mouse event with the button also held and no modifiers, and gives its
// global position from the widget. sendEvent delivers it synchronously, so its effect is visible
// as soon as the call returns.
void Нажать(QWidget* куда, QEvent::Type вид, QPoint где) {
  QMouseEvent событие(вид, где, куда->mapToGlobal(где), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
  QApplication::sendEvent(куда, &событие);
}

// The fixed columns get at least their widths and as much as their texts need in
// the font in use; the days give up what they took, so the week keeps its width.
void Проверить_ширины(const QTableView& т, int нулевой, int первый, int день) {
  // Every column after the two fixed ones is a day.
  const int дней = т.model()->columnCount() - 2;
  EXPECT_GE(т.columnWidth(0), std::max(нулевой, Нужная_ширина_столбца(&т, 0)));
  EXPECT_GE(т.columnWidth(1), std::max(первый, Нужная_ширина_столбца(&т, 1)));
  int всего = 0;
  for (int c = 0; c < т.model()->columnCount(); ++c) всего += т.columnWidth(c);
  // The week may lose at most one pixel per day to rounding. With 60, 47 and five days of 200, the
  // total must lie between 1102 and 1107.
  EXPECT_LE(всего, нулевой + первый + дней * день);
  EXPECT_GE(всего, нулевой + первый + дней * день - дней);
  // All day columns share one width, that of the first day.
  for (int c = 3; c < т.model()->columnCount(); ++c) EXPECT_EQ(т.columnWidth(c), т.columnWidth(2));
}

TEST(Фрейм_классов, сетка_видна_с_днями_в_заголовке_и_цветами_кодов) {
  Программа п;
  Заполнить_школу(*п.запись);
  Фрейм_вкладки_расписание_классов ф(п.среда, nullptr, п.раскраска);
  ф.resize(1200, 700);
  ф.show();
  Заполнить_фрейм(ф);
  ф.Разметить_столбцы(1159);
  auto& т = *ф.Таблица_расписания_классов();
  // Two classes of seven lessons each give 14 rows. Two fixed columns plus five days give 7
  // columns.
  EXPECT_EQ(т.model()->rowCount(), 14);
  EXPECT_EQ(т.model()->columnCount(), 7);
  EXPECT_EQ(т.model()->headerData(2, Qt::Horizontal).toString(), "Понедельник");
  EXPECT_EQ(т.model()->index(0, 0).data().toString(), "5А");
  EXPECT_EQ(т.model()->index(0, 2).data().toString(), "Математика,  Иванова И.И.");
  Проверить_ширины(т, 60, 47, 200);

  const QPoint внутри(30, 12);
  EXPECT_EQ(Пиксель(т, 2, 7, внутри), 0xE22727u);           // sanitary ban
  EXPECT_EQ(Пиксель(т, 2, 8, QPoint(120, 18)), 0x8BAEE6u);  // the stream's colour
  // Class 2's Wednesday lesson 2. The offset puts the sample under the text, where only the lesson
  // colour shows.
  EXPECT_EQ(Пиксель(т, 4, 9, QPoint(120, 18)), 0xC6C6C6u);  // main lesson, below its text
  // The current cell (column 2, row 1 after clearing) carries the blue strip.
  const QRect текущая = т.visualRect(т.model()->index(0, 2));
  // The strip sits at the right edge of the current cell: 5 px in is blue, 25 px in is not.
  EXPECT_EQ(Пиксель(т, 2, 1, QPoint(текущая.width() - 5, 10)), 0x0000FFu);
  EXPECT_NE(Пиксель(т, 2, 1, QPoint(текущая.width() - 25, 10)), 0x0000FFu);
}

// A tab copies a selected block as a spreadsheet takes it, and pastes nothing:
// Ctrl+V stays the main window's.
TEST(Фрейм_классов, выделенный_блок_копируется_текстом_через_табуляцию) {
  Программа п;
  Заполнить_школу(*п.запись);
  Фрейм_вкладки_расписание_классов ф(п.среда, nullptr, п.раскраска);
  Заполнить_фрейм(ф);
  auto& т = *ф.Таблица_расписания_классов();
  const auto* м = т.model();
  // A 2×2 block: the first two rows in the Monday and Tuesday columns.
  т.selectionModel()->select(QItemSelection(м->index(0, 2), м->index(1, 3)),
                             QItemSelectionModel::ClearAndSelect);
  auto* копировать = т.findChild<QAction*>("Действие_копировать");
  ASSERT_NE(копировать, nullptr);
  EXPECT_EQ(копировать->shortcut(), QKeySequence(QKeySequence::Copy));
  копировать->trigger();
  const auto Текст = [&](int r, int c) { return м->index(r, c).data().toString().trimmed(); };
  // Cells are trimmed, joined by tabs, and every row ends in a newline, the last one included.
  EXPECT_EQ(QApplication::clipboard()->text(), Текст(0, 2) + "\t" + Текст(0, 3) + "\n" +
                                                   Текст(1, 2) + "\t" + Текст(1, 3) + "\n");
  EXPECT_EQ(Текст(0, 2), "Математика,  Иванова И.И.");
  // The table has no paste action of its own.
  EXPECT_EQ(т.findChild<QAction*>("Действие_вставить"), nullptr);
}

TEST(Фрейм_классов, двойной_щелчок_и_Enter_показывают_ячейку) {
  Программа п;
  Заполнить_школу(*п.запись);
  Фрейм_вкладки_расписание_классов ф(п.среда, nullptr, п.раскраска);
  ф.resize(1200, 700);
  ф.show();
  Заполнить_фрейм(ф);
  auto& т = *ф.Таблица_расписания_классов();
  const QPoint урок =
      т.visualRect(т.model()->index(8, 4)).center();  // class 2, Wednesday, lesson 2
  Нажать(т.viewport(), QEvent::MouseButtonPress, урок);
  Нажать(т.viewport(), QEvent::MouseButtonRelease, урок);
  // Press, release, then double click on class 2's Wednesday lesson 2 produces the first message,
  // that lesson's text.
  Нажать(т.viewport(), QEvent::MouseButtonDblClick, урок);
  const QPoint пусто = т.visualRect(т.model()->index(2, 3)).center();
  Нажать(т.viewport(), QEvent::MouseButtonPress, пусто);
  // A single click only moves the current cell to an empty cell (class 1, Tuesday lesson 3). The
  // Return key then reports it as unassigned, which gives the second message.
  Нажать(т.viewport(), QEvent::MouseButtonRelease, пусто);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&т, &enter);
  // A press on the fixed lesson column: no detail.
  const QPoint урок_столбец = т.visualRect(т.model()->index(2, 1)).center();
  Нажать(т.viewport(), QEvent::MouseButtonPress, урок_столбец);
  Нажать(т.viewport(), QEvent::MouseButtonDblClick, урок_столбец);
  // Exactly two messages, in event order. This proves the fixed-column clicks added none.
  EXPECT_EQ(п.диалоги.Тексты(Вид::Сообщение),
            (std::vector<std::string>{
                "Русский язык,  Иванова И.И.",
                "Для этого класса, в этот день и час занятие пока не назначено или совсем "
                "отсутствует."}));
}

TEST(Фрейм_классов, поиск_в_диалоге_ведёт_текущую_ячейку) {
  Программа п;
  Заполнить_школу(*п.запись);
  Фрейм_вкладки_расписание_классов ф(п.среда, nullptr, п.раскраска);
  ф.resize(1200, 700);
  ф.show();
  Заполнить_фрейм(ф);
  std::vector<QString> надписи;
  bool кнопка_доступна = true;
  // The action opens the dialog and returns only after it closes. The script is therefore queued
  // with a zero timer so it runs inside the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* д = ф.Форма_найти_подстроку();
    // The lowercase query still finds "Иванова", so the search ignores case.
    д->Поле_ввода_для_поиска()->setText("иванова");
    for (int i = 0; i < 3; ++i) {
      д->Кнопка_найти()->click();
      надписи.push_back(д->Надпись_содержание_ячейки()->text());
    }
    кнопка_доступна = д->Кнопка_найти()->isEnabled();
    д->Кнопка_закрыть()->click();
  });
  ф.Действие_найти_подстроку()->trigger();
  ASSERT_EQ(надписи.size(), 3u);
  // The label numbers rows from 1 and day columns from 1: model index (0, 2) reads as "Строка = 1,
  // Столбец = 1".
  EXPECT_EQ(надписи[0], "Математика,  Иванова И.И.  (Строка = 1, Столбец = 1)  Найдено = 1");
  EXPECT_EQ(надписи[1], "Русский язык,  Иванова И.И.  (Строка = 9, Столбец = 3)  Найдено = 2");
  // A third search finds nothing new and reports the earlier count of 2. The find button is then
  // disabled.
  EXPECT_EQ(надписи[2], "Больше ничего не найдено  (Ранее найдено = 2)");
  EXPECT_FALSE(кнопка_доступна);
  // The tab counts rows from 1, while the view's current index for the same cell is row 8.
  EXPECT_EQ(ф.Вкладка().Таблица().Текущая_строка(), 9);
  EXPECT_EQ(ф.Таблица_расписания_классов()->currentIndex().row(), 8);
  // Search results go to the dialog's label only, so no scripted dialog was called.
  EXPECT_TRUE(п.диалоги.вызовы.empty());
}

TEST(Фрейм_классов, поиск_отходит_от_найденной_ячейки) {
  Программа п;
  Заполнить_школу(*п.запись);
  п.запись->Последняя_показанная_форма = 29;
  Фрейм_вкладки_расписание_классов ф(п.среда, nullptr, п.раскраска);
  ф.resize(1200, 700);
  ф.show();
  Заполнить_фрейм(ф);
  ф.Разметить_столбцы(1159);
  auto& т = *ф.Таблица_расписания_классов();
  auto* форма = ф.Форма_найти_подстроку();
  // Gives a cell's rectangle in global coordinates, so it can be compared with the dialog's frame
  // geometry.
  auto Место_ячейки = [&](const QModelIndex& ячейка) {
    return QRect(т.viewport()->mapToGlobal(т.visualRect(ячейка).topLeft()),
                 т.visualRect(ячейка).size());
  };
  int найдено = 0;
  QTimer::singleShot(0, [&] {
    форма->Поле_ввода_для_поиска()->setText("Иванова");
    for (int раз = 0; раз < 3; ++раз) {
      // The dialog stands over the cell found last; the next one is found nearby.
      форма->move(Место_ячейки(т.currentIndex()).center() -
                  QPoint(форма->width() / 2, форма->height() / 2));
      форма->Кнопка_найти()->click();
      // The loop stops once a search leaves no current cell.
      if (!т.currentIndex().isValid()) break;
      ++найдено;
      EXPECT_FALSE(форма->frameGeometry().intersects(Место_ячейки(т.currentIndex()))) << раз;
    }
    форма->reject();
  });
  // The action is reached here by its object name rather than its accessor.
  ф.findChild<QAction*>("Действие_найти_подстроку")->trigger();
  EXPECT_GT(найдено, 0);
}

TEST(Фрейм_преподавателей, кнопки_и_цвета_после_построения) {
  Программа п;
  Заполнить_школу(*п.запись);
  Фрейм_вкладки_расписание_преподавателей ф(п.среда, nullptr, п.раскраска);
  ф.resize(1300, 700);
  ф.show();
  // Export to Excel stays disabled until the frame has been refreshed.
  EXPECT_FALSE(ф.Действие_вывод_в_файл_эксель()->isEnabled());
  ф.Обновить();
  ф.Разметить_столбцы(1261);
  auto& т = *ф.Таблица_расписания_преподавателей();
  EXPECT_EQ(т.model()->rowCount(), 14);
  Проверить_ширины(т, 162, 47, 200);
  EXPECT_EQ(т.model()->index(0, 0).data().toString(), "Иванова И.И.: Н=18: М=5");
  EXPECT_TRUE(ф.Действие_вывод_в_файл_эксель()->isEnabled());
  EXPECT_FALSE(ф.Действие_преподаватели_спецпомещений()->isEnabled());
  EXPECT_FALSE(ф.Кнопка_панель_панели_управления()->isVisible());
  // 0x508114 and 0xF3B0CF equal kЦвет_ячейка_заполнена and kЦвет_ячейка_пуста. Teacher 1 has
  // Monday lesson 1 but nothing on Tuesday lesson 1.
  EXPECT_EQ(Пиксель(т, 2, 1, QPoint(120, 18)), 0x508114u);
  EXPECT_EQ(Пиксель(т, 3, 1, QPoint(120, 18)), 0xF3B0CFu);
  ф.Действие_вывод_в_файл_эксель()->trigger();
  // Exporting reports the path of the teachers' file as its only message.
  EXPECT_EQ(п.диалоги.Тексты(Вид::Сообщение),
            std::vector<std::string>{"Расписание преподавателей записано в файл «" +
                                     Путь_файла_Excel(kФайл_преподавателей).string() + "»."});
}

// A sound week of one class with one gap: Monday lessons 1 and 3 of teacher 1,
// teacher 2 between them; the other class and hours are taken before the main
// timetable.
void Неделя_с_окном(тип_Главная_запись& з) {
  з.Готово_основное_расписание = true;
  з.Число_предметов_без_разделений_изучаемых_в_школе = 3;
  з.Список_предметов(3) = "Физика";
  for (int c = 1; c <= 2; ++c)
    for (int h = 1; h <= 35; ++h) з.Таблица_запрещений_на_проведение_уроков(c, h) = 1;
  // Teacher 1 teaches lessons 1 and 3 and teacher 2 lesson 2, so teacher 1 has exactly one gap, at
  // lesson 2.
  const int уроки[][3] = {{1, 1, 1}, {2, 2, 2}, {3, 1, 3}};  // lesson, teacher, subject
  int k = 0;
  for (const auto& [урок, t, s] : уроки) {
    з.Таблица_запрещений_на_проведение_уроков(1, Час(1, урок, 7)) = 0;
    з.Школьное_расписание(1, Час(1, урок, 7)) = t;
    з.Расписание_предметов(1, Час(1, урок, 7)) = s;
    з.Таблица_нагрузок(++k) = {s, 1, 1, t};
    з.Вектор_нагрузки_преподавателей(t) += 1;
  }
  // The three load entries written in the loop.
  з.Количество_учебных_нагрузок = k;
}

TEST(Фрейм_преподавателей, окна_в_подсказке_строке_состояния_и_их_уменьшение) {
  Программа п;
  Неделя_с_окном(*п.запись);
  Фрейм_вкладки_расписание_преподавателей ф(п.среда, nullptr, п.раскраска);
  ф.resize(1300, 700);
  ф.show();
  ф.Обновить();
  auto& т = *ф.Таблица_расписания_преподавателей();
  EXPECT_EQ(т.model()->index(0, 0).data().toString(), "Иванова И.И.: Н=18: М=5");
  EXPECT_EQ(т.model()->index(0, 0).data(Qt::ToolTipRole).toString(),
            "Иванова И.И.: Н=18: М=5\nОкон за неделю: 1");
  EXPECT_EQ(т.model()->index(0, 2).data(Qt::ToolTipRole).toString(), "5А, Математика");
  EXPECT_TRUE(ф.Строка_состояния()->isVisible());
  // One gap, and it belongs to a staff teacher.
  EXPECT_EQ(ф.Строка_состояния()->text(), "Окна преподавателей за неделю: всего 1, у штатных 1");
  ASSERT_TRUE(ф.Действие_уменьшить_окна()->isEnabled());

  // Rooms rest on the week: "Нет" keeps everything.
  п.запись->Список_кабинетов_сохранен = true;
  // Room 1 for class 1's Monday lesson 2. This makes the reduction ask about losing room data.
  п.запись->Расписание_кабинетов(1, Час(1, 2, 7)) = 1;
  // The scripted "Нет" answers the data-loss question.
  п.диалоги.Ответить(false);
  ф.Действие_уменьшить_окна()->trigger();
  ASSERT_EQ(п.диалоги.вызовы.size(), 1u);
  EXPECT_TRUE(п.диалоги.вызовы[0].об_утрате_данных);
  // Declining leaves teacher 2 on Monday lesson 2 and keeps the room list marked saved.
  EXPECT_EQ(п.запись->Школьное_расписание(1, Час(1, 2, 7)), 2);
  EXPECT_TRUE(п.запись->Список_кабинетов_сохранен);

  // "Да": the lessons lose their rooms; the list of rooms stays.
  ф.Действие_уменьшить_окна()->trigger();
  EXPECT_TRUE(п.запись->Список_кабинетов_сохранен);
  EXPECT_EQ(п.запись->Расписание_кабинетов(1, Час(1, 2, 7)), 0);
  // Only this message is of kind Сообщение; the earlier question is recorded as a different kind.
  EXPECT_EQ(п.диалоги.Тексты(Вид::Сообщение),
            std::vector<std::string>{"Окон у преподавателей за неделю было 1, стало 0."});
  EXPECT_EQ(ф.Строка_состояния()->text(), "Окна преподавателей за неделю: всего 0, у штатных 0");
  EXPECT_EQ(т.model()->index(0, 0).data(Qt::ToolTipRole).toString(),
            "Иванова И.И.: Н=18: М=5\nОкон за неделю: 0");
}

// Two main lessons in Monday lesson 1 and no room list yet: the grids stay shut
// until the list is saved; then a double click on the slot's row opens its
// lessons, a room is given through the choice, and the room grid shows the lesson
// in that room's row.
TEST(Фрейм_кабинетов, сетки_открываются_со_списком_и_кабинет_даётся_из_формы_занятий) {
  Программа п;
  auto& з = *п.запись;
  const int час = Час(1, 1, 7);
  з.Готово_основное_расписание = true;
  // Class c gets teacher c and subject c on Monday lesson 1.
  for (int c : {1, 2}) {
    з.Школьное_расписание(c, час) = c;
    з.Расписание_предметов(c, час) = c;
  }
  Фрейм_вкладки_расписание_кабинетов ф(п.среда, nullptr);
  ф.resize(1300, 700);
  ф.show();
  ф.Обновить();
  EXPECT_TRUE(ф.Действие_список_кабинетов()->isEnabled());
  // Without a saved room list the room grid and the division radio group stay disabled, and a
  // message says why.
  EXPECT_FALSE(ф.Таблица_расписания_кабинетов()->isEnabled());
  EXPECT_FALSE(ф.Радиогруппа_выбора_типа_разделений()->isEnabled());
  EXPECT_EQ(п.диалоги.Тексты(Вид::Сообщение),
            std::vector<std::string>{"Список кабинетов еще не сформирован."});

  з.Список_кабинетов_сохранен = true;
  з.Тип_разделений_для_кабинетов = 1;
  ф.Обновить();
  ф.Разметить_столбцы(1300);
  auto& кабинеты = *ф.Таблица_расписания_кабинетов();
  auto& время = *ф.Таблица_выбора_времени_в_расписании();
  ASSERT_TRUE(кабинеты.isEnabled());
  // Seven lesson rows for each of two rooms. Row index 7 is room 2's first lesson.
  EXPECT_EQ(кабинеты.model()->rowCount(), 2 * 7);
  // The day column holds its header and longest day name in the font shown.
  for (const char* текст : {" День недели", "Понедельник"})
    EXPECT_GE(время.columnWidth(0), время.fontMetrics().horizontalAdvance(текст)) << текст;
  // Room 2's Monday lesson 1 before any lesson is placed there. After the assignment the same
  // pixel turns 0xC30011.
  EXPECT_EQ(Пиксель(кабинеты, 2, 8, QPoint(20, 10)), 0xB3CD99u);

  std::string заголовок;
  std::vector<std::string> пункты;
  bool выбрано = false;
  // The robot is called for each window it sees. впервые marks the first time a window is seen, so
  // each action runs once per window.
  test::Робот робот([&](QWidget* окно, bool впервые) {
    if (auto* выбор = dynamic_cast<Окно_выбора_кабинета*>(окно); выбор && впервые) {
      for (int i = 0; i < выбор->Список()->count(); ++i)
        пункты.push_back(выбор->Список()->item(i)->text().toStdString());
      // Item 2 comes after the removal entry and "Каб. 12". Choosing it gives class 1 room 2, as
      // checked below.
      выбор->Список()->setCurrentRow(2);
      выбор->Выбрать_текущий();
      выбрано = true;
    } else if (auto* форма = dynamic_cast<Окно_занятий*>(окно)) {
      if (выбрано) {
        // Once a room has been chosen, the lessons window is dismissed. This ends
        // Назначить_кабинеты.
        форма->reject();
      } else if (впервые) {
        заголовок = форма->windowTitle().toStdString();
        // The choice is modal too: opened from the robot's tick it would never be seen.
        QTimer::singleShot(0, форма, [форма] { форма->Открыть_ячейку(1, 4); });
      }
    }
  });
  время.setCurrentIndex(время.model()->index(0, 1));
  ф.Назначить_кабинеты();

  EXPECT_EQ(заголовок, "Оставшиеся занятия без назначенных кабинетов (2)");
  EXPECT_EQ(пункты, (std::vector<std::string>{"УДАЛИТЬ КАБИНЕТ ИЗ ЯЧЕЙКИ", " [       ]  Каб. 12",
                                              " [       ]  Каб. 14"}));
  // Class 1's Monday lesson 1 now sits in room 2, and room 2 is marked busy at that hour.
  EXPECT_EQ(з.Расписание_кабинетов(1, час), 2);
  EXPECT_EQ(з.Матрица_занятости_кабинетов(2, час), 1);
  EXPECT_EQ(з.Состояния_времени_кабинетов(час).Прочие, 1);  // one lesson still without a room
  // Room 2's first row, Monday column, now starts with class 1's name.
  EXPECT_EQ(кабинеты.model()->index(7, 2).data().toString().toStdString().rfind("5А, ", 0), 0u);
  EXPECT_EQ(Пиксель(кабинеты, 2, 8, QPoint(20, 10)), 0xC30011u);
}

TEST(Фрейм_кабинетов, распределить_кабинеты_одним_щелчком_оставляя_выбор_вручную) {
  Программа п;
  auto& з = *п.запись;
  з.Готово_основное_расписание = true;
  з.Количество_шатных_преподавателей = 2;
  // Two classes, four lessons each on Monday and Tuesday; the gym is no special room here.
  for (int день : {1, 2})
    for (int урок = 1; урок <= 4; ++урок)
      for (int c : {1, 2}) {
        з.Школьное_расписание(c, Час(день, урок, 7)) = c;
        з.Расписание_предметов(c, Час(день, урок, 7)) = c;
      }
  Фрейм_вкладки_расписание_кабинетов ф(п.среда, nullptr);
  ф.resize(1300, 700);
  ф.show();
  ф.Обновить();
  EXPECT_FALSE(ф.Действие_распределить_кабинеты()->isEnabled());  // no list yet
  // Three rooms with the list saved. This enables the one-click distribution.
  з.Количество_кабинетов = 3;
  з.Список_кабинетов(3) = "Каб. 16";
  з.Список_кабинетов_сохранен = true;
  ф.Обновить();
  ASSERT_TRUE(ф.Действие_распределить_кабинеты()->isEnabled());
  // 6Б chose room 3 by hand on Monday lesson 1.
  з.Расписание_кабинетов(2, Час(1, 1, 7)) = 3;
  з.Матрица_занятости_кабинетов(3, Час(1, 1, 7)) = 1;
  ф.Действие_распределить_кабинеты()->trigger();

  EXPECT_EQ(з.Расписание_кабинетов(2, Час(1, 1, 7)), 3);
  // Class 2 gets room 3 all week and class 1 gets room 1. Each class stays in one room.
  for (int день : {1, 2})
    for (int урок = 1; урок <= 4; ++урок) {
      EXPECT_EQ(з.Расписание_кабинетов(2, Час(день, урок, 7)), 3) << день << " " << урок;
      EXPECT_EQ(з.Расписание_кабинетов(1, Час(день, урок, 7)), 1) << день << " " << урок;
    }
  const auto& кабинеты = *ф.Таблица_расписания_кабинетов();
  // Row 14 + 3 is room 3's lesson 4, and column 3 is Tuesday.
  EXPECT_EQ(кабинеты.model()->index(14 + 3, 3).data().toString(), "6Б, Русский язык, Петров П.П.");
  // Two classes with eight lessons each make 16 lessons. One was placed by hand, so 15 received a
  // room.
  EXPECT_EQ(п.диалоги.Тексты(Вид::Сообщение).back(),
            "Кабинеты распределены. Получили кабинет занятий: 15; назначенные раньше (1) остались "
            "на своих местах.\nВсю неделю в одном кабинете классов: 2 из 2.\nУ всех занятий есть "
            "кабинет.");
  // A screenshot is saved only when the environment variable names a folder.
  if (const char* папка = std::getenv("KORVELLA_SHOTS"))
    ф.grab().save(QString(папка) + "/rooms_tab.png");
}

}  // namespace
}  // namespace korvella


