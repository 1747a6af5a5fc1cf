/*
 * Tests for the substitution timetable tab. Each test marks teachers absent in the fixture school,
 * assigns substitutes, builds the tab's grid, and then confirms grid cells into a log file in a
 * temporary folder. The school record `з` holds the cell states, so marks set by one confirmation
 * must survive a rebuild and be cleared when the substitution changes. The scripted dialogs record
 * every question, message and error, and supply the answers.
 */
#include "substitutions/substitution_timetable.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "substitutions/absent_teachers.h"
#include "substitutions/substitution_dates.h"
#include "substitutions/substitution_log.h"
#include "tests/substitutions/substitutions_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_folder.h"

namespace korvella {
namespace {

using namespace тест;
namespace fs = std::filesystem;
using Вид = Диалоги_по_сценарию::Вид;

// Each test gets a fresh school, a fresh dialog script and its own temporary folder, so no log
// record or cell mark carries over between tests.
struct Замены : ::testing::Test {
  std::unique_ptr<тип_Главная_запись> з = Школа_для_замен();
  Диалоги_по_сценарию диалоги;
  Вкладка_расписание_замен вкладка;
  тест::Временная_папка папка{"korvella_subst"};
  fs::path журнал = папка / "Korvella_gur22.gurdat";

  // The list of all teachers is prepared before any absence mark or build.
  void SetUp() override { Подготовка_списка_всех_преподавателей(*з); }

