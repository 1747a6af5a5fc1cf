#include "views/windows/timetable_grid_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "shell/windows/exception_reporter.h"
#include "shell/windows/grid_clipboard.h"
#include "shell/windows/text_fit.h"

namespace korvella {
namespace {

QColor Цвет(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The text as it fits `ширина`: the part before the separator's last
// occurrence is cut, down to an ellipsis, so that the ending stays whole; an
// ending too long even alone is all the cell shows, cut at its own end.
QString Уложить_с_окончанием(const QFontMetrics& метрика, const QString& текст,
                             const QString& разделитель, int ширина) {
  const qsizetype где = разделитель.isEmpty() ? -1 : текст.lastIndexOf(разделитель);
  if (где <= 0 || метрика.horizontalAdvance(текст) <= ширина) return текст;
  const QString окончание = текст.mid(где);
  const QString многоточие(QChar(0x2026));
  const int осталось = ширина - метрика.horizontalAdvance(окончание);
  if (осталось < метрика.horizontalAdvance(многоточие))
    return метрика.elidedText(окончание.trimmed(), Qt::ElideRight, ширина);
  const QString начало = метрика.elidedText(текст.left(где), Qt::ElideRight, осталось);
  return (начало.isEmpty() ? многоточие : начало) + окончание;
}

// A timetable cell: background of its code, text at (left + 5, top + 2) unless
// hidden (on as many lines as it needs in a grid that wraps), the current cell's
// blue strip along the right edge, the picked lesson's frame.
void Нарисовать_ячейку(QPainter* p, const QRect& к, const QString& текст, const Рисунок_ячейки& р,
                       const QString& разделитель, bool переносить) {
  p->save();
  p->fillRect(к, Цвет(р.фон));
  if (р.текст_виден) {
    p->setPen(Цвет(р.цвет_текста));
    const QRect место = к.adjusted(kОтступ_текста_слева, kОтступ_текста_сверху, 0, 0);
    if (переносить)
      Нарисовать_строки_ячейки(p, место, текст);
    else
      Нарисовать_текст_ячейки(
          p, место,
          Уложить_с_окончанием(p->fontMetrics(), текст, разделитель,
                               место.width() - (kПоля_текста_ячейки - kОтступ_текста_слева)));
  }
  if (р.полоса) {
    const int ш = std::min(kШирина_полосы_текущей_ячейки, к.width());
    p->fillRect(QRect(к.right() - ш + 1, к.top(), ш, к.height()),
                Цвет(kЦвет_полосы_текущей_ячейки));
  }
  if (р.рамка) {
    constexpr int kТолщина = 3;
    p->setPen(QPen(Цвет(kЦвет_рамки_выбранного), kТолщина));
    p->setBrush(Qt::NoBrush);
    p->drawRect(к.adjusted(kТолщина / 2, kТолщина / 2, -(kТолщина + 1) / 2, -(kТолщина + 1) / 2));
  }
  p->restore();
}

// A fixed cell, as the toolkit draws a grid's fixed part.
void Нарисовать_фиксированную(QPainter* p, const QRect& к, const QString& текст,
                              const QPalette& палитра) {
  p->save();
  // Fixed cells take no clicks but must not look disabled.
  p->fillRect(к, палитра.color(QPalette::Active, QPalette::Button));
  p->setPen(палитра.color(QPalette::Active, QPalette::ButtonText));
  // A teacher's load figures stand at the end of the name: an ellipsis takes the middle.
  Нарисовать_текст_ячейки(p, к.adjusted(2, 2, 0, 0), текст, Qt::ElideMiddle);
  p->restore();
}

class Рисовальщик_ячеек : public QStyledItemDelegate {
 public:
  explicit Рисовальщик_ячеек(Таблица_расписания* таблица)
      : QStyledItemDelegate(таблица), таблица_(таблица) {}

  void paint(QPainter* p, const QStyleOptionViewItem& вариант,
             const QModelIndex& индекс) const override {
    // The cell's look comes from the record: a failure there stops at this boundary.
    Обработать_событие([&] {
      const QString текст = индекс.data().toString();
      const int столбец = индекс.column();
      const int строка = индекс.row() + 1;
      if (столбец < таблица_->Таблица().Фиксированных_столбцов()) {
        Нарисовать_фиксированную(p, вариант.rect, текст, вариант.palette);
      } else {
        const bool текущая = таблица_->Таблица().Текущий_столбец() == столбец &&
                             таблица_->Таблица().Текущая_строка() == строка;
        Нарисовать_ячейку(p, вариант.rect, текст,
                          таблица_->Рисунок_ячейки_таблицы()(столбец, строка, текущая),
                          таблица_->Разделитель_окончания(),
                          Текст_ячеек_переносится(таблица_));
      }
      Нарисовать_границу_блока(p, вариант, строка);
    });
  }

 private:
  // A class's (a teacher's, a room's) block of lessons begins where its name
  // stands in column 0: a dark line above it parts it from the one before.
  void Нарисовать_границу_блока(QPainter* p, const QStyleOptionViewItem& вариант,
                                int строка) const {
    if (строка <= 1 || таблица_->Таблица().Ячейка(0, строка).empty()) return;
    p->save();
    p->fillRect(QRect(вариант.rect.left(), вариант.rect.top(), вариант.rect.width(), 2),
                вариант.palette.color(QPalette::Active, QPalette::Dark));
    p->restore();
  }

  Таблица_расписания* таблица_;
};

}  // namespace

int Модель_строковой_таблицы::rowCount(const QModelIndex& родитель) const {
  return родитель.isValid() ? 0 : std::max(0, таблица_.Строк() - 1);
}

int Модель_строковой_таблицы::columnCount(const QModelIndex& родитель) const {
  return родитель.isValid() ? 0 : таблица_.Столбцов();
}

QVariant Модель_строковой_таблицы::data(const QModelIndex& индекс, int роль) const {
  if (!индекс.isValid() || (роль != Qt::DisplayRole && роль != Qt::ToolTipRole)) return {};
  const std::string& текст = таблица_.Ячейка(индекс.column(), индекс.row() + 1);
  if (роль == Qt::DisplayRole) return QString::fromStdString(текст);
  const std::string ещё = подсказка ? подсказка(индекс.column(), индекс.row() + 1) : std::string();
  const std::string всё = текст.empty() || ещё.empty() ? текст + ещё : текст + "\n" + ещё;
  if (всё.empty()) return {};
  return QString::fromStdString(всё);
}

QVariant Модель_строковой_таблицы::headerData(int секция, Qt::Orientation ориентация,
                                              int роль) const {
  if (роль != Qt::DisplayRole) return {};
  if (ориентация == Qt::Horizontal) return QString::fromStdString(таблица_.Ячейка(секция, 0));
  return секция + 1;
}

Qt::ItemFlags Модель_строковой_таблицы::flags(const QModelIndex& индекс) const {
  // The fixed columns are never the current cell, as in the toolkit's grids.
  if (!индекс.isValid() || индекс.column() < таблица_.Фиксированных_столбцов())
    return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

Таблица_расписания::Таблица_расписания(Строковая_таблица& таблица, Рисунок рисунок,
                                       QWidget* родитель)
    : QTableView(родитель),
      таблица_(таблица),
      рисунок_(std::move(рисунок)),
      модель_(new Модель_строковой_таблицы(таблица, this)) {
  setModel(модель_);
  setItemDelegate(new Рисовальщик_ячеек(this));
  // The tabs only show: a block copies, nothing pastes (Ctrl+V stays the main window's).
  Добавить_копирование(this);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setWordWrap(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(kВысота_строки);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setHighlightSections(false);
  Подсказывать_обрезанный_текст(this);
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          Обработчик([this](const QModelIndex& текущий) {
            if (текущий.isValid()) таблица_.Сделать_текущей(текущий.column(), текущий.row() + 1);
            viewport()->update();
          }));
}

void Таблица_расписания::Перестроить(const std::function<void()>& перестройка) {
  модель_->Начать_сброс();
  перестройка();
  модель_->Закончить_сброс();
  Обновить_из_таблицы();
}

void Таблица_расписания::Обновить_из_таблицы(bool показать_текущую) {
  const int по_вертикали = verticalScrollBar()->value();
  const int по_горизонтали = horizontalScrollBar()->value();
  модель_->Начать_сброс();
  модель_->Закончить_сброс();
  Применить_ширины();
  const QModelIndex текущий =
      модель_->index(таблица_.Текущая_строка() - 1, таблица_.Текущий_столбец());
  if (текущий.isValid() && (модель_->flags(текущий) & Qt::ItemIsEnabled)) {
    selectionModel()->setCurrentIndex(текущий, QItemSelectionModel::ClearAndSelect);
  }
  if (показать_текущую && текущий.isValid()) {
    scrollTo(текущий);
  } else {
    verticalScrollBar()->setValue(по_вертикали);
    horizontalScrollBar()->setValue(по_горизонтали);
  }
  viewport()->update();
}

void Таблица_расписания::Задать_ширины(int нулевой, int первый, int по_умолчанию) {
  ширина_0_ = нулевой;
  ширина_1_ = первый;
  ширина_дня_ = по_умолчанию;
  Применить_ширины();
}

void Таблица_расписания::Применить_ширины() {
  // The fixed columns grow to their texts in this font (a teacher's name with
  // the load figures); the days give up that room, so the week still fits the
  // window, but keep room for the day names.
  const int столбцов = модель_->columnCount();
  const int нулевой = std::max(ширина_0_, столбцов > 0 ? Нужная_ширина_столбца(this, 0) : 0);
  const int первый = std::max(ширина_1_, столбцов > 1 ? Нужная_ширина_столбца(this, 1) : 0);
  int день = ширина_дня_;
  if (день > 0 && столбцов > 2) {
    const int дней = столбцов - 2;
    const int отдать = (нулевой - ширина_0_) + (первый - ширина_1_);
    день -= (отдать + дней - 1) / дней;
    int заголовок = 0;
    for (int c = 2; c < столбцов; ++c)
      заголовок = std::max(заголовок, horizontalHeader()->sectionSizeHint(c));
    день = std::max(день, заголовок);
  }
  if (день > 0) horizontalHeader()->setDefaultSectionSize(день);
  for (int c = 0; c < столбцов; ++c) {
    const int ш = c == 0 ? нулевой : c == 1 ? первый : день;
    if (ш > 0) setColumnWidth(c, ш);
  }
  if (Текст_ячеек_переносится(this)) Уложить_высоты_строк();
}

void Таблица_расписания::Уложить_высоты_строк() {
  const QFontMetrics метрика(font());
  const int столбцов = модель_->columnCount();
  for (int r = 0; r < модель_->rowCount(); ++r) {
    int строк = 1;
    for (int c = таблица_.Фиксированных_столбцов(); c < столбцов; ++c) {
      const QModelIndex ячейка = модель_->index(r, c);
      const QString текст = ячейка.data().toString();
      if (!текст.isEmpty())
        строк = std::max<int>(
            строк,
            Строки_ячейки(метрика, текст, visualRect(ячейка).width() - kПоля_текста_ячейки).size());
    }
    // A grid line takes the row's last pixel.
    setRowHeight(r, std::max(kВысота_строки, Высота_строк(метрика, строк) + (showGrid() ? 1 : 0)));
  }
}

void Таблица_расписания::mousePressEvent(QMouseEvent* событие) {
  Обработать_событие([&] {
    const QModelIndex индекс = indexAt(событие->position().toPoint());
    if (при_нажатии_мыши) {
      if (индекс.isValid())
        при_нажатии_мыши(индекс.column(), индекс.row() + 1);
      else
        при_нажатии_мыши(-1, -1);
    }
    QTableView::mousePressEvent(событие);
  });
}

void Таблица_расписания::mouseDoubleClickEvent(QMouseEvent* событие) {
  Обработать_событие([&] {
    QTableView::mouseDoubleClickEvent(событие);
    if (при_подробностях) при_подробностях();
  });
}

void Таблица_расписания::keyPressEvent(QKeyEvent* событие) {
  Обработать_событие([&] {
    if ((событие->key() == Qt::Key_Return || событие->key() == Qt::Key_Enter) && при_подробностях) {
      при_подробностях();
      return;
    }
    QTableView::keyPressEvent(событие);
  });
}

}  // namespace korvella
