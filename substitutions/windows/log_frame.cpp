/*
 * Shows the substitution log as a tab: a toolbar with delete and report actions above a table
 * view. The view's model holds only the 256-record portion around the rows being drawn. Row 0 is
 * the newest record. Обновить recounts the log, keeps the current row in range and re-sizes the
 * columns. Deleting asks first, removes the record through a copy of the log, shows any failure,
 * then refreshes. The painter colours rows by their index and marks the current one, so a change
 * of current row triggers a repaint.
 */
#include "substitutions/windows/log_frame.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <stdexcept>

#include "core/data_files.h"
#include "shell/windows/exception_reporter.h"
#include "shell/windows/grid_clipboard.h"
#include "shell/windows/text_fit.h"
#include "substitutions/substitution_log.h"
#include "substitutions/windows/substitution_report_window.h"
#include "views/cell_style.h"

namespace korvella {
namespace fs = std::filesystem;

// The log as the grid's rows: row 0 is the newest record. Only the portion of
// the log around the rows in sight is held; the grid asks for nothing else.
class Модель_журнала_замен : public QAbstractTableModel {
 public:
  // Keeps a reference to the main record for class names, so the record must outlive the model.
  Модель_журнала_замен(const тип_Главная_запись& з, QObject* родитель)
      : QAbstractTableModel(родитель), з_(з) {}

  // The log's size read afresh; throws as the log's reading does, and then
  // the grid is left empty.
  void Перечитать(const fs::path& журнал) {
    // Everything between begin and end of the reset is seen by the view as one change.
    beginResetModel();
    журнал_ = журнал;
    // Emptying the portion makes the next cell request fail the range check in Запись, so the
    // portion is read again from the changed log.
    порция_.clear();
    записей_ = 0;
    try {
      записей_ = Количество_записей_журнала_замен(журнал);
    } catch (...) {
      // Ends the reset before rethrowing, so a failed count leaves the view consistent and empty
      // rather than mid-reset.
      endResetModel();
      throw;
    }
    endResetModel();
  }

  std::int64_t Записей() const { return записей_; }
  // The record a row shows; 0 for the empty log's one empty row.
  std::int64_t Номер_записи(int строка) const {
    // Row r of n records shows record n − r: with 10 records, row 0 is record 10 and row 9 is
    // record 1. Any other row, including −1 for no current row, gives 0.
    return строка >= 0 && строка < записей_ ? записей_ - строка : 0;
  }

  int rowCount(const QModelIndex& родитель = {}) const override {
    if (родитель.isValid()) return 0;
    // At least one row, so an empty log still shows a single empty row. It is capped at INT_MAX
    // because the view counts rows as int.
    return static_cast<int>(std::clamp<std::int64_t>(записей_, 1, INT_MAX));
  }
  int columnCount(const QModelIndex& родитель = {}) const override {
    return родитель.isValid() ? 0 : kСтолбцов_журнала;
  }

  QVariant data(const QModelIndex& индекс, int роль) const override {
    // The tooltip gets the same text as the cell.
    if (!индекс.isValid() || (роль != Qt::DisplayRole && роль != Qt::ToolTipRole)) return {};
    const тип_Запись_журнала_замен* запись = Запись(Номер_записи(индекс.row()));
    // A record that can no longer be read shows as an empty cell.
    if (!запись) return {};
    // Builds all seven columns of the record and returns the one asked for.
    const auto строка = Строка_журнала_замен(*запись, Номер_записи(индекс.row()), з_);
    return QString::fromStdString(строка[static_cast<std::size_t>(индекс.column())]);
  }

  QVariant headerData(int секция, Qt::Orientation ориентация, int роль) const override {
    if (роль != Qt::DisplayRole || ориентация != Qt::Horizontal || секция < 0 ||
        секция >= kСтолбцов_журнала)
      return {};
    return QString::fromStdString(Заголовки_журнала_замен()[static_cast<std::size_t>(секция)]);
  }

  // There is no editable flag, so cells can be selected but never edited.
  Qt::ItemFlags flags(const QModelIndex& индекс) const override {
    return индекс.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }

 private:
  // Record `номер`, reading its portion when it is not the one held; null when
  // there is none (the log changed on the disk meanwhile, or went unreadable:
  // the next rebuild of the tab tells why).
  const тип_Запись_журнала_замен* Запись(std::int64_t номер) const {
    // Number 0 is the empty log's placeholder row.
    if (номер < 1) return nullptr;
    if (номер < первый_ || номер >= первый_ + static_cast<std::int64_t>(порция_.size())) {
      // Portions start on multiples of 256 plus 1: record 300 loads 257..512, so scrolling within
      // that range reads nothing more.
      первый_ = (номер - 1) / kЗаписей_в_порции * kЗаписей_в_порции + 1;
      try {
        порция_ = Записи_журнала_замен(журнал_, первый_, kЗаписей_в_порции);
      } catch (const std::runtime_error&) {
        // A failed read leaves no portion, so the cells of this range come out empty, and the next
        // request tries again.
        порция_.clear();
      }
    }
    const std::int64_t i = номер - первый_;
    // A number past what was read, because the log shrank, gives null.
    return i < static_cast<std::int64_t>(порция_.size()) ? &порция_[static_cast<std::size_t>(i)]
                                                         : nullptr;
  }

