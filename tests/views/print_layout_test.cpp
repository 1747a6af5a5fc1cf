// The page layout of the printed sheets: text wrapping by the font model, column
// widths, one table a page filling it, several a page stacked without overlap,
// a table longer than a page split with its header again; and the week tables
// cut from the tab grids.
#include "views/print_layout.h"

#include <gtest/gtest.h>

#include <numeric>

#include "core/text_codec.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/views/fixture.h"
#include "tests/views/largest_school.h"
#include "views/print_sheets.h"

namespace korvella {
namespace {

using тест::Час;

constexpr Размер_листа kАльбомный{277, 190};
constexpr Размер_листа kКнижный{190, 277};

double Символ(double размер) { return размер * kШирина_символа * kМиллиметров_в_пункте; }

TEST(Раскладка_печати, строки_текста_по_модели_шрифта) {
  // 10 characters a line: the column holds ten model characters at 10 points.
  const double ширина = 10 * Символ(10) + 0.01;
  struct Случай {
    const char* текст;
    int строк;
  } случаи[] = {
      {"", 1},
      {"Математика", 1},                // exactly a line
      {"Математика физика", 2},         // wraps at the blank
      {"Иванова Петрова Мария", 3},     // 7 + 1 + 7 > 10
      {"а   б", 1},                     // blanks between words are one
      {"ИвановаПетроваМарияИва", 3},    // 22 characters without a blank: 10, 10, 2
      {"Ф ИвановаПетроваМарияИва", 4},  // the long word starts on a line of its own
  };
  for (const auto& с : случаи) EXPECT_EQ(Строк_текста(с.текст, ширина, 10), с.строк) << с.текст;
}

Таблица_печати Таблица(const std::string& заголовок, int строк, const std::string& текст,
                       bool растягивать = true) {
  Таблица_печати т;
  т.заголовок = заголовок;
  т.шапка = {"Урок", "Понедельник", "Вторник", "Среда"};
  т.веса = {0, 1, 1, 1};
  т.растягивать = растягивать;
  for (int r = 1; r <= строк; ++r) т.строки.push_back({std::to_string(r), текст, "", текст});
  return т;
}

double Низ(Размер_листа лист) {
  return лист.высота_мм - (kРазмер_номера_страницы * kВысота_строки * kМиллиметров_в_пункте + 2);
}

TEST(Раскладка_печати, одна_таблица_на_странице_заполняет_её) {
  Документ_печати д{.школа = "Школа № 5", .что = "Расписание классов", .дата = "01.09.2025"};
  for (const char* класс : {"5А", "6Б", "7В"})
    д.таблицы.push_back(Таблица(класс, 6, "Математика, Иванова И.И., Каб. 12"));
  д.таблицы.push_back(Таблица("", 3, "Математика", false));
  const auto страницы = Разложить_по_страницам(д, kАльбомный, false);
  ASSERT_EQ(страницы.size(), 4u);
  for (std::size_t k = 0; k < страницы.size(); ++k) {
    const auto& с = страницы[k];
    EXPECT_EQ(с.заголовок, "Школа № 5 — Расписание классов — 01.09.2025");
    EXPECT_EQ(с.номер, "Страница " + std::to_string(k + 1) + " из 4");
    ASSERT_EQ(с.куски.size(), 1u);
    const auto& к = с.куски[0];
    EXPECT_EQ(к.таблица, static_cast<int>(k));
    EXPECT_EQ(к.первая_строка, 0);
    EXPECT_EQ(к.строк, static_cast<int>(д.таблицы[k].строки.size()));
    EXPECT_DOUBLE_EQ(к.верх_мм, Верх_таблиц_мм());
    EXPECT_EQ(к.размер, 12);  // a short week is set at the largest size
    if (k < 3) {
      EXPECT_NEAR(к.верх_мм + к.Высота(), Низ(kАльбомный), 0.01) << "the week fills the page";
      EXPECT_GT(к.высота_заголовка_мм, 0);
    } else {
      EXPECT_LT(к.верх_мм + к.Высота(), Низ(kАльбомный) - 100) << "a list keeps its height";
      EXPECT_EQ(к.высота_заголовка_мм, 0);
    }
  }
  // Without the school, the title has no empty part.
  д.школа.clear();
  EXPECT_EQ(Заголовок_листа(д), "Расписание классов — 01.09.2025");
}

TEST(Раскладка_печати, длинная_неделя_мельче_но_на_одной_странице) {
  const std::string длинный(100, 'ж');
  Документ_печати д{.что = "Расписание классов"};
  д.таблицы.push_back(Таблица("5А", 7, длинный + " " + длинный));
  const auto страницы = Разложить_по_страницам(д, kКнижный, false);
  ASSERT_EQ(страницы.size(), 1u);
  const auto& к = страницы[0].куски[0];
  EXPECT_LT(к.размер, 12);
  EXPECT_GE(к.размер, 7);
  EXPECT_LE(к.верх_мм + к.Высота(), Низ(kКнижный) + 0.01);
}

// Every body row of every table exactly once, in order, none below the page's foot,
// pieces of one page one under another.
void Проверить_раскладку(const Документ_печати& д, const std::vector<Страница_печати>& страницы,
                         Размер_листа лист) {
  std::vector<int> следующая(д.таблицы.size(), 0);
  for (const auto& с : страницы) {
    double низ_прежнего = Верх_таблиц_мм();
    for (const auto& к : с.куски) {
      EXPECT_GE(к.верх_мм + 1e-9, низ_прежнего);
      EXPECT_LE(к.верх_мм + к.Высота(), Низ(лист) + 0.01);
      низ_прежнего = к.верх_мм + к.Высота();
      EXPECT_EQ(к.первая_строка, следующая[к.таблица]);
      EXPECT_EQ(к.продолжение, к.первая_строка > 0);
      EXPECT_GT(к.высота_шапки_мм, 0) << "the header row on every page";
      EXPECT_EQ(static_cast<int>(к.высоты_строк_мм.size()), к.строк);
      EXPECT_NEAR(std::accumulate(к.ширины_столбцов_мм.begin(), к.ширины_столбцов_мм.end(), 0.0),
                  лист.ширина_мм, 0.01);
      следующая[к.таблица] += к.строк;
    }
  }
  for (std::size_t i = 0; i < д.таблицы.size(); ++i)
    EXPECT_EQ(следующая[i], static_cast<int>(д.таблицы[i].строки.size())) << i;
}

TEST(Раскладка_печати, несколько_на_странице_одна_под_другой) {
  Документ_печати д{.что = "Расписание преподавателей"};
  for (int i = 1; i <= 10; ++i)
    д.таблицы.push_back(Таблица("Учитель " + std::to_string(i), 6, "5А, Математика"));
  for (Размер_листа лист : {kАльбомный, kКнижный}) {
    const auto страницы = Разложить_по_страницам(д, лист, true);
    Проверить_раскладку(д, страницы, лист);
    EXPECT_LT(страницы.size(), 5u);
    EXPECT_GT(страницы[0].куски.size(), 2u);
    for (const auto& с : страницы)
      for (const auto& к : с.куски) {
        EXPECT_EQ(к.размер, 8);
        EXPECT_FALSE(к.продолжение);  // short tables are never split
      }
  }
}

TEST(Раскладка_печати, таблица_длиннее_страницы_продолжается_с_шапкой) {
  Документ_печати д{.что = "Замены уроков"};
  д.таблицы.push_back(Таблица("Замены", 200, "Иванова-Петрова Мария01", false));
  for (bool несколько : {false, true}) {
    const auto страницы = Разложить_по_страницам(д, kКнижный, несколько);
    ASSERT_GT(страницы.size(), 2u);
    Проверить_раскладку(д, страницы, kКнижный);
    EXPECT_GT(страницы[0].куски[0].высота_заголовка_мм, 0);
    EXPECT_EQ(страницы[1].куски[0].высота_заголовка_мм, 0);
  }
}

TEST(Раскладка_печати, пустой_документ_одна_страница_с_сообщением) {
  Документ_печати д{.что = "Замены уроков", .если_пусто = "На этот день замен нет."};
  const auto страницы = Разложить_по_страницам(д, kКнижный, false);
  ASSERT_EQ(страницы.size(), 1u);
  EXPECT_EQ(страницы[0].сообщение, "На этот день замен нет.");
  EXPECT_EQ(страницы[0].номер, "Страница 1 из 1");
  EXPECT_TRUE(страницы[0].куски.empty());
}

TEST(Раскладка_печати, столбцы_не_уже_слова_дни_поровну) {
  Документ_печати д{.что = "Расписание"};
  auto т = Таблица("5А", 2, "Короткий");
  т.строки[0][2] = "Обществознание-Естествознание";  // the longest word, on Tuesday
  д.таблицы.push_back(т);
  const auto к = Разложить_по_страницам(д, kАльбомный, false)[0].куски[0];
  const auto& ш = к.ширины_столбцов_мм;
  ASSERT_EQ(ш.size(), 4u);
  EXPECT_NEAR(ш[0], 4 * Символ(к.размер * kЖирный) + 2 * kПоле_ячейки_мм, 0.01)
      << "the lesson column as wide as \"Урок\" in bold";
  EXPECT_GE(ш[2], Длина_в_символах("Обществознание-Естествознание") * Символ(к.размер) +
                      2 * kПоле_ячейки_мм);
  EXPECT_DOUBLE_EQ(ш[1], ш[2]);
  EXPECT_DOUBLE_EQ(ш[3], ш[2]);
}

// The week tables hold the grid's own cells: the class grid's for a class, the
// teacher grid's for a teacher (captioned with his name alone), the room grid's
// for a room once the list is saved.
TEST(Листы_недели, таблицы_из_сеток_вкладок) {
  auto з = тест::Малая_школа(5, 7);
  з->Готовы_санитарные_ограничения = true;
  з->Готово_основное_расписание = true;
  з->Школьное_расписание(2, Час(3, 4, 7)) = 1;
  з->Расписание_предметов(2, Час(3, 4, 7)) = 2;
  з->Расписание_кабинетов(2, Час(3, 4, 7)) = 2;

  const auto классы = Таблицы_классов(*з);
  ASSERT_EQ(классы.size(), 2u);
  EXPECT_EQ(классы[1].заголовок, "6Б");
  EXPECT_EQ(классы[1].шапка, (std::vector<std::string>{"Урок", "Понедельник", "Вторник", "Среда",
                                                       "Четверг", "Пятница"}));
  ASSERT_EQ(классы[1].строки.size(), 7u);
  EXPECT_EQ(классы[1].строки[3][0], "4");
  EXPECT_EQ(классы[1].строки[3][3], "Русский язык,  Иванова И.И., Каб. 14");
  EXPECT_EQ(Таблицы_классов(*з, 2).size(), 1u);
  EXPECT_EQ(Таблицы_классов(*з, 2)[0].заголовок, "6Б");
  EXPECT_TRUE(Таблицы_классов(*з, 3).empty());

  Диалоги_по_сценарию диалоги;
  const auto учителя = Таблицы_преподавателей(*з, диалоги);
  ASSERT_EQ(учителя.size(), 2u);  // the staff teachers: the only section done
  EXPECT_EQ(учителя[0].заголовок, "Иванова И.И.");
  EXPECT_EQ(учителя[0].строки[3][3], "6Б, Русский язык");
  const auto один =
      Таблицы_преподавателей(*з, диалоги, Преподаватель{Вид_преподавателя::Штатный, 2});
  ASSERT_EQ(один.size(), 1u);
  EXPECT_EQ(один[0].заголовок, "Петров П.П.");
  EXPECT_TRUE(Таблицы_преподавателей(*з, диалоги, Преподаватель{Вид_преподавателя::Совместитель, 1})
                  .empty());

  EXPECT_TRUE(Таблицы_кабинетов(*з).empty());  // no list saved
  з->Список_кабинетов_сохранен = true;
  const auto кабинеты = Таблицы_кабинетов(*з);
  ASSERT_EQ(кабинеты.size(), 2u);
  EXPECT_EQ(кабинеты[1].заголовок, "Каб. 14");
  EXPECT_EQ(кабинеты[1].строки[3][3], "6Б, Русский язык, Иванова И.И.");
  EXPECT_TRUE(диалоги.вызовы.empty());
}

TEST(Листы_недели, наибольшая_школа_все_виды_учителей) {
  const auto з = тест::Наибольшая_школа();
  Диалоги_по_сценарию диалоги;
  EXPECT_EQ(Таблицы_классов(*з).size(), 28u);
  const auto учителя = Таблицы_преподавателей(*з, диалоги);
  EXPECT_EQ(учителя.size(), 12u + 9 + 56 + 112);
  EXPECT_EQ(Таблицы_кабинетов(*з).size(), 56u);
  EXPECT_TRUE(диалоги.вызовы.empty()) << "nobody is booked twice in an hour";
  for (const auto& т : учителя) {
    EXPECT_EQ(Длина_в_символах(т.заголовок), 23u) << т.заголовок;
    int уроков = 0;
    for (const auto& ряд : т.строки)
      for (std::size_t c = 1; c < ряд.size(); ++c) уроков += !ряд[c].empty();
    EXPECT_GT(уроков, 0) << т.заголовок;
  }
}

}  // namespace
}  // namespace korvella
