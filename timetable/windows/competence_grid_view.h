// The owner-drawn grid of steps 26 and 27: texts and colours come from the step
// model cell by cell; the grid forwards presses, double clicks and Enter.
#pragma once

#include <QTableWidget>
#include <functional>
#include <string>

#include "timetable/competence_grid.h"

class QPainter;

namespace korvella {

// Paints one cell as the model describes it, the text 5 pixels from the left
// and 2 from the top.
void Нарисовать_ячейку(QPainter* кисть, const QRect& место, const Вид_ячейки_сетки& вид,
                       const QPalette& палитра);

class Сетка_шага : public QTableWidget {
 public:
  // Cells in the model's numbering: row 0 is the header row.
  using Источник = std::function<Вид_ячейки_сетки(int строка, int столбец)>;
  using Действие = std::function<void(int строка, int столбец)>;

  Сетка_шага(Источник источник, QWidget* родитель);

  // Rows 1..строк−1 of the model become the view's rows, row 0 its header.
  void Разложить(int строк, int столбцов, const std::function<int(int)>& ширина);
  // Reads the texts again after the model changed cells.
  void Обновить();

  // The cell under a press or reached by the keys (model numbering).
  Действие при_выборе;
  // A double click or Enter on a cell (model numbering).
  Действие при_открытии;
  // The cells Enter opens (all when unset); elsewhere Enter is the window's.
  std::function<bool(int строка, int столбец)> открывается_по_Enter;

  // Grids with cells the user types into: which cells take typing, and what
  // arrives when an edit ends (the grid then shows the model's texts again).
  // Set both before Разложить.
  std::function<bool(int строка, int столбец)> редактируемая;
  std::function<void(int строка, int столбец, const std::string& текст)> при_правке;
  // Ends an open cell editor, so that what it holds reaches при_правке.
  void Завершить_правку();

  static int Строка_модели(int строка_вида) { return строка_вида + 1; }
  static int Строка_вида(int строка_модели) { return строка_модели - 1; }

 protected:
  void keyPressEvent(QKeyEvent* событие) override;

 private:
  Источник источник_;
  bool обновление_ = false;
};

// A grid over a step model whose Ячейка, Выбрать, Редактируемая and
// Изменить_ячейку take cells in model numbering: the user types into the cells
// the model allows.
template <class Модель>
Сетка_шага* Сетка_правки(Модель& модель, const char* имя, QWidget* родитель) {
  auto* сетка = new Сетка_шага([&модель](int r, int c) { return модель.Ячейка(r, c); }, родитель);
  сетка->setObjectName(имя);
  сетка->при_выборе = [&модель](int r, int c) { модель.Выбрать(r, c); };
  сетка->редактируемая = [&модель](int r, int c) { return модель.Редактируемая(r, c); };
  сетка->при_правке = [&модель](int r, int c, const std::string& текст) {
    модель.Изменить_ячейку(r, c, текст);
  };
  return сетка;
}

}  // namespace korvella
