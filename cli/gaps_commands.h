// The teachers' gaps from the command line: `stats` prints them, `improve` runs
// their reduction again on the finished week (as the main window's action does)
// and saves the week when it got better.
#pragma once

#include <cstdio>
#include <string>

#include "cli/options.h"
#include "core/main_record.h"

namespace korvella::cli {

// The gaps of the staff teachers and of all teachers whose timetable is done.
void Напечатать_окна(const тип_Главная_запись& з, std::FILE* вывод);

// --seconds: a positive number of seconds.
std::string Проверить_секунды(const std::string& значение);

int Команда_статистика(const Параметры& п);
int Команда_улучшить(const Параметры& п);

}  // namespace korvella::cli
