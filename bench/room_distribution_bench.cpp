// "Распределить кабинеты" on the largest week: 28 classes with a lesson in every
// slot of 6×6, one in five of them divided in two groups, and every room of the
// list needed; once on an empty distribution and once with a tenth of the lessons
// already in rooms of their own choosing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

#include "core/main_record.h"
#include "views/room_distribution.h"

namespace korvella {
namespace {

std::unique_ptr<тип_Главная_запись> Полная_неделя(bool с_выбором_вручную) {
  auto з = std::make_unique<тип_Главная_запись>();
  Обнулить_запись(*з);
  з->Количество_учебных_дней_в_неделе = 6;
  з->Количество_уроков_в_день = 6;
  з->Количество_классов_в_школе = kМаксимум_классов;
  з->Готово_основное_расписание = true;
  з->Готово_расписание_разделений = true;
  std::mt19937 г(2024);
  int наибольший = 0;
  for (int s = 1; s <= 36; ++s) {
    int нужно = 0;
    for (int c = 1; c <= kМаксимум_классов; ++c) {
      if (г() % 5 == 0) {
        з->Расписание_для_разделений(c, s) = 1;
        з->Преподаватели_расписания_разделений(c, s) = {1 + static_cast<int>(г() % 56),
                                                         1 + static_cast<int>(г() % 56)};
        нужно += 2;
      } else {
        з->Школьное_расписание(c, s) = 1 + static_cast<int>(г() % 112);
        нужно += 1;
      }
    }
    наибольший = std::max(наибольший, нужно);
  }
  з->Количество_кабинетов = std::min(наибольший, kМаксимум_кабинетов);
  з->Список_кабинетов_сохранен = true;
  if (с_выбором_вручную)
    for (int s = 1; s <= 36; ++s)
      for (int c = 1; c <= kМаксимум_классов; c += 10)
        if (з->Школьное_расписание(c, s) > 0) {
          const int k = 1 + static_cast<int>(г() % з->Количество_кабинетов);
          if (з->Матрица_занятости_кабинетов(k, s)) continue;
          з->Расписание_кабинетов(c, s) = k;
          з->Матрица_занятости_кабинетов(k, s) = 1;
        }
  return з;
}

void Распределять(benchmark::State& state, bool с_выбором_вручную) {
  const auto исходная = Полная_неделя(с_выбором_вручную);
  auto з = std::make_unique<тип_Главная_запись>();
  int дано = 0;
  for (auto _ : state) {
    state.PauseTiming();
    *з = *исходная;
    state.ResumeTiming();
    дано = Распределение_кабинетов(*з).дано;
    benchmark::DoNotOptimize(дано);
  }
  state.counters["lessons_given"] = дано;
}

void BM_неделя_28_классов(benchmark::State& state) { Распределять(state, false); }
void BM_неделя_28_классов_с_выбором_вручную(benchmark::State& state) { Распределять(state, true); }

BENCHMARK(BM_неделя_28_классов)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_неделя_28_классов_с_выбором_вручную)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvella

BENCHMARK_MAIN();
