// Step 25, "Список преподавателей": the staff teachers of the subjects taught
// without division into groups.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/step_model.h"

namespace korvella {

class Модель_списка_преподавателей : public Модель_шага {
 public:
  static constexpr int kНомер = 25;
  static constexpr const char* kПоле = "Поле_ввода_количество_преподавателей";
  static constexpr const char* kТаблица = "Таблица_со_списком_преподавателей";

  explicit Модель_списка_преподавателей(Среда& среда);

  std::string Надпись_количества() const;

  const std::string& Поле_количества() const { return поле_; }
  bool Установить_поле_количества(std::string_view текст);

  // Enter in the count edit: checks the bounds, resizes the grid and returns the
  // object name of the control that gets the focus.
  // A count within the bounds resizes the grid already as it is typed.
  std::string Ввод_количества();
  bool Количество_в_границах() const;

  int Строк() const { return static_cast<int>(имена_.size()) + 1; }
  std::string Ячейка(int строка, int столбец) const;
  void Изменить_имя(int строка, std::string_view текст);
  const std::vector<std::string>& Имена() const { return имена_; }
  int Текущая_строка() const { return текущая_строка_; }

  int Строк_сетки() const override { return Строк(); }
  int Столбцов_сетки() const override { return 2; }
  std::string Текст_ячейки(int строка, int столбец) const override {
    return Ячейка(строка, столбец);
  }
  int Первый_столбец_ввода() const override { return 1; }

 protected:
  void Сгенерировать() override;
  void Показать_данные() override;
  std::optional<Отказ> Проверить_и_сохранить() override;
  void Сохранить_без_проверки() override;
  std::string Имя_сетки() const override { return kТаблица; }
  std::optional<Отказ> Вставить_ячейку(int строка, int столбец, const std::string& текст) override;
  std::optional<Отказ> Изменить_число_строк_сетки(int строк) override;
  std::function<void()> Запомнить_сетку() override;

 private:
  // The other teacher lists a staff teacher's name must differ from.
  enum class Другой_список { Спецпреподаватели, Совместители, Разделения };

  void Привести_к_количеству(int n);
  // Enter's bounds of the count edit.
  std::optional<Отказ> Отказ_границ(int n) const;
  std::optional<Отказ> Проверить_имена();
  // The checks of "Продолжить" that one name fails or passes by itself.
  std::optional<Отказ> Пустое_имя(int строка) const;
  std::optional<Отказ> Длинное_имя(int строка) const;
  std::optional<Отказ> Совпадение(int строка, Другой_список список) const;
  void Записать_имена(int количество);

  std::string поле_;
  std::vector<std::string> имена_;
  std::vector<std::string> отложенные_;
  int текущая_строка_ = 1;
};

}  // namespace korvella
