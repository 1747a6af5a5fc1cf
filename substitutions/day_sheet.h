// The day's substitution sheet, pinned by the entrance in the morning: for one
// date, every lesson taken over — lesson, class, subject, the absent teacher,
// the substitute and the room.
//
// Two sources meet: the log holds the substitutions confirmed for a date; the
// substitution tables hold those planned for the absent teachers now ticked, by
// weekday, with no date. The planned ones belong to the date only when it is
// today or later, since the tables say nothing of a day gone by; a lesson of an
// absent teacher without a substitute yet shows as such, and one the log holds
// for that date already is not shown twice.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/main_record.h"
#include "substitutions/substitution_log.h"
#include "views/print_layout.h"

namespace korvella {

inline constexpr const char* kЗаменяющий_не_назначен = "(не назначен)";

struct Замена_дня {
  int урок = 0;
  int класс = 0;
  std::string имя_класса;
  std::string предмет;  // with the group of a divided lesson
  std::string кого;     // the absent teacher
  std::string кем;      // the substitute, or kЗаменяющий_не_назначен
  std::string кабинет;
  bool operator==(const Замена_дня&) const = default;
};

// "Понедельник" .. "Воскресенье".
const char* Название_дня_недели(int день);

// The log's records of the day, read record by record: a log of years is never
// held whole.
std::vector<тип_Запись_журнала_замен> Записи_журнала_дня(const std::filesystem::path& журнал,
                                                          double дата);

// The sheet's rows by lesson, then class, then absent teacher. `сегодня` decides
// whether the planned substitutions take part.
std::vector<Замена_дня> Замены_дня(const тип_Главная_запись& з, double дата, double сегодня,
                                   const std::vector<тип_Запись_журнала_замен>& журнал);

// The rows as the one table of the printed sheet.
Таблица_печати Таблица_замен_дня(const std::vector<Замена_дня>& замены);

}  // namespace korvella
