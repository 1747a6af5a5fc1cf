/*
 * Builds a SpreadsheetML 2003 workbook as a vector of text lines and writes it to disk.
 * Строки_книги assembles one sheet from fixed header and footer blocks, the styles, the column
 * widths and a per-cell callback. Строки_файла_Excel supplies the callback for a timetable grid,
 * with optional fillers for empty cells, and Строки_таблицы_Excel supplies it for a plain table.
 * Записать_строки_Excel checks the target and writes the lines; the Вывод_* functions add the
 * Documents folder, the overwrite question and the final message on top.
 */
#include "views/spreadsheet_writer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <system_error>

#include "core/dates.h"
#include "core/failure.h"
#include "shell/wizard.h"
#include "views/documents_folder.h"

namespace korvella {
namespace {

// Ends just before <Created>: Строки_книги inserts the creation time between this block and
// kСвойства_и_окно, which then closes DocumentProperties.
const char* const kГолова[] = {
    "<?xml version=\"1.0\"?>",
    "<?mso-application progid=\"Excel.Sheet\"?>",
    "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"",
    " xmlns:o=\"urn:schemas-microsoft-com:office:office\"",
    " xmlns:x=\"urn:schemas-microsoft-com:office:excel\"",
    " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"",
    " xmlns:html=\"http://www.w3.org/TR/REC-html40\">",
    " <DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">",
    "  <Author>ЗРБ-Лаборатория</Author>",
    "  <LastAuthor>ЗРБ-Лаборатория</LastAuthor>",
};

// Ends inside <Styles> after the default style; Добавить_стили appends the three cell styles and
// closes the element.
const char* const kСвойства_и_окно[] = {
    "  <Company>Kestrelia Pack</Company>",
    "  <Version>15.00</Version>",
    " </DocumentProperties>",
    " <OfficeDocumentSettings xmlns=\"urn:schemas-microsoft-com:office:office\">",
    "  <AllowPNG/>",
    " </OfficeDocumentSettings>",
    " <ExcelWorkbook xmlns=\"urn:schemas-microsoft-com:office:excel\">",
    "  <WindowHeight>6120</WindowHeight>",
    "  <WindowWidth>17970</WindowWidth>",
    "  <WindowTopX>0</WindowTopX>",
    "  <WindowTopY>0</WindowTopY>",
    "  <ProtectStructure>False</ProtectStructure>",
    "  <ProtectWindows>False</ProtectWindows>",
    " </ExcelWorkbook>",
    " <Styles>",
    "  <Style ss:ID=\"Default\" ss:Name=\"Normal\">",
    "   <Alignment ss:Vertical=\"Bottom\"/>",
    "   <Borders/>",
    "   <Font ss:FontName=\"Calibri\" x:CharSet=\"204\" x:Family=\"Swiss\" ss:Size=\"10\"",
    "    ss:Color=\"#000000\"/>",
    "   <Interior/>",
    "   <NumberFormat/>",
    "   <Protection/>",
    "  </Style>",
};

// Left-aligned text with a thin border all round: the body of every style.
const char* const kРамка[] = {
    "   <Alignment ss:Horizontal=\"Left\" ss:Vertical=\"Bottom\"/>",
    "   <Borders>",
    "    <Border ss:Position=\"Bottom\" ss:LineStyle=\"Continuous\" ss:Weight=\"1\"/>",
    "    <Border ss:Position=\"Left\" ss:LineStyle=\"Continuous\" ss:Weight=\"1\"/>",
    "    <Border ss:Position=\"Right\" ss:LineStyle=\"Continuous\" ss:Weight=\"1\"/>",
    "    <Border ss:Position=\"Top\" ss:LineStyle=\"Continuous\" ss:Weight=\"1\"/>",
    "   </Borders>",
};

// Closes the <Table> that Добавить_лист leaves open, then the worksheet options, the worksheet and
// the workbook.
const char* const kХвост[] = {
    "  </Table>",
    "  <WorksheetOptions xmlns=\"urn:schemas-microsoft-com:office:excel\">",
    "   <PageSetup>",
    "    <Header x:Margin=\"0.3\"/>",
    "    <Footer x:Margin=\"0.3\"/>",
    "    <PageMargins x:Bottom=\"0.75\" x:Left=\"0.7\" x:Right=\"0.7\" x:Top=\"0.75\"/>",
    "   </PageSetup>",
    "   <Print>",
    "    <ValidPrinterInfo/>",
    "    <PaperSizeIndex>9</PaperSizeIndex>",
    "    <HorizontalResolution>600</HorizontalResolution>",
    "    <VerticalResolution>600</VerticalResolution>",
    "   </Print>",
    "   <Selected/>",
    "   <Panes>",
    "    <Pane>",
    "     <Number>3</Number>",
    "     <RangeSelection>R1C1:R1C1</RangeSelection>",
    "    </Pane>",
    "   </Panes>",
    "   <ProtectObjects>False</ProtectObjects>",
    "   <ProtectScenarios>False</ProtectScenarios>",
    "  </WorksheetOptions>",
    " </Worksheet>",
    "</Workbook>",
};

// Appends each literal of a fixed block in order, each becoming its own std::string line; N comes
// from the array type, so a block never needs its length written out.
template <std::size_t N>
void Добавить(std::vector<std::string>& строки, const char* const (&что)[N]) {
  строки.insert(строки.end(), std::begin(что), std::end(что));
}

// s62 is the plain bordered body cell; s63 and s64 share the same grey fill and differ only in ID,
// so Префикс can tell header cells from the first two columns.
void Добавить_стили(std::vector<std::string>& строки) {
  строки.push_back("  <Style ss:ID=\"s62\">");
  Добавить(строки, kРамка);
  строки.push_back("  </Style>");
  for (const char* стиль : {"s63", "s64"}) {
    строки.push_back(std::string("  <Style ss:ID=\"") + стиль + "\">");
    Добавить(строки, kРамка);
    строки.push_back("   <Interior ss:Color=\"#D9D9D9\" ss:Pattern=\"Solid\"/>");
    строки.push_back("  </Style>");
  }
  строки.push_back(" </Styles>");
}

// K and R go into ExpandedColumnCount and ExpandedRowCount, so they must match the rows and cells
// Строки_книги writes afterwards. The Table element stays open for those rows.
void Добавить_лист(std::vector<std::string>& строки, int K, int R,
                   const std::vector<std::string>& столбцы) {
  строки.push_back(" <Worksheet ss:Name=\"Лист1\">");
  строки.push_back("   <Table ss:ExpandedColumnCount=\"" + std::to_string(K) +
                   "\" ss:ExpandedRowCount=\"" + std::to_string(R) + "\" x:FullColumns=\"1\"");
  // Second half of the Table start tag begun on the line above.
  строки.push_back("   x:FullRows=\"1\" ss:DefaultRowHeight=\"15\">");
  строки.insert(строки.end(), столбцы.begin(), столбцы.end());
}

// A timetable grid's columns: number (or name), lesson, then the days.
std::vector<std::string> Столбцы_расписания(int K, int ширина_первого) {
  // The 210-point column uses ss:Span="3" to cover columns 3 to 6, so the next element must name
  // index 7 explicitly. For K = 7 the list describes seven columns.
  std::vector<std::string> столбцы = {
      "   <Column ss:AutoFitWidth=\"0\" ss:Width=\"" + std::to_string(ширина_первого) + ".0\"/>",
      "   <Column ss:AutoFitWidth=\"0\" ss:Width=\"42.0\"/>",
      "   <Column ss:AutoFitWidth=\"0\" ss:Width=\"210.0\" ss:Span=\"3\"/>",
      "   <Column ss:Index=\"7\" ss:AutoFitWidth=\"0\" ss:Width=\"210.0\"/>"};
  // Only a K of 8 gets an eighth column; any other count keeps the seven above.
  if (K == 8)
    столбцы.push_back("   <Column ss:Index=\"8\" ss:AutoFitWidth=\"0\" ss:Width=\"210.0\"/>");
  return столбцы;
}

// The workbook of one sheet of K columns and R rows; `ячейка(i, j)` is the whole
// line of cell (row i, column j), both from 1.
template <class Ячейка>
std::vector<std::string> Строки_книги(int K, int R, const std::vector<std::string>& столбцы,
                                      std::string_view создан, Ячейка&& ячейка) {
  // Each line is one element, and lines are joined only when written.
  std::vector<std::string> строки;
  // Each row takes K cell lines plus <Row> and </Row>, and 100 covers the fixed blocks; R = 10 and
  // K = 7 reserve 190 lines.
  строки.reserve(100 + static_cast<std::size_t>(R) * (K + 2));
  Добавить(строки, kГолова);
  строки.push_back("  <Created>" + std::string(создан) + "</Created>");
  Добавить(строки, kСвойства_и_окно);
  Добавить_стили(строки);
  Добавить_лист(строки, K, R, столбцы);
  for (int i = 1; i <= R; ++i) {
    строки.push_back("   <Row>");
    for (int j = 1; j <= K; ++j) строки.push_back(ячейка(i, j));
    строки.push_back("   </Row>");
  }
  Добавить(строки, kХвост);
  return строки;
}

// Grid cell (column j - 1, row i - 1), with the fillers of the empty timetable
// cells when the grid has colours.
std::string Текст_ячейки(const Строковая_таблица& таблица, const Матрица_раскраски* раскраска,
                         int i, int j) {
  // Строковая_таблица is indexed column first, from 0, while i and j count from 1.
  std::string текст = таблица.Ячейка(j - 1, i - 1);
  // Only the day columns (j ≥ 3) get fillers: colour code 1 gives the no-lesson text, and any
  // other code gives dashes. The number and lesson columns stay empty.
  if (раскраска && текст.empty() && j >= 3)
    текст = Код_ячейки(*раскраска, j - 1, i - 1) == 1 ? "XXX (Нет урока) XXX" : "--------";
  return текст;
}

// Row 1 gets the shaded header style; columns 1 and 2 of later rows get the equally shaded s63;
// everything else gets s62. For example, (1, 5) → s64, (4, 2) → s63, (4, 5) → s62.
const char* Префикс(int i, int j) {
  if (i == 1) return "    <Cell ss:StyleID=\"s64\"><Data ss:Type=\"String\">";
  if (j <= 2) return "    <Cell ss:StyleID=\"s63\"><Data ss:Type=\"String\">";
  return "    <Cell ss:StyleID=\"s62\"><Data ss:Type=\"String\">";
}

std::filesystem::path Путь_из_UTF8(std::string_view utf8) {
  // Going through std::u8string makes the path read the bytes as UTF-8, whereas a plain
  // std::string would be read in the native narrow encoding.
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Сейчас_текстом() {
  return Дата_и_время_текстом(Дата_из_момента(std::chrono::system_clock::now()));
}

// Creates the file and writes the workbook's lines, each ended by CR LF.
template <class Строки>
bool Записать_строки_Excel(const std::filesystem::path& путь, Диалоги& диалоги, Строки&& строки) {
  // The std::runtime_error thrown below is left to Под_охраной; the three checks before it report
  // to the user and return false instead.
  return Под_охраной("Вывод_таблицы_в_файл_Excel", [&] {
    // A path the user chose himself may name a folder or lie in a missing one;
    // only an existing file that will not open is the one held by another program.
    std::error_code ошибка;
    // A bare file name has no parent path, so its folder is taken as the current directory.
    const std::filesystem::path папка =
        путь.has_parent_path() ? путь.parent_path() : std::filesystem::path(".");
    // Both queries take an error_code so they cannot throw, and a failed query counts as "not a
    // folder". A missing folder therefore falls to the second message.
    if (std::filesystem::is_directory(путь, ошибка)) {
      диалоги.Ошибка(std::string(kПС) + "«" + путь.string() +
                     "» - это папка, а не файл. Файл не создан!");
      return false;
    }
    if (!std::filesystem::is_directory(папка, ошибка)) {
      диалоги.Ошибка(std::string(kПС) + "Папки «" + папка.string() + "» нет. Файл не создан!");
      return false;
    }
    // Binary mode keeps "\r\n" exactly as written, and trunc drops any older content of the file.
    std::ofstream файл(путь, std::ios::binary | std::ios::trunc);
    if (!файл) {
      диалоги.Ошибка(std::string(kПС) +
                     "Имеющийся файл с тем же названием занят (открыт) другой программой. Скорее "
                     "всего MS Excel. Заново файл не создан!");
      return false;
    }
    // строки is a callable invoked only now, so nothing is built and no creation time is taken
    // when the file could not be opened.
    for (const std::string& строка : строки()) файл << строка << "\r\n";
    // close() flushes, so a write error can surface only after it; checking the stream afterwards
    // catches that.
    файл.close();
    if (!файл) throw std::runtime_error("Ошибка записи в файл " + путь.string());
    return true;
  });
}

}  // namespace

// The result may be longer than the reserve, since each & grows to five bytes.
std::string Экранирование_XML(std::string_view текст) {
  std::string т;
  т.reserve(текст.size());
  for (char c : текст) {
    switch (c) {
      case '&':
        т += "&amp;";
        break;
      case '<':
        т += "&lt;";
        break;
      case '>':
        т += "&gt;";
        break;
      default:
        // XML 1.0 has no place for the other control characters, not even escaped.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') т += c;
    }
  }
  return т;
}

std::vector<std::string> Строки_файла_Excel(const Строковая_таблица& таблица,
                                            const Матрица_раскраски* раскраска,
                                            std::string_view создан, const Файл_Excel& файл) {
  // K decides whether Столбцы_расписания adds the eighth column.
  const int K = таблица.Столбцов();
  const auto столбцы = Столбцы_расписания(K, файл.ширина_первого_столбца);
  return Строки_книги(K, таблица.Строк(), столбцы, создан, [&](int i, int j) {
    // Each cell is a single line: style prefix, escaped text, closing tags.
    return Префикс(i, j) + Экранирование_XML(Текст_ячейки(таблица, раскраска, i, j)) +
           "</Data></Cell>";
  });
}

std::vector<std::string> Строки_таблицы_Excel(const Строковая_таблица& таблица,
                                              const std::vector<double>& ширины,
                                              std::string_view создан) {
  // One Column element per width, in order; widths beyond the table's column count are still
  // written.
  std::vector<std::string> столбцы;
  for (double ширина : ширины) {
    char текст[32];
    // Uses one decimal, the form of the timetable widths: 42 becomes "42.0".
    std::snprintf(текст, sizeof текст, "%.1f", ширина);
    столбцы.push_back("   <Column ss:AutoFitWidth=\"0\" ss:Width=\"" + std::string(текст) + "\"/>");
  }
  return Строки_книги(таблица.Столбцов(), таблица.Строк(), столбцы, создан, [&](int i, int j) {
    const std::string& текст = таблица.Ячейка(j - 1, i - 1);
    // Counts are numbers, so the sheet can sum them.
    const bool число =
        i > 1 && !текст.empty() && текст.size() < 10 &&
        std::all_of(текст.begin(), текст.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Only s64 and s62 are used here; the first columns get no shading, unlike the timetable grid.
    return std::string("    <Cell ss:StyleID=\"") + (i == 1 ? "s64" : "s62") +
           "\"><Data ss:Type=\"" + (число ? "Number" : "String") + "\">" +
           Экранирование_XML(текст) + "</Data></Cell>";
  });
}

bool Записать_файл_Excel(const std::filesystem::path& путь, const Строковая_таблица& таблица,
                         const Матрица_раскраски* раскраска, Диалоги& диалоги,
                         const Файл_Excel& файл) {
  // Passing a lambda delays Сейчас_текстом until the file is open, so <Created> records the moment
  // of writing.
  return Записать_строки_Excel(путь, диалоги, [&] {
    return Строки_файла_Excel(таблица, раскраска, Сейчас_текстом(), файл);
  });
}

bool Записать_таблицу_Excel(const std::filesystem::path& путь, const Строковая_таблица& таблица,
                            const std::vector<double>& ширины, Диалоги& диалоги) {
  return Записать_строки_Excel(
      путь, диалоги, [&] { return Строки_таблицы_Excel(таблица, ширины, Сейчас_текстом()); });
}

std::filesystem::path Путь_в_папке_документов(std::string_view имя) {
  const std::filesystem::path папка = Папка_документов();
  // Without a known folder the name stands at the root, as "\" + name would.
  return (папка.empty() ? std::filesystem::path("/") : папка) / Путь_из_UTF8(имя);
}

std::filesystem::path Путь_файла_Excel(const Файл_Excel& файл) {
  // The path the timetable file gets and the one the closing message reports both come from here.
  return Путь_в_папке_документов(файл.имя);
}

bool Вывод_в_папку_документов(std::string_view имя, Диалоги& диалоги,
                              const std::function<bool(const std::filesystem::path&)>& записать) {
  return Под_охраной("Вывод_таблицы_в_файл_Excel", [&] {
    const std::filesystem::path путь = Путь_в_папке_документов(имя);
    std::error_code ошибка;
    // An error while checking counts as "does not exist", so no question is asked. A refusal
    // returns false before any folder is made.
    if (std::filesystem::exists(путь, ошибка) &&
        !диалоги.Вопрос_об_утрате_данных(std::string(kПС) + "Файл с именем:  «" + std::string(имя) +
                                         "» уже существует. Вы хотите создать заново такой файл?"))
      return false;
    // A fresh Linux account may lack the folder; Windows always has it.
    if (const auto папка = Папка_документов(); !папка.empty())
      std::filesystem::create_directories(папка, ошибка);
    // Its result is this function's result, inside the same Под_охраной scope.
    return записать(путь);
  });
}

bool Вывод_таблицы_в_файл_Excel(const Строковая_таблица& таблица,
                                const Матрица_раскраски* раскраска, Диалоги& диалоги,
                                const Файл_Excel& файл) {
  return Вывод_в_папку_документов(файл.имя, диалоги, [&](const std::filesystem::path& путь) {
    return Записать_файл_Excel(путь, таблица, раскраска, диалоги, файл);
  });
}

bool Вывод_вкладки_в_файл_Excel(const Строковая_таблица& таблица,
                                const Матрица_раскраски* раскраска, Диалоги& диалоги,
                                const Файл_Excel& файл) {
  // Declining returns false without touching the disk; the existing-file question may still follow
  // inside Вывод_таблицы_в_файл_Excel.
  if (!диалоги.Вопрос(std::string("Будет создан файл с именем:  «") + файл.имя +
                      "» и помещен в папку «Документы». Вы действительно хотите создать такой "
                      "файл?"))
    return false;
  // Any failure has already been shown by a dialog or the guard, so it only returns.
  if (!Вывод_таблицы_в_файл_Excel(таблица, раскраска, диалоги, файл)) return false;
  // The planner learns where the file went.
  диалоги.Сообщение(std::string(файл.что) + " записано в файл «" +
                    Путь_файла_Excel(файл).string() + "».");
  return true;
}

}  // namespace korvella
