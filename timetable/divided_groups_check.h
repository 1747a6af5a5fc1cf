// Checks the divided-group data of a record against the rules the steps keep,
// knowing nothing of how the data were made: the curriculum and the rows with
// their two teachers as step 21 leaves them, and the divided-group timetable.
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

// Whether the divided-group timetable is done in this task.
bool Расписание_разделений_построено(const тип_Главная_запись& з);

// Each (class, subject) with load l has exactly l hours on l different days,
// each with the row's two teachers; no teacher in two places in one hour; no
// divided hour where an earlier timetable (special rooms, sanitary, part-time
// teachers, streams) had taken it; no teacher with a first-lesson ban in
// lesson 1; no main lesson in a divided hour; nothing outside the week.
Итог_проверки_расписания Проверка_расписания_разделений(const тип_Главная_запись& з);

}  // namespace korvella
