/*
 * Edits the school's room list in a modal dialog. The base name-list window shows the count field
 * and the grid, and every cell read or edit goes to the room-list model. The model is activated
 * before each show. The two buttons end the dialog through the model: one saves and accepts, the
 * other discards the changes through reject.
 */
#include "views/windows/room_list_window.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "shell/windows/exception_reporter.h"

namespace korvella {

TФорма_список_кабинетов::TФорма_список_кабинетов(Среда& среда, QWidget* родитель)
    : Окно_списка_названий({"Cписок кабинетов школы", "Форма_список_кабинетов",
                            Модель_списка_кабинетов::kПоле, Модель_списка_кабинетов::kТаблица, 30,
                            160},
                           родитель),
      модель_(среда) {
  сохранить_ = new QPushButton("Закрыть и сохранить", this);
  сохранить_->setObjectName("Кнопка_закрыть_и_сохранить");
  сохранить_->setDefault(true);
  закрыть_ = new QPushButton("Закрыть", this);
  закрыть_->setObjectName("Кнопка_закрыть");
  Ряд_кнопок()->addWidget(сохранить_);
  Ряд_кнопок()->addWidget(закрыть_);
  connect(сохранить_, &QPushButton::clicked, this,
          Обработчик([this] { Нажать_закрыть_и_сохранить(); }));
  connect(закрыть_, &QPushButton::clicked, this, Обработчик([this] { reject(); }));
}

bool TФорма_список_кабинетов::Показать_модально() {
  модель_.Активировать();
  Загрузить();
  return exec() == QDialog::Accepted;
}

void TФорма_список_кабинетов::Нажать_закрыть_и_сохранить() {
  Передать_в_модель();
  // A save the model refuses keeps the form open and shows the model's last refusal instead of
  // accepting.
  if (модель_.Закрыть_и_сохранить()) {
    accept();
    return;
  }
  Показать_отказ(*модель_.Последний_отказ());
}

void TФорма_список_кабинетов::reject() {
  Обработать_событие([&] {
    модель_.Закрыть_без_сохранения();
    QDialog::reject();
  });
}

}  // namespace korvella
