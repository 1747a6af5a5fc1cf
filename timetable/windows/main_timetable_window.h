// Step 29's window: the calculation of the main timetable with its stopwatch,
// counters and stop button.
#pragma once

#include "shell/windows/calculation_window.h"
#include "timetable/main_timetable_step.h"

class QCheckBox;

namespace korvella {

class TФорма_расчета_без_разделений : public Окно_расчёта {
 public:
  TФорма_расчета_без_разделений(Среда& среда, QWidget* родитель = nullptr);

  Модель_основного_расписания& Модель_расписания() const {
    return Модель_как<Модель_основного_расписания>();
  }
  // "Уменьшать окна преподавателей": on by default; after a calculation its text
  // shows the gaps before and after.
  QCheckBox* Флажок_уменьшать_окна() const { return флажок_окон_; }

 protected:
  void Построить_дополнительные_элементы(QWidget* область) override;
  void Загрузить_из_модели() override;
  void Перед_расчётом() override;
  std::string Текст_приглашения() const override;
  void После_расчёта(Итог итог) override;
  void При_тике_секундомера() override;

 private:
  void Показать_надписи();

  QCheckBox* флажок_окон_ = nullptr;
};

}  // namespace korvella
