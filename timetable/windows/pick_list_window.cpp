/*
 * A modal list dialog that hands the chosen row to a callback supplied by the caller. The
 * constructor builds the list with "Выбрать" and "Закрыть" buttons. The "Выбрать" button and a
 * double click both go through Выбрать_текущий, while "Закрыть" rejects. Показать fills the list,
 * stores the callback, keeps the window on screen and runs exec. Afterwards it drops the callback.
 * The dialog closes on a choice only when the callback accepts it, so a refused row leaves the
 * list open for another try.
 */
#include "timetable/windows/pick_list_window.h"
#include "shell/windows/text_fit.h"
#include "shell/windows/exception_reporter.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace korvella {

Окно_списка_выбора::Окно_списка_выбора(const char* заголовок, const char* имя_списка,
                                       QWidget* родитель)
    : QDialog(родитель) {
  setWindowTitle(QString::fromUtf8(заголовок));
  Оформить_как_диалог(this);
  setModal(true);
  auto* столбец = new QVBoxLayout(this);
  список_ = new QListWidget(this);
  список_->setObjectName(QString::fromUtf8(имя_списка));
  столбец->addWidget(список_, 1);
  auto* ряд = new QHBoxLayout;
  ряд->addStretch(1);
  кнопка_выбрать_ = new QPushButton("Выбрать", this);
  кнопка_выбрать_->setObjectName("Кнопка_выбрать");
  кнопка_выбрать_->setDefault(true);  // Enter in the list chooses
  auto* закрыть = new QPushButton("Закрыть", this);
  закрыть->setObjectName("Кнопка_закрыть");
  ряд->addWidget(кнопка_выбрать_);
  ряд->addWidget(закрыть);
  столбец->addLayout(ряд);
  connect(кнопка_выбрать_, &QPushButton::clicked, this, Обработчик([this] { Выбрать_текущий(); }));
  connect(закрыть, &QPushButton::clicked, this, Обработчик([this] { reject(); }));
  // A double click follows the same path as "Выбрать", so the callback can refuse it too.
  connect(список_, &QListWidget::itemDoubleClicked, this,
          Обработчик([this] { Выбрать_текущий(); }));
  resize(300, 400);
}

bool Окно_списка_выбора::Показать(const std::vector<std::string>& пункты, Выбор выбор, QPoint где) {
  выбор_ = std::move(выбор);
  список_->clear();
  for (const auto& пункт : пункты) список_->addItem(QString::fromStdString(пункт));
  if (список_->count() > 0) список_->setCurrentRow(0);
  // Where the caller wants it, yet whole on the screen (a step window at the
  // top of the screen would push it above the edge).
  if (const QScreen* экран = screen()) {
    const QRect место = экран->availableGeometry();
    // The std::max keeps the upper bound at least the lower one when the window is wider than the
    // screen, which std::clamp needs. For example, with left 0, right 1919 and width 300, an x of
    // 1800 becomes 1619.
    где.setX(std::clamp(где.x(), место.left(), std::max(место.left(), место.right() - width())));
    где.setY(std::clamp(где.y(), место.top(), std::max(место.top(), место.bottom() - height())));
  }
  move(где);
  список_->setFocus(Qt::OtherFocusReason);
  const bool выбрано = exec() == QDialog::Accepted;
  // After exec returns, Выбрать_текущий finds no callback and does nothing until the next
  // Показать.
  выбор_ = nullptr;
  return выбрано;
}

void Окно_списка_выбора::Выбрать_текущий() {
  const int пункт = список_->currentRow();
  // currentRow is -1 when the list is empty or nothing is current.
  if (пункт < 0 || !выбор_) return;
  if (выбор_(пункт)) accept();
}

}  // namespace korvella
