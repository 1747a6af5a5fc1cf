/*
 * Lets the user move lessons by hand on a timetable grid view. It adds undo and redo actions to a
 * tool bar and a status label, and filters the view's mouse and key events. Clicks, drags, Space
 * and Enter pick a lesson in сетка_ and put it on a target hour through действие_. After every
 * completed move, undo or redo, перестроить_ rebuilds the grid, the moved lesson becomes the
 * current cell, and действие_'s summary goes into the label.
 */
#include "views/windows/hand_move_controller.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolBar>

#include "shell/windows/exception_reporter.h"
#include "views/windows/timetable_grid_view.h"

namespace korvella {

Перенос_на_вкладке::Перенос_на_вкладке(Среда& среда, Перенос_на_сетке::Сетка сетка,
                                       Таблица_расписания& таблица, QToolBar& панель,
                                       std::function<void()> перестроить, QWidget* родитель,
                                       QAction* перед)
    : QObject(родитель),
      среда_(среда),
      действие_(среда),
      сетка_(сетка),
      таблица_(таблица),
      перестроить_(std::move(перестроить)),
      строка_(new QLabel(родитель)) {
  // The separator, undo and redo go in before `перед` in this order, so they appear together
  // before that action.
  панель.insertSeparator(перед);
  отменить_ = new QAction("Отменить перенос", &панель);
  панель.insertAction(перед, отменить_);
  отменить_->setObjectName("Действие_отменить_перенос");
  отменить_->setShortcut(QKeySequence("Ctrl+Y"));
  отменить_->setToolTip("Отменить последний перенос урока (Ctrl+Y)");
  повторить_ = new QAction("Повторить перенос", &панель);
  панель.insertAction(перед, повторить_);
  повторить_->setObjectName("Действие_повторить_перенос");
  повторить_->setShortcut(QKeySequence("Ctrl+Shift+Y"));
  повторить_->setToolTip("Повторить отмененный перенос урока (Ctrl+Shift+Y)");
  connect(отменить_, &QAction::triggered, this, Обработчик([this] { Отменить(); }));
  connect(повторить_, &QAction::triggered, this, Обработчик([this] { Повторить(); }));

  строка_->setObjectName("Строка_переноса");
  строка_->setWordWrap(true);
  строка_->setContentsMargins(4, 2, 4, 2);
  строка_->hide();
  // Key presses reach the view itself, while mouse presses and releases arrive at its viewport, so
  // both get the filter.
  таблица_.installEventFilter(this);
  таблица_.viewport()->installEventFilter(this);
}

void Перенос_на_вкладке::Разметить(int первая_строка, int владельцев, std::string закреплено_выше) {
  // Re-marks the owners' blocks after a rebuild. The enable states are refreshed here because undo
  // and redo availability changes only with a move.
  сетка_.Разметить(первая_строка, владельцев, среда_.запись.Количество_уроков_в_день,
                   std::move(закреплено_выше));
  отменить_->setEnabled(действие_.Можно_отменить());
  повторить_->setEnabled(действие_.Можно_повторить());
  Показать_строку();
}

void Перенос_на_вкладке::Показать_строку() {
  строка_->setText(QString::fromStdString(сетка_.Строка_состояния()));
  // The label hides whenever the status text is empty; the viewport repaint makes the grid reflect
  // the changed pick.
  строка_->setVisible(!сетка_.Строка_состояния().empty());
  таблица_.viewport()->update();
}

std::optional<Перенос_на_вкладке::Клетка> Перенос_на_вкладке::Клетка_в(const QPoint& где) const {
  const QModelIndex индекс = таблица_.indexAt(где);
  if (!индекс.isValid()) return std::nullopt;
  // Клетка is (column, row) with the row counted from 1: model row 0 becomes 1. A point off every
  // cell gives nullopt.
  return Клетка{индекс.column(), индекс.row() + 1};
}

Перенос_на_вкладке::Клетка Перенос_на_вкладке::Текущая() const {
  return {таблица_.Таблица().Текущий_столбец(), таблица_.Таблица().Текущая_строка()};
}

void Перенос_на_вкладке::Взять(Клетка клетка) {
  сетка_.Взять(среда_.запись, клетка.first, клетка.second);
  Показать_строку();
}

void Перенос_на_вкладке::Отпустить() {
  сетка_.Отменить_выбор();
  Показать_строку();
}

void Перенос_на_вкладке::Поставить(Клетка клетка) {
  // 0 means the cell lies outside the picked lesson's block, so the status explains why instead of
  // moving.
  const int куда = сетка_.Час_цели(клетка.first, клетка.second);
  if (куда == 0) {
    сетка_.Задать_строку_состояния(сетка_.Вне_блока(среда_.запись));
    Показать_строку();
    return;
  }
  const bool перенесено =
      действие_.Перенести(сетка_.Класс(), сетка_.Час(), куда, [this](const std::string& список) {
        return среда_.диалоги.Вопрос(список + "\n\nПереставить уроки этой цепочкой?");
      });
  // A refused move keeps the lesson picked, to be put elsewhere.
  if (перенесено) После_изменения(сетка_.Ячейка_часа(куда));
}

void Перенос_на_вкладке::Отменить() {
  if (действие_.Отменить()) После_изменения(std::nullopt);
}

void Перенос_на_вкладке::Повторить() {
  if (действие_.Повторить()) После_изменения(std::nullopt);
}

void Перенос_на_вкладке::После_изменения(const std::optional<Клетка>& текущая) {
  // Rebuilds first, because the model index below must point into the rebuilt grid.
  перестроить_();
  if (текущая) {
    // The lesson's new place becomes the current cell, in sight.
    const QModelIndex индекс = таблица_.model()->index(текущая->second - 1, текущая->first);
    таблица_.setCurrentIndex(индекс);
    таблица_.scrollTo(индекс);
  }
  std::string итог;
  // Joins the summary lines with single spaces: {"a", "b"} becomes "a b".
  for (const std::string& строка : действие_.Итог()) итог += (итог.empty() ? "" : " ") + строка;
  сетка_.Задать_строку_состояния(итог);
  Показать_строку();
}

bool Перенос_на_вкладке::Нажатие(const QPoint& где) {
  // A press with nothing picked picks the pressed cell's lesson. взята_нажатием_ remembers that
  // this press did the picking, so its own release does not drop the lesson again.
  нажата_ = Клетка_в(где);
  взята_нажатием_ = false;
  if (нажата_ && !сетка_.Выбран()) {
    Взять(*нажата_);
    взята_нажатием_ = сетка_.Выбран();
  }
  // The closed-hand cursor shows only when the press lands on the picked lesson, the start of a
  // drag.
  if (нажата_ && сетка_.Выбран() && *нажата_ == сетка_.Ячейка())
    таблица_.viewport()->setCursor(Qt::ClosedHandCursor);
  // Never consumes the press, so the view still moves its current cell.
  return false;
}

bool Перенос_на_вкладке::Отпускание(const QPoint& где) {
  таблица_.viewport()->unsetCursor();
  if (!нажата_) return false;
  const Клетка нажата = *нажата_;
  const std::optional<Клетка> отпущена = Клетка_в(где);
  нажата_.reset();
  if (!сетка_.Выбран()) return false;
  const bool с_выбранного = нажата == сетка_.Ячейка();
  // Release on another cell than the press: a drag.
  if (отпущена && *отпущена != нажата) {
    // A drag: the lesson dragged goes where it is dropped, whichever was picked before.
    if (!с_выбранного) Взять(нажата);
    if (сетка_.Выбран()) Поставить(*отпущена);
    return false;
  }
  // The click that just picked the lesson ends here.
  if (взята_нажатием_) return false;
  // A plain click on the picked cell drops the pick; on a target hour it moves the lesson there.
  if (с_выбранного)
    Отпустить();
  else if (сетка_.Час_цели(нажата.first, нажата.second))
    Поставить(нажата);
  else
    Взять(нажата);  // another class (teacher): its lesson is picked instead
  return false;
}

bool Перенос_на_вкладке::Клавиша(int клавиша) {
  switch (клавиша) {
    case Qt::Key_Escape:
      // With nothing picked, Escape passes on to the view.
      if (!сетка_.Выбран()) return false;
      Отпустить();
      return true;
    case Qt::Key_Space:
      // Space cycles through the current cell: pick, drop the pick, or put the picked lesson.
      if (!сетка_.Выбран())
        Взять(Текущая());
      else if (Текущая() == сетка_.Ячейка())
        Отпустить();
      else
        Поставить(Текущая());
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Nothing picked: Enter shows the cell, as always.
      if (!сетка_.Выбран()) return false;
      // Enter on the picked cell itself is consumed and does nothing.
      if (Текущая() != сетка_.Ячейка()) Поставить(Текущая());
      return true;
    default:
      return false;
  }
}

bool Перенос_на_вкладке::eventFilter(QObject* объект, QEvent* событие) {
  bool поглощено = false;
  Обработать_событие([&] {
    if (объект == таблица_.viewport()) {
      // The cast happens before the type check, but the pointer is read only after the type is
      // known to be a press or release.
      auto* мышь = static_cast<QMouseEvent*>(событие);
      if (событие->type() == QEvent::MouseButtonPress && мышь->button() == Qt::LeftButton)
        поглощено = Нажатие(мышь->position().toPoint());
      else if (событие->type() == QEvent::MouseButtonRelease && мышь->button() == Qt::LeftButton)
        поглощено = Отпускание(мышь->position().toPoint());
    } else if (объект == &таблица_ && событие->type() == QEvent::KeyPress) {
      const auto* клавиша = static_cast<QKeyEvent*>(событие);
      // Only unmodified keys are handled, so Ctrl+Y and Ctrl+Shift+Y still reach the actions.
      if (клавиша->modifiers() == Qt::NoModifier || клавиша->modifiers() == Qt::KeypadModifier)
        поглощено = Клавиша(клавиша->key());
    }
  });
  // An event not consumed goes on to the base filter and then to the view.
  return поглощено || QObject::eventFilter(объект, событие);
}

}  // namespace korvella
