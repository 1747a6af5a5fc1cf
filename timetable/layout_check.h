// Can a week exist under a laid-out availability of the teachers? Three
// conditions that every week of the main loop meets, so a layout that fails one
// of them has no week, and an attempt on it is wasted.
//
// Problem: classes with free hours, class–teacher–subject cells of weekly hours,
// an hour × teacher availability. A week gives each free hour of a class one
// lesson of one of its cells with a teacher available then, no teacher two
// lessons at once, no cell twice a day, every cell its hours.
//
// Method: three relaxations of that week, each exact for what it keeps.
//   1. Each hour: the classes free in it matched to distinct available teachers
//      who have a cell in that class (augmenting paths).
//   2. Each day: a flow from the classes (their free hours that day) through
//      their class–teacher pairs (at most one lesson per cell, and no more than
//      the hours in which both are free) to the teachers (their available hours
//      that day); it must carry every free hour.
//   3. Each class: a flow from its cells (their weekly hours) to the days on
//      which the cell's teacher is available in one of the class's free hours
//      (one lesson a day) to the class's free hours of each day; it must carry
//      every hour of the class.
// Cost: per hour O(K·T·edges) at worst, per day and per class a small flow of
// at most K + T + 2 or cells + D + 2 vertices; well under a millisecond for 28
// classes, against milliseconds for one iteration-limited attempt.
//
// Example:
//   const auto п = Формирование_параллелепипеда(K, T, N, R, з.Таблица_нагрузок);
//   const auto нехватка = Проверка_раскладки({K, T, D, L, п,
//       з.Таблица_запрещений_на_проведение_уроков, подготовка.доступность});
//   if (нехватка) return Итог_достраивания::Безнадёжная_раскладка;  // next layout
//   // otherwise run the main loop on this availability
#pragma once

#include "timetable/days_off.h"
#include "timetable/parallelepiped.h"

namespace korvella {

struct Входы_проверки_раскладки {
  int K = 0, T = 0, D = 0, L = 0;
  const Параллелепипед& параллелепипед;
  const Таблица_класс_час& запреты_классов;  // nonzero = no main lesson in that hour
  const Таблица_час_преподаватель& доступность;
};

// The first condition a layout fails: which one, and where.
struct Нехватка_раскладки {
  enum class Вид { Нет, Час, День, Класс };
  Вид вид = Вид::Нет;
  int час = 0;    // with Час: the hour whose free classes cannot all get a teacher
  int день = 0;   // with День: the day whose free hours the teachers cannot carry
  int класс = 0;  // with Класс: the class whose cells do not fit its days
  explicit operator bool() const { return вид != Вид::Нет; }
};

Нехватка_раскладки Проверка_раскладки(const Входы_проверки_раскладки& входы);

// The third condition alone, for one class: its cells fit the days it can use.
bool Класс_обеспечен(const Входы_проверки_раскладки& входы, int класс);

}  // namespace korvella
