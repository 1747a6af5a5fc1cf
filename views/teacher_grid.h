// The teacher timetable tab: the class timetables of the main record turned
// inside out, one block of L rows per teacher, in four sections (special-room,
// part-time, divided-group and staff teachers). A section takes room only once
// its timetable is done; a teacher found twice in one slot is reported and the
// later class wins the cell.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "core/main_record.h"
#include "views/cell_detail.h"
#include "views/colour_matrix.h"
#include "views/string_grid.h"

namespace korvella {

// Teacher kinds, in the order of the sections.
enum class Вид_преподавателя { Спецпомещений = 1, Совместитель = 2, Разделений = 3, Штатный = 4 };

// A teacher: his kind and his number within it.
struct Преподаватель {
  Вид_преподавателя вид;
  int номер;
  bool operator==(const Преподаватель&) const = default;
};

// The name of teacher n of a kind, from his kind's list.
std::string ФИО_преподавателя(const тип_Главная_запись& з, Вид_преподавателя вид, int n);

// Teachers of a kind as the record counts them (within the list's limit), before
// the done flags.
int Количество_преподавателей_вида(const тип_Главная_запись& з, Вид_преподавателя вид);
// A section takes its rows once the timetable its teachers work in is done.
bool Раздел_занимает_строки(const тип_Главная_запись& з, Вид_преподавателя вид);
// Its rows are filled only when its own timetable exists as well (special-room
// teachers: their own timetable besides the rooms').
bool Раздел_заполняется(const тип_Главная_запись& з, Вид_преподавателя вид);

class Вкладка_расписание_преподавателей {
 public:
  explicit Вкладка_расписание_преподавателей(
      Матрица_раскраски& раскраска = Матрица_раскраски_преподавателей);

  Строковая_таблица& Таблица() { return таблица_; }
  const Строковая_таблица& Таблица() const { return таблица_; }
  const Матрица_раскраски& Раскраска() const { return раскраска_; }
  int Код_цвета(int столбец, int строка) const { return Код_ячейки(раскраска_, столбец, строка); }

  // Построение_вкладки_расписание_преподавателей.
  void Построение(const тип_Главная_запись& з, Диалоги& диалоги);

  // First row and teacher count of a section after the last build.
  int Начало_раздела(Вид_преподавателя вид) const { return начало_[Индекс(вид)]; }
  int Размер_раздела(Вид_преподавателя вид) const { return размер_[Индекс(вид)]; }

  // The tool bar after the last build.
  bool Уведомление_видно() const { return уведомление_видно_; }
  const std::string& Текст_уведомления() const { return текст_уведомления_; }
  bool Действия_спецпреподавателей_доступны() const { return действия_спецпреподавателей_; }
  bool Вывод_в_файл_доступен() const { return вывод_в_файл_; }

  // What Действие_вывод_в_файл_эксель needs first: a section in the grid.
  bool Вывод_в_файл_возможен(Диалоги& диалоги) const;
  // Действие_вывод_в_файл_эксель: the grid to "Расписание преподавателей.xml" in
  // the Documents folder. True when written.
  bool Вывод_в_файл_эксель(Диалоги& диалоги) const;

  // The gaps after the last build: a teacher's weekly gaps under his name
  // ("Окон за неделю: 3"), empty for any other cell; the school's total for the
  // status line, empty while no teacher's timetable is shown.
  std::string Подсказка(int столбец, int строка) const;
  const std::string& Строка_состояния() const { return строка_состояния_; }

  Подробности_ячейки& Подробности() { return подробности_; }
  void Показать_подробности(Диалоги& диалоги) const { подробности_.Показать(таблица_, диалоги); }

 private:
  static int Индекс(Вид_преподавателя вид) { return static_cast<int>(вид) - 1; }

  void Разметка(const тип_Главная_запись& з);
  void Заголовки_раздела(Вид_преподавателя вид, const тип_Главная_запись& з);
  void Ячейки_раздела(Вид_преподавателя вид, const тип_Главная_запись& з, Диалоги& диалоги);
  // Writes a lesson of teacher n of a section, reporting a cell already taken.
  void Записать(Вид_преподавателя вид, int n, int час, std::string текст,
                const тип_Главная_запись& з, Диалоги& диалоги);

  void Окна_преподавателей(const тип_Главная_запись& з);

  Строковая_таблица таблица_;
  Матрица_раскраски& раскраска_;
  Подробности_ячейки подробности_;
  std::array<int, 4> начало_{};
  std::array<int, 4> размер_{};
  bool уведомление_видно_ = false;
  std::string текст_уведомления_;
  std::vector<int> окна_строки_;  // by row: the gaps of the teacher named there, −1 for none
  std::string строка_состояния_;
  bool действия_спецпреподавателей_ = false;
  bool вывод_в_файл_ = false;
};

}  // namespace korvella
