/*
 * Makes grids and windows fit the text of the font in use. Уложить_столбцы sets each column to at
 * least its header hint and widest cell text plus kПоля_текста_ячейки, then sizes the row labels.
 * The drawing functions and Текст_ячейки_помещается use the same margins, so the tooltip filter
 * from Подсказывать_обрезанный_текст fires exactly for cells drawn cut short. Word wrap is a
 * dynamic property on the view, read by the fit check. Показать_таблицу_целиком sums the current
 * column widths and row heights, so it belongs after the columns are laid out;
 * Уложить_окно_в_экран then sizes the window within the screen.
 */
#include "shell/windows/text_fit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolTip>
#include <algorithm>

#include "shell/windows/exception_reporter.h"

namespace korvella {
namespace {

// The widest line of a text that may hold line breaks.
int Ширина_строк(const QFontMetrics& метрика, const QString& текст) {
  // An empty text splits into one empty line, so it measures 0.
  int ширина = 0;
  for (const QString& строка : текст.split('\n'))
    ширина = std::max(ширина, метрика.horizontalAdvance(строка));
  return ширина;
}

QString Текст(const QModelIndex& ячейка) { return ячейка.data(Qt::DisplayRole).toString(); }

// The room a screen gives a window: its available area, less the title bar and
// the frame the window manager adds.
QSize Место_на_экране(const QWidget* окно) {
  // With no screen at all, a 4096 px square stands in for the room.
  const QScreen* экран = окно->screen() ? окно->screen() : QApplication::primaryScreen();
  if (экран == nullptr) return {4096, 4096};
  return экран->availableGeometry().size() - QSize(16, 40);
}

// Row labels as wide as their widest text; the current row's label is bold.
void Уложить_подписи_строк(QTableView* таблица) {
  QHeaderView* подписи = таблица->verticalHeader();
  // A hidden header or a view without a model is left as it is.
  if (подписи->isHidden() || таблица->model() == nullptr) return;
  QFont жирный = подписи->font();
  жирный.setBold(true);
  // Every label is measured bold, so the column stays wide enough whichever row becomes current.
  const QFontMetrics метрика(жирный);
  int нужно = 0;
  for (int r = 0; r < таблица->model()->rowCount(); ++r)
    нужно = std::max(
        нужно, Ширина_строк(метрика, таблица->model()->headerData(r, Qt::Vertical).toString()));
  // The style's header margin on both sides plus 6 px: a widest label of 30 px with a 4 px margin
  // gives 30 + 8 + 6 = 44.
  нужно += 2 * подписи->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, подписи) + 6;
  // A header whose minimum equals its maximum has a fixed width and is widened only through
  // setFixedWidth; a flexible one gets a raised minimum. Neither ever shrinks.
  if (подписи->minimumWidth() == подписи->maximumWidth()) {
    if (нужно > подписи->minimumWidth()) подписи->setFixedWidth(нужно);
  } else {
    подписи->setMinimumWidth(std::max(подписи->minimumWidth(), нужно));
  }
}

// Parented to the view, it dies with it; its object name lets Подсказывать_обрезанный_текст find
// it and not install a second one.
class Подсказки_обрезанного_текста : public QObject {
 public:
  explicit Подсказки_обрезанного_текста(QAbstractItemView* таблица)
      : QObject(таблица), таблица_(таблица) {
    setObjectName("Подсказки_обрезанного_текста");
    таблица->viewport()->installEventFilter(this);
  }

  // Returns true only when it has shown a tip; for a cell that fits, or a point with no cell, it
  // returns false and the event goes on to the view as usual.
  bool eventFilter(QObject* объект, QEvent* событие) override {
    if (объект != таблица_->viewport() || событие->type() != QEvent::ToolTip)
      return QObject::eventFilter(объект, событие);
    bool обработано = false;
    Обработать_событие([&] {
      auto* помощь = static_cast<QHelpEvent*>(событие);
      const QModelIndex ячейка = таблица_->indexAt(помощь->pos());
      if (!ячейка.isValid() || Текст_ячейки_помещается(таблица_, ячейка)) return;
      // The model's tooltip when it has one: it may say more than the text.
      const QVariant подсказка = ячейка.data(Qt::ToolTipRole);
      QToolTip::showText(помощь->globalPos(),
                         подсказка.isValid() ? подсказка.toString() : Текст(ячейка),
                         таблица_->viewport(), таблица_->visualRect(ячейка));
      обработано = true;
    });
    return обработано;
  }

