// "Распределение нагрузки среди спцпреподавателей", form 3 of the chain: one tab
// a special room, one row a class with its weekly load there and its teacher,
// chosen among the room's competent teachers. "Построить расписание
// преподавателей" builds Расписание_спецпреподавателей.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/step_model.h"
#include "timetable/competence_grid.h"
#include "views/special_teacher_chain.h"
#include "views/special_teachers.h"

namespace korvella {

// Форма_спецпреподаватели_для_выбора of one class in one room.
class Модель_выбора_спецпреподавателя_для_класса {
 public:
  Модель_выбора_спецпреподавателя_для_класса(Среда& среда, int помещение, int класс);

  // Item 0 takes the teacher away, the others are the room's teachers in place order.
  const std::vector<std::string>& Пункты() const { return пункты_; }
  // Always closes the list.
  bool Выбрать(int пункт);

 private:
  Среда& среда_;
  int помещение_;
  int класс_;
  std::vector<int> преподаватели_;  // item i ↦ teacher, item 0 ↦ 0
  std::vector<std::string> пункты_;
};

class Модель_распределения_спецпреподавателей {
 public:
  static constexpr const char* kТаблица = "Таблица_распределения_спецпреподавателей";
  static constexpr int kСтолбец_преподавателя = 3;

  Модель_распределения_спецпреподавателей(Среда& среда, Флаги_цепочки_спецпреподавателей& флаги)
      : среда_(среда), флаги_(флаги) {}

  void Активировать();

  // Tabs 1..n, one a special room, captioned with its name.
  int Вкладок() const;
  std::string Название_вкладки(int вкладка) const;
  int Текущая_вкладка() const { return вкладка_; }
  void Выбрать_вкладку(int вкладка);

  // The grid of the current tab: row 0 the header, a row a class.
  int Строк() const;
  static int Столбцов() { return 4; }
  static int Ширина_столбца(int столбец);
  Вид_ячейки_сетки Ячейка(int строка, int столбец) const;
  int Текущая_строка() const { return строка_; }
  void Выбрать_строку(int строка);

  // Double click on a row (column 3 and right of it): the pick list, or the
  // error of a class without load in this room.
  std::optional<Модель_выбора_спецпреподавателя_для_класса> Начать_выбор(int строка, int столбец);

  // "Очистить": the current tab's assignments.
  void Очистить();
  // "Построить расписание преподавателей": true when the timetable is built and
  // the form closes; a refusal has shown its error and selected its tab and row.
  bool Построить();
  const std::optional<Отказ>& Последний_отказ() const { return отказ_; }
  void Назад();
  void Закончить();

 private:
  // Assignments whose teacher is not (any more) competent for the room are
  // dropped, and the loads follow the distribution.
  void Согласовать_с_компетентностью();
  void После_построения();

  Среда& среда_;
  Флаги_цепочки_спецпреподавателей& флаги_;
  int вкладка_ = 1;
  int строка_ = 1;
  std::optional<Отказ> отказ_;
};

}  // namespace korvella
