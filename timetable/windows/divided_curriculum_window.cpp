/*
 * Shows the step's curriculum for divided subjects: a one-character field, two labels and an
 * editable grid, with a clear button in the button row. Typing in the field stores the text in the
 * model and then lays out the grid again, so the grid always follows the model's current row and
 * column counts. Загрузить_из_модели fills the labels and field and lays out the grid.
 * Передать_в_модель and the clear button both end the grid's edit before the model is read or
 * cleared. Model row numbers become grid rows through Сетка_шага::Строка_вида.
 */
#include "timetable/windows/divided_curriculum_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "entry/windows/step_controls.h"
#include "shell/windows/exception_reporter.h"
#include "timetable/windows/competence_grid_view.h"

namespace korvella {

using М = Модель_учебного_плана_для_разделений;

TФорма_учебный_план_для_разделений::TФорма_учебный_план_для_разделений(Среда& среда,
                                                                       QWidget* родитель)
    : Окно_шага(std::make_unique<М>(среда), родитель) {}

void TФорма_учебный_план_для_разделений::Построить_элементы(QWidget* область) {
  auto* столбец = new QVBoxLayout(область);
  надпись_нагрузки_ = new QLabel(область);
  надпись_нагрузки_->setObjectName("Надпись_максимальная_нагрузка");
  надпись_количества_ = new QLabel(область);
  надпись_количества_->setObjectName("Надпись_количество_предметов_с_разделением_на_группы");
  поле_ = new QLineEdit(область);
  поле_->setObjectName(М::kПоле);
  поле_->setMaxLength(1);
  поле_->setFixedWidth(30);
  // The first lambda stores the text and then re-lays out the grid, because the model's row and
  // column counts are read again after the change. The second lambda reads the value back from the
  // model.
  Связать_поле(
      поле_,
      [this](const std::string& т) {
        модель().Установить_поле(т);
        Разложить_таблицу();
      },
      [this] { return модель().Поле(); });
  auto* ряд = new QHBoxLayout;
  ряд->addWidget(надпись_количества_);
  ряд->addWidget(поле_);
  ряд->addStretch(1);
  ряд->addWidget(надпись_нагрузки_);
  столбец->addLayout(ряд);

  таблица_ = Сетка_правки(модель(), М::kТаблица, область);
  столбец->addWidget(таблица_, 1);
  Подключить_буфер_обмена(таблица_, 1, 0);

  кнопка_очистить_ = new QPushButton("Очистить", this);
  кнопка_очистить_->setObjectName("Кнопка_очистить");
  // Index 1 puts the button right after the first widget already in the row.
  Ряд_кнопок()->insertWidget(1, кнопка_очистить_);
  connect(кнопка_очистить_, &QPushButton::clicked, this, Обработчик([this] { Нажать_очистить(); }));
  resize(720, 300);
}

void TФорма_учебный_план_для_разделений::Разложить_таблицу() {
  // The model supplies the column widths through М::Ширина_столбца.
  таблица_->Разложить(модель().Строк(), модель().Столбцов(), &М::Ширина_столбца);
  // A school of 28 classes is wider than most screens: the grid scrolls then.
  resize(std::clamp(Ширина_окна_с_сеткой(this, таблица_->Подогнать_столбцы()), 620, 1200),
         height());
}

void TФорма_учебный_план_для_разделений::Загрузить_из_модели() {
  надпись_нагрузки_->setText(QString::fromStdString(модель().Надпись_максимальная_нагрузка()));
  надпись_количества_->setText(QString::fromStdString(модель().Надпись_количества()));
  поле_->setText(QString::fromStdString(модель().Поле()));
  Разложить_таблицу();
  // An empty grid gets no current cell. Otherwise the first row's subject column is selected.
  if (таблица_->rowCount() > 0) таблица_->setCurrentCell(0, М::kСтолбец_предмета);
}

// Ends the grid's edit so that the typed cell text is in the model before the model is used.
void TФорма_учебный_план_для_разделений::Передать_в_модель() { таблица_->Завершить_правку(); }

void TФорма_учебный_план_для_разделений::Разрешить_ввод(bool можно) {
  поле_->setEnabled(можно);
  таблица_->setEnabled(можно);
  кнопка_очистить_->setEnabled(можно);
}

QWidget* TФорма_учебный_план_для_разделений::Начальный_фокус() {
  // When input is disabled, focus goes to the continue button instead of the dead field.
  return поле_->isEnabled() ? static_cast<QWidget*>(поле_) : Кнопка_продолжить();
}

void TФорма_учебный_план_для_разделений::Нажать_очистить() {
  // The edit is ended before the model clears, and the grid is then redrawn from the cleared
  // model.
  таблица_->Завершить_правку();
  модель().Очистить();
  таблица_->Обновить();
}

void TФорма_учебный_план_для_разделений::Показать_отказ(const Отказ& отказ) {
  таблица_->Обновить();  // the names and loads as the checks normalised them
  Окно_шага::Показать_отказ(отказ);
}

void TФорма_учебный_план_для_разделений::Выбрать_ячейку(QWidget*, int строка, int столбец) {
  // The caller gives a model row. Строка_вида converts it to the grid's row, and the scroll brings
  // that cell into view.
  таблица_->setCurrentCell(Сетка_шага::Строка_вида(строка), столбец);
  таблица_->scrollToItem(таблица_->currentItem());
}

}  // namespace korvella
