#include "timetable/timetable_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "fixture_school.h"

namespace korvella {
namespace {

// Two classes over two days of three lessons; hour 6 of class 2 is banned.
std::unique_ptr<тип_Главная_запись> Готовая_неделя() {
  auto з = тест::Школа(2, 3, 2, 3, 3,
                       {{1, 1, 2, 1}, {1, 2, 2, 2}, {1, 3, 2, 3}, {2, 1, 2, 2}, {2, 2, 1, 3},
                        {2, 3, 2, 1}});
  const int учителя[2][6] = {{1, 2, 3, 1, 2, 3}, {2, 3, 1, 2, 1, 0}};
  const int предметы[2][6] = {{1, 2, 3, 1, 2, 3}, {1, 2, 3, 1, 3, 0}};
  for (int c = 1; c <= 2; ++c)
    for (int h = 1; h <= 6; ++h) {
      з->Школьное_расписание(c, h) = учителя[c - 1][h - 1];
      з->Расписание_предметов(c, h) = предметы[c - 1][h - 1];
    }
  з->Готово_основное_расписание = true;
  return з;
}

TEST(Проверка_основного_расписания, верная_неделя) {
  const auto итог = Проверка_основного_расписания(*Готовая_неделя());
  EXPECT_TRUE(итог.Верно()) << итог.нарушения.front();
  EXPECT_EQ(итог.уроков, 11);
}

TEST(Проверка_основного_расписания, каждое_правило) {
  using Порча = std::function<void(тип_Главная_запись&)>;
  const std::pair<Порча, std::string> случаи[] = {
      {[](auto& з) { з.Готово_основное_расписание = false; }, "the main timetable is not calculated"},
      {[](auto& з) { з.Количество_шатных_преподавателей = 0; }, "the school's sizes are out of range"},
      {[](auto& з) { з.Школьное_расписание(1, 1) = 0, з.Расписание_предметов(1, 1) = 0; },
       "class 1, hour 1: a free hour without a lesson"},
      {[](auto& з) { з.Школьное_расписание(2, 6) = 3, з.Расписание_предметов(2, 6) = 2; },
       "class 2, hour 6: a lesson in a banned hour"},
      {[](auto& з) { з.Школьное_расписание(2, 1) = 1; }, "class 2, hour 1: teacher 1 also teaches class 1"},
      {[](auto& з) { з.Расписание_предметов(1, 2) = 1; }, "class 1, day 1: subject 1 twice"},
      {[](auto& з) { з.Школьное_расписание(1, 4) = 9; },
       "class 1, hour 4: teacher 9 / subject 1 is not a lesson of this school"},
      {[](auto& з) { std::swap(з.Школьное_расписание(1, 1), з.Школьное_расписание(1, 2)); },
       "load row 1 (class 1, subject 1, teacher 1): 1 lessons of 2"},
      {[](auto& з) { з.Вектор_нагрузки_преподавателей(3) = 7; }, "teacher 3: 3 lessons, load 7"},
      {[](auto& з) { з.Школьное_расписание(3, 1) = 1; },
       "class 3, hour 1: a lesson outside the school's week"},
      // Teacher 1 (4 hours) is planned to work both days, so its ban holds.
      {[](auto& з) { з.Вектор_штатных_отказников_школы_от_первого_урока(1) = 1; },
       "class 1, hour 4: teacher 1 has a first-lesson ban"},
  };
  for (const auto& [испортить, нарушение] : случаи) {
    auto з = Готовая_неделя();
    испортить(*з);
    const auto итог = Проверка_основного_расписания(*з);
    EXPECT_NE(std::find(итог.нарушения.begin(), итог.нарушения.end(), нарушение),
              итог.нарушения.end())
        << нарушение << "; first: " << (итог.нарушения.empty() ? "" : итог.нарушения.front());
  }
}

// A ban binds only where the calculation could not have dropped it: a teacher
// with more than 17 hours loses it, and so may one with a day off planned, who
// can be made to work every day for want of teachers.
TEST(Проверка_основного_расписания, запрет_первого_урока_где_он_не_мог_быть_снят) {
  const std::string kНарушение = "class 1, hour 1: teacher 1 has a first-lesson ban";
  struct Случай {
    const char* что;
    std::function<void(тип_Главная_запись&)> изменить;
    bool нарушение;
  } случаи[] = {
      {"planned every day", [](auto&) {}, true},
      {"more than 17 hours",
       [](auto& з) {
         з.Количество_учебных_нагрузок = 7;
         з.Таблица_нагрузок(7) = {1, 3, 14, 1};
       },
       false},
      {"a day off planned, so maybe deprived of it",
       [](auto& з) {
         // Three days of lessons: 4 hours give 4 / 2 + 1 = 3 days, the largest
         // cell 2 gives 3; three days are all of them, so add a fourth.
         з.Количество_учебных_дней_в_неделе = 4;
       },
       false},
  };
  for (const auto& с : случаи) {
    SCOPED_TRACE(с.что);
    auto з = Готовая_неделя();
    з->Вектор_штатных_отказников_школы_от_первого_урока(1) = 1;
    с.изменить(*з);
    const auto итог = Проверка_основного_расписания(*з);
    const bool есть =
        std::find(итог.нарушения.begin(), итог.нарушения.end(), kНарушение) != итог.нарушения.end();
    EXPECT_EQ(есть, с.нарушение);
  }
}

}  // namespace
}  // namespace korvella
