// Step 22 on chain-generated tasks (seeds 1..20) and on the worst case: a school
// where one class studying divided subjects has every hour taken, so that all
// 101 runs fail and the last one relaxes every day off and ban it may.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/chain_task.h"
#include "core/random.h"
#include "timetable/divided_timetable_step.h"
#include "tests/support/scripted_dialogs.h"

namespace korvella {
namespace {

constexpr int kЗадач = 20;

void Шаг_22(benchmark::State& state, int классов, const char* режим, bool невозможная) {
  std::vector<std::unique_ptr<тип_Главная_запись>> задачи;
  for (int зерно = 1; зерно <= kЗадач; ++зерно) {
    auto з = std::make_unique<тип_Главная_запись>();
    bench::Цепочка_командной_строки(*з, bench::Параметры_новой_задачи(классов, режим, "groups"),
                                    зерно, {}, 22);
    if (невозможная) {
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
    for (int i = 0; i < kЗадач; ++i) {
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
}

void BM_шаг_22_28_классов_6x6(benchmark::State& s) { Шаг_22(s, 28, "6x6", false); }
void BM_шаг_22_28_классов_5x7(benchmark::State& s) { Шаг_22(s, 28, "5x7", false); }
void BM_шаг_22_невозможный_28_классов_6x6(benchmark::State& s) { Шаг_22(s, 28, "6x6", true); }
void BM_шаг_22_невозможный_28_классов_5x7(benchmark::State& s) { Шаг_22(s, 28, "5x7", true); }

BENCHMARK(BM_шаг_22_28_классов_6x6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_шаг_22_28_классов_5x7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_шаг_22_невозможный_28_классов_6x6)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_шаг_22_невозможный_28_классов_5x7)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace korvella

BENCHMARK_MAIN();
