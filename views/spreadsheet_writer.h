// A timetable grid as a SpreadsheetML 2003 workbook ("Расписание классов.xml",
// "Расписание преподавателей.xml", "Расписание кабинетов.xml"): UTF-8 text, one
// element a line, every line ended by CR LF. In the class grid's file, empty
// timetable cells are written as "XXX (Нет урока) XXX" where the sanitary norms
// forbid a lesson and as "--------" elsewhere, so the sheet has no holes. Other
// tables (the report of substitutions) go to the same kind of workbook as they are.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialogs.h"
#include "views/colour_matrix.h"
#include "views/string_grid.h"

namespace korvella {

// One of the timetable files: its name in the Documents folder, what it holds
// (for the message after writing) and the width of its first column, points.
struct Файл_Excel {
  const char* имя;
  const char* что;
  int ширина_первого_столбца;
};
inline constexpr Файл_Excel kФайл_классов{"Расписание классов.xml", "Расписание классов", 30};
// A teacher's name and load, a room's name need a wider first column.
inline constexpr Файл_Excel kФайл_преподавателей{"Расписание преподавателей.xml",
                                                 "Расписание преподавателей", 170};
inline constexpr Файл_Excel kФайл_кабинетов{"Расписание кабинетов.xml", "Расписание кабинетов",
                                            100};

// &, < and > as XML entities; characters XML cannot carry are left out.
std::string Экранирование_XML(std::string_view текст);

// Every line of the file, without line ends; `создан` goes into <Created>. With
// the class grid's colours (`раскраска`), its empty timetable cells get fillers;
// without, every cell is written as the grid has it.
std::vector<std::string> Строки_файла_Excel(const Строковая_таблица& таблица,
                                            const Матрица_раскраски* раскраска,
                                            std::string_view создан,
                                            const Файл_Excel& файл = kФайл_классов);

// Creates the file at `путь` and writes the grid into it. When the file cannot be
// created the error window says so and nothing is written (false); a failure
// while writing goes to the exception reporter.
bool Записать_файл_Excel(const std::filesystem::path& путь, const Строковая_таблица& таблица,
                         const Матрица_раскраски* раскраска, Диалоги& диалоги,
                         const Файл_Excel& файл = kФайл_классов);

// A table as it is: its first row shaded as the header, a cell of digits
// alone a number, column c `ширины[c]` points wide.
std::vector<std::string> Строки_таблицы_Excel(const Строковая_таблица& таблица,
                                              const std::vector<double>& ширины,
                                              std::string_view создан);
// Writes such a table at `путь`, as Записать_файл_Excel does a timetable grid.
bool Записать_таблицу_Excel(const std::filesystem::path& путь, const Строковая_таблица& таблица,
                            const std::vector<double>& ширины, Диалоги& диалоги);

// A file of the Documents folder; the timetable file's place there.
std::filesystem::path Путь_в_папке_документов(std::string_view имя);
std::filesystem::path Путь_файла_Excel(const Файл_Excel& файл = kФайл_классов);

// The file `имя` in the Documents folder (made when missing), written by
// `записать` after asking before it replaces an existing one. True when written.
bool Вывод_в_папку_документов(std::string_view имя, Диалоги& диалоги,
                              const std::function<bool(const std::filesystem::path&)>& записать);

// Вывод_таблицы_в_файл_Excel: the file in the Documents folder, asking before it
// replaces an existing one. True when the file was written.
bool Вывод_таблицы_в_файл_Excel(const Строковая_таблица& таблица,
                                const Матрица_раскраски* раскраска, Диалоги& диалоги,
                                const Файл_Excel& файл = kФайл_классов);

// A tab's "Вывод в файл Excel" once its precondition holds: asks whether to
// create the file, writes it and says where it went. True when written.
bool Вывод_вкладки_в_файл_Excel(const Строковая_таблица& таблица,
                                const Матрица_раскраски* раскраска, Диалоги& диалоги,
                                const Файл_Excel& файл);

}  // namespace korvella
