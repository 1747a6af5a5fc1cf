// A whole new task through the command-line program, then its check command and
// the same check in process on the stored record.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/main_record.h"
#include "tests/support/cli_process.h"
#include "timetable/timetable_check.h"

namespace korvella {
namespace {

namespace fs = std::filesystem;

using тест::Папка_данных;

TEST(Вся_задача, от_новой_задачи_до_проверенного_расписания) {
  for (const auto& [классов, режим, зерно] :
       {std::tuple{5, "5x7", 3}, {20, "6x6", 11}, {28, "6x6", 7}, {28, "5x7", 2}}) {
    SCOPED_TRACE(std::to_string(классов) + " " + режим);
    Папка_данных папка(std::to_string(классов) + режим);
    const auto новая = папка.Запустить("new --seed " + std::to_string(зерно) + " --classes " +
                                       std::to_string(классов) + " --mode " + режим);
    EXPECT_EQ(новая.код, 0) << новая.текст;
    EXPECT_NE(новая.текст.find("(29)  calculated, "), std::string::npos) << новая.текст;
    EXPECT_NE(новая.текст.find(", iterations "), std::string::npos);
    EXPECT_NE(новая.текст.find(", attempt "), std::string::npos);

    const auto проверка = папка.Запустить("check");
    EXPECT_EQ(проверка.код, 0) << проверка.текст;
    EXPECT_NE(проверка.текст.find("check passed"), std::string::npos);

    const auto з = папка.Прочитать();
    ASSERT_TRUE(з);
    EXPECT_TRUE(з->Готово_основное_расписание);
    EXPECT_EQ(з->Количество_классов_в_школе, классов);
    const auto итог = Проверка_основного_расписания(*з);
    EXPECT_TRUE(итог.Верно()) << итог.нарушения.front();
    EXPECT_GT(итог.уроков, 0);
  }
}

// Every optional task: the even layout of this school's days off leaves no week
// (its 66 attempts once ended in the attempt without days off); laid out where
// the classes can spare the teachers, a week comes with every day off kept.
TEST(Вся_задача, все_задачи_и_выходные_по_свободным_часам) {
  Папка_данных папка("выходные");
  const auto новая = папка.Запустить(
      "new --seed 16 --classes 17 --mode 6x6 --tasks rooms,parttime,streams,groups");
  EXPECT_EQ(новая.код, 0) << новая.текст;
  EXPECT_NE(новая.текст.find(", days off by free hours, gaps "), std::string::npos) << новая.текст;
  const auto проверка = папка.Запустить("check");
  EXPECT_EQ(проверка.код, 0) << проверка.текст;
}

// The bans go to teachers the step allows, never beyond its maximum, the same
// ones for the same seed, and the timetable still passes the check.
TEST(Вся_задача, запреты_на_первый_урок_с_командной_строки) {
  auto Запреты = [](const тип_Главная_запись& з) {
    std::vector<int> у;
    for (int t = 1; t <= з.Количество_шатных_преподавателей; ++t)
      if (з.Вектор_штатных_отказников_школы_от_первого_урока(t) == 1) у.push_back(t);
    return у;
  };
  std::vector<int> первые;
  for (const char* запретов : {"100", "100", "1"}) {
    SCOPED_TRACE(запретов);
    Папка_данных папка("запреты");
    const auto новая = папка.Запустить(
        "new --seed 6 --classes 23 --mode 6x6 --tasks parttime,streams --first-lesson-bans " +
        std::string(запретов));
    EXPECT_EQ(новая.код, 0) << новая.текст;
    EXPECT_EQ(папка.Запустить("check").код, 0);
    const auto з = папка.Прочитать();
    ASSERT_TRUE(з);
    const auto запреты = Запреты(*з);
    for (int t : запреты) EXPECT_LT(з->Список_преподавателей(t).Нагрузка, 18) << t;
    if (std::string(запретов) == "1") {
      EXPECT_EQ(запреты.size(), 1u);
      continue;
    }
    EXPECT_EQ(static_cast<int>(запреты.size()), з->Максимум_запретов_на_первый_урок);
    EXPECT_NE(новая.текст.find("все же будет запрет на первый урок? -> Да"), std::string::npos);
    EXPECT_NE(новая.текст.find("--first-lesson-bans: " + std::to_string(запреты.size()) +
                               " of 100 given"),
              std::string::npos)
        << новая.текст;
    if (первые.empty())
      первые = запреты;
    else
      EXPECT_EQ(запреты, первые);
  }
}

// `diagnose` reads the data file only: a sound task passes, and a teacher given
// the lessons of two whole classes is named.
TEST(Вся_задача, diagnose_называет_перегруженного_преподавателя) {
  Папка_данных папка("диагноз");
  const auto пусто = папка.Запустить("diagnose");
  EXPECT_EQ(пусто.код, 1) << пусто.текст;
  EXPECT_FALSE(fs::exists(папка.Файл()));

  const auto новая = папка.Запустить(
      "new --seed 4 --classes 10 --tasks rooms,parttime,streams,groups --first-lesson-bans 9");
  ASSERT_EQ(новая.код, 0) << новая.текст;
  EXPECT_EQ(новая.текст.find("[diagnosis]"), std::string::npos) << новая.текст;
  const auto здоровая = папка.Запустить("diagnose");
  EXPECT_EQ(здоровая.код, 0) << здоровая.текст;
  EXPECT_NE(здоровая.текст.find("every condition holds (steps 8, 13, 17, 22, 29)"),
            std::string::npos)
      << здоровая.текст;

  auto з = папка.Прочитать();
  ASSERT_TRUE(з);
  for (int k = 1; k <= з->Количество_учебных_нагрузок; ++k)
    if (з->Таблица_нагрузок(k).Класс <= 2) з->Таблица_нагрузок(k).Преподаватель = 1;
  папка.Записать(*з);
  const std::string байты = папка.Байты();
  const auto больная = папка.Запустить("diagnose");
  EXPECT_EQ(больная.код, 1);
  const std::string имя = з->Список_преподавателей(1).ФИО.Текст();
  EXPECT_NE(больная.текст.find("[diagnosis] step 29: Преподаватель \"" + имя + "\": уроков "),
            std::string::npos)
      << больная.текст;
  EXPECT_NE(больная.текст.find("condition(s) fail (steps 8, 13, 17, 22, 29)"), std::string::npos);
  EXPECT_EQ(папка.Байты(), байты);
}

TEST(Вся_задача, проверка_отвергает_испорченное_расписание) {
  Папка_данных папка("порча");
  ASSERT_EQ(папка.Запустить("new --seed 4 --classes 10").код, 0);
  auto з = папка.Прочитать();
  ASSERT_TRUE(з);
  // The same teacher in two classes at once.
  з->Школьное_расписание(2, 3) = з->Школьное_расписание(1, 3);
  папка.Записать(*з);
  const auto проверка = папка.Запустить("check");
  EXPECT_EQ(проверка.код, 1);
  EXPECT_NE(проверка.текст.find("check failed"), std::string::npos) << проверка.текст;
  EXPECT_NE(проверка.текст.find("also teaches class"), std::string::npos) << проверка.текст;
}

}  // namespace
}  // namespace korvella
