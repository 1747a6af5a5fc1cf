/*
 * Shows a step model as a table whose cells are painted from the model's Источник, not from the
 * items' own data. The items exist only to carry text for editing and the editable flag. Model row
 * 0 becomes the horizontal header, so view row r is model row r+1 through Строка_модели. Разложить
 * must run first to create the items; Обновить then rewrites texts and flags, and обновление_
 * keeps those programmatic changes from reaching при_правке. Presses, current-cell changes, double
 * clicks and Enter go out through при_выборе and при_открытии in model numbering.
 */
#include "timetable/windows/competence_grid_view.h"
#include "shell/windows/exception_reporter.h"
#include "shell/windows/text_fit.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace korvella {
namespace {

// Unpacks 0xRRGGBB, e.g. 0x336699 gives red 0x33, green 0x66, blue 0x99.
QColor Цвет(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Paints every cell from the source, converting the view row to the model row first.
class Рисовальщик_сетки : public QStyledItemDelegate {
 public:
  Рисовальщик_сетки(Сетка_шага::Источник источник, QObject* родитель)
      : QStyledItemDelegate(родитель), источник_(std::move(источник)) {}
  void paint(QPainter* кисть, const QStyleOptionViewItem& вид,
             const QModelIndex& ячейка) const override {
    Нарисовать_ячейку(кисть, вид.rect,
                      источник_(Сетка_шага::Строка_модели(ячейка.row()), ячейка.column()),
                      вид.palette);
  }

 private:
  // A copy of the grid's source, taken when the grid is built.
  Сетка_шага::Источник источник_;
};

}  // namespace

void Нарисовать_ячейку(QPainter* кисть, const QRect& место, const Вид_ячейки_сетки& вид,
                       const QPalette& палитра) {
  // save and restore keep this cell's pen and brush from reaching the next cell painted.
  кисть->save();
  // Fixed cells take the palette's button brush whatever фон holds.
  кисть->fillRect(место, вид.фиксированная ? палитра.button() : QBrush(Цвет(вид.фон)));
  кисть->setPen(вид.белый_текст ? QColor(Qt::white) : палитра.color(QPalette::Text));
  const QRect текст = место.adjusted(5, 2, -2, 0);
  кисть->drawText(текст, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                  QString::fromStdString(вид.текст));
  кисть->restore();
}

Сетка_шага::Сетка_шага(Источник источник, QWidget* родитель)
    : QTableWidget(родитель), источник_(std::move(источник)) {
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new Рисовальщик_сетки(источник_, this));
  // currentCellChanged also follows keyboard moves; a negative row or column means no current cell
  // and is not passed on. The repaint lets the model's colours follow the new selection.
  connect(this, &QTableWidget::currentCellChanged, this,
          Обработчик([this](int строка, int столбец, int, int) {
            if (строка >= 0 && столбец >= 0 && при_выборе)
              при_выборе(Строка_модели(строка), столбец);
            viewport()->update();
          }));
  // A press on the cell that is already current changes no current cell, so only this signal
  // reports it; a press on a new cell may reach при_выборе twice.
  connect(this, &QTableWidget::cellPressed, this, Обработчик([this](int строка, int столбец) {
            if (при_выборе) при_выборе(Строка_модели(строка), столбец);
            viewport()->update();
          }));
  connect(this, &QTableWidget::cellDoubleClicked, this, Обработчик([this](int строка, int столбец) {
            if (при_открытии) при_открытии(Строка_модели(строка), столбец);
          }));
  // itemChanged also fires when Разложить and Обновить set texts; обновление_ drops those. The
  // final Обновить replaces the typed text with what the model kept.
  connect(this, &QTableWidget::itemChanged, this, Обработчик([this](QTableWidgetItem* ячейка) {
            if (обновление_ || !при_правке) return;
            при_правке(Строка_модели(ячейка->row()), ячейка->column(),
                       ячейка->text().toStdString());
            Обновить();
          }));
}

