// `import classes|subjects|curriculum|teachers FILE` and `export-lists --out DIR`:
// a school's own lists in the form the step grids show them (UTF-8, one grid row
// a line, cells separated by tabs, headings and row numbers included).
//
// An import is the step window with the file pasted over its whole grid and
// "Продолжить" pressed: the same filters, checks and texts; a refused file
// changes nothing. Going back over steps already passed asks the question of
// "Возврат к пройденному шагу" first, and a confirmed import undoes what the
// later steps computed, as that return does; `continue` then goes on from the
// step. An export writes the four grids as the steps show them, so that an
// export imported again gives the same data and the same files.
#pragma once

#include <string>

#include "cli/options.h"

namespace korvella::cli {

std::string Проверить_импорт(const Параметры& п);
int Команда_импорт(const Параметры& п);

std::string Проверить_вывод_списков(const Параметры& п);
int Команда_вывести_списки(const Параметры& п);

}  // namespace korvella::cli
