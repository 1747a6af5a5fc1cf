// The layouts of the days off an attempt may use: the test that rejects a
// hopeless one before the main loop, and the layout by the classes' free hours.
#include <gtest/gtest.h>

#include <memory>

#include "fixture_school.h"
#include "timetable/days_off_availability.h"
#include "timetable/days_off_by_free_hours.h"
#include "timetable/layout_check.h"
#include "timetable/main_loop_preparation.h"

namespace korvella {
namespace {

using Вид = Нехватка_раскладки::Вид;

std::unique_ptr<Таблица_час_преподаватель> Все_доступны() {
  auto д = std::make_unique<Таблица_час_преподаватель>();
  for (auto& строка : д->элементы) std::fill(std::begin(строка), std::end(строка), 1);
  return д;
}

// Each case is one small school and an availability that fails exactly one of
// the three conditions (or none); the conditions are tried hour, day, class.
TEST(Проверка_раскладки, каждое_условие_находит_свою_нехватку) {
  struct Случай {
    const char* что;
    int D, L, K, T;
    std::vector<тест::Строка_плана> строки;
    std::vector<std::pair<int, int>> занятые_часы;    // (class, hour) banned
    std::vector<std::pair<int, int>> недоступно;      // (hour, teacher)
    Нехватка_раскладки ожидается;
  } случаи[] = {
      {"every teacher at work",
       2, 2, 2, 4,
       {{1, 1, 2, 1}, {1, 2, 2, 2}, {2, 1, 2, 3}, {2, 2, 2, 4}},
       {},
       {},
       {}},
      // Both classes are taught by teacher 1 only in hour 1 (teachers 2 and 4 off then).
      {"two classes, one teacher in an hour",
       2, 2, 2, 4,
       {{1, 1, 2, 1}, {1, 2, 2, 2}, {2, 1, 2, 1}, {2, 2, 2, 4}},
       {},
       {{1, 2}, {1, 4}},
       {Вид::Час, 1, 0, 0}},
      // Day 1 has three free hours and two cells: every hour has a teacher, the day not.
      {"three free hours, two cells on the day",
       2, 3, 1, 2,
       {{1, 1, 2, 1}, {1, 2, 2, 2}},
       {{1, 5}, {1, 6}},
       {},
       {Вид::День, 0, 1, 0}},
      // One lesson a day; teacher 1's two hours have only day 1 to go to.
      {"a cell with more hours than usable days",
       3, 1, 1, 2,
       {{1, 1, 2, 1}, {1, 2, 1, 2}},
       {},
       {{2, 1}, {3, 1}},
       {Вид::Класс, 0, 0, 1}},
  };
  for (const auto& с : случаи) {
    SCOPED_TRACE(с.что);
    auto з = тест::Школа(с.D, с.L, с.K, 2, с.T, с.строки);
    for (const auto& [c, h] : с.занятые_часы) з->Таблица_запрещений_на_проведение_уроков(c, h) = 1;
    auto доступность = Все_доступны();
    for (const auto& [h, t] : с.недоступно) (*доступность)(h, t) = 0;
    const auto п = тест::Параллелепипед_школы(*з);
    const auto нехватка = Проверка_раскладки(
        {с.K, с.T, с.D, с.L, п, з->Таблица_запрещений_на_проведение_уроков, *доступность});
    EXPECT_EQ(нехватка.вид, с.ожидается.вид);
    EXPECT_EQ(нехватка.час, с.ожидается.час);
    EXPECT_EQ(нехватка.день, с.ожидается.день);
    EXPECT_EQ(нехватка.класс, с.ожидается.класс);
  }
}

// Every week a loop finds passes the check: schools made from a valid week,
// with every teacher available, are never called hopeless.
TEST(Проверка_раскладки, школа_с_неделей_не_безнадёжна) {
  for (unsigned зерно = 1; зерно <= 8; ++зерно) {
    auto з = тест::Школа_из_недели(6, 6, 8, 16, 0.25, зерно);
    const auto п = тест::Параллелепипед_школы(*з);
    EXPECT_FALSE(Проверка_раскладки({8, 16, 6, 6, п, з->Таблица_запрещений_на_проведение_уроков,
                                     *Все_доступны()}))
        << зерно;
  }
}

struct Раскладка_школы {
  std::unique_ptr<тип_Главная_запись> з;
  Параллелепипед п;
  Выходные_преподавателей выходные{};
  Вектор_преподавателей потеряно{};

