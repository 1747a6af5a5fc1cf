// "Список преподавателей для спецпомещений", form 1 of the chain: how many
// special-room teachers there are (n..3n for n special rooms) and their names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/step_model.h"
#include "views/special_teacher_chain.h"

namespace korvella {

class Модель_списка_спецпреподавателей {
 public:
  static constexpr const char* kПоле = "Поле_ввода_количества_спецпреподавателей";
  static constexpr const char* kТаблица = "Таблица_списка_спецпреподавателей";
  static constexpr int kДлина_ФИО = 23;

  Модель_списка_спецпреподавателей(Среда& среда, Флаги_цепочки_спецпреподавателей& флаги)
      : среда_(среда), флаги_(флаги) {}

  void Активировать();
  std::string Надпись_количества() const;
  int Наименьшее() const;
  int Наибольшее() const;

  const std::string& Поле_количества() const { return поле_; }
  // At most 2 digits; false when refused.
  bool Установить_поле_количества(std::string_view текст);
  // Enter in the count edit; returns the object name of the control that gets the focus.
  std::string Ввод_количества();

  // Row 0 is the header; column 0 the number, column 1 the name.
  int Строк() const { return static_cast<int>(имена_.size()) + 1; }
  std::string Ячейка(int строка, int столбец) const;
  void Изменить_имя(int строка, std::string_view текст);
  int Текущая_строка() const { return текущая_строка_; }

  // "Продолжить": true when the form closes; a refusal has shown its error.
  bool Продолжить();
  const std::optional<Отказ>& Последний_отказ() const { return отказ_; }
  // "Закончить": stores what is typed without checks and ends the chain.
  void Закончить();

 private:
  std::optional<Отказ> Проверить_и_сохранить();
  std::optional<Отказ> Проверить_совпадения();
  void Записать_имена(int количество);
  void Показать_имена_записи(int количество);

  Среда& среда_;
  Флаги_цепочки_спецпреподавателей& флаги_;
  std::string поле_;
  std::vector<std::string> имена_;
  int при_активации_ = 0;
  int текущая_строка_ = 1;
  std::optional<Отказ> отказ_;
};

}  // namespace korvella
