// "Уменьшить окна преподавателей": the reduction of the teachers' gaps run again on
// a finished week, as the main window's action and `korvella-cli improve` run it.
// The rooms and the substitutions rest on the week, so when they exist the user
// is asked first and they start afresh once the week has changed. The work is the
// reduction of timetable/gap_reduction.h (about a second at most).
//
// Example:
//   Действие_уменьшения_окон действие(среда);
//   if (!действие.Начать()) return;
//   const Итог_уменьшения_окон итог = действие.Выполнить();  // off the interface thread
//   действие.Закончить(итог);
#pragma once

#include <string>

#include "shell/environment.h"
#include "timetable/gap_reduction.h"

namespace korvella {

class Действие_уменьшения_окон {
 public:
  explicit Действие_уменьшения_окон(Среда& среда) : среда_(среда) {}

  // On the interface thread: refuses a week that is not finished or breaks its
  // rules, then asks when rooms or substitutions exist. True: go on.
  bool Начать();
  // The reduction itself (the desktop program runs it on the thread pool).
  Итог_уменьшения_окон Выполнить(const Параметры_уменьшения_окон& параметры = {});
  // On the interface thread: the resets after a change of the week, then the
  // message with the gaps before and after.
  void Закончить(const Итог_уменьшения_окон& итог);

  static std::string Текст_итога(const Итог_уменьшения_окон& итог);

 private:
  Среда& среда_;
};

}  // namespace korvella
