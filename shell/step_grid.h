// A step's grid as a block of cell texts: what a spreadsheet copies and pastes,
// and what the command line's list files hold.
//
// Problem: a school's lists already live in a spreadsheet; typing them cell by
// cell (a dialog per cell in some steps) takes hours. A block copied there must
// go into a step's grid as if every cell had been typed: the same key filter,
// the same checks and texts, all or nothing.
//
// Method: the text is split into rows at line ends and into cells at tabs. The
// step model (Модель_шага) says what each cell of its grid is (input, computed,
// heading) and takes one cell at a time with its own filter and checks; the
// checks that weigh cells together (a class's hours, a teacher's load) run once
// the whole block is in. The record and the model's own texts are kept aside
// first, so a refusal puts everything back.
//
// Cost: one copy of the main record (1.6 MB) a paste, plus the cells' checks.
//
// Example:
//   Модель_список_классов шаг(среда);
//   шаг.Активировать();
//   if (!шаг.Вставить_блок(1, 1, Разобрать_блок("11-А\t1\n11-Б\t1\n")))
//     Показать(*шаг.Последний_отказ());       // the error window has been shown
//   std::string текст = Текст_блока(шаг.Блок(1, 1, 2, 2));
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvella {

// Rows of cells; rows may differ in length (a missing cell is not pasted).
using Блок_ячеек = std::vector<std::vector<std::string>>;

// Tab-separated text, one row a line (\n or \r\n); a last empty line and a
// leading UTF-8 byte-order mark are dropped. An empty text is an empty block.
Блок_ячеек Разобрать_блок(std::string_view текст);

// The block as tab-separated text, every row ending in \n. A tab or line break
// inside a cell becomes a blank, so the text always reads back as the same block.
std::string Текст_блока(const Блок_ячеек& блок);

// A cell's text without the blanks around it (the grids place numbers with them).
std::string Без_крайних_пробелов(std::string_view текст);
// ... and with every run of blanks inside it made one, as the lists store names.
std::string Сжать_пробелы(std::string_view текст);

// What a cell of a step's grid is.
enum class Роль_ячейки {
  Ввод,    // the user types or chooses it
  Расчёт,  // the step computes it from the others (totals, counts)
  Надпись  // headings, row numbers, names fixed by earlier steps
};

// A cell of a step's grid, in the step's own rows and columns.
struct Ячейка_сетки {
  int строка;
  int столбец;
};

// The number (1-based) of the entry of a list of `количество` names whose name is
// the pasted text, its blank runs collapsed; 0 when there is none.
template <class Имя_в_списке>
int Номер_в_списке(std::string_view текст, int количество, Имя_в_списке&& имя) {
  const std::string искомое = Сжать_пробелы(текст);
  for (int i = 1; i <= количество; ++i)
    if (имя(i) == искомое) return i;
  return 0;
}

// The texts a ban or working-day cell is copied as and accepted from; true for
// "Да", false for "Нет" or empty, nullopt for anything else.
inline constexpr const char* kДа = "Да";
std::optional<bool> Да_или_нет(std::string_view текст);

}  // namespace korvella
