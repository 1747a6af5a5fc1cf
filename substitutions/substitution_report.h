// The report of substitutions, kept for the payment of substitutes: for a period
// of working dates, per teacher and kind, the lessons he gave as a substitute and
// the lessons he missed while absent, with the totals.
//
// Problem: the log names its teachers as they were written, not by kind and
// number, and one name may stand in two kinds' lists (a staff teacher who also
// teaches divided groups).
//
// Method: the log's records are fed one at a time, so any reader, whole or
// streaming, can feed them; a record outside the period is passed over. Each
// name is looked up among the teachers of the kinds that take part. Of several teachers of one
// name, the absent one is who teaches the record's class at its lesson (on the weekday of its date
// first, then on any day, then at any time), the substitute the first one free at that lesson; a
// name no list holds any more stands as written, without kind and number, so the totals are always
// the records of the period.
//
// Cost: O(teachers) per record, and the class tables of the few teachers who
// share a name; the report holds one line per teacher, never the records.
//
//   Сбор_отчета_о_заменах сбор(запись, Начало_месяца(Сегодня()), Конец_месяца(Сегодня()));
//   for (const auto& р : Чтение_журнала_замен(Журнал_замен())) сбор.Учесть(р);
//   const Отчет_о_заменах отчет = сбор.Итог();
//   std::printf("%d given, %d missed\n", отчет.провёл, отчет.пропустил);
//   Строковая_таблица таблица = Таблица_отчета_о_заменах(отчет);
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/dialogs.h"
#include "core/main_record.h"
#include "substitutions/substitution_log.h"
#include "substitutions/teacher_kinds.h"
#include "views/string_grid.h"

namespace korvella {

struct Строка_отчета_о_заменах {
  int вид = 0;  // 1..4; 0 for a name no teacher list holds
  int номер = 0;
  std::string имя;
  int провёл = 0;     // lessons given as a substitute
  int пропустил = 0;  // lessons missed while absent
  bool operator==(const Строка_отчета_о_заменах&) const = default;
};

struct Отчет_о_заменах {
  double с = 0;
  double по = 0;
  // By kind and number; the names no list holds last, by name.
  std::vector<Строка_отчета_о_заменах> строки;
  int провёл = 0;
  int пропустил = 0;
};

class Сбор_отчета_о_заменах {
 public:
  // The period's first and last working dates, both included.
  Сбор_отчета_о_заменах(const тип_Главная_запись& з, double с, double по);
  void Учесть(const тип_Запись_журнала_замен& запись);
  Отчет_о_заменах Итог() const;

 private:
  // Who a logged name is; none when no list holds it.
  std::optional<Преподаватель> Кто(const std::string& имя, const тип_Запись_журнала_замен& запись,
                                   bool отсутствовал) const;
  Строка_отчета_о_заменах& Строка_для(const std::string& имя, std::optional<Преподаватель> кто);

  const тип_Главная_запись& з_;
  double с_;
  double по_;
  std::vector<Преподаватель> преподаватели_;
  std::vector<std::string> имена_;
  // kind (the unknown ones as 5), number, name
  std::map<std::tuple<int, int, std::string>, Строка_отчета_о_заменах> строки_;
};

// The whole log file's report (a missing log has no records).
Отчет_о_заменах Отчет_о_заменах_из_журнала(const тип_Главная_запись& з,
                                           const std::filesystem::path& журнал, double с,
                                           double по);

// The grid of the report window and spreadsheet: "Вид", "Номер", "ФИО",
// "Заменил уроков", "Пропустил уроков", a row per teacher and the row "Итого".
Строковая_таблица Таблица_отчета_о_заменах(const Отчет_о_заменах& отчет);
// The widths of its columns in the spreadsheet, in points.
std::vector<double> Ширины_отчета_о_заменах();

// "Отчет о заменах dd.mm.yyyy - dd.mm.yyyy.xml".
std::string Имя_файла_отчета_о_заменах(double с, double по);
// "Вывод в файл Excel" of the report window: that file in the Documents folder,
// asking before it replaces one; the planner is told where it went.
bool Вывод_отчета_о_заменах(const Отчет_о_заменах& отчет, Диалоги& диалоги);

}  // namespace korvella
