// Text that fits the font in use. The widths the windows were drawn for assume
// a narrow font; with a wider one a grid widens its columns to its header and
// its content, a cell that still does not fit is drawn elided with the whole
// text as its tooltip, and a window grows to its content within the screen.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>

class QAbstractItemView;
class QFontMetrics;
class QModelIndex;
class QPainter;
class QRect;
class QTableView;
class QWidget;

namespace korvella {

// Room beside a cell's text: the grids draw it 5 px from the left edge and keep
// 2 px clear of the right one.
inline constexpr int kПоля_текста_ячейки = 7;

// Draws a cell's one-line text from the top left of `место`; a text wider than
// the place loses its end (or its middle) to an ellipsis.
void Нарисовать_текст_ячейки(QPainter* кисть, const QRect& место, const QString& текст,
                             Qt::TextElideMode сокращение = Qt::ElideRight);

// A grid that wraps its cells' texts breaks a text at its blanks into lines that
// fit the cell's width (a word wider than the cell keeps a line of its own) and
// draws them one under the other; its rows grow to the lines they hold. The
// other grids draw one line, cut short where it does not fit.
void Переносить_текст_ячеек(QAbstractItemView* таблица);
bool Текст_ячеек_переносится(const QAbstractItemView* таблица);
QStringList Строки_ячейки(const QFontMetrics& метрика, const QString& текст, int ширина);
void Нарисовать_строки_ячейки(QPainter* кисть, const QRect& место, const QString& текст);
// The height a row needs for `строк` lines of text.
int Высота_строк(const QFontMetrics& метрика, int строк);

// The width a column needs for its header and for every cell's text.
int Нужная_ширина_столбца(const QTableView* таблица, int столбец);

// Every column at least `наименьшая(столбец)` wide (the width the step gives)
// and at least as wide as its header and its content need; the row labels as
// wide as their texts.
void Уложить_столбцы(QTableView* таблица, const std::function<int(int столбец)>& наименьшая);

// Whether a cell shows its whole text at its current width (and, in a grid with
// word wrap, height).
bool Текст_ячейки_помещается(const QAbstractItemView* таблица, const QModelIndex& ячейка);

// A cell whose text does not fit shows the whole text as its tooltip (the model's
// tooltip when it gives one, which may say more).
void Подсказывать_обрезанный_текст(QAbstractItemView* таблица);

// The grid asks for room for all its rows and columns, as far as the screen
// lets the window grow; what does not fit scrolls.
void Показать_таблицу_целиком(QTableView* таблица);

// The window takes the size its content asks for, within the screen's room.
void Уложить_окно_в_экран(QWidget* окно);

// The width at which the title bar shows the window's caption whole (window
// managers draw it bold, beside their buttons).
int Ширина_заголовка(const QWidget* окно);

// The decorations of a dialog: a title and a close box, no minimise or maximise.
void Оформить_как_диалог(QWidget* окно, bool с_кнопкой_закрытия = true);

}  // namespace korvella
