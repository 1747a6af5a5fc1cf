// Step 19's window: the divided subjects with the least, the most and the
// chosen number of teachers.
#pragma once

#include "shell/windows/step_window.h"
#include "timetable/divided_teacher_count_step.h"

namespace korvella {

class Сетка_шага;

class TФорма_расчет_количества_преподавателей : public Окно_шага {
 public:
  TФорма_расчет_количества_преподавателей(Среда& среда, QWidget* родитель = nullptr);

  Сетка_шага* Таблица() const { return таблица_; }

 protected:
  void Построить_элементы(QWidget* область) override;
  void Загрузить_из_модели() override;
  void Передать_в_модель() override;
  void Разрешить_ввод(bool можно) override;
  QWidget* Начальный_фокус() override;
  void Показать_отказ(const Отказ& отказ) override;
  void Выбрать_ячейку(QWidget* элемент, int строка, int столбец) override;

 private:
  Модель_количества_преподавателей_с_разделениями& модель() const {
    return Модель_как<Модель_количества_преподавателей_с_разделениями>();
  }

  Сетка_шага* таблица_ = nullptr;
};

}  // namespace korvella
