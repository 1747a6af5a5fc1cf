// The substitution log: a file of fixed 176-byte records without a header, one
// per confirmed substitution, in the order they were written; record k is shown
// with the number k. The file outlives the task, and a recalculation leaves it
// alone: it is the school's record of substitutions given.
//
// The log grows for years, so nothing here holds it whole: it is read a portion
// at a time (kЗаписей_в_порции records, about one screen of the log tab) and
// written by appending or, for a deletion, by copying portion by portion.
// Reading a portion costs one positioned read; a deletion copies the file once.
//
//   Обход_журнала_замен(Журнал_замен(), [&](std::int64_t номер,
//                                          const тип_Запись_журнала_замен& запись) {
//     if (запись.Дата >= начало_месяца) ++замен[запись.Кто_заменил.Текст()];
//     return true;  // false stops the walk
//   });
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/data_files.h"
#include "core/main_record.h"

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
static_assert(kРазмер_записи_журнала == kРазмер_записи_журнала_замен);
constexpr std::int64_t kЗаписей_в_порции = 256;

// A record with its texts cut to their fields and the padding zero.
тип_Запись_журнала_замен Запись_журнала(double дата, std::string_view кого, std::string_view кем,
                                        std::string_view дополнение, int класс, int урок);

// Every failure below is std::runtime_error whose text, in Russian, names the
// log and what is wrong (a folder in its place, no rights, a disk error), fit
// for the error window.

// The number of whole records; a missing log has none, and a torn last record
// (a write cut short) is not one.
std::int64_t Количество_записей_журнала_замен(const std::filesystem::path& журнал);

// Records `первый`, `первый` + 1, ... (numbers from 1), at most `количество`
// and no further than the last one.
std::vector<тип_Запись_журнала_замен> Записи_журнала_замен(const std::filesystem::path& журнал,
                                                           std::int64_t первый,
                                                           std::int64_t количество);

// Walks the records, oldest first (or newest first, as the log tab lists them),
// calling `обработать(номер, запись)` for each until it returns false. Only one
// portion of the log is in memory at a time.
using Обработка_записи_журнала =
    std::function<bool(std::int64_t номер, const тип_Запись_журнала_замен& запись)>;
void Обход_журнала_замен(const std::filesystem::path& журнал,
                         const Обработка_записи_журнала& обработать);
void Обход_журнала_замен_с_конца(const std::filesystem::path& журнал,
                                 const Обработка_записи_журнала& обработать);

// Appends a record at the end of the last whole one, creating the log when it is
// missing; the record is on the disk when this returns. Returns the number of
// records the log now has, so the caller need not read it again.
std::int64_t Дописать_в_журнал_замен(const std::filesystem::path& журнал,
                                     const тип_Запись_журнала_замен& запись);

// Removes record k: the other records, in order, go to `второй` beside the log,
// which is then renamed over it, so the log is whole at every moment. False
// when there is no record k. A log that cannot be written is refused before
// anything is copied, as an append would refuse it: the rename would otherwise
// put a writable file in place of a read-only one.
bool Удаление_записи_журнала_замен(const std::filesystem::path& журнал,
                                   const std::filesystem::path& второй, std::int64_t k);

// The log tab: seven columns; grid row r (from 1) of a log of n records shows
// record n − r + 1, its number padded, its date ("??.??.????" when the record's
// date is not a day), the names, the class name from the task and the remark.
constexpr int kСтолбцов_журнала = 7;
const std::array<std::string, kСтолбцов_журнала>& Заголовки_журнала_замен();
std::array<std::string, kСтолбцов_журнала> Строка_журнала_замен(
    const тип_Запись_журнала_замен& запись, std::int64_t номер, const тип_Главная_запись& з);

inline constexpr const char* kЖурнал_пуст =
    "\rЗаписи в журнале замен преподавателей пока отсутствуют.";

}  // namespace korvella
