// Step 18, "Формирование учебного плана для предметов с разделениями на группы":
// how many divided subjects the school has, their names and the weekly lessons
// of each in each class. The grid's texts are kept here as typed until the step
// stores them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/step_model.h"
#include "timetable/competence_grid.h"

namespace korvella {

// Colours of the editable cells of steps 18 and 19, 0xRRGGBB.
constexpr std::uint32_t kЦвет_ячейки_разделений = 0x76D031;           // RGB 118,208,49
constexpr std::uint32_t kЦвет_выбранной_ячейки_разделений = 0x008000;  // RGB 0,128,0

class Модель_учебного_плана_для_разделений : public Модель_шага {
 public:
  static constexpr int kНомер = 18;
  static constexpr const char* kПоле = "Поле_ввода_с_количеством_предметов_с_разделением_на_группы";
  static constexpr const char* kТаблица = "Таблица_учебного_плана_для_разделений";
  static constexpr int kСтолбец_предмета = 1;

  explicit Модель_учебного_плана_для_разделений(Среда& среда);

  std::string Надпись_максимальная_нагрузка() const;
  std::string Надпись_количества() const;

  // The one-character edit: digits 1..3 and Backspace. A new value sets S and
  // redraws the grid; it also draws a new plan unless "Очистить" was pressed
  // since the window opened.
  const std::string& Поле() const { return поле_; }
  void Установить_поле(std::string_view текст);

  // Row 0 the heading, rows 1..S the subjects; column 0 the numbers, 1 the
  // names, 2..K+1 the classes.
  int Строк() const { return S_ + 1; }
  int Столбцов() const;
  static int Ширина_столбца(int столбец);
  Вид_ячейки_сетки Ячейка(int строка, int столбец) const;
  bool Редактируемая(int строка, int столбец) const;
  void Изменить_ячейку(int строка, int столбец, std::string_view текст);
  void Выбрать(int строка, int столбец);

  // "Очистить": names and loads emptied; no new plan for the rest of this showing.
  void Очистить();

  int Строк_сетки() const override { return Строк(); }
  int Столбцов_сетки() const override { return Столбцов(); }
  std::string Текст_ячейки(int строка, int столбец) const override {
    return Ячейка(строка, столбец).текст;
  }
  int Первый_столбец_ввода() const override { return kСтолбец_предмета; }

 protected:
  void Сгенерировать() override;
  void Показать_данные() override;
  std::optional<Отказ> Проверить_и_сохранить() override;
  void Сохранить_без_проверки() override;
  std::string Имя_сетки() const override { return kТаблица; }
  std::optional<Отказ> Вставить_ячейку(int строка, int столбец, const std::string& текст) override;
  // New subject rows come empty; the rows there stay (a typed count draws a new plan).
  std::optional<Отказ> Изменить_число_строк_сетки(int строк) override;
  std::function<void()> Запомнить_сетку() override;

 private:
  // The checks of "Продолжить" that one cell fails or passes by itself.
  std::optional<Отказ> Пустое_название(int s) const;
  std::optional<Отказ> Длинное_название(int s) const;
  std::optional<Отказ> Нечисловая_нагрузка(int s, int c) const;
  std::optional<Отказ> Большая_нагрузка(int s, int c) const;
  int Классов() const;
  std::string Имя_класса(int c) const;
  void Загрузить_из_записи();
  // Writes S, the names and the loads (a load it cannot read as 0..3 is
  // clamped) and what follows from them.
  void Записать(int S);

  std::string поле_;
  int S_ = 0;
  std::array<std::string, kМаксимум_предметов_с_разделениями> названия_;
  std::array<std::array<std::string, kМаксимум_классов>, kМаксимум_предметов_с_разделениями>
      нагрузки_;
  bool очищено_ = false;
  int строка_ = 1;
  int столбец_ = kСтолбец_предмета;
};

}  // namespace korvella
