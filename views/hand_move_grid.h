// A hand move as the class and teacher tabs show it: the planner picks a lesson
// in the grid, the hours it may go to are marked, and the hour he then chooses
// is where the move puts it. In both grids an owner (a class, or a staff teacher
// in the teacher grid's last section) has a block of L rows, day d in column
// d + 1. A lesson picked in a teacher's block is the lesson of the class he
// teaches then; its places are marked in his block, where the lesson would stand
// after the move. The lessons of the optional timetables and the forbidden hours
// cannot be picked, and the line under the grid says why.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/main_record.h"
#include "timetable/hand_moves.h"
#include "views/cell_style.h"

namespace korvella {

class Перенос_на_сетке {
 public:
  enum class Сетка { Классов, Преподавателей };
  explicit Перенос_на_сетке(Сетка сетка) : сетка_(сетка) {}

  // After every build of the grid: where the owners' blocks lie. Rows above the
  // first (the teacher grid's other sections) hold lessons that never move;
  // `закреплено_выше` tells so. Drops the pick.
  void Разметить(int первая_строка, int владельцев, int уроков_в_день,
                 std::string закреплено_выше = {});

  // A click, a press that starts a drag, or Space: picks the lesson of the cell.
  // False when it stays (the line says why; nothing at all while the main
  // timetable is not calculated, or outside the week's cells).
  bool Взять(const тип_Главная_запись& запись, int столбец, int строка);
  void Отменить_выбор();

  bool Выбран() const { return класс_ != 0; }
  int Класс() const { return класс_; }
  int Час() const { return час_; }
  // The picked lesson's cell.
  std::pair<int, int> Ячейка() const { return Ячейка_часа(час_); }
  // The cell of an hour in the picked lesson's block.
  std::pair<int, int> Ячейка_часа(int час) const;
  // The hour a second click, a drop or Enter on the cell would put the lesson
  // in: another cell of its block; 0 for any other cell.
  int Час_цели(int столбец, int строка) const;
  // "Урок переносится только в другой час класса 7А." for a cell outside the block.
  std::string Вне_блока(const тип_Главная_запись& запись) const;

  Отметка_переноса Отметка(int столбец, int строка) const;

  const std::string& Строка_состояния() const { return строка_; }
  void Задать_строку_состояния(std::string строка) { строка_ = std::move(строка); }

 private:
  // Owner and hour of a cell of the blocks; {0, 0} outside them.
  std::pair<int, int> Владелец_и_час(int столбец, int строка) const;

  Сетка сетка_;
  int первая_ = 1, владельцев_ = 0, L_ = 0;
  std::string закреплено_выше_;
  int владелец_ = 0, класс_ = 0, час_ = 0;
  std::vector<Место_переноса> места_;
  std::string строка_;
};

}  // namespace korvella
