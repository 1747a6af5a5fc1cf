/*
 * Builds the stream-forming step window: a four-column grid in which only the name column is
 * edited in place, while class cells open the class chooser dialog. Grid row r stands for model
 * row r+1, because model row 0 holds the headings. Name edits reach Изменить_название through
 * itemChanged, and a double click or Enter on a class cell reaches Выбрать_класс. Очистить resets
 * the model and redraws the grid. Cell colours come from the model through the delegate and depend
 * on which cell is current, so the viewport is repainted whenever the current cell moves.
 */
#include "auxiliary/windows/stream_forming_window.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "auxiliary/streams.h"
#include "auxiliary/windows/stream_grid.h"
#include "entry/windows/step_controls.h"
#include "shell/windows/exception_reporter.h"

namespace korvella {
namespace {

using М = Модель_формирование_потоков;

constexpr int kСтолбцов = 4;
// Pixel widths of the four grid columns, in grid order, passed to Сетка_потоков.
constexpr std::array<int, kСтолбцов> kШирины_столбцов = {36, 210, 80, 80};
// Where the class dialog opens, from the step window's top left corner.
constexpr int kСдвиг_выбора_вправо = 443;
// The dialog opens 150 pixels above the window's top edge, measured from y().
constexpr int kСдвиг_выбора_вверх = 150;

// The model's colours, and name editors that stop at the name's length limit.
class Ячейки_потоков : public Рисование_ячеек {
 public:
  using Рисование_ячеек::Рисование_ячеек;
  // Only editors that are line edits get the limit; any other editor comes back from the base
  // delegate unchanged.
  QWidget* createEditor(QWidget* родитель, const QStyleOptionViewItem& вид,
                        const QModelIndex& ячейка) const override {
    QWidget* редактор = Рисование_ячеек::createEditor(родитель, вид, ячейка);
    Обработать_событие([&] {
      if (auto* поле = qobject_cast<QLineEdit*>(редактор))
        поле->setMaxLength(kМаксимум_знаков_в_названии_потока);
    });
    return редактор;
  }
};

// Enter on a class cell opens the class dialog, as a double click does.
class Ввод_в_ячейку_класса : public QObject {
 public:
  // The filter is parented to the table, so it is deleted together with it.
  Ввод_в_ячейку_класса(TФорма_формирование_потоков* окно, QTableWidget* таблица)
      : QObject(таблица), окно_(окно), таблица_(таблица) {}
  bool eventFilter(QObject* объект, QEvent* событие) override {
    bool принято = false;
    Обработать_событие([&] {
      // Key presses outside a class column pass on untouched.
      if (событие->type() != QEvent::KeyPress || !М::Столбец_класса(таблица_->currentColumn()))
        return;
      const int клавиша = static_cast<QKeyEvent*>(событие)->key();
      if (клавиша == Qt::Key_Return || клавиша == Qt::Key_Enter) {
        // The event is consumed so the table does not act on the same Enter as well.
        окно_->Выбрать_класс(таблица_->currentRow(), таблица_->currentColumn());
        принято = true;
      }
    });
    return принято || QObject::eventFilter(объект, событие);
  }

