// Step 19, "Расчет количества преподавателей для предметов с разделением на
// группы": how many teachers each divided subject has, between the least
// number the load needs and twice that.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/step_model.h"
#include "timetable/competence_grid.h"

namespace korvella {

class Модель_количества_преподавателей_с_разделениями : public Модель_шага {
 public:
  static constexpr int kНомер = 19;
  static constexpr const char* kТаблица = "Таблица_с_количеством_преподавателей";
  static constexpr int kСтолбцов = 5;
  static constexpr int kСтолбец_количества = 4;

  explicit Модель_количества_преподавателей_с_разделениями(Среда& среда);

  int Строк() const;  // S + 1
  static int Ширина_столбца(int столбец);
  Вид_ячейки_сетки Ячейка(int строка, int столбец) const;
  bool Редактируемая(int строка, int столбец) const;
  // A count cell takes digits only; whatever else arrives is dropped.
  void Изменить_ячейку(int строка, int столбец, std::string_view текст);
  // The count cell of a row is the one the grid shows selected, whichever column was pressed.
  void Выбрать(int строка, int столбец);

  int Минимум(int s) const;
  int Максимум(int s) const { return 2 * Минимум(s); }

  int Строк_сетки() const override { return Строк(); }
  int Столбцов_сетки() const override { return kСтолбцов; }
  std::string Текст_ячейки(int строка, int столбец) const override {
    return Ячейка(строка, столбец).текст;
  }
  Роль_ячейки Роль(int строка, int столбец) const override;

 protected:
  void Сгенерировать() override;
  void Показать_данные() override;
  std::optional<Отказ> Проверить_и_сохранить() override;
  void Сохранить_без_проверки() override;
  std::string Имя_сетки() const override { return kТаблица; }
  std::optional<Отказ> Вставить_ячейку(int строка, int столбец, const std::string& текст) override;
  std::function<void()> Запомнить_сетку() override;

 private:
  // The checks of "Продолжить" on the count of subject s; a refused count is
  // reset to the bound it broke.
  std::optional<Отказ> Проверить_количество(int s);
  void Записать();
  std::string Название(int s) const;

  std::array<std::string, kМаксимум_предметов_с_разделениями> количества_;
  int строка_ = 1;
};

}  // namespace korvella
