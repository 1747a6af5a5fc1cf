/*
 * Shared window for the count-and-names steps: a count edit over a one-column grid of names, with
 * row labels and heading taken from the model. Subclasses reach their model through the pure
 * virtual hooks. A change of count goes to the model through Установить_поле, and the grid is
 * rebuilt from the model with Заполнить_таблицу. Заполнить_таблицу sets загрузка_, so the grid's
 * itemChanged handler ignores those writes. Model row 0 is the heading, so grid row r is model row
 * r + 1.
 */
#include "entry/windows/name_list_window.h"
#include "shell/windows/text_fit.h"
#include "shell/windows/exception_reporter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korvella {
namespace {

constexpr int kШирина_номера = 30;
const QColor kЖёлтый(0xF2, 0xDD, 0x5F);
const QColor kОранжевый(0xFC, 0xB9, 0x3B);

// The list grids' cells: yellow, the current one orange, text 5 px from the left
// and 2 from the top.
class Рисование_списка : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* кисть, const QStyleOptionViewItem& вид,
             const QModelIndex& ячейка) const override {
    кисть->save();
    const auto* таблица = qobject_cast<const QAbstractItemView*>(parent());
    // If the delegate's parent is not an item view, no cell is drawn as current.
    const bool текущая = таблица && таблица->currentIndex() == ячейка;
    кисть->fillRect(вид.rect, текущая ? kОранжевый : kЖёлтый);
    кисть->setPen(вид.palette.color(QPalette::Text));
    Нарисовать_текст_ячейки(кисть, вид.rect.adjusted(5, 2, 0, 0), ячейка.data().toString());
    кисть->restore();
  }
};

}  // namespace

void Таблица_имён::Завершить_правку() {
  if (state() != QAbstractItemView::EditingState) return;
  QWidget* редактор = QApplication::focusWidget();
  while (редактор && редактор->parentWidget() != viewport()) редактор = редактор->parentWidget();
  if (редактор == nullptr) return;
  commitData(редактор);
  closeEditor(редактор, QAbstractItemDelegate::NoHint);
}

Окно_списка_имён::Окно_списка_имён(std::unique_ptr<Модель_шага> модель, QWidget* родитель,
                                   Описание описание)
    : Окно_шага(std::move(модель), родитель), описание_(описание) {}

void Окно_списка_имён::Построить_элементы(QWidget* область) {
  auto* столбец = new QVBoxLayout(область);
  надпись_ = new QLabel(область);
  надпись_->setObjectName(описание_.надпись);
  поле_ = new QLineEdit(область);
  поле_->setObjectName(описание_.поле);
  поле_->setMaxLength(2);
  поле_->setFixedWidth(40);
  // The filter lets eventFilter catch Enter and printable non-digit keys before the edit sees
  // them.
  поле_->installEventFilter(this);
  // Paste and cut reach the model too; what it refuses is taken back.
  connect(поле_, &QLineEdit::textEdited, this, Обработчик([this](const QString& текст) {
            // A text the model refuses is replaced by the model's current text, so the edit never
            // shows a count the model does not hold.
            if (!Установить_поле(текст.toStdString())) {
              поле_->setText(QString::fromStdString(Текст_поля()));
              return;
            }
            // The grid is rebuilt only when the model's row count changed. A keystroke that leaves
            // the count as it was does not recreate every item or move the current cell.
            if (таблица_->rowCount() == Строк() - 1) return;
            Заполнить_таблицу();
            Выбрать_ячейку(таблица_, Текущая_строка(), 1);
            Уложить_по_содержимому();
          }));
  auto* ряд = new QHBoxLayout;
  ряд->addWidget(надпись_);
  ряд->addWidget(поле_);
  ряд->addStretch(1);
  столбец->addLayout(ряд);

  таблица_ = new Таблица_имён(область);
  таблица_->setObjectName(описание_.таблица);
  таблица_->setColumnCount(1);
  таблица_->setColumnWidth(0, описание_.ширина_имени);
  таблица_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  таблица_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  таблица_->verticalHeader()->setFixedWidth(kШирина_номера);
  таблица_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  таблица_->verticalHeader()->setDefaultSectionSize(22);
  таблица_->setItemDelegate(new Рисование_списка(таблица_));
  connect(таблица_, &QTableWidget::itemChanged, this, Обработчик([this](QTableWidgetItem* ячейка) {
            // Grid row r is model row r + 1; changes made while загрузка_ is set come from the
            // window itself and are skipped.
            if (!загрузка_) Изменить(ячейка->row() + 1, ячейка->text().toStdString());
          }));
  // Repainting the whole viewport lets the delegate take the orange highlight off the previous
  // cell too.
  connect(таблица_, &QTableWidget::currentCellChanged, this,
          Обработчик([this] { таблица_->viewport()->update(); }));
  столбец->addWidget(таблица_, 1);
  Подключить_буфер_обмена(таблица_, 1, 1);
}

