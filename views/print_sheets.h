// The weeks of the three timetable tabs as tables to print: one table a class,
// a teacher (every kind whose timetable is filled) or a room, each cut from the
// tab's own grid, so the paper says what the screen says.
#pragma once

#include <optional>
#include <vector>

#include "core/dialogs.h"
#include "core/main_record.h"
#include "views/print_layout.h"
#include "views/teacher_grid.h"

namespace korvella {

// Every class, or class `класс` (1..C) alone; none for a class outside the school.
std::vector<Таблица_печати> Таблицы_классов(const тип_Главная_запись& з, int класс = 0);

// Every teacher whose section the tab fills, in the tab's order.
std::vector<Преподаватель> Преподаватели_для_печати(const тип_Главная_запись& з);

// Every such teacher, or one alone (none when he is not among them). A teacher
// found twice in one hour is reported through `диалоги`, as the tab does.
std::vector<Таблица_печати> Таблицы_преподавателей(
    const тип_Главная_запись& з, Диалоги& диалоги,
    std::optional<Преподаватель> один = std::nullopt);

// Every room of the saved list; none without one.
std::vector<Таблица_печати> Таблицы_кабинетов(const тип_Главная_запись& з);

}  // namespace korvella
