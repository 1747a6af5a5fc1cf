// The sheets the program prints, for the print window and `korvella-cli print`:
// the class, teacher and room timetables, the substitution timetable and the
// day's substitutions. What each needs before it can be printed, whom one may
// print alone, and the document itself with its title line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "core/main_record.h"
#include "substitutions/substitution_log.h"
#include "views/print_layout.h"
#include "views/teacher_grid.h"

namespace korvella {

enum class Лист_печати { Классы, Преподаватели, Кабинеты, Замены, Замены_дня };

inline constexpr Лист_печати kЛисты_печати[] = {Лист_печати::Классы, Лист_печати::Преподаватели,
                                                Лист_печати::Кабинеты, Лист_печати::Замены,
                                                Лист_печати::Замены_дня};

// "Расписание классов", ..., "Замены на день".
const char* Название_листа(Лист_печати лист);

// The text of the error window when the sheet has nothing to print yet; empty
// when it can be printed.
std::string Препятствие_печати(const тип_Главная_запись& з, Лист_печати лист);

// A week is wider than high; the day's list is a column.
bool Альбомная_ориентация(Лист_печати лист);

// The tables of the substitution timetable: one a teacher who covers a lesson.
std::vector<Таблица_печати> Таблицы_расписания_замен(const тип_Главная_запись& з, Диалоги& диалоги);

struct Что_печатать {
  Лист_печати лист = Лист_печати::Классы;
  int класс = 0;                               // classes: 1..C alone, 0 every one
  std::optional<Преподаватель> преподаватель;  // teachers: one alone, none every one
  double дата = 0;                             // the day's substitutions
  std::string школа;
};

// The document with its title line: the school, what it is (with the class's or
// teacher's name when one is printed alone) and the date — the day's for its
// substitutions, else today's. `журнал` is the substitution log's records.
Документ_печати Документ_для_печати(const тип_Главная_запись& з, const Что_печатать& что,
                                    double сегодня,
                                    const std::vector<тип_Запись_журнала_замен>& журнал,
                                    Диалоги& диалоги);

}  // namespace korvella
