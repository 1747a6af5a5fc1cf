// Whole tasks with divided groups through the command-line program, and its
// check of the divided-group tables.
#include <gtest/gtest.h>

#include <string>

#include "core/main_record.h"
#include "tests/support/cli_process.h"

namespace korvella {
namespace {

using тест::Папка_данных;

bool Есть(const std::string& текст, const std::string& что) {
  return текст.find(что) != std::string::npos;
}

TEST(Задача_с_разделениями, от_новой_задачи_до_проверки_и_порча_таблиц) {
  // Two whole tasks of different sizes and week modes, each with the divided-group task and its
  // own seed.
  for (const auto& [классов, режим, зерно] : {std::tuple{5, "6x6", 2}, {28, "5x7", 5}}) {
    SCOPED_TRACE(std::to_string(классов) + " " + режим);
    Папка_данных папка("разделения" + std::to_string(классов));
    const auto новая = папка.Запустить("new --seed " + std::to_string(зерно) +
                                       " --tasks groups --classes " + std::to_string(классов) +
                                       " --mode " + режим);
    EXPECT_EQ(новая.код, 0) << новая.текст;
    // The `new` run must report its step 22 as calculated, with the runs and relaxations it took.
    EXPECT_TRUE(Есть(новая.текст, "(22)  calculated, ")) << новая.текст;
    EXPECT_TRUE(Есть(новая.текст, ", runs ")) << новая.текст;
    EXPECT_TRUE(Есть(новая.текст, ", relaxations ")) << новая.текст;
    const auto проверка = папка.Запустить("check");
    EXPECT_EQ(проверка.код, 0) << проверка.текст;
    EXPECT_TRUE(Есть(проверка.текст, "divided-group loads: ")) << проверка.текст;
    EXPECT_TRUE(Есть(проверка.текст, "divided-group timetable: ")) << проверка.текст;

    // A divided lesson moved onto a main lesson of its class.
    auto з = папка.Прочитать();
    ASSERT_TRUE(з);
    // Scans class 1 from hour 1 for its first divided lesson; the loop stops at hour 36, and the
    // assertion below fails if none was found.
    int h = 1;
    while (з->Расписание_для_разделений(1, h) == 0 && h < 36) ++h;
    ASSERT_NE(з->Расписание_для_разделений(1, h), 0);
    // The first hour of class 1 that holds a main lesson.
    int главный = 1;
    while (з->Школьное_расписание(1, главный) == 0) ++главный;
    // Swapping the subject and its teacher together moves the divided lesson onto that main
    // lesson's hour.
    std::swap(з->Расписание_для_разделений(1, h), з->Расписание_для_разделений(1, главный));
    std::swap(з->Преподаватели_расписания_разделений(1, h),
              з->Преподаватели_расписания_разделений(1, главный));
    папка.Записать(*з);
    const auto порча = папка.Запустить("check");
    // `check` exits with 1 when a table breaks a rule, where it gave 0 before the damage.
    EXPECT_EQ(порча.код, 1);
    EXPECT_TRUE(Есть(порча.текст, "divided-group timetable: class 1, hour " +
                                       std::to_string(главный) + ": a main lesson in a divided hour"))
        << порча.текст;
  }
}

}  // namespace
}  // namespace korvella
