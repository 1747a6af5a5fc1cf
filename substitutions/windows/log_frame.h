// "Журнал замен преподавателей": the substitution log, newest first, and the
// deletion of a record through the form "Удаление записи из журнала замен". The
// grid reads the log a portion at a time as rows come into sight, so a log of
// many years costs no more memory than one screen of it.
#pragma once

#include <functional>

#include "shell/environment.h"
#include "shell/windows/tab_frame.h"

class QAction;
class QTableView;
class QToolBar;

namespace korvella {

class Модель_журнала_замен;
class TФорма_отчет_о_заменах;

class Фрейм_вкладки_журнал_замен_преподавателей : public Фрейм_вкладки {
 public:
  Фрейм_вкладки_журнал_замен_преподавателей(Среда& среда, QWidget* родитель);

  // Построение_вкладки_журнал_замен. A log that cannot be read is told in the
  // error window and the grid stays empty.
  void Обновить() override;
  void Разметить_столбцы(int ширина_окна) override;
  QWidget* Элемент_фокуса() override;
  // The day's substitutions are printed from the log too.
  void Добавить_действие_печати(QAction* действие) override;

  QTableView* Таблица_журнала_замен() const { return таблица_; }
  QAction* Действие_удалить_запись() const { return удалить_; }
  QAction* Действие_отчет_о_заменах() const { return отчет_; }
  TФорма_отчет_о_заменах* Форма_отчета() const { return форма_отчета_; }
  // Asks whether to delete record `номер`; the delete form, replaceable in tests.
  std::function<bool(int номер)> спросить_об_удалении;
  void Удалить_запись();

 private:
  void Разметить();

  Среда& среда_;
  Модель_журнала_замен* модель_;
  QToolBar* панель_;
  QTableView* таблица_;
  QAction* удалить_;
  QAction* отчет_;
  TФорма_отчет_о_заменах* форма_отчета_;
  int ширина_окна_ = -1;
};

}  // namespace korvella
