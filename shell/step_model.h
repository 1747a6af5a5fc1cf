// The step-window pattern as logic. A window shows its model's data, forwards
// the user's actions to it and closes when the model says so; a test or the
// command-line program drives the same model without any window.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/environment.h"
#include "shell/step_grid.h"

namespace korvella {

// The words of the grids whose cells the steps also colour (a ban pink, none
// green; a working day green, a day off pink), so that they read without colour.
inline std::string Текст_запрета(bool есть) { return есть ? "есть" : "нет"; }
inline std::string Текст_рабочего_дня(bool рабочий) { return рабочий ? "рабочий" : "нет"; }

// A refused "Продолжить": the message and the control that gets the focus back. An
// empty message shows no error window (the user answered "Нет" to a question).
struct Отказ {
  std::string текст;
  std::string элемент;  // object name of the control, empty = leave the focus
  int строка = -1;      // grid cell to select, when the control is a grid
  int столбец = -1;
};

class Модель_шага {
 public:
  Модель_шага(Среда& среда, int номер);
  virtual ~Модель_шага() = default;
  Модель_шага(const Модель_шага&) = delete;
  Модель_шага& operator=(const Модель_шага&) = delete;

  int Номер() const { return номер_; }
  std::string Заголовок() const;

  // Whether the inputs of this step may be edited (most steps: while autogeneration is on).
  virtual bool Ввод_разрешён() const { return среда_.режим_автогенерации; }

  // The activation sequence of every step window.
  void Активировать();

  // "Продолжить": validates and stores; true when the window closes. On a refusal
  // the error window has been shown and Последний_отказ() tells what to focus.
  bool Продолжить();
  // "Закончить": stores what the step keeps without checks and stops the chain.
  void Закончить();
  // The window's close box: like "Закончить" unless "Продолжить" has succeeded.
  void Закрыть();

  bool Продолжен() const { return продолжен_; }
  // The refusal of the last "Продолжить" or paste.
  const std::optional<Отказ>& Последний_отказ() const { return последний_отказ_; }

  // The step's grid as a block of texts (shell/step_grid.h): rows and columns as
  // the step lays them out, fixed ones included; 0 rows for a step without one.
  virtual int Строк_сетки() const { return 0; }
  virtual int Столбцов_сетки() const { return 0; }
  // A cell as it is copied: the text the grid shows without the blanks that only
  // place it (a cell shown by its colour alone has a text of its own, "Да" or empty).
  virtual std::string Текст_ячейки(int строка, int столбец) const;
  // By default the usual grid: a heading row, label columns left of the first
  // input column, input in the rest.
  virtual Роль_ячейки Роль(int строка, int столбец) const;
  virtual int Первый_столбец_ввода() const { return Столбцов_сетки(); }
  // Rows строка.. and columns столбец.. of the grid, cut at its edges.
  Блок_ячеек Блок(int строка, int столбец, int строк, int столбцов) const;
  Блок_ячеек Вся_сетка() const { return Блок(0, 0, Строк_сетки(), Столбцов_сетки()); }

  // A pasted block with its top-left cell at (строка, столбец), all or nothing:
  // every input cell passes the filter and checks of a typed cell, the count edit
  // grows to the block's rows, computed and heading cells are skipped (the
  // message window says how many). A refusal shows the step's error text and
  // Последний_отказ() names the cell; nothing has changed then.
  bool Вставить_блок(int строка, int столбец, const Блок_ячеек& блок);
  // A whole grid brought in from a file: the block is the grid itself, from its
  // top-left cell, with the grid's shape (the count edit takes the file's rows),
  // and every heading the file fills must read as the grid shows it.
  bool Вставить_сетку(const Блок_ячеек& блок);

 protected:
  Среда& среда() const { return среда_; }
  тип_Главная_запись& запись() const { return среда_.запись; }

