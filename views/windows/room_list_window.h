// Форма_список_кабинетов, "Cписок кабинетов школы" (its first letter a Latin C).
#pragma once

#include "views/room_list.h"
#include "views/windows/name_list_dialog.h"

class QPushButton;

namespace korvella {

class TФорма_список_кабинетов : public Окно_списка_названий {
 public:
  TФорма_список_кабинетов(Среда& среда, QWidget* родитель);

  Модель_списка_кабинетов& Модель() { return модель_; }
  QPushButton* Кнопка_закрыть_и_сохранить() const { return сохранить_; }
  QPushButton* Кнопка_закрыть() const { return закрыть_; }

  // Activates the model and shows the form modally; true when the list was saved.
  bool Показать_модально();
  void Нажать_закрыть_и_сохранить();
  // "Закрыть", Esc and the close box: nothing is stored, the user is told so.
  void reject() override;

 protected:
  std::string Текст_надписи() const override { return модель_.Надпись_количества(); }
  const std::string& Текст_поля() const override { return модель_.Поле_количества(); }
  bool Установить_поле(const std::string& т) override { return модель_.Установить_поле_количества(т); }
  std::string Ввод_количества() override { return модель_.Ввод_количества(); }
  int Строк() const override { return модель_.Строк(); }
  std::string Ячейка(int r, int c) const override { return модель_.Ячейка(r, c); }
  bool Строка_редактируема(int r) const override { return модель_.Строка_редактируема(r); }
  void Изменить(int r, const std::string& т) override { модель_.Изменить_имя(r, т); }
  int Текущая_строка() const override { return модель_.Текущая_строка(); }

 private:
  Модель_списка_кабинетов модель_;
  QPushButton* сохранить_;
  QPushButton* закрыть_;
};

}  // namespace korvella
