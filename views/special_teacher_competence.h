// "Таблица компетентности преподавателей для спецпомещений", form 2 of the chain:
// up to three competent teachers in each special room, each teacher in one room
// at most, chosen from the pick list "Преподаватели для выбора".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/step_model.h"
#include "timetable/competence_grid.h"
#include "views/special_teacher_chain.h"
#include "views/special_teachers.h"

namespace korvella {

class Модель_компетентности_спецпреподавателей;

// Форма_список_спецпреподавателей_для_выбора of one place.
class Модель_выбора_компетентного_спецпреподавателя {
 public:
  Модель_выбора_компетентного_спецпреподавателя(Среда& среда, int помещение, int место);

  // Item 0 empties the place, item t puts teacher t there.
  const std::vector<std::string>& Пункты() const { return пункты_; }
  // True when the list closes; a teacher who has a room already is refused.
  bool Выбрать(int пункт);

 private:
  Среда& среда_;
  int помещение_;
  int место_;
  std::vector<std::string> пункты_;
};

class Модель_компетентности_спецпреподавателей {
 public:
  static constexpr const char* kТаблица = "Таблица_компетентности_спецпреподавателей";
  static constexpr int kФиксированных_столбцов = 3;

  Модель_компетентности_спецпреподавателей(Среда& среда, Флаги_цепочки_спецпреподавателей& флаги)
      : среда_(среда), флаги_(флаги) {}

  void Активировать();

  // Row 0 is the header; a row a special room, columns 3..5 its three places.
  int Строк() const;
  static int Столбцов() { return 6; }
  static int Ширина_столбца(int столбец);
  Вид_ячейки_сетки Ячейка(int строка, int столбец) const;
  void Выбрать(int строка, int столбец);

  // Double click on a place: its pick list.
  std::optional<Модель_выбора_компетентного_спецпреподавателя> Начать_выбор(int строка, int столбец);

  // "Очистить".
  void Очистить();
  // "Продолжить": true when the form closes; a refusal has shown its error.
  bool Продолжить();
  const std::optional<Отказ>& Последний_отказ() const { return отказ_; }
  // "<-- Назад ---" and "Закончить".
  void Назад();
  void Закончить();

 private:
  // A changed competence makes the distribution over the classes stale.
  void Сбросить_распределение_если_изменено();

  Среда& среда_;
  Флаги_цепочки_спецпреподавателей& флаги_;
  Матрица_компетентности_спецпреподавателей копия_{};
  int текущая_строка_ = 1;
  int текущий_столбец_ = kФиксированных_столбцов;
  std::optional<Отказ> отказ_;
};

}  // namespace korvella
