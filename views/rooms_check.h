// Checks of the room assignment that the record alone lets one judge.
#pragma once

#include "core/check_result.h"
#include "core/main_record.h"

namespace korvella {

// The rooms, once their list is saved: every room number within the list and on
// a lesson that exists; no room twice in one slot (special-room lessons, staff
// and part-timer lessons and both groups of divided lessons together); the
// occupancy matrix exactly the union of those; and in every slot that its state
// marks as done, every lesson (each group of a divided lesson) with its room.
// Counts the lessons (groups) holding a room.
Итог_проверки_расписания Проверка_расписания_кабинетов(const тип_Главная_запись& запись);

}  // namespace korvella
