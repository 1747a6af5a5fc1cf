// The three forms of the special-room teachers' chain and their two pick lists,
// and the chain itself as the teacher tab starts it. None of the forms closes
// but through its buttons.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "timetable/windows/pick_list_window.h"
#include "views/special_teacher_chain.h"
#include "views/special_teacher_competence.h"
#include "views/special_teacher_distribution.h"
#include "views/special_teacher_list.h"
#include "views/windows/name_list_dialog.h"

class QPushButton;
class QTabWidget;

namespace korvella {

// Only declared here, because the grid forms hold it by pointer.
class Сетка_шага;

// A name-list window for the special-room teachers. It takes the chain's flags by reference, as
// the two grid forms do.
class TФорма_список_преподавателей_для_спецпомещений : public Окно_списка_названий {
 public:
  TФорма_список_преподавателей_для_спецпомещений(Среда& среда, Флаги_цепочки_спецпреподавателей& флаги,
                                                 QWidget* родитель);
  Модель_списка_спецпреподавателей& Модель() { return модель_; }
  // Нажать_продолжить and Нажать_закончить are this form's ways out, because its reject does
  // nothing.
  void Показать_модально();
  void Нажать_продолжить();
  void Нажать_закончить();
  void reject() override {}  // only the buttons close it

 protected:
  std::string Текст_надписи() const override { return модель_.Надпись_количества(); }
  const std::string& Текст_поля() const override { return модель_.Поле_количества(); }
  bool Установить_поле(const std::string& т) override { return модель_.Установить_поле_количества(т); }
  std::string Ввод_количества() override { return модель_.Ввод_количества(); }
  int Строк() const override { return модель_.Строк(); }
  std::string Ячейка(int r, int c) const override { return модель_.Ячейка(r, c); }
  // Every row takes edits, whatever the model holds for it.
  bool Строка_редактируема(int) const override { return true; }
  void Изменить(int r, const std::string& т) override { модель_.Изменить_имя(r, т); }
  int Текущая_строка() const override { return модель_.Текущая_строка(); }

 private:
  Модель_списка_спецпреподавателей модель_;
};

// The pick list of the competence form. It differs from the distribution form's list below only in
// its object name, since both have the same title.
class TФорма_список_спецпреподавателей_для_выбора : public Окно_списка_выбора {
 public:
  explicit TФорма_список_спецпреподавателей_для_выбора(QWidget* родитель)
      : Окно_списка_выбора("Преподаватели для выбора", "Список_спецпреподавателей_для_выбора",
                           родитель) {}
};

class TФорма_спецпреподаватели_для_выбора : public Окно_списка_выбора {
 public:
  explicit TФорма_спецпреподаватели_для_выбора(QWidget* родитель)
      : Окно_списка_выбора("Преподаватели для выбора", "Список_спецпреподавателей_для_назначения",
                           родитель) {}
};

// The button row of the two grid forms: "Очистить", "<-- Назад ---", the form's
// own continue button and "Закончить".
class Окно_формы_цепочки : public QDialog {
 public:
  void reject() override {}  // only the buttons close it
  QPushButton* Кнопка_очистить() const { return очистить_; }
  QPushButton* Кнопка_назад() const { return назад_; }
  QPushButton* Кнопка_продолжить() const { return продолжить_; }
  QPushButton* Кнопка_закончить() const { return закончить_; }

 protected:
  // Protected, so only the derived forms build it. The continue button's caption comes from the
  // derived form, so each grid form names its own next step.
  Окно_формы_цепочки(const char* имя_окна, const char* заголовок, const char* продолжить,
                     QWidget* родитель);
  // The area above the buttons.
  QWidget* Область() const { return область_; }

 private:
  QWidget* область_;
  QPushButton* очистить_;
  QPushButton* назад_;
  QPushButton* продолжить_;
  QPushButton* закончить_;
};

// The competence step: a step grid and a pick list of its own, both held by pointer beside the
// model.
class TФорма_таблица_компетентности_спецпреподавателей : public Окно_формы_цепочки {
 public:
  TФорма_таблица_компетентности_спецпреподавателей(Среда& среда,
                                                   Флаги_цепочки_спецпреподавателей& флаги,
                                                   QWidget* родитель);
  Модель_компетентности_спецпреподавателей& Модель() { return модель_; }
  Сетка_шага* Таблица() const { return таблица_; }
  TФорма_список_спецпреподавателей_для_выбора* Список() const { return список_; }
  void Показать_модально();
  void Открыть_ячейку(int строка, int столбец);

 private:
  Модель_компетентности_спецпреподавателей модель_;
  Сетка_шага* таблица_;
  TФорма_список_спецпреподавателей_для_выбора* список_;
};

// The distribution step: one step grid per tab of вкладки_, kept in таблицы_, and a pick list of
// its own.
class TФорма_распределение_спецпреподавателей : public Окно_формы_цепочки {
 public:
  TФорма_распределение_спецпреподавателей(Среда& среда, Флаги_цепочки_спецпреподавателей& флаги,
                                          QWidget* родитель);
  Модель_распределения_спецпреподавателей& Модель() { return модель_; }
  QTabWidget* Вкладки() const { return вкладки_; }
  // Tabs are counted from 1 here: Таблица(1) is таблицы_[0], so вкладка must lie in
  // 1..kМаксимум_спецпомещений.
  Сетка_шага* Таблица(int вкладка) const { return таблицы_[вкладка - 1]; }
  TФорма_спецпреподаватели_для_выбора* Список() const { return список_; }
  void Показать_модально();
  void Открыть_ячейку(int строка, int столбец);

 private:
  void Показать_вкладку();

  // The model is held by value, so it lives exactly as long as the form.
  Модель_распределения_спецпреподавателей модель_;
  QTabWidget* вкладки_;
  // One slot for each possible special room; the empty braces make every slot start as null.
  std::array<Сетка_шага*, kМаксимум_спецпомещений> таблицы_{};
  TФорма_спецпреподаватели_для_выбора* список_;
};

// The chain as the teacher tab runs it: its three forms, created once.
class Окна_цепочки_спецпреподавателей {
 public:
  // обновить_вкладку is taken by value, so the caller's function object is copied or moved into
  // the chain.
  Окна_цепочки_спецпреподавателей(Среда& среда, std::function<void()> обновить_вкладку,
                                  QWidget* родитель);
  ~Окна_цепочки_спецпреподавателей();

  Цепочка_спецпреподавателей& Цепочка() { return цепочка_; }
  TФорма_список_преподавателей_для_спецпомещений* Форма_списка() const { return список_; }
  TФорма_таблица_компетентности_спецпреподавателей* Форма_компетентности() const {
    return компетентность_;
  }
  TФорма_распределение_спецпреподавателей* Форма_распределения() const { return распределение_; }

 private:
  void Показать(int форма);

  // Declared before the form pointers, so the chain is constructed before the constructor's
  // initializers set them.
  Цепочка_спецпреподавателей цепочка_;
  TФорма_список_преподавателей_для_спецпомещений* список_;
  TФорма_таблица_компетентности_спецпреподавателей* компетентность_;
  TФорма_распределение_спецпреподавателей* распределение_;
};

}  // namespace korvella
