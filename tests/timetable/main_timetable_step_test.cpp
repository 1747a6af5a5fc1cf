#include "timetable/main_timetable_step.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/random.h"
#include "timetable/days_off_availability.h"
#include "timetable/main_loop_completion.h"
#include "timetable/main_loop_preparation.h"
#include "fixture_school.h"
#include "timetable/timetable_check.h"
#include "tests/support/scripted_dialogs.h"

namespace korvella {
namespace {

struct Шаг_29 {
  std::unique_ptr<тип_Главная_запись> з;
  Диалоги_по_сценарию диалоги;
  Оболочка оболочка;
  Среда среда;
  Модель_основного_расписания модель;

  explicit Шаг_29(std::unique_ptr<тип_Главная_запись> запись)
      : з(std::move(запись)), среда{*з, диалоги, оболочка}, модель(среда) {
    з->Последняя_показанная_форма = 28;
    Установить_главное_зерно(5);
  }
  ~Шаг_29() { Снять_главное_зерно(); }
};

TEST(Шаг_29, открытие_спрашивает_и_снимает_готовность) {
  Шаг_29 ш(тест::Ровная_школа(6, 6, 3, 8, 4, 3));
  ш.з->Готово_основное_расписание = true;
  Счетчик_итераций = 77;
  ш.модель.Активировать();
  EXPECT_FALSE(ш.з->Готово_основное_расписание);
  EXPECT_EQ(ш.з->Последняя_показанная_форма, 29);
  EXPECT_EQ(Счетчик_итераций.load(), 0);
  EXPECT_EQ(Номер_попытки.load(), 1);
  EXPECT_EQ(ш.модель.Заголовок(),
            "Построение расписания для классов без разделения на группы (29)");
  EXPECT_EQ(ш.модель.Надпись_на_форме(),
            "Все исходные данные для расчета расписания классов без разделения на группы "
            "сформированы. Рачитать?");
  EXPECT_EQ(ш.модель.Левый_край_надписи(), 122);
  EXPECT_EQ(Модель_основного_расписания::Текст_хода_расчёта(),
            "Идет расчет расписания, придется подожнать... 0(1)");
}

TEST(Шаг_29, расчёт_строит_неделю_которую_принимает_проверка) {
  for (unsigned зерно = 1; зерно <= 5; ++зерно) {
    Шаг_29 ш(тест::Школа_из_недели(6, 6, 8, 16, 0.2, зерно));
    ш.модель.Активировать();
    ASSERT_EQ(ш.модель.Рассчитать(), Модель_расчётного_шага::Итог::Готово) << зерно;
    EXPECT_TRUE(ш.з->Готово_основное_расписание);
    const auto итог = Проверка_основного_расписания(*ш.з);
    EXPECT_TRUE(итог.Верно()) << итог.нарушения.front();
    EXPECT_EQ(ш.модель.Надпись_на_форме(), "Готово ...");
    EXPECT_EQ(ш.модель.Вторая_надпись_на_форме(), "");
    EXPECT_EQ(ш.модель.Левый_край_надписи(), 234);
    // The teachers' gaps were reduced in the same calculation.
    ASSERT_TRUE(ш.модель.Уменьшение_окон());
    EXPECT_EQ(ш.модель.Сводка_расчёта(),
              "iterations " + std::to_string(Счетчик_итераций.load()) + ", attempt 1, " +
                  Сводка_уменьшения_окон(*ш.модель.Уменьшение_окон()));
    EXPECT_LT(ш.модель.Уменьшение_окон()->после, ш.модель.Уменьшение_окон()->до);
    // The teachers' largest cells are written into their records.
    int наибольшая = 0;
    for (int t = 1; t <= 16; ++t) наибольшая = std::max(наибольшая, ш.з->Список_преподавателей(t).Максимальная_ячейка);
    EXPECT_GT(наибольшая, 0);
  }
}

TEST(Шаг_29, без_решения_66_попыток_и_текст_неудачи) {
  Шаг_29 ш(тест::Школа_с_перегруженными_учителями(3));
  ш.модель.Активировать();
  EXPECT_EQ(ш.модель.Рассчитать(), Модель_расчётного_шага::Итог::Неудача);
  EXPECT_FALSE(ш.з->Готово_основное_расписание);
  EXPECT_EQ(Номер_попытки.load(), 67);
  // Attempt a may take 30·luby(a) iterations (10·K), but never more than the
  // limit of 297, which the terms 16, 16 and 32 reach (the terms of 1..66 add
  // up to 196); attempt 67, without days off, has the limit. Each attempt fails
  // on the iteration after its allowance. The even layouts of attempts 26, 30
  // and 34 (terms 1, 8 and 2) take a planned day off and are passed over.
  EXPECT_EQ(Счетчик_итераций.load(), 30 * (196 - 16 - 16 - 32 - 11) + 4 * 297 + 67 - 3);
  EXPECT_EQ(ш.модель.Надпись_на_форме(),
            "Видимо при таких ограничениях решение задачи не существует. Слишком много уже "
            "расставлено занятий. Попробуйте");
  EXPECT_EQ(ш.модель.Вторая_надпись_на_форме(),
            "отключить автогенерацию данных и вернуться к предыдущим шагам расчета. Подробности "
            "в руководстве пользователя.");
  EXPECT_EQ(ш.модель.Левый_край_надписи(), 105);
  EXPECT_EQ(ш.модель.Сводка_расчёта(),
            "iterations 4882, attempt 67, without days off, layouts taking a day off passed over 3");
}

TEST(Шаг_29, остановка_кончает_весь_расчёт) {
  Шаг_29 ш(тест::Школа_с_перегруженными_учителями(28));  // 33·28² iterations an attempt
  ш.модель.Активировать();
  Модель_расчётного_шага::Итог итог{};
  std::atomic<bool> кончен{false};
  std::thread расчёт([&] {
    итог = ш.модель.Рассчитать();
    кончен = true;
  });
  while (Счетчик_итераций.load() < 300 && !кончен) std::this_thread::yield();
  EXPECT_FALSE(кончен.load()) << "the calculation ended before the main loop ran";
  EXPECT_FALSE(ш.модель.Можно_закрыть());  // the window refuses to close meanwhile
  Флаг_остановки_расчета = true;
  расчёт.join();
  EXPECT_EQ(итог, Модель_расчётного_шага::Итог::Остановлен);
  EXPECT_LT(Номер_попытки.load(), 66);
  EXPECT_TRUE(ш.модель.Можно_закрыть());
  EXPECT_EQ(ш.модель.Надпись_на_форме(),
            "Расчет остановлен! Возможно при таких ограничениях решение задачи может и не "
            "существовать.");
  EXPECT_EQ(ш.модель.Вторая_надпись_на_форме(),
            "Попробуйте решить задачу с другими ограничениями. Или все-таки дождитесь окончания "
            "расчета ...");
  EXPECT_FALSE(ш.з->Готово_основное_расписание);
}

TEST(Шаг_29, нехватка_преподавателей_кончается_сообщением) {
  // Six classes need 6 available teachers every hour; there are 5.
  std::vector<тест::Строка_плана> строки;
  for (int c = 1; c <= 6; ++c) строки.push_back({c, 1, 2, (c - 1) % 5 + 1});
  Шаг_29 ш(тест::Школа(6, 6, 6, 1, 5, строки));
  ш.модель.Активировать();
  EXPECT_EQ(ш.модель.Рассчитать(), Модель_расчётного_шага::Итог::Неудача);
  EXPECT_TRUE(ш.модель.Нехватка_преподавателей());
  EXPECT_EQ(ш.модель.Надпись_на_форме(),
            "При таком количестве преподавателей решение задачи не существует. МкПисКП = 214");
  EXPECT_EQ(ш.модель.Вторая_надпись_на_форме(), "Попробуйте решить другую задачу.");
  // The main loop never ran: the even layout falls short even with every day
  // off taken away, so it runs once, not 214 times; the layouts by free hours
  // take a planned day off up to attempt 40, and are passed over,
  // and then leave some hour with fewer teachers than classes (41, 43, ..., 65);
  // the even layouts between them (attempts 12, 14, ..., 66) and the last
  // attempt, without days off, run short of teachers once more.
  EXPECT_EQ(Счетчик_итераций.load(), 0);
  EXPECT_EQ(ш.модель.Сводка_расчёта(),
            "iterations 0, attempt 67, without days off, hopeless layouts 13, layouts taking a day "
            "off passed over 24, teacher shortage 30 time(s)");
}

// A class that the per-class daily test finds short is named with its day, at
// once when no layout can help, after the runs of the preparation otherwise.
TEST(Шаг_29, нехватка_пар_класса_называет_класс_и_день) {
  struct Случай {
    const char* что;
    std::vector<int> запреты;  // banned hours of class 1
    bool запреты_первого_урока;
    std::string надпись, сводка;
  } случаи[] = {
      // Five subjects and six free hours on Tuesday: short under any layout.
      {"five pairs for six hours",
       {6, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22},
       false,
       "Классу 1А не хватает учителей во вторник: у класса в этот день больше уроков, чем "
       "предметов, учителя которых в этот день работают, или есть урок, который некому вести.",
       "iterations 0, attempt 1, class 1 short on day 2"},
      // Seven teachers who work every day and may not teach first lessons.
      {"nobody for the first lesson",
       {36},
       true,
       "Классу 1А не хватает учителей в понедельник: у класса в этот день больше уроков, чем "
       "предметов, учителя которых в этот день работают, или есть урок, который некому вести.",
       "iterations 0, attempt 67, without days off, hopeless layouts 37, teacher shortage 30 "
       "time(s), class 1 short on day 1"},
  };
  for (auto& с : случаи) {
    SCOPED_TRACE(с.что);
    const int учителей = 36 - static_cast<int>(с.запреты.size()) == 25 ? 5 : 7;
    std::vector<тест::Строка_плана> строки;
    for (int t = 1; t <= учителей; ++t) строки.push_back({1, t, 5, t});
    Шаг_29 ш(тест::Школа(6, 6, 1, учителей, учителей, строки));
    for (int h : с.запреты) ш.з->Таблица_запрещений_на_проведение_уроков(1, h) = 1;
    if (с.запреты_первого_урока)
      for (int t = 1; t <= учителей; ++t) ш.з->Вектор_штатных_отказников_школы_от_первого_урока(t) = 1;
    ш.модель.Активировать();
    EXPECT_EQ(ш.модель.Рассчитать(), Модель_расчётного_шага::Итог::Неудача);
    EXPECT_TRUE(ш.модель.Нехватка_преподавателей());
    EXPECT_EQ(ш.модель.Надпись_на_форме(), с.надпись);
    EXPECT_EQ(ш.модель.Вторая_надпись_на_форме(),
              "Попробуйте изменить учебный план или нагрузку учителей этого класса или решить "
              "другую задачу.");
    EXPECT_EQ(ш.модель.Сводка_расчёта(), с.сводка);
  }
}

// The main loop gives up on this school's first layout, which keeps every day
// off; the first attempt is the Part's own, so the second lays the days off
// anew, in a new order, and its loop finds a week.
TEST(Шаг_29, попытка_после_неудачной_раскладывает_выходные_заново) {
  Шаг_29 ш(тест::Школа_из_недели(6, 6, 2, 8, 0.15, 30));
  ш.модель.Активировать();
  EXPECT_EQ(ш.модель.Рассчитать(), Модель_расчётного_шага::Итог::Готово) << ш.модель.Сводка_расчёта();
  EXPECT_GT(Номер_попытки.load(), 1);
  EXPECT_NE(ш.модель.Сводка_расчёта().find(", days off by free hours"), std::string::npos)
      << ш.модель.Сводка_расчёта();
  const auto итог = Проверка_основного_расписания(*ш.з);
  EXPECT_TRUE(итог.Верно()) << итог.нарушения.front();
}

// An attempt whose main loop gives up on a layout that keeps every day off
// searches for the week, when asked to (every attempt after the first).
TEST(Процедуры_достраивания, неделю_брошенной_циклом_раскладки_находит_поиск) {
  Установить_главное_зерно(5);  // the deprivation of days off draws
  int найдено = 0;
  for (unsigned зерно = 1; зерно <= 6; ++зерно) {
    SCOPED_TRACE(зерно);
    for (const bool искать : {false, true}) {
      auto з = тест::Школа_из_недели(5, 7, 12, 19, 0.15, зерно);
      auto память = std::make_unique<Рабочая_память_достраивания>();
      std::atomic<int> счётчик{0};
      Управление_расчётом управление{nullptr, &счётчик, {}};
      Параметры_попытки попытка;
      попытка.предел_итераций = 1;
      попытка.раскладка = Раскладка_выходных::По_свободным_часам;
      попытка.искать_неделю = искать;
      const auto итог = Процедуры_достраивания(*з, управление, *память, попытка);
      if (!искать && итог == Итог_достраивания::Готово) break;  // the loop's first week held
      EXPECT_EQ(итог, искать ? Итог_достраивания::Готово : Итог_достраивания::Неудача);
      EXPECT_EQ(память->неделя_поиском, искать);
      if (!искать) continue;
      ++найдено;
      const auto проверка = Проверка_основного_расписания(*з, false);
      EXPECT_TRUE(проверка.Верно()) << проверка.нарушения.front();
    }
  }
  Снять_главное_зерно();
  EXPECT_GE(найдено, 3);
}

// A subject every day of a five-day week: its teacher is planned to work all
// five days, not six, and the week comes out.
TEST(Шаг_29, предмет_каждый_день) {
  Шаг_29 ш(тест::Школа(5, 7, 1, 3, 3, {{1, 1, 5, 1}, {1, 2, 3, 2}, {1, 3, 2, 3}}));
  for (int h = 1; h <= 35; ++h)
    ш.з->Таблица_запрещений_на_проведение_уроков(1, h) = (h - 1) % 7 >= 2;
  ш.модель.Активировать();
  ASSERT_EQ(ш.модель.Рассчитать(), Модель_расчётного_шага::Итог::Готово)
      << ш.модель.Сводка_расчёта();
  EXPECT_TRUE(ш.модель.Работают_в_выходной().empty());
  const auto итог = Проверка_основного_расписания(*ш.з);
  EXPECT_TRUE(итог.Верно()) << итог.нарушения.front();
}

// One class with one free hour a day and its only teacher, whose load plans two
// days off: the class needs him every day, so he works on them, and the step
// says so in its line and in the window.
TEST(Шаг_29, учитель_в_свой_выходной_назван) {
  std::vector<тест::Строка_плана> строки;
  for (int s = 1; s <= 6; ++s) строки.push_back({1, s, 1, 1});
  Шаг_29 ш(тест::Школа(6, 6, 1, 6, 1, строки));
  for (int h = 1; h <= 36; ++h) ш.з->Таблица_запрещений_на_проведение_уроков(1, h) = (h - 1) % 6 != 0;
  ш.модель.Активировать();
  ASSERT_EQ(ш.модель.Рассчитать(), Модель_расчётного_шага::Итог::Готово) << ш.модель.Сводка_расчёта();
  EXPECT_EQ(ш.модель.Работают_в_выходной(), std::vector<int>{1});
  EXPECT_EQ(ш.модель.Надпись_на_форме(), "Готово ...");
  EXPECT_EQ(ш.модель.Вторая_надпись_на_форме(), "В свой выходной день работают: Учитель 1.");
  EXPECT_NE(ш.модель.Сводка_расчёта().find(", working a day off 1: Учитель 1"), std::string::npos)
      << ш.модель.Сводка_расчёта();
}

TEST(Процедуры_достраивания, остановка_во_время_подготовки_не_теряется) {
  auto з = тест::Школа_из_недели(6, 6, 8, 16, 0.2, 1);
  auto память = std::make_unique<Рабочая_память_достраивания>();
  std::atomic<bool> стоп{true};  // pressed before the attempt's main loop starts
  std::atomic<int> счётчик{0};
  Управление_расчётом управление{&стоп, &счётчик, {}};
  EXPECT_EQ(Процедуры_достраивания(*з, управление, *память), Итог_достраивания::Остановлено);
  EXPECT_EQ(счётчик.load(), 0);
  EXPECT_EQ(память->подготовка.повторений, 0);
  EXPECT_TRUE(стоп.load());
  стоп = false;
  EXPECT_EQ(Процедуры_достраивания(*з, управление, *память), Итог_достраивания::Готово);
}

// Class 1 has eight teachers of 4 hours and six free hours on each of days 1–5;
// class 2 twelve teachers of 3 hours. The flow network, filled teacher by
// teacher, lays most of class 1's teachers off on the same day, where no week
// can fill class 1; before the per-class test every attempt repeated that
// layout and the calculation ended after 66 attempts without a timetable.
std::unique_ptr<тип_Главная_запись> Школа_с_днём_без_пар() {
  std::vector<тест::Строка_плана> строки;
  for (int s = 1; s <= 8; ++s) строки.push_back({1, s, 4, s});
  for (int s = 1; s <= 12; ++s) строки.push_back({2, s, 3, 8 + s});
  return тест::Школа(6, 6, 2, 12, 20, строки);
}

TEST(Шаг_29, класс_без_пар_на_день_в_раскладке_по_умолчанию) {
  Шаг_29 ш(Школа_с_днём_без_пар());
  // The default layout (nobody deprived, teachers in their own order) is short.
  const auto п = тест::Параллелепипед_школы(*ш.з);
  Выходные_преподавателей в{};
  Равномерное_распределение_выходных(0, 6, 6, 20, п, ш.з->Вектор_штатных_отказников_школы_от_первого_урока,
                                     ш.з->Список_преподавателей, в);
  // Some day with six free hours has three or more of class 1's eight teachers off.
  int больше_всего_выходных = 0;
  for (int d = 1; d <= 5; ++d) {
    int выходных = 0;
    for (int t = 1; t <= 8; ++t) выходных += в.Распределение_по_дням(d, t) == 0;
    больше_всего_выходных = std::max(больше_всего_выходных, выходных);
  }
  EXPECT_GE(больше_всего_выходных, 3);
  auto ЗПУШ = std::make_unique<Таблица_час_преподаватель>();
  auto доступность = std::make_unique<Таблица_час_преподаватель>();
  Инициализация_таблицы_ЗПУШ(6, 6, 20, в.Копия_вектора_отказников, *ЗПУШ);
  Распределение_препод_по_часам(6, 6, 20, в.Распределение_по_дням, *ЗПУШ, *доступность);
  EXPECT_FALSE(Соотношение_классы_преподаватели(2, 36, 20, *доступность));
  EXPECT_EQ(Нехватка_пар_класса_по_дням(2, 6, 6, п, ш.з->Таблица_запрещений_на_проведение_уроков,
                                        *доступность)
                .класс,
            1);

  ш.модель.Активировать();
  EXPECT_EQ(ш.модель.Рассчитать(), Модель_расчётного_шага::Итог::Готово) << ш.модель.Сводка_расчёта();
  EXPECT_LT(Номер_попытки.load(), 66);
  const auto итог = Проверка_основного_расписания(*ш.з);
  EXPECT_TRUE(итог.Верно()) << итог.нарушения.front();
}

TEST(Нехватка_пар_класса_по_дням, свободные_часы_против_пар_с_рабочими_учителями) {
  // One class of three pairs over two days of three lessons; hour 6 is banned.
  auto з = тест::Школа(2, 3, 1, 3, 3, {{1, 1, 2, 1}, {1, 2, 2, 2}, {1, 3, 1, 3}});
  const auto п = тест::Параллелепипед_школы(*з);
  const auto& запреты = з->Таблица_запрещений_на_проведение_уроков;
  ASSERT_EQ(запреты(1, 6), 1);
  struct Случай {
    std::vector<std::pair<int, int>> закрыто;  // (hour, teacher) unavailable
    int день;                                  // the short day, 0 = none
  } случаи[] = {
      {{}, 0},
      {{{1, 3}, {2, 3}, {3, 3}}, 1},   // teacher 3 off on day 1: 3 hours, 2 pairs
      {{{4, 3}, {5, 3}, {6, 3}}, 0},   // off on day 2: its banned hour does not count
      {{{4, 1}, {4, 2}, {4, 3}}, 2},   // first lesson of day 2 closed to everyone
      {{{4, 1}, {4, 2}}, 0},           // teacher 3 may still teach it
  };
  for (const auto& с : случаи) {
    auto д = std::make_unique<Таблица_час_преподаватель>();
    for (auto& строка : д->элементы) std::fill(std::begin(строка), std::end(строка), 1);
    for (const auto& [h, t] : с.закрыто) (*д)(h, t) = 0;
    const auto нехватка = Нехватка_пар_класса_по_дням(1, 2, 3, п, запреты, *д);
    EXPECT_EQ(нехватка.день, с.день) << с.закрыто.size();
    EXPECT_EQ(нехватка.класс, с.день ? 1 : 0) << с.закрыто.size();
  }
}

// Six classes need six available teachers in every hour; each class has six
// one-hour subjects. Six teachers of one subject each pass once every day off
// is taken away (the seventh run); five fall short even then, which no other
// even layout can mend, so the runs end there.
TEST(Подготовка_доступности_преподавателей, нехватка_при_любой_равномерной_раскладке) {
  for (const int учителей : {6, 5}) {
    SCOPED_TRACE(учителей);
    std::vector<тест::Строка_плана> строки;
    for (int c = 1; c <= 6; ++c)
      for (int s = 1; s <= 6; ++s) строки.push_back({c, s, 1, (s - 1) % учителей + 1});
    auto з = тест::Школа(6, 6, 6, 6, учителей, строки);
    const auto п = тест::Параллелепипед_школы(*з);
    auto подготовка = std::make_unique<Подготовка_недели>();
    const bool готово = Подготовка_доступности_преподавателей(
        {6, учителей, 6, 6, п, з->Вектор_штатных_отказников_школы_от_первого_урока,
         з->Список_преподавателей, з->Таблица_запрещений_на_проведение_уроков},
        *подготовка);
    EXPECT_EQ(готово, учителей == 6);
    EXPECT_EQ(подготовка->не_хватает_при_любой_равномерной, учителей == 5);
    EXPECT_FALSE(подготовка->не_хватает_при_любой_раскладке);
    if (учителей == 6)
      EXPECT_EQ(подготовка->повторений, 7);
    else
      EXPECT_LE(подготовка->повторений, 6);
  }
}

TEST(Случайный_порядок_преподавателей, перестановка_и_разные_порядки) {
  Установить_главное_зерно(9);
  const auto первый = Случайный_порядок_преподавателей(30);
  const auto второй = Случайный_порядок_преподавателей(30);
  auto отсортированный = первый;
  std::sort(отсортированный.begin(), отсортированный.end());
  for (int t = 1; t <= 30; ++t) EXPECT_EQ(отсортированный[t - 1], t);
  EXPECT_NE(первый, второй);
  Снять_главное_зерно();
}

}  // namespace
}  // namespace korvella