 private:
  QAbstractItemView* таблица_;
};

}  // namespace

void Нарисовать_текст_ячейки(QPainter* кисть, const QRect& место, const QString& текст,
                             Qt::TextElideMode сокращение) {
  // Only the 2 px right margin (7 − 5) is taken off here: `место` is expected to start at the 5 px
  // left margin already, so a text fits exactly when its width plus 7 is no more than the cell's
  // width.
  const QRect для_текста = место.adjusted(0, 0, -(kПоля_текста_ячейки - 5), 0);
  // The same measure as Текст_ячейки_помещается: a text it calls whole is drawn whole.
  const QFontMetrics метрика = кисть->fontMetrics();
  const QString виден =
      метрика.horizontalAdvance(текст) <= для_текста.width()
          ? текст
          : метрика.elidedText(текст, сокращение, std::max(0, для_текста.width()));
  кисть->drawText(для_текста, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, виден);
}

void Переносить_текст_ячеек(QAbstractItemView* таблица) {
  // The flag is set and never cleared.
  таблица->setProperty("переносить_текст_ячеек", true);
}

bool Текст_ячеек_переносится(const QAbstractItemView* таблица) {
  return таблица->property("переносить_текст_ячеек").toBool();
}

// Greedy wrap per paragraph: with room for "a bb" but not "a bb ccc", the text "a bb ccc" gives "a
// bb" and "ccc".
QStringList Строки_ячейки(const QFontMetrics& метрика, const QString& текст, int ширина) {
  QStringList строки;
  for (const QString& абзац : текст.split('\n')) {
    QString строка;
    for (const QString& слово : абзац.split(' ')) {
      const QString длиннее = строка.isEmpty() ? слово : строка + ' ' + слово;
      // The check needs a non-empty line, so a word wider than the cell is still taken, alone on
      // its own line.
      if (!строка.isEmpty() && метрика.horizontalAdvance(длиннее) > ширина) {
        строки << строка;
        строка = слово;
      } else {
        строка = длиннее;
      }
    }
    // Each paragraph ends with a line, even an empty one, so an empty text gives one empty line.
    строки << строка;
  }
  return строки;
}

// For 2 lines at a line spacing of 15 px: 2 * 15 + 6 = 36.
int Высота_строк(const QFontMetrics& метрика, int строк) {
  // As the one-line cells: the text 2 px from the top and room below it.
  return строк * метрика.lineSpacing() + 2 + 4;
}

void Нарисовать_строки_ячейки(QPainter* кисть, const QRect& место, const QString& текст) {
  const QRect для_текста = место.adjusted(0, 0, -(kПоля_текста_ячейки - 5), 0);
  const QFontMetrics метрика = кисть->fontMetrics();
  int верх = для_текста.top();
  for (const QString& строка : Строки_ячейки(метрика, текст, для_текста.width())) {
    // Each line goes through the one-line drawing, so a word wider than the cell is elided there.
    Нарисовать_текст_ячейки(кисть, QRect(для_текста.left(), верх, место.width(), метрика.height()),
                            строка);
    верх += метрика.lineSpacing();
  }
}

int Нужная_ширина_столбца(const QTableView* таблица, int столбец) {
  int нужно = 0;
  const QHeaderView* заголовки = таблица->horizontalHeader();
  // A hidden header adds nothing.
  if (!заголовки->isHidden()) нужно = заголовки->sectionSizeHint(столбец);
  const QAbstractItemModel* модель = таблица->model();
  if (модель == nullptr) return нужно;
  const QFontMetrics метрика(таблица->font());
  // A cell is drawn one pixel narrower than its column when the grid lines show.
  const int линия = таблица->showGrid() ? 1 : 0;
  for (int r = 0; r < модель->rowCount(); ++r) {
    const QString текст = Текст(модель->index(r, столбец));
    // Empty cells are skipped; with grid lines, an 80 px text needs 80 + 7 + 1 = 88.
    if (!текст.isEmpty())
      нужно = std::max(нужно, Ширина_строк(метрика, текст) + kПоля_текста_ячейки + линия);
  }
  return нужно;
}

void Уложить_столбцы(QTableView* таблица, const std::function<int(int)>& наименьшая) {
  if (таблица->model() == nullptr) return;
  for (int c = 0; c < таблица->model()->columnCount(); ++c)
    таблица->setColumnWidth(c, std::max(наименьшая(c), Нужная_ширина_столбца(таблица, c)));
  Уложить_подписи_строк(таблица);
}

