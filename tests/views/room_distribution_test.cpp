// "Распределить кабинеты": own rooms, teachers staying put, manual choices kept,
// the shortage explained, and on random weeks never a double booking and as many
// lessons with a room as the free ordinary rooms allow.
#include "views/room_distribution.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <tuple>

#include "tests/support/scripted_dialogs.h"
#include "tests/views/fixture.h"
#include "views/room_tab.h"
#include "views/rooms_check.h"

namespace korvella {
namespace {

using тест::Час;

// A week of D days of 7 lessons with the special-room, part-timer and divided
// timetables done; the room list is set by Список.
struct Неделя {
  std::unique_ptr<тип_Главная_запись> запись = тест::Малая_школа(5, 7);
  тип_Главная_запись& з = *запись;
  Диалоги_по_сценарию диалоги;

  explicit Неделя(int классов, int спецпомещений = 1, int D = 5, int L = 7) {
    з.Количество_учебных_дней_в_неделе = D;
    з.Количество_уроков_в_день = L;
    з.Количество_классов_в_школе = классов;
    for (int c = 1; c <= классов; ++c) з.Таблица_классов(c).Имя = std::to_string(c) + "К";
    з.Флаг_задачи_спецпомещений = спецпомещений > 0;
    з.Количество_спецпомещений = спецпомещений;
    const char* помещения[] = {"Спортзал", "Мастерская", "Лаборатория", "Компьютерный"};
    for (int h = 1; h <= спецпомещений; ++h) з.Список_спецпомещений(h).Помещение = помещения[h - 1];
    з.Готово_расписание_спецпомещений = true;
    з.Готово_расписание_спецпреподавателей = true;
    з.Готово_расписание_совместителей = true;
    з.Готово_расписание_разделений = true;
    з.Готово_основное_расписание = true;
  }

  void Урок(int класс, int час, int учитель = 1) { з.Школьное_расписание(класс, час) = учитель; }
  void Разделение(int класс, int час, int учитель_1, int учитель_2) {
    з.Расписание_для_разделений(класс, час) = 1;
    з.Преподаватели_расписания_разделений(класс, час) = {учитель_1, учитель_2};
  }

  // The saved list of `кабинетов` rooms, the special rooms first, their lessons
  // marked taken as the tab's build marks them.
  void Список(int кабинетов) {
    з.Количество_кабинетов = кабинетов;
    for (int k = 1; k <= кабинетов; ++k)
      з.Список_кабинетов(k) = k <= з.Количество_спецпомещений
                                  ? з.Список_спецпомещений(k).Помещение.Текст()
                                  : "Кабинет_" + std::to_string(k);
    з.Список_кабинетов_сохранен = true;
    Вкладка_расписание_кабинетов вкладка;
    вкладка.Построение(з, диалоги);
  }

