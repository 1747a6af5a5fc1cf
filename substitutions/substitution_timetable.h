// The substitution timetable: for every teacher, the lessons he takes over from
// absent colleagues, laid out like the teacher timetable; and the confirmation
// that a substitution took place, which appends it to the log.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "core/main_record.h"
#include "substitutions/teacher_kinds.h"
#include "views/string_grid.h"

namespace korvella {

class Вкладка_расписание_замен {
 public:
  // Построение_вкладки_расписание_замен. Every cell's identity is rebuilt; a cell
  // whose substitution changed loses its state and logged mark, so a stale cell
  // never confirms a substitution that no longer exists.
  void Построение(тип_Главная_запись& з, Диалоги& диалоги);

  // "Только замены": the grid keeps only the teachers who take a lesson over.
  // Off, the grid is the whole timetable; the next build applies it.
  void Показывать_только_замены(bool только) { только_замены_ = только; }
  bool Только_замены() const { return только_замены_; }

  // The grid as shown.
  Строковая_таблица& Таблица() { return таблица_; }
  const Строковая_таблица& Таблица() const { return таблица_; }
  // The row of the whole timetable a shown row stands for (the cell information
  // of the record counts those); 0 for the header and outside the grid.
  int Строка_расписания(int строка) const;
  // Of the whole timetable.
  int Начало_раздела(Вид_преподавателя вид) const { return начало_[static_cast<int>(вид) - 1]; }
  // 0 not logged, 1 confirmation open, 2 logged; -1 for an empty cell (a shown row).
  int Состояние(const тип_Главная_запись& з, int столбец, int строка) const;

 private:
  // Drops the blocks of teachers without a substitution from the whole grid.
  void Отобрать_заменяющих(int L);

  Строковая_таблица таблица_;
  std::vector<int> строки_;  // shown row -> row of the whole timetable
  std::array<int, 4> начало_{};
  bool только_замены_ = false;
};

// What the confirmation form shows of a cell's substitution.
struct Данные_подтверждения {
  Преподаватель отсутствующий;
  Преподаватель заменяющий;
  std::string кого;  // names from the teacher lists
  std::string кем;
  int класс;
  std::string имя_класса;
  int урок;  // lesson within the day
};

// The substitution of a cell of the grid; none for an empty or fixed cell.
std::optional<Данные_подтверждения> Замена_ячейки(const тип_Главная_запись& з, int столбец,
                                                  int строка);

// Before the form opens: a cell already logged asks whether to log it again.
// False when there is nothing to confirm or the answer is "Нет".
bool Начать_подтверждение(const тип_Главная_запись& з, int столбец, int строка, Диалоги& диалоги);

// "Записать в журнал замен преподавателей": the record goes to the log (created
// when missing) and only then is the cell marked logged (today's date, state
// 2). A failed write (a read-only log, a folder in its place) is reported in
// the error window and the cell stays as it was. True when written; then
// `записей`, when given, gets the number of records the log has now.
bool Записать_замену_в_журнал(тип_Главная_запись& з, int столбец, int строка, double рабочая_дата,
                              std::string_view дополнение, const std::filesystem::path& журнал,
                              Диалоги& диалоги, std::int64_t* записей = nullptr);

}  // namespace korvella