  const тип_Главная_запись& з_;
  fs::path журнал_;
  std::int64_t записей_ = 0;
  // These fields are mutable because data() is const yet fills this cache.
  mutable std::int64_t первый_ = 0;
  mutable std::vector<тип_Запись_журнала_замен> порция_;
};

namespace {

// Rows alternate the window colour and a light yellow; the current row is blue.
class Рисовальщик_журнала : public QStyledItemDelegate {
 public:
  // The table is the delegate's parent and owns it; the delegate needs the table to know the
  // current row.
  explicit Рисовальщик_журнала(QTableView* таблица)
      : QStyledItemDelegate(таблица), таблица_(таблица) {}

  void paint(QPainter* p, const QStyleOptionViewItem& вариант,
             const QModelIndex& индекс) const override {
    Обработать_событие([&] {
      // Uses the 1-based row for the stripes, so the second, fourth and later even rows are
      // yellow.
      const int строка = индекс.row() + 1;
      const QColor фон = индекс.row() == таблица_->currentIndex().row() ? QColor(0xA0, 0xD9, 0xF3)
                         : строка % 2 == 0                              ? QColor(0xFB, 0xF6, 0xBC)
                                                                        : QColor(Qt::white);
      // Saving and restoring the painter keeps this cell's pen and fill from leaking into the next
      // cell drawn.
      p->save();
      p->fillRect(вариант.rect, фон);
      p->setPen(Qt::black);
      Нарисовать_текст_ячейки(
          p, вариант.rect.adjusted(kОтступ_текста_слева, kОтступ_текста_сверху, 0, 0),
          индекс.data().toString());
      p->restore();
    });
  }

