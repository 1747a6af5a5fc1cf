/*
 * A modal dialog shows a two-digit count edit above a one-column grid of numbered names, and
 * virtual methods carry values both ways. Загрузить fills the controls from the model. Edits to a
 * cell reach Изменить and edits to the field reach Установить_поле. Enter in the field applies the
 * count through Ввод_количества, then rebuilds the grid. Model row 0 holds the header and column 0
 * holds the row labels, so table row r−1 shows model row r. The загрузка_ flag keeps the grid's
 * own filling from being sent back to the model.
 */
#include "views/windows/name_list_dialog.h"
#include "shell/windows/grid_clipboard.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "entry/windows/name_list_window.h"
#include "shell/windows/exception_reporter.h"

namespace korvella {
namespace {

// Names on yellow, the current one orange; a row the form keeps is drawn like
// the grid's fixed part.
class Рисование_названий : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* кисть, const QStyleOptionViewItem& вид,
             const QModelIndex& ячейка) const override {
    // The painter state is saved and restored around the custom fill and pen so nothing leaks into
    // later cells.
    кисть->save();
    const auto* таблица = qobject_cast<const QAbstractItemView*>(parent());
    const bool текущая = таблица && таблица->currentIndex() == ячейка;
    // Editability is the only cue for a kept row. Заполнить_таблицу strips the flag from rows the
    // model does not allow.
    const bool своя = ячейка.flags() & Qt::ItemIsEditable;
    кисть->fillRect(вид.rect, !своя     ? вид.palette.button().color()
                              : текущая ? QColor(0xFC, 0xB9, 0x3B)
                                        : QColor(0xF2, 0xDD, 0x5F));
    кисть->setPen(вид.palette.color(QPalette::Text));
    // The text sits 5 px from the left and 2 px from the top, aligned top-left, and is not elided.
    кисть->drawText(вид.rect.adjusted(5, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop,
                    ячейка.data().toString());
    кисть->restore();
  }
};

}  // namespace

Окно_списка_названий::Окно_списка_названий(Описание описание, QWidget* родитель)
    : QDialog(родитель), описание_(описание) {
  setObjectName(описание_.имя_окна);
  setWindowTitle(QString::fromUtf8(описание_.заголовок));
  setModal(true);
  auto* столбец = new QVBoxLayout(this);
  надпись_ = new QLabel(this);
  поле_ = new QLineEdit(this);
  поле_->setObjectName(описание_.поле);
  // Two characters, with a width of three zeros plus 16, leave room for the frame.
  поле_->setMaxLength(2);
  поле_->setFixedWidth(поле_->fontMetrics().horizontalAdvance("000") + 16);
  // The filter drops non-digit keys and takes Enter. See eventFilter.
  поле_->installEventFilter(this);
  // Paste and cut reach the model too; what it refuses is taken back.
  connect(поле_, &QLineEdit::textEdited, this, Обработчик([this](const QString& текст) {
            if (!Установить_поле(текст.toStdString()))
              поле_->setText(QString::fromStdString(Текст_поля()));
          }));
  auto* ряд = new QHBoxLayout;
  ряд->addWidget(надпись_);
  ряд->addWidget(поле_);
  ряд->addStretch(1);
  столбец->addLayout(ряд);

  таблица_ = new Таблица_имён(this);
  таблица_->setObjectName(описание_.таблица);
  таблица_->setColumnCount(1);
  таблица_->setColumnWidth(0, описание_.ширина_имени);
  таблица_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  таблица_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  таблица_->verticalHeader()->setFixedWidth(описание_.ширина_номера);
  таблица_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Row height is the font height plus 6.
  таблица_->verticalHeader()->setDefaultSectionSize(таблица_->fontMetrics().height() + 6);
  Добавить_копирование(таблица_);
  таблица_->setItemDelegate(new Рисование_названий(таблица_));
  connect(таблица_, &QTableWidget::itemChanged, this, Обработчик([this](QTableWidgetItem* ячейка) {
            // The row is shifted by one into model numbering, so table row 0 is model row 1. The
            // загрузка_ check stops setItem and setText calls made while filling from reaching the
            // model.
            if (!загрузка_) Изменить(ячейка->row() + 1, ячейка->text().toStdString());
          }));
  connect(таблица_, &QTableWidget::currentCellChanged, this,
          Обработчик([this] { таблица_->viewport()->update(); }));
  столбец->addWidget(таблица_, 1);
  таблица_->setMinimumWidth(описание_.ширина_номера + описание_.ширина_имени + 24);

  ряд_кнопок_ = new QHBoxLayout;
  // The stretch comes first, so buttons that subclasses add to Ряд_кнопок line up on the right.
  ряд_кнопок_->addStretch(1);
  столбец->addLayout(ряд_кнопок_);
  // The window manager draws the caption bold beside its buttons; a narrower
  // form would cut the caption short.
  QFont жирный = font();
  жирный.setBold(true);
  resize(std::max(описание_.ширина_номера + описание_.ширина_имени + 120,
                  QFontMetrics(жирный).horizontalAdvance(windowTitle()) + 200),
         480);
}

