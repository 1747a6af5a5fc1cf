// The hand moves in the class tab and the teacher tab: the tab's actions
// "Отменить перенос" (Ctrl+Y) and "Повторить перенос" (Ctrl+Shift+Y) on its tool
// bar, the line under the grid, and what the grid does with a lesson:
// - a click (or Space) picks it and marks where it may go; a second click on
//   another hour of its block moves it there, a click on it again lets it go,
//   a click in another block picks the lesson there instead;
// - pressed and dragged, it moves where the button is released;
// - picked, the arrow keys walk to an hour and Enter (or Space) moves it there;
//   Esc lets it go.
// The moves, their questions and refusals are Действие_ручного_переноса's; the
// frame only rebuilds its grid after each change.
#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "shell/environment.h"
#include "timetable/hand_move_action.h"
#include "views/hand_move_grid.h"

class QAction;
class QLabel;
class QToolBar;

namespace korvella {

class Таблица_расписания;

class Перенос_на_вкладке : public QObject {
 public:
  // `перестроить` rebuilds the frame's grid from the record (and calls Разметить).
  // The two actions go at the end of the tool bar, or before `перед`.
  Перенос_на_вкладке(Среда& среда, Перенос_на_сетке::Сетка сетка, Таблица_расписания& таблица,
                     QToolBar& панель, std::function<void()> перестроить, QWidget* родитель,
                     QAction* перед = nullptr);

  // After every build of the grid (see Перенос_на_сетке::Разметить): the pick
  // goes, the actions follow the history.
  void Разметить(int первая_строка, int владельцев, std::string закреплено_выше = {});
  // How the grid paints a cell: its own look with the mark of the move laid over it.
  Рисунок_ячейки Рисунок(Рисунок_ячейки рисунок, int столбец, int строка) const {
    return С_отметкой_переноса(рисунок, сетка_.Отметка(столбец, строка));
  }

  const Перенос_на_сетке& Сетка() const { return сетка_; }
  QAction* Действие_отменить() const { return отменить_; }
  QAction* Действие_повторить() const { return повторить_; }
  // Under the grid: the picked lesson, why a lesson stays, what a move did.
  QLabel* Строка() const { return строка_; }

 protected:
  bool eventFilter(QObject* объект, QEvent* событие) override;

 private:
  using Клетка = std::pair<int, int>;  // grid column, grid row
  std::optional<Клетка> Клетка_в(const QPoint& где) const;
  Клетка Текущая() const;
  void Взять(Клетка клетка);
  void Отпустить();
  // The picked lesson into the hour of the cell: the move, its refusal, or the line
  // saying that the cell lies outside the lesson's block.
  void Поставить(Клетка клетка);
  void Отменить();
  void Повторить();
  // After a change of the week: the grid rebuilt, the line saying what happened.
  void После_изменения(const std::optional<Клетка>& текущая);
  void Показать_строку();
  bool Нажатие(const QPoint& где);
  bool Отпускание(const QPoint& где);
  bool Клавиша(int клавиша);

  Среда& среда_;
  Действие_ручного_переноса действие_;
  Перенос_на_сетке сетка_;
  Таблица_расписания& таблица_;
  std::function<void()> перестроить_;
  QAction* отменить_;
  QAction* повторить_;
  QLabel* строка_;
  // The cell under the button while it is down, and whether that press picked it.
  std::optional<Клетка> нажата_;
  bool взята_нажатием_ = false;
};

}  // namespace korvella
