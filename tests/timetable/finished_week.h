// Finished weeks for the tests of the moves and the gap reduction, and what the
// rules of a finished week ask, read from the record on its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/main_record.h"

namespace korvella::тест {

// A finished week from its cells: one string a class with D·L words, "t/s" a
// lesson of teacher t in subject s, "x" an hour the union table forbids. The
// load rows are those the cells make; `запреты` are the teachers with a
// first-lesson ban.
std::unique_ptr<тип_Главная_запись> Неделя_из_ячеек(int D, int L, int T, int N,
                                                    const std::vector<std::string>& классы,
                                                    const std::vector<int>& запреты = {});

// A school made backwards from a random week (Школа_из_недели) with its main
// timetable calculated by step 29, the gaps left as the calculation made them;
// every `шаг_запретов`-th teacher has a first-lesson ban.
std::unique_ptr<тип_Главная_запись> Рассчитанная_неделя(int D, int L, int K, int T, unsigned зерно,
                                                        int шаг_запретов = 4);

// Per staff teacher (index 1..T): the days he has lessons on, as bits.
std::vector<unsigned> Рабочие_дни(const тип_Главная_запись& з);
// Per staff teacher: his lessons in the first hour of a day.
std::vector<int> Первые_уроки(const тип_Главная_запись& з);
// Gaps of all staff teachers, counted lesson by lesson.
int Окна_по_записи(const тип_Главная_запись& з);

}  // namespace korvella::тест
