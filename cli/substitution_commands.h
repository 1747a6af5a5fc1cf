// The substitution commands of korvella-cli: who is absent, who covers their
// lessons, the substitution timetable and its log, as the three substitution
// tabs would do them.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/options.h"
#include "core/dialogs.h"
#include "core/main_record.h"
#include "views/teacher_grid.h"

namespace korvella::cli {

// "KIND:NUM[,KIND:NUM...]"; nullopt when any item is not of that form.
std::optional<std::vector<Преподаватель>> Разобрать_преподавателей(const std::string& текст);
// "YYYY-MM-DD" as a record date; nullopt for anything else or a day the month lacks.
std::optional<double> Разобрать_дату(const std::string& текст);
// The substitution log beside the data file.
std::filesystem::path Путь_журнала_замен();

std::string Проверить_отсутствующих(const Параметры& п);
std::string Проверить_журнал(const Параметры& п);
std::string Проверить_вид_поиска(const std::string& значение);
std::string Проверить_дату(const std::string& значение);

// `show absent` and `show substitutions`: the grid of absent teachers and the
// substitution timetable (built on a copy: nothing is written).
void Показать_отсутствующих(const тип_Главная_запись& з, Диалоги& диалоги, std::FILE* вывод);
void Показать_расписание_замен(const тип_Главная_запись& з, Диалоги& диалоги, std::FILE* вывод);

int Команда_отсутствующие(const Параметры& п);
int Команда_замены(const Параметры& п);
int Команда_журнал(const Параметры& п);

}  // namespace korvella::cli