void Окно_списка_имён::Заполнить_таблицу() {
  загрузка_ = true;
  таблица_->setHorizontalHeaderLabels({QString::fromStdString(Ячейка(0, 1))});
  // Model row 0 holds the heading and column 0 the row labels, so the grid gets Строк() - 1 rows
  // and only column 1's text as items.
  таблица_->setRowCount(Строк() - 1);
  QStringList подписи;
  for (int r = 1; r < Строк(); ++r) {
    подписи << QString::fromStdString(Ячейка(r, 0));
    таблица_->setItem(r - 1, 0, new QTableWidgetItem(QString::fromStdString(Ячейка(r, 1))));
  }
  таблица_->setVerticalHeaderLabels(подписи);
  загрузка_ = false;
}

void Окно_списка_имён::Загрузить_из_модели() {
  надпись_->setText(QString::fromStdString(Текст_надписи()));
  поле_->setText(QString::fromStdString(Текст_поля()));
  Заполнить_таблицу();
  if (таблица_->rowCount() > 0) таблица_->setCurrentCell(0, 0);
}

void Окно_списка_имён::Передать_в_модель() {
  // An open cell editor still holds its text.
  таблица_->Завершить_правку();
  Установить_поле(поле_->text().toStdString());
}

void Окно_списка_имён::Разрешить_ввод(bool можно) {
  поле_->setEnabled(можно);
  таблица_->setEnabled(можно);
}

QWidget* Окно_списка_имён::Начальный_фокус() {
  // With input disabled the edit cannot take focus, so the continue button gets it.
  return поле_->isEnabled() ? static_cast<QWidget*>(поле_)
                            : static_cast<QWidget*>(Кнопка_продолжить());
}

bool Окно_списка_имён::eventFilter(QObject* объект, QEvent* событие) {
  // A failure is reported and the event counts as not handled.
  bool обработано = false;
  Обработать_событие([&] {
    обработано = [&]() -> bool {
      if (объект == поле_ && событие->type() == QEvent::KeyPress) {
        auto* клавиша = static_cast<QKeyEvent*>(событие);
        if (клавиша->key() == Qt::Key_Return || клавиша->key() == Qt::Key_Enter) {
          // Enter applies the count (an empty edit has none) and never continues
          // the step: new rows would get names the user has not seen.
          if (!поле_->text().isEmpty()) Нажать_ввод_в_поле();
          return true;
        }
        const QString текст = клавиша->text();
        // Printable non-digit keys are swallowed here; digits, Backspace and control keys go on to
        // the edit.
        if (!текст.isEmpty() && текст[0].isPrint() && !текст[0].isDigit()) return true;
      }
      return Окно_шага::eventFilter(объект, событие);
    }();
  });
  return обработано;
}

void Окно_списка_имён::Нажать_ввод_в_поле() {
  // The order matters. The text reaches the model first. Ввод_количества then applies it and names
  // the widget to focus. That widget is focused only after the model's text and rows are shown.
  Установить_поле(поле_->text().toStdString());
  const std::string фокус = Ввод_количества();
  поле_->setText(QString::fromStdString(Текст_поля()));
  Заполнить_таблицу();
  Выбрать_ячейку(таблица_, Текущая_строка(), 1);
  Уложить_по_содержимому();
  Фокус_на(фокус);
}

void Окно_списка_имён::Фокус_на(const std::string& элемент) {
  if (auto* в = findChild<QWidget*>(QString::fromStdString(элемент)))
    в->setFocus(Qt::OtherFocusReason);
}

void Окно_списка_имён::Показать_отказ(const Отказ& отказ) {
  // The model normalised the names and may have corrected the count.
  поле_->setText(QString::fromStdString(Текст_поля()));
  Заполнить_таблицу();
  Окно_шага::Показать_отказ(отказ);
}

void Окно_списка_имён::Выбрать_ячейку(QWidget*, int строка, int) {
  // Rows outside 1..rowCount are ignored. Model row r is grid row r - 1, and the grid has only
  // column 0, so the column argument is not used.
  if (строка < 1 || строка > таблица_->rowCount()) return;
  таблица_->setCurrentCell(строка - 1, 0);
  таблица_->scrollToItem(таблица_->currentItem());
}

}  // namespace korvella