  void Отсутствует(Преподаватель п) {
    ASSERT_TRUE(Изменить_отметку_отсутствия(*з, п, true, диалоги));
  }
  void Построить() { вкладка.Построение(*з, диалоги); }
  // The row of a substitute's lesson in the grid.
  int Строка(Преподаватель п, int урок) const {
    // Each teacher's section has seven rows, one per lesson. For example, kШтатный_2's lesson 3 is
    // row section start + 7·1 + 2.
    return вкладка.Начало_раздела(п.вид) + 7 * (п.номер - 1) + урок - 1;
  }
  bool Записать(int столбец, int строка) {
    // Every confirmation logs the lesson date 46010.0 and uses the fixture's log path.
    return Записать_замену_в_журнал(*з, столбец, строка, 46010.0, "", журнал, диалоги);
  }
};

TEST_F(Замены, обе_группы_разделения_видны_и_подтверждаются) {
  Отсутствует(kГруппа_1);
  Отсутствует(kГруппа_2);
  Назначить_замену(*з, {2, Час(1, 3, 7), 1}, kГруппа_1, kШтатный_1);
  Назначить_замену(*з, {2, Час(1, 3, 7), 2}, kГруппа_2, kШтатный_2);
  Построить();
  const auto& т = вкладка.Таблица();
  // Six fixture teachers (two staff, one special, one part-timer, two divided) take seven rows
  // each, plus one row.
  EXPECT_EQ(т.Строк(), (1 + 1 + 2 + 2) * 7 + 1);
  EXPECT_EQ(т.Ячейка(0, Строка(kШтатный_1, 1)), "Иванова И.И.");  // the name alone
  EXPECT_EQ(т.Ячейка(2, Строка(kШтатный_1, 3)), "6Б, Английский язык, Группа = 1, Смирнова С.С.");
  EXPECT_EQ(т.Ячейка(2, Строка(kШтатный_2, 3)), "6Б, Английский язык, Группа = 2, Волков В.В.");
  for (Преподаватель п : {kШтатный_1, kШтатный_2}) {
    const auto д = Замена_ячейки(*з, 2, Строка(п, 3));
    ASSERT_TRUE(д);
    EXPECT_EQ(д->кем, Имя_преподавателя(*з, п));
    EXPECT_EQ(д->урок, 3);
    EXPECT_TRUE(Записать(2, Строка(п, 3)));
  }
  EXPECT_EQ(Чтение_журнала_замен(журнал).size(), 2u);
  // Neither confirmation asked a question or reported anything.
  EXPECT_TRUE(диалоги.вызовы.empty());
}

TEST_F(Замены, перестройка_снимает_отметку_журнала_с_изменившейся_замены) {
  Отсутствует(kШтатный_1);
  Назначить_замену(*з, {1, Час(1, 1, 7), 0}, kШтатный_1, kСпец_1);
  Построить();
  const int у_спец = Строка(kСпец_1, 1);
  EXPECT_EQ(вкладка.Таблица().Ячейка(2, у_спец), "5А, Математика, Иванова И.И.");
  EXPECT_EQ(вкладка.Состояние(*з, 2, у_спец), 0);
  // This is a different day from the logged lesson date, so the check on Дата_записи shows that
  // the mark stores the day of confirmation.
  Текущая_дата = 46020.0;
  ASSERT_TRUE(Записать(2, у_спец));
  const auto& ячейка = з->Состояния_расписания_замен(у_спец, 2);
  EXPECT_TRUE(ячейка.Записано_в_журнал);
  EXPECT_EQ(ячейка.Состояние, 2);
  EXPECT_EQ(ячейка.Дата_записи, 46020.0);
  // An unchanged substitution keeps its mark over a rebuild.
  Построить();
  EXPECT_EQ(вкладка.Состояние(*з, 2, у_спец), 2);
  // Logged again only after the question.
  диалоги.Ответить(false);
  // Answering "no" to the re-log question leaves the cell as it is and reports false.
  EXPECT_FALSE(Начать_подтверждение(*з, 2, у_спец, диалоги));
  EXPECT_EQ(диалоги.вызовы.back().вид, Вид::Вопрос);

  // The lesson goes to another substitute: the old cell is empty and unlogged,
  // the new one waits for its own confirmation.
  Назначить_замену(*з, {1, Час(1, 1, 7), 0}, kШтатный_1, kГруппа_1);
  Построить();
  EXPECT_EQ(вкладка.Таблица().Ячейка(2, у_спец), "");
  EXPECT_FALSE(з->Состояния_расписания_замен(у_спец, 2).Записано_в_журнал);
  // The emptied cell no longer yields a substitution, so confirming it does nothing.
  EXPECT_FALSE(Замена_ячейки(*з, 2, у_спец));
  EXPECT_FALSE(Начать_подтверждение(*з, 2, у_спец, диалоги));
  EXPECT_EQ(вкладка.Состояние(*з, 2, Строка(kГруппа_1, 1)), 0);
  // Back to the first substitute: a new substitution, not the logged one.
  Назначить_замену(*з, {1, Час(1, 1, 7), 0}, kШтатный_1, kСпец_1);
  Построить();
  EXPECT_EQ(вкладка.Состояние(*з, 2, у_спец), 0);
  EXPECT_FALSE(з->Состояния_расписания_замен(Строка(kГруппа_1, 1), 2).Записано_в_журнал);
}

TEST_F(Замены, журнал_без_файла_создаётся_а_сбой_записи_не_отмечает_ячейку) {
  Отсутствует(kШтатный_1);
  Назначить_замену(*з, {1, Час(1, 1, 7), 0}, kШтатный_1, kСпец_1);
  Построить();
  const int строка = Строка(kСпец_1, 1);
  // The log cannot be written: a folder stands where it should be.
  fs::create_directories(журнал);
  EXPECT_FALSE(Записать(2, строка));
  ASSERT_EQ(диалоги.вызовы.size(), 1u);
  EXPECT_EQ(диалоги.вызовы[0].вид, Вид::Ошибка);
  EXPECT_FALSE(з->Состояния_расписания_замен(строка, 2).Записано_в_журнал);
  EXPECT_EQ(з->Состояния_расписания_замен(строка, 2).Состояние, 0);
  // Missing: created, and the record is in it.
  fs::remove(журнал);
  EXPECT_TRUE(Записать(2, строка));
  const auto записи = Чтение_журнала_замен(журнал);
  ASSERT_EQ(записи.size(), 1u);
  EXPECT_EQ(записи[0].Кого_заменили.Текст(), "Иванова И.И.");
  EXPECT_EQ(записи[0].Кто_заменил.Текст(), "Сидоров С.С.");
  EXPECT_EQ(записи[0].Класс, 1);
  EXPECT_EQ(записи[0].Урок, 1);
  EXPECT_EQ(записи[0].Дата, 46010.0);
  // Empty and fixed cells confirm nothing.
  EXPECT_FALSE(Записать(3, строка));
  EXPECT_FALSE(Записать(1, строка));
}

TEST_F(Замены, снятая_отметка_отсутствия_очищает_ячейки_расписания_замен) {
  Отсутствует(kШтатный_1);
  Назначить_замену(*з, {1, Час(1, 1, 7), 0}, kШтатный_1, kСпец_1);
  Построить();
  const int строка = Строка(kСпец_1, 1);
  ASSERT_TRUE(Записать(2, строка));
  // Removing the absence clears the log mark at once, before any rebuild.
  ASSERT_TRUE(Изменить_отметку_отсутствия(*з, kШтатный_1, false, диалоги));
  EXPECT_FALSE(з->Состояния_расписания_замен(строка, 2).Записано_в_журнал);
  Построить();
  EXPECT_EQ(вкладка.Таблица().Ячейка(2, строка), "");
  // The log keeps what took place.
  EXPECT_EQ(Чтение_журнала_замен(журнал).size(), 1u);
}

}  // namespace
}  // namespace korvella
