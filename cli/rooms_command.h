// `korvella-cli rooms` and `special-teachers`: the room assignment and the
// special-room teachers' chain of the finished timetable, run as a user would
// from the tabs, with every proposal taken; `show rooms` prints the room grid.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "cli/options.h"
#include "core/main_record.h"
#include "shell/environment.h"

namespace korvella::cli {

// --count: 0..56.
std::string Проверить_количество_кабинетов(const std::string& значение);

// Saves the room list (the proposed one, `кабинетов` rooms or the minimum) and
// gives every lesson without a room the first free one. Returns the exit code.
int Назначить_кабинеты(Среда& среда, std::optional<int> кабинетов, std::FILE* вывод);
// "Преподаватели спецпомещений" with autogeneration, every form continued.
int Построить_спецпреподавателей(Среда& среда, std::FILE* вывод);

// The room tab's grid, as `show rooms` prints it.
void Показать_кабинеты(const тип_Главная_запись& з, std::FILE* вывод);

int Команда_кабинеты(const Параметры& п);
int Команда_спецпреподаватели(const Параметры& п);

}  // namespace korvella::cli
