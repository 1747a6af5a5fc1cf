/*
 * Builds the window of the part-timers' working days: a grid whose leading fixed columns hold
 * read-only data and whose remaining columns, one per day, are toggled by a double click or Enter.
 * The column count comes from the model at load time, so headings, widths and the stretching of
 * the day columns are set in Загрузить_из_модели rather than when the widgets are built. Model row
 * r is view row r-1 throughout. After a toggle or a clear only the day cells' texts are rewritten;
 * the delegate fetches colours when it paints.
 */
#include "auxiliary/windows/part_time_days_window.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "auxiliary/windows/part_time_grid.h"
#include "entry/windows/step_controls.h"
#include "shell/windows/exception_reporter.h"

namespace korvella {

using М = Модель_рабочих_дней_совместителей;

namespace {
// Widths of the four fixed columns; the day columns stretch instead.
constexpr int kШирины_фиксированных[М::kФиксированных_столбцов] = {30, 155, 130, 45};
}

TФорма_таблица_рабочих_дней_совместителей::TФорма_таблица_рабочих_дней_совместителей(
    Среда& среда, QWidget* родитель)
    : Окно_шага(std::make_unique<М>(среда), родитель) {
  кнопка_очистить_ = new QPushButton("Очистить", this);
  кнопка_очистить_->setObjectName(М::kКнопка_очистить);
  Ряд_кнопок()->insertWidget(0, кнопка_очистить_);
  connect(кнопка_очистить_, &QPushButton::clicked, this, Обработчик([this] {
            // The day cells are rewritten only when Очистить returns true.
            if (модель().Очистить()) Показать_дни();
          }));
}

void TФорма_таблица_рабочих_дней_совместителей::Построить_элементы(QWidget* область) {
  auto* столбец = new QVBoxLayout(область);
  таблица_ = new QTableWidget(область);
  таблица_->setObjectName(М::kТаблица);
  Настроить_таблицу_совместителей(
      таблица_, [this](int строка, int с) { return модель().Цвет(строка + 1, с); }, 0,
      М::kФиксированных_столбцов);
  При_выборе_ячейки(таблица_, [this](int строка, int с) { Выбрать_день(строка, с); });
  столбец->addWidget(таблица_, 1);
  Подключить_буфер_обмена(таблица_, 1, 0);
  resize(Ширина_с_заголовком(this, 960), 320);
}

void TФорма_таблица_рабочих_дней_совместителей::Загрузить_из_модели() {
  const auto& м = модель();
  таблица_->setColumnCount(м.Столбцов());
  таблица_->setRowCount(м.Строк() - 1);
  QStringList заголовки;
  for (int с = 0; с < м.Столбцов(); ++с) {
    заголовки << QString::fromStdString(м.Ячейка(0, с));
    if (с < М::kФиксированных_столбцов) {
      таблица_->setColumnWidth(с, kШирины_фиксированных[с]);
    } else {
      // The day columns share the width the fixed ones leave.
      таблица_->horizontalHeader()->setSectionResizeMode(с, QHeaderView::Stretch);
    }
  }
  таблица_->setHorizontalHeaderLabels(заголовки);
  // This runs after the day columns are set to Stretch, and it widens only Fixed sections, so only
  // the four fixed columns can grow here.
  Подогнать_столбцы_к_заголовкам(таблица_);
  for (int r = 1; r < м.Строк(); ++r)
    for (int с = 0; с < м.Столбцов(); ++с)
      таблица_->setItem(r - 1, с, Ячейка_только_для_чтения(м.Ячейка(r, с)));
  // Starts on the first day of the first part-timer; skipped when the list is empty.
  if (таблица_->rowCount() > 0) таблица_->setCurrentCell(0, М::kФиксированных_столбцов);
}

void TФорма_таблица_рабочих_дней_совместителей::Выбрать_день(int строка_вида, int столбец) {
  // Adding one turns the view row into the model row; the column passes unchanged because view and
  // model columns match.
  const bool отказ = модель().Переключить_день(строка_вида + 1, столбец);
  // Rewrites every day cell, whatever the model changed.
  Показать_дни();
  if (отказ) таблица_->setFocus(Qt::OtherFocusReason);
}

void TФорма_таблица_рабочих_дней_совместителей::Показать_дни() {
  const auto& м = модель();
  // The fixed columns are skipped; only the day cells change after loading.
  for (int r = 1; r < м.Строк(); ++r)
    for (int с = М::kФиксированных_столбцов; с < м.Столбцов(); ++с)
      if (QTableWidgetItem* ячейка = таблица_->item(r - 1, с))
        ячейка->setText(QString::fromStdString(м.Ячейка(r, с)));
}

void TФорма_таблица_рабочих_дней_совместителей::Разрешить_ввод(bool можно) {
  кнопка_очистить_->setEnabled(можно);
  таблица_->setEnabled(можно);
}

QWidget* TФорма_таблица_рабочих_дней_совместителей::Начальный_фокус() {
  return таблица_->isEnabled() ? static_cast<QWidget*>(таблица_) : Кнопка_продолжить();
}

void TФорма_таблица_рабочих_дней_совместителей::Выбрать_ячейку(QWidget* элемент, int строка,
                                                               int столбец) {
  // Callers give a model row; subtracting one skips the heading row, which the grid shows as its
  // header.
  Окно_шага::Выбрать_ячейку(элемент, строка - 1, столбец);
}

}  // namespace korvella
