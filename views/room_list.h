// "Cписок кабинетов школы": the school's rooms, their count from the minimum a
// slot needs up to 56. The special rooms open the list under their own names and
// cannot be renamed here; the other rooms are "Кабинет_" + number until typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/environment.h"
#include "shell/step_model.h"

namespace korvella {

class Модель_списка_кабинетов {
 public:
  static constexpr const char* kПоле = "Поле_ввода_количество_кабинетов";
  static constexpr const char* kТаблица = "Таблица_списка_кабинетов";
  static constexpr int kНаибольшее_количество = kМаксимум_кабинетов;
  static constexpr int kДлина_названия = 15;

  explicit Модель_списка_кабинетов(Среда& среда) : среда_(среда) {}

  // The tab's "Список кабинетов школы": a saved list is opened only after the
  // question; true when the form is to be shown.
  bool Открыть_из_вкладки();

  // On activation: the minimum, the count and the names.
  void Активировать();
  int Минимум() const { return минимум_; }
  // Empty while nothing is scheduled (the label keeps its caption then).
  std::string Надпись_количества() const;

  const std::string& Поле_количества() const { return поле_; }
  // A text for the count edit: at most 2 digits; false when refused.
  bool Установить_поле_количества(std::string_view текст);
  // Enter in the count edit; returns the object name of the control that gets the focus.
  std::string Ввод_количества();

  // Row 0 is the header; column 0 the row number, column 1 the name.
  int Строк() const { return static_cast<int>(имена_.size()) + 1; }
  std::string Ячейка(int строка, int столбец) const;
  // The special rooms' rows keep their names.
  bool Строка_редактируема(int строка) const;
  void Изменить_имя(int строка, std::string_view текст);
  int Текущая_строка() const { return текущая_строка_; }

  // "Закрыть и сохранить": true when the list was stored and the form closes. On
  // a refusal the error window has been shown (unless the user answered "Нет")
  // and Последний_отказ() tells what to select.
  bool Закрыть_и_сохранить();
  const std::optional<Отказ>& Последний_отказ() const { return отказ_; }
  // "Закрыть" or the close box: nothing is stored, the user is told so.
  void Закрыть_без_сохранения();

 private:
  int Специальных_строк() const;
  std::string Имя_по_умолчанию(int строка) const;
  void Привести_к_количеству(int n);
  std::optional<Отказ> Проверить_и_сохранить();

  Среда& среда_;
  int минимум_ = 0;
  std::string поле_;
  std::vector<std::string> имена_;
  int текущая_строка_ = 1;
  std::optional<Отказ> отказ_;
};

}  // namespace korvella
