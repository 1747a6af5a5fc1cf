// Two substitution tabs: "Замены преподавателей" (the list of all teachers, the
// grid of the absent teachers' lessons, the candidate search and its form) and
// "Расписание замен" (with the confirmation form); the log's tab is in
// log_frame.h. Each is rebuilt from the record when its tab is shown; the rules
// live in substitutions/.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "shell/environment.h"
#include "shell/windows/tab_frame.h"
#include "substitutions/absent_teachers.h"
#include "substitutions/substitution_timetable.h"

class QButtonGroup;
class QCalendarWidget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolBar;
class QTreeWidget;

namespace korvella {

class Таблица_расписания;
class TФорма_отчет_о_заменах;

// One line a candidate: his name, kind, subjects, lessons that day and whether
// the lesson falls in a gap of his day.
class TФорма_список_кандидатов_на_замену : public QDialog {
 public:
  TФорма_список_кандидатов_на_замену(const тип_Главная_запись& запись, QWidget* родитель);
  // Shows the candidates, the first selected; the chosen index, none on
  // "Закрыть" or Esc.
  std::optional<int> Выбрать(const std::vector<Кандидат_на_замену>& кандидаты);
  QTreeWidget* Список() const { return список_; }
  QPushButton* Кнопка_выбрать() const { return выбрать_; }

 private:
  const тип_Главная_запись& запись_;
  QTreeWidget* список_;
  QPushButton* выбрать_;
};

class Фрейм_вкладки_замена_преподавателей : public Фрейм_вкладки {
 public:
  static constexpr int kШирина_боковой_панели = 280;

  Фрейм_вкладки_замена_преподавателей(Среда& среда, QWidget* родитель);
  ~Фрейм_вкладки_замена_преподавателей() override;

  // Построение_вкладки_замена_преподавателей.
  void Обновить() override;
  void Разметить_столбцы(int ширина_окна) override;
  QWidget* Элемент_фокуса() override;

  QListWidget* Выделяемый_список_всех_преподавателей() const { return список_; }
  Таблица_расписания* Таблица_для_выделенных_преподавателей() const { return таблица_; }
  QButtonGroup* Группа_выбора_вида_поиска() const { return пункты_; }
  TФорма_список_кандидатов_на_замену* Форма_кандидатов() const { return форма_; }
  // Double click or Enter on a lesson of the grid.
  void Выбрать_заменяющего();

 private:
  void Заполнить_список();
  void Перестроить_таблицу();
  void При_отметке(QListWidgetItem* пункт);

  Среда& среда_;
  std::unique_ptr<Таблица_выделенных_преподавателей> логика_;
  QListWidget* список_;
  Таблица_расписания* таблица_;
  QButtonGroup* пункты_;
  TФорма_список_кандидатов_на_замену* форма_;
  bool заполняется_ = false;
  int ширина_окна_ = -1;
};

class TФорма_подтверждения_исполнения_замены : public QDialog {
 public:
  explicit TФорма_подтверждения_исполнения_замены(Среда& среда, QWidget* родитель);
  // Shows the substitution of the cell; true when its record went to the log.
  bool Показать(int столбец, int строка);

  QCalendarWidget* Календарь() const { return календарь_; }
  QLineEdit* Дополнение() const { return дополнение_; }
  QLabel* Надпись_даты() const { return дата_; }
  void Предыдущий_месяц();
  void Следующий_месяц();
  void Записать();

 private:
  void Показать_дату();

  Среда& среда_;
  QLabel* дата_;
  QLabel* кого_;
  QLabel* кем_;
  QLabel* класс_;
  QLabel* урок_;
  QLineEdit* дополнение_;
  QCalendarWidget* календарь_;
  int столбец_ = 0, строка_ = 0;
  bool записано_ = false;
};

class Фрейм_вкладки_расписание_замен : public Фрейм_вкладки {
 public:
  Фрейм_вкладки_расписание_замен(Среда& среда, QWidget* родитель);
  ~Фрейм_вкладки_расписание_замен() override;

  void Обновить() override;
  void Разметить_столбцы(int ширина_окна) override;
  QWidget* Элемент_фокуса() override;
  void Добавить_действие_печати(QAction* действие) override;

  Таблица_расписания* Таблица_расписания_замен() const { return таблица_; }
  QCheckBox* Переключатель_только_замены() const { return только_замены_; }
  TФорма_подтверждения_исполнения_замены* Форма_подтверждения() const { return форма_; }
  // Double click or Enter on a cell.
  void Подтвердить();

 private:
  Среда& среда_;
  std::unique_ptr<Вкладка_расписание_замен> вкладка_;
  QToolBar* панель_;
  QCheckBox* только_замены_;
  Таблица_расписания* таблица_;
  TФорма_подтверждения_исполнения_замены* форма_;
  int ширина_окна_ = -1;
};

}  // namespace korvella