 private:
  TФорма_формирование_потоков* окно_;
  QTableWidget* таблица_;
};

}  // namespace

TФорма_формирование_потоков::TФорма_формирование_потоков(Среда& среда, QWidget* родитель)
    : Окно_шага(std::make_unique<М>(среда), родитель) {}

void TФорма_формирование_потоков::Построить_элементы(QWidget* область) {
  auto* столбец = new QVBoxLayout(область);
  таблица_ = Сетка_потоков(область, М::kТаблица, kШирины_столбцов);
  таблица_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  таблица_->setItemDelegate(new Ячейки_потоков(
      таблица_,
      [this](int строка, int с, bool текущая) -> std::optional<std::uint32_t> {
        // Column 0 gets no colour from the model; the other columns pass the model row, which is
        // the grid row plus 1.
        if (с == 0) return std::nullopt;
        return модель().Цвет_ячейки(строка + 1, с, текущая);
      },
      4, 3));
  таблица_->installEventFilter(new Ввод_в_ячейку_класса(this, таблица_));
  connect(таблица_, &QTableWidget::cellDoubleClicked, this,
          Обработчик([this](int строка, int с) { Выбрать_класс(строка, с); }));
  connect(таблица_, &QTableWidget::itemChanged, this, Обработчик([this](QTableWidgetItem* ячейка) {
            if (!загрузка_ && ячейка->column() == М::kСтолбец_названия)
              модель().Изменить_название(ячейка->row() + 1, ячейка->text().toStdString());
          }));
  // Colours depend on the current cell, so the whole viewport is repainted to redraw both the cell
  // just left and the one entered.
  connect(таблица_, &QTableWidget::currentCellChanged, this,
          Обработчик([this] { таблица_->viewport()->update(); }));
  столбец->addWidget(таблица_, 1);
  Подключить_буфер_обмена(таблица_, 1, 0);

  кнопка_очистить_ = new QPushButton("Очистить", this);
  кнопка_очистить_->setObjectName("Кнопка_очистить");
  // Inserted at index 1 of the step's button row.
  Ряд_кнопок()->insertWidget(1, кнопка_очистить_);
  connect(кнопка_очистить_, &QPushButton::clicked, this, Обработчик([this] {
            // Any open editor is closed before the model is cleared, and the grid is then rebuilt
            // from the emptied model.
            Завершить_правку(таблица_);
            модель().Очистить();
            Показать_таблицу();
          }));
  выбор_класса_ = new TФорма_выбор_класса_для_потока(this);
  // The width is the larger of the grid's minimum plus 36 and the title's text width plus 200; the
  // height is 400.
  resize(
      std::max(таблица_->minimumWidth() + 36, fontMetrics().horizontalAdvance(windowTitle()) + 200),
      400);
}

void TФорма_формирование_потоков::Загрузить_из_модели() {
  Показать_таблицу();
  // Starts on the name column of the first row when there is one.
  if (таблица_->rowCount() > 0) таблица_->setCurrentCell(0, М::kСтолбец_названия);
}

void TФорма_формирование_потоков::Показать_таблицу() {
  const auto& м = модель();
  загрузка_ = true;
  QStringList заголовки;
  for (int с = 0; с < kСтолбцов; ++с) заголовки << QString::fromStdString(м.Ячейка(0, с));
  таблица_->setHorizontalHeaderLabels(заголовки);
  таблица_->setRowCount(м.Строк() - 1);
  for (int r = 1; r < м.Строк(); ++r)
    for (int с = 0; с < kСтолбцов; ++с) {
      // Only the name column is editable; every other cell is read-only.
      auto* ячейка = с == М::kСтолбец_названия
                         ? new QTableWidgetItem(QString::fromStdString(м.Ячейка(r, с)))
                         : Ячейка_только_для_чтения(м.Ячейка(r, с));
      таблица_->setItem(r - 1, с, ячейка);
    }
  загрузка_ = false;
}

void TФорма_формирование_потоков::Выбрать_класс(int строка, int столбец) {
  // A null chooser means this cell opens no dialog.
  Модель_выбор_класса_для_потока* выбор = модель().Открыть_выбор_класса(строка + 1, столбец);
  if (выбор == nullptr) return;
  выбор_класса_->move(x() + kСдвиг_выбора_вправо, y() - kСдвиг_выбора_вверх);
  // Only a confirmed choice rewrites the cell, and only that one cell is reread from the model.
  // The flag keeps this write from reaching the itemChanged handler.
  if (выбор_класса_->Показать_модально(*выбор)) {
    загрузка_ = true;
    таблица_->item(строка, столбец)
        ->setText(QString::fromStdString(модель().Ячейка(строка + 1, столбец)));
    загрузка_ = false;
  }
  // Focus returns to the grid whether or not a class was chosen.
  таблица_->setFocus(Qt::OtherFocusReason);
}

void TФорма_формирование_потоков::Передать_в_модель() { Завершить_правку(таблица_); }

void TФорма_формирование_потоков::Разрешить_ввод(bool можно) {
  кнопка_очистить_->setEnabled(можно);
  таблица_->setEditTriggers(можно ? QAbstractItemView::DoubleClicked |
                                        QAbstractItemView::EditKeyPressed |
                                        QAbstractItemView::AnyKeyPressed
                                  : QAbstractItemView::NoEditTriggers);
}

QWidget* TФорма_формирование_потоков::Начальный_фокус() { return таблица_; }

void TФорма_формирование_потоков::Показать_отказ(const Отказ& отказ) {
  Показать_таблицу();  // trimmed names, streams without classes gone
  Окно_шага::Показать_отказ(отказ);
}

void TФорма_формирование_потоков::Выбрать_ячейку(QWidget* элемент, int строка, int столбец) {
  Окно_шага::Выбрать_ячейку(элемент, строка - 1, столбец);
}

}  // namespace korvella
