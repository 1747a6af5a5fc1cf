/*
 * Shared plumbing for the part-timer grids: a delegate that paints each cell in a colour the
 * caller computes, an event filter that turns Enter into the same action as a double click, and
 * sizing helpers. Настроить_таблицу_совместителей installs the delegate and keeps the current cell
 * out of the fixed rows and columns, repainting on every move so the blue mark follows the current
 * cell. Windows call it first, then При_выборе_ячейки, and size themselves from
 * Подогнать_столбцы_к_заголовкам and Ширина_таблицы once the column widths are set.
 */
#include "auxiliary/windows/part_time_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "entry/windows/step_controls.h"
#include "shell/windows/exception_reporter.h"
#include "shell/windows/text_fit.h"

namespace korvella {
namespace {

// Parented to the table, so it lives as long as the table does; it consumes Enter only while a row
// is current.
class Enter_в_таблице : public QObject {
 public:
  Enter_в_таблице(QTableWidget* таблица, std::function<void(int, int)> действие)
      : QObject(таблица), таблица_(таблица), действие_(std::move(действие)) {
    таблица_->installEventFilter(this);
  }
  bool eventFilter(QObject* объект, QEvent* событие) override {
    bool взято = false;
    Обработать_событие([&] {
      if (объект != таблица_ || событие->type() != QEvent::KeyPress) return;
      const int клавиша = static_cast<QKeyEvent*>(событие)->key();
      // Catches both the main Return key and the keypad Enter; currentRow is -1 when no cell is
      // current, and then the key passes on.
      if ((клавиша == Qt::Key_Return || клавиша == Qt::Key_Enter) && таблица_->currentRow() >= 0) {
        действие_(таблица_->currentRow(), таблица_->currentColumn());
        взято = true;
      }
    });
    // Keys that were not taken go to the base filter, so the table still receives them.
    return взято || QObject::eventFilter(объект, событие);
  }

 private:
  QTableWidget* таблица_;
  std::function<void(int, int)> действие_;
};

}  // namespace

Ячейки_совместителей::Ячейки_совместителей(QTableWidget* таблица, Цвет_ячейки цвет)
    : QStyledItemDelegate(таблица), таблица_(таблица), цвет_(std::move(цвет)) {}

void Ячейки_совместителей::paint(QPainter* кисть, const QStyleOptionViewItem& вид,
                                 const QModelIndex& ячейка) const {
  Обработать_событие([&] { Нарисовать(кисть, вид, ячейка); });
}

void Ячейки_совместителей::Нарисовать(QPainter* кисть, const QStyleOptionViewItem& вид,
                                      const QModelIndex& ячейка) const {
  кисть->save();
  // The callback gets the view's row and column; 0 means a fixed cell, painted in the button
  // colour.
  const std::uint32_t цвет = цвет_(ячейка.row(), ячейка.column());
  кисть->fillRect(вид.rect, цвет != 0 ? Цвет_RGB(цвет) : вид.palette.button().color());
  кисть->setPen(вид.palette.color(QPalette::Text));
  кисть->setFont(вид.font);
  // The text is inset 2 px from the left, top and right and kept on a single line.
  кисть->drawText(вид.rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                  ячейка.data(Qt::DisplayRole).toString());
  if (ячейка.row() == таблица_->currentRow() && ячейка.column() == таблица_->currentColumn()) {
    QRect метка = вид.rect;
    // Fills a strip kШирина_метки wide at the right edge of the current cell; for a rect whose
    // right() is 129, setLeft(129 - 18 + 1) gives columns 112..129, exactly 18 px.
    метка.setLeft(метка.right() - kШирина_метки + 1);
    кисть->fillRect(метка, QColor(0, 0, 255));
  }
  // Only the right and bottom edges are drawn, so every cell supplies its own two borders and
  // neighbours never double them.
  кисть->setPen(вид.palette.color(QPalette::Mid));
  кисть->drawLine(вид.rect.topRight(), вид.rect.bottomRight());
  кисть->drawLine(вид.rect.bottomLeft(), вид.rect.bottomRight());
  кисть->restore();
}

void При_выборе_ячейки(QTableWidget* таблица, std::function<void(int, int)> действие) {
  // действие is used for this connection before it is moved into the filter; swapping the two
  // lines could hand the connection an empty function.
  QObject::connect(таблица, &QTableWidget::cellDoubleClicked, таблица, Обработчик(действие));
  new Enter_в_таблице(таблица, std::move(действие));
}

void Подогнать_столбцы_к_заголовкам(QTableWidget* таблица) {
  // Only Fixed sections are touched, and std::max means a column is widened, never narrowed.
  for (int с = 0; с < таблица->columnCount(); ++с)
    if (таблица->horizontalHeader()->sectionResizeMode(с) == QHeaderView::Fixed)
      таблица->setColumnWidth(с, std::max(таблица->columnWidth(с), Нужная_ширина_столбца(таблица, с)));
}

int Ширина_таблицы(const QTableWidget* таблица) {
  // Counts a vertical scroll bar's width even when none shows, so the grid still fits when one
  // appears.
  int ширина = 2 * таблица->frameWidth() + таблица->verticalScrollBar()->sizeHint().width();
  for (int с = 0; с < таблица->columnCount(); ++с) ширина += таблица->columnWidth(с);
  return ширина;
}

int Ширина_с_заголовком(const QWidget* окно, int ширина) {
  QFont жирный = окно->font();
  жирный.setBold(true);
  // Bold caption width plus 200 leaves room for the caption buttons; a caption 300 px wide gives a
  // window of at least 500.
  return std::max(ширина, QFontMetrics(жирный).horizontalAdvance(окно->windowTitle()) + 200);
}

void Настроить_таблицу_совместителей(QTableWidget* таблица, Ячейки_совместителей::Цвет_ячейки цвет,
                                     int фиксированных_строк, int фиксированных_столбцов) {
  таблица->verticalHeader()->hide();
  таблица->verticalHeader()->setDefaultSectionSize(22);
  таблица->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  таблица->horizontalHeader()->setHighlightSections(false);
  таблица->setEditTriggers(QAbstractItemView::NoEditTriggers);
  таблица->setItemDelegate(new Ячейки_совместителей(таблица, std::move(цвет)));
  // Fixed cells are never current; the mark follows the current cell.
  QObject::connect(таблица, &QTableWidget::currentCellChanged, таблица,
                   Обработчик([=](int строка, int столбец, int, int) {
                     if (строка >= 0 && столбец >= 0 &&
                         (строка < фиксированных_строк || столбец < фиксированных_столбцов) &&
                         таблица->rowCount() > фиксированных_строк &&
                         таблица->columnCount() > фиксированных_столбцов) {
                       таблица->setCurrentCell(std::max(строка, фиксированных_строк),
                                               std::max(столбец, фиксированных_столбцов));
                       // setCurrentCell raises this signal again, and that second call repaints,
                       // so no update is needed here.
                       return;
                     }
                     // Repaints the whole viewport so the previous current cell loses its mark.
                     таблица->viewport()->update();
                   }));
}

}  // namespace korvella
