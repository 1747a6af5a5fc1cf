// The generators of the part-time teachers: their number, list, working days,
// first-lesson bans and lessons per class, over many seeds and school sizes.
#include "auxiliary/part_time_teachers.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "core/failure.h"
#include "core/random.h"

namespace korvella {
namespace {

struct Снять_зерно {
  ~Снять_зерно() { Снять_главное_зерно(); }
};

TEST(Определение_количества_совместителей, ЧетыреДоляШколыИПредел) {
  struct Случай {
    int C, D, L;
    std::set<int> количества;
    int максимум;
  };
  // S = C·D·L; M = ((S·k) div 100)/3 rounded half to even, k = 1..4, at least 1, cut to the
  // maximum.
  const Случай kСлучаи[] = {
      {20, 6, 6, {2, 5, 7, 9}, 9},  // S = 720: 7/3, 14/3, 21/3, 28/3
      {5, 6, 6, {1, 2}, 2},         // S = 180: 1/3 → 0 → 1, 3/3, 5/3, 7/3
      {10, 5, 7, {1, 2, 3, 5}, 5},  // S = 350: 3/3, 7/3, 10/3, 14/3
      {28, 5, 7, {3, 6, 9}, 9},     // S = 980: 9/3, 19/3, 29/3 → 10 → 9, 39/3 → 9
      {17, 6, 6, {2, 4, 6, 8}, 8},  // S = 612: 6/3, 12/3, 18/3, 24/3
  };
  Снять_зерно снять;
  for (const auto& с : kСлучаи) {
    std::set<int> количества;
    for (std::uint64_t зерно = 1; зерно <= 60; ++зерно) {
      Установить_главное_зерно(зерно);
      int32 M = 0, максимум = 0;
      Определение_количества_совместителей(с.D, с.L, с.C, M, максимум);
      EXPECT_EQ(максимум, с.максимум) << с.C;
      количества.insert(M);
    }
    EXPECT_EQ(количества, с.количества) << с.C;
  }
}

TEST(Генерация_списка_совместителей, НагрузкиТриШестьПервыйДеньНеБольшеТрёх) {
  Снять_зерно снять;
  std::set<int> нагрузки;
  for (std::uint64_t зерно = 1; зерно <= 30; ++зерно) {
    Установить_главное_зерно(зерно);
    Список_совместителей_t список{};
    список(9).Нагрузка = 5;  // a record beyond M is cleared too
    Генерация_списка_совместителей(6, 6, 20, 8, список);
    for (int i = 1; i <= 8; ++i) {
      const auto& с = список(i);
      нагрузки.insert(с.Нагрузка);
      EXPECT_GE(с.Нагрузка, 3);
      EXPECT_LE(с.Нагрузка, 6);
      EXPECT_EQ(с.Первый, 3);
      EXPECT_EQ(с.Второй, с.Нагрузка - 3);
      EXPECT_EQ(с.ФИО.Текст(), "ФИО_совм. " + std::to_string(i));
      EXPECT_EQ(с.Предмет.Текст(), "СВ_Предмет " + std::to_string(i));
    }
    EXPECT_EQ(список(9).Нагрузка, 0);
  }
  EXPECT_EQ(нагрузки, (std::set<int>{3, 4, 5, 6}));

  Список_совместителей_t список{};
  try {
    Генерация_списка_совместителей(6, 6, 20, 10, список);
    FAIL() << "ten part-timers accepted";
  } catch (const Фатальная_проверка& e) {
    EXPECT_STREQ(e.what(),
                 "Модуль: Генерация_списка_совместителей - Количество_совместителей_в_школе > "
                 "Максимальное_количество_совместителей ...");
  }
}

TEST(Нерабочие_дни_совместителей, СтолькоРабочихДнейСколькоДнейНагрузки) {
  Снять_зерно снять;
  for (int D : {5, 6}) {
    for (std::uint64_t зерно = 1; зерно <= 40; ++зерно) {
      Установить_главное_зерно(зерно);
      Список_совместителей_t список{};
      Генерация_списка_совместителей(D, 36 / D, 20, 9, список);
      Таблица_нерабочих_дней_t дни{};
      дни(9, 6) = 7;  // beyond D in the five-day week: untouched
      Нерабочие_дни_совместителей(9, D, список, дни);
      for (int p = 1; p <= 9; ++p) {
        EXPECT_EQ(Рабочие_дни(дни, p, D), Требуемые_рабочие_дни(список(p))) << p;
        for (int d = 1; d <= D; ++d) EXPECT_TRUE(дни(p, d) == 0 || дни(p, d) == 1);
      }
      if (D == 5) {
        EXPECT_EQ(дни(9, 6), 7);
      }
    }
  }
}

// Part-timer 1 works days 1 and 2 and gives class 1 two lessons; class 2 one.
// A working day is drawn again only where a class of his could not get its
// lessons, and then onto a day on which each of his classes has a free hour.
TEST(Исправление_рабочих_дней_совместителей, ПерерисовываетТолькоНевозможныйДень) {
  Снять_зерно снять;
  constexpr int D = 5, L = 2, C = 2;
  struct Случай {
    const char* что;
    std::vector<std::pair<int, int>> занято;  // (class, hour)
    bool запрет_первого_урока;
    std::set<int> рабочие;                     // afterwards
  } случаи[] = {
      {"both days have free hours", {{1, 3}}, false, {1, 2}},
      // Class 1 has nothing free on day 2; day 3 is taken from class 2.
      {"class 1 full on day 2", {{1, 3}, {1, 4}, {2, 5}, {2, 6}}, false, {1, 4, 5}},
      // Only the first lesson of day 2 is free, and the part-timer may not teach it.
      {"first lesson closed to him", {{1, 4}}, true, {1, 3, 4, 5}},
      // Class 1 has nothing free after day 2: no day helps, the draw stays.
      {"no day helps", {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 10}}, false, {1, 2}},
  };
  for (const auto& с : случаи) {
    SCOPED_TRACE(с.что);
    for (std::uint64_t зерно = 1; зерно <= 6; ++зерно) {
      Установить_главное_зерно(зерно);
      Таблица_РПН_совместителей_t таблица{};
      таблица(1, 1) = 2;
      таблица(2, 1) = 1;
      Вектор_запретов_совместителей_t запреты{};
      запреты(1) = с.запрет_первого_урока ? 1 : 0;
      auto занято = std::make_unique<Таблица_класс_час>();
      for (const auto& [c, h] : с.занято) (*занято)(c, h) = 1;
      Таблица_нерабочих_дней_t дни{};
      for (int d = 3; d <= D; ++d) дни(1, d) = kНерабочий_день;
      Исправление_рабочих_дней_совместителей(1, C, D, L, таблица, запреты, *занято, дни);
      std::set<int> рабочие;
      for (int d = 1; d <= D; ++d)
        if (дни(1, d) != kНерабочий_день) рабочие.insert(d);
      EXPECT_EQ(рабочие.size(), 2u);
      for (int d : рабочие) EXPECT_TRUE(с.рабочие.count(d)) << d;
      EXPECT_TRUE(рабочие.count(1));
    }
  }
}

// Three one-day part-timers, each with one lesson in class 1, all on day 2, where
// the class has only two free hours: each alone could teach there, together
// they cannot. One of them moves to a day on which his classes have a free hour;
// where no day has one, the draw stays and step 13 reports the failure.
TEST(Исправление_рабочих_дней_совместителей, ТесныйДеньКлассаДелитсяМеждуСовместителями) {
  Снять_зерно снять;
  constexpr int D = 5, L = 3, C = 2, M = 3;
  for (bool есть_другой_день : {true, false}) {
    SCOPED_TRACE(есть_другой_день);
    for (std::uint64_t зерно = 1; зерно <= 6; ++зерно) {
      Установить_главное_зерно(зерно);
      Таблица_РПН_совместителей_t таблица{};
      for (int p = 1; p <= M; ++p) таблица(1, p) = 1;
      таблица(2, 3) = 1;  // part-timer 3 teaches class 2 as well
      Вектор_запретов_совместителей_t запреты{};
      auto занято = std::make_unique<Таблица_класс_час>();
      (*занято)(1, 4) = 1;  // day 2 of class 1: hours 5 and 6 free
      // Without another day, class 1 is full on every day but day 2.
      if (!есть_другой_день)
        for (int h = 1; h <= D * L; ++h)
          if (h < 4 || h > 6) (*занято)(1, h) = 1;
      Таблица_нерабочих_дней_t дни{};
      for (int p = 1; p <= M; ++p)
        for (int d = 1; d <= D; ++d) дни(p, d) = d == 2 ? 0 : kНерабочий_день;
      EXPECT_EQ(Уроки_совместителей_в_классе(1, M, D, L, таблица, запреты, *занято, дни), 2);
      Исправление_рабочих_дней_совместителей(M, C, D, L, таблица, запреты, *занято, дни);
      int рабочих = 0, во_вторник = 0;
      for (int p = 1; p <= M; ++p)
        for (int d = 1; d <= D; ++d) {
          рабочих += дни(p, d) != kНерабочий_день;
          во_вторник += d == 2 && дни(p, d) != kНерабочий_день;
        }
      EXPECT_EQ(рабочих, M);  // everyone keeps his one working day
      EXPECT_EQ(во_вторник, есть_другой_день ? 2 : 3);
      EXPECT_EQ(Уроки_совместителей_в_классе(1, M, D, L, таблица, запреты, *занято, дни),
                есть_другой_день ? 3 : 2);
    }
  }
}

TEST(Вектор_запрета_на_первый_урок_совместителей, ЧетвертьНоНеМенееОдного) {
  Снять_зерно снять;
  for (int M = 1; M <= 9; ++M) {
    Установить_главное_зерно(static_cast<std::uint64_t>(M));
    Вектор_запретов_совместителей_t запреты{};
    for (auto& з : запреты) з = 1;
    Вектор_запрета_на_первый_урок_совместителей(M, запреты);
    int сумма = 0;
    for (int p = 1; p <= 9; ++p) {
      EXPECT_TRUE(запреты(p) == 0 || (запреты(p) == 1 && p <= M));
      сумма += запреты(p);
    }
    EXPECT_EQ(сумма, M < 4 ? 1 : M / 4) << M;
  }
}

TEST(Генерация_ТРНП_для_совместителей, НагрузкаРазложенаПоКлассам) {
  Снять_зерно снять;
  bool два_урока_в_классе = false;
  for (int C : {5, 10, 17, 23, 28})
    for (std::uint64_t зерно = 1; зерно <= 40; ++зерно) {
      Установить_главное_зерно(зерно);
      int32 M = 0, максимум = 0;
      Определение_количества_совместителей(6, 6, C, M, максимум);
      M = максимум;  // the most the step offers
      Список_совместителей_t список{};
      Генерация_списка_совместителей(6, 6, C, M, список);
      auto таблица = std::make_unique<Таблица_РПН_совместителей_t>();
      Генерация_ТРНП_для_совместителей(M, C, 6, список, *таблица);
      for (int p = 1; p <= M; ++p) {
        EXPECT_EQ(Введенная_нагрузка(*таблица, p, C), список(p).Нагрузка);
        for (int c = 1; c <= C; ++c) {
          const int уроков = (*таблица)(c, p);
          EXPECT_GE(уроков, 0);
          EXPECT_LE(уроков, список(p).Нагрузка > 4 ? 2 : 1) << "C " << C << " part-timer " << p;
          два_урока_в_классе = два_урока_в_классе || уроков == 2;
        }
      }
      for (int c = 1; c <= C; ++c) {
        int уроков = 0;
        for (int p = 1; p <= M; ++p) уроков += (*таблица)(c, p);
        EXPECT_LE(уроков, kМаксимум_уроков_совместителей_в_классе);
      }
    }
  EXPECT_TRUE(два_урока_в_классе);
}

TEST(Проверка_и_исправление_ТРПН_для_совместителей, ОдинДеньСДвумяУрокамиВКлассеПолучаетВторой) {
  Список_совместителей_t список{};
  список(1) = {};
  список(1).Нагрузка = 3;
  список(1).Первый = 3;
  список(2).Нагрузка = 3;
  список(2).Первый = 3;
  список(3).Нагрузка = 5;
  список(3).Первый = 3;
  список(3).Второй = 2;
  auto таблица = std::make_unique<Таблица_РПН_совместителей_t>();
  (*таблица)(1, 2) = 2;  // one-day part-timer 2: two lessons in class 1
  (*таблица)(2, 2) = 1;
  (*таблица)(3, 3) = 2;  // two-day part-timer 3: fine as it is
  Таблица_нерабочих_дней_t дни{};
  for (int p = 1; p <= 3; ++p)
    for (int d = 1; d <= 6; ++d) дни(p, d) = 1;
  дни(2, 1) = 0;
  дни(3, 2) = дни(3, 4) = 0;
  Проверка_и_исправление_ТРПН_для_совместителей(3, 5, 6, список, *таблица, дни);
  EXPECT_EQ(список(2).Первый, 2);
  EXPECT_EQ(список(2).Второй, 1);
  EXPECT_EQ(Требуемые_рабочие_дни(список(2)), 2);
  EXPECT_EQ(Рабочие_дни(дни, 2, 6), 2);  // the second day exists now
  EXPECT_EQ(дни(2, 2), 0);
  EXPECT_EQ(список(1).Второй, 0);
  EXPECT_EQ(список(3).Первый, 3);
  EXPECT_EQ(Рабочие_дни(дни, 3, 6), 2);
}

}  // namespace
}  // namespace korvella
