// Step 28, "Запреты на работу в первый урок": a few staff teachers may be given
// a ban on the first lesson of every day. The grid is data here; the window
// paints it and forwards double clicks and Enter.
#pragma once

#include <cstdint>
#include <string>

#include "shell/step_model.h"

namespace korvella {

// The largest number of bans (T div 10, at least 1) and no bans for teachers 1..T.
void Вектор_штатных_отказников(int T, int32& максимум_запретов,
                               Вектор<int32, kМаксимум_преподавателей>& отказники);

constexpr std::uint32_t kЦвет_запрета = 0xF3B0CF;       // pink
constexpr std::uint32_t kЦвет_без_запрета = 0x608114;   // RGB 96,129,20

class Модель_запретов_на_первый_урок : public Модель_шага {
 public:
  static constexpr int kНомер = 28;
  static constexpr const char* kТаблица = "Таблица_отказов_от_первого_урока";
  // A teacher with this load or more may not get a ban.
  static constexpr int kНагрузка_без_запрета = 18;

  explicit Модель_запретов_на_первый_урок(Среда& среда);

  std::string Надпись_максимум_запретов() const;

  // The grid: 1 fixed row, 2 fixed columns, T + 1 rows, 3 columns.
  int Строк() const;
  static constexpr int kСтолбцов = 3;
  static int Ширина_столбца(int столбец);
  std::string Ячейка(int строка, int столбец) const;
  bool Есть_запрет(int преподаватель) const;
  std::uint32_t Цвет_ячейки(int строка) const;  // of column 2
  int Количество_запретов() const;

  // Double click or Enter on column 2 of a teacher's row; true when the grid is
  // to take the focus back after a refusal.
  bool Переключить_запрет(int строка);

  // The grid's blocks: a ban cell reads "Да" or empty and takes "Да", "Нет" or
  // empty, with the checks of the double click's answers.
  int Строк_сетки() const override { return Строк(); }
  int Столбцов_сетки() const override { return kСтолбцов; }
  std::string Текст_ячейки(int строка, int столбец) const override;
  int Первый_столбец_ввода() const override { return 2; }

 protected:
  void Сгенерировать() override;
  std::string Имя_сетки() const override { return kТаблица; }
  std::optional<Отказ> Вставить_ячейку(int строка, int столбец, const std::string& текст) override;
  std::optional<Отказ> Проверить_вставку(const std::vector<Ячейка_сетки>& изменённые,
                                         const тип_Главная_запись& до) override;

 private:
  std::string Текст_запрет_при_нагрузке() const;
  std::string Текст_превышения_запретов() const;
};

}  // namespace korvella
