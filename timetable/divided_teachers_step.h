// Step 20, "Список преподавателей и запреты на первый урок": the names of the
// teachers of divided subjects and which of them may not teach the first lesson.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/step_model.h"
#include "timetable/competence_grid.h"

namespace korvella {

// Colours of the grid, 0xRRGGBB.
constexpr std::uint32_t kЦвет_имени_разделителя = 0xF2DD5F;           // RGB 242,221,95
constexpr std::uint32_t kЦвет_выбранного_имени_разделителя = 0xFCB93B;  // RGB 252,185,59
constexpr std::uint32_t kЦвет_запрета_разделителя = 0xF3B0CF;          // pink
constexpr std::uint32_t kЦвет_без_запрета_разделителя = 0x608114;      // green

class Модель_преподавателей_с_разделениями : public Модель_шага {
 public:
  static constexpr int kНомер = 20;
  static constexpr const char* kТаблица = "Таблица_списка_преподавателей_и_запретов_на_первый_урок";
  static constexpr int kСтолбцов = 4;
  static constexpr int kСтолбец_ФИО = 2;
  static constexpr int kСтолбец_запрета = 3;

  explicit Модель_преподавателей_с_разделениями(Среда& среда);

  std::string Надпись_максимум_запретов() const;

  int Строк() const;  // Td + 1
  static int Ширина_столбца(int столбец);
  Вид_ячейки_сетки Ячейка(int строка, int столбец) const;
  // The ban cell of the current row carries the marker.
  bool С_меткой(int строка, int столбец) const;
  bool Редактируемая(int строка, int столбец) const;
  void Изменить_ячейку(int строка, int столбец, std::string_view текст);
  void Выбрать(int строка, int столбец);

  bool Есть_запрет(int преподаватель) const;
  int Количество_запретов() const;
  // Double click or Enter on a ban cell: the question, then the ban set or
  // cleared. True when a refusal was shown.
  bool Переключить_запрет(int строка);

  // The grid's blocks: names as "Продолжить" checks them, a ban cell reads "Да"
  // or empty and takes "Да", "Нет" or empty.
  int Строк_сетки() const override { return Строк(); }
  int Столбцов_сетки() const override { return kСтолбцов; }
  std::string Текст_ячейки(int строка, int столбец) const override;
  int Первый_столбец_ввода() const override { return kСтолбец_ФИО; }

 protected:
  void Сгенерировать() override;
  void Показать_данные() override;
  std::optional<Отказ> Проверить_и_сохранить() override;
  void Сохранить_без_проверки() override;
  std::string Имя_сетки() const override { return kТаблица; }
  std::optional<Отказ> Вставить_ячейку(int строка, int столбец, const std::string& текст) override;
  std::optional<Отказ> Проверить_вставку(const std::vector<Ячейка_сетки>& изменённые,
                                         const тип_Главная_запись& до) override;
  std::function<void()> Запомнить_сетку() override;

 private:
  // The checks of "Продолжить" that one name fails or passes by itself.
  std::optional<Отказ> Пустое_имя(int j) const;
  std::optional<Отказ> Длинное_имя(int j) const;
  // Names of rows первая..последняя equal to a name of another teacher list.
  std::optional<Отказ> Проверить_совпадения_с_другими_списками(int первая, int последняя) const;
  std::string Текст_превышения_запретов() const;
  void Записать();

  std::vector<std::string> имена_;
  int строка_ = 1;
  int столбец_ = kСтолбец_ФИО;
};

}  // namespace korvella
