/*
 * Tests the view commands in process: each command writes into a temporary stream, and its text is
 * read back and compared. `show` must print a tab-separated grid. `export` must refuse with a
 * single error dialog until sanitary restrictions are marked done; after that it writes a
 * SpreadsheetML file and prints its path. For teachers and rooms, the spreadsheet's string cells,
 * read back row by row, must equal the `show` text exactly.
 */
#include "cli/view_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/views/fixture.h"
#include "tests/views/largest_school.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_folder.h"

namespace korvella {
namespace {

namespace fs = std::filesystem;
using тест::Час;

// Runs the command against a temporary file and stores its return code in код. It then rewinds and
// reads the whole file back in 4096-byte chunks, closing it before returning.
std::string Вывод_команды(const std::function<int(std::FILE*)>& команда, int& код) {
  std::FILE* ф = std::tmpfile();
  код = команда(ф);
  std::rewind(ф);
  std::string т;
  char буфер[4096];
  for (std::size_t n; (n = std::fread(буфер, 1, sizeof буфер, ф)) > 0;) т.append(буфер, n);
  std::fclose(ф);
  return т;
}

TEST(Команды_просмотра, show_печатает_сетку_через_табуляцию) {
  auto з = тест::Малая_школа(5, 7);
  з->Готово_основное_расписание = true;
  // The one lesson set here is the only filled cell the checks below expect: 5А, Урок 2, under
  // Понедельник.
  з->Школьное_расписание(1, Час(1, 2, 7)) = 1;
  з->Расписание_предметов(1, Час(1, 2, 7)) = 1;
  Диалоги_по_сценарию диалоги;
  int код = -1;
  const std::string классы = Вывод_команды(
      [&](std::FILE* ф) { return cli::Показать_вкладку(*з, "classes", диалоги, ф); }, код);
  EXPECT_EQ(код, 0);
  std::istringstream строки(классы);
  std::string строка;
  std::getline(строки, строка);
  EXPECT_EQ(строка, "\t\tПонедельник\tВторник\tСреда\tЧетверг\tПятница");
  std::getline(строки, строка);
  EXPECT_EQ(строка, "5А\tУрок 1\t\t\t\t\t");
  std::getline(строки, строка);
  EXPECT_EQ(строка, "\tУрок 2\tМатематика,  Иванова И.И.\t\t\t\t");
  EXPECT_EQ(std::count(классы.begin(), классы.end(), '\n'), 15);

  const std::string преподаватели = Вывод_команды(
      [&](std::FILE* ф) { return cli::Показать_вкладку(*з, "teachers", диалоги, ф); }, код);
  EXPECT_NE(
      преподаватели.find("Иванова И.И.: Н=18: М=5\tУрок 1\t\t\t\t\t\n\tУрок 2\t5А, Математика\t"),
      std::string::npos);
}

TEST(Команды_просмотра, export_пишет_в_указанный_файл_после_санитарных_ограничений) {
  auto з = тест::Малая_школа(6, 6);
  const тест::Временная_папка папка("korvella_cli_export");
  const fs::path файл = папка / "расписание.xml";
  cli::Параметры п;
  п.команда = "export";
  п.опции["--out"] = файл.string();
  Диалоги_по_сценарию диалоги;
  int код = -1;
  Вывод_команды([&](std::FILE* ф) { return cli::Вывести_в_файл(*з, п, диалоги, ф); }, код);
  // Without the sanitary-restrictions flag, export returns 1, writes no file and raises exactly
  // one error dialog.
  EXPECT_EQ(код, 1);
  EXPECT_FALSE(fs::exists(файл));
  EXPECT_EQ(диалоги.Тексты(Диалоги_по_сценарию::Вид::Ошибка).size(), 1u);

  з->Готовы_санитарные_ограничения = true;
  const std::string вывод =
      Вывод_команды([&](std::FILE* ф) { return cli::Вывести_в_файл(*з, п, диалоги, ф); }, код);
  EXPECT_EQ(код, 0);
  // On success the console gets only the written path and a newline, and no question dialog is
  // raised.
  EXPECT_EQ(вывод, файл.string() + "\n");
  std::ifstream ф(файл, std::ios::binary);
  std::stringstream с;
  с << ф.rdbuf();
  EXPECT_NE(с.str().find("ss:ExpandedColumnCount=\"8\" ss:ExpandedRowCount=\"13\""),
            std::string::npos);
  EXPECT_TRUE(диалоги.Тексты(Диалоги_по_сценарию::Вид::Вопрос).empty());
  fs::remove(файл);
}

// The rows of a SpreadsheetML file as a spreadsheet program reads them: each
// cell's text, unescaped, tab-separated, one line a row.
std::string Строки_таблицы_из_XML(const std::string& xml) {
  std::string т;
  const std::string начало = "<Data ss:Type=\"String\">", конец = "</Data>";
  std::size_t где = 0;
  bool первая_в_строке = true;
  // Each '<' is examined in turn, and only "</Row>" and string Data openings count, so numeric
  // cells and every other tag are skipped. For example, a row with the cells "a&amp;b" and "c"
  // becomes "a&b\tc\n".
  while ((где = xml.find('<', где)) != std::string::npos) {
    if (xml.compare(где, 6, "</Row>") == 0) {
      т += "\n";
      первая_в_строке = true;
    } else if (xml.compare(где, начало.size(), начало) == 0) {
      const std::size_t с = где + начало.size();
      std::string ячейка = xml.substr(с, xml.find(конец, с) - с);
      // &amp; is replaced last, so a cell holding the escaped text "&amp;lt;" ends as "&lt;"
      // rather than "<".
      for (auto [сущность, знак] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
        for (std::size_t и; (и = ячейка.find(сущность)) != std::string::npos;)
          ячейка.replace(и, std::string_view(сущность).size(), знак);
      т += (первая_в_строке ? "" : "\t") + ячейка;
      первая_в_строке = false;
    }
    // Stepping past the current '<' keeps the next find from matching it again.
    ++где;
  }
  return т;
}

// The teacher and room spreadsheets hold exactly what `show` prints of the grid,
// every kind of teacher and every room of the largest school.
TEST(Команды_просмотра, export_преподавателей_и_кабинетов_совпадает_с_show) {
  const auto з = тест::Наибольшая_школа();
  const тест::Временная_папка папка("korvella_cli_export");
  for (const char* вкладка : {"teachers", "rooms"}) {
    const fs::path файл = папка / (std::string(вкладка) + ".xml");
    cli::Параметры п;
    п.команда = "export";
    п.слова = {вкладка};
    п.опции["--out"] = файл.string();
    Диалоги_по_сценарию диалоги;
    int код = -1;
    Вывод_команды([&](std::FILE* ф) { return cli::Вывести_в_файл(*з, п, диалоги, ф); }, код);
    ASSERT_EQ(код, 0) << вкладка;
    const std::string показ = Вывод_команды(
        [&](std::FILE* ф) { return cli::Показать_вкладку(*з, вкладка, диалоги, ф); }, код);
    std::ifstream ф(файл, std::ios::binary);
    std::stringstream с;
    с << ф.rdbuf();
    // The spreadsheet must hold the same text as `show`, tab for tab and line for line.
    EXPECT_EQ(Строки_таблицы_из_XML(с.str()), показ) << вкладка;
    EXPECT_GT(std::count(показ.begin(), показ.end(), '\n'), 56 * 6) << вкладка;
    // Neither export nor show may open any dialog for these tabs of the largest school.
    EXPECT_TRUE(диалоги.вызовы.empty());
  }
}

TEST(Команды_просмотра, export_преподавателей_и_кабинетов_без_данных_отказывает) {
  auto з = тест::Малая_школа();
  for (const char* вкладка : {"teachers", "rooms"}) {
    cli::Параметры п;
    п.команда = "export";
    п.слова = {вкладка};
    п.опции["--out"] = "/nonexistent/never.xml";
    Диалоги_по_сценарию диалоги;
    int код = -1;
    Вывод_команды([&](std::FILE* ф) { return cli::Вывести_в_файл(*з, п, диалоги, ф); }, код);
    EXPECT_EQ(код, 1) << вкладка;
    // Each tab is refused on the small school as created: code 1 and one error dialog per tab.
    EXPECT_EQ(диалоги.Тексты(Диалоги_по_сценарию::Вид::Ошибка).size(), 1u) << вкладка;
  }
}

}  // namespace
}  // namespace korvella
