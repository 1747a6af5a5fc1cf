// Checks the divided-group data of a record against the rules the steps keep,
// knowing nothing of how the data were made: the curriculum and the rows with
// their two teachers as step 21 leaves them.
#pragma once

#include "core/check_result.h"
#include "core/main_record.h"

namespace korvella {

// Whether step 21 has been passed in this task (the check has something to judge).
bool Распределение_с_разделениями_пройдено(const тип_Главная_запись& з);

// Every load 0..3 with two groups exactly where it is positive; the rows in
// (class, subject) order, one per positive load; every row with two distinct
// teachers of its subject, each giving the row's lessons; each teacher's load
// the column sum and at most 24.
Итог_проверки_расписания Проверка_распределения_с_разделениями(const тип_Главная_запись& з);

}  // namespace korvella
