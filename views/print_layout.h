// Page layout of the printed sheets: the week of a class, a teacher or a room,
// the substitution timetable and the day's substitutions, on A4 pages.
//
// Problem: a document is a title (school, what it is, date) and a list of tables,
// each a caption, a header row and body rows of texts. Put them on pages of a
// given printable size so that no text is cut: every column at least as wide as
// its longest word, every row as high as its longest cell needs at the text size
// chosen, one table a page (filling it) or as many a page as fit.
//
// Method: texts are measured by a fixed model of a sans font (an average
// character 0.62 of the size wide, a line 1.25 of it high) and wrapped at blanks,
// a word longer than the column at any character. Columns first get the width of
// their longest word and share the rest by their weights. One table a page takes
// the largest size from 12 to 7 points at which it fits the page — with its
// longest words whole if any size allows — and stretches its rows to fill it;
// several a page are set at 8 points (down to 6 where the longest words need it)
// and stacked while they fit. A table taller than a page goes on over the next
// pages with its header row again. The painter measures with the real font and
// sets a cell's text smaller when the model was too kind, so the model only has
// to be close.
//
// Cost: every cell's text is wrapped once per size tried, O(text) each: at most
// 22 sizes over the cells of a table.
//
// Example:
//   Документ_печати д{.школа = "Школа № 5", .что = "Расписание классов", .дата = "01.09.2025"};
//   д.таблицы.push_back(Неделя_из_сетки(сетка, 1, 7, "5А"));
//   for (const Страница_печати& с : Разложить_по_страницам(д, {277, 190}, false))
//     for (const Кусок_таблицы& к : с.куски)
//       нарисовать(д.таблицы[к.таблица], к);  // each row at к.верх_мм + ...
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "views/string_grid.h"

namespace korvella {

struct Таблица_печати {
  std::string заголовок;                         // over the table ("5А"); may be empty
  std::vector<std::string> шапка;                // the header row, one text a column
  std::vector<std::vector<std::string>> строки;  // the body, each as wide as the header
  std::vector<double> веса;                      // how the width beyond the longest words is shared
  // One table a page: the rows grow to fill the page (a week on a door).
  bool растягивать = true;
};

struct Документ_печати {
  std::string школа;  // empty when not known
  std::string что;    // "Расписание классов"
  std::string дата;   // "01.09.2025"
  std::vector<Таблица_печати> таблицы;
  std::string если_пусто;  // the one line a document without tables prints
};

// "school — what — date", without the parts that are empty.
std::string Заголовок_листа(const Документ_печати& документ);

// The week of one class, teacher or room of a tab's grid: the rows from
// `первая_строка` on, one a lesson, the days from column 2 on. The header reads
// "Урок" and the day names of row 0; the lesson column the lesson numbers.
Таблица_печати Неделя_из_сетки(const Строковая_таблица& сетка, int первая_строка, int уроков,
                               std::string заголовок);

// The printable area of a page, in millimetres.
struct Размер_листа {
  double ширина_мм;
  double высота_мм;
};

// The font model shared with the painter.
inline constexpr double kМиллиметров_в_пункте = 25.4 / 72.0;
inline constexpr double kШирина_символа = 0.62;  // of the size
inline constexpr double kЖирный = 1.15;          // bold is wider by this much
inline constexpr double kВысота_строки = 1.25;   // of the size
inline constexpr double kПоле_ячейки_мм = 1.2;   // inside a cell, each side
inline constexpr double kРазмер_заголовка_листа = 12;
inline constexpr double kРазмер_номера_страницы = 8;

// Lines the text takes in a column `ширина_мм` wide at `размер` points: wrapped
// at blanks, a word longer than a line broken anywhere. At least one line.
int Строк_текста(std::string_view текст, double ширина_мм, double размер);

// One table, or the part of it that lies on one page.
struct Кусок_таблицы {
  int таблица = 0;                 // index in Документ_печати::таблицы
  int первая_строка = 0;           // first body row on this page
  int строк = 0;                   // body rows on this page
  bool продолжение = false;        // the table began on an earlier page
  double верх_мм = 0;              // top of the caption below the page's title
  double размер = 0;               // text size, points; the caption is 3 points larger
  double высота_заголовка_мм = 0;  // 0 when the table has no caption
  double высота_шапки_мм = 0;
  std::vector<double> высоты_строк_мм;  // one a body row on this page
  std::vector<double> ширины_столбцов_мм;
  double Высота() const;
};

struct Страница_печати {
  std::string заголовок;  // the title line
  std::string номер;      // "Страница 2 из 5"
  std::string сообщение;  // the line of an empty document
  std::vector<Кусок_таблицы> куски;
};

// Where the tables begin: below the title line.
double Верх_таблиц_мм();

std::vector<Страница_печати> Разложить_по_страницам(const Документ_печати& документ,
                                                    Размер_листа лист, bool несколько_на_странице);

}  // namespace korvella
