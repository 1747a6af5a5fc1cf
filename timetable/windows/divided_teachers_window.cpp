/*
 * Shows the teachers of divided subjects, with a ban column drawn by a delegate that reads colours
 * and the marker straight from the model. A label above shows the model's maximum-bans text. A
 * double click, or Enter on the ban column, reaches Открыть_ячейку, which asks the model to toggle
 * that row's ban and then repaints the grid. Other columns are edited in the grid itself.
 * Передать_в_модель ends that edit.
 */
#include "timetable/windows/divided_teachers_window.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/windows/exception_reporter.h"
#include "timetable/windows/competence_grid_view.h"

namespace korvella {
namespace {

using М = Модель_преподавателей_с_разделениями;

// The ban column: the model's colours, and an 18-pixel blue marker at the right
// end of the current row's cell.
class Рисование_запретов : public QStyledItemDelegate {
 public:
  // Holds a reference to the model, so each paint shows the current ban state without copying it
  // into the grid's items.
  Рисование_запретов(const М& модель, QObject* родитель)
      : QStyledItemDelegate(родитель), модель_(модель) {}
  void paint(QPainter* кисть, const QStyleOptionViewItem& вид,
             const QModelIndex& ячейка) const override {
    Обработать_событие([&] {
      // The grid's row is converted to the model's numbering before the model is asked.
      const int строка = Сетка_шага::Строка_модели(ячейка.row());
      Нарисовать_ячейку(кисть, вид.rect, модель_.Ячейка(строка, ячейка.column()), вид.palette);
      // Only the cells the model marks get the blue marker.
      if (!модель_.С_меткой(строка, ячейка.column())) return;
      // save and restore keep the brush state from leaking into cells painted later.
      кисть->save();
      QRect метка = вид.rect;
      // QRect::right() is left+width-1, so this marker is 18 pixels wide. A cell spanning
      // x=100..199 gets its marker at x=182..199.
      метка.setLeft(метка.right() - 17);
      кисть->fillRect(метка, QColor(0, 0, 255));
      кисть->restore();
    });
  }

 private:
  const М& модель_;
};

}  // namespace

TФорма_список_преподавателей_и_запреты::TФорма_список_преподавателей_и_запреты(Среда& среда,
                                                                               QWidget* родитель)
    : Окно_шага(std::make_unique<М>(среда), родитель) {}

void TФорма_список_преподавателей_и_запреты::Построить_элементы(QWidget* область) {
  auto* столбец = new QVBoxLayout(область);
  надпись_ = new QLabel(область);
  надпись_->setObjectName("Надпись_максимум_запретов");
  столбец->addWidget(надпись_);
  таблица_ = Сетка_правки(модель(), М::kТаблица, область);
  // The delegate is parented to the grid and goes with it. It covers only the ban column.
  таблица_->setItemDelegateForColumn(М::kСтолбец_запрета,
                                     new Рисование_запретов(модель(), таблица_));
  таблица_->при_открытии = [this](int r, int c) { Открыть_ячейку(r, c); };
  // Enter opens a cell only on the ban column.
  таблица_->открывается_по_Enter = [](int, int c) { return c == М::kСтолбец_запрета; };
  столбец->addWidget(таблица_, 1);
  Подключить_буфер_обмена(таблица_, 1, 0);
  resize(555, 480);
}

void TФорма_список_преподавателей_и_запреты::Загрузить_из_модели() {
  надпись_->setText(QString::fromStdString(модель().Надпись_максимум_запретов()));
  таблица_->Разложить(модель().Строк(), М::kСтолбцов, &М::Ширина_столбца);
  // The window is never narrower than its 555-pixel starting width.
  resize(std::max(555, Ширина_окна_с_сеткой(this, таблица_->Подогнать_столбцы())), height());
  // An empty grid gets no current cell. Otherwise the first row's name column is selected.
  if (таблица_->rowCount() > 0) таблица_->setCurrentCell(0, М::kСтолбец_ФИО);
}

void TФорма_список_преподавателей_и_запреты::Открыть_ячейку(int строка, int столбец) {
  // A double click outside the ban column does nothing.
  if (столбец != М::kСтолбец_запрета) return;
  // Focus returns to the grid only when the model's toggle returns true.
  if (модель().Переключить_запрет(строка)) таблица_->setFocus(Qt::OtherFocusReason);
  // The delegate draws from the model, so a repaint is enough to show the toggled ban.
  таблица_->viewport()->update();
}

void TФорма_список_преподавателей_и_запреты::Передать_в_модель() { таблица_->Завершить_правку(); }

void TФорма_список_преподавателей_и_запреты::Разрешить_ввод(bool можно) {
  // Only the grid is enabled or disabled.
  таблица_->setEnabled(можно);
}

QWidget* TФорма_список_преподавателей_и_запреты::Начальный_фокус() {
  return таблица_->isEnabled() ? static_cast<QWidget*>(таблица_) : Кнопка_продолжить();
}

void TФорма_список_преподавателей_и_запреты::Показать_отказ(const Отказ& отказ) {
  таблица_->Обновить();  // the names as the checks normalised them
  Окно_шага::Показать_отказ(отказ);
}

void TФорма_список_преподавателей_и_запреты::Выбрать_ячейку(QWidget*, int строка, int столбец) {
  таблица_->setCurrentCell(Сетка_шага::Строка_вида(строка), столбец);
  таблица_->scrollToItem(таблица_->currentItem());
}

}  // namespace korvella
