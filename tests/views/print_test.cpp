// The printed sheets as PDF files, read back with pdftotext (poppler-utils): every
// table of the largest school the record holds — 28 classes, the 189 teachers of
// all kinds with 23-character names, 56 rooms — is on the pages whole, in its
// order, with no text too long for its cell, in both orientations, one or several
// a page; the fonts are embedded; the Markdown of the manual comes out as text.
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <filesystem>

#include "tests/support/pdf_text.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_folder.h"
#include "tests/views/largest_school.h"
#include "views/print_sheets.h"
#include "views/windows/print_painter.h"

namespace korvella {
namespace {

namespace fs = std::filesystem;

// One parameter set: the sheet to build ("classes", "teachers", any other name gives rooms),
// landscape or portrait, whether several tables may share a page, and the page count the drawing
// must not exceed.
struct Случай {
  const char* лист;
  bool альбомная;
  bool несколько;
  int страниц_не_больше;
};

// Each parameter gets a fresh fixture: the largest school record, a scripted dialog recorder that
// must stay unused, and a temporary folder that receives the PDF.
class Листы_наибольшей_школы : public ::testing::TestWithParam<Случай> {
 protected:
  // Chooses the table builder by the sheet name; any name other than "classes" or "teachers" falls
  // through to the room tables.
  std::vector<Таблица_печати> Таблицы(const std::string& лист) {
    if (лист == "classes") return Таблицы_классов(*з);
    if (лист == "teachers") return Таблицы_преподавателей(*з, диалоги);
    return Таблицы_кабинетов(*з);
  }