  // A room given by hand.
  void Дать(int класс, int час, int кабинет) {
    з.Расписание_кабинетов(класс, час) = кабинет;
    з.Матрица_занятости_кабинетов(кабинет, час) = 1;
  }
};

TEST(Распределение_кабинетов, свой_кабинет_класса_и_кабинет_преподавателя_групп) {
  Неделя н(3);
  auto& з = н.з;
  // Monday: 1К five lessons and the gym; 2К four lessons and two divided ones by
  // the same pair of teachers; 3К a part-timer's lesson and four staff ones.
  for (int урок = 1; урок <= 5; ++урок) н.Урок(1, Час(1, урок, 7), 1);
  з.Расписание_спецпомещений(1, Час(1, 6, 7)) = 1;
  for (int урок = 1; урок <= 4; ++урок) н.Урок(2, Час(1, урок, 7), 2);
  н.Разделение(2, Час(1, 5, 7), 1, 2);
  н.Разделение(2, Час(1, 6, 7), 1, 2);
  з.Расписание_для_совместителей(3, Час(1, 1, 7)) = 1;
  for (int урок = 2; урок <= 5; ++урок) н.Урок(3, Час(1, урок, 7), 2);
  н.Список(5);

  const auto итог = Распределение_кабинетов(з);
  EXPECT_EQ(итог.уроков, 5 + 4 + 4 + 5);
  EXPECT_EQ(итог.дано, итог.уроков);
  EXPECT_TRUE(итог.без_кабинета.empty());
  EXPECT_TRUE(Проверка_расписания_кабинетов(з).Верно());
  // Each class all week in its own room, the most taught class first; the gym
  // holds only its own lesson.
  for (int урок = 1; урок <= 5; ++урок) EXPECT_EQ(з.Расписание_кабинетов(1, Час(1, урок, 7)), 3);
  for (int урок = 1; урок <= 4; ++урок) EXPECT_EQ(з.Расписание_кабинетов(2, Час(1, урок, 7)), 2);
  for (int урок = 1; урок <= 5; ++урок) EXPECT_EQ(з.Расписание_кабинетов(3, Час(1, урок, 7)), 4);
  EXPECT_EQ(итог.классов_в_одном_кабинете, 3);
  EXPECT_EQ(итог.классов, 3);
  // One group in the class's room; the other teacher keeps the spare room for
  // both of her lessons.
  for (int урок : {5, 6}) {
    const auto& пара = з.Кабинеты_расписания_разделений(2, Час(1, урок, 7));
    EXPECT_EQ(пара.Группа_1, 2) << урок;
    EXPECT_EQ(пара.Группа_2, 5) << урок;
  }
  for (int s = 1; s <= 35; ++s) {
    EXPECT_EQ(з.Состояния_времени_кабинетов(s).Прочие, 2) << s;
    EXPECT_EQ(з.Состояния_времени_кабинетов(s).Разделения, 2) << s;
  }
  EXPECT_EQ(Сообщение_о_распределении(з, итог),
            "Кабинеты распределены. Получили кабинет занятий: 18.\n"
            "Всю неделю в одном кабинете классов: 3 из 3.\nУ всех занятий есть кабинет.");
}

TEST(Распределение_кабинетов, выбор_вручную_остаётся_и_задаёт_свой_кабинет) {
  Неделя н(3);
  auto& з = н.з;
  for (int c = 1; c <= 3; ++c)
    for (int урок = 1; урок <= 4; ++урок) н.Урок(c, Час(2, урок, 7), c);
  н.Список(5);
  // By hand: 1К twice in room 5, 3К once in room 2.
  н.Дать(1, Час(2, 1, 7), 5);
  н.Дать(1, Час(2, 2, 7), 5);
  н.Дать(3, Час(2, 3, 7), 2);
  const auto итог = Распределение_кабинетов(з);
  EXPECT_EQ(итог.было, 3);
  EXPECT_EQ(итог.дано, 9);
  EXPECT_TRUE(Проверка_расписания_кабинетов(з).Верно());
  // The room a class holds most is its own from then on.
  for (int урок = 1; урок <= 4; ++урок) {
    EXPECT_EQ(з.Расписание_кабинетов(1, Час(2, урок, 7)), 5) << урок;
    EXPECT_EQ(з.Расписание_кабинетов(3, Час(2, урок, 7)), 2) << урок;
    EXPECT_EQ(з.Расписание_кабинетов(2, Час(2, урок, 7)), 3) << урок;
  }
  EXPECT_NE(Сообщение_о_распределении(з, итог).find("назначенные раньше (3) остались"),
            std::string::npos);
  // Once more: nothing left to give, nothing moved.
  const auto снимок = з.Расписание_кабинетов;
  const auto снова = Распределение_кабинетов(з);
  EXPECT_EQ(снова.дано, 0);
  EXPECT_EQ(снова.было, 12);
  EXPECT_EQ(std::memcmp(&снимок, &з.Расписание_кабинетов, sizeof снимок), 0);
}

TEST(Распределение_кабинетов, нехватка_называет_часы_и_свободные_спецпомещения) {
  Неделя н(3, 2);
  auto& з = н.з;
  // Monday 1: 1К in the gym, two lessons; Monday 2: three lessons, both special rooms idle.
  з.Расписание_спецпомещений(1, Час(1, 1, 7)) = 1;
  н.Урок(2, Час(1, 1, 7));
  н.Урок(3, Час(1, 1, 7));
  for (int c = 1; c <= 3; ++c) н.Урок(c, Час(1, 2, 7));
  н.Урок(2, Час(1, 3, 7));
  н.Урок(3, Час(1, 3, 7));
  н.Список(4);  // the minimum: two special rooms, two others

  const auto итог = Распределение_кабинетов(з);
  ASSERT_EQ(итог.без_кабинета.size(), 1u);
  // The class that has no room of its own (fewest lessons) is the one left out.
  EXPECT_EQ(итог.без_кабинета[0].занятие.класс, 1);
  EXPECT_EQ(итог.без_кабинета[0].час, Час(1, 2, 7));
  const auto часы = Часы_без_кабинетов(з, итог);
  ASSERT_EQ(часы.size(), 1u);
  EXPECT_EQ(часы[0].уроков, 1);
  EXPECT_EQ(часы[0].свободные_спецпомещения, (std::vector<std::string>{"Спортзал", "Мастерская"}));
  EXPECT_EQ(з.Состояния_времени_кабинетов(Час(1, 2, 7)).Прочие, 1);
  EXPECT_EQ(з.Состояния_времени_кабинетов(Час(1, 1, 7)).Прочие, 2);
  EXPECT_TRUE(Проверка_расписания_кабинетов(з).Верно());
  const std::string сообщение = Сообщение_о_распределении(з, итог);
  EXPECT_NE(сообщение.find("Без кабинета осталось занятий: 1. В эти часы заняты все кабинеты, "
                           "кроме спецпомещений:\n  Понедельник, урок 2: 1 (свободно: Спортзал, "
                           "Мастерская)"),
            std::string::npos)
      << сообщение;
  EXPECT_EQ(итог.классов_в_одном_кабинете, 2);

  // One room more: only the lesson left out gets it.
  н.Список(5);
  const auto снова = Распределение_кабинетов(з);
  EXPECT_EQ(снова.дано, 1);
  EXPECT_TRUE(снова.без_кабинета.empty());
  EXPECT_EQ(з.Расписание_кабинетов(1, Час(1, 2, 7)), 5);
  EXPECT_EQ(з.Состояния_времени_кабинетов(Час(1, 2, 7)).Прочие, 2);

  // A list of the special rooms alone says so.
  Неделя только_спец(1, 2);
  только_спец.Урок(1, 1);
  только_спец.Список(2);
  const auto пусто = Распределение_кабинетов(только_спец.з);
  EXPECT_NE(Сообщение_о_распределении(только_спец.з, пусто)
                .find("В списке нет кабинетов, кроме спецпомещений."),
            std::string::npos);
}

// Random weeks with random choices by hand: no room twice in a slot, the hand's
// choices kept, the special rooms left to their lessons, and in every slot as
// many lessons given a room as its free ordinary rooms allow.
TEST(Распределение_кабинетов, случайные_недели_без_двойных_занятий_и_с_наибольшим_охватом) {
  for (unsigned зерно = 1; зерно <= 150; ++зерно) {
    SCOPED_TRACE(зерно);
    std::mt19937 г(зерно);
    auto Случайно = [&](int n) { return static_cast<int>(г() % static_cast<unsigned>(n)); };
    const int C = 3 + Случайно(26), N = Случайно(5);
    const bool шесть = Случайно(2) == 0;
    Неделя н(C, N, шесть ? 6 : 5, шесть ? 6 : 7);
    auto& з = н.з;
    const int часов = Часов_недели(з);
    for (int s = 1; s <= часов; ++s)
      for (int c = 1; c <= C; ++c) {
        const int вид = Случайно(10);
        const int h = 1 + Случайно(4);
        if (вид == 0 && h <= N && [&] {
              for (int д = 1; д < c; ++д)
                if (з.Расписание_спецпомещений(д, s) == h) return false;
              return true;
            }())
          з.Расписание_спецпомещений(c, s) = h;
        else if (вид == 1)
          з.Расписание_для_совместителей(c, s) = 1 + Случайно(3);
        else if (вид == 2)
          н.Разделение(c, s, 1 + Случайно(6), 1 + Случайно(6));
        else if (вид <= 8)
          н.Урок(c, s, 1 + Случайно(30));
      }
    const int кабинетов = std::min(kМаксимум_кабинетов, N + Случайно(C + 6));
    н.Список(std::max(кабинетов, N));
    // A few rooms by hand, each free in its slot.
    std::vector<std::tuple<int, int, int>> вручную;
    for (int i = 0; i < 10 && з.Количество_кабинетов > 0; ++i) {
      const int c = 1 + Случайно(C), s = 1 + Случайно(часов);
      const int k = 1 + Случайно(з.Количество_кабинетов);
      const bool урок = з.Школьное_расписание(c, s) > 0 || з.Расписание_для_совместителей(c, s) > 0;
      if (!урок || з.Расписание_кабинетов(c, s) > 0 || з.Матрица_занятости_кабинетов(k, s))
        continue;
      н.Дать(c, s, k);
      вручную.push_back({c, s, k});
    }
    // What each slot could give at best: its free ordinary rooms.
    std::vector<int> можно(часов + 1);
    for (int s = 1; s <= часов; ++s) {
      int нужно = 0, свободно = 0;
      for (Вид_занятий вид : {Вид_занятий::С_разделением, Вид_занятий::Без_разделения})
        for (const auto& занятие : Занятия_в_часе(з, вид, s))
          for (int g = 1; g <= Групп_занятия(вид); ++g)
            нужно += Кабинет_занятия(з, вид, занятие, s, g) == 0;
      for (int k = Первый_обычный_кабинет(з); k <= з.Количество_кабинетов; ++k)
        свободно += !з.Матрица_занятости_кабинетов(k, s);
      можно[s] = std::min(нужно, свободно);
    }

    const auto итог = Распределение_кабинетов(з);
    const auto проверка = Проверка_расписания_кабинетов(з);
    ASSERT_TRUE(проверка.Верно()) << проверка.нарушения.front();
    EXPECT_EQ(итог.уроков, итог.было + итог.дано + static_cast<int>(итог.без_кабинета.size()));
    EXPECT_EQ(итог.было, static_cast<int>(вручную.size()));
    for (const auto& [c, s, k] : вручную) EXPECT_EQ(з.Расписание_кабинетов(c, s), k);
    std::vector<int> дано(часов + 1);
    for (int c = 1; c <= C; ++c)
      for (int s = 1; s <= часов; ++s) {
        const auto& пара = з.Кабинеты_расписания_разделений(c, s);
        for (int k : {static_cast<int>(з.Расписание_кабинетов(c, s)),
                      static_cast<int>(пара.Группа_1), static_cast<int>(пара.Группа_2)})
          if (k > 0) ++дано[s];
      }
    for (int s = 1; s <= часов; ++s) {
      const auto вручную_в_часе = std::count_if(вручную.begin(), вручную.end(),
                                                [&](const auto& в) { return std::get<1>(в) == s; });
      EXPECT_EQ(дано[s] - вручную_в_часе, можно[s]) << "slot " << s;
    }
    for (int c = 1; c <= C; ++c)
      for (int s = 1; s <= часов; ++s) {
        const bool своя = std::any_of(вручную.begin(), вручную.end(), [&](const auto& в) {
          return std::get<0>(в) == c && std::get<1>(в) == s;
        });
        if (!своя && з.Расписание_кабинетов(c, s) > 0) {
          EXPECT_GE(з.Расписание_кабинетов(c, s), Первый_обычный_кабинет(з)) << c << ", " << s;
        }
      }
  }
}

}  // namespace
}  // namespace korvella
