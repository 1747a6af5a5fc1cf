#include "substitutions/substitution_report.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/dates.h"
#include "tests/substitutions/substitutions_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_folder.h"
#include "tests/views/xml_check.h"
#include "views/spreadsheet_writer.h"

namespace korvella {

void PrintTo(const Строка_отчета_о_заменах& с, std::ostream* os) {
  *os << с.вид << ":" << с.номер << " " << с.имя << " " << с.провёл << "/" << с.пропустил;
}

namespace {

using namespace тест;
namespace fs = std::filesystem;

double Дата(int год, int месяц, int день) { return Дата_из_гражданской(год, месяц, день); }

// March 2026 of the fixture's school, where staff teacher 2 shares his name with
// divided-group teacher 1.
struct Отчет_за_март : ::testing::Test {
  std::unique_ptr<тип_Главная_запись> з = Школа_для_замен();
  тест::Временная_папка папка{"korvella_report"};
  fs::path журнал = папка / "Korvella_gur22.gurdat";
  const double с = Дата(2026, 3, 1);
  const double по = Дата(2026, 3, 31);

  void SetUp() override { з->Список_преподавателей(2).ФИО = "Смирнова С.С."; }
  void Записать(double дата, const std::string& кого, const std::string& кем, int класс, int урок) {
    Дописать_в_журнал_замен(журнал, Запись_журнала(дата, кого, кем, "", класс, урок));
  }
};

TEST_F(Отчет_за_март, суммы_по_преподавателям_и_видам_без_записей_вне_периода_и_обрывка) {
  const double пн = Дата(2026, 3, 2);                                 // a Monday
  Записать(Дата(2026, 2, 28), "Иванова И.И.", "Сидоров С.С.", 1, 1);  // before the period
  Записать(пн, "Иванова И.И.", "Сидоров С.С.", 1, 1);
  // "Смирнова С.С." is two teachers: the class and lesson tell which one was away.
  Записать(пн, "Смирнова С.С.", "Волков В.В.", 2, 1);   // staff 2 teaches 6Б Monday lesson 1
  Записать(пн, "Смирнова С.С.", "Иванова И.И.", 2, 3);  // divided 1 teaches 6Б lesson 3
  // A name no list holds (any more) stands as written.
  Записать(Дата(2026, 3, 31), "Кузнецова К.К.", "Уволенный У.У.", 1, 1);
  Записать(Дата(2026, 4, 1), "Иванова И.И.", "Сидоров С.С.", 1, 1);  // after it
  {
    // An interrupted write leaves a torn record at the end.
    std::ofstream хвост(журнал, std::ios::binary | std::ios::app);
    хвост << std::string(100, '\x7f');
  }

  const Отчет_о_заменах отчет = Отчет_о_заменах_из_журнала(*з, журнал, с, по);
  const std::vector<Строка_отчета_о_заменах> ожидаются = {
      {1, 1, "Сидоров С.С.", 1, 0},   {2, 1, "Кузнецова К.К.", 0, 1}, {3, 1, "Смирнова С.С.", 0, 1},
      {3, 2, "Волков В.В.", 1, 0},    {4, 1, "Иванова И.И.", 1, 1},   {4, 2, "Смирнова С.С.", 0, 1},
      {0, 0, "Уволенный У.У.", 1, 0},
  };
  EXPECT_EQ(отчет.строки, ожидаются);
  EXPECT_EQ(отчет.провёл, 4);
  EXPECT_EQ(отчет.пропустил, 4);

  const Строковая_таблица т = Таблица_отчета_о_заменах(отчет);
  ASSERT_EQ(т.Строк(), 1 + 7 + 1);
  EXPECT_EQ(т.Ячейка(3, 0), "Заменил уроков");
  EXPECT_EQ(т.Ячейка(0, 5), "Штатный");
  EXPECT_EQ(т.Ячейка(1, 7), "");  // no number for a name no list holds
  EXPECT_EQ(т.Ячейка(0, 7), "—");
  EXPECT_EQ(т.Ячейка(0, 8), "Итого");
  EXPECT_EQ(т.Ячейка(3, 8), "4");
  EXPECT_EQ(т.Ячейка(4, 8), "4");

  // One day: the first of the period only; an empty period has just its totals.
  EXPECT_EQ(Отчет_о_заменах_из_журнала(*з, журнал, пн, пн).провёл, 3);
  const auto пусто = Отчет_о_заменах_из_журнала(*з, журнал, Дата(2026, 5, 1), Дата(2026, 5, 31));
  EXPECT_TRUE(пусто.строки.empty());
  EXPECT_EQ(Таблица_отчета_о_заменах(пусто).Строк(), 2);
  // No log at all: no records.
  EXPECT_TRUE(Отчет_о_заменах_из_журнала(*з, папка / "нет", с, по).строки.empty());
}

TEST_F(Отчет_за_март, таблица_Excel_с_числами_и_вывод_в_документы_с_вопросом) {
  Записать(Дата(2026, 3, 2), "Иванова И.И.", "Сидоров С.С.", 1, 1);
  const Отчет_о_заменах отчет = Отчет_о_заменах_из_журнала(*з, журнал, с, по);
  std::string текст;
  for (const std::string& строка :
       Строки_таблицы_Excel(Таблица_отчета_о_заменах(отчет), Ширины_отчета_о_заменах(), "x"))
    текст += строка + "\r\n";
  EXPECT_EQ(тест::Ошибка_XML(текст), "");
  EXPECT_NE(текст.find("<Data ss:Type=\"String\">Пропустил уроков</Data>"), std::string::npos);
  EXPECT_NE(текст.find("<Data ss:Type=\"String\">Сидоров С.С.</Data>"), std::string::npos);
  EXPECT_NE(текст.find("<Data ss:Type=\"Number\">1</Data>"), std::string::npos);
  EXPECT_NE(текст.find("ss:Width=\"180.0\""), std::string::npos);

  // The Documents folder of the test program: written, then replaced only after "Да".
  EXPECT_EQ(Имя_файла_отчета_о_заменах(с, по), "Отчет о заменах 01.03.2026 - 31.03.2026.xml");
  const fs::path файл = Путь_в_папке_документов(Имя_файла_отчета_о_заменах(с, по));
  Диалоги_по_сценарию диалоги;
  EXPECT_TRUE(Вывод_отчета_о_заменах(отчет, диалоги));
  EXPECT_TRUE(fs::exists(файл));
  EXPECT_EQ(диалоги.Тексты(Диалоги_по_сценарию::Вид::Сообщение).back(),
            "Отчет о заменах записан в файл «" + файл.string() + "».");
  fs::resize_file(файл, 0);
  диалоги.Ответить(false);
  EXPECT_FALSE(Вывод_отчета_о_заменах(отчет, диалоги));
  EXPECT_TRUE(диалоги.вызовы.back().об_утрате_данных);
  EXPECT_EQ(fs::file_size(файл), 0u);
}

TEST(Даты, месяц_и_день_недели) {
  struct Случай {
    int год, месяц, день, день_недели, последний;
  };
  for (const Случай& с :
       {Случай{2026, 3, 2, 1, 31}, Случай{2024, 2, 29, 4, 29}, Случай{2023, 2, 14, 2, 28},
        Случай{2026, 12, 31, 4, 31}, Случай{1899, 12, 30, 6, 31}}) {
    const double дата = Дата(с.год, с.месяц, с.день);
    EXPECT_EQ(День_недели(дата), с.день_недели) << с.год << "-" << с.месяц << "-" << с.день;
    EXPECT_EQ(Начало_месяца(дата), Дата(с.год, с.месяц, 1));
    EXPECT_EQ(Конец_месяца(дата), Дата(с.год, с.месяц, с.последний));
    const Гражданская_дата г = Разложить_дату(дата + 0.75);
    EXPECT_EQ(г.год * 10000 + г.месяц * 100 + г.день, с.год * 10000 + с.месяц * 100 + с.день);
  }
  EXPECT_EQ(Дата(1899, 12, 30), 0.0);
}

}  // namespace
}  // namespace korvella