  // Runs the step's generator before the step number is stored (step 1 does so).
  virtual bool Генерация_до_записи_номера() const { return false; }
  // The first-time test: the stored last step before this activation is below
  // this step's number.
  virtual bool Впервые(int прежняя_форма) const { return прежняя_форма < номер_; }
  // Fills the step's data the first time the step is reached with autogeneration on.
  virtual void Сгенерировать() {}
  // Loads the record into what the window shows; runs after the generator.
  virtual void Показать_данные() {}
  // Validates in the step's order and stores; a refusal stops at the first failure.
  virtual std::optional<Отказ> Проверить_и_сохранить() { return std::nullopt; }
  // What "Закончить" and the close box store.
  virtual void Сохранить_без_проверки() {}
  // After a successful "Продолжить" (class-tab refresh and the like).
  virtual void После_продолжения() {}
  // Called on every close, whichever way the window closes.
  virtual void При_закрытии() {}

  // Paste, for the steps with a grid. The grid's object name for refusals.
  virtual std::string Имя_сетки() const { return {}; }
  // One pasted input cell (without its surrounding blanks, and different from what
  // the cell holds): the key filter and the checks of a typed cell, then into what
  // the step keeps. The refusal names the cell.
  virtual std::optional<Отказ> Вставить_ячейку(int строка, int столбец, const std::string& текст);
  // The checks that weigh the cells together (a class's hours, a teacher's load,
  // the most bans), once the whole block is in; `изменённые` in the order they
  // went in, `до` the record before the paste; the refusal names the first
  // changed cell at fault.
  virtual std::optional<Отказ> Проверить_вставку(const std::vector<Ячейка_сетки>& изменённые,
                                                 const тип_Главная_запись& до) {
    (void)изменённые;
    (void)до;
    return std::nullopt;
  }
  // The count edit: the grid gets `строк` rows, fixed ones included, the rows
  // kept. A step without a count edit refuses a block that needs more rows.
  virtual std::optional<Отказ> Изменить_число_строк_сетки(int строк);
  // What the step keeps beside the record: returns what puts it back.
  virtual std::function<void()> Запомнить_сетку() { return [] {}; }
  // After a block went in (totals, labels).
  virtual void После_вставки() {}

  // "Значение ... нельзя ввести в ячейку (...)": for text a cell's filter refuses.
  Отказ Отказ_ячейки(int строка, int столбец, std::string_view текст) const;
  // The cell as the user finds it: its row's label and its column's heading.
  std::string Название_ячейки(int строка, int столбец) const;

 private:
  bool Вставить(int строка, int столбец, const Блок_ячеек& блок, bool сетка_целиком);
  bool Отказать(Отказ отказ);

  Среда& среда_;
  const int номер_;
  bool продолжен_ = false;
  std::optional<Отказ> последний_отказ_;
};

// The pattern of the calculation windows (steps 5, 8, 13, 17, 22, 29): activation
// clears the done flag, a successful calculation sets it.
class Модель_расчётного_шага : public Модель_шага {
 public:
  enum class Итог { Не_начат, Готово, Неудача, Остановлен };

  using Модель_шага::Модель_шага;

  // Runs the calculation (on the calculation task's thread in the desktop
  // program); sets the done flag on success. The stop flag is cleared first
  // unless the caller has already cleared it (the window does so before it
  // queues the task, so that a stop pressed before the task starts is kept).
  Итог Рассчитать(bool сбросить_остановку = true);
  Итог Последний_итог() const { return итог_; }
  // The window refuses to close while its calculation runs.
  bool Можно_закрыть() const { return !Флаг_занятости.load(); }
  // One line on what the last calculation did (counters and the like), for the
  // command-line program.
  virtual std::string Сводка_расчёта() const { return {}; }

 protected:
  virtual Итог Выполнить_расчёт() = 0;

 private:
  Итог итог_ = Итог::Не_начат;
};

// Sum of the teacher counts of the computed timetables.
void Общее_количество_преподавателей(тип_Главная_запись& запись);

}  // namespace korvella
