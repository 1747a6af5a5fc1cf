#include "timetable/week_moves.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <tuple>

#include "finished_week.h"
#include "core/failure.h"
#include "fixture_school.h"
#include "timetable/timetable_check.h"

namespace korvella {
namespace {

// A finished week from its cells: one string a class with D·L words, "t/s" a
// lesson of teacher t in subject s, "x" an hour the union table forbids. The
// load rows are those the cells make; `запреты` are the teachers with a
// first-lesson ban.
std::unique_ptr<тип_Главная_запись> Неделя(int D, int L, int T, int N,
                                          const std::vector<std::string>& классы,
                                          const std::vector<int>& запреты = {}) {
  const int K = static_cast<int>(классы.size());
  std::vector<std::vector<std::pair<int, int>>> ячейки(K + 1);
  std::map<std::tuple<int, int, int>, int> часов;  // (class, subject, teacher)
  for (int c = 1; c <= K; ++c) {
    std::istringstream слова(классы[c - 1]);
    for (std::string слово; слова >> слово;) {
      int t = 0, s = 0;
      if (слово != "x") {
        const auto косая = слово.find('/');
        t = std::stoi(слово.substr(0, косая));
        s = std::stoi(слово.substr(косая + 1));
        ++часов[{c, s, t}];
      }
      ячейки[c].push_back({t, s});
    }
  }
  std::vector<тест::Строка_плана> строки;
  for (const auto& [ключ, часы] : часов)
    строки.push_back({std::get<0>(ключ), std::get<1>(ключ), часы, std::get<2>(ключ)});
  auto з = тест::Школа(D, L, K, N, T, строки);
  з->Таблица_запрещений_на_проведение_уроков.Обнулить();
  for (int c = 1; c <= K; ++c)
    for (int h = 1; h <= D * L; ++h) {
      const auto [t, s] = ячейки[c][h - 1];
      з->Школьное_расписание(c, h) = t;
      з->Расписание_предметов(c, h) = s;
      з->Таблица_запрещений_на_проведение_уроков(c, h) = t == 0;
    }
  for (int t : запреты) з->Вектор_штатных_отказников_школы_от_первого_урока(t) = 1;
  з->Готово_основное_расписание = true;
  return з;
}

// Two days of three lessons. Teacher 3 has one lesson each day, teacher 4 a gap
// on Monday, teacher 5 works only on Tuesday, with a gap, and teacher 6 has a
// first-lesson ban.
std::unique_ptr<тип_Главная_запись> Малая_неделя() {
  return Неделя(2, 3, 6, 6,
                {"1/1 2/2 3/3  1/4 6/5 x",
                 "2/1 1/2 x    3/3 1/6 4/4",
                 "4/5 6/6 4/2  5/1 2/2 5/3"},
                {6});
}

TEST(Окна_дня, свободные_часы_между_первым_и_последним_уроком) {
  for (const auto& [уроки, окон] : {std::pair{0b0u, 0}, {0b1u, 0}, {0b101u, 1}, {0b1001u, 2},
                                    {0b1011u, 1}, {0b1110u, 0}, {0b1000001u, 5}})
    EXPECT_EQ(Окна_дня(уроки), окон) << уроки;
}

TEST(Готовая_неделя, читает_уроки_дни_и_окна) {
  const auto з = Малая_неделя();
  const Готовая_неделя н(*з);
  EXPECT_EQ(н.Часов(), 6);
  EXPECT_EQ(н.Класс_преподавателя(1, 2), 2);
  EXPECT_EQ(н.Класс_преподавателя(3, 2), 0);
  EXPECT_TRUE(н.Закреплён(2, 3));
  EXPECT_FALSE(н.Рабочий_день(5, 1));
  EXPECT_TRUE(н.Рабочий_день(5, 2));
  EXPECT_TRUE(н.Запрет_первого_урока(6));
  EXPECT_EQ(н.Уроки_дня(4, 1), 0b101u);
  EXPECT_EQ(н.Окна(4, 1), 1);
  EXPECT_EQ(н.Окна_за_неделю(5), 1);
  EXPECT_EQ(н.Всего_окон(), 2);
}

TEST(Готовая_неделя, неделя_вне_правил_не_читается) {
  auto з = Малая_неделя();
  з->Школьное_расписание(2, 4) = 1;  // teacher 1 already teaches class 1 then
  EXPECT_THROW(Готовая_неделя{*з}, Исключение_процедуры);
  з = Малая_неделя();
  з->Таблица_запрещений_на_проведение_уроков(1, 1) = 1;
  EXPECT_THROW(Готовая_неделя{*з}, Исключение_процедуры);
}

// Each rule with the first move of the small week that breaks it, what the
// refusal names, and its sentence.
TEST(Готовая_неделя, обмен_называет_первое_нарушенное_правило) {
  using П = Правило_недели;
  struct Случай {
    int класс, час_1, час_2;
    std::optional<П> правило;
    int преподаватель, предмет, час, другой_класс, другой_час;
    const char* текст;
  };
  const Случай случаи[] = {
      {3, 2, 3, std::nullopt, 0, 0, 0, 0, 0, ""},
      {2, 5, 2, std::nullopt, 0, 0, 0, 0, 0, ""},  // teacher 1 swaps his own two hours
      {1, 3, 6, П::Закреплённый_час, 3, 3, 6, 0, 0,
       "Урок «Предмет 3» (Учитель 3) класса 1А нельзя поставить во вторник на 3-й урок: этот час "
       "закрыт для уроков основного расписания."},
      {1, 1, 2, П::Занят_преподаватель, 1, 1, 2, 2, 0,
       "Урок «Предмет 1» (Учитель 1) класса 1А нельзя поставить в понедельник на 2-й урок: "
       "преподаватель Учитель 1 в это время ведет урок в классе 2А."},
      {3, 3, 4, П::Предмет_дважды_в_день, 4, 2, 4, 0, 5,
       "Урок «Предмет 2» (Учитель 4) класса 3А нельзя поставить во вторник на 1-й урок: у класса "
       "в этот день уже есть «Предмет 2» на 2-м уроке."},
      {3, 6, 2, П::Выходной_день, 5, 3, 2, 0, 0,
       "Урок «Предмет 3» (Учитель 5) класса 3А нельзя поставить в понедельник на 2-й урок: "
       "понедельник у преподавателя Учитель 5 выходной."},
      {1, 3, 5, П::Опустевший_день, 3, 3, 5, 0, 3,
       "Урок «Предмет 3» (Учитель 3) класса 1А нельзя поставить во вторник на 2-й урок: это "
       "последний урок преподавателя Учитель 3 в понедельник, а его рабочие дни не меняются."},
      {3, 1, 2, П::Запрет_первого_урока, 6, 6, 1, 0, 0,
       "Урок «Предмет 6» (Учитель 6) класса 3А нельзя поставить в понедельник на 1-й урок: "
       "преподаватель Учитель 6 отказался от первых уроков."},
  };
  const auto з = Малая_неделя();
  const Готовая_неделя н(*з);
  for (const Случай& с : случаи) {
    SCOPED_TRACE(std::to_string(с.класс) + ": " + std::to_string(с.час_1) + " <-> " +
                 std::to_string(с.час_2));
    const auto нарушение = н.Проверить(н.Обмен(с.класс, с.час_1, с.час_2));
    ASSERT_EQ(нарушение.has_value(), с.правило.has_value());
    if (!нарушение) continue;
    EXPECT_EQ(нарушение->правило, *с.правило);
    EXPECT_EQ(нарушение->преподаватель, с.преподаватель);
    EXPECT_EQ(нарушение->предмет, с.предмет);
    EXPECT_EQ(нарушение->час, с.час);
    EXPECT_EQ(нарушение->другой_класс, с.другой_класс);
    EXPECT_EQ(нарушение->другой_час, с.другой_час);
    EXPECT_EQ(Текст_нарушения(*з, *нарушение), с.текст);
  }
}

TEST(Готовая_неделя, закреплённый_час_говорит_чем_занят) {
  auto з = Малая_неделя();
  з->Расписание_спецпомещений(2, 3) = 1;
  const Готовая_неделя н(*з);
  const auto нарушение = н.Проверить(н.Обмен(2, 3, 6));
  ASSERT_TRUE(нарушение);
  EXPECT_EQ(Текст_нарушения(*з, *нарушение),
            "Урок «Предмет 4» (Учитель 4) класса 2А нельзя поставить в понедельник на 3-й урок: "
            "этот час занят уроком в спецпомещении.");
  // Both hours forbidden: nothing of the main timetable moves. A window that is
  // asked to move such an hour says why it stays.
  auto пустая = Неделя(1, 2, 1, 1, {"x x"});
  пустая->Таблица_санитарных_запрещений(1, 2) = 1;
  const Готовая_неделя н2(*пустая);
  EXPECT_FALSE(н2.Проверить(н2.Обмен(1, 2, 1)));
  EXPECT_EQ(Текст_нарушения(*пустая, {Правило_недели::Закреплённый_час, 0, 1, 0, 2}),
            "У класса 1А в понедельник 2-й урок закрыт санитарными нормами и не меняется.");
}

TEST(Готовая_неделя, цепь_кемпе_снимает_занятость_преподавателя) {
  auto з = Малая_неделя();
  Готовая_неделя н(*з);
  // A swap refused for another rule gets no chain, and neither does one whose
  // chain breaks a rule: here teacher 3 would lose his only Tuesday lesson.
  EXPECT_FALSE(н.Цепь_для_обмена(3, 1, 2));
  EXPECT_FALSE(н.Цепь_для_обмена(1, 2, 4));
  const auto отказ = н.Проверить(н.Цепь_Кемпе(1, 2, 4));
  ASSERT_TRUE(отказ);
  EXPECT_EQ(отказ->правило, Правило_недели::Опустевший_день);
  EXPECT_EQ(отказ->преподаватель, 3);

  // Teacher 1 teaches class 2 in hour 2: the chain swaps class 2 as well.
  const auto цепь = н.Цепь_для_обмена(1, 1, 2);
  ASSERT_TRUE(цепь);
  EXPECT_EQ(std::vector<int>(цепь->Классы().begin(), цепь->Классы().end()),
            (std::vector<int>{1, 2}));
  н.Применить(*цепь);
  EXPECT_EQ(н.Преподаватель(1, 2), 1);
  EXPECT_EQ(н.Преподаватель(2, 1), 1);
  EXPECT_EQ(н.Класс_преподавателя(1, 1), 2);
  EXPECT_EQ(н.Класс_преподавателя(2, 2), 2);
  н.Записать(*з);
  const auto итог = Проверка_основного_расписания(*з);
  EXPECT_TRUE(итог.Верно()) << итог.нарушения.front();
}

TEST(Готовая_неделя, ход_меняет_окна) {
  auto з = Малая_неделя();
  Готовая_неделя н(*з);
  const auto ход = н.Обмен(3, 2, 3);  // teacher 4's Monday lesson into his gap
  ASSERT_FALSE(н.Проверить(ход));
  н.Применить(ход);
  EXPECT_EQ(н.Окна(4, 1), 0);
  EXPECT_EQ(н.Всего_окон(), 1);
  // The week read back from the record is the same.
  н.Записать(*з);
  const Готовая_неделя заново(*з);
  for (int t = 1; t <= 6; ++t)
    for (int h = 1; h <= 6; ++h) EXPECT_EQ(заново.Класс_преподавателя(t, h), н.Класс_преподавателя(t, h));
  EXPECT_EQ(заново.Всего_окон(), 1);
}

void Переставить_в_записи(тип_Главная_запись& з, const Ход_недели& ход) {
  for (const int c : ход.Классы()) {
    std::swap(з.Школьное_расписание(c, ход.час_1), з.Школьное_расписание(c, ход.час_2));
    std::swap(з.Расписание_предметов(c, ход.час_1), з.Расписание_предметов(c, ход.час_2));
  }
}

// On weeks the calculation made, random swaps and their chains: every accepted
// move leaves a week the check accepts, with each teacher's days and the banned
// teachers' first lessons kept; every refused move, carried out anyway on the
// record, truly breaks the rule it names, for the teacher it names.
TEST(Готовая_неделя, ходы_на_рассчитанных_неделях) {
  for (const auto& [D, L, K, T, зерно] :
       {std::tuple{6, 6, 10, 18, 1u}, {5, 7, 10, 18, 5u}, {6, 6, 14, 24, 4u}}) {
    SCOPED_TRACE(зерно);
    auto з = тест::Рассчитанная_неделя(D, L, K, T, зерно);
    const auto дни = тест::Рабочие_дни(*з);
    Готовая_неделя н(*з);
    std::mt19937 г(зерно);
    std::map<Правило_недели, int> отказов;
    int принято = 0;
    for (int i = 0; i < 4000; ++i) {
      const int c = 1 + г() % K, h1 = 1 + г() % (D * L), h2 = 1 + г() % (D * L);
      const Ход_недели ход = i % 2 ? н.Обмен(c, h1, h2) : н.Цепь_Кемпе(c, h1, h2);
      const auto нарушение = н.Проверить(ход);
      const auto первые = тест::Первые_уроки(*з);
      Переставить_в_записи(*з, ход);
      const auto проверка = Проверка_основного_расписания(*з);
      if (!нарушение) {
        ++принято;
        н.Применить(ход);
        ASSERT_TRUE(проверка.Верно()) << проверка.нарушения.front();
        ASSERT_EQ(тест::Рабочие_дни(*з), дни);
        const auto стало = тест::Первые_уроки(*з);
        for (int t = 1; t <= T; ++t) {
          if (н.Запрет_первого_урока(t)) {
            ASSERT_LE(стало[t], первые[t]) << t;
          }
        }
        ASSERT_EQ(н.Всего_окон(), тест::Окна_по_записи(*з));
        continue;
      }
      ++отказов[нарушение->правило];
      const int t = нарушение->преподаватель, день = н.День(нарушение->час);
      switch (нарушение->правило) {
        case Правило_недели::Закреплённый_час:
        case Правило_недели::Предмет_дважды_в_день:
          EXPECT_FALSE(проверка.Верно());
          break;
        case Правило_недели::Занят_преподаватель: {
          int классов = 0;
          for (int k = 1; k <= K; ++k) классов += з->Школьное_расписание(k, нарушение->час) == t;
          EXPECT_EQ(классов, 2);
          break;
        }
        case Правило_недели::Выходной_день:
          EXPECT_FALSE(дни[t] >> (день - 1) & 1u);
          EXPECT_TRUE(тест::Рабочие_дни(*з)[t] >> (день - 1) & 1u);
          break;
        case Правило_недели::Опустевший_день:
          EXPECT_FALSE(тест::Рабочие_дни(*з)[t] >> (н.День(нарушение->другой_час) - 1) & 1u);
          break;
        case Правило_недели::Запрет_первого_урока:
          EXPECT_TRUE(н.Запрет_первого_урока(t));
          EXPECT_GT(тест::Первые_уроки(*з)[t], первые[t]);
          break;
      }
      EXPECT_FALSE(Текст_нарушения(*з, *нарушение).empty());
      Переставить_в_записи(*з, ход);
    }
    // The draws reach every rule and many legal moves.
    EXPECT_GT(принято, 200);
    EXPECT_EQ(отказов.size(), 6u);
  }
}

}  // namespace
}  // namespace korvella
