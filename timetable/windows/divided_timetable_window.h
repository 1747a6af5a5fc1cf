// Step 22's window: the calculation of the divided-group timetable with its
// stopwatch and stop button.
#pragma once

#include "shell/windows/calculation_window.h"
#include "timetable/divided_timetable_step.h"

namespace korvella {

class TФорма_расчет_для_разделений : public Окно_расчёта {
 public:
  TФорма_расчет_для_разделений(Среда& среда, QWidget* родитель = nullptr);

  Модель_расписания_разделений& Модель_разделений() const {
    return Модель_как<Модель_расписания_разделений>();
  }

 protected:
  void Загрузить_из_модели() override;
  std::string Текст_приглашения() const override;
  void Перед_расчётом() override;
  void После_расчёта(Итог итог) override;
  void При_тике_секундомера() override;

 private:
  void Показать_надписи();
};

}  // namespace korvella
