// `korvella-cli print` as a user runs it from a shell: each sheet of the largest
// school as a PDF whose text holds every table whole, one class or teacher
// alone, the day's substitutions from the plan and the log; the data file is
// only read; the usage errors and the sheets with nothing to print yet.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_files.h"
#include "substitutions/absent_teachers.h"
#include "substitutions/day_sheet.h"
#include "substitutions/substitution_log.h"
#include "tests/support/cli_process.h"
#include "tests/support/pdf_text.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/views/largest_school.h"
#include "views/print_sheets.h"

namespace korvella {
namespace {

namespace fs = std::filesystem;
using тест::Папка_данных;

bool Есть(const std::string& текст, const std::string& часть) {
  return текст.find(часть) != std::string::npos;
}

// The largest school in a data folder of its own.
struct Печать_наибольшей_школы : ::testing::Test {
  Папка_данных папка{"печать"};
  std::unique_ptr<тип_Главная_запись> з = тест::Наибольшая_школа();
  Диалоги_по_сценарию диалоги;

  void SetUp() override { папка.Записать(*з); }
  fs::path Файл(const std::string& имя) const { return папка.путь / имя; }
  // Runs `print ...` and returns the PDF's text; empty when it failed.
  std::string Напечатать(const std::string& аргументы, const std::string& имя = "лист.pdf") {
    const auto в = папка.Запустить("print " + аргументы + " --out '" + Файл(имя).string() + "'");
    EXPECT_EQ(в.код, 0) << аргументы << "\n" << в.текст;
    EXPECT_TRUE(Есть(в.текст, Файл(имя).string())) << в.текст;
    return в.код == 0 ? тест::Текст_PDF(Файл(имя)) : "";
  }
};

TEST_F(Печать_наибольшей_школы, каждый_лист_целиком_и_данные_не_меняются) {
  const std::string до = папка.Байты();
  struct Случай {
    const char* аргументы;
    std::vector<Таблица_печати> таблицы;
  } случаи[] = {
      {"classes", Таблицы_классов(*з)},
      {"classes --orientation portrait --several", Таблицы_классов(*з)},
      {"teachers --several", Таблицы_преподавателей(*з, диалоги)},
      {"teachers --orientation portrait", Таблицы_преподавателей(*з, диалоги)},
      {"rooms --several", Таблицы_кабинетов(*з)},
  };
  for (const auto& с : случаи) {
    const std::string текст = Напечатать(с.аргументы);
    const Таблица_печати* нет = тест::Первая_ненайденная(текст, с.таблицы);
    EXPECT_EQ(нет, nullptr) << с.аргументы << ": " << нет->заголовок;
  }
  EXPECT_EQ(папка.Байты(), до) << "print only reads the data file";
  EXPECT_FALSE(fs::exists(папка.Папка_программы() / "Korvella_gur22.gurdat"));
}

TEST_F(Печать_наибольшей_школы, один_класс_или_один_учитель_и_школа_в_заголовке) {
  std::string текст = Напечатать("classes --class 3 --school 'Школа № 5'");
  EXPECT_TRUE(Есть(текст, "Школа№5—Расписаниекласса—")) << текст.substr(0, 200);
  EXPECT_EQ(тест::Первая_ненайденная(текст, Таблицы_классов(*з, 3)), nullptr);
  EXPECT_FALSE(Есть(текст, "Класс04"));

  // A part-timer: the second kind.
  текст = Напечатать("teachers --teacher 2:1");
  EXPECT_EQ(тест::Первая_ненайденная(
                текст, Таблицы_преподавателей(*з, диалоги,
                                              Преподаватель{Вид_преподавателя::Совместитель, 1})),
            nullptr);
  EXPECT_FALSE(Есть(текст, "СовместительницаАнна02"));

  // The school kept by the print window heads the sheet when none is given.
  Установить_рабочий_каталог(папка.путь.string());
  Сохранить_название_школы("Гимназия  № 7 ");
  текст = Напечатать("rooms");
  EXPECT_TRUE(Есть(текст, "Гимназия№7—Расписаниекабинетов—")) << текст.substr(0, 200);
}

// Staff teacher 1 is away: his Monday lessons in Класс01 are planned to be
// covered; the log holds a substitution of a Monday gone by.
TEST_F(Печать_наибольшей_школы, замены_на_день_из_плана_и_журнала) {
  Подготовка_списка_всех_преподавателей(*з);
  const Преподаватель отсутствующий{Вид_преподавателя::Штатный, 1};
  ASSERT_TRUE(Изменить_отметку_отсутствия(*з, отсутствующий, true, диалоги));
  const Преподаватель заменяющий{Вид_преподавателя::Штатный, 112};
  int уроков = 0;
  for (const auto& у : Уроки_отсутствующих(*з))
    if (у.урок.час <= 6) {  // Monday
      Назначить_замену(*з, у.урок, отсутствующий, заменяющий);
      ++уроков;
    }
  ASSERT_GT(уроков, 0);
  папка.Записать(*з);
  Дописать_в_журнал_замен(
      папка.Папка_программы() / "Korvella_gur22.gurdat",
      Запись_журнала(43836, "Иванова-Петрова Мария08", "Иванова-Петрова Мари112", "", 2, 3));
  // (Класс02 has its lesson 3 with staff teacher 8 every day.)

  // A Monday to come (05.01.2099): the plan.
  std::string текст = Напечатать("day --date 2099-01-05");
  EXPECT_TRUE(Есть(текст, "Заменыуроков—Понедельник,05.01.2099")) << текст.substr(0, 200);
  const auto план = Замены_дня(*з, 72690, 72690, {});
  ASSERT_EQ(static_cast<int>(план.size()), уроков);
  EXPECT_EQ(тест::Первая_ненайденная(текст, {Таблица_замен_дня(план)}), nullptr);
  EXPECT_TRUE(Есть(текст, "Иванова-ПетроваМари112"));

  // The Monday of the log (06.01.2020): what was confirmed, with its subject and room.
  текст = Напечатать("day --date 2020-01-06");
  const auto журнал = Замены_дня(
      *з, 43836, 72690,
      {Запись_журнала(43836, "Иванова-Петрова Мария08", "Иванова-Петрова Мари112", "", 2, 3)});
  ASSERT_EQ(журнал.size(), 1u);
  EXPECT_FALSE(журнал[0].предмет.empty());
  EXPECT_EQ(тест::Первая_ненайденная(текст, {Таблица_замен_дня(журнал)}), nullptr);

  // A Sunday: nothing to cover.
  EXPECT_TRUE(Есть(Напечатать("day --date 2099-01-04"), "Наэтотденьзаменнет."));
  // The substitution timetable: the one teacher who covers.
  текст = Напечатать("substitutions");
  EXPECT_TRUE(Есть(текст, "Иванова-ПетроваМари112Урок"));
  EXPECT_FALSE(Есть(текст, "Иванова-ПетроваМария01Урок"));
}

TEST(Печать_в_командной_строке, ошибки_употребления_и_нечего_печатать) {
  Папка_данных папка("печать_ошибки");
  struct Случай {
    const char* аргументы;
    int код;
    const char* сказано;
  } случаи[] = {
      {"print classes", 2, "print needs --out FILE.pdf"},
      {"print week --out x.pdf", 2, "print takes one of"},
      {"print teachers --class 1 --out x.pdf", 2, "--class goes with print classes"},
      {"print classes --teacher 4:1 --out x.pdf", 2, "--teacher goes with print teachers"},
      {"print rooms --date 2025-09-01 --out x.pdf", 2, "--date goes with print day"},
      {"print teachers --teacher 5:1 --out x.pdf", 2, "--teacher takes KIND:NUM"},
      {"print teachers --teacher 4:1,4:2 --out x.pdf", 2, "--teacher takes KIND:NUM"},
      {"print day --date 2025-02-30 --out x.pdf", 2, "takes a date"},
      {"print classes --orientation upright --out x.pdf", 2, "portrait or landscape"},
      {"print classes --out x.pdf", 1, ""},  // no data file yet
  };
  for (const auto& с : случаи) {
    const auto в = папка.Запустить(с.аргументы);
    EXPECT_EQ(в.код, с.код) << с.аргументы << "\n" << в.текст;
    EXPECT_TRUE(Есть(в.текст, с.сказано)) << с.аргументы << "\n" << в.текст;
  }

  // A school without its timetables: each sheet says what it waits for.
  auto з = тест::Наибольшая_школа();
  for (auto* готово : {&з->Готовы_санитарные_ограничения, &з->Готово_расписание_спецпомещений,
                       &з->Готово_расписание_совместителей, &з->Готово_расписание_разделений,
                       &з->Готово_основное_расписание, &з->Список_кабинетов_сохранен})
    *готово = false;
  папка.Записать(*з);
  for (const char* лист : {"classes", "teachers", "rooms", "substitutions", "day"}) {
    const auto в = папка.Запустить(std::string("print ") + лист + " --out x.pdf");
    EXPECT_EQ(в.код, 1) << лист;
    EXPECT_TRUE(Есть(в.текст, "[error] ")) << лист << "\n" << в.текст;
  }
  з->Готовы_санитарные_ограничения = true;
  папка.Записать(*з);
  const fs::path pdf = папка.путь / "x.pdf";
  const auto в = папка.Запустить("print classes --class 29 --out '" + pdf.string() + "'");
  EXPECT_EQ(в.код, 1);
  EXPECT_TRUE(Есть(в.текст, "there is no class 29 (the school has 28)")) << в.текст;
  EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
}  // namespace korvella
