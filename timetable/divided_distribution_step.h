// Step 21, "Распределение педагогической нагрузки в классах с разделением на
// группы": every (class, divided subject) row with the teachers of its two
// groups. Generated on the first visit; the operator may change a row's teacher
// through the pick list "Список преподавателей".
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/step_model.h"
#include "timetable/competence_grid.h"
#include "timetable/divided_groups.h"

namespace korvella {

// The pick list of one teacher cell: every divided-group teacher with his load.
class Модель_выбора_преподавателя_с_разделениями {
 public:
  // For row r; `второй` for the cell of the row's other (higher-numbered) teacher.
  Модель_выбора_преподавателя_с_разделениями(Среда& среда, int строка, bool второй);

  // Item i - 1 is teacher i.
  const std::vector<std::string>& Пункты() const { return пункты_; }

  // Choosing teacher u (1-based): true when the list closes (the row changed,
  // or the choice cannot be made from this cell); a refusal that leaves the
  // list open shows its message and returns false.
  bool Выбрать(int преподаватель);
  bool Изменено() const { return изменено_; }

 private:
  Среда& среда_;
  int строка_;
  bool второй_;
  bool изменено_ = false;
  std::vector<std::string> пункты_;
};

class Модель_распределения_с_разделениями : public Модель_шага {
 public:
  static constexpr int kНомер = 21;
  static constexpr const char* kТаблица = "Таблица_распределения_педагогической_нагрузки";
  static constexpr int kСтолбцов = 7;
  static constexpr int kПервый_столбец_преподавателя = 5;

  explicit Модель_распределения_с_разделениями(Среда& среда);

  // What the last generation came to (empty when this showing did not generate).
  const std::optional<Итог_распределения_с_разделениями>& Итог_генерации() const {
    return итог_;
  }

  int Строк() const;  // Rd + 1
  static int Ширина_столбца(int столбец);
  Вид_ячейки_сетки Ячейка(int строка, int столбец) const;
  void Выбрать(int строка, int столбец);

  // Double click or Enter on a teacher cell while the grid is editable.
  std::optional<Модель_выбора_преподавателя_с_разделениями> Начать_выбор(int строка, int столбец);
  // After the pick list changed a row.
  void После_назначения();

  // "Очистить": no row has a teacher.
  void Очистить();

  // The grid's blocks: a teacher cell holds a divided-group teacher's name or is
  // empty; a block is checked as the pick list checks a choice, on the rows and
  // loads the whole block leaves.
  int Строк_сетки() const override { return Строк(); }
  int Столбцов_сетки() const override { return kСтолбцов; }
  std::string Текст_ячейки(int строка, int столбец) const override {
    return Ячейка(строка, столбец).текст;
  }
  int Первый_столбец_ввода() const override { return kПервый_столбец_преподавателя; }

 protected:
  void Сгенерировать() override;
  void Показать_данные() override;
  std::optional<Отказ> Проверить_и_сохранить() override;
  std::string Имя_сетки() const override { return kТаблица; }
  std::optional<Отказ> Вставить_ячейку(int строка, int столбец, const std::string& текст) override;
  std::optional<Отказ> Проверить_вставку(const std::vector<Ячейка_сетки>& изменённые,
                                         const тип_Главная_запись& до) override;
  std::function<void()> Запомнить_сетку() override;

 private:
  int Преподаватель_ячейки(int строка, int столбец) const;
  std::optional<Отказ> Проверить_пары(const std::vector<Ячейка_сетки>& изменённые,
                                      const тип_Главная_запись& до) const;

  // The pairs of the rows a paste is filling, in the order the block gives them
  // (the grid shows a row's lower-numbered teacher first); empty between pastes.
  std::map<int, std::array<int, 2>> вставляемые_пары_;

  std::optional<Итог_распределения_с_разделениями> итог_;
  int строка_ = 1;
  int столбец_ = kПервый_столбец_преподавателя;
};

}  // namespace korvella
