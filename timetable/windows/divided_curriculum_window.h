// Step 18's window: the number of divided subjects over the grid of their
// names and weekly lessons per class.
#pragma once

#include "shell/windows/step_window.h"
#include "timetable/divided_curriculum_step.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvella {

class Сетка_шага;

// The step window for the divided-subject curriculum. Its constructor creates the step's model,
// which the base class owns.
class TФорма_учебный_план_для_разделений : public Окно_шага {
 public:
  TФорма_учебный_план_для_разделений(Среда& среда, QWidget* родитель = nullptr);

  QLineEdit* Поле() const { return поле_; }
  Сетка_шага* Таблица() const { return таблица_; }
  QPushButton* Кнопка_очистить() const { return кнопка_очистить_; }
  // Public, so the clear action can run without clicking the button.
  void Нажать_очистить();

 protected:
  void Построить_элементы(QWidget* область) override;
  void Загрузить_из_модели() override;
  void Передать_в_модель() override;
  void Разрешить_ввод(bool можно) override;
  QWidget* Начальный_фокус() override;
  void Показать_отказ(const Отказ& отказ) override;
  void Выбрать_ячейку(QWidget* элемент, int строка, int столбец) override;

 private:
  // Casts the base class's model to this step's type. This holds because the constructor created
  // exactly that type.
  Модель_учебного_плана_для_разделений& модель() const {
    return Модель_как<Модель_учебного_плана_для_разделений>();
  }
  // Lays the grid out from the model's counts and fits the window width to it.
  void Разложить_таблицу();

  QLabel* надпись_нагрузки_ = nullptr;
  QLabel* надпись_количества_ = nullptr;
  QLineEdit* поле_ = nullptr;
  // Holds no value until Построить_элементы runs. Every other method uses it afterwards.
  Сетка_шага* таблица_ = nullptr;
  QPushButton* кнопка_очистить_ = nullptr;
};

}  // namespace korvella
