/*
 * Modal dialog that takes one value of load and distributes the PE lessons for the special-room
 * step; its own model is built from the environment and a reference to that step's model.
 * Показать_модально resets the result flag, activates the model and shows the model's field and
 * message before exec; its result tells the caller whether Распределить succeeded. Every entry in
 * the field goes to the model, and the message label then shows the model's reply.
 */
#include "auxiliary/windows/pe_dialog_window.h"
#include "shell/windows/text_fit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "entry/windows/step_controls.h"
#include "shell/windows/exception_reporter.h"

namespace korvella {

using М = Модель_нагрузка_классов_по_физре;

TФорма_нагрузка_классов_по_физре::TФорма_нагрузка_классов_по_физре(
    Среда& среда, Модель_нагрузка_классов_в_спецпомещениях& шаг, QWidget* родитель)
    : QDialog(родитель), модель_(среда, шаг) {
  setObjectName("Форма_нагрузка_классов_по_физре");
  setWindowTitle(М::kЗаголовок);
  setModal(true);
  Оформить_как_диалог(this);
  auto* столбец = new QVBoxLayout(this);
  auto* ряд = new QHBoxLayout;
  поле_ = new QLineEdit(this);
  поле_->setObjectName(М::kПоле);
  // The field takes a single character and is 30 px wide.
  поле_->setMaxLength(1);
  поле_->setFixedWidth(30);
  Связать_поле(
      поле_,
      [this](const std::string& т) {
        модель_.Ввести_нагрузку(т);
        // The message is refreshed after every entry, since the model's reply can change with each
        // value.
        сообщение_->setText(QString::fromStdString(модель_.Сообщение()));
      },
      [this] { return модель_.Поле(); });
  ряд->addWidget(new QLabel(М::kНадпись_поля, this));
  ряд->addWidget(поле_);
  ряд->addStretch(1);
  сообщение_ = new QLabel(this);
  сообщение_->setObjectName("Поле_вывода_сообщения");
  сообщение_->setWordWrap(true);
  // Keeps room for a wrapped message so the dialog does not jump in height.
  сообщение_->setMinimumHeight(48);
  auto* кнопки = new QHBoxLayout;
  кнопка_распределить_ = new QPushButton("Распределить нагрузку", this);
  кнопка_распределить_->setObjectName("Кнопка_распределить_нагрузку");
  auto* закрыть = new QPushButton("Закрыть", this);
  закрыть->setObjectName("Кнопка_закрыть");
  кнопки->addStretch(1);
  кнопки->addWidget(кнопка_распределить_);
  кнопки->addWidget(закрыть);
  столбец->addLayout(ряд);
  столбец->addWidget(сообщение_);
  столбец->addLayout(кнопки);
  connect(кнопка_распределить_, &QPushButton::clicked, this,
          Обработчик([this] { Нажать_распределить(); }));
  // Закрыть rejects, so Показать_модально returns false.
  connect(закрыть, &QPushButton::clicked, this, Обработчик([this] { reject(); }));
  // As the default button, Распределить is what Enter presses.
  кнопка_распределить_->setDefault(true);
  resize(460, 150);
}

bool TФорма_нагрузка_классов_по_физре::Показать_модально() {
  // Reset on every opening so an earlier success does not carry over to this one.
  распределено_ = false;
  модель_.Активировать();
  поле_->setText(QString::fromStdString(модель_.Поле()));
  сообщение_->setText(QString::fromStdString(модель_.Сообщение()));
  поле_->setFocus(Qt::OtherFocusReason);
  // exec blocks until accept or reject ends the dialog.
  exec();
  return распределено_;
}

void TФорма_нагрузка_классов_по_физре::Нажать_распределить() {
  if (!модель_.Распределить()) {
    // On failure the dialog stays open and the focus goes back to the field.
    поле_->setFocus(Qt::OtherFocusReason);
    return;
  }
  распределено_ = true;
  accept();
}

}  // namespace korvella
