#include "timetable/curriculum.h"

#include <gtest/gtest.h>

#include "core/failure.h"
#include "core/random.h"
#include "entry/subject_list.h"
#include "shell/diagnosis.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/timetable/curriculum_fixture.h"

namespace korvella {
namespace {

struct Прогон {
  Итог_учебного_плана итог;
  bool неудача = true;
  Диалоги_по_сценарию диалоги;
};

std::unique_ptr<Прогон> Сгенерировать(тип_Главная_запись& з) {
  auto п = std::make_unique<Прогон>();
  п->итог = Нераспределенный_учебный_план(
      з.Количество_уроков_в_день, з.Количество_учебных_дней_в_неделе, з.Количество_классов_в_школе,
      з.Часовой_остаток_нераспределенного_учебного_плана,
      з.Число_предметов_без_разделений_изучаемых_в_школе,
      з.Вектор_нераспределенной_нагрузки_классов, з.Таблица_запрещений_на_проведение_уроков,
      п->неудача, з.Массив_учебного_плана_школы, п->диалоги);
  return п;
}

// The three invariants of a finished curriculum, and every subject taught.
void Проверить_план(const тип_Главная_запись& з, const std::string& где) {
  const int K = з.Количество_классов_в_школе;
  const int N = з.Число_предметов_без_разделений_изучаемых_в_школе;
  const int D = з.Количество_учебных_дней_в_неделе;
  int всего = 0;
  for (int c = 1; c <= K; ++c) {
    int класс = 0;
    for (int s = 1; s <= N; ++s) {
      const int v = з.Массив_учебного_плана_школы(s, c);
      ASSERT_GE(v, 0) << где;
      ASSERT_LE(v, D - 1) << где << " subject " << s << " class " << c;
      класс += v;
    }
    for (int s = N + 1; s <= kМаксимум_предметов; ++s)
      ASSERT_EQ(з.Массив_учебного_плана_школы(s, c), 0) << где;
    ASSERT_EQ(класс, з.Вектор_нераспределенной_нагрузки_классов(c)) << где << " class " << c;
    всего += класс;
  }
  ASSERT_EQ(всего, з.Часовой_остаток_нераспределенного_учебного_плана) << где;
  for (int c = 1; c <= K; ++c) {
    std::vector<int> часы, свободных(D, 0);
    for (int s = 1; s <= N; ++s) часы.push_back(з.Массив_учебного_плана_школы(s, c));
    for (int d = 0; d < D; ++d)
      for (int l = 1; l <= з.Количество_уроков_в_день; ++l)
        свободных[d] +=
            з.Таблица_запрещений_на_проведение_уроков(c, d * з.Количество_уроков_в_день + l) == 0;
    ASSERT_EQ(Предметов_не_умещается(часы, свободных), 0) << где << " class " << c;
  }
  for (int s = 1; s <= N; ++s) {
    int предмет = 0;
    for (int c = 1; c <= K; ++c) предмет += з.Массив_учебного_плана_школы(s, c);
    ASSERT_GT(предмет, 0) << где << " subject " << s << " never taught";
  }
}

// After a test took hours from classes: their free hours counted again, then the
// curriculum generated and checked.
void Сгенерировать_и_проверить(тип_Главная_запись& з, unsigned зерно) {
  Нераспределенная_нагрузка_классов_и_часовой_остаток(
      з.Количество_учебных_дней_в_неделе, з.Количество_уроков_в_день, з.Количество_классов_в_школе,
      з.Таблица_запрещений_на_проведение_уроков, з.Часовой_остаток_нераспределенного_учебного_плана,
      з.Вектор_нераспределенной_нагрузки_классов);
  auto п = Сгенерировать(з);
  ASSERT_FALSE(п->неудача) << зерно;
  Проверить_план(з, "seed " + std::to_string(зерно));
}

TEST(Учебный_план, every_generated_plan_fills_every_class_and_teaches_every_subject) {
  for (int K = 5; K <= 28; ++K)
    for (int дней : {6, 5})
      for (int запрет : {0, 12})
        for (unsigned зерно = 1; зерно <= 3; ++зерно) {
          Установить_главное_зерно(1000 * K + 10 * дней + зерно + запрет);
          const int предел = Предел_количества_предметов(K);
          // The extremes of the subject count and one drawn between them.
          for (int N : {9, предел, 9 + Random(предел - 8)}) {
            auto з = Запись_школы({K, дней, N, запрет, зерно});
            auto п = Сгенерировать(*з);
            const std::string где = "K=" + std::to_string(K) + " D=" + std::to_string(дней) +
                                    " N=" + std::to_string(N) + " bans=" + std::to_string(запрет) +
                                    " seed=" + std::to_string(зерно);
            ASSERT_FALSE(п->неудача) << где;
            EXPECT_TRUE(п->диалоги.вызовы.empty()) << где;
            EXPECT_GE(п->итог.минимум, kНаименьший_минимум_предмета) << где;
            Проверить_план(*з, где);
          }
        }
  Снять_главное_зерно();
}

// Which subjects each class may draw: the window of 9 that slides over the classes.
TEST(Учебный_план, classes_draw_from_their_window_of_nine_subjects) {
  struct Случай {
    int K, N;
    std::vector<std::pair<int, int>> окна;  // first..last subject of classes 1..K
  };
  const Случай случаи[] = {
      // N = 9: no drift, every class learns 1..9.
      {8, 9, {{1, 9}, {1, 9}, {1, 9}, {1, 9}, {1, 9}, {1, 9}, {1, 9}, {1, 9}}},
      // K <= 6: nobody in the sliding middle; the last three take N-8..N.
      {5, 15, {{1, 9}, {1, 9}, {7, 15}, {7, 15}, {7, 15}}},
      {6, 12, {{1, 9}, {1, 9}, {1, 9}, {4, 12}, {4, 12}, {4, 12}}},
      // K = 10, N = 17: the drift is 2 a class for classes 4..7.
      {10,
       17,
       {{1, 9}, {1, 9}, {1, 9}, {2, 10}, {4, 12}, {6, 14}, {8, 16}, {9, 17}, {9, 17}, {9, 17}}},
  };
  for (const auto& с : случаи) {
    Установить_главное_зерно(7);
    for (int прогон = 0; прогон < 20; ++прогон) {
      auto з = Запись_школы({с.K, 6, с.N, 0, 1});
      Сгенерировать(*з);
      for (int c = 1; c <= с.K; ++c)
        for (int s = 1; s <= с.N; ++s)
          if (s < с.окна[c - 1].first || s > с.окна[c - 1].second) {
            ASSERT_EQ(з->Массив_учебного_плана_школы(s, c), 0)
                << "K=" << с.K << " N=" << с.N << " class " << c << " subject " << s;
          }
    }
  }
  Снять_главное_зерно();
}

TEST(Учебный_план, class_without_free_hours_stays_empty_and_the_rest_is_valid) {
  Установить_главное_зерно(11);
  auto з = Запись_школы({12, 5, 14, 0, 1});
  for (int h = 1; h <= 35; ++h) з->Таблица_запрещений_на_проведение_уроков(6, h) = 1;
  Нераспределенная_нагрузка_классов_и_часовой_остаток(
      5, 7, 12, з->Таблица_запрещений_на_проведение_уроков,
      з->Часовой_остаток_нераспределенного_учебного_плана,
      з->Вектор_нераспределенной_нагрузки_классов);
  ASSERT_EQ(з->Вектор_нераспределенной_нагрузки_классов(6), 0);
  auto п = Сгенерировать(*з);
  ASSERT_FALSE(п->неудача);
  Проверить_план(*з, "class 6 fully taken");
  Снять_главное_зерно();
}

TEST(Учебный_план, a_variant_that_never_teaches_the_last_subject_is_not_accepted) {
  // Only the last three classes learn subject 17, and each has one free hour:
  // most variants never draw it, yet their other subjects may meet the minimum.
  for (unsigned зерно = 1; зерно <= 5; ++зерно) {
    Установить_главное_зерно(зерно);
    auto з = Запись_школы({10, 6, 17, 0, зерно});
    for (int c = 8; c <= 10; ++c)
      for (int h = 2; h <= 36; ++h) з->Таблица_запрещений_на_проведение_уроков(c, h) = 1;
    Сгенерировать_и_проверить(*з, зерно);
  }
  Снять_главное_зерно();
}

TEST(Учебный_план, gives_up_with_its_message_when_no_variant_can_teach_every_subject) {
  // Two classes of 3 free hours cannot give 15 subjects two lessons each.
  Установить_главное_зерно(3);
  auto з = Запись_школы({5, 6, 15, 0, 1});
  for (int c = 1; c <= 5; ++c)
    for (int h = 4; h <= 36; ++h) з->Таблица_запрещений_на_проведение_уроков(c, h) = 1;
  Нераспределенная_нагрузка_классов_и_часовой_остаток(
      6, 6, 5, з->Таблица_запрещений_на_проведение_уроков,
      з->Часовой_остаток_нераспределенного_учебного_плана,
      з->Вектор_нераспределенной_нагрузки_классов);
  auto п = Сгенерировать(*з);
  EXPECT_TRUE(п->неудача);
  // 10000 variants against the minimum 6, 10001 against each of 5..2, one more unjudged.
  EXPECT_EQ(п->итог.вариантов, 10000 + 4 * 10001 + 1);
  EXPECT_EQ(п->диалоги.Тексты(Диалоги_по_сценарию::Вид::Простое_сообщение),
            std::vector<std::string>{"Не удалось сформировать учебный_план"});
  // The last variant still fills every class, so the step accepts it.
  int всего = 0;
  for (int c = 1; c <= 5; ++c)
    for (int s = 1; s <= 15; ++s) всего += з->Массив_учебного_плана_школы(s, c);
  EXPECT_EQ(всего, з->Часовой_остаток_нераспределенного_учебного_плана);
  Снять_главное_зерно();
}

TEST(Учебный_план, a_ban_table_that_disagrees_with_the_free_hours_is_an_internal_stop) {
  Установить_главное_зерно(5);
  auto з = Запись_школы({8, 6, 10, 0, 1});
  // A slot taken after the free hours were counted.
  з->Таблица_запрещений_на_проведение_уроков(3, 7) = 1;
  try {
    Сгенерировать(*з);
    FAIL() << "no stop";
  } catch (const Исключение_процедуры& e) {
    EXPECT_EQ(e.Имя(), "Нераспределенный_учебный_план");
    EXPECT_EQ(e.Текст(),
              "Модуль: Нераспределенный_учебный_план - Назрузки у класса различается.\n"
              "Класс = 3\nНагрузка_класса_по_таблице_запрещений = 35\n"
              "Нагрузка_класса_по_учебному_плану = 36");
  }
  Снять_главное_зерно();
}

TEST(Учебный_план, a_total_that_is_not_the_sum_of_the_classes_stops_the_variant) {
  auto з = Запись_школы({8, 6, 10, 0, 1});
  з->Часовой_остаток_нераспределенного_учебного_плана -= 1;
  try {
    Сгенерировать(*з);
    FAIL() << "no stop";
  } catch (const Исключение_процедуры& e) {
    EXPECT_EQ(e.Имя(), "Нераспределенный_учебный_план");
    EXPECT_EQ(e.Текст(),
              "Часовой_остаток_нераспределенного_учебного_плана = 287   #########\n"
              "Сумма_нагрузки_учебного_плана = 288\n"
              "Модуль Нераспределенный_учебный_план (proc Строим_вариант) - Не равно ...");
  }
}

TEST(Учебный_план, subjects_fit_the_free_hours_day_by_day_only_as_gale_ryser_allows) {
  struct Случай {
    std::vector<int> часы, свободных;
    int не_умещается;
  };
  const Случай случаи[] = {
      // Three subjects of 3+ lessons, but only three hours on days other than the two full ones.
      {{4, 3, 3, 2, 2, 1, 1}, {2, 1, 0, 7, 6}, 3},
      {{4, 3, 2, 2, 2, 2, 1}, {2, 1, 0, 7, 6}, 0},
      {{1, 4, 0, 2, 2, 3, 2, 2}, {2, 1, 0, 7, 6}, 0},  // order and empty subjects do not matter
      {{5, 1, 1, 1}, {2, 2, 0, 2, 2}, 1},              // more lessons than days with a free hour
      {{2, 2, 2}, {3, 3}, 0},
      {{2, 2, 2}, {4, 2}, 3},  // a day of 4 hours with 3 subjects
      {{}, {0, 0, 0}, 0},
  };
  for (const auto& с : случаи)
    EXPECT_EQ(Предметов_не_умещается(с.часы, с.свободных), с.не_умещается)
        << ::testing::PrintToString(с.часы) << " in " << ::testing::PrintToString(с.свободных);
}

// The earlier timetables took most of a class's first three days; the drawn
// subjects must still fit the hours left.
TEST(Учебный_план, a_class_with_uneven_free_days_gets_subjects_that_fit_them) {
  // Free hours a day 1, 1, 0, 7, 7: about one draw in four did not fit them.
  const int свободно[5][7] = {{0, 0, 0, 0, 1, 0, 0},
                              {1, 0, 0, 0, 0, 0, 0},
                              {0, 0, 0, 0, 0, 0, 0},
                              {1, 1, 1, 1, 1, 1, 1},
                              {1, 1, 1, 1, 1, 1, 1}};
  for (unsigned зерно = 1; зерно <= 20; ++зерно) {
    Установить_главное_зерно(зерно);
    auto з = Запись_школы({17, 5, 20, 0, зерно});
    for (int d = 0; d < 5; ++d)
      for (int l = 1; l <= 7; ++l)
        з->Таблица_запрещений_на_проведение_уроков(1, d * 7 + l) = свободно[d][l - 1] ? 0 : 1;
    Сгенерировать_и_проверить(*з, зерно);
  }
  Снять_главное_зерно();
}

TEST(Учебный_план, alignment_moves_one_lesson_from_the_first_largest_to_the_last_smallest) {
  Вектор<int32, kМаксимум_классов> нагрузка{};
  auto план = std::make_unique<Учебный_план>();
  план->Обнулить();
  const auto запреты = std::make_unique<Таблица_класс_час>();
  запреты->Обнулить();
  Построение_учебного_плана п(6, 6, 1, 0, 9, нагрузка, *запреты, *план);
  const int до[9] = {3, 5, 1, 5, 0, 2, 0, 4, 1};
  for (int s = 1; s <= 9; ++s) (*план)(s, 1) = до[s - 1];
  п.Выравнивание_класса(1, 1, 9);
  const int после[9] = {3, 4, 1, 5, 0, 2, 1, 4, 1};
  for (int s = 1; s <= 9; ++s) EXPECT_EQ((*план)(s, 1), после[s - 1]) << s;
  // All equal: the first loses a lesson to the last.
  for (int s = 1; s <= 9; ++s) (*план)(s, 1) = 3;
  п.Выравнивание_класса(1, 1, 9);
  EXPECT_EQ((*план)(1, 1), 2);
  EXPECT_EQ((*план)(9, 1), 4);
  // An empty class stays empty.
  for (int s = 1; s <= 9; ++s) (*план)(s, 1) = 0;
  п.Выравнивание_класса(1, 1, 9);
  for (int s = 1; s <= 9; ++s) EXPECT_EQ((*план)(s, 1), 0);
}

TEST(Учебный_план, filling_never_passes_the_daily_cap_and_ends_exactly_full) {
  Установить_главное_зерно(9);
  const auto запреты = std::make_unique<Таблица_класс_час>();
  запреты->Обнулить();
  for (int дней : {5, 6}) {
    const int H = дней == 6 ? 36 : 35;
    for (int нагрузка_класса = 0; нагрузка_класса <= H; ++нагрузка_класса) {
      Вектор<int32, kМаксимум_классов> нагрузка{};
      нагрузка(1) = нагрузка_класса;
      auto план = std::make_unique<Учебный_план>();
      план->Обнулить();
      Построение_учебного_плана п(дней == 6 ? 6 : 7, дней, 1, нагрузка_класса, 9, нагрузка,
                                  *запреты, *план);
      int попыток = 0;
      while (!п.Заполнение_класса(1, 1, 9) && ++попыток < 50)
        for (int s = 1; s <= 9; ++s) (*план)(s, 1) = 0;
      ASSERT_LT(попыток, 50) << нагрузка_класса;
      int сумма = 0;
      for (int s = 1; s <= 9; ++s) {
        EXPECT_LE((*план)(s, 1), дней - 1);
        сумма += (*план)(s, 1);
      }
      EXPECT_EQ(сумма, нагрузка_класса);
    }
  }
  Снять_главное_зерно();
}

}  // namespace
}  // namespace korvella
