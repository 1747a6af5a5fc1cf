// The substitution log: a file of fixed 176-byte records without a header, one
// per confirmed substitution, in the order they were written; record k is shown
// with the number k. The file outlives the task until a new task clears it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/main_record.h"
#include "views/string_grid.h"

namespace korvella {

struct тип_Запись_журнала_замен {
  double Дата;  // working date of the substitution, whole days
  Строка<23> Кого_заменили;
  Строка<23> Кто_заменил;
  Строка<110> Дополнение;
  byte8 Класс;  // 1..28
  byte8 Урок;   // lesson within the day, 1..7
  byte8 резерв_169[7];
};
static_assert(sizeof(тип_Запись_журнала_замен) == 176);
static_assert(offsetof(тип_Запись_журнала_замен, Кого_заменили) == 8);
static_assert(offsetof(тип_Запись_журнала_замен, Кто_заменил) == 32);
static_assert(offsetof(тип_Запись_журнала_замен, Дополнение) == 56);
static_assert(offsetof(тип_Запись_журнала_замен, Класс) == 167);
static_assert(offsetof(тип_Запись_журнала_замен, Урок) == 168);

constexpr std::size_t kРазмер_записи_журнала = sizeof(тип_Запись_журнала_замен);

// A record with its texts cut to their fields and the padding zero.
тип_Запись_журнала_замен Запись_журнала(double дата, std::string_view кого, std::string_view кем,
                                        std::string_view дополнение, int класс, int урок);

// The whole records of the log; a missing log has none, and a torn last record
// (a write cut short) is not one. An unreadable log throws std::runtime_error.
std::vector<тип_Запись_журнала_замен> Чтение_журнала_замен(const std::filesystem::path& журнал);

// Appends a record at the end of the last whole one, creating the log when it is
// missing; the record is on the disk when this returns. Throws
// std::runtime_error when the write fails.
void Дописать_в_журнал_замен(const std::filesystem::path& журнал,
                             const тип_Запись_журнала_замен& запись);

// Removes record k (1-based): the other records, in order, go to `второй` beside
// the log, which is then renamed over it, so the log is whole at every moment.
// False when there is no record k. Throws std::runtime_error on a failed write.
bool Удаление_записи_журнала_замен(const std::filesystem::path& журнал,
                                   const std::filesystem::path& второй, int k);

// Таблица_журнала_замен: the header row and the records newest first.
Строковая_таблица Таблица_журнала_замен(const std::vector<тип_Запись_журнала_замен>& записи,
                                        const тип_Главная_запись& з);
// The record number in column 0 of a row; 0 for an empty cell.
int Номер_записи_в_строке(const Строковая_таблица& таблица, int строка);

inline constexpr const char* kЖурнал_пуст =
    "\rЗаписи в журнале замен преподавателей пока отсутствуют.";

}  // namespace korvella
