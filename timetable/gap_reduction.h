// Уменьшение_окон_преподавателей: fewer gaps in the staff teachers' days of a
// finished main timetable.
//
// Problem: a gap is a free hour between a teacher's first and last lesson of a
// day. Among the weeks the legal moves reach (timetable/week_moves.h: every rule
// of the main timetable kept, each teacher's working days kept, the optional
// timetables untouched), find one with the fewest gaps of the staff teachers in
// all, then the fewest gaps of the worst teacher, then the earliest ends of the
// teachers' days.
//
// Method: simulated annealing over Kempe-chain moves. Half the moves are drawn
// where they can help a teacher with a gap (the first or the last lesson of his
// day into the gap, any of his lessons into it, an end lesson to another day
// beside his lessons there), the other half swap two random hours of a random
// class, half of them on the same day. Moves between days are drawn only where
// the class of the drawn lesson would not get a subject twice a day and both
// teachers work on the day they come to: a day's lesson counts (how many lessons
// each teacher gives that day) decide whether any order of the day leaves no gap,
// only moves between days change them, and drawn blindly nearly all of those
// break a rule. A move's effect is counted from the bit
// masks of the few teachers it touches; the energy is the total gaps plus a
// charge for gaps piled on one teacher; a legal move that does not raise it is
// taken, one that does with the probability the temperature gives. The budget is
// cut into 20 cycles, in each of which the temperature falls from 0.4 to 0.05.
// The best week met is kept and written back; the search ends when no teacher
// has a gap. It is deterministic: its random numbers are seeded from the week and
// the given seed, and it is counted in moves, so the same week gives the same
// result on any machine; the time limit, of processor time so that a machine
// busy with other work does not cut the search short, is only a cap.
//
// Cost: a move costs O(classes in its chain), about 0.15 µs on average since most
// are refused at the first rule; 4 million moves, the default, take about 0.6 s at
// 28 classes (bench/gaps_sweep), and most weeks without gaps end long before.
//
// Example:
//   Параметры_уменьшения_окон п;  // default budget and 1 s cap
//   const Итог_уменьшения_окон итог = Уменьшение_окон_преподавателей(запись, п);
//   std::printf("gaps %d -> %d in %.2f s\n", итог.до.окон, итог.после.окон, итог.секунд);
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "core/main_record.h"
#include "timetable/week_moves.h"

namespace korvella {

// What the search minimises, in this order.
struct Оценка_окон {
  int окон = 0;           // gaps of all staff teachers
  int худший = 0;         // gaps of the teacher with the most
  int концы_дней = 0;     // the teachers' last lessons' numbers, over their working days
  auto operator<=>(const Оценка_окон&) const = default;
};

struct Параметры_уменьшения_окон {
  std::int64_t ходов = 4'000'000;  // moves tried at most
  double секунд = 1.0;           // a cap of the processor time; 0 = none
  std::uint64_t зерно = 0;       // mixed with the week's own
  // Set from outside: the search ends with the best week found so far.
  const std::atomic<bool>* стоп = nullptr;
  // Sees the week after each move the search carries out (for tests).
  std::function<void(const Готовая_неделя&, const Ход_недели&)> после_хода;
};

struct Итог_уменьшения_окон {
  Оценка_окон до;
  Оценка_окон после;
  std::int64_t ходов = 0;      // moves tried
  std::int64_t применено = 0;  // moves carried out
  double секунд = 0;           // processor time
  bool по_времени = false;  // the time cap ended the search
};

// "gaps 312 -> 4 (worst teacher 12 -> 1) in 0.351 s, 120000 moves", for the
// command line.
std::string Сводка_уменьшения_окон(const Итог_уменьшения_окон& итог);

// Improves the main timetable of the record in place; the record changes only
// when the week found is better than the one it held. The record's main timetable
// must pass its check (Проверка_основного_расписания).
Итог_уменьшения_окон Уменьшение_окон_преподавателей(тип_Главная_запись& запись,
                                                    const Параметры_уменьшения_окон& параметры = {});

}  // namespace korvella
