// Фрейм_вкладки_расписание_кабинетов: the tool bar ("Список кабинетов школы",
// "Распределить кабинеты", "Вывод в файл Excel"), the side panel (which lessons, and the time grid whose
// rows open a slot's lessons) and the room grid. Rebuilt from the record every
// time the tab is shown.
#pragma once

#include <memory>

#include "shell/environment.h"
#include "shell/windows/tab_frame.h"
#include "views/room_tab.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QToolBar;

namespace korvella {

class Таблица_расписания;
class TФорма_список_кабинетов;
class TФорма_показа_занятий_с_разделением_на_группы;
class TФорма_показа_занятий_без_разделения_на_группы;

class Фрейм_вкладки_расписание_кабинетов : public Фрейм_вкладки {
 public:
  static constexpr int kШирина_боковой_панели = 260;

  Фрейм_вкладки_расписание_кабинетов(Среда& среда, QWidget* родитель);
  ~Фрейм_вкладки_расписание_кабинетов() override;

  // Построение_вкладки_расписание_кабинетов; shown, the tab says when its list is missing.
  void Обновить() override;
  void Разметить_столбцы(int ширина_окна) override;
  QWidget* Элемент_фокуса() override;
  void Добавить_действие_печати(QAction* действие) override;

  Вкладка_расписание_кабинетов& Вкладка() { return *вкладка_; }
  Таблица_расписания* Таблица_расписания_кабинетов() const { return кабинеты_; }
  Таблица_расписания* Таблица_выбора_времени_в_расписании() const { return время_; }
  QGroupBox* Радиогруппа_выбора_типа_разделений() const { return радиогруппа_; }
  QButtonGroup* Пункты_радиогруппы() const { return пункты_; }
  QAction* Действие_список_кабинетов() const { return действие_список_; }
  QAction* Действие_распределить_кабинеты() const { return действие_распределить_; }
  QAction* Действие_вывод_в_файл_Excel() const { return действие_вывод_; }
  TФорма_список_кабинетов* Форма_список_кабинетов() const { return форма_списка_; }
  TФорма_показа_занятий_с_разделением_на_группы* Форма_занятий_с_разделением() const {
    return форма_с_разделением_;
  }
  TФорма_показа_занятий_без_разделения_на_группы* Форма_занятий_без_разделения() const {
    return форма_без_разделения_;
  }

  // "Список кабинетов школы".
  void Список_кабинетов();
  // A double click (or Enter) on a row of the time grid.
  void Назначить_кабинеты();
  // "Распределить кабинеты": a room for every lesson without one, and what came of it.
  void Распределить_кабинеты();

 private:
  void Показать_сетки();
  void Обновить_без_сообщения();

  Среда& среда_;
  std::unique_ptr<Вкладка_расписание_кабинетов> вкладка_;
  QToolBar* панель_;
  QAction* действие_список_;
  QAction* действие_распределить_;
  QAction* действие_вывод_;
  QWidget* боковая_панель_;
  QGroupBox* радиогруппа_;
  QButtonGroup* пункты_;
  Таблица_расписания* время_;
  Таблица_расписания* кабинеты_;
  TФорма_список_кабинетов* форма_списка_;
  TФорма_показа_занятий_с_разделением_на_группы* форма_с_разделением_;
  TФорма_показа_занятий_без_разделения_на_группы* форма_без_разделения_;
  int ширина_окна_ = -1;
};

}  // namespace korvella
