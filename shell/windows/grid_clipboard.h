// Copy of a grid's selected block as tab-separated text, the way a spreadsheet
// takes it: Ctrl+C and the context menu's "Копировать" on every grid of the
// step windows and the tabs. A block is selected with the mouse or with Shift
// and the arrows, and a frame shows it over the grid's own cell colours. The
// step windows add Ctrl+V and "Вставить" (Окно_шага::Подключить_буфер_обмена).
#pragma once

#include <QString>
#include <functional>

class QAbstractItemView;
class QAction;

namespace korvella {

// The selection's bounding block, in the view's rows and columns; the current
// cell alone when nothing is selected. Empty (строк = 0) without a current cell.
struct Блок_вида {
  int строка = 0;
  int столбец = 0;
  int строк = 0;
  int столбцов = 0;
};
Блок_вида Выделенный_блок(const QAbstractItemView* таблица);

// Lets the grid select a rectangular block and shows it framed.
void Разрешить_выделение_блока(QAbstractItemView* таблица);

// The texts the grid shows in a block of cells, as tab-separated lines.
QString Текст_ячеек_вида(const QAbstractItemView* таблица, const Блок_вида& блок);

// Ctrl+C and "Копировать" in the grid's context menu: `текст` gives the text of
// the selected block (by default the texts the grid shows). Returns the action.
QAction* Добавить_копирование(QAbstractItemView* таблица,
                              std::function<QString(const Блок_вида&)> текст = nullptr);

// Ctrl+V and "Вставить" in the grid's context menu: `вставить` gets the
// clipboard's text.
QAction* Добавить_вставку(QAbstractItemView* таблица,
                          std::function<void(const QString& текст)> вставить);

}  // namespace korvella