void Сетка_шага::Завершить_правку() {
  // An open editor is the index widget of its cell; moving off the cell commits it.
  const QModelIndex текущая = currentIndex();
  if (state() != QAbstractItemView::EditingState || !текущая.isValid()) return;
  // Passing through no cell and back restores the selection; the handler's check on negative rows
  // ignores the intermediate step.
  setCurrentIndex(QModelIndex());
  setCurrentIndex(текущая);
}

// строк counts the header row, so the view gets строк−1 rows, e.g. 5 gives 4 rows for model rows
// 1..4, and 0 or 1 gives none.
void Сетка_шага::Разложить(int строк, int столбцов, const std::function<int(int)>& ширина) {
  clear();
  setColumnCount(столбцов);
  setRowCount(std::max(строк - 1, 0));
  QStringList заголовки;
  for (int с = 0; с < столбцов; ++с) {
    заголовки << QString::fromStdString(источник_(0, с).текст);
    setColumnWidth(с, ширина(с));
  }
  setHorizontalHeaderLabels(заголовки);
  обновление_ = true;  // new cells are no edit of the user's
  for (int r = 0; r < rowCount(); ++r)
    for (int с = 0; с < столбцов; ++с) setItem(r, с, new QTableWidgetItem);
  обновление_ = false;
  // Triggers depend only on whether редактируемая is set; which cells accept typing is decided per
  // item in Обновить.
  setEditTriggers(редактируемая ? QAbstractItemView::DoubleClicked |
                                      QAbstractItemView::EditKeyPressed |
                                      QAbstractItemView::AnyKeyPressed
                                : QAbstractItemView::NoEditTriggers);
  Обновить();
}

// Relies on Разложить having created an item in every cell.
void Сетка_шага::Обновить() {
  обновление_ = true;
  for (int r = 0; r < rowCount(); ++r)
    for (int с = 0; с < columnCount(); ++с) {
      QTableWidgetItem* ячейка = item(r, с);
      ячейка->setText(QString::fromStdString(источник_(Строка_модели(r), с).текст));
      const bool правка = редактируемая && редактируемая(Строка_модели(r), с);
      ячейка->setFlags(правка ? ячейка->flags() | Qt::ItemIsEditable
                             : ячейка->flags() & ~Qt::ItemIsEditable);
    }
  обновление_ = false;
  viewport()->update();
}

// Only widens: each column takes the larger of its width and the needed width. Returns the sum,
// e.g. 80 and 120 give 200.
int Сетка_шага::Подогнать_столбцы() {
  int всего = 0;
  for (int с = 0; с < columnCount(); ++с) {
    setColumnWidth(с, std::max(columnWidth(с), Нужная_ширина_столбца(this, с)));
    всего += columnWidth(с);
  }
  return всего;
}

// The larger of columns plus 60 and the bold title plus 200, e.g. columns 500 and title 180 give
// max(560, 380) = 560.
int Ширина_окна_с_сеткой(const QWidget* окно, int ширина_столбцов) {
  QFont жирный = окно->font();
  жирный.setBold(true);
  return std::max(ширина_столбцов + 60,
                  QFontMetrics(жирный).horizontalAdvance(окно->windowTitle()) + 200);
}

void Сетка_шага::keyPressEvent(QKeyEvent* событие) {
  Обработать_событие([&] {
    // Enter opens the cell instead of pressing the window's default button.
    if (событие->key() == Qt::Key_Return || событие->key() == Qt::Key_Enter) {
      // The cell editor passes its Enter on: it only ends the edit.
      if (state() == QAbstractItemView::EditingState) {
        событие->accept();
        return;
      }
      // With no current row, строка is computed from −1; the next check on currentRow keeps it
      // unused.
      const int строка = Строка_модели(currentRow()), столбец = currentColumn();
      if (currentRow() >= 0 && столбец >= 0 && при_открытии &&
          (!открывается_по_Enter || открывается_по_Enter(строка, столбец))) {
        при_открытии(строка, столбец);
        событие->accept();
      } else {
        событие->ignore();  // on to the window
      }
      return;
    }
    // Every other key keeps the table's navigation and edit triggers.
    QTableWidget::keyPressEvent(событие);
  });
}

}  // namespace korvella
