// The planner's hand moves in the finished week, as the class and teacher tabs
// and `korvella-cli move` carry them out: a refused move is told in the error
// window, a chain is shown before it is applied, and when substitutions are
// planned on the week the user is asked first and they start afresh after it.
// Each move, undo and redo leaves the record as any change does: the desktop
// program saves it with the task.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/environment.h"
#include "timetable/hand_moves.h"

namespace korvella {

class Действие_ручного_переноса {
 public:
  explicit Действие_ручного_переноса(Среда& среда,
                                     История_переносов& история = История_переносов_программы())
      : среда_(среда), история_(история) {}

  // Shown why the swap alone is refused and, after a blank line, the swaps of
  // the chain that makes the move legal; true: apply the chain.
  using Согласие_на_цепь = std::function<bool(const std::string& список)>;

  // Moves the lesson of the class at hour `откуда` to hour `куда`. False when the
  // move is refused (the reason in the error window), the chain or the question
  // about the substitutions is declined.
  bool Перенести(int класс, int откуда, int куда, const Согласие_на_цепь& согласие_на_цепь);
  bool Можно_отменить() const { return история_.Можно_отменить(среда_.запись); }
  bool Можно_повторить() const { return история_.Можно_повторить(среда_.запись); }
  // False when there is nothing to undo (redo) or the question is declined.
  bool Отменить();
  bool Повторить();

  // What the last call that changed the week did, one sentence a line: the move,
  // and each lesson left without its room.
  const std::vector<std::string>& Итог() const { return итог_; }

 private:
  // The question about the substitutions, then the change, then the resets.
  template <class Изменение>
  bool Изменить(const std::string& что, Изменение&& изменение);

  Среда& среда_;
  История_переносов& история_;
  std::vector<std::string> итог_;
};

}  // namespace korvella
