/*
 * Window of the part-timer list: a count field above an editable grid, plus a Clear button. The
 * count field resizes the model's list, cell edits reach the model through itemChanged, and
 * Показать_таблицу rebuilds every row from the model. The загрузка_ flag silences itemChanged
 * while the grid is filled, so a rebuild never writes back into the model. Завершить_правку is
 * called on the grid before each change made from the model side (a new count, Clear,
 * Передать_в_модель). Column 0 is always read-only; the other columns can be edited only while
 * input is allowed.
 */
#include "auxiliary/windows/part_time_list_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "auxiliary/windows/part_time_grid.h"
#include "entry/windows/step_controls.h"
#include "shell/windows/exception_reporter.h"

namespace korvella {

using М = Модель_список_совместителей;

TФорма_список_совместителей::TФорма_список_совместителей(Среда& среда, QWidget* родитель)
    : Окно_шага(std::make_unique<М>(среда), родитель) {
  кнопка_очистить_ = new QPushButton("Очистить", this);
  кнопка_очистить_->setObjectName("Кнопка_очистить");
  Ряд_кнопок()->insertWidget(0, кнопка_очистить_);
  connect(кнопка_очистить_, &QPushButton::clicked, this, Обработчик([this] {
            // Called before the model clears, so any open cell editor is closed first.
            Завершить_правку(таблица_);
            // The grid is rebuilt only when Очистить returns true.
            if (модель().Очистить()) Показать_таблицу();
          }));
}

void TФорма_список_совместителей::Построить_элементы(QWidget* область) {
  auto* столбец = new QVBoxLayout(область);
  auto* ряд = new QHBoxLayout;
  надпись_ = new QLabel(область);
  поле_ = new QLineEdit(область);
  поле_->setObjectName(М::kПоле_количества);
  поле_->setFixedWidth(40);
  // A new count resizes the list (and may be refused with a message).
  Связать_поле(
      поле_,
      [this](const std::string& т) {
        Завершить_правку(таблица_);
        модель().Ввести_количество(т);
        // The whole grid is rebuilt because the new count can change the number of rows.
        Показать_таблицу();
      },
      [this] { return модель().Поле_количества(); });
  ряд->addWidget(надпись_);
  ряд->addWidget(поле_);
  ряд->addStretch(1);

  таблица_ = new QTableWidget(область);
  таблица_->setObjectName(М::kТаблица);
  таблица_->setColumnCount(М::kСтолбцов);
  таблица_->verticalHeader()->hide();
  таблица_->verticalHeader()->setDefaultSectionSize(22);
  // Sections are Fixed so that Подогнать_столбцы_к_заголовкам will widen them.
  таблица_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  таблица_->horizontalHeader()->setHighlightSections(false);
  QStringList заголовки;
  for (int с = 0; с < М::kСтолбцов; ++с) {
    таблица_->setColumnWidth(с, М::kШирины_столбцов[с]);
    заголовки << QString::fromStdString(модель().Ячейка(0, с));
  }
  таблица_->setHorizontalHeaderLabels(заголовки);
  Подогнать_столбцы_к_заголовкам(таблица_);
  // Measured after fitting, so the minimum width covers the widened columns.
  const int ширина = Ширина_таблицы(таблица_);
  connect(таблица_, &QTableWidget::itemChanged, this, Обработчик([this](QTableWidgetItem* ячейка) {
            // Показать_таблицу sets загрузка_ while it fills the grid, so only the user's edits
            // reach the model.
            if (загрузка_) return;
            // View row plus one is the model row; the column is the same in both.
            модель().Изменить_ячейку(ячейка->row() + 1, ячейка->column(),
                                     ячейка->text().toStdString());
          }));
  столбец->addLayout(ряд);
  столбец->addWidget(таблица_, 1);
  Подключить_буфер_обмена(таблица_, 1, 0);
  таблица_->setMinimumWidth(ширина);
  resize(Ширина_с_заголовком(this, ширина + 40), 340);
}

void TФорма_список_совместителей::Загрузить_из_модели() {
  надпись_->setText(QString::fromStdString(модель().Надпись_количества()));
  поле_->setText(QString::fromStdString(модель().Поле_количества()));
  Показать_таблицу();
}

void TФорма_список_совместителей::Показать_таблицу() {
  const auto& м = модель();
  загрузка_ = true;
  таблица_->setRowCount(м.Строк() - 1);
  for (int r = 1; r < м.Строк(); ++r) {
    // Column 0 gets a read-only item; the rest get plain editable items.
    таблица_->setItem(r - 1, 0, Ячейка_только_для_чтения(м.Ячейка(r, 0)));
    for (int с = 1; с < М::kСтолбцов; ++с)
      таблица_->setItem(r - 1, с, new QTableWidgetItem(QString::fromStdString(м.Ячейка(r, с))));
  }
  загрузка_ = false;
}

void TФорма_список_совместителей::Передать_в_модель() { Завершить_правку(таблица_); }

void TФорма_список_совместителей::Разрешить_ввод(bool можно) {
  поле_->setEnabled(можно);
  кнопка_очистить_->setEnabled(можно);
  // Editing starts on a double click, the edit key or any typed key; NoEditTriggers locks every
  // cell while the grid itself stays enabled.
  таблица_->setEditTriggers(можно ? QAbstractItemView::DoubleClicked |
                                        QAbstractItemView::EditKeyPressed |
                                        QAbstractItemView::AnyKeyPressed
                                  : QAbstractItemView::NoEditTriggers);
}

void TФорма_список_совместителей::Показать_отказ(const Отказ& отказ) {
  Показать_таблицу();  // the cells as "Продолжить" trimmed them
  Окно_шага::Показать_отказ(отказ);
}

void TФорма_список_совместителей::Выбрать_ячейку(QWidget* элемент, int строка, int столбец) {
  // Callers give a model row; the view has no heading row, so one is subtracted.
  Окно_шага::Выбрать_ячейку(элемент, строка - 1, столбец);
}

}  // namespace korvella