 private:
  QTableView* таблица_;
};

// Asks in a modal form and returns true only when "Да" is clicked. Its widgets are parented to the
// form and go with it on return.
bool Спросить_формой(QWidget* родитель, int номер) {
  QDialog форма(родитель);
  форма.setObjectName("Форма_удалить_запись");
  форма.setWindowTitle("Удаление записи из журнала замен");
  форма.setMinimumWidth(Ширина_заголовка(&форма));
  auto* картинка = new QLabel(&форма);
  картинка->setPixmap(QPixmap(":/images/delete.png"));
  auto* да = new QPushButton("Да", &форма);
  auto* нет = new QPushButton("Нет", &форма);
  auto* ряд = new QHBoxLayout;
  ряд->addStretch();
  ряд->addWidget(да);
  ряд->addWidget(нет);
  auto* верх = new QHBoxLayout;
  верх->addWidget(картинка);
  верх->addWidget(new QLabel("Номер удаляемой записи: " + QString::number(номер), &форма), 1);
  auto* слои = new QVBoxLayout(&форма);
  слои->addLayout(верх);
  слои->addLayout(ряд);
  QObject::connect(да, &QPushButton::clicked, &форма, &QDialog::accept);
  QObject::connect(нет, &QPushButton::clicked, &форма, &QDialog::reject);
  // "Нет" is the default and has the focus, so Enter or a stray key press keeps the record.
  нет->setDefault(true);
  нет->setFocus();
  return форма.exec() == QDialog::Accepted;
}

}  // namespace

Фрейм_вкладки_журнал_замен_преподавателей::Фрейм_вкладки_журнал_замен_преподавателей(
    Среда& среда, QWidget* родитель)
    : Фрейм_вкладки(родитель), среда_(среда) {
  setObjectName("Фрейм_вкладки_журнал_замен_преподавателей");
  панель_ = new QToolBar(this);
  панель_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  удалить_ = панель_->addAction("Удалить запись");
  удалить_->setObjectName("Действие_удалить_запись");
  отчет_ = панель_->addAction("Отчет о заменах");
  отчет_->setObjectName("Действие_отчет_о_заменах");
  отчет_->setToolTip("Заменено и пропущено уроков по преподавателям за период");
  // The report form is made once here, and the action only shows it.
  форма_отчета_ = new TФорма_отчет_о_заменах(среда_, this);
  модель_ = new Модель_журнала_замен(среда_.запись, this);
  таблица_ = new QTableView(this);
  таблица_->setObjectName("Таблица_журнала_замен");
  таблица_->setModel(модель_);
  таблица_->setItemDelegate(new Рисовальщик_журнала(таблица_));
  таблица_->setSelectionMode(QAbstractItemView::SingleSelection);
  таблица_->setSelectionBehavior(QAbstractItemView::SelectRows);
  таблица_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  таблица_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  таблица_->setWordWrap(false);
  // Fixed row heights: the view never asks every row of a long log for its size.
  таблица_->verticalHeader()->hide();
  // Fixed row heights of 22 pixels let the view place rows without asking every row of a long log
  // for its size.
  таблица_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  таблица_->verticalHeader()->setDefaultSectionSize(22);
  таблица_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  таблица_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  таблица_->horizontalHeader()->setHighlightSections(false);
  Подсказывать_обрезанный_текст(таблица_);
  Добавить_копирование(таблица_);
  // The painter colours the current row, so the viewport is repainted when it changes; otherwise
  // the old row would stay blue.
  connect(таблица_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          Обработчик([this] { таблица_->viewport()->update(); }));
  auto* слои = new QVBoxLayout(this);
  слои->setContentsMargins(0, 0, 0, 0);
  слои->setSpacing(0);
  слои->addWidget(панель_);
  слои->addWidget(таблица_, 1);
  auto* del = new QShortcut(QKeySequence::Delete, таблица_);
  connect(del, &QShortcut::activated, this, Обработчик([this] { Удалить_запись(); }));
  connect(удалить_, &QAction::triggered, this, Обработчик([this] { Удалить_запись(); }));
  connect(отчет_, &QAction::triggered, this, Обработчик([this] { форма_отчета_->Показать(); }));
  // The deletion question is a replaceable hook, and this form is its default.
  спросить_об_удалении = [this](int номер) { return Спросить_формой(this, номер); };
}

void Фрейм_вкладки_журнал_замен_преподавателей::Обновить() {
  // Taken before the reset, which loses the current index.
  const int строка = таблица_->currentIndex().row();
  try {
    Проверка_наличия_файла_журнала_замен();
    модель_->Перечитать(Журнал_замен());
  } catch (const std::runtime_error& сбой) {
    // A read failure is shown in the error window, and the tab continues with the empty model
    // Перечитать left.
    среда_.диалоги.Ошибка(std::string("\n") + сбой.what());
  }
  const int строк = модель_->rowCount();
  // rowCount is never below 1, so the clamp has a valid range. Deleting row 9 of 10 lands on row
  // 8, and no current row (−1) lands on row 0.
  таблица_->setCurrentIndex(модель_->index(std::clamp(строка, 0, строк - 1), 0));
  Разметить();
  // The focus is set only when the tab is shown, so a background refresh does not take the focus.
  if (isVisible()) таблица_->setFocus();
}

void Фрейм_вкладки_журнал_замен_преподавателей::Разметить() {
  // Uses a window width passed in earlier, or the window's current width if none was passed.
  const int ширина = ширина_окна_ > 0 ? ширина_окна_ : window()->width();
  // The planned widths, widened where a header needs more in the font shown.
  int ширины[] = {40, 90, 145, 145, 138, 172, 0};
  int занято = 0;
  // Only the first six columns get header-based widths, each at least its header text plus 12
  // pixels; the remark column takes the rest.
  for (int c = 0; c < 6; ++c) {
    ширины[c] = std::max(ширины[c], таблица_->horizontalHeader()->fontMetrics().horizontalAdvance(
                                        QString::fromStdString(Заголовки_журнала_замен()[c])) +
                                        12);
    занято += ширины[c];
  }
  // As the planned 785 leave room for the frame and the scroll bar.
  ширины[6] = std::max(120, ширина - занято - 55);
  for (int c = 0; c < kСтолбцов_журнала; ++c) таблица_->setColumnWidth(c, ширины[c]);
}

void Фрейм_вкладки_журнал_замен_преподавателей::Разметить_столбцы(int ширина_окна) {
  // Stored so that later refreshes size the columns for this width too.
  ширина_окна_ = ширина_окна;
  Разметить();
}

QWidget* Фрейм_вкладки_журнал_замен_преподавателей::Элемент_фокуса() { return таблица_; }

void Фрейм_вкладки_журнал_замен_преподавателей::Добавить_действие_печати(QAction* действие) {
  панель_->addAction(действие);
}

void Фрейм_вкладки_журнал_замен_преподавателей::Удалить_запись() {
  const std::int64_t номер = модель_->Номер_записи(таблица_->currentIndex().row());
  // 0 stands for the empty log's placeholder row or no current row.
  if (номер == 0) {
    среда_.диалоги.Ошибка(kЖурнал_пуст);
    return;
  }
  if (!спросить_об_удалении(static_cast<int>(номер))) return;
  try {
    // Deletes by the record number, not the grid row.
    Удаление_записи_журнала_замен(Журнал_замен(), Второй_журнал_замен(), номер);
  } catch (const std::runtime_error& сбой) {
    среда_.диалоги.Ошибка(std::string("\nЗапись из журнала замен преподавателей не удалена: ") +
                          сбой.what());
  }
  // Refreshes whether the deletion succeeded or failed, so the grid matches the file on the disk.
  Обновить();
}

}  // namespace korvella