bool Текст_ячейки_помещается(const QAbstractItemView* таблица, const QModelIndex& ячейка) {
  const QString текст = Текст(ячейка);
  // An empty cell always counts as fitting, so it never gets a tooltip.
  if (текст.isEmpty()) return true;
  const QFontMetrics метрика(таблица->font());
  const QRect место = таблица->visualRect(ячейка);
  if (!Текст_ячеек_переносится(таблица))
    return Ширина_строк(метрика, текст) + kПоля_текста_ячейки <= место.width();
  // Lines are broken at the width the drawing leaves; a single word can still exceed it, so the
  // widest line is checked again, together with the height. Three lines at 15 px need a row of at
  // least 51.
  const QStringList строки = Строки_ячейки(метрика, текст, место.width() - kПоля_текста_ячейки);
  return Ширина_строк(метрика, строки.join('\n')) + kПоля_текста_ячейки <= место.width() &&
         Высота_строк(метрика, строки.size()) <= место.height();
}

void Подсказывать_обрезанный_текст(QAbstractItemView* таблица) {
  // Only a direct child with that name counts, so repeated calls install one filter.
  if (таблица->findChild<QObject*>("Подсказки_обрезанного_текста", Qt::FindDirectChildrenOnly))
    return;
  new Подсказки_обрезанного_текста(таблица);
}

void Показать_таблицу_целиком(QTableView* таблица) {
  if (таблица->model() == nullptr) return;
  // The frame counts on both sides.
  const int рамка = 2 * таблица->frameWidth();
  int ширина = рамка, высота = рамка;
  // A header of fixed size says so through its minimum, not its size hint.
  if (const QHeaderView* подписи = таблица->verticalHeader(); !подписи->isHidden())
    ширина += std::max(подписи->minimumWidth(), подписи->sizeHint().width());
  if (const QHeaderView* заголовки = таблица->horizontalHeader(); !заголовки->isHidden())
    высота += std::max(заголовки->minimumHeight(), заголовки->sizeHint().height());
  for (int c = 0; c < таблица->model()->columnCount(); ++c) ширина += таблица->columnWidth(c);
  for (int r = 0; r < таблица->model()->rowCount(); ++r) высота += таблица->rowHeight(r);
  // The buttons, labels and edits around the grid keep a part of the screen.
  const QSize место = Место_на_экране(таблица->window()) - QSize(40, 160);
  const int полоса = таблица->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, таблица);
  // The vertical bar is decided first, so its width can push the table over the width limit and
  // bring in the horizontal bar as well.
  if (высота > место.height()) ширина += полоса;
  if (ширина > место.width()) высота += полоса;
  // The minimum is capped at the room; the rest scrolls.
  таблица->setMinimumSize(std::min(ширина, место.width()), std::min(высота, место.height()));
}

void Уложить_окно_в_экран(QWidget* окно) {
  QSize размер = окно->sizeHint().expandedTo(окно->minimumSizeHint());
  // A grid of a few rows asks for more height than its rows take: no blank
  // space under them.
  int лишнее = 0;
  // Only tables in this very window that have a minimum height count: a hint of 400 over a minimum
  // of 250 takes 150 px off.
  for (const QTableView* таблица : окно->findChildren<QTableView*>())
    if (таблица->window() == окно && таблица->minimumHeight() > 0)
      лишнее += std::max(0, таблица->sizeHint().height() - таблица->minimumHeight());
  // The height never drops below what the layout needs as a minimum.
  размер.setHeight(std::max(окно->minimumSizeHint().height(), размер.height() - лишнее));
  // The title bar shows the caption in full where the screen has room.
  размер.setWidth(std::max(размер.width(), Ширина_заголовка(окно)));
  // Whatever the hints ask for, the window is cut to the screen's room.
  окно->resize(размер.boundedTo(Место_на_экране(окно)));
}

int Ширина_заголовка(const QWidget* окно) {
  QFont заголовок = окно->font();
  заголовок.setBold(true);
  // The 120 px leave room for the title bar's buttons.
  return QFontMetrics(заголовок).horizontalAdvance(окно->windowTitle()) + 120;
}

void Оформить_как_диалог(QWidget* окно, bool с_кнопкой_закрытия) {
  Qt::WindowFlags флаги = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (с_кнопкой_закрытия) флаги |= Qt::WindowCloseButtonHint;
  // These flags replace every earlier flag, and setting them on a shown widget hides it until it
  // is shown again.
  окно->setWindowFlags(флаги);
}

}  // namespace korvella
