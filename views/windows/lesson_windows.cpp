/*
 * A modal form lists the lessons of one slot and hands a cell to a room-choice window. Показать
 * builds a Модель_показа_занятий for the hour and runs the dialog. The model exists only while the
 * dialog runs. Разложить copies the model's title, button visibility and grid size into the
 * controls. Открыть_ячейку asks the model for a choice, shows the room window next to the form and
 * refreshes the grid when a room was set. The two subclasses differ only in view, object name,
 * caption, room-window class and that window's offset.
 */
#include "views/windows/lesson_windows.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/windows/exception_reporter.h"
#include "timetable/competence_grid.h"
#include "timetable/windows/competence_grid_view.h"
#include "shell/windows/dialog_placement.h"

namespace korvella {

// "[ Занят ]" and "[       ]" are as wide only in a fixed-pitch font; in a
// proportional one the room names would not line up.
Окно_выбора_кабинета::Окно_выбора_кабинета(QWidget* родитель)
    : Окно_списка_выбора("Выбор кабинета", "Поле_вывода_списка_кабитетов", родитель) {
  Список()->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}
Окно_занятий::Окно_занятий(Среда& среда, Вид_занятий вид, const char* имя_окна,
                           const char* заголовок, Окно_выбора_кабинета* выбор,
                           QPoint смещение_выбора, QWidget* родитель)
    : QDialog(родитель), среда_(среда), вид_(вид), смещение_выбора_(смещение_выбора), выбор_(выбор) {
  setObjectName(имя_окна);
  setWindowTitle(QString::fromUtf8(заголовок));
  setModal(true);
  // Keeping the room window's own flags leaves it a separate window while the dialog owns it, so
  // it is deleted with the dialog. The subclasses rely on this because they create it with no
  // parent.
  выбор_->setParent(this, выбор_->windowFlags());
  auto* столбец = new QVBoxLayout(this);
  таблица_ = new Сетка_шага(
      [this](int r, int c) -> Вид_ячейки_сетки {
        // Until a model exists, every cell is blank and drawn in the short form.
        if (!модель_) return {"", true};
        const std::string текст = модель_->Ячейка(r, c);
        if (r == 0 || c == 0) return {текст, true};
        // Columns of group 0 are drawn white. The other body cells take the empty or filled colour
        // by whether their text is empty.
        if (модель_->Группа_столбца(c) == 0) return {текст, false, 0xFFFFFF, false};
        return {текст, false, текст.empty() ? kЦвет_ячейка_пуста : kЦвет_ячейка_заполнена,
                !текст.empty()};
      },
      this);
  таблица_->setObjectName("Таблица_неакабинеченных_занятий");
  таблица_->при_открытии = [this](int r, int c) { Открыть_ячейку(r, c); };
  столбец->addWidget(таблица_, 1);
  auto* ряд = new QHBoxLayout;
  показать_все_ = new QPushButton("Показать все занятия для выбранного дня и урока", this);
  показать_все_->setObjectName("Кнопка_показать_все_занятия");
  auto* закрыть = new QPushButton("Закрыть", this);
  закрыть->setObjectName("Кнопка_закрыть");
  ряд->addWidget(показать_все_);
  ряд->addStretch(1);
  ряд->addWidget(закрыть);
  столбец->addLayout(ряд);
  connect(показать_все_, &QPushButton::clicked, this, Обработчик([this] { Нажать_показать_все(); }));
  connect(закрыть, &QPushButton::clicked, this, Обработчик([this] { reject(); }));
  int ширина = 0;
  // The division view has 7 columns and the other has 5. The form is 40 wider than their sum and
  // 420 high.
  for (int c = 0; c < (вид_ == Вид_занятий::С_разделением ? 7 : 5); ++c)
    ширина += Модель_показа_занятий::Ширина_столбца(вид_, c);
  resize(ширина + 40, 420);
}

void Окно_занятий::Разложить() {
  setWindowTitle(QString::fromStdString(модель_->Заголовок()));
  показать_все_->setVisible(модель_->Кнопка_показать_все_видна());
  const Вид_занятий вид = вид_;
  таблица_->Разложить(модель_->Строк(), модель_->Столбцов(),
                      [вид](int c) { return Модель_показа_занятий::Ширина_столбца(вид, c); });
  // The first current cell is row 0 in the last column.
  if (таблица_->rowCount() > 0) таблица_->setCurrentCell(0, модель_->Столбцов() - 1);
}

void Окно_занятий::Показать(int час) {
  модель_.emplace(среда_, вид_, час);
  // A model that refuses to open is dropped and no dialog is shown.
  if (!модель_->Открыть()) {
    модель_.reset();
    return;
  }
  Разложить();
  таблица_->setFocus(Qt::OtherFocusReason);
  // exec blocks until the form closes. The model is then closed and reset, so later cell calls
  // find no model.
  exec();
  модель_->Закрыть();
  модель_.reset();
}

void Окно_занятий::Нажать_показать_все() {
  модель_->Показать_все();
  Разложить();
}

void Окно_занятий::Открыть_ячейку(int строка, int столбец) {
  if (!модель_) return;
  // A cell that offers no choice does nothing.
  auto выбор = модель_->Начать_выбор(строка, столбец);
  if (!выбор) return;
  const QPoint где = Место_в_пределах_экрана(this, frameGeometry().topLeft() + смещение_выбора_, выбор_->size());
  // The lambda uses `выбор` by reference, which is valid because the choice lives until this call
  // returns. The grid is refreshed and после_выбора runs only when the room window reports true.
  if (выбор_->Показать(выбор->Пункты(), [&](int пункт) { return выбор->Выбрать(пункт); }, где)) {
    таблица_->Обновить();
    if (после_выбора) после_выбора();
  }
  // Focus returns to the grid whether or not anything was chosen.
  таблица_->setFocus(Qt::OtherFocusReason);
}

TФорма_показа_занятий_с_разделением_на_группы::TФорма_показа_занятий_с_разделением_на_группы(
    Среда& среда, QWidget* родитель)
    : Окно_занятий(среда, Вид_занятий::С_разделением, "Форма_показа_занятий_с_разделением_на_группы",
                   "Занятия с разделением на группы",
                   new TФорма_выбора_кабинета_для_занятий_с_разделениями(nullptr), QPoint(850, -130),
                   родитель) {}

TФорма_показа_занятий_без_разделения_на_группы::TФорма_показа_занятий_без_разделения_на_группы(
    Среда& среда, QWidget* родитель)
    : Окно_занятий(среда, Вид_занятий::Без_разделения, "Форма_показа_занятий_без_разделения_на_группы",
                   "Занятия без разделения на группы",
                   new TФорма_выбора_кабинета_для_занятий_без_разделений(nullptr), QPoint(533, -110),
                   родитель) {}

}  // namespace korvella
