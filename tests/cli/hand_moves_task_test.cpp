// Hand moves on whole tasks made by the program (sizes, modes, optional tasks,
// rooms given): thousands of random moves, each allowed one leaving a week that
// every check accepts, each refused one truly breaking the rule it names; then
// the command `move` as a user types it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include "cli/check_command.h"
#include "tests/support/cli_process.h"
#include "tests/timetable/finished_week.h"
#include "timetable/hand_moves.h"

namespace korvella {
namespace {

using тест::Папка_данных;

bool Есть(const std::string& текст, const std::string& часть) {
  return текст.find(часть) != std::string::npos;
}

// The report of `check` on the record: its exit code and its text.
std::pair<int, std::string> Проверка(const тип_Главная_запись& з) {
  char* буфер = nullptr;
  std::size_t размер = 0;
  std::FILE* вывод = open_memstream(&буфер, &размер);
  const int код = cli::Отчёт_о_проверке(з, вывод);
  std::fclose(вывод);
  std::string текст(буфер, размер);
  std::free(буфер);
  return {код, текст};
}

struct Задача {
  const char* имя;
  const char* новая;  // the options of `new`
  bool спецпомещения;
};

// A finished task with its rooms given, as a user makes it from the shell.
std::unique_ptr<тип_Главная_запись> Готовая_задача(const Папка_данных& папка, const Задача& з) {
  const auto новая = папка.Запустить(std::string("new ") + з.новая);
  EXPECT_EQ(новая.код, 0) << новая.текст;
  // The generated distribution of the special-room teachers may leave one
  // without a class; a user draws again.
  for (int зерно = 1; з.спецпомещения && зерно <= 8; ++зерно)
    if (папка.Запустить("special-teachers --yes --seed " + std::to_string(зерно)).код == 0) break;
  const auto кабинеты = папка.Запустить("rooms");
  EXPECT_EQ(кабинеты.код, 0) << кабинеты.текст;
  return папка.Прочитать();
}

// What the refused move, carried out on a copy anyway, shows of the rule it names.
void Проверить_отказ(const тип_Главная_запись& з, int класс, int откуда,
                     const План_переноса& план) {
  const Нарушение_хода& н = *план.нарушение;
  SCOPED_TRACE(Текст_нарушения(з, н));
  if (н.преподаватель == 0) {  // the picked hour itself is fixed
    EXPECT_EQ(н.правило, Правило_недели::Закреплённый_час);
    EXPECT_NE(з.Таблица_запрещений_на_проведение_уроков(класс, откуда), 0);
    return;
  }
  auto копия = std::make_unique<тип_Главная_запись>(з);
  Записать_ход(*копия, план.ход, Кабинеты_уроков(*копия, план.ход));
  const int t = н.преподаватель, L = з.Количество_уроков_в_день;
  const int день = (н.час - 1) / L + 1;
  auto Работает = [&](const тип_Главная_запись& запись, int d) {
    return (тест::Рабочие_дни(запись)[t] >> (d - 1) & 1u) != 0;
  };
  const bool проверка_отвергает = Проверка(*копия).first != 0;
  EXPECT_EQ(копия->Школьное_расписание(н.класс, н.час), t);
  EXPECT_EQ(копия->Расписание_предметов(н.класс, н.час), н.предмет);
  switch (н.правило) {
    case Правило_недели::Закреплённый_час:
      EXPECT_NE(копия->Таблица_запрещений_на_проведение_уроков(н.класс, н.час), 0);
      EXPECT_TRUE(проверка_отвергает);
      break;
    case Правило_недели::Занят_преподаватель:
      EXPECT_EQ(копия->Школьное_расписание(н.другой_класс, н.час), t);
      EXPECT_NE(н.другой_класс, н.класс);
      EXPECT_TRUE(проверка_отвергает);
      break;
    case Правило_недели::Предмет_дважды_в_день:
      EXPECT_EQ(копия->Расписание_предметов(н.класс, н.другой_час), н.предмет);
      EXPECT_EQ((н.другой_час - 1) / L + 1, день);
      EXPECT_TRUE(проверка_отвергает);
      break;
    case Правило_недели::Выходной_день:
      EXPECT_FALSE(Работает(з, день));
      EXPECT_TRUE(Работает(*копия, день));
      break;
    case Правило_недели::Опустевший_день:
      EXPECT_TRUE(Работает(з, (н.другой_час - 1) / L + 1));
      EXPECT_FALSE(Работает(*копия, (н.другой_час - 1) / L + 1));
      break;
    case Правило_недели::Запрет_первого_урока:
      EXPECT_EQ(з.Вектор_штатных_отказников_школы_от_первого_урока(t), 1);
      EXPECT_EQ((н.час - 1) % L, 0);
      EXPECT_GT(тест::Первые_уроки(*копия)[t], тест::Первые_уроки(з)[t]);
      break;
  }
}

TEST(Ручные_переносы_в_задаче, разрешённые_ходы_проходят_проверку_отказы_нарушают_названное) {
  const Задача задачи[] = {
      {"10_6x6", "--seed 1 --classes 10 --mode 6x6 --tasks rooms,parttime,streams,groups", true},
      {"20_5x7",
       "--seed 2 --classes 20 --mode 5x7 --tasks rooms,parttime,streams,groups "
       "--first-lesson-bans 12 --no-improve",
       true},
      {"28_6x6", "--seed 3 --classes 28 --mode 6x6 --tasks parttime,streams --first-lesson-bans 20",
       false},
      {"14_5x7", "--seed 4 --classes 14 --mode 5x7 --tasks rooms,groups --no-improve", true},
  };
  int разрешено = 0, цепью = 0, снято_кабинетов = 0;
  std::map<Правило_недели, int> отказов;
  for (const Задача& задача : задачи) {
    SCOPED_TRACE(задача.имя);
    Папка_данных папка(задача.имя);
    auto з = Готовая_задача(папка, задача);
    ASSERT_TRUE(з);
    ASSERT_EQ(Проверка(*з).first, 0) << Проверка(*з).second;
    ASSERT_TRUE(з->Список_кабинетов_сохранен);
    ASSERT_FALSE(Неделя_не_для_переносов(*з));
    const auto исходная = std::make_unique<тип_Главная_запись>(*з);
    const auto дни = тест::Рабочие_дни(*з);
    const int K = з->Количество_классов_в_школе;
    const int часов = з->Количество_учебных_дней_в_неделе * з->Количество_уроков_в_день;
    std::mt19937 г(static_cast<unsigned>(K));
    История_переносов история;
    int ходов = 0;
    for (int i = 0; i < 2500; ++i) {
      const int c = 1 + static_cast<int>(г() % K);
      const int откуда = 1 + static_cast<int>(г() % часов),
                куда = 1 + static_cast<int>(г() % часов);
      if (откуда == куда) continue;
      const План_переноса план = Ручной_перенос(*з).План(c, откуда, куда);
      if (!план.Разрешён()) {
        ++отказов[план.нарушение->правило];
        Проверить_отказ(*з, c, откуда, план);
        continue;
      }
      if (план.цепью) {
        ++цепью;
        EXPECT_EQ(план.нарушение->правило, Правило_недели::Занят_преподаватель);
      }
      const auto первые = тест::Первые_уроки(*з);
      снято_кабинетов += static_cast<int>(история.Перенести(*з, план.ход).size());
      ++разрешено;
      ++ходов;
      const auto [код, отчёт] = Проверка(*з);
      ASSERT_EQ(код, 0) << Описание_хода(*з, план.ход) << "\n" << отчёт;
      ASSERT_EQ(тест::Рабочие_дни(*з), дни);
      const auto стало = тест::Первые_уроки(*з);
      for (int t = 1; t < static_cast<int>(стало.size()); ++t)
        if (з->Вектор_штатных_отказников_школы_от_первого_урока(t) == 1) {
          ASSERT_LE(стало[t], первые[t]) << t;
        }
    }
    // Every move undone, last first: the task is again what the program made, to the byte.
    for (int i = 0; i < ходов; ++i) {
      ASSERT_TRUE(история.Можно_отменить(*з)) << i;
      история.Отменить(*з);
    }
    EXPECT_EQ(std::memcmp(з.get(), исходная.get(), sizeof *з), 0);
  }
  // The draws reach every rule, many allowed moves, chains and rooms left behind
  // (few: a class sits in a room of its own, which its swapped lessons keep).
  EXPECT_EQ(отказов.size(), 6u);
  EXPECT_GT(разрешено, 500);
  EXPECT_GT(цепью, 50);
  EXPECT_GT(снято_кабинетов, 0);
}

// The first move of the week, class by class and hour by hour, whose plan
// satisfies the condition: {class, from, to}.
template <class Условие>
std::tuple<int, int, int> Найти_ход(const тип_Главная_запись& з, Условие&& условие) {
  const Ручной_перенос перенос(з);
  const auto& н = перенос.Неделя();
  for (int c = 1; c <= н.Классов(); ++c)
    for (int h1 = 1; h1 <= н.Часов(); ++h1)
      for (int h2 = 1; h2 <= н.Часов(); ++h2)
        if (h1 != h2 && !н.Закреплён(c, h1) && условие(перенос.План(c, h1, h2))) return {c, h1, h2};
  return {0, 0, 0};
}

// "move 7А 1 3 --to 2 4" for the class and hours.
std::string Команда(const тип_Главная_запись& з, const std::tuple<int, int, int>& ход) {
  const auto [c, h1, h2] = ход;
  const int L = з.Количество_уроков_в_день;
  return "move " + з.Таблица_классов(c).Имя.Текст() + " " + std::to_string((h1 - 1) / L + 1) + " " +
         std::to_string((h1 - 1) % L + 1) + " --to " + std::to_string((h2 - 1) / L + 1) + " " +
         std::to_string((h2 - 1) % L + 1);
}

TEST(Ручные_переносы_в_задаче, команда_move_переносит_отказывает_и_ведёт_цепь) {
  Папка_данных папка("move");
  const auto до_задачи = папка.Запустить("move 1 1 1 --to 1 2");
  EXPECT_EQ(до_задачи.код, 1) << до_задачи.текст;
  for (const char* неверно : {"move 1 1", "move 1 1 1", "move 1 0 1 --to 1 2", "move 1 1 1 --to 1",
                              "move 1 1 1 --to 1 x"})
    EXPECT_EQ(папка.Запустить(неверно).код, 2) << неверно;

  ASSERT_EQ(папка
                .Запустить("new --seed 6 --classes 12 --mode 5x7 --tasks parttime,streams "
                           "--no-improve")
                .код,
            0);
  auto з = папка.Прочитать();
  const auto прямой =
      Найти_ход(*з, [](const План_переноса& п) { return п.Разрешён() && !п.цепью; });
  const auto цепью = Найти_ход(*з, [](const План_переноса& п) { return п.цепью; });
  const auto отказ = Найти_ход(*з, [](const План_переноса& п) { return !п.Разрешён(); });
  ASSERT_NE(std::get<0>(прямой), 0);
  ASSERT_NE(std::get<0>(цепью), 0);

  // Refused: the rule in one sentence, nothing written.
  const std::string байты = папка.Байты();
  const auto [c0, h0, куда0] = отказ;
  const auto отказано = папка.Запустить(Команда(*з, отказ));
  EXPECT_EQ(отказано.код, 1);
  EXPECT_EQ(
      отказано.текст,
      "[error] " + Текст_нарушения(*з, *Ручной_перенос(*з).План(c0, h0, куда0).нарушение) + "\n");
  EXPECT_EQ(папка.Байты(), байты);
  EXPECT_EQ(папка.Запустить("move НетТакого 1 1 --to 1 2").код, 1);
  EXPECT_EQ(папка.Запустить("move 1 6 1 --to 1 2").код, 1);  // a sixth day in a week of five

  // A chain is shown and carried out only when asked for.
  const auto без_цепи = папка.Запустить(Команда(*з, цепью));
  EXPECT_EQ(без_цепи.код, 1);
  EXPECT_TRUE(Есть(без_цепи.текст, "Цепочка перестановок (")) << без_цепи.текст;
  EXPECT_TRUE(Есть(без_цепи.текст, "give --chain")) << без_цепи.текст;
  EXPECT_EQ(папка.Байты(), байты);
  const auto с_цепью = папка.Запустить(Команда(*з, цепью) + " --chain");
  EXPECT_EQ(с_цепью.код, 0) << с_цепью.текст;
  EXPECT_TRUE(Есть(с_цепью.текст, "Перенос выполнен: классы ")) << с_цепью.текст;
  EXPECT_EQ(папка.Запустить("check").код, 0);

  // With absent teachers marked, the move undoes the day's substitutions: --yes.
  з = папка.Прочитать();
  const auto ход = Найти_ход(*з, [](const План_переноса& п) { return п.Разрешён() && !п.цепью; });
  const auto [c, h1, h2] = ход;
  const int учитель = з->Школьное_расписание(c, h1);
  ASSERT_EQ(папка.Запустить("absent 4:1").код, 0);
  const auto без_согласия = папка.Запустить(Команда(*з, ход));
  EXPECT_EQ(без_согласия.код, 1);
  EXPECT_TRUE(Есть(без_согласия.текст, "Замены преподавателей составлены")) << без_согласия.текст;
  const auto с_согласием = папка.Запустить(Команда(*з, ход) + " --yes");
  EXPECT_EQ(с_согласием.код, 0) << с_согласием.текст;
  з = папка.Прочитать();
  EXPECT_FALSE(з->Список_преподавателей(1).Отметка_отсутствия);
  EXPECT_EQ(з->Школьное_расписание(c, h2), учитель);
  EXPECT_EQ(папка.Запустить("check").код, 0);
}

}  // namespace
}  // namespace korvella
