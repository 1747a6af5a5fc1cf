// The lesson forms of one slot (with and without division into groups) and their
// room choices "Выбор кабинета".
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "timetable/windows/pick_list_window.h"
#include "views/room_assignment.h"

class QPushButton;

namespace korvella {

class Сетка_шага;

class Окно_выбора_кабинета : public Окно_списка_выбора {
 public:
  explicit Окно_выбора_кабинета(QWidget* родитель);
};

class TФорма_выбора_кабинета_для_занятий_с_разделениями : public Окно_выбора_кабинета {
 public:
  using Окно_выбора_кабинета::Окно_выбора_кабинета;
};

class TФорма_выбора_кабинета_для_занятий_без_разделений : public Окно_выбора_кабинета {
 public:
  using Окно_выбора_кабинета::Окно_выбора_кабинета;
};

class Окно_занятий : public QDialog {
 public:
  // Opens the lessons of the slot (the model's cases first); returns when the
  // form has closed, or at once when the model does not open it.
  void Показать(int час);

  Сетка_шага* Таблица() const { return таблица_; }
  QPushButton* Кнопка_показать_все() const { return показать_все_; }
  Окно_выбора_кабинета* Выбор_кабинета() const { return выбор_; }
  const std::optional<Модель_показа_занятий>& Модель() const { return модель_; }

  // A double click or Enter on a cell (model numbering): the room choice.
  void Открыть_ячейку(int строка, int столбец);
  void Нажать_показать_все();

  // After a room was given or taken back (the room grid follows).
  std::function<void()> после_выбора;

 protected:
  Окно_занятий(Среда& среда, Вид_занятий вид, const char* имя_окна, const char* заголовок,
               Окно_выбора_кабинета* выбор, QPoint смещение_выбора, QWidget* родитель);

 private:
  void Разложить();

  Среда& среда_;
  Вид_занятий вид_;
  QPoint смещение_выбора_;
  std::optional<Модель_показа_занятий> модель_;
  Сетка_шага* таблица_;
  QPushButton* показать_все_;
  Окно_выбора_кабинета* выбор_;
};

class TФорма_показа_занятий_с_разделением_на_группы : public Окно_занятий {
 public:
  TФорма_показа_занятий_с_разделением_на_группы(Среда& среда, QWidget* родитель);
};

class TФорма_показа_занятий_без_разделения_на_группы : public Окно_занятий {
 public:
  TФорма_показа_занятий_без_разделения_на_группы(Среда& среда, QWidget* родитель);
};

}  // namespace korvella
