// Days off laid out with each class's free hours per day known: the layout the
// calculation falls back on when the even layout's attempts found no week.
//
// Problem: each teacher keeps the number of days off his load plans (as in the
// even layout); the optional timetables have taken hours from the classes, so a
// class may need on some day nearly every teacher it has. A day off may go only
// where the teacher's classes can spare him: on that day each of them keeps more
// teacher–subject cells of working teachers than free hours.
//
// Method: a maximum flow of days off, source → teacher (his days off) → day (1
// where he may be off) → day's share of all days off → sink, by the labelling
// method of the even layout (the teachers' order decides among equal flows).
// A class short of cells on a day takes the day off from its teacher with the
// most cells there, a cell left with no day to spare for its hours takes one of
// its teacher's days off, an hour with fewer available teachers than free
// classes lowers its day's share, and a class whose cells do not fit the days
// their teachers work (the layout check's class condition) takes a day off from
// its teacher off on its fullest day; the flow is run again until nothing is
// short. The days an earlier layout kept a teacher at work (`не_отпускать`)
// give way where they would cost him a day off. This is tried with
// a margin of 2 (cells and teachers), then 1, then 0 for every class, day and hour, and the first
// margin that keeps every day off wins (else the one that keeps most). Nobody
// is off on the last day of the week, as in the even layout.
// Cost: a flow of at most 2·T units over T·D edges and a small flow per class
// per round, one round per edge taken away at most: milliseconds at 28 classes.
//
// Example:
//   Выходные_преподавателей выходные;
//   Вектор_преподавателей потеряно{};
//   Раскладка_выходных_по_свободным_часам({K, T, D, L, п, з.Таблица_запрещений_на_проведение_уроков,
//       з.Вектор_штатных_отказников_школы_от_первого_урока, з.Список_преподавателей},
//       Случайный_порядок_преподавателей(T), выходные, потеряно);
//   // потеряно(t): days off teacher t works on, because no layout left his classes enough
#pragma once

#include <vector>

#include "timetable/days_off.h"

namespace korvella {

struct Входы_раскладки_по_свободным_часам {
  int K = 0, T = 0, D = 0, L = 0;
  const Параллелепипед& параллелепипед;
  const Таблица_класс_час& запреты_классов;  // nonzero = no main lesson in that hour
  const Вектор_преподавателей& отказники;
  Вектор<тип_Запись_преподавателя, kМаксимум_преподавателей>& список_преподавателей;
  // Nonzero [d, t]: teacher t is not to be off on day d (a day off on which an
  // earlier layout found no week); null = none.
  const Таблица_день_преподаватель* не_отпускать = nullptr;
};

// `порядок`: teachers 1..T in the order they enter the network (empty = 1..T).
// `потеряно`(t): how many of teacher t's planned days off he has to work.
void Раскладка_выходных_по_свободным_часам(const Входы_раскладки_по_свободным_часам& входы,
                                          const std::vector<int>& порядок,
                                          Выходные_преподавателей& выходные,
                                          Вектор_преподавателей& потеряно);

}  // namespace korvella
