/*
 * Shows first-lesson bans in a plain read-only QTableWidget filled from the model. Model row 0
 * supplies the column headers, so grid row r is model row r+1 throughout. Column 2 is the ban
 * column: Enter on it, caught by an event filter, or a double click on it, calls Переключить,
 * which toggles the model and recolours that row. A delegate draws column 2 without the selection
 * highlight and adds a blue marker on the current row. Each change of the current cell recolours
 * both the old and the new row.
 */
#include "timetable/windows/first_lesson_bans_window.h"
#include "shell/windows/exception_reporter.h"

#include <QColor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korvella {
namespace {

// Unpacks a 0xRRGGBB value. For example, 0x80FF00 gives (128, 255, 0).
QColor Цвет(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The current row's ban cell carries an 18-pixel blue marker at its right end.
class Метка_текущей_строки : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* кисть, const QStyleOptionViewItem& вид,
             const QModelIndex& ячейка) const override {
    // The ban colours stay visible under a selected block (the grid frames it).
    QStyleOptionViewItem без_выделения(вид);
    // Clearing the selected state keeps the selection highlight from covering the ban colour.
    без_выделения.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(кисть, без_выделения, ячейка);
    // The parent is the table the delegate was created with. Without a table, no marker is drawn.
    const auto* таблица = qobject_cast<const QTableWidget*>(parent());
    // Only the current row gets the marker, which is why a change of the current cell repaints the
    // rows.
    if (таблица == nullptr || ячейка.row() != таблица->currentRow()) return;
    кисть->save();
    QRect метка = вид.rect;
    // This marker is 18 pixels wide, because right() is left+width-1.
    метка.setLeft(метка.right() - 17);
    кисть->fillRect(метка, QColor(0, 0, 255));
    кисть->restore();
  }
};

// Enter on the grid acts like a double click.
class Ввод_в_таблице : public QObject {
 public:
  // The filter is parented to the table, so it is destroyed with it.
  Ввод_в_таблице(TФорма_запреты_на_первый_урок* окно, QTableWidget* таблица)
      : QObject(таблица), окно_(окно), таблица_(таблица) {}
  bool eventFilter(QObject* объект, QEvent* событие) override {
    if (событие->type() == QEvent::KeyPress) {
      const int клавиша = static_cast<QKeyEvent*>(событие)->key();
      if ((клавиша == Qt::Key_Return || клавиша == Qt::Key_Enter) &&
          таблица_->currentColumn() == 2) {
        окно_->Переключить(таблица_->currentRow());
        // Returning true consumes the key, so the table does not also act on it.
        return true;
      }
    }
    return QObject::eventFilter(объект, событие);
  }

 private:
  TФорма_запреты_на_первый_урок* окно_;
  QTableWidget* таблица_;
};

}  // namespace

TФорма_запреты_на_первый_урок::TФорма_запреты_на_первый_урок(Среда& среда, QWidget* родитель)
    : Окно_шага(std::make_unique<Модель_запретов_на_первый_урок>(среда), родитель) {}

void TФорма_запреты_на_первый_урок::Построить_элементы(QWidget* область) {
  auto* столбец = new QVBoxLayout(область);
  надпись_ = new QLabel(область);
  надпись_->setObjectName("Надпись_максимум_запретов");
  таблица_ = new QTableWidget(область);
  таблица_->setObjectName(Модель_запретов_на_первый_урок::kТаблица);
  таблица_->setColumnCount(Модель_запретов_на_первый_урок::kСтолбцов);
  таблица_->verticalHeader()->hide();
  // Cells are never edited in place. Bans change only through Переключить.
  таблица_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The ban column's delegate is parented to the table, which its paint method relies on.
  таблица_->setItemDelegateForColumn(2, new Метка_текущей_строки(таблица_));
  таблица_->installEventFilter(new Ввод_в_таблице(this, таблица_));
  int ширина = 0;
  // The column widths come from the model, and their sum sets the size. Widths 200, 150 and 100
  // sum to 450, which gives a minimum table width of 474 and a window 510 wide.
  for (int с = 0; с < Модель_запретов_на_первый_урок::kСтолбцов; ++с) {
    таблица_->setColumnWidth(с, Модель_запретов_на_первый_урок::Ширина_столбца(с));
    ширина += Модель_запретов_на_первый_урок::Ширина_столбца(с);
  }
  таблица_->setMinimumWidth(ширина + 24);
  connect(таблица_, &QTableWidget::cellDoubleClicked, this, Обработчик([this](int строка, int с) {
            // A double click outside column 2 is ignored.
            if (с == 2) Переключить(строка);
          }));
  connect(таблица_, &QTableWidget::currentCellChanged, this,
          Обработчик([this](int строка, int, int прежняя, int) {
            // On the first selection the previous row is -1, which Раскрасить_строку ignores.
            Раскрасить_строку(прежняя);
            Раскрасить_строку(строка);
          }));
  столбец->addWidget(надпись_);
  столбец->addWidget(таблица_, 1);
  Подключить_буфер_обмена(таблица_, 1, 0);
  resize(ширина + 60, 480);
}

void TФорма_запреты_на_первый_урок::Загрузить_из_модели() {
  const auto& м = модель();
  надпись_->setText(QString::fromStdString(м.Надпись_максимум_запретов()));
  QStringList заголовки;
  for (int с = 0; с < Модель_запретов_на_первый_урок::kСтолбцов; ++с)
    заголовки << QString::fromStdString(м.Ячейка(0, с));
  таблица_->setHorizontalHeaderLabels(заголовки);
  таблица_->setRowCount(м.Строк() - 1);
  // Model rows 1 through Строк()-1 become grid rows 0 through Строк()-2.
  for (int r = 0; r + 1 < м.Строк(); ++r) {
    for (int с = 0; с < Модель_запретов_на_первый_урок::kСтолбцов; ++с)
      таблица_->setItem(r, с, new QTableWidgetItem(QString::fromStdString(м.Ячейка(r + 1, с))));
    // Each row gets its ban colour and text from the model.
    Раскрасить_строку(r);
  }
  // The ban column of the first row starts current.
  if (таблица_->rowCount() > 0) таблица_->setCurrentCell(0, 2);
}

void TФорма_запреты_на_первый_урок::Раскрасить_строку(int r) {
  // Rows outside the table, such as -1, are ignored.
  if (r < 0 || r >= таблица_->rowCount()) return;
  // A row without an item in column 2 is skipped.
  if (QTableWidgetItem* ячейка = таблица_->item(r, 2)) {
    // Both the colour and the text come from the model's row r+1, so the two stay in step after a
    // toggle.
    ячейка->setBackground(Цвет(модель().Цвет_ячейки(r + 1)));
    ячейка->setText(QString::fromStdString(модель().Ячейка(r + 1, 2)));
  }
  // The viewport is repainted so the delegate redraws the marker.
  таблица_->viewport()->update();
}

void TФорма_запреты_на_первый_урок::Разрешить_ввод(bool можно) { таблица_->setEnabled(можно); }

QWidget* TФорма_запреты_на_первый_урок::Начальный_фокус() {
  return таблица_->isEnabled() ? static_cast<QWidget*>(таблица_) : Кнопка_продолжить();
}

void TФорма_запреты_на_первый_урок::Переключить(int строка_вида) {
  // The model counts rows from the header, so grid row 0 is model row 1.
  const bool фокус = модель().Переключить_запрет(строка_вида + 1);
  Раскрасить_строку(строка_вида);
  // Focus returns to the table only when the model's toggle returns true.
  if (фокус) таблица_->setFocus(Qt::OtherFocusReason);
}

}  // namespace korvella