  explicit Раскладка_школы(std::unique_ptr<тип_Главная_запись> запись,
                           const Таблица_день_преподаватель* не_отпускать = nullptr)
      : з(std::move(запись)), п(тест::Параллелепипед_школы(*з)) {
    Раскладка_выходных_по_свободным_часам(
        {з->Количество_классов_в_школе, з->Количество_шатных_преподавателей,
         з->Количество_учебных_дней_в_неделе, з->Количество_уроков_в_день, п,
         з->Таблица_запрещений_на_проведение_уроков,
         з->Вектор_штатных_отказников_школы_от_первого_урока, з->Список_преподавателей,
         не_отпускать},
        {}, выходные, потеряно);
  }
  int Рабочих_дней(int t) const {
    int n = 0;
    for (int d = 1; d <= з->Количество_учебных_дней_в_неделе; ++d)
      n += выходные.Распределение_по_дням(d, t);
    return n;
  }
};

// Class 1 has eight teachers of 4 hours and six free hours on days 1–5, class 2
// twelve teachers of 3 hours: the even layout puts three of class 1's teachers
// off on one day, where class 1 cannot be filled. Laid out by free hours, every
// teacher keeps his planned days off, none on the last day, and every class has
// enough teachers on every day.
TEST(Раскладка_выходных_по_свободным_часам, выходные_там_где_классы_обходятся) {
  std::vector<тест::Строка_плана> строки;
  for (int s = 1; s <= 8; ++s) строки.push_back({1, s, 4, s});
  for (int s = 1; s <= 12; ++s) строки.push_back({2, s, 3, 8 + s});
  Раскладка_школы р(тест::Школа(6, 6, 2, 12, 20, строки));
  int выходных = 0;
  for (int t = 1; t <= 20; ++t) {
    EXPECT_EQ(р.потеряно(t), 0) << t;
    EXPECT_EQ(р.Рабочих_дней(t), Плановые_рабочие_дни(р.п.Сумма_преподавателя(t),
                                                    р.п.Наибольшая_ячейка_преподавателя(t), 6, 6))
        << t;
    EXPECT_EQ(р.выходные.Распределение_по_дням(6, t), 1) << t;
    выходных += 6 - р.Рабочих_дней(t);
  }
  EXPECT_GT(выходных, 0);
  auto ЗПУШ = std::make_unique<Таблица_час_преподаватель>();
  auto доступность = std::make_unique<Таблица_час_преподаватель>();
  Инициализация_таблицы_ЗПУШ(6, 6, 20, р.выходные.Копия_вектора_отказников, *ЗПУШ);
  Распределение_препод_по_часам(6, 6, 20, р.выходные.Распределение_по_дням, *ЗПУШ, *доступность);
  EXPECT_FALSE(Нехватка_пар_класса_по_дням(2, 6, 6, р.п, р.з->Таблица_запрещений_на_проведение_уроков,
                                           *доступность));
  EXPECT_FALSE(Проверка_раскладки(
      {2, 20, 6, 6, р.п, р.з->Таблица_запрещений_на_проведение_уроков, *доступность}));
}

// The days an earlier layout kept a teacher at work move his day off while
// another day can take it, and give way where they would leave him none: with
// days 1–5 all pinned, teacher 1 of the school above still gets his day off.
TEST(Раскладка_выходных_по_свободным_часам, запрет_отпускать_уступает_выходному) {
  std::vector<тест::Строка_плана> строки;
  for (int s = 1; s <= 8; ++s) строки.push_back({1, s, 4, s});
  for (int s = 1; s <= 12; ++s) строки.push_back({2, s, 3, 8 + s});
  const int планово = 6 - Плановые_рабочие_дни(4, 4, 6, 6);
  ASSERT_GT(планово, 0);
  const auto Без_выходного_в = [&](const Раскладка_школы& р, int t, int d) {
    return р.выходные.Распределение_по_дням(d, t) == 1;
  };
  for (const int закреплено_дней : {1, 5}) {
    auto не_отпускать = std::make_unique<Таблица_день_преподаватель>();
    for (int d = 1; d <= закреплено_дней; ++d) (*не_отпускать)(d, 1) = 1;
    Раскладка_школы р(тест::Школа(6, 6, 2, 12, 20, строки), не_отпускать.get());
    for (int t = 1; t <= 20; ++t) EXPECT_EQ(р.потеряно(t), 0) << закреплено_дней << " " << t;
    EXPECT_EQ(6 - р.Рабочих_дней(1), планово) << закреплено_дней;
    if (закреплено_дней == 1) EXPECT_TRUE(Без_выходного_в(р, 1, 1));
  }
}

// One class with one free hour a day and one teacher of six 1-hour subjects:
// his load plans two days off, but the class needs him every day.
TEST(Раскладка_выходных_по_свободным_часам, выходной_который_некому_заменить_теряется) {
  std::vector<тест::Строка_плана> строки;
  for (int s = 1; s <= 6; ++s) строки.push_back({1, s, 1, 1});
  auto з = тест::Школа(6, 6, 1, 6, 1, строки);
  for (int h = 1; h <= 36; ++h) з->Таблица_запрещений_на_проведение_уроков(1, h) = (h - 1) % 6 != 0;
  Раскладка_школы р(std::move(з));
  EXPECT_EQ(Плановые_рабочие_дни(6, 1, 6, 6), 4);
  EXPECT_EQ(р.потеряно(1), 2);
  EXPECT_EQ(р.Рабочих_дней(1), 6);
}

}  // namespace
}  // namespace korvella
