// The four kinds of teacher as the substitutions see them: who exists, who is
// marked absent, and where each one teaches. A teacher is the pair (kind,
// number within the kind); a kind takes part once its timetable is done.
#pragma once

#include <string>
#include <vector>

#include "core/main_record.h"
#include "views/teacher_grid.h"

namespace korvella {

struct Преподаватель {
  Вид_преподавателя вид;
  int номер;
  bool operator==(const Преподаватель&) const = default;
};

constexpr Вид_преподавателя kВиды_преподавателей[] = {
    Вид_преподавателя::Спецпомещений, Вид_преподавателя::Совместитель,
    Вид_преподавателя::Разделений, Вид_преподавателя::Штатный};

// The kind's timetable exists, so its teachers can be absent or substitute.
inline bool Вид_участвует(const тип_Главная_запись& з, Вид_преподавателя вид) {
  return Раздел_заполняется(з, вид);
}
// 1..4 to a kind; false for any other number.
bool Вид_по_номеру(int номер, Вид_преподавателя& вид);

std::string Имя_преподавателя(const тип_Главная_запись& з, Преподаватель п);
// The absence mark of his own list's record.
Логическое& Отметка_отсутствия(тип_Главная_запись& з, Преподаватель п);
bool Отсутствует(const тип_Главная_запись& з, Преподаватель п);

// A lesson in the class tables: class, slot and, for a divided lesson, the group
// (0 for any other).
struct Урок {
  int класс;
  int час;
  int группа;
  bool operator==(const Урок&) const = default;
};

// Every lesson his kind's class table gives him, class by class, slot by slot.
std::vector<Урок> Уроки_преподавателя(const тип_Главная_запись& з, Преподаватель п);
// Whether he teaches in that class and slot (a divided teacher: either group).
bool Ведёт_урок(const тип_Главная_запись& з, Преподаватель п, int класс, int час);
// Выяснение_преподаватель_в_данный_день_в_школе: a lesson in any class on the day
// of the slot.
bool Преподаватель_в_данный_день_в_школе(const тип_Главная_запись& з, Преподаватель п, int час);
// A lesson in any class in that slot.
bool Занят_в_час(const тип_Главная_запись& з, Преподаватель п, int час);

// D·L, within the tables' 36 slots.
int Часов_в_неделе(const тип_Главная_запись& з);
int Классов_в_школе(const тип_Главная_запись& з);

// The substitution record of a lesson: the divided table for a group, else the
// ordinary one.
тип_Запись_замены& Запись_замены(тип_Главная_запись& з, const Урок& у);
const тип_Запись_замены& Запись_замены(const тип_Главная_запись& з, const Урок& у);

}  // namespace korvella
