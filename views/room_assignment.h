// Giving rooms by hand, one slot at a time: a double click on a row of the time
// grid opens the lessons of that slot that still lack a room (or all of them),
// and a double click on a lesson's room opens the room choice, which refuses a
// room already taken in the slot.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/environment.h"
#include "views/rooms.h"

namespace korvella {

class Модель_показа_занятий;

// "Выбор кабинета" of one lesson (and group).
class Модель_выбора_кабинета {
 public:
  static constexpr const char* kУдалить = "УДАЛИТЬ КАБИНЕТ ИЗ ЯЧЕЙКИ";

  Модель_выбора_кабинета(Среда& среда, Вид_занятий вид, Занятие_в_часе занятие, int час,
                         int группа);

  // Item 0 removes the room, item k gives room k; every room marked taken or free.
  const std::vector<std::string>& Пункты() const { return пункты_; }
  // "Выбрать", a double click or Enter: true when the choice closes.
  bool Выбрать(int пункт);

 private:
  Среда& среда_;
  Вид_занятий вид_;
  Занятие_в_часе занятие_;
  int час_;
  int группа_;
  std::vector<std::string> пункты_;
};

// Форма_показа_занятий_с_разделением_на_группы and
// Форма_показа_занятий_без_разделения_на_группы.
class Модель_показа_занятий {
 public:
  Модель_показа_занятий(Среда& среда, Вид_занятий вид, int час);

  // The double click on the slot's row: true when the form is to be shown; the
  // error, the question or the message of the Part's cases has been given otherwise.
  bool Открыть();

  Вид_занятий Вид() const { return вид_; }
  int Час() const { return час_; }
  const std::string& Заголовок() const { return заголовок_; }
  bool Кнопка_показать_все_видна() const { return показать_все_видна_; }
  // "Показать все занятия для выбранного дня и урока".
  void Показать_все();

  // Row 0 is the header; column 0 the lesson's number.
  int Строк() const { return static_cast<int>(занятия_.size()) + 1; }
  int Столбцов() const;
  std::string Ячейка(int строка, int столбец) const;
  static int Ширина_столбца(Вид_занятий вид, int столбец);
  // The group whose room a column shows (1 or 2), 0 for the other columns.
  int Группа_столбца(int столбец) const;
  const std::vector<Занятие_в_часе>& Занятия() const { return занятия_; }

  // A double click on a room cell: the room choice of that lesson and group.
  std::optional<Модель_выбора_кабинета> Начать_выбор(int строка, int столбец);

  // The form closes: a slot whose listed lessons all have their rooms is done.
  void Закрыть();

 private:
  Среда& среда_;
  Вид_занятий вид_;
  int час_;
  std::vector<Занятие_в_часе> занятия_;
  std::string заголовок_;
  bool показать_все_видна_ = true;
};

}  // namespace korvella
