#include "timetable/gap_reduction.h"

#include <gtest/gtest.h>

#include <cstring>

#include "finished_week.h"
#include "timetable/timetable_check.h"

namespace korvella {
namespace {

bool Та_же_неделя(const тип_Главная_запись& а, const тип_Главная_запись& б) {
  return std::memcmp(&а.Школьное_расписание, &б.Школьное_расписание, sizeof а.Школьное_расписание) == 0 &&
         std::memcmp(&а.Расписание_предметов, &б.Расписание_предметов, sizeof а.Расписание_предметов) == 0;
}

// On weeks the calculation made: every move the search carries out leaves a week
// the check accepts, with each teacher's working days and the banned teachers'
// first lessons kept; the week written back is better and passes the check; the
// same week gives the same result.
TEST(Уменьшение_окон, каждый_ход_держит_правила_и_итог_лучше) {
  for (const auto& [D, L, K, T, зерно] :
       {std::tuple{6, 6, 10, 18, 1u}, {5, 7, 10, 18, 5u}, {6, 6, 14, 24, 4u}}) {
    SCOPED_TRACE(зерно);
    const auto исходная = тест::Рассчитанная_неделя(D, L, K, T, зерно);
    const auto дни = тест::Рабочие_дни(*исходная);
    const auto первые = тест::Первые_уроки(*исходная);
    auto з = std::make_unique<тип_Главная_запись>(*исходная);
    auto после_хода = std::make_unique<тип_Главная_запись>(*исходная);
    Параметры_уменьшения_окон п;
    п.ходов = 30'000;
    п.секунд = 0;
    int ходов = 0;
    п.после_хода = [&](const Готовая_неделя& неделя, const Ход_недели&) {
      ++ходов;
      неделя.Записать(*после_хода);
      const auto итог = Проверка_основного_расписания(*после_хода);
      ASSERT_TRUE(итог.Верно()) << итог.нарушения.front();
      ASSERT_EQ(тест::Рабочие_дни(*после_хода), дни);
      const auto стало = тест::Первые_уроки(*после_хода);
      for (int t = 1; t <= T; ++t) {
        if (неделя.Запрет_первого_урока(t)) {
          ASSERT_LE(стало[t], первые[t]);
        }
      }
    };
    const Итог_уменьшения_окон итог = Уменьшение_окон_преподавателей(*з, п);
    EXPECT_GT(ходов, 100);
    EXPECT_EQ(итог.применено, ходов);
    EXPECT_EQ(итог.до.окон, тест::Окна_по_записи(*исходная));
    EXPECT_EQ(итог.после.окон, тест::Окна_по_записи(*з));
    EXPECT_LT(итог.после.окон, итог.до.окон / 2);
    EXPECT_LE(итог.после.худший, итог.до.худший);
    const auto проверка = Проверка_основного_расписания(*з);
    EXPECT_TRUE(проверка.Верно()) << проверка.нарушения.front();
    EXPECT_EQ(тест::Рабочие_дни(*з), дни);

    auto ещё_раз = std::make_unique<тип_Главная_запись>(*исходная);
    п.после_хода = nullptr;
    const Итог_уменьшения_окон повтор = Уменьшение_окон_преподавателей(*ещё_раз, п);
    EXPECT_TRUE(Та_же_неделя(*ещё_раз, *з));
    EXPECT_EQ(повтор.ходов, итог.ходов);
  }
}

// The record changes only for a better week: no budget, a stop before the first
// move, a week already without gaps, each leaves it as it was.
TEST(Уменьшение_окон, неделя_не_хуже_исходной) {
  const auto исходная = тест::Рассчитанная_неделя(6, 6, 10, 18, 1);
  auto з = std::make_unique<тип_Главная_запись>(*исходная);
  Параметры_уменьшения_окон п;
  п.ходов = 0;
  auto итог = Уменьшение_окон_преподавателей(*з, п);
  EXPECT_EQ(итог.после, итог.до);
  EXPECT_TRUE(Та_же_неделя(*з, *исходная));

  const std::atomic<bool> стоп{true};
  п = {};
  п.стоп = &стоп;
  итог = Уменьшение_окон_преподавателей(*з, п);
  EXPECT_EQ(итог.ходов, 0);
  EXPECT_TRUE(Та_же_неделя(*з, *исходная));

  п = {};
  п.секунд = 0;
  for (int раз = 0; раз < 5 && Уменьшение_окон_преподавателей(*з, п).после.окон > 0; ++раз) {
  }
  const auto без_окон = std::make_unique<тип_Главная_запись>(*з);
  итог = Уменьшение_окон_преподавателей(*з, п);
  EXPECT_EQ(итог.до.окон, 0);
  EXPECT_EQ(итог.ходов, 0);
  EXPECT_TRUE(Та_же_неделя(*з, *без_окон));
  EXPECT_EQ(Сводка_уменьшения_окон(итог).substr(0, 31), "gaps 0 -> 0 (worst teacher 0 ->");
}

}  // namespace
}  // namespace korvella
