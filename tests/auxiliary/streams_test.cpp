// Streams: the proposals of steps 14–16, the calculation of the stream hours on
// small hand-made schools, and the check that judges a stored result.
#include "auxiliary/streams.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "auxiliary/streams_check.h"
#include "auxiliary/streams_timetable.h"
#include "core/failure.h"
#include "core/random.h"
#include "shell/diagnosis.h"

namespace korvella {
namespace {

using Пара = std::pair<int, int>;  // the two class slots of a stream, 0 = empty

Вектор<int32, kМаксимум_параллелей> Классы_по_параллелям(const std::vector<int>& классов) {
  Вектор<int32, kМаксимум_параллелей> v{};
  for (std::size_t p = 0; p < классов.size(); ++p) v(static_cast<int>(p) + 1) = классов[p];
  return v;
}

std::vector<Пара> Сформировать(const std::vector<int>& классов, int S) {
  int N = 0;
  for (int n : классов) N += n;
  Вектор<Строка<25>, kМаксимум_потоков> названия{};
  Таблица_потоков_школы потоки{};
  Формирование_потоков(static_cast<int>(классов.size()), N, S, Классы_по_параллелям(классов),
                       названия, потоки);
  std::vector<Пара> итог;
  for (int s = 1; s <= kМаксимум_потоков; ++s)
    if (потоки(s, 1) || потоки(s, 2)) итог.emplace_back(потоки(s, 1), потоки(s, 2));
  EXPECT_EQ(названия(S).Текст(), "Название потока " + std::to_string(S));
  return итог;
}

TEST(Формирование_потоков, ПарыИзПервыхКлассовПотомОдиночки) {
  struct Случай {
    std::vector<int> классов;
    int S;
    std::vector<Пара> потоки;
  };
  const Случай kСлучаи[] = {
      {{2, 3}, 3, {{1, 2}, {3, 4}, {5, 0}}},
      {{2, 3}, 5, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
      {{2, 3}, 4, {{1, 2}, {3, 0}, {4, 0}, {5, 0}}},
      {{1, 1, 1}, 2, {{1, 2}, {3, 0}}},  // a pair across two year groups
      {{3}, 2, {{1, 2}, {3, 0}}},
      {{1}, 1, {{1, 0}}},
  };
  for (const auto& с : kСлучаи) {
    SCOPED_TRACE(::testing::Message() << "parallels " << с.классов.size() << ", S=" << с.S);
    EXPECT_EQ(Сформировать(с.классов, с.S), с.потоки);
  }
}

// Every composition of up to three senior year groups and every S in its
// limits: stream s ≤ N − S is the pair {2s − 1, 2s}, the later ones single
// classes in order, so every class is placed once and no stream is empty.
TEST(Формирование_потоков, ВсеСоставыИВсеКоличестваПотоков) {
  int случаев = 0;
  for (int k = 1; k <= 3; ++k)
    for (int a = 1; a <= 14; ++a)
      for (int b = 1; b <= (k >= 2 ? 14 : 1); ++b)
        for (int c = 1; c <= (k == 3 ? 14 : 1); ++c) {
          std::vector<int> классов{a, b, c};
          классов.resize(k);
          int N = 0;
          for (int n : классов) N += n;
          if (N > kМаксимум_классов) continue;
          for (int S = (N + 1) / 2; S <= N; ++S) {
            std::vector<Пара> ожидание;
            for (int s = 1; s <= N - S; ++s) ожидание.emplace_back(2 * s - 1, 2 * s);
            for (int x = 2 * (N - S) + 1; x <= N; ++x) ожидание.emplace_back(x, 0);
            ASSERT_EQ(Сформировать(классов, S), ожидание) << "N=" << N << " S=" << S;
            ++случаев;
          }
        }
  EXPECT_GT(случаев, 10000);
}

TEST(Формирование_потоков, КоличествоВнеПределовВнутренняяОстановка) {
  Вектор<Строка<25>, kМаксимум_потоков> названия{};
  Таблица_потоков_школы потоки{};
  for (int S : {2, 6}) {  // 5 classes: S must lie in 3..5
    EXPECT_THROW(Формирование_потоков(2, 5, S, Классы_по_параллелям({2, 3}), названия, потоки),
                 Исключение_процедуры);
  }
}

TEST(Пределы_потоков, МинимумМаксимумИСлучайноеКоличество) {
  Установить_главное_зерно(7);
  const auto классов = Классы_по_параллелям({3, 4, 2, 5, 5});
  for (int k = 1; k <= 3; ++k) {
    const int N = k == 1 ? 3 : k == 2 ? 7 : 9;
    for (int повтор = 0; повтор < 50; ++повтор) {
      int32 минимум = 0, максимум = 0, n = 0, S = 0;
      Количество_потоков_и_предельные_значения(классов, k, минимум, максимум, n, S);
      EXPECT_EQ(n, N);
      EXPECT_EQ(минимум, (N + 1) / 2);
      EXPECT_EQ(максимум, N);
      EXPECT_GE(S, минимум);
      EXPECT_LE(S, максимум);
    }
  }
  int32 k = 0;
  for (int повтор = 0; повтор < 50; ++повтор) {
    Количество_потоковых_параллелей(k);
    EXPECT_GE(k, 1);
    EXPECT_LE(k, 3);
  }
  Снять_главное_зерно();
}

TEST(Нагрузки_потоков, ОтОдногоДоТрёхИИхСумма) {
  Установить_главное_зерно(11);
  for (int S : {1, 5, 28}) {
    int32 всего = -1;
    Нагрузки_потоков нагрузки{};
    Вектор_нагрузки_потоков(S, всего, нагрузки);
    int сумма = 0;
    for (int s = 1; s <= S; ++s) {
      EXPECT_GE(нагрузки(s), 1);
      EXPECT_LE(нагрузки(s), 3);
      сумма += нагрузки(s);
    }
    EXPECT_EQ(всего, сумма);
    if (S < kМаксимум_потоков) {
      EXPECT_EQ(нагрузки(S + 1), 0);
    }
  }
  Снять_главное_зерно();
}

// A small school whose streams are calculated as step 17 does, checked as
// `korvella-cli check` does.
class Школа_потоков {
 public:
  Школа_потоков(int D, int L, int C) : з_(std::make_unique<тип_Главная_запись>()) {
    з_->Количество_учебных_дней_в_неделе = D;
    з_->Количество_уроков_в_день = L;
    з_->Количество_классов_в_школе = C;
    з_->Количество_классов_потоковых_параллелей = C;
    з_->Флаг_задачи_потоков = true;
  }
  тип_Главная_запись& з() { return *з_; }

  void Поток(int a, int b, int нагрузка) {
    const int s = ++з_->Количество_потоков_в_школе;
    з_->Таблица_потоков(s, 1) = a;
    з_->Таблица_потоков(s, 2) = b;
    з_->Вектор_нагрузки_для_протоков(s) = нагрузка;
    з_->Суммарная_потоковая_нагрузка += нагрузка;
  }
  // Hours taken from the class before the streams (sanitary prohibitions here).
  void Запретить(int класс, int от, int до) {
    for (int h = от; h <= до; ++h) з_->Таблица_санитарных_запрещений(класс, h) = 2;
  }

  bool Рассчитать(Ход_расчёта_потоков& ход) {
    auto& з = *з_;
    з.Расписание_для_потоков.Обнулить();
    Получить_таблицу_всех_текущих_запрещений(з);
    bool неудача = true;
    Процедуры_расписание_для_потоков(
        з.Количество_учебных_дней_в_неделе, з.Количество_уроков_в_день,
        з.Количество_классов_в_школе, з.Количество_потоков_в_школе, з.Суммарная_потоковая_нагрузка,
        з.Таблица_запрещений_на_проведение_уроков, з.Таблица_потоков,
        з.Вектор_нагрузки_для_протоков, неудача, з.Расписание_для_потоков, &ход);
    з.Готово_расписание_потоков = !неудача;
    return !неудача;
  }

  std::vector<std::string> Нарушения() const { return Проверка_расписания_потоков(*з_).нарушения; }
  int Потоков_с_двумя_уроками_в_день() const {
    return Проверка_расписания_потоков(*з_).потоков_с_двумя_уроками_в_день;
  }
  bool Расписание_пусто() const {
    for (int c = 1; c <= kМаксимум_классов; ++c)
      for (int h = 1; h <= kМаксимум_часов; ++h)
        if (з_->Расписание_для_потоков(c, h) != 0) return false;
    return true;
  }

 private:
  std::unique_ptr<тип_Главная_запись> з_;
};

// 6×6, four classes: {1,2} three lessons, {3} two, {4} three; class 1 never has
// a last lesson, class 3 nothing on Monday, class 4 only the first half of the week.
Школа_потоков Малая_школа() {
  Школа_потоков ш(6, 6, 4);
  ш.Поток(1, 2, 3);
  ш.Поток(3, 0, 2);
  ш.Поток(4, 0, 3);
  for (int d = 1; d <= 6; ++d) ш.Запретить(1, 6 * d, 6 * d);
  ш.Запретить(3, 1, 6);
  ш.Запретить(4, 19, 36);
  return ш;
}

TEST(Расписание_потоков, РаскраскаНаМалойШколеСоблюдаетВсеТриОграничения) {
  for (std::uint64_t зерно = 1; зерно <= 30; ++зерно) {
    SCOPED_TRACE(зерно);
    Установить_главное_зерно(зерно);
    auto ш = Малая_школа();
    Ход_расчёта_потоков ход;
    ASSERT_TRUE(ш.Рассчитать(ход));
    EXPECT_EQ(ход.путь, Ход_расчёта_потоков::Путь::Раскраска);
    EXPECT_EQ(ход.граница_раскраски, 36);
    EXPECT_GE(ход.попыток_раскраски, 1);
    EXPECT_EQ(ш.Нарушения(), std::vector<std::string>{});
    EXPECT_EQ(ш.Потоков_с_двумя_уроками_в_день(), 0);
    // Class 4's lessons lie in its first three days, both classes of stream 1 alike.
    auto& з = ш.з();
    for (int h = 19; h <= 36; ++h) EXPECT_EQ(з.Расписание_для_потоков(4, h), 0) << h;
    for (int h = 1; h <= 36; ++h)
      EXPECT_EQ(з.Расписание_для_потоков(1, h), з.Расписание_для_потоков(2, h)) << h;
  }
  Снять_главное_зерно();
}

// A stream of two lessons whose class is free on Monday only: one lesson a day
// is impossible, so the colouring uses up its tries and the fallback, which may
// put both lessons on one day, places them. The diagnosis before the step must
// not call such a stream impossible.
TEST(Расписание_потоков, ПослеНеудачнойРаскраскиРасставляетЗапасной) {
  Установить_главное_зерно(5);
  Школа_потоков ш(6, 6, 2);
  ш.Поток(1, 0, 2);
  ш.Поток(2, 0, 1);
  ш.Запретить(1, 7, 36);
  EXPECT_EQ(Диагностика_перед_расчётом(ш.з(), 17), std::vector<std::string>{});
  Ход_расчёта_потоков ход;
  ASSERT_TRUE(ш.Рассчитать(ход));
  EXPECT_TRUE(ход.раскраска_пробовалась);
  EXPECT_EQ(ход.попыток_раскраски, kПредел_попыток_раскраски_потоков);
  EXPECT_EQ(ход.путь, Ход_расчёта_потоков::Путь::Случайная_расстановка);
  EXPECT_EQ(ш.Нарушения(), std::vector<std::string>{});
  EXPECT_EQ(ш.Потоков_с_двумя_уроками_в_день(), 1);
  Снять_главное_зерно();
}

TEST(Расписание_потоков, КогдаРаскраскаПробуется) {
  struct Случай {
    int D, L, всего;
    bool пробуется;
  };
  // 5×7: the colouring stops one hour short of the week.
  const Случай kСлучаи[] = {{5, 7, 35, false}, {5, 7, 34, true}, {6, 6, 36, true},
                            {6, 6, 37, false}, {6, 6, 1, false}, {6, 6, 2, true}};
  Установить_главное_зерно(3);
  for (const auto& с : kСлучаи) {
    SCOPED_TRACE(::testing::Message() << с.D << "x" << с.L << " total " << с.всего);
    Школа_потоков ш(с.D, с.L, kМаксимум_классов);
    for (int осталось = с.всего; осталось > 0; осталось -= 3)
      ш.Поток(ш.з().Количество_потоков_в_школе + 1, 0, std::min(3, осталось));
    Ход_расчёта_потоков ход;
    ш.Рассчитать(ход);
    EXPECT_EQ(ход.раскраска_пробовалась, с.пробуется);
    EXPECT_EQ(ход.граница_раскраски, с.L == 7 ? 34 : 36);
  }
  Снять_главное_зерно();
}

TEST(Расписание_потоков, БольшеУроковЧемЧасовНеудачаИПустаяТаблица) {
  Установить_главное_зерно(9);
  Школа_потоков ш(6, 6, 13);
  for (int c = 1; c <= 13; ++c) ш.Поток(c, 0, 3);  // 39 lessons, 36 hours
  ш.з().Расписание_для_потоков(5, 5) = 7;          // a leftover the failure must clear
  Ход_расчёта_потоков ход;
  EXPECT_FALSE(ш.Рассчитать(ход));
  EXPECT_EQ(ход.путь, Ход_расчёта_потоков::Путь::Нет);
  EXPECT_TRUE(ш.Расписание_пусто());
  EXPECT_EQ(ш.Нарушения(), std::vector<std::string>{});  // not done and empty
  Снять_главное_зерно();
}

// Damages of a good result that the check must name.
TEST(Проверка_потоков, НаходитКаждоеНарушение) {
  struct Порча {
    const char* что;
    std::function<void(тип_Главная_запись&)> испортить;
    const char* слово;  // a word of the expected violation
  };
  // Hours of the good result: where stream s sits.
  auto Час_потока = [](const тип_Главная_запись& з, int класс, int n) {
    for (int h = 1, найдено = 0; h <= 36; ++h)
      if (з.Расписание_для_потоков(класс, h) != 0 && ++найдено == n) return h;
    return 0;
  };
  const Порча kПорчи[] = {
      {"два потока в один час",
       [&](auto& з) {
         const int h = Час_потока(з, 1, 1);
         з.Расписание_для_потоков(3, Час_потока(з, 3, 1)) = 0;
         з.Расписание_для_потоков(3, h) = 2;
       },
       "at once"},
      {"урок только у одного класса пары",
       [&](auto& з) { з.Расписание_для_потоков(2, Час_потока(з, 2, 1)) = 0; }, "only one"},
      {"урок в запрещённый час",
       [&](auto& з) { з.Таблица_санитарных_запрещений(4, Час_потока(з, 4, 2)) = 2; }, "sanitary"},
      {"урок основного расписания в час потока",
       [&](auto& з) { з.Школьное_расписание(3, Час_потока(з, 3, 1)) = 1; }, "main lesson"},
      {"класс в двух потоках", [](auto& з) { з.Таблица_потоков(2, 2) = 1; }, "in stream 1 and"},
      {"чужой поток в ячейке класса",
       [&](auto& з) { з.Расписание_для_потоков(4, Час_потока(з, 4, 1)) = 2; }, "does not hold"},
      {"не готово, но не пусто", [](auto& з) { з.Готово_расписание_потоков = false; }, "not done"},
      {"урок вне недели", [](auto& з) { з.Расписание_для_потоков(9, 3) = 1; }, "outside"},
  };
  for (const auto& порча : kПорчи) {
    SCOPED_TRACE(порча.что);
    Установить_главное_зерно(2);
    auto ш = Малая_школа();
    Ход_расчёта_потоков ход;
    ASSERT_TRUE(ш.Рассчитать(ход));
    порча.испортить(ш.з());
    const auto нарушения = ш.Нарушения();
    ASSERT_FALSE(нарушения.empty());
    bool названо = false;
    for (const auto& н : нарушения) названо = названо || н.find(порча.слово) != std::string::npos;
    EXPECT_TRUE(названо) << нарушения.front();
  }
  Снять_главное_зерно();
}

}  // namespace
}  // namespace korvella
