// The room timetable tab as logic: the time-choice grid of the side panel (one row
// a slot, coloured by how far its room assignment has come), the room grid (one
// block of L rows a room, each lesson in the row of its room), the occupancy of
// the special rooms, and what the tool bar and the side panel may do.
#pragma once

#include "core/dialogs.h"
#include "core/main_record.h"
#include "views/rooms.h"
#include "views/string_grid.h"

namespace korvella {

// The work tables of the special rooms, [room, slot]: the class, the room's own
// number (which selects its subject) and the special-room teacher.
struct Короткие_расписания_спецпомещений {
  Матрица<int32, kМаксимум_спецпомещений, kМаксимум_часов> классы{};
  Матрица<int32, kМаксимум_спецпомещений, kМаксимум_часов> предметы{};
  Матрица<int32, kМаксимум_спецпомещений, kМаксимум_часов> спецпреподаватели{};
};

void Построение_коротких_расписаний_спецпомещений(const тип_Главная_запись& запись,
                                                  Короткие_расписания_спецпомещений& таблицы);

// Texts of a lesson in the room grid.
std::string Текст_урока_в_кабинете(const тип_Главная_запись& запись, Вид_занятий вид,
                                   const Занятие_в_часе& занятие, int час, int группа);

class Вкладка_расписание_кабинетов {
 public:
  static constexpr const char* kСписок_не_сформирован = "Список кабинетов еще не сформирован.";

  // Построение_вкладки_расписание_кабинетов: what the record gains first (the
  // special rooms' lessons entered into the occupancy matrix once, nothing left
  // to do for divided lessons when there are none), then Заполнение.
  void Построение(тип_Главная_запись& запись, Диалоги& диалоги);
  // Both grids and the tab's controls from the record as it is.
  void Заполнение(const тип_Главная_запись& запись);
  // The room grid again from the record (after a room was given or taken back).
  void Заполнить_сетку_кабинетов(const тип_Главная_запись& запись);
  // What "Вывод в файл Excel" needs first: the room list saved.
  bool Вывод_в_файл_возможен(const тип_Главная_запись& запись, Диалоги& диалоги) const;
  // "Вывод в файл Excel": the room grid to "Расписание кабинетов.xml" in the
  // Documents folder. True when written.
  bool Вывод_в_файл(const тип_Главная_запись& запись, Диалоги& диалоги) const;
  // The message of a tab shown without a saved list.
  void Сообщить_о_списке(const тип_Главная_запись& запись, Диалоги& диалоги) const;

  Строковая_таблица& Таблица_времени() { return время_; }
  const Строковая_таблица& Таблица_времени() const { return время_; }
  Строковая_таблица& Таблица_кабинетов() { return кабинеты_; }
  const Строковая_таблица& Таблица_кабинетов() const { return кабинеты_; }
  const Короткие_расписания_спецпомещений& Короткие_расписания() const { return короткие_; }

  // The tool bar and the side panel after the last build.
  bool Список_кабинетов_доступен() const { return список_доступен_; }
  bool Назначение_доступно() const { return назначение_доступно_; }
  int Выбранный_тип() const { return тип_; }

  // Radio group click: which lessons the time grid is about.
  void Выбрать_тип(тип_Главная_запись& запись, int тип);
  // The slot of a time-grid row, 0 for the header and outside the week.
  int Час_строки(int строка) const;
  // The state a time-grid row is painted with; -1 when it is not painted.
  int Состояние_строки(const тип_Главная_запись& запись, int строка) const;

 private:
  void Разметка_времени(const тип_Главная_запись& запись);
  void Разметка_кабинетов(const тип_Главная_запись& запись);
  void Записать(const тип_Главная_запись& запись, int кабинет, int час, std::string текст);

  Строковая_таблица время_;
  Строковая_таблица кабинеты_;
  Короткие_расписания_спецпомещений короткие_;
  bool список_доступен_ = false;
  bool назначение_доступно_ = false;
  bool основное_готово_ = false;
  int тип_ = 0;
};

}  // namespace korvella
