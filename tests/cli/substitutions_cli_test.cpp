// The substitution commands on a whole task, as a user runs them from a shell.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cli_process.h"
#include "tests/support/read_only_file.h"
#include "tests/views/xml_check.h"

namespace korvella {
namespace {

using тест::Папка_данных;

bool Есть(const std::string& текст, const std::string& часть) {
  return текст.find(часть) != std::string::npos;
}

// The first filled cell of a printed grid: row and day.
bool Первая_замена(const std::string& таблица, int& строка, int& день) {
  std::istringstream поток(таблица);
  std::string линия;
  for (int r = 0; std::getline(поток, линия); ++r) {
    if (r == 0) continue;
    std::vector<std::string> ячейки;
    std::istringstream л(линия);
    for (std::string я; std::getline(л, я, '\t');) ячейки.push_back(я);
    for (int c = 2; c < static_cast<int>(ячейки.size()); ++c)
      if (!ячейки[c].empty()) {
        строка = r;
        день = c - 1;
        return true;
      }
  }
  return false;
}

TEST(Замены_в_задаче, отсутствующие_замены_расписание_и_журнал) {
  Папка_данных папка("замены");
  const auto журнал = папка.Папка_программы() / "Korvella_gur22.gurdat";
  EXPECT_EQ(папка.Запустить("absent 4:1").код, 1);  // no task yet: nothing to plan
  ASSERT_EQ(папка.Запустить("new --seed 5 --classes 10 --tasks parttime,groups").код, 0);
  // Usage is checked before anything is read.
  EXPECT_EQ(папка.Запустить("absent 5:1").код, 2);
  EXPECT_EQ(папка.Запустить("absent 4:x").код, 2);
  EXPECT_EQ(папка.Запустить("log confirm 1").код, 2);
  EXPECT_EQ(папка.Запустить("log confirm 1 1 --date 2026-02-30").код, 2);
  EXPECT_EQ(папка.Запустить("substitute --mode 2").код, 2);

  const auto отсутствуют = папка.Запустить("absent 4:1,4:2,3:1,2:1,4:3");
  ASSERT_EQ(отсутствуют.код, 0) << отсутствуют.текст;
  EXPECT_TRUE(Есть(отсутствуют.текст, "absent: 4:1 ")) << отсутствуют.текст;
  EXPECT_TRUE(Есть(отсутствуют.текст, "\tПонедельник\t")) << отсутствуют.текст;
  const auto шестой = папка.Запустить("absent 4:4");
  EXPECT_EQ(шестой.код, 1);
  EXPECT_TRUE(Есть(шестой.текст, "превысело свое максимальное значение = 5.")) << шестой.текст;
  EXPECT_EQ(папка.Запустить("absent 4:999").код, 1);

  const auto замены = папка.Запустить("substitute --mode 1");
  EXPECT_TRUE(Есть(замены.текст, "substitute: mode 1, ")) << замены.текст;
  const auto расписание = папка.Запустить("show substitutions");
  ASSERT_EQ(расписание.код, 0);
  int строка = 0, день = 0;
  ASSERT_TRUE(Первая_замена(расписание.текст, строка, день)) << расписание.текст;

  // Read-only commands create no log.
  std::filesystem::remove(журнал);
  const auto пустой = папка.Запустить("log list");
  EXPECT_EQ(пустой.код, 0);
  EXPECT_FALSE(std::filesystem::exists(журнал));
  const std::string где = std::to_string(строка) + " " + std::to_string(день);
  const auto первое = папка.Запустить("log confirm " + где + " --date 2026-12-01 --remark Первая");
  ASSERT_EQ(первое.код, 0) << первое.текст;
  EXPECT_TRUE(Есть(первое.текст, "01.12.2026")) << первое.текст;
  EXPECT_EQ(std::filesystem::file_size(журнал), 176u);  // the missing log was made again
  const auto второе = папка.Запустить("log confirm " + где + " --date 2026-12-02");
  EXPECT_TRUE(Есть(второе.текст, "уже сделана")) << второе.текст;
  EXPECT_EQ(std::filesystem::file_size(журнал), 2u * 176);
  EXPECT_EQ(папка.Запустить("log confirm 1 99").код, 1);

  // The report of a period: one row per teacher, the totals last; the same
  // substitution logged on the 1st and the 2nd.
  const auto за_день = папка.Запустить("log report --from 2026-12-01 --to 2026-12-01");
  ASSERT_EQ(за_день.код, 0) << за_день.текст;
  EXPECT_TRUE(Есть(за_день.текст, "\t1\t0\n")) << за_день.текст;  // the substitute
  EXPECT_TRUE(Есть(за_день.текст, "\t0\t1\n")) << за_день.текст;  // the absent teacher
  EXPECT_TRUE(Есть(за_день.текст, "Итого\t\t\t1\t1\n")) << за_день.текст;
  const auto файл = папка.путь / "отчет.xml";
  const auto месяц = папка.Запустить("log report --from 2026-12-01 --out " + файл.string());
  ASSERT_EQ(месяц.код, 0) << месяц.текст;
  EXPECT_TRUE(Есть(месяц.текст, "Итого\t\t\t2\t2\n")) << месяц.текст;
  std::ifstream книга(файл);
  const std::string xml((std::istreambuf_iterator<char>(книга)), std::istreambuf_iterator<char>());
  EXPECT_EQ(тест::Ошибка_XML(xml), "");
  EXPECT_TRUE(Есть(xml, "<Data ss:Type=\"String\">Итого</Data>")) << xml.substr(0, 200);
  EXPECT_TRUE(Есть(папка.Запустить("log report --from 2027-01-01").текст, "Итого\t\t\t0\t0\n"));
  EXPECT_EQ(папка.Запустить("log report --from 2026-12-02 --to 2026-12-01").код, 2);
  EXPECT_EQ(папка.Запустить("log list --from 2026-12-01").код, 2);

  const auto список = папка.Запустить("log list");
  EXPECT_TRUE(Есть(список.текст, "     2\t    02.12.2026")) << список.текст;
  EXPECT_TRUE(Есть(список.текст, "    Первая")) << список.текст;
  const auto без_согласия = папка.Запустить("log delete 2");
  EXPECT_EQ(без_согласия.код, 1);
  EXPECT_EQ(std::filesystem::file_size(журнал), 2u * 176);
  ASSERT_EQ(папка.Запустить("log delete 2 --yes").код, 0);
  EXPECT_EQ(std::filesystem::file_size(журнал), 176u);
  EXPECT_EQ(папка.Запустить("log delete 3 --yes").код, 1);

  // Back at work: only with --yes, as his substitutions go.
  EXPECT_EQ(папка.Запустить("absent --back 4:1").код, 1);
  const auto вернулся = папка.Запустить("absent --back 4:1 --yes");
  EXPECT_EQ(вернулся.код, 0) << вернулся.текст;
  EXPECT_TRUE(Есть(вернулся.текст, "back at work")) << вернулся.текст;
  EXPECT_EQ(папка.Запустить("check").код, 0);
}

// The log grows for years: every command works on it a portion at a time, so a
// long log needs no more memory than a short one; a log the user cannot have
// written to (a folder in its place, a read-only file) is a clear refusal.
TEST(Замены_в_задаче, журнал_на_диске_длинный_папкой_и_только_для_чтения) {
  Папка_данных папка("журнал_на_диске");
  const auto журнал = папка.Папка_программы() / "Korvella_gur22.gurdat";
  ASSERT_EQ(папка.Запустить("new --seed 5 --classes 10").код, 0);
  ASSERT_EQ(папка.Запустить("absent 4:1").код, 0);
  папка.Запустить("substitute --mode 1");
  int строка = 0, день = 0;
  ASSERT_TRUE(Первая_замена(папка.Запустить("show substitutions").текст, строка, день));
  const std::string где = std::to_string(строка) + " " + std::to_string(день);

  // A long log; its oldest record has a date that is no day.
  constexpr int kЗаписей = 100'000;
  {
    std::string запись(176, '\0');
    std::ofstream ф(журнал, std::ios::binary);
    for (int i = 1; i <= kЗаписей; ++i) {
      const double дата = i == 1 ? std::nan("") : 46000.0;
      std::memcpy(запись.data(), &дата, 8);
      ф << запись;
    }
  }
  constexpr std::size_t kПамять = 40u << 20;
  const auto список = папка.Запустить_с_памятью(kПамять, "log list");
  ASSERT_EQ(список.код, 0) << список.текст.substr(0, 500);
  EXPECT_TRUE(Есть(список.текст, "\n   100000\t    09.12.2025\t")) << список.текст.substr(0, 500);
  EXPECT_TRUE(Есть(список.текст, "\n     1\t    ??.??.????\t")) << список.текст.substr(список.текст.size() - 300);
  const auto подтверждение =
      папка.Запустить_с_памятью(kПамять, "log confirm " + где + " --date 2026-12-01");
  ASSERT_EQ(подтверждение.код, 0) << подтверждение.текст;
  EXPECT_TRUE(Есть(подтверждение.текст, "the log has 100001 records")) << подтверждение.текст;
  const auto удаление = папка.Запустить_с_памятью(kПамять, "log delete 2 --yes");
  ASSERT_EQ(удаление.код, 0) << удаление.текст;
  EXPECT_TRUE(Есть(удаление.текст, "record 2 deleted, 100000 left")) << удаление.текст;
  EXPECT_EQ(std::filesystem::file_size(журнал), 100'000u * 176);
  const auto за_датой = папка.Запустить("log confirm " + где + " --date 2201-01-01");
  EXPECT_EQ(за_датой.код, 2) << за_датой.текст;

  // A folder in place of the log.
  std::filesystem::remove(журнал);
  std::filesystem::create_directories(журнал / "внутри");
  for (const std::string& команда :
       std::vector<std::string>{"log list", "log delete 1 --yes", "log confirm " + где}) {
    const auto отказ = папка.Запустить(команда);
    EXPECT_EQ(отказ.код, 1) << команда << ": " << отказ.текст;
    EXPECT_TRUE(Есть(отказ.текст, "находится папка, а не файл.")) << команда << ": " << отказ.текст;
  }
  EXPECT_TRUE(std::filesystem::is_directory(журнал / "внутри"));

  // A read-only log: nothing is appended, nothing replaced.
  std::filesystem::remove_all(журнал);
  std::ofstream(журнал, std::ios::binary) << std::string(3 * 176, '\0');
  тест::Файл_только_для_чтения только_чтение(журнал);
  if (!только_чтение.Готов()) GTEST_SKIP() << "no read-only file for root here";
  for (const std::string& команда :
       std::vector<std::string>{"log delete 1 --yes", "log confirm " + где}) {
    const auto отказ = папка.Запустить(команда);
    EXPECT_EQ(отказ.код, 1) << команда << ": " << отказ.текст;
    EXPECT_TRUE(Есть(отказ.текст, "Не записывается журнал замен преподавателей"))
        << команда << ": " << отказ.текст;
  }
  EXPECT_EQ(std::filesystem::file_size(журнал), 3u * 176);
  EXPECT_EQ(std::filesystem::status(журнал).permissions() & std::filesystem::perms::owner_write,
            std::filesystem::perms::none);
}

// `show absent` shows the tab's grid: once the special-room teachers were
// rebuilt, the all-teachers list is made anew and nobody is absent any more.
TEST(Замены_в_задаче, показ_отсутствующих_после_перестройки_спецпреподавателей) {
  Папка_данных папка("показ_отсутствующих");
  ASSERT_EQ(папка.Запустить("new --seed 4 --tasks rooms --classes 10").код, 0);
  ASSERT_EQ(папка.Запустить("special-teachers --seed 4").код, 0);
  const auto никого = папка.Запустить("show absent").текст;
  ASSERT_EQ(папка.Запустить("absent 4:1").код, 0);
  EXPECT_NE(папка.Запустить("show absent").текст, никого);
  ASSERT_EQ(папка.Запустить("special-teachers --seed 4 --yes").код, 0);
  EXPECT_EQ(папка.Запустить("show absent").текст, никого);
}

}  // namespace
}  // namespace korvella