void Окно_списка_названий::Заполнить_таблицу() {
  загрузка_ = true;
  таблица_->setHorizontalHeaderLabels({QString::fromStdString(Ячейка(0, 1))});
  // Строк() counts the header row too. With Строк()==4 the table gets rows 0..2, showing model
  // rows 1..3.
  таблица_->setRowCount(Строк() - 1);
  QStringList подписи;
  for (int r = 1; r < Строк(); ++r) {
    подписи << QString::fromStdString(Ячейка(r, 0));
    auto* ячейка = new QTableWidgetItem(QString::fromStdString(Ячейка(r, 1)));
    if (!Строка_редактируема(r)) ячейка->setFlags(ячейка->flags() & ~Qt::ItemIsEditable);
    таблица_->setItem(r - 1, 0, ячейка);
  }
  таблица_->setVerticalHeaderLabels(подписи);
  загрузка_ = false;
}

void Окно_списка_названий::Загрузить() {
  надпись_->setText(QString::fromStdString(Текст_надписи()));
  поле_->setText(QString::fromStdString(Текст_поля()));
  Заполнить_таблицу();
  // An empty grid gets no current cell.
  if (таблица_->rowCount() > 0) таблица_->setCurrentCell(0, 0);
  поле_->setFocus(Qt::OtherFocusReason);
}

void Окно_списка_названий::Передать_в_модель() {
  // Finishing the open editor first sends its text through itemChanged to Изменить before the
  // count is passed. The result of Установить_поле is ignored here.
  таблица_->Завершить_правку();
  Установить_поле(поле_->text().toStdString());
}

bool Окно_списка_названий::eventFilter(QObject* объект, QEvent* событие) {
  bool обработано = false;
  // Обработать_событие wraps the handling, and обработано carries its answer out of the lambda.
  Обработать_событие([&] {
    if (объект == поле_ && событие->type() == QEvent::KeyPress) {
      auto* клавиша = static_cast<QKeyEvent*>(событие);
      if (клавиша->key() == Qt::Key_Return || клавиша->key() == Qt::Key_Enter) {
        // Enter belongs to the edit, not to the default button.
        Нажать_ввод_в_поле();
        обработано = true;
        return;
      }
      const QString текст = клавиша->text();
      // Printable non-digits are swallowed. Keys with empty or control text, such as Backspace,
      // arrows and shortcuts, go on to the edit. Pasted text bypasses this check and is handled by
      // the textEdited check instead.
      if (!текст.isEmpty() && текст[0].isPrint() && !текст[0].isDigit()) {
        обработано = true;
        return;
      }
    }
    обработано = QDialog::eventFilter(объект, событие);
  });
  return обработано;
}

void Окно_списка_названий::Нажать_ввод_в_поле() {
  Передать_в_модель();
  // Ввод_количества returns the object name of the control to focus. It is read before the grid is
  // rebuilt, because the count may have changed the number of rows.
  const std::string фокус = Ввод_количества();
  поле_->setText(QString::fromStdString(Текст_поля()));
  Заполнить_таблицу();
  // Selection follows the model's current row and not the grid's previous one.
  Выбрать_строку(Текущая_строка());
  Фокус_на(фокус);
}

void Окно_списка_названий::Фокус_на(const std::string& элемент) {
  // An unknown or empty name finds no widget and leaves the focus where it is.
  if (auto* в = findChild<QWidget*>(QString::fromStdString(элемент)))
    в->setFocus(Qt::OtherFocusReason);
}

void Окно_списка_названий::Показать_отказ(const Отказ& отказ) {
  // The model normalised the names and may have corrected the count.
  поле_->setText(QString::fromStdString(Текст_поля()));
  Заполнить_таблицу();
  // A refusal with no row (below 1) leaves the selection alone.
  if (отказ.строка >= 1) Выбрать_строку(отказ.строка);
  Фокус_на(отказ.элемент);
}

void Окно_списка_названий::Выбрать_строку(int строка) {
  // The row uses model numbering: 1 selects table row 0, and values outside 1..rowCount are
  // ignored.
  if (строка < 1 || строка > таблица_->rowCount()) return;
  таблица_->setCurrentCell(строка - 1, 0);
  таблица_->scrollToItem(таблица_->currentItem());
}

}  // namespace korvella
