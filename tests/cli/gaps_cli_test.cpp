// The teachers' gaps through the program as a user runs it: step 29 reduces them
// unless told not to, `stats` prints them, `improve` reduces them again and asks
// before it undoes the rooms planned on the week.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>

#include "cli/check_command.h"
#include "core/main_record.h"
#include "tests/support/cli_process.h"
#include "timetable/gap_reduction.h"
#include "timetable/timetable_check.h"
#include "views/teacher_gaps.h"

namespace korvella {
namespace {

using тест::Папка_данных;

bool Есть(const std::string& текст, const std::string& часть) {
  return текст.find(часть) != std::string::npos;
}

// "gaps A -> B" of a line: {A, B}; {-1, -1} when there is none.
std::pair<int, int> Окна_до_и_после(const std::string& текст) {
  std::smatch м;
  if (!std::regex_search(текст, м, std::regex("gaps (\\d+) -> (\\d+)"))) return {-1, -1};
  return {std::stoi(м[1]), std::stoi(м[2])};
}

int Окна_штатных(const тип_Главная_запись& з) { return Окна_школы_по_записи(з).штатных.окон; }

bool Та_же_неделя(const тип_Главная_запись& а, const тип_Главная_запись& б) {
  return std::memcmp(&а.Школьное_расписание, &б.Школьное_расписание, sizeof а.Школьное_расписание) == 0 &&
         std::memcmp(&а.Расписание_предметов, &б.Расписание_предметов, sizeof а.Расписание_предметов) == 0;
}

TEST(Окна_в_задаче, шаг_29_уменьшает_окна_и_повторяется_по_зерну) {
  Папка_данных без("без_уменьшения"), с("с_уменьшением"), ещё("ещё_раз");
  const auto исходная = без.Запустить("new --seed 3 --classes 10 --mode 6x6 --no-improve");
  ASSERT_EQ(исходная.код, 0) << исходная.текст;
  EXPECT_FALSE(Есть(исходная.текст, "gaps")) << исходная.текст;
  const auto уменьшенная = с.Запустить("new --seed 3 --classes 10 --mode 6x6");
  ASSERT_EQ(уменьшенная.код, 0) << уменьшенная.текст;
  const auto [до, после] = Окна_до_и_после(уменьшенная.текст);
  ASSERT_GE(до, 0) << уменьшенная.текст;
  EXPECT_LT(после, до);
  EXPECT_TRUE(Есть(уменьшенная.текст, "(29)  calculated, ")) << уменьшенная.текст;

  const auto a = без.Прочитать(), b = с.Прочитать();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(Окна_штатных(*a), до);
  EXPECT_EQ(Окна_штатных(*b), после);
  EXPECT_EQ(с.Запустить("check").код, 0);
  ASSERT_EQ(ещё.Запустить("new --seed 3 --classes 10 --mode 6x6").код, 0);
  EXPECT_TRUE(Та_же_неделя(*ещё.Прочитать(), *b));

  const auto статистика = с.Запустить("stats");
  EXPECT_EQ(статистика.код, 0) << статистика.текст;
  EXPECT_TRUE(Есть(статистика.текст, "staff teachers: ")) << статистика.текст;
  EXPECT_TRUE(Есть(статистика.текст, ", " + std::to_string(после) + " gaps, "))
      << статистика.текст;
  EXPECT_TRUE(Есть(статистика.текст, "all teachers: ")) << статистика.текст;
}

TEST(Окна_в_задаче, improve_уменьшает_окна_готовой_недели) {
  Папка_данных папка("improve");
  EXPECT_EQ(папка.Запустить("improve").код, 1);  // no task at all
  ASSERT_EQ(папка.Запустить("new --seed 5 --classes 20 --mode 5x7 --tasks parttime,streams "
                            "--first-lesson-bans 30 --no-improve")
                .код,
            0);
  const auto было = папка.Прочитать();
  ASSERT_TRUE(было);
  const auto уменьшение = папка.Запустить("improve --seconds 2");
  ASSERT_EQ(уменьшение.код, 0) << уменьшение.текст;
  const auto [до, после] = Окна_до_и_после(уменьшение.текст);
  EXPECT_EQ(до, Окна_штатных(*было));
  EXPECT_LT(после, до);
  EXPECT_TRUE(Есть(уменьшение.текст, "[message] Окон у преподавателей за неделю было " +
                                         std::to_string(до) + ", стало " + std::to_string(после)))
      << уменьшение.текст;
  const auto стало = папка.Прочитать();
  EXPECT_EQ(Окна_штатных(*стало), после);
  // The optional timetables stay as they were.
  EXPECT_EQ(std::memcmp(&было->Расписание_для_совместителей, &стало->Расписание_для_совместителей,
                        sizeof было->Расписание_для_совместителей),
            0);
  EXPECT_EQ(std::memcmp(&было->Расписание_для_потоков, &стало->Расписание_для_потоков,
                        sizeof было->Расписание_для_потоков),
            0);
  EXPECT_EQ(папка.Запустить("check").код, 0);

  const auto ошибка = папка.Запустить("improve --seconds 0");
  EXPECT_EQ(ошибка.код, 2);
  EXPECT_TRUE(Есть(ошибка.текст, "--seconds takes a number of seconds above 0")) << ошибка.текст;
}

// Rooms rest on the week: without --yes nothing changes, with it the week gets
// better and the rooms are given afresh.
TEST(Окна_в_задаче, improve_спрашивает_перед_сбросом_кабинетов) {
  Папка_данных папка("improve_кабинеты");
  ASSERT_EQ(папка.Запустить("new --seed 2 --classes 10 --mode 6x6 --no-improve").код, 0);
  ASSERT_EQ(папка.Запустить("rooms").код, 0);
  const std::string байты = папка.Байты();
  const auto отказ = папка.Запустить("improve");
  EXPECT_EQ(отказ.код, 1);
  EXPECT_TRUE(Есть(отказ.текст, "Кабинеты и замены преподавателей составлены по текущему "
                                "расписанию")) << отказ.текст;
  EXPECT_EQ(папка.Байты(), байты);

  const auto согласие = папка.Запустить("improve --yes");
  ASSERT_EQ(согласие.код, 0) << согласие.текст;
  // The lessons lose their rooms; the list of rooms stays for the next distribution.
  const auto з = папка.Прочитать();
  EXPECT_TRUE(з->Список_кабинетов_сохранен);
  for (int c = 1; c <= з->Количество_классов_в_школе; ++c)
    for (int h = 1; h <= 36; ++h) ASSERT_EQ(з->Расписание_кабинетов(c, h), 0);
  const auto проверка = папка.Запустить("check");
  EXPECT_EQ(проверка.код, 0) << проверка.текст;
}

// Whole tasks with the optional timetables and first-lesson bans, made by the
// program without the reduction: every move the reduction carries out leaves a
// main timetable the check accepts, and the reduced week passes every check the
// program knows, the optional timetables' included.
TEST(Окна_в_задаче, каждый_ход_на_целых_задачах_держит_проверку) {
  for (const char* задача :
       {"--classes 20 --mode 6x6 --tasks rooms,parttime,streams,groups --seed 4",
        "--classes 28 --mode 5x7 --tasks parttime,streams,groups --first-lesson-bans 112 --seed 9",
        "--classes 10 --mode 5x7 --first-lesson-bans 112 --seed 2"}) {
    SCOPED_TRACE(задача);
    Папка_данных папка("ходы");
    const auto новая = папка.Запустить(std::string("new --no-improve ") + задача);
    ASSERT_EQ(новая.код, 0) << новая.текст;
    auto з = папка.Прочитать();
    auto после_хода = std::make_unique<тип_Главная_запись>(*з);
    Параметры_уменьшения_окон п;
    п.ходов = 150'000;
    п.секунд = 0;
    int ходов = 0;
    п.после_хода = [&](const Готовая_неделя& неделя, const Ход_недели&) {
      ++ходов;
      неделя.Записать(*после_хода);
      const auto итог = Проверка_основного_расписания(*после_хода);
      ASSERT_TRUE(итог.Верно()) << итог.нарушения.front();
    };
    const auto итог = Уменьшение_окон_преподавателей(*з, п);
    EXPECT_GT(ходов, 1000);
    EXPECT_LT(итог.после, итог.до);
    for (const auto& т : cli::Проверяемые_расписания()) {
      if (!т.построено(*з)) continue;
      const auto проверка = т.проверить(*з);
      EXPECT_TRUE(проверка.Верно()) << т.название << ": " << проверка.нарушения.front();
    }
  }
}

}  // namespace
}  // namespace korvella
