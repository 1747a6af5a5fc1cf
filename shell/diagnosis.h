// A fast look, before a calculation step runs, at conditions without which its
// timetable cannot exist. It is advisory: the calculation runs all the same, and
// data that pass may still fail. Each failed condition is one line in Russian
// naming the class, teacher, subject or day it concerns.
#pragma once

#include <string>
#include <vector>

#include "core/main_record.h"

namespace korvella {

// The calculation steps, in the order of the chain.
inline constexpr int kРасчётные_шаги[] = {8, 13, 17, 22, 29};

// The lines for calculation step `шаг` on the data as they stand; empty when every
// condition holds or the step has none (step 5, or a step of a task not chosen).
std::vector<std::string> Диагностика_перед_расчётом(const тип_Главная_запись& запись, int шаг);

// Whether the data of step `шаг` have been entered, so that its diagnosis says
// something about them: its task is chosen and the chain has reached the step or
// the one right before it.
bool Данные_шага_введены(const тип_Главная_запись& запись, int шаг);

// Can subjects of these weekly hours, each at most once a day, fill days with
// these free hours exactly? Both totals are taken equal (the class exactly
// full). The subject-day graph is complete, so Gale–Ryser decides it: they fit
// iff for every k the k largest subjects have at most the sum over the days of
// min(free that day, k) lessons. Returns the smallest k that fails, 0 when they
// fit. O(N log N + N·D).
int Предметов_не_умещается(std::vector<int> часы_предметов,
                           const std::vector<int>& свободных_в_день);

}  // namespace korvella
