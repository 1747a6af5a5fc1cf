// Step 20's window: the teachers of divided subjects with their first-lesson bans.
#pragma once

#include "shell/windows/step_window.h"
#include "timetable/divided_teachers_step.h"

class QLabel;

namespace korvella {

class Сетка_шага;

class TФорма_список_преподавателей_и_запреты : public Окно_шага {
 public:
  TФорма_список_преподавателей_и_запреты(Среда& среда, QWidget* родитель = nullptr);

  Сетка_шага* Таблица() const { return таблица_; }
  QLabel* Надпись() const { return надпись_; }
  // Double click or Enter on a cell (model numbering): the ban question on column 3.
  void Открыть_ячейку(int строка, int столбец);

 protected:
  void Построить_элементы(QWidget* область) override;
  void Загрузить_из_модели() override;
  void Передать_в_модель() override;
  void Разрешить_ввод(bool можно) override;
  QWidget* Начальный_фокус() override;
  void Показать_отказ(const Отказ& отказ) override;
  void Выбрать_ячейку(QWidget* элемент, int строка, int столбец) override;

 private:
  Модель_преподавателей_с_разделениями& модель() const {
    return Модель_как<Модель_преподавателей_с_разделениями>();
  }

  QLabel* надпись_ = nullptr;
  Сетка_шага* таблица_ = nullptr;
};

}  // namespace korvella
