// `import` and `export-lists` run as a user would from a shell: a school's lists
// go out and come back as the same data and the same files, a refused file
// changes nothing, and the chain goes on from the step to a checked timetable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/cli_process.h"

namespace korvella {
namespace {

namespace fs = std::filesystem;

std::string Прочитать(const fs::path& путь) {
  std::ifstream файл(путь, std::ios::binary);
  std::stringstream с;
  с << файл.rdbuf();
  return с.str();
}

void Записать(const fs::path& путь, const std::string& текст) {
  std::ofstream(путь, std::ios::binary) << текст;
}

constexpr const char* kСписки[] = {"classes", "subjects", "curriculum", "teachers"};

TEST(Списки_из_файлов, экспорт_импорт_и_снова_экспорт_дают_те_же_файлы_и_данные) {
  const тест::Папка_данных д("lists_round_trip");
  ASSERT_EQ(д.Запустить("new --seed 5 --classes 12").код, 0);
  const fs::path первый = д.путь / "первый", второй = д.путь / "второй";
  const auto вывод = д.Запустить("export-lists --out " + первый.string());
  ASSERT_EQ(вывод.код, 0) << вывод.текст;
  EXPECT_TRUE(Прочитать(первый / "classes.tsv").starts_with("\tКласс\tПараллель\n1\t11-А\t1\n"));

  // Back over the finished task only with --yes; nothing changes without it.
  const std::string до = д.Байты();
  const auto без_согласия = д.Запустить("import subjects " + (первый / "subjects.tsv").string());
  EXPECT_EQ(без_согласия.код, 1);
  EXPECT_NE(без_согласия.текст.find("Переходить к шагу = 23? Будут очищены"), std::string::npos);
  EXPECT_EQ(д.Байты(), до);

  for (const char* список : kСписки) {
    const std::string файл = (первый / (std::string(список) + ".tsv")).string();
    const auto итог = д.Запустить("import " + std::string(список) + " " + файл + " --yes");
    ASSERT_EQ(итог.код, 0) << итог.текст;
    if (std::string(список) == "classes") {
      // The classes come before everything else: the chain is run on to step 23.
      ASSERT_EQ(д.Запустить("continue --seed 5").код, 0);
    }
  }
  const auto дальше = д.Запустить("continue --seed 6");
  ASSERT_EQ(дальше.код, 0) << дальше.текст;
  EXPECT_EQ(д.Запустить("check").код, 0);
  ASSERT_EQ(д.Запустить("export-lists --out " + второй.string()).код, 0);
  for (const char* список : kСписки) {
    const std::string файл = std::string(список) + ".tsv";
    EXPECT_EQ(Прочитать(второй / файл), Прочитать(первый / файл)) << файл;
  }
  // An existing file is replaced only with --yes.
  EXPECT_EQ(д.Запустить("export-lists --out " + второй.string()).код, 1);
}

TEST(Списки_из_файлов, отказанный_файл_не_меняет_ничего) {
  const тест::Папка_данных д("lists_refused");
  ASSERT_EQ(д.Запустить("new --seed 3").код, 0);
  const fs::path папка = д.путь / "списки";
  ASSERT_EQ(д.Запустить("export-lists --out " + папка.string()).код, 0);
  std::string классы = Прочитать(папка / "classes.tsv");
  const std::string класс = "11-А";
  классы.replace(классы.find(класс), класс.size(), "Одиннадцатый-А");
  Записать(папка / "длинный.tsv", классы);
  Записать(папка / "двоичный.tsv", "\xFF\xFE\t1\n");

  const std::string до = д.Байты();
  const auto длинный = д.Запустить("import classes " + (папка / "длинный.tsv").string() + " --yes");
  EXPECT_EQ(длинный.код, 1);
  EXPECT_NE(длинный.текст.find("import refused: Количество знаков в названии \"Класс\" под номером "
                               "1 превышает допустимое значение = 7. (line 2, cell 2)"),
            std::string::npos)
      << длинный.текст;
  const auto двоичный = д.Запустить("import classes " + (папка / "двоичный.tsv").string());
  EXPECT_EQ(двоичный.код, 1);
  EXPECT_NE(двоичный.текст.find("is not UTF-8 text"), std::string::npos);
  EXPECT_EQ(д.Байты(), до);

  EXPECT_EQ(д.Запустить("import rooms x.tsv").код, 2);
  EXPECT_EQ(д.Запустить("export-lists").код, 2);
}

TEST(Списки_из_файлов, шаг_ещё_не_пройденный_не_принимает_списка) {
  const тест::Папка_данных д("lists_too_early");
  const fs::path файл = д.путь / "subjects.tsv";
  Записать(файл, "\tПредмет\n1\tАлгебра\n");
  const auto итог = д.Запустить("import subjects " + файл.string());
  EXPECT_EQ(итог.код, 1);
  EXPECT_NE(итог.текст.find("has not reached step 23"), std::string::npos) << итог.текст;
  EXPECT_NE(д.Запустить("export-lists --out " + (д.путь / "пусто").string()).код, 0);
}

}  // namespace
}  // namespace korvella
