// What a hand move costs the planner's click on a 28-class task with every
// optional task (the week `korvella-cli new --seed 3 --classes 28 --mode M
// --tasks rooms,parttime,streams,groups` gives): picking a lesson (the check of
// the week and the places of the lesson, a plan for each hour) and a move with
// its undo.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/chain_task.h"
#include "timetable/hand_moves.h"

namespace korvella {
namespace {

const тип_Главная_запись& Задача(const char* режим) {
  static std::unique_ptr<тип_Главная_запись> задачи[2];
  auto& з = задачи[режим[0] == '6' ? 0 : 1];
  if (!з) {
    з = std::make_unique<тип_Главная_запись>();
    bench::Цепочка_командной_строки(
        *з, bench::Параметры_новой_задачи(28, режим, "rooms,parttime,streams,groups"), 3);
  }
  return *з;
}

// Every lesson that may be picked, one after another, as clicks would pick them.
void Выбор_урока(benchmark::State& состояние, const char* режим) {
  const тип_Главная_запись& з = Задача(режим);
  if (Неделя_не_для_переносов(з)) {
    состояние.SkipWithError("no finished week");
    return;
  }
  std::vector<std::pair<int, int>> уроки;
  {
    const Ручной_перенос перенос(з);
    for (int c = 1; c <= перенос.Неделя().Классов(); ++c)
      for (int h = 1; h <= перенос.Неделя().Часов(); ++h)
        if (!перенос.Закреплён(c, h)) уроки.emplace_back(c, h);
  }
  std::size_t i = 0;
  for (auto _ : состояние) {
    const auto [c, h] = уроки[i++ % уроки.size()];
    benchmark::DoNotOptimize(Неделя_не_для_переносов(з));
    const Ручной_перенос перенос(з);
    benchmark::DoNotOptimize(перенос.Места(c, h));
  }
}
BENCHMARK_CAPTURE(Выбор_урока, 6x6, "6x6")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Выбор_урока, 5x7, "5x7")->Unit(benchmark::kMicrosecond);

// The first legal move of the week written and undone, rooms and fingerprints included.
void Перенос_и_отмена(benchmark::State& состояние) {
  auto з = std::make_unique<тип_Главная_запись>(Задача("6x6"));
  const Ручной_перенос перенос(*з);
  План_переноса план;
  for (int c = 1; c <= перенос.Неделя().Классов() && !план.ход.классов; ++c)
    for (int h = 2; h <= перенос.Неделя().Часов() && !план.ход.классов; ++h)
      if (const auto п = перенос.План(c, 1, h); п.Разрешён()) план = п;
  if (!план.ход.классов) {
    состояние.SkipWithError("no legal move from a first lesson");
    return;
  }
  История_переносов история;
  for (auto _ : состояние) {
    история.Перенести(*з, план.ход);
    история.Отменить(*з);
  }
}
BENCHMARK(Перенос_и_отмена)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvella

BENCHMARK_MAIN();
