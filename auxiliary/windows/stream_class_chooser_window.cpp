/*
 * A modal dialog that lists the entries of a Модель_выбор_класса_для_потока and hands the chosen
 * row back to that model. Показать_модально binds the model, fills the list and runs exec. A
 * double click, the Выбрать button or Enter in the list each call Выбрать, which closes the dialog
 * only when the model accepts the row. The model pointer is set only for the length of one modal
 * run.
 */
#include "auxiliary/windows/stream_class_chooser_window.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/windows/exception_reporter.h"

namespace korvella {

using М = Модель_выбор_класса_для_потока;

TФорма_выбор_класса_для_потока::TФорма_выбор_класса_для_потока(QWidget* родитель)
    : QDialog(родитель) {
  setObjectName("Форма_выбор_класса_для_потока");
  setWindowTitle(М::kЗаголовок);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);
  auto* столбец = new QVBoxLayout(this);
  список_ = new QListWidget(this);
  список_->setObjectName(М::kСписок);
  // The items align their class names with blanks.
  список_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  список_->installEventFilter(this);
  столбец->addWidget(список_, 1);
  auto* ряд = new QHBoxLayout;
  ряд->addStretch(1);
  выбрать_ = new QPushButton("Выбрать", this);
  выбрать_->setObjectName("Кнопка_выбрать");
  выбрать_->setDefault(true);
  auto* закрыть = new QPushButton("Закрыть", this);
  закрыть->setObjectName("Кнопка_закрыть");
  ряд->addWidget(выбрать_);
  ряд->addWidget(закрыть);
  столбец->addLayout(ряд);
  connect(список_, &QListWidget::itemDoubleClicked, this, Обработчик([this] { Выбрать(); }));
  connect(выбрать_, &QPushButton::clicked, this, Обработчик([this] { Выбрать(); }));
  connect(закрыть, &QPushButton::clicked, this, Обработчик([this] { reject(); }));
  // The width comes from the deletion entry plus four blanks in the fixed font, with 40 added for
  // margins and never less than 360; a 400-pixel entry gives a 440-wide dialog.
  const int ширина = QFontMetrics(список_->font())
                         .horizontalAdvance(QString::fromUtf8(М::kПункт_удаления) + "    ");
  resize(std::max(360, ширина + 40), 320);
}

bool TФорма_выбор_класса_для_потока::Показать_модально(М& модель) {
  модель_ = &модель;
  // Reset on each run, so closing with Закрыть or Escape returns false.
  выбрано_ = false;
  список_->clear();
  for (const auto& пункт : модель.Список()) список_->addItem(QString::fromStdString(пункт));
  список_->setCurrentRow(0);
  список_->setFocus(Qt::OtherFocusReason);
  exec();
  модель_ = nullptr;
  return выбрано_;
}

void TФорма_выбор_класса_для_потока::Выбрать() {
  // Does nothing outside a modal run or when no row is selected.
  if (модель_ == nullptr || список_->currentRow() < 0) return;
  // A refused row keeps the dialog open and puts focus back on the list.
  if (!модель_->Выбрать(список_->currentRow())) {
    список_->setFocus(Qt::OtherFocusReason);
    return;
  }
  выбрано_ = true;
  accept();
}

bool TФорма_выбор_класса_для_потока::eventFilter(QObject* объект, QEvent* событие) {
  bool принято = false;
  Обработать_событие([&] {
    if (объект != список_ || событие->type() != QEvent::KeyPress) return;
    const int клавиша = static_cast<QKeyEvent*>(событие)->key();
    if (клавиша == Qt::Key_Return || клавиша == Qt::Key_Enter) {
      Выбрать();
      принято = true;
    }
  });
  // Only Enter and Return on the list are consumed; every other event takes the default path.
  return принято || QDialog::eventFilter(объект, событие);
}

}  // namespace korvella
