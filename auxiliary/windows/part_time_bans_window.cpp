/*
 * Builds and drives the window of the part-timers' first-lesson bans: a label with the model's
 * text above a three-column grid in which only the ban column reacts to input. The grid shows
 * model rows 1..N at view rows 0..N-1, so every call into the model adds one to the view row. A
 * double click or Enter on a ban cell toggles it in the model, rewrites that one cell's text and
 * repaints, so the colour callback picks up the new state.
 */
#include "auxiliary/windows/part_time_bans_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "auxiliary/windows/part_time_grid.h"
#include "entry/windows/step_controls.h"

namespace korvella {

using М = Модель_запретов_первого_урока_совместителей;

namespace {
// Starting widths of the three columns; Подогнать_столбцы_к_заголовкам may widen them afterwards
// to fit the headings.
constexpr int kШирины[М::kСтолбцов] = {30, 155, 132};
}

TФорма_запреты_первого_урока_совместителей::TФорма_запреты_первого_урока_совместителей(
    Среда& среда, QWidget* родитель)
    : Окно_шага(std::make_unique<М>(среда), родитель) {}

void TФорма_запреты_первого_урока_совместителей::Построить_элементы(QWidget* область) {
  auto* столбец = new QVBoxLayout(область);
  надпись_ = new QLabel(область);
  надпись_->setObjectName("Надпись_максимум_запретов");
  таблица_ = new QTableWidget(область);
  таблица_->setObjectName(М::kТаблица);
  таблица_->setColumnCount(М::kСтолбцов);
  Настроить_таблицу_совместителей(
      таблица_,
      [this](int строка, int с) -> std::uint32_t {
        // Only the ban column gets a model colour; returning 0 makes the delegate paint every
        // other cell in the palette's button colour, as a fixed cell.
        return с == М::kСтолбец_запрета ? модель().Цвет_запрета(строка + 1) : 0;
      },
      0, М::kСтолбец_запрета);
  При_выборе_ячейки(таблица_, [this](int строка, int с) { Выбрать_запрет(строка, с); });
  QStringList заголовки;
  for (int с = 0; с < М::kСтолбцов; ++с) {
    таблица_->setColumnWidth(с, kШирины[с]);
    заголовки << QString::fromStdString(модель().Ячейка(0, с));
  }
  таблица_->setHorizontalHeaderLabels(заголовки);
  Подогнать_столбцы_к_заголовкам(таблица_);
  const int ширина = Ширина_таблицы(таблица_);
  таблица_->setMinimumWidth(ширина);
  столбец->addWidget(надпись_);
  столбец->addWidget(таблица_, 1);
  Подключить_буфер_обмена(таблица_, 1, 0);
  // The window is the grid's width plus 40, raised if the bold caption needs more.
  resize(Ширина_с_заголовком(this, ширина + 40), 320);
}

void TФорма_запреты_первого_урока_совместителей::Загрузить_из_модели() {
  const auto& м = модель();
  надпись_->setText(QString::fromStdString(м.Надпись_максимум_запретов()));
  таблица_->setRowCount(м.Строк() - 1);
  for (int r = 1; r < м.Строк(); ++r)
    for (int с = 0; с < М::kСтолбцов; ++с)
      таблица_->setItem(r - 1, с, Ячейка_только_для_чтения(м.Ячейка(r, с)));
  // Starts on the first row's ban cell; skipped on an empty list, where there is no such cell.
  if (таблица_->rowCount() > 0) таблица_->setCurrentCell(0, М::kСтолбец_запрета);
}

void TФорма_запреты_первого_урока_совместителей::Выбрать_запрет(int строка_вида, int столбец) {
  // Double clicks and Enter on the other columns do nothing.
  if (столбец != М::kСтолбец_запрета) return;
  const bool отказ = модель().Переключить_запрет(строка_вида + 1);
  if (QTableWidgetItem* ячейка = таблица_->item(строка_вида, М::kСтолбец_запрета))
    ячейка->setText(QString::fromStdString(модель().Ячейка(строка_вида + 1, М::kСтолбец_запрета)));
  // Repaints so the delegate asks the model for the toggled cell's new colour.
  таблица_->viewport()->update();
  // When the model refuses the toggle, the focus returns to the grid.
  if (отказ) таблица_->setFocus(Qt::OtherFocusReason);
}

void TФорма_запреты_первого_урока_совместителей::Разрешить_ввод(bool можно) {
  таблица_->setEnabled(можно);
}

QWidget* TФорма_запреты_первого_урока_совместителей::Начальный_фокус() {
  return таблица_->isEnabled() && таблица_->rowCount() > 0 ? static_cast<QWidget*>(таблица_)
                                                           : Кнопка_продолжить();
}

}  // namespace korvella