  std::unique_ptr<тип_Главная_запись> з = тест::Наибольшая_школа();
  Диалоги_по_сценарию диалоги;
  тест::Временная_папка папка{"korvella_print"};
};

TEST_P(Листы_наибольшей_школы, каждая_ячейка_целиком_и_ничто_не_вылезает) {
  const Случай с = GetParam();
  Документ_печати д{
      .школа = "Средняя общеобразовательная школа № 1234", .что = с.лист, .дата = "01.09.2025"};
  д.таблицы = Таблицы(с.лист);
  const fs::path pdf = папка / "лист.pdf";
  Итог_рисования итог;
  {
    // The writer lives in its own scope, so it is destroyed before the file is read back below.
    QPdfWriter писатель(QString::fromStdString(pdf.string()));
    // The orientation is set on the writer before anything is drawn.
    Настроить_страницу(писатель, с.альбомная);
    итог = Нарисовать_документ(писатель, д, с.несколько);
  }
  ASSERT_TRUE(итог.нарисовано);
  EXPECT_EQ(итог.не_вместилось, 0);
  // With one table a page the pages equal the tables, for example 28 classes give 28 pages; with
  // several a page only the upper bound below applies.
  if (!с.несколько) EXPECT_EQ(итог.страниц, static_cast<int>(д.таблицы.size()));
  EXPECT_LE(итог.страниц, с.страниц_не_больше);

  // An empty text stops the test here rather than reporting every table as missing.
  const std::string текст = тест::Текст_PDF(pdf);
  ASSERT_FALSE(текст.empty()) << "pdftotext (poppler-utils) is needed";
  // The title is looked for with its blanks removed, as every search in this file compares
  // blank-free text.
  EXPECT_NE(текст.find(тест::Без_пробелов(Заголовок_листа(д))), std::string::npos);
  // Gives the first table whose content is not found in the text, or null when all are found.
  const Таблица_печати* нет = тест::Первая_ненайденная(текст, д.таблицы);
  EXPECT_EQ(нет, nullptr) << с.лист << ": " << нет->заголовок;
  EXPECT_TRUE(диалоги.вызовы.empty());
}

// With several a page, landscape teachers and portrait rooms must average two tables a page: 189 /
// 2 = 94 and 56 / 2 = 28 pages at most.
INSTANTIATE_TEST_SUITE_P(Все, Листы_наибольшей_школы,
                         // A class's week of long texts takes a portrait page alone; teachers and
                         // rooms share their pages.
                         ::testing::Values(Случай{"classes", true, false, 28},
                                           Случай{"classes", false, true, 28},
                                           Случай{"teachers", true, true, 189 / 2},
                                           Случай{"teachers", false, false, 189},
                                           Случай{"rooms", true, false, 56},
                                           Случай{"rooms", false, true, 56 / 2}));

TEST(Файл_PDF, шрифты_вложены_и_кириллица_читается) {
  тест::Временная_папка папка("korvella_print");
  Документ_печати д{.что = "Замены уроков", .дата = "Понедельник, 01.09.2025"};
  // The first two columns weigh 0 and the subject 1; the table is not stretched, so its 120 rows
  // run over several pages.
  Таблица_печати т{.шапка = {"Урок", "Класс", "Предмет"}, .веса = {0, 0, 1}, .растягивать = false};
  // More rows than one page holds: the table goes on over the pages.
  for (int r = 1; r <= 120; ++r)
    т.строки.push_back({std::to_string(r % 7 + 1), "5А", "Ёлочка «Щ» & <ж>"});
  д.таблицы.push_back(т);
  const fs::path pdf = папка / "замены.pdf";
  ASSERT_EQ(Записать_PDF(pdf, д, false, false), "");
  const auto шрифты = тест::Шрифты_PDF(pdf);
  ASSERT_FALSE(шрифты.empty());
  for (const auto& [шрифт, вложен] : шрифты) {
    EXPECT_NE(шрифт.find("DejaVuSans"), std::string::npos) << шрифт;
    EXPECT_TRUE(вложен) << шрифт;
  }
  const std::string текст = тест::Текст_PDF(pdf);
  std::size_t найдено = 0;
  // Each hit moves the search one character on; class and subject read as one blank-free run, so
  // 120 rows must give exactly 120 hits.
  for (std::size_t где = 0; (где = текст.find("5АЁлочка«Щ»&<ж>", где)) != std::string::npos; ++где)
    ++найдено;
  EXPECT_EQ(найдено, 120u);
  // A third page number shows that the 120 rows went past two pages.
  EXPECT_NE(текст.find("Страница3из"), std::string::npos);
  // The metadata Title line, from "Title:" to its newline, must hold the sheet title joined with
  // the date.
  const std::string сведения = тест::Вывод_команды("pdfinfo '" + pdf.string() + "'");
  const auto начало = сведения.find("Title:");
  ASSERT_NE(начало, std::string::npos) << сведения;
  const std::string заглавие = сведения.substr(начало, сведения.find('\n', начало) - начало);
  EXPECT_NE(заглавие.find("Замены уроков — Понедельник, 01.09.2025"), std::string::npos)
      << заглавие;
}

// A path inside a folder that does not exist makes the writer return a non-empty message and leave
// no file behind.
TEST(Файл_PDF, нельзя_создать_файл_говорит_почему) {
  тест::Временная_папка папка("korvella_print");
  const fs::path pdf = папка / "нет такой папки" / "лист.pdf";
  EXPECT_NE(Записать_PDF(pdf, Документ_печати{.что = "Расписание"}, true, false), "");
  EXPECT_FALSE(fs::exists(pdf));
}

TEST(Файл_PDF, руководство_из_Markdown) {
  тест::Временная_папка папка("korvella_print");
  const fs::path pdf = папка / "руководство.pdf";
  std::string markdown =
      "# Руководство\n\nПервый абзац о **цепочке шагов**.\n\n"
      "| Клавиши | Действие |\n|---|---|\n| F1 | Руководство |\n";
  // Eighty short paragraphs after the heading and the table push the text onto a second page.
  for (int i = 1; i <= 80; ++i) markdown += "\nАбзац номер " + std::to_string(i) + ".\n";
  ASSERT_EQ(Записать_Markdown_PDF(pdf, markdown, "ЗРБ: Корвелла — руководство"), "");
  const std::string текст = тест::Текст_PDF(pdf);
  // The bold markers disappear from the paragraph text, and the table cell "F1" comes out as text.
  for (const char* что : {"ЗРБ:Корвелла—руководство", "Руководство", "Первыйабзацоцепочкешагов.",
                          "F1", "Абзацномер80.", "Страница1из"})
    EXPECT_NE(текст.find(что), std::string::npos) << что;
  EXPECT_NE(текст.find("Страница2из"), std::string::npos) << "eighty paragraphs take two pages";
}

}  // namespace
}  // namespace korvella
