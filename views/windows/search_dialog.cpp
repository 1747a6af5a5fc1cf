/*
 * Runs a modal substring search over a timetable grid. Typing and the find button go to the search
 * model, which decides the label, the button's caption and whether it is enabled, and where the
 * focus goes. After each find, the grid view is rebuilt from the table with the found cell made
 * current, and the dialog moves off that cell if it covers it. Closing goes through done, which
 * closes the model and hands the focus back to the grid.
 */
#include "views/windows/search_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/windows/exception_reporter.h"
#include "shell/windows/text_fit.h"
#include "views/windows/timetable_grid_view.h"

namespace korvella {

TФорма_найти_подстроку::TФорма_найти_подстроку(Поиск_подстроки& поиск, Строковая_таблица& таблица,
                                               Таблица_расписания& вид_таблицы, Диалоги& диалоги,
                                               QWidget* родитель)
    : QDialog(родитель),
      поиск_(поиск),
      таблица_(таблица),
      вид_таблицы_(вид_таблицы),
      диалоги_(диалоги),
      поле_(new QLineEdit(this)),
      надпись_(new QLabel(this)),
      кнопка_найти_(new QPushButton("Найти", this)),
      кнопка_закрыть_(new QPushButton("Закрыть", this)) {
  setObjectName("Форма_найти_подстроку");
  setWindowTitle("Поиск подстроки");
  Оформить_как_диалог(this);
  поле_->setObjectName("Поле_ввода_для_поиска");
  надпись_->setObjectName("Надпись_содержание_ячейки");
  кнопка_найти_->setObjectName("Кнопка_найти");
  кнопка_закрыть_->setObjectName("Кнопка_закрыть");
  QFont жирный = надпись_->font();
  жирный.setBold(true);
  надпись_->setFont(жирный);
  надпись_->setWordWrap(true);
  надпись_->setMinimumHeight(36);
  кнопка_найти_->setDefault(true);

  auto* строка_поля = new QHBoxLayout;
  строка_поля->addWidget(new QLabel("Текст:", this));
  строка_поля->addWidget(поле_, 1);
  auto* кнопки = new QHBoxLayout;
  кнопки->addStretch(1);
  кнопки->addWidget(кнопка_найти_);
  кнопки->addWidget(кнопка_закрыть_);
  auto* всё = new QVBoxLayout(this);
  всё->addLayout(строка_поля);
  всё->addWidget(надпись_);
  всё->addLayout(кнопки);
  resize(520, sizeHint().height());

  // Each edit is reported to the model before the state is redrawn, so the label and the button
  // match the new text.
  connect(поле_, &QLineEdit::textChanged, this, Обработчик([this] {
            поиск_.Изменение_текста();
            Показать_состояние();
          }));
  connect(кнопка_найти_, &QPushButton::clicked, this, Обработчик([this] { Нажать_найти(); }));
  connect(кнопка_закрыть_, &QPushButton::clicked, this, Обработчик([this] { reject(); }));
}

// The edit takes the focus after the state is shown, whatever the model asked for; exec then
// blocks until the dialog closes.
void TФорма_найти_подстроку::Показать() {
  Показать_состояние();
  поле_->setFocus();
  exec();
}

void TФорма_найти_подстроку::Нажать_найти() {
  // The model moves the table's current cell first. The view then rebuilds with показать_текущую
  // set, so the found cell is scrolled into view. Only after that is the cell's screen position
  // right for stepping aside.
  поиск_.Найти(поле_->text().toStdString(), таблица_, диалоги_);
  вид_таблицы_.Обновить_из_таблицы(true);
  Показать_состояние();
  Отойти_от_найденной_ячейки();
}

void TФорма_найти_подстроку::Отойти_от_найденной_ячейки() {
  const QModelIndex найдена = вид_таблицы_.currentIndex();
  // Without a current cell, or while the dialog is hidden, there is nothing to step away from.
  if (!найдена.isValid() || !isVisible()) return;
  const QRect ячейка_на_экране(
      вид_таблицы_.viewport()->mapToGlobal(вид_таблицы_.visualRect(найдена).topLeft()),
      вид_таблицы_.visualRect(найдена).size());
  const QRect окно = frameGeometry();
  if (!окно.intersects(ячейка_на_экране)) return;
  const QScreen* экран = screen() ? screen() : вид_таблицы_.screen();
  const QRect место = экран ? экран->availableGeometry() : QRect(0, 0, 4096, 4096);
  // Below the cell where the screen has room, above it otherwise.
  const int отступ = 8;
  int y = ячейка_на_экране.bottom() + отступ;
  // For example, a cell with top 700 and height 20 has bottom 719, and the dialog is 200 pixels
  // tall. With room down to 900, y = 727, and 727 + 200 exceeds 900, so y becomes 700 - 8 - 200 =
  // 492.
  if (y + окно.height() > место.bottom()) y = ячейка_на_экране.top() - отступ - окно.height();
  // Only the vertical position changes. The frame's offset is added to pos(), which keeps the
  // window border in account, and y never goes above the screen's top.
  move(pos() + QPoint(0, std::max(место.top(), y) - окно.top()));
}

void TФорма_найти_подстроку::Показать_состояние() {
  надпись_->setText(QString::fromStdString(поиск_.Надпись()));
  кнопка_найти_->setText(QString::fromStdString(поиск_.Заголовок_кнопки()));
  кнопка_найти_->setEnabled(поиск_.Кнопка_доступна());
  switch (поиск_.Куда_фокус()) {
    case Поиск_подстроки::Фокус::Поле_ввода:
      поле_->setFocus();
      break;
    case Поиск_подстроки::Фокус::Кнопка_закрыть:
      кнопка_закрыть_->setFocus();
      break;
    case Поиск_подстроки::Фокус::Таблица_классов:
      break;
  }
}

void TФорма_найти_подстроку::done(int итог) {
  // The model is closed before the dialog finishes, and the grid takes the focus after it.
  Обработать_событие([&] {
    поиск_.Закрыть();
    QDialog::done(итог);
    вид_таблицы_.setFocus();
  });
}

}  // namespace korvella
