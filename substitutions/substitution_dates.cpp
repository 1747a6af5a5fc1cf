/*
 * Holds today and the working date as shared globals; both start as today and are reset together
 * on each refresh.
 */
#include "substitutions/substitution_dates.h"

#include "core/dates.h"

namespace korvella {

double Текущая_дата = Сегодня();
double Рабочая_дата = Текущая_дата;

void Обновить_даты_замен() {
  Текущая_дата = Сегодня();
  Рабочая_дата = Текущая_дата;
}

}  // namespace korvella
