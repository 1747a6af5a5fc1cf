/*
 * Window of a curriculum step: a table of Модель_учебного_плана whose rows 0–1 and columns 0–1 are
 * captions, shown in the headers and the corner, and whose remaining cells are values painted in
 * the model's colours. Moving the current cell calls the model's Выбрать. A double click or Enter
 * opens the input dialog through Открыть_ячейку, which refreshes the values only when the input is
 * accepted. Очистить joins the step window's button row, and the current-value label is refreshed
 * together with the table.
 */
#include "timetable/windows/curriculum_window.h"
#include "shell/windows/text_fit.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "shell/windows/exception_reporter.h"
#include "timetable/windows/curriculum_input_window.h"

namespace korvella {
namespace {

using М = Модель_учебного_плана;

QColor Цвет(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QString Текст(const std::string& т) { return QString::fromStdString(т); }

// Value cells in the model's colours, the text 5 px from the left and 2 from the top.
class Рисование_плана : public QStyledItemDelegate {
 public:
  Рисование_плана(М& модель, QObject* родитель) : QStyledItemDelegate(родитель), модель_(модель) {}
  // Unlike the step grid, there is no fixed-cell case: every value cell takes its model
  // background.
  void paint(QPainter* кисть, const QStyleOptionViewItem& вид,
             const QModelIndex& ячейка) const override {
    const auto ячейка_плана = модель_.Ячейка(Сетка_учебного_плана::Строка_модели(ячейка.row()),
                                             Сетка_учебного_плана::Столбец_модели(ячейка.column()));
    кисть->save();
    кисть->fillRect(вид.rect, Цвет(ячейка_плана.фон));
    кисть->setPen(ячейка_плана.белый_текст ? QColor(Qt::white) : вид.palette.color(QPalette::Text));
    Нарисовать_текст_ячейки(кисть, вид.rect.adjusted(5, 2, 0, 0), Текст(ячейка_плана.текст));
    кисть->restore();
  }

 private:
  // A reference; the model must outlive the grid that owns this delegate.
  М& модель_;
};

}  // namespace

Сетка_учебного_плана::Сетка_учебного_плана(М& модель, QWidget* родитель)
    : QTableWidget(родитель), модель_(модель) {
  setItemDelegate(new Рисование_плана(модель_, this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Fixed sizes: columns as wide as model column 2 and rows 22 px high; the vertical header is as
  // wide as model columns 0 and 1 together, since it shows both.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setDefaultSectionSize(М::Ширина_столбца(2));
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  verticalHeader()->setDefaultSectionSize(22);
  verticalHeader()->setFixedWidth(М::Ширина_столбца(0) + М::Ширина_столбца(1));
  // Disabled so a click on the corner does nothing; eventFilter replaces its painting.
  setCornerButtonEnabled(false);
  // The corner holds the captions of the two axes.
  if (auto* угол = findChild<QAbstractButton*>()) угол->installEventFilter(this);
  // Selection goes to the model in model numbering; the repaint shows its new colours.
  connect(this, &QTableWidget::currentCellChanged, this,
          Обработчик([this](int строка, int столбец) {
            if (строка >= 0 && столбец >= 0)
              модель_.Выбрать(Строка_модели(строка), Столбец_модели(столбец));
            viewport()->update();
          }));
  connect(this, &QTableWidget::cellDoubleClicked, this, Обработчик([this](int строка, int столбец) {
            if (при_открытии) при_открытии(Строка_модели(строка), Столбец_модели(столбец));
          }));
}

void Сетка_учебного_плана::Разложить() {
  // Two rows and two columns go to the headers, e.g. a model of 12 × 8 gives 10 rows and 6
  // columns.
  const int строк = модель_.Строк() - 2, столбцов = модель_.Столбцов() - 2;
  clear();
  setRowCount(строк);
  setColumnCount(столбцов);
  for (int r = 0; r < строк; ++r)
    for (int c = 0; c < столбцов; ++c) setItem(r, c, new QTableWidgetItem);
  // Twice the row height fits the two caption lines joined by a newline.
  horizontalHeader()->setFixedHeight(2 * verticalHeader()->defaultSectionSize());
  Обновить();
}

void Сетка_учебного_плана::Обновить() {
  // A header shows both fixed cells of its line: rows 0 and 1 of a class column,
  // columns 0 and 1 of a subject row.
  QStringList классы, предметы;
  for (int c = 2; c < модель_.Столбцов(); ++c)
    классы << Текст(модель_.Ячейка(0, c).текст) + "\n" + Текст(модель_.Ячейка(1, c).текст);
  for (int r = 2; r < модель_.Строк(); ++r)
    предметы << Текст(модель_.Ячейка(r, 0).текст) + "  " + Текст(модель_.Ячейка(r, 1).текст);
  setHorizontalHeaderLabels(классы);
  setVerticalHeaderLabels(предметы);
  // Cells without an item are skipped.
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c)
      if (auto* и = item(r, c))
        и->setText(Текст(модель_.Ячейка(Строка_модели(r), Столбец_модели(c)).текст));
  viewport()->update();
}

void Сетка_учебного_плана::keyPressEvent(QKeyEvent* событие) {
  Обработать_событие([&] {
    // Enter opens a cell only when при_открытии is set and a cell is current; otherwise the table
    // handles the key.
    if ((событие->key() == Qt::Key_Return || событие->key() == Qt::Key_Enter) && при_открытии &&
        currentRow() >= 0 && currentColumn() >= 0) {
      при_открытии(Строка_модели(currentRow()), Столбец_модели(currentColumn()));
      return;
    }
    QTableWidget::keyPressEvent(событие);
  });
}

bool Сетка_учебного_плана::eventFilter(QObject* объект, QEvent* событие) {
  // A failure is reported and the event counts as not handled.
  bool обработано = false;
  Обработать_событие([&] {
    обработано = [&]() -> bool {
      auto* угол = qobject_cast<QAbstractButton*>(объект);
      // The corner is drawn as a header section holding model cells (0,1) and (1,1) on two lines;
      // returning true skips the button's own painting.
      if (угол && событие->type() == QEvent::Paint) {
        QStyleOptionHeader вид;
        вид.initFrom(угол);
        вид.rect = угол->rect();
        вид.state |= QStyle::State_Enabled;  // the button is disabled, its captions are not
        вид.text = Текст(модель_.Ячейка(0, 1).текст) + "\n" + Текст(модель_.Ячейка(1, 1).текст);
        вид.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        QPainter кисть(угол);
        угол->style()->drawControl(QStyle::CE_Header, &вид, &кисть, угол);
        return true;
      }
      return QTableWidget::eventFilter(объект, событие);
    }();
  });
  return обработано;
}

// The model is built from среда and owned by the step window.
TФорма_нераспределенный_учебный_план::TФорма_нераспределенный_учебный_план(Среда& среда,
                                                                           QWidget* родитель)
    : Окно_шага(std::make_unique<М>(среда), родитель) {}

TФорма_нераспределенный_учебный_план::~TФорма_нераспределенный_учебный_план() = default;

void TФорма_нераспределенный_учебный_план::Построить_элементы(QWidget* область) {
  auto* столбец = new QVBoxLayout(область);
  надпись_предела_ = new QLabel(область);
  надпись_предела_->setObjectName("Надпись_предельное_значение_нагрузки_учебного_плана");
  надпись_текущего_ = new QLabel(область);
  надпись_текущего_->setObjectName("Надпись_текущее_значение_нагрузки_учебного_плана");
  столбец->addWidget(надпись_предела_);
  столбец->addWidget(надпись_текущего_);
  таблица_ = new Сетка_учебного_плана(модель(), область);
  таблица_->setObjectName(М::kТаблица);
  таблица_->при_открытии = [this](int r, int c) { Открыть_ячейку(r, c); };
  столбец->addWidget(таблица_, 1);
  Подключить_буфер_обмена(таблица_, 2, 2);

  кнопка_очистить_ = new QPushButton("Очистить", this);
  кнопка_очистить_->setObjectName("Кнопка_очистить");
  // "Продолжить", "Очистить", "Закончить".
  Ряд_кнопок()->insertWidget(2, кнопка_очистить_);
  connect(кнопка_очистить_, &QPushButton::clicked, this, Обработчик([this] { Нажать_очистить(); }));
  // One input dialog, built once and reused for every cell.
  ввод_ = new TФорма_ввод_нагрузки(this);
  resize(900, 600);
}

void TФорма_нераспределенный_учебный_план::Загрузить_из_модели() {
  надпись_предела_->setText(Текст(модель().Надпись_предельного_значения()));
  таблица_->Разложить();
  Обновить_значения();
  // Making the first value cell current gives Enter a target and, through currentCellChanged,
  // tells the model.
  if (таблица_->rowCount() > 0 && таблица_->columnCount() > 0) таблица_->setCurrentCell(0, 0);
}

// The limit label is set only on load; the current value changes with every edit.
void TФорма_нераспределенный_учебный_план::Обновить_значения() {
  надпись_текущего_->setText(Текст(модель().Надпись_текущего_значения()));
  таблица_->Обновить();
}

// The step window's own buttons are left as they are.
void TФорма_нераспределенный_учебный_план::Разрешить_ввод(bool можно) {
  таблица_->setEnabled(можно);
  кнопка_очистить_->setEnabled(можно);
}

// Falls back to Continue while the table is disabled.
QWidget* TФорма_нераспределенный_учебный_план::Начальный_фокус() {
  return таблица_->isEnabled() ? static_cast<QWidget*>(таблица_)
                               : static_cast<QWidget*>(Кнопка_продолжить());
}

void TФорма_нераспределенный_учебный_план::Показать_отказ(const Отказ& отказ) {
  // Only refusals that name the table move the focus.
  if (отказ.элемент == М::kТаблица) таблица_->setFocus(Qt::OtherFocusReason);
}

void TФорма_нераспределенный_учебный_план::Нажать_очистить() {
  модель().Очистить();
  Обновить_значения();
}

// Начать_ввод gives nothing for a cell it refuses; the values refresh only after an accepted
// input, and the focus returns to the table either way.
void TФорма_нераспределенный_учебный_план::Открыть_ячейку(int строка, int столбец) {
  auto ввод = модель().Начать_ввод(строка, столбец);
  if (!ввод) return;
  if (ввод_->Показать(std::move(*ввод))) Обновить_значения();
  таблица_->setFocus(Qt::OtherFocusReason);
}

}  // namespace korvella
