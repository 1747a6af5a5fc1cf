// Hand moves in the class and teacher tabs on the offscreen platform: picking by
// click and by keyboard, the marked hours, the move by a second click, by drag and
// drop and by Enter, the refusal, the chain, Esc, undo and redo.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "shell/wizard.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/timetable/finished_week.h"
#include "views/windows/class_tab_frame.h"
#include "views/windows/hand_move_controller.h"
#include "views/windows/teacher_tab_frame.h"
#include "views/windows/timetable_grid_view.h"

namespace korvella {
namespace {

using Вид = Диалоги_по_сценарию::Вид;

// Two days of three lessons (hours 1–3 Monday, 4–6 Tuesday): class 1's first
// lesson (teacher 1) may go to hours 3 and 4, to hour 2 only with class 2 (teacher
// 1 teaches it then), not to hour 5 (teacher 1 is busy and the chain would put
// teacher 6, who has a first-lesson ban, into a first lesson); class 1's hour 6
// is a stream lesson.
struct Программа {
  std::unique_ptr<тип_Главная_запись> запись = тест::Неделя_из_ячеек(
      2, 3, 6, 6,
      {"1/1 2/2 3/3  1/4 6/5 x", "2/1 1/2 x    3/3 1/6 4/4", "4/5 6/6 4/2  5/1 2/2 5/3"}, {6});
  Диалоги_по_сценарию диалоги;
  Оболочка оболочка;
  Среда среда{*запись, диалоги, оболочка};
  Матрица_раскраски раскраска{};

  Программа() {
    запись->Последняя_показанная_форма = 29;
    запись->Готово_расписание_потоков = true;
    запись->Расписание_для_потоков(1, 6) = 1;
    запись->Список_потоков(1) = "Поток 1";
    История_переносов_программы().Очистить();
  }
};

struct Классы : Программа {
  Фрейм_вкладки_расписание_классов ф{среда, nullptr, раскраска};
  Таблица_расписания& т = *ф.Таблица_расписания_классов();
  Перенос_на_вкладке& перенос = ф.Перенос();

