// Substitution planning: the list of all teachers with their absence marks, the
// grid of the absent teachers' lessons and the candidates who may take a lesson
// over. The choices live in the substitution tables of the main record.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "core/main_record.h"
#include "substitutions/teacher_kinds.h"
#include "views/string_grid.h"

namespace korvella {

constexpr int kМаксимум_отсутствующих = 5;

// The headings of the list's four sections, by kind.
const char* Заголовок_раздела_всех_преподавателей(Вид_преподавателя вид);

// Формирование_списка_всех_преподавателей: a heading and the teachers of every
// kind whose timetable is done, absence bytes 0.
void Формирование_списка_всех_преподавателей(тип_Главная_запись& з);
// The tab's first step: the list is built once per task.
void Подготовка_списка_всех_преподавателей(тип_Главная_запись& з);

// Выяснение_галочка_в_общем_списке_всех_преподавателей_установлена.
bool Галочка_установлена(const тип_Главная_запись& з, Преподаватель п);

// The ticked teachers in the order of the list, kinds whose timetable is done.
std::vector<Преподаватель> Отсутствующие_преподаватели(const тип_Главная_запись& з);

// Ticking (`отсутствует`) or unticking a teacher of the list, as the check list
// does it: unticking asks first, a sixth tick is refused with a message. True
// when the mark changed; the substitutions of the teacher follow the mark.
bool Изменить_отметку_отсутствия(тип_Главная_запись& з, Преподаватель п, bool отсутствует,
                                 Диалоги& диалоги);

// Очистка_расписания_замен_для_преподавателя.
void Очистка_расписания_замен_для_преподавателя(тип_Главная_запись& з, Преподаватель п);
// Очистка_расписания_замен_от_обязательств_по_заменам_для_преподавателя.
void Очистка_расписания_замен_от_обязательств_по_заменам_для_преподавателя(тип_Главная_запись& з,
                                                                           Преподаватель п);

// A lesson of an absent teacher and its place in the grid of absent teachers.
struct Урок_отсутствующего {
  Преподаватель отсутствующий;
  Урок урок;
  int строка;   // 1..35
  int столбец;  // day + 1
};

// The lessons of the absent teachers in the grid's order (teacher by teacher).
std::vector<Урок_отсутствующего> Уроки_отсутствующих(const тип_Главная_запись& з);

// Формирование_списка_кандидатов_на_замену: every teacher of a kind that takes
// part, in kind and number order, who (in mode 0) works on that day, has no lesson
// in the slot, is not absent and substitutes nowhere in the slot.
std::vector<Преподаватель> Формирование_списка_кандидатов_на_замену(const тип_Главная_запись& з,
                                                                    int класс, int час);

// A candidate as the candidate form shows him, with what the planner judges by.
struct Кандидат_на_замену {
  Преподаватель преподаватель;
  std::string предметы;   // the subjects of his week, the most taught first
  int уроков_в_день = 0;  // his lessons and substitutions on the lesson's day
  bool в_окне = false;    // he teaches before and after the slot that day
  bool operator==(const Кандидат_на_замену&) const = default;
};

// The candidates of Формирование_списка_кандидатов_на_замену, best first: the
// slot in a gap of his day (no extra trip to school), then those who teach that
// day at all, then the fewest lessons that day; equals keep the list's order.
std::vector<Кандидат_на_замену> Кандидаты_по_порядку(const тип_Главная_запись& з, int класс,
                                                     int час);

// The substitute takes the lesson over: its record gets state 2 and both teachers.
void Назначить_замену(тип_Главная_запись& з, const Урок& урок, Преподаватель отсутствующий,
                      Преподаватель заменяющий);

// The grid of absent teachers (Таблица_для_выделенных_преподавателей) as text,
// with its cell information kept in the main record. A lesson with a substitute
// ends with "→ " and his name.
class Таблица_выделенных_преподавателей {
 public:
  // Fills the grid; every lesson's record learns its absent teacher and every
  // cell its record's state, class, slot and group.
  void Построение(тип_Главная_запись& з, Диалоги& диалоги);

  Строковая_таблица& Таблица() { return таблица_; }
  const Строковая_таблица& Таблица() const { return таблица_; }
  // The lesson of a cell, none for an empty or fixed one.
  std::optional<Урок> Урок_ячейки(const тип_Главная_запись& з, int столбец, int строка) const;
  // The cell's state: 0 not handled, 1 candidates open, 2 substitute chosen; -1
  // for an empty cell.
  int Состояние(const тип_Главная_запись& з, int столбец, int строка) const;

 private:
  Строковая_таблица таблица_;
};

// Double click on a lesson: the candidates of its slot, best first. None: a
// message, and the lesson stays as it was. Otherwise `выбрать` picks one
// (nullopt: closed without a choice) and the choice is stored. True when a
// substitute was chosen.
bool Выбор_заменяющего(
    тип_Главная_запись& з, const Урок& урок, Диалоги& диалоги,
    const std::function<std::optional<Преподаватель>(const std::vector<Кандидат_на_замену>&)>&
        выбрать);

inline constexpr const char* kНет_кандидатов =
    "Для этого урока нет свободных преподавателей, которые могли бы провести замену.";

// Every lesson of every absent teacher without a substitute gets its best
// candidate; the lessons left without one are returned.
struct Итог_подбора {
  int уроков = 0;      // lessons of the absent teachers
  int было_замен = 0;  // already covered before
  int назначено = 0;   // covered now
  std::vector<Урок_отсутствующего> без_кандидатов;
};
Итог_подбора Подбор_замен(тип_Главная_запись& з);

}  // namespace korvella
