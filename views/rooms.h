// Rooms of the school and the lessons that need one. The special rooms are the
// first rooms of the list and are taken by the special-room timetable; every
// part-timer and staff lesson needs a room of its own, a divided lesson one per
// group. Матрица_занятости_кабинетов keeps, room by slot, what is taken, so that
// no room is given twice in one slot.
#pragma once

#include <string>
#include <vector>

#include "core/main_record.h"
#include "timetable/divided_groups.h"

namespace korvella {

// Расчет_минимума_кабинетов: the largest number of rooms one slot needs (a
// special-room, part-timer or main lesson one room, a stream or divided lesson
// two); 0 when nothing is scheduled.
int Расчет_минимума_кабинетов(const тип_Главная_запись& запись);

// The least count the room list may be saved with: the minimum, and never fewer
// rooms than the special rooms that open the list.
int Наименьшее_количество_кабинетов(const тип_Главная_запись& запись);

// The two kinds of lessons the rooms are assigned to, in the order of the radio group.
enum class Вид_занятий { С_разделением = 0, Без_разделения = 1 };

// A lesson of one slot that needs rooms. The rooms themselves are read from and
// written to the record, so a list stays true while rooms change.
struct Занятие_в_часе {
  int класс = 0;
  bool совместитель = false;  // a part-timer's lesson (lessons without division only)
};

// Lessons of the slot in the order the lesson forms list them: the divided lessons
// class by class; the others part-timer lessons first, then staff lessons.
std::vector<Занятие_в_часе> Занятия_в_часе(const тип_Главная_запись& запись, Вид_занятий вид,
                                           int час);

// Groups of a lesson of this kind (2 for a divided lesson, else 1).
int Групп_занятия(Вид_занятий вид);

// The room entry of a lesson (group 1 or 2 for a divided lesson).
int& Кабинет_занятия(тип_Главная_запись& запись, Вид_занятий вид, const Занятие_в_часе& занятие,
                     int час, int группа);
int Кабинет_занятия(const тип_Главная_запись& запись, Вид_занятий вид,
                    const Занятие_в_часе& занятие, int час, int группа);

// Every group of the lesson has its room.
bool Занятие_с_кабинетами(const тип_Главная_запись& запись, Вид_занятий вид,
                          const Занятие_в_часе& занятие, int час);

// The state of a slot for one kind: 0 not handled, 1 being handled, 2 all rooms given.
int& Состояние_часа(тип_Главная_запись& запись, Вид_занятий вид, int час);

// Names shown in the room forms and grid; empty for a number outside its list.
std::string Название_кабинета(const тип_Главная_запись& запись, int кабинет);
std::string Название_класса(const тип_Главная_запись& запись, int класс);

// The highest room any lesson holds (0 when none).
int Наибольший_назначенный_кабинет(const тип_Главная_запись& запись);

// Frees every room above `кабинетов`: the lessons lose them, their slots are no
// longer complete, the occupancy matrix forgets those rooms.
void Освободить_кабинеты_выше(тип_Главная_запись& запись, int кабинетов);

// Slots of the week (D·L, within the tables); the classes are Классов_школы.
int Часов_недели(const тип_Главная_запись& запись);

}  // namespace korvella