  Классы() {
    ф.resize(1300, 400);
    ф.show();
    QApplication::setActiveWindow(&ф);
    ф.Обновить();
    т.setFocus();
  }
  QModelIndex Ячейка(int класс, int час) const {
    return т.model()->index((класс - 1) * 3 + (час - 1) % 3, (час - 1) / 3 + 2);
  }
  QPoint Центр(int класс, int час) const { return т.visualRect(Ячейка(класс, час)).center(); }
  void Щёлкнуть(int класс, int час) {
    QTest::mouseClick(т.viewport(), Qt::LeftButton, {}, Центр(класс, час));
  }
  // The colour of the cell's background, off its text and the current cell's strip.
  QRgb Фон(int класс, int час, QPoint где = QPoint(120, 18)) {
    const QRect к = т.visualRect(Ячейка(класс, час));
    return т.viewport()->grab().toImage().pixel(к.topLeft() + где) & 0xFFFFFF;
  }
  std::string Строка() const { return перенос.Строка()->text().toStdString(); }
  int Учитель(int класс, int час) const { return запись->Школьное_расписание(класс, час); }
};

TEST(Перенос_во_вкладке_классов, щелчок_отмечает_часы_второй_переносит_отмена_и_повтор) {
  Классы к;
  EXPECT_FALSE(к.перенос.Действие_отменить()->isEnabled());
  EXPECT_FALSE(к.перенос.Строка()->isVisible());
  к.Щёлкнуть(1, 1);
  ASSERT_TRUE(к.перенос.Сетка().Выбран());
  EXPECT_EQ(к.Строка(),
            "Урок «Предмет 1» (Учитель 1) класса 1А, понедельник, 1-й урок: белым отмечены часы, "
            "куда его можно поставить, желтым — куда цепочкой перестановок. Esc — отмена.");
  EXPECT_TRUE(к.перенос.Строка()->isVisible());
  EXPECT_EQ(к.Фон(1, 1, QPoint(1, 10)), kЦвет_рамки_выбранного);
  EXPECT_EQ(к.Фон(1, 3), kФон_часа_для_переноса);
  EXPECT_EQ(к.Фон(1, 4), kФон_часа_для_переноса);
  EXPECT_EQ(к.Фон(1, 2), kФон_часа_для_цепи);
  EXPECT_EQ(к.Фон(1, 5), 0xC6C6C6u);  // refused: the grid's own grey
  EXPECT_EQ(к.Фон(2, 3), 0xC6C6C6u);  // another class: nothing marked

  к.Щёлкнуть(1, 3);
  EXPECT_EQ(к.Учитель(1, 3), 1);
  EXPECT_EQ(к.Учитель(1, 1), 3);
  EXPECT_FALSE(к.перенос.Сетка().Выбран());
  EXPECT_EQ(к.т.model()->index(2, 2).data().toString(), "Предмет 1,  Учитель 1");
  EXPECT_EQ(к.т.currentIndex(), к.Ячейка(1, 3));  // the lesson's new place
  EXPECT_EQ(к.Строка(),
            "Перенос выполнен: класс 1А, понедельник, 1-й урок ↔ понедельник, 3-й урок.");
  EXPECT_EQ(к.Фон(1, 3), 0xC6C6C6u);
  EXPECT_TRUE(к.диалоги.вызовы.empty());

  // Undo and redo: the buttons, Ctrl+Y and Ctrl+Shift+Y.
  ASSERT_TRUE(к.перенос.Действие_отменить()->isEnabled());
  EXPECT_FALSE(к.перенос.Действие_повторить()->isEnabled());
  QTest::keyClick(&к.т, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(к.Учитель(1, 1), 1);
  EXPECT_EQ(к.Строка(),
            "Перенос отменен: класс 1А, понедельник, 1-й урок ↔ понедельник, 3-й урок.");
  EXPECT_FALSE(к.перенос.Действие_отменить()->isEnabled());
  ASSERT_TRUE(к.перенос.Действие_повторить()->isEnabled());
  QTest::keyClick(&к.т, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(к.Учитель(1, 3), 1);
  к.перенос.Действие_отменить()->trigger();
  EXPECT_EQ(к.Учитель(1, 1), 1);
  к.перенос.Действие_повторить()->trigger();
  EXPECT_EQ(к.Учитель(1, 3), 1);
}

TEST(Перенос_во_вкладке_классов, отказ_в_окне_ошибки_Esc_и_закреплённый_час) {
  Классы к;
  к.Щёлкнуть(1, 1);
  к.Щёлкнуть(1, 5);
  EXPECT_EQ(к.диалоги.Тексты(Вид::Ошибка),
            std::vector<std::string>{std::string(kПС) +
                                     "Урок «Предмет 1» (Учитель 1) класса 1А нельзя поставить во "
                                     "вторник на 2-й урок: преподаватель Учитель 1 в это время "
                                     "ведет урок в классе 2А."});
  EXPECT_EQ(к.Учитель(1, 1), 1);
  EXPECT_TRUE(к.перенос.Сетка().Выбран());  // to be put elsewhere

  QTest::keyClick(&к.т, Qt::Key_Escape);
  EXPECT_FALSE(к.перенос.Сетка().Выбран());
  EXPECT_FALSE(к.перенос.Строка()->isVisible());
  EXPECT_EQ(к.Фон(1, 3), 0xC6C6C6u);

  // A click on the picked lesson lets it go; one in another class picks there.
  к.Щёлкнуть(1, 1);
  к.Щёлкнуть(1, 1);
  EXPECT_FALSE(к.перенос.Сетка().Выбран());
  к.Щёлкнуть(1, 1);
  к.Щёлкнуть(3, 2);
  ASSERT_TRUE(к.перенос.Сетка().Выбран());
  EXPECT_EQ(к.перенос.Сетка().Класс(), 3);

  // The stream's hour stays and says why; nothing is picked.
  к.Щёлкнуть(1, 6);
  EXPECT_FALSE(к.перенос.Сетка().Выбран());
  EXPECT_EQ(к.Строка(), "У класса 1А во вторник 3-й урок занят уроком потока и не меняется.");
  EXPECT_EQ(к.диалоги.вызовы.size(), 1u);
}

TEST(Перенос_во_вкладке_классов, клавиши_пробел_стрелки_Enter_и_перетаскивание) {
  Классы к;
  к.т.setCurrentIndex(к.Ячейка(1, 1));
  QTest::keyClick(&к.т, Qt::Key_Space);
  ASSERT_TRUE(к.перенос.Сетка().Выбран());
  QTest::keyClick(&к.т, Qt::Key_Right);  // Tuesday's lesson 1: hour 4
  EXPECT_EQ(к.т.currentIndex(), к.Ячейка(1, 4));
  QTest::keyClick(&к.т, Qt::Key_Return);
  EXPECT_EQ(к.Учитель(1, 4), 1);
  EXPECT_EQ(к.Учитель(1, 1), 1);  // teacher 1 had hour 4 too: his two lessons changed places
  EXPECT_EQ(к.запись->Расписание_предметов(1, 4), 1);
  EXPECT_FALSE(к.перенос.Сетка().Выбран());

  // Dragged from Monday's lesson 2 of class 3 and dropped on lesson 3.
  QTest::mousePress(к.т.viewport(), Qt::LeftButton, {}, к.Центр(3, 2));
  EXPECT_TRUE(к.перенос.Сетка().Выбран());
  QTest::mouseMove(к.т.viewport(), к.Центр(3, 3));
  QTest::mouseRelease(к.т.viewport(), Qt::LeftButton, {}, к.Центр(3, 3));
  EXPECT_EQ(к.Учитель(3, 3), 6);
  EXPECT_EQ(к.Учитель(3, 2), 4);
  // Another lesson picked: the one dragged is the one that moves.
  к.Щёлкнуть(1, 1);
  QTest::mousePress(к.т.viewport(), Qt::LeftButton, {}, к.Центр(3, 3));
  QTest::mouseRelease(к.т.viewport(), Qt::LeftButton, {}, к.Центр(3, 2));
  EXPECT_EQ(к.Учитель(3, 2), 6);
  EXPECT_EQ(к.Учитель(1, 1), 1);
  // Dropped in another class: the line says where the lesson may go.
  QTest::mousePress(к.т.viewport(), Qt::LeftButton, {}, к.Центр(3, 2));
  QTest::mouseRelease(к.т.viewport(), Qt::LeftButton, {}, к.Центр(2, 2));
  EXPECT_EQ(к.Учитель(3, 2), 6);
  EXPECT_EQ(к.Строка(), "Урок переносится только в другой час класса 3А.");
  // Let go, Enter shows the current cell, as it always has.
  QTest::keyClick(&к.т, Qt::Key_Escape);
  EXPECT_TRUE(к.диалоги.вызовы.empty());
  QTest::keyClick(&к.т, Qt::Key_Return);
  EXPECT_EQ(к.диалоги.Тексты(Вид::Сообщение),
            std::vector<std::string>{к.т.currentIndex().data().toString().toStdString()});
}

TEST(Перенос_во_вкладке_классов, цепь_показывается_и_выполняется_после_Да) {
  Классы к;
  к.диалоги.Ответить(false);
  к.Щёлкнуть(1, 1);
  к.Щёлкнуть(1, 2);
  ASSERT_EQ(к.диалоги.Тексты(Вид::Вопрос).size(), 1u);
  EXPECT_EQ(к.диалоги.Тексты(Вид::Вопрос)[0],
            "Урок «Предмет 1» (Учитель 1) класса 1А нельзя поставить в понедельник на 2-й урок: "
            "преподаватель Учитель 1 в это время ведет урок в классе 2А.\n\n"
            "Цепочка перестановок (понедельник, 1-й урок ↔ понедельник, 2-й урок):\n"
            "1. 1А: «Предмет 1» (Учитель 1) ↔ «Предмет 2» (Учитель 2)\n"
            "2. 2А: «Предмет 1» (Учитель 2) ↔ «Предмет 2» (Учитель 1)\n\n"
            "Переставить уроки этой цепочкой?");
  EXPECT_EQ(к.Учитель(1, 1), 1);
  EXPECT_TRUE(к.перенос.Сетка().Выбран());
  к.Щёлкнуть(1, 2);
  EXPECT_EQ(к.Учитель(1, 2), 1);
  EXPECT_EQ(к.Учитель(2, 1), 1);
  EXPECT_EQ(к.Строка(),
            "Перенос выполнен: классы 1А, 2А, понедельник, 1-й урок ↔ понедельник, 2-й урок.");
}

struct Преподаватели : Программа {
  Фрейм_вкладки_расписание_преподавателей ф{среда, nullptr, раскраска};
  Таблица_расписания& т = *ф.Таблица_расписания_преподавателей();
  Перенос_на_вкладке& перенос = ф.Перенос();

  // A part-timer's section comes before the staff teachers'.
  Преподаватели() {
    запись->Готово_расписание_совместителей = true;
    запись->Количество_совместителей_в_школе = 1;
    запись->Список_совместителей(1).ФИО = "Совместитель 1";
    запись->Расписание_для_совместителей(2, 3) = 1;
    ф.resize(1300, 600);
    ф.show();
    ф.Обновить();
  }
  // Teacher t's row of the hour in the staff teachers' section.
  QPoint Центр(int t, int час) {
    const int строка =
        ф.Вкладка().Начало_раздела(Вид_преподавателя::Штатный) + (t - 1) * 3 + (час - 1) % 3;
    return т.visualRect(т.model()->index(строка - 1, (час - 1) / 3 + 2)).center();
  }
  void Щёлкнуть(int t, int час) {
    QTest::mouseClick(т.viewport(), Qt::LeftButton, {}, Центр(t, час));
  }
};

// In a staff teacher's block his lesson goes to another of his hours: his class's
// lessons change places, and the gaps under the grid follow. The other sections'
// lessons stay.
TEST(Перенос_во_вкладке_преподавателей, урок_преподавателя_в_другой_его_час_и_окна) {
  Преподаватели п;
  EXPECT_EQ(п.ф.Строка_состояния()->text(), "Окна преподавателей за неделю: всего 2, у штатных 2");
  п.Щёлкнуть(4, 3);  // teacher 4's Monday lesson 3 in class 3, a gap before it
  ASSERT_TRUE(п.перенос.Сетка().Выбран());
  EXPECT_EQ(п.перенос.Сетка().Класс(), 3);
  EXPECT_EQ(п.перенос.Сетка().Отметка(2, 3 + 3 * 3 + 2), Отметка_переноса::Можно);
  EXPECT_EQ(п.перенос.Сетка().Отметка(2, 3 + 3 * 3 + 3), Отметка_переноса::Выбран);
  п.Щёлкнуть(4, 2);
  EXPECT_EQ(п.запись->Школьное_расписание(3, 2), 4);
  EXPECT_EQ(п.запись->Школьное_расписание(3, 3), 6);
  EXPECT_EQ(п.ф.Строка_состояния()->text(), "Окна преподавателей за неделю: всего 1, у штатных 1");
  EXPECT_EQ(п.перенос.Строка()->text().toStdString(),
            "Перенос выполнен: класс 3А, понедельник, 3-й урок ↔ понедельник, 2-й урок.");
  // An hour without his lesson picks nothing.
  п.Щёлкнуть(5, 1);
  EXPECT_FALSE(п.перенос.Сетка().Выбран());
  EXPECT_EQ(п.перенос.Строка()->text().toStdString(),
            "У преподавателя Учитель 5 в этот час нет урока.");
  EXPECT_TRUE(п.перенос.Действие_отменить()->isEnabled());
  // The part-timer's lesson stays and says so.
  QTest::mouseClick(п.т.viewport(), Qt::LeftButton, {},
                    п.т.visualRect(п.т.model()->index(2, 2)).center());
  EXPECT_FALSE(п.перенос.Сетка().Выбран());
  EXPECT_EQ(п.перенос.Строка()->text().toStdString(),
            "Уроки преподавателей спецпомещений, совместителей и групп закреплены за своими "
            "часами и вручную не переставляются.");
}

}  // namespace
}  // namespace korvella
