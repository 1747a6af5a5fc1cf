/*
 * Shows the rows of the teacher distribution for divided subjects. A double click or Enter opens a
 * teacher pick list beside the window. The grid reads each cell through a callback into the model,
 * and it forwards selection to the model. Открыть_ячейку asks the model for a choice object, hands
 * its items to the pick list, and applies the pick through that object. It calls the model's
 * После_назначения only when a pick actually changed something. The clear button clears the model
 * and redraws the grid.
 */
#include "timetable/windows/divided_distribution_window.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "shell/windows/exception_reporter.h"
#include "timetable/windows/competence_grid_view.h"
#include "timetable/windows/pick_list_window.h"

namespace korvella {

using М = Модель_распределения_с_разделениями;

TФорма_распределение_пед_нагрузки_с_разделениями::TФорма_распределение_пед_нагрузки_с_разделениями(
    Среда& среда, QWidget* родитель)
    : Окно_шага(std::make_unique<М>(среда), родитель) {}

void TФорма_распределение_пед_нагрузки_с_разделениями::Построить_элементы(QWidget* область) {
  auto* столбец = new QVBoxLayout(область);
  // The grid keeps no cell data of its own. Each cell is read from the model when drawn.
  таблица_ = new Сетка_шага([this](int r, int c) { return модель().Ячейка(r, c); }, область);
  таблица_->setObjectName(М::kТаблица);
  // Selection changes go straight to the model, which can then track the current cell.
  таблица_->при_выборе = [this](int r, int c) { модель().Выбрать(r, c); };
  таблица_->при_открытии = [this](int r, int c) { Открыть_ячейку(r, c); };
  столбец->addWidget(таблица_, 1);
  Подключить_буфер_обмена(таблица_, 1, 0);

  кнопка_очистить_ = new QPushButton("Очистить", this);
  кнопка_очистить_->setObjectName("Кнопка_очистить");
  Ряд_кнопок()->insertWidget(1, кнопка_очистить_);
  connect(кнопка_очистить_, &QPushButton::clicked, this, Обработчик([this] { Нажать_очистить(); }));

  // One pick list window is created here, parented to this window, and reused for every cell
  // opened.
  список_ = new TФорма_преподаватели_для_назначения(this);
  resize(730, 520);
}

void TФорма_распределение_пед_нагрузки_с_разделениями::Загрузить_из_модели() {
  // The column count is the model's fixed kСтолбцов, while the row count comes from the model.
  таблица_->Разложить(модель().Строк(), М::kСтолбцов, &М::Ширина_столбца);
  // Unlike the curriculum window, this width is not clamped.
  resize(Ширина_окна_с_сеткой(this, таблица_->Подогнать_столбцы()), height());
  if (таблица_->rowCount() > 0) таблица_->setCurrentCell(0, М::kПервый_столбец_преподавателя);
}

void TФорма_распределение_пед_нагрузки_с_разделениями::Разрешить_ввод(bool можно) {
  таблица_->setEnabled(можно);
  кнопка_очистить_->setEnabled(можно);
}

QWidget* TФорма_распределение_пед_нагрузки_с_разделениями::Начальный_фокус() {
  return таблица_->isEnabled() ? static_cast<QWidget*>(таблица_) : Кнопка_продолжить();
}

void TФорма_распределение_пед_нагрузки_с_разделениями::Выбрать_ячейку(QWidget*, int строка,
                                                                      int столбец) {
  таблица_->setCurrentCell(Сетка_шага::Строка_вида(строка), столбец);
  таблица_->scrollToItem(таблица_->currentItem());
}

void TФорма_распределение_пед_нагрузки_с_разделениями::Открыть_ячейку(int строка, int столбец) {
  // An empty result means this cell offers no choice, so nothing opens.
  auto выбор = модель().Начать_выбор(строка, столбец);
  if (!выбор) return;
  таблица_->viewport()->update();
  // Beside the step window: its top edge 15 pixels higher, its left edge 35
  // pixels inside the step window's right edge.
  const QPoint где(frameGeometry().right() - 35, frameGeometry().top() - 15);
  const bool выбрано = список_->Показать(
      выбор->Пункты(), [&](int пункт) { return выбор->Выбрать(пункт + 1); }, где);
  // If the list is cancelled, or the pick leaves the row as it was, После_назначения is skipped.
  if (выбрано && выбор->Изменено()) модель().После_назначения();
  таблица_->Обновить();
  // The grid takes focus back from the closed pick list.
  таблица_->setFocus(Qt::OtherFocusReason);
}

void TФорма_распределение_пед_нагрузки_с_разделениями::Нажать_очистить() {
  модель().Очистить();
  таблица_->Обновить();
}

}  // namespace korvella
