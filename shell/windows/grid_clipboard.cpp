/*
 * Gives item views block selection, a frame drawn over the selected block, and copy and paste
 * actions. Разрешить_выделение_блока switches a view to contiguous cell selection and puts one
 * Рамка_выделения on its viewport. The frame repaints when the selection changes or the view
 * scrolls, and it draws the bounding rectangle that Выделенный_блок computes. Добавить_копирование
 * turns that block into clipboard text, either through the caller's function or through
 * Текст_ячеек_вида. Добавить_вставку hands the clipboard text to the caller.
 */
#include "shell/windows/grid_clipboard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "shell/step_grid.h"
#include "shell/windows/exception_reporter.h"

namespace korvella {
namespace {

// A frame over the viewport around a selection of more than one cell: the grids
// paint their cells in colours of their own, which hide the usual highlight.
class Рамка_выделения : public QWidget {
 public:
  explicit Рамка_выделения(QAbstractItemView* таблица)
      : QWidget(таблица->viewport()), таблица_(таблица) {
    // Mouse events pass through, so clicks and drags still reach the grid under the frame. With no
    // system background, only the painted block covers the cells.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setObjectName("Рамка_выделения");
    // Watching the viewport's resizes keeps the frame covering the whole viewport.
    таблица_->viewport()->installEventFilter(this);
    Следить_за_выделением();
    // Scrolling moves the cells without changing the selection, so either scroll bar must also
    // trigger a repaint.
    for (QScrollBar* полоса : {таблица_->horizontalScrollBar(), таблица_->verticalScrollBar()})
      connect(полоса, &QScrollBar::valueChanged, this, [this] { update(); });
  }

  bool eventFilter(QObject*, QEvent* событие) override {
    if (событие->type() == QEvent::Resize) setGeometry(таблица_->viewport()->rect());
    // Returning false lets the viewport handle every event itself.
    return false;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    Обработать_событие([&] {
      const Блок_вида блок = Выделенный_блок(таблица_);
      // Nothing or a single cell is left to the grid's own display. A 2×3 block gives 6 and is
      // drawn.
      if (блок.строк * блок.столбцов <= 1) return;
      const auto* м = таблица_->model();
      const QRect от = таблица_->visualRect(м->index(блок.строка, блок.столбец));
      const QRect до = таблица_->visualRect(
          м->index(блок.строка + блок.строк - 1, блок.столбец + блок.столбцов - 1));
      // The union spans both corner cells. The -1 keeps the right and bottom edges inside the
      // cells, and the inner adjustment keeps the 2-pixel dashed pen within the filled area.
      const QRect место = от.united(до).adjusted(0, 0, -1, -1);
      QPainter кисть(this);
      кисть.fillRect(место, QColor(40, 90, 220, 60));
      кисть.setPen(QPen(QColor(20, 50, 170), 2, Qt::DashLine));
      кисть.drawRect(место.adjusted(1, 1, -1, -1));
    });
  }

 private:
  void Следить_за_выделением() {
    // The model (and with it the selection model) may be set after the frame.
    if (auto* выбор = таблица_->selectionModel())
      connect(выбор, &QItemSelectionModel::selectionChanged, this, [this] { update(); });
  }

  QAbstractItemView* таблица_;
};

}  // namespace

Блок_вида Выделенный_блок(const QAbstractItemView* таблица) {
  Блок_вида блок;
  const auto* выбор = таблица->selectionModel();
  // A view with no selection model yet is treated as having nothing selected.
  const QModelIndexList ячейки = выбор ? выбор->selectedIndexes() : QModelIndexList();
  if (ячейки.isEmpty()) {
    const QModelIndex текущая = таблица->currentIndex();
    if (!текущая.isValid()) return блок;
    return {текущая.row(), текущая.column(), 1, 1};
  }
  // The result is the bounding box of the selected cells. For example, cells (2,1) and (3,4) give
  // r0=2, r1=3, c0=1, c1=4, and the block is {2, 1, 2, 4}.
  int r0 = ячейки.front().row(), r1 = r0, c0 = ячейки.front().column(), c1 = c0;
  for (const QModelIndex& и : ячейки) {
    r0 = std::min(r0, и.row());
    r1 = std::max(r1, и.row());
    c0 = std::min(c0, и.column());
    c1 = std::max(c1, и.column());
  }
  return {r0, c0, r1 - r0 + 1, c1 - c0 + 1};
}

void Разрешить_выделение_блока(QAbstractItemView* таблица) {
  таблица->setSelectionMode(QAbstractItemView::ContiguousSelection);
  таблица->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Looking the frame up by its object name stops a repeated call from stacking a second frame on
  // the same viewport.
  if (таблица->viewport()->findChild<QWidget*>("Рамка_выделения") == nullptr) {
    auto* рамка = new Рамка_выделения(таблица);
    // The initial size is set here, because the Resize filter only reacts to later resizes.
    рамка->setGeometry(таблица->viewport()->rect());
    рамка->show();
  }
}

QString Текст_ячеек_вида(const QAbstractItemView* таблица, const Блок_вида& блок) {
  Блок_ячеек ячейки;
  const auto* м = таблица->model();
  // Each block row becomes one row of display texts with their outer spaces trimmed. Текст_блока
  // joins these into the tab-separated text.
  for (int r = блок.строка; r < блок.строка + блок.строк; ++r) {
    auto& строка = ячейки.emplace_back();
    for (int c = блок.столбец; c < блок.столбец + блок.столбцов; ++c)
      строка.push_back(
          Без_крайних_пробелов(м->index(r, c).data(Qt::DisplayRole).toString().toStdString()));
  }
  return QString::fromStdString(Текст_блока(ячейки));
}

QAction* Добавить_копирование(QAbstractItemView* таблица,
                              std::function<QString(const Блок_вида&)> текст) {
  Разрешить_выделение_блока(таблица);
  auto* действие = new QAction("Копировать", таблица);
  действие->setObjectName("Действие_копировать");
  действие->setShortcut(QKeySequence::Copy);
  // The shortcut works only while focus is inside this grid. Several grids in one window therefore
  // each copy their own block.
  действие->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(действие, &QAction::triggered, таблица, Обработчик([таблица, текст] {
                     const Блок_вида блок = Выделенный_блок(таблица);
                     // With no current cell or no model, nothing is copied and the clipboard keeps
                     // what it had.
                     if (блок.строк == 0 || таблица->model() == nullptr) return;
                     QApplication::clipboard()->setText(
                         текст ? текст(блок) : Текст_ячеек_вида(таблица, блок));
                   }));
  таблица->addAction(действие);
  // This context-menu policy makes a right click list the view's added actions, so "Копировать"
  // and "Вставить" appear there.
  таблица->setContextMenuPolicy(Qt::ActionsContextMenu);
  return действие;
}

QAction* Добавить_вставку(QAbstractItemView* таблица,
                          std::function<void(const QString& текст)> вставить) {
  auto* действие = new QAction("Вставить", таблица);
  действие->setObjectName("Действие_вставить");
  действие->setShortcut(QKeySequence::Paste);
  действие->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(действие, &QAction::triggered, таблица, Обработчик([вставить] {
                     вставить(QApplication::clipboard()->text());
                   }));
  таблица->addAction(действие);
  таблица->setContextMenuPolicy(Qt::ActionsContextMenu);
  return действие;
}

}  // namespace korvella
