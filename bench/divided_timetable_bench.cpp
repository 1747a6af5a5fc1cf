// Step 22 on chain-generated tasks (seeds 1..20) and on impossible ones: a
// school where one class studying divided subjects has every hour taken, so that
// all 101 runs fail and the last one relaxes every day off and ban it may. The
// worst case is the largest such school: 28 classes each with 3 lessons of all
// 3 divided subjects (252 lessons) and the most teachers steps 19 and 20 allow
// (16 a subject), most with two planned days off, so that the last run makes
// all 3·48 corrections (about 90 of them relax something) with 12·28 + 1
// colourings after each: some 82,000 colourings of 252 lessons in all.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/chain_task.h"
#include "core/random.h"
#include "timetable/divided_groups.h"
#include "timetable/divided_timetable_step.h"
#include "tests/support/scripted_dialogs.h"

namespace korvella {
namespace {

constexpr int kЗадач = 20;

double Нагрузка_уроков(const тип_Главная_запись& з) {
  int уроков = 0;
  for (int r = 1; r <= з.Количество_строк_ТРПН_с_разделениями; ++r)
    уроков += з.Нагрузки_строк_ТРПН(r);
  return уроков;
}

enum class Школа { Сгенерированная, Невозможная, Наибольшая_невозможная };

// The generated curriculum replaced by the largest one, with steps 19–21 redone
// for it.
void Наибольший_план(тип_Главная_запись& з) {
  Диалоги_по_сценарию диалоги;
  з.Количество_предметов_с_разделениями = kМаксимум_предметов_с_разделениями;
  for (int c = 1; c <= з.Количество_классов_в_школе; ++c) {
    з.Вектор_с_количеством_предметов(c) = kМаксимум_предметов_с_разделениями;
    for (int s = 1; s <= kМаксимум_предметов_с_разделениями; ++s) {
      з.Таблица_нагрузок_классов_по_предметам(c, s) = kНаибольшая_нагрузка_класса_по_предмету;
      з.Таблица_с_количеством_групп_по_предметам(c, s) = kГрупп_в_классе;
    }
  }
  for (int s = 1; s <= kМаксимум_предметов_с_разделениями; ++s)
    з.Список_предметов_с_разделениями(s) = "Ин.яз." + std::to_string(s);
  Вектор_преподавателей_по_предметам_с_разделением(з);
  for (int s = 1; s <= kМаксимум_предметов_с_разделениями; ++s)
    з.Вектор_с_количеством_преподавателей_по_предметам_с_разделениями(s) =
        2 * з.Минимум_преподавателей_по_предметам_с_разделениями(s);
  Вектор_запрета_на_первый_урок_разделителей(з);
  Генерация_ТРПН_с_разделениями(з, диалоги);
}

void Шаг_22(benchmark::State& state, int классов, const char* режим, Школа школа) {
  std::vector<std::unique_ptr<тип_Главная_запись>> задачи;
  const int задач = школа == Школа::Наибольшая_невозможная ? 3 : kЗадач;
  for (int зерно = 1; зерно <= задач; ++зерно) {
    auto з = std::make_unique<тип_Главная_запись>();
    bench::Цепочка_командной_строки(*з, bench::Параметры_новой_задачи(классов, режим, "groups"),
                                    зерно, {}, 22);
    if (школа == Школа::Наибольшая_невозможная) Наибольший_план(*з);
    if (школа != Школа::Сгенерированная) {
      int c = 1;
      while (з->Вектор_с_количеством_предметов(c) == 0) ++c;
      for (int h = 1; h <= 36; ++h) з->Таблица_санитарных_запрещений(c, h) = 1;
    }
    задачи.push_back(std::move(з));
  }
  auto з = std::make_unique<тип_Главная_запись>();
  Диалоги_по_сценарию диалоги;
  Оболочка оболочка;
  Среда среда{*з, диалоги, оболочка};
  std::int64_t нс = 0, наибольшее_нс = 0, готово = 0, расчётов = 0, прогонов = 0, корректировок = 0;
  for (auto _ : state) {
    for (int i = 0; i < задач; ++i) {
      state.PauseTiming();
      std::memcpy(з.get(), задачи[i].get(), sizeof(тип_Главная_запись));
      Установить_главное_зерно(1000 + i);
      Модель_расписания_разделений модель(среда);
      модель.Активировать();
      state.ResumeTiming();
      const auto начало = std::chrono::steady_clock::now();
      готово += модель.Рассчитать() == Модель_расчётного_шага::Итог::Готово;
      const auto прошло = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::steady_clock::now() - начало)
                              .count();
      нс += прошло;
      наибольшее_нс = std::max<std::int64_t>(наибольшее_нс, прошло);
      прогонов += модель.Прогонов();
      корректировок += модель.Корректировок();
      ++расчётов;
    }
  }
  state.counters["ms_per_task"] = 1e-6 * нс / расчётов;
  state.counters["ms_worst"] = 1e-6 * наибольшее_нс;
  state.counters["runs"] = static_cast<double>(прогонов) / расчётов;
  state.counters["relaxations"] = static_cast<double>(корректировок) / расчётов;
  state.counters["done"] = static_cast<double>(готово) / расчётов;
  state.counters["lessons"] = Нагрузка_уроков(*задачи.front());
  state.counters["teachers"] = задачи.front()->Общее_количество_преподавателей_с_разделениями;
}

void BM_шаг_22_28_классов_6x6(benchmark::State& s) { Шаг_22(s, 28, "6x6", Школа::Сгенерированная); }
void BM_шаг_22_28_классов_5x7(benchmark::State& s) { Шаг_22(s, 28, "5x7", Школа::Сгенерированная); }
void BM_шаг_22_невозможный_28_классов_6x6(benchmark::State& s) {
  Шаг_22(s, 28, "6x6", Школа::Невозможная);
}
void BM_шаг_22_невозможный_28_классов_5x7(benchmark::State& s) {
  Шаг_22(s, 28, "5x7", Школа::Невозможная);
}
void BM_шаг_22_наибольший_невозможный_6x6(benchmark::State& s) {
  Шаг_22(s, 28, "6x6", Школа::Наибольшая_невозможная);
}
void BM_шаг_22_наибольший_невозможный_5x7(benchmark::State& s) {
  Шаг_22(s, 28, "5x7", Школа::Наибольшая_невозможная);
}

BENCHMARK(BM_шаг_22_28_классов_6x6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_шаг_22_28_классов_5x7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_шаг_22_невозможный_28_классов_6x6)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_шаг_22_невозможный_28_классов_5x7)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_шаг_22_наибольший_невозможный_6x6)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_шаг_22_наибольший_невозможный_5x7)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace korvella

BENCHMARK_MAIN();
