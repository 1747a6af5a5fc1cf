// Tabu search for a week of a layout the main loop gave up on.
//
// Problem: the days off are laid out and the main loop's iterations ran out,
// though such a layout nearly always has a week (an integer program finds one
// for every layout of the slow schools that were tried). Give every free hour of
// every class one of its lessons so that no teacher has two classes or an hour
// he is unavailable, and no class has a subject twice a day.
//
// Method: each class holds exactly its lessons in its free hours (the loop's
// partial week first, the rest placed greedily), so the loads always hold and
// only the violations are counted: a teacher's extra classes in an hour, his
// lessons in hours he is unavailable, a subject's extra lessons in a class's
// day. Each step swaps two lessons of one class, one of them violating: the
// best swap that is not tabu (a lesson may not go back to the hour it left for
// a few steps) unless it reaches a new best. Ties go to a fixed pseudo-random
// sequence, so the week depends on the inputs alone.
//
// Cost: O(K·D·L + cells·D·L) to start; a step scans every lesson once and swaps
// each violating one with the others of its class at O(1) a swap, so
// O(K·D·L + V·D·L) a step for V violating lessons. The step limit bounds it.
//
// Example:
//   Входы_поиска_недели входы{K, T, D, L, параллелепипед, запреты_классов, доступность};
//   Память_поиска_недели память;
//   // расписание and предметы hold the loop's partial week (or nothing)
//   if (Поиск_недели_с_запретами(входы, память, расписание, предметы))
//     Финальные_проверки(...);  // every free hour has its lesson
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "timetable/days_off.h"
#include "timetable/parallelepiped.h"

namespace korvella {

struct Входы_поиска_недели {
  int K = 0, T = 0, D = 0, L = 0;
  const Параллелепипед& параллелепипед;
  const Таблица_класс_час& запреты_классов;  // nonzero = no main lesson in that hour
  const Таблица_час_преподаватель& доступность;
  int предел_шагов = 0;  // 0 = Предел_шагов_поиска_недели(K, D, L)
  std::uint64_t зерно = 1;
  const std::atomic<bool>* стоп = nullptr;  // polled once a step: a set flag ends the search
};

// Working storage, reused from one search to the next.
struct Память_поиска_недели {
  std::vector<int> час_места, класс_места, ячейка_места, начало_класса;
  std::vector<int> группа_ячейки;
  std::vector<int> занятость;          // [час · (T + 1) + преподаватель]
  std::vector<int> уроков_группы_дня;  // [группа · (D + 1) + день]
  std::vector<int> запрет_до;  // [ячейка · (D·L + 1) + час]: tabu until that step
  std::vector<int> нарушающие;
};

int Предел_шагов_поиска_недели(int K, int D, int L);

// True when a week without violations was found; it is then written to
// `расписание` (teachers) and `предметы` (subjects). Otherwise both are left as
// they were. False at once when some class's lessons do not match its free hours.
bool Поиск_недели_с_запретами(const Входы_поиска_недели& входы, Память_поиска_недели& память,
                              Таблица_класс_час& расписание, Таблица_класс_час& предметы);

}  // namespace korvella
