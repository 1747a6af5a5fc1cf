// Rooms in one click ("Распределить кабинеты", and `korvella-cli rooms`).
//
// Problem: give a room to every lesson (every group of a divided lesson) that
// has none, never two lessons one room in one slot, keeping the rooms already
// given by hand; a class should sit in its own room where that is free, and a
// teacher's consecutive lessons should stay in one room where possible. The
// special rooms that open the list are left to their own lessons unless the
// planner lets the lessons left over have them.
//
// Method: each class first gets its own room: the ordinary room its lessons
// hold most often, else a room no class holds yet, the classes with the most
// lessons first. Then slot by slot, in the order of the week, the lessons
// without a room and the ordinary rooms free in the slot form a maximum-weight
// assignment (the Hungarian method of timetable/assignment.h). Every pair weighs
// 10,000, so that as many lessons as the free rooms allow get one; the class's
// own room adds 100 (99 for a divided lesson's group 2), the room the lesson's teacher holds in the
// slot before or after on the same day 40, the room its class holds then 20, a room that is no
// class's own 5. The bonuses of one lesson never sum to 10,000, so no bonus is
// bought with a lesson left out. Lessons still left may then get the special
// rooms idle in their slot, by a second assignment of the same kind.
//
// Cost: per slot one assignment of at most 56 lessons × 56 rooms, O(n³) at
// worst; a full 28-class week of 36 slots takes about a millisecond of processor
// time (bench/room_distribution_bench).
//
//   Итог_распределения_кабинетов итог = Распределение_кабинетов(запись);
//   for (const Час_без_кабинетов& час : Часы_без_кабинетов(запись, итог))
//     std::printf("slot %d: %d without a room\n", час.час, час.уроков);
//   if (Спецпомещения_свободны(запись, итог)) Дать_свободные_спецпомещения(запись, итог);
//   диалоги.Сообщение(Сообщение_о_распределении(запись, итог));
#pragma once

#include <string>
#include <vector>

#include "core/dialogs.h"
#include "core/main_record.h"
#include "views/rooms.h"

namespace korvella {

// A lesson (one group of a divided lesson) of a slot.
struct Урок_в_кабинете {
  int час;
  Вид_занятий вид;
  Занятие_в_часе занятие;
  int группа;  // 1 or 2 for a divided lesson, 1 for the others
};

struct Итог_распределения_кабинетов {
  int уроков = 0;  // lessons (groups) that need a room
  int было = 0;    // held a room before: kept as they were
  int дано = 0;    // given one now
  int в_спецпомещениях = 0;  // of them, in a special room free at the time
  std::vector<Урок_в_кабинете> без_кабинета;
  int классов = 0;                   // classes with lessons that need a room
  int классов_в_одном_кабинете = 0;  // of them, in one room all week
};

// The first room of the list that is not a special room.
int Первый_обычный_кабинет(const тип_Главная_запись& запись);

// Gives the ordinary rooms as above, marks them in the occupancy matrix and sets
// every slot's state: 2 when all its lessons of that kind have their rooms, else
// 1. Needs the saved room list (the tab's tools are enabled).
Итог_распределения_кабинетов Распределение_кабинетов(тип_Главная_запись& запись);

// Whether some hour with lessons left without a room has a special room free.
bool Спецпомещения_свободны(const тип_Главная_запись& запись,
                            const Итог_распределения_кабинетов& итог);
// The lessons left get the special rooms free in their hour, by the same weights.
void Дать_свободные_спецпомещения(тип_Главная_запись& запись, Итог_распределения_кабинетов& итог);

// "Распределить кабинеты" as a whole: the distribution; when lessons are left in
// hours whose special rooms stand idle, the question whether to give them those
// (a school short of rooms may hold a lesson in the workshop, never by the
// program's choice alone); then the message of what came of it.
Итог_распределения_кабинетов Распределить_кабинеты(тип_Главная_запись& запись, Диалоги& диалоги);

// Classes whose every lesson holds one and the same room (a divided lesson: one
// of its groups), out of the classes with lessons that need a room.
int Классов_в_одном_кабинете(const тип_Главная_запись& запись, int* классов = nullptr);

// A slot with lessons left without a room, and the special rooms free in it
// (the rooms a planner may still give them by hand).
struct Час_без_кабинетов {
  int час;
  int уроков;
  std::vector<std::string> свободные_спецпомещения;
};
std::vector<Час_без_кабинетов> Часы_без_кабинетов(const тип_Главная_запись& запись,
                                                  const Итог_распределения_кабинетов& итог);

// What the planner is told after "Распределить кабинеты".
std::string Сообщение_о_распределении(const тип_Главная_запись& запись,
                                      const Итог_распределения_кабинетов& итог);

}  // namespace korvella
