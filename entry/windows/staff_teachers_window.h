// Step 25's window: the number of staff teachers and their names.
#pragma once

#include "entry/staff_teachers_model.h"
#include "entry/windows/name_list_window.h"

namespace korvella {

// Step 25's name list. Each hook of Окно_списка_имён forwards to a call of
// Модель_списка_преподавателей through м(), and a changed name goes in with Изменить_имя.
class TФорма_список_преподавателей_без_разделений : public Окно_списка_имён {
 public:
  TФорма_список_преподавателей_без_разделений(Среда& среда, QWidget* родитель = nullptr);

 protected:
  std::string Текст_надписи() const override { return м().Надпись_количества(); }
  const std::string& Текст_поля() const override { return м().Поле_количества(); }
  bool Установить_поле(const std::string& т) override { return м().Установить_поле_количества(т); }
  std::string Ввод_количества() override { return м().Ввод_количества(); }
  int Строк() const override { return м().Строк(); }
  std::string Ячейка(int строка, int столбец) const override { return м().Ячейка(строка, столбец); }
  void Изменить(int строка, const std::string& т) override { м().Изменить_имя(строка, т); }
  int Текущая_строка() const override { return м().Текущая_строка(); }

 private:
  // Both the const and the non-const hooks go through this accessor, which hands out a non-const
  // model reference from a const method.
  Модель_списка_преподавателей& м() const { return Модель_как<Модель_списка_преподавателей>(); }
};

}  // namespace korvella
