/*
 * Gives each grid two fixed column widths. Every day column gets a rounded share of the window
 * width minus a fixed allowance.
 */
#include "views/column_widths.h"

#include <cmath>

namespace korvella {
namespace {

int Доля_дня(int ширина_окна, int запас, int дней) {
  // Zero or negative days give width 0 instead of dividing by zero.
  if (дней <= 0) return 0;
  return static_cast<int>(std::lround(static_cast<double>(ширина_окна - запас) / дней));
}

}  // namespace

Ширины_столбцов Ширины_столбцов_классов(int ширина_окна, int дней) {
  // For example, width 1000 with 6 days gives (1000−159)/6 = 140.17, which rounds to 140.
  return {60, 47, Доля_дня(ширина_окна, 159, дней)};
}

Ширины_столбцов Ширины_столбцов_преподавателей(int ширина_окна, int дней) {
  return {162, 47, Доля_дня(ширина_окна, 261, дней)};
}

Ширины_столбцов Ширины_столбцов_кабинетов(int ширина_окна, int ширина_панели, int дней) {
  return {130, 47, Доля_дня(ширина_окна, ширина_панели + 234, дней)};
}

}  // namespace korvella
