// The record's dates (days since 30 December 1899) and the toolkit's.
#pragma once

#include <QDate>

#include "core/dates.h"

namespace korvella {

inline QDate В_дату(double дата) {
  const Гражданская_дата г = Разложить_дату(дата);
  return QDate(г.год, г.месяц, г.день);
}

inline double Из_даты(QDate дата) {
  return Дата_из_гражданской(дата.year(), дата.month(), дата.day());
}

}  // namespace korvella
