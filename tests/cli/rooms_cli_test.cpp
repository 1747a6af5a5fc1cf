// Rooms and special-room teachers on whole tasks: through the program as a user
// runs it, and in process the chain stopped at the distribution while the
// special rooms change under it.
#include <gtest/gtest.h>

#include <string>

#include "app/program_steps.h"
#include "cli/chain_runner.h"
#include "core/data_files.h"
#include "core/random.h"
#include "shell/return_to_step.h"
#include "auxiliary/special_rooms_step.h"
#include "tests/support/cli_process.h"
#include "views/special_teacher_chain.h"
#include "views/special_teacher_competence.h"
#include "views/special_teacher_distribution.h"
#include "views/special_teacher_list.h"
#include "tests/support/scripted_dialogs.h"

namespace korvella {
namespace {

using тест::Папка_данных;

bool Есть(const std::string& текст, const std::string& часть) {
  return текст.find(часть) != std::string::npos;
}

TEST(Кабинеты_в_задаче, спецпреподаватели_затем_кабинеты_и_проверка_принимает_обе_таблицы) {
  Папка_данных папка("кабинеты");
  ASSERT_EQ(папка.Запустить("new --seed 4 --tasks rooms --classes 17 --mode 6x6").код, 0);
  // A refused command leaves the data file as it was, to the byte.
  std::string до = папка.Байты();
  const auto рано = папка.Запустить("rooms");
  EXPECT_EQ(рано.код, 1);
  EXPECT_TRUE(Есть(рано.текст, "special-room teachers' timetable is not built yet")) << рано.текст;
  EXPECT_TRUE(папка.Байты() == до);

  const auto спец = папка.Запустить("special-teachers --seed 4");
  ASSERT_EQ(спец.код, 0) << спец.текст;
  EXPECT_TRUE(Есть(спец.текст, " 3  Распределение нагрузки среди спцпреподавателей  continued"));
  // Rebuilding a built timetable costs it: only with --yes.
  const auto снова = папка.Запустить("special-teachers");
  EXPECT_EQ(снова.код, 1);
  EXPECT_TRUE(Есть(снова.текст, "-> Нет (give --yes to answer Да)")) << снова.текст;

  до = папка.Байты();
  const auto мало = папка.Запустить("rooms --count 3");
  EXPECT_EQ(мало.код, 1);
  EXPECT_TRUE(Есть(мало.текст, "Количество кабинетов не может быть меньше = ")) << мало.текст;
  EXPECT_TRUE(папка.Байты() == до);
  const auto кабинеты = папка.Запустить("rooms --count 30");
  ASSERT_EQ(кабинеты.код, 0) << кабинеты.текст;
  EXPECT_TRUE(Есть(кабинеты.текст, "rooms: 30 rooms (at least ")) << кабинеты.текст;
  EXPECT_TRUE(Есть(кабинеты.текст, ", 0 without")) << кабинеты.текст;

  const auto проверка = папка.Запустить("check");
  EXPECT_EQ(проверка.код, 0) << проверка.текст;
  EXPECT_TRUE(Есть(проверка.текст, "special-room teachers: ")) << проверка.текст;
  EXPECT_TRUE(Есть(проверка.текст, " lessons with a room, sound")) << проверка.текст;

  // Every slot is done; the class and room tabs show the rooms.
  const auto з = папка.Прочитать();
  ASSERT_TRUE(з);
  for (int s = 1; s <= 36; ++s) EXPECT_EQ(з->Состояния_времени_кабинетов(s).Прочие, 2) << s;
  EXPECT_TRUE(Есть(папка.Запустить("show classes").текст, ", Кабинет_"));
  const auto сетка = папка.Запустить("show rooms").текст;
  EXPECT_TRUE(Есть(сетка, "\nКабинет_30\tУрок 1\t")) << сетка.substr(0, 300);

  // A shorter list would drop a room a lesson holds: only with --yes.
  auto запись = папка.Прочитать();
  int h = 1;
  while (h < 36 && запись->Расписание_кабинетов(1, h) == 0) ++h;
  const int прежний = запись->Расписание_кабинетов(1, h);
  ASSERT_GT(прежний, 0);
  запись->Матрица_занятости_кабинетов(прежний, h) = 0;
  запись->Матрица_занятости_кабинетов(30, h) = 1;
  запись->Расписание_кабинетов(1, h) = 30;
  папка.Записать(*запись);
  const std::string короче = "rooms --count 29";
  EXPECT_EQ(папка.Запустить(короче).код, 1);
  const auto с_согласием = папка.Запустить(короче + " --yes");
  EXPECT_EQ(с_согласием.код, 0) << с_согласием.текст;
  EXPECT_EQ(папка.Прочитать()->Расписание_кабинетов(1, h), прежний);  // freed, then given the first free
  EXPECT_EQ(папка.Запустить("check").код, 0);
}

// Divided lessons need a room for each group, and the slot is done only when
// both groups of every divided lesson in it have theirs.
TEST(Кабинеты_в_задаче, обе_группы_каждого_урока_с_разделением_получают_свои_кабинеты) {
  Папка_данных папка("кабинеты_групп");
  ASSERT_EQ(папка.Запустить("new --seed 3 --tasks rooms,groups --classes 17 --mode 6x6").код, 0);
  ASSERT_EQ(папка.Запустить("special-teachers --seed 3").код, 0);
  const auto кабинеты = папка.Запустить("rooms");
  ASSERT_EQ(кабинеты.код, 0) << кабинеты.текст;
  EXPECT_TRUE(Есть(кабинеты.текст, ", 0 without")) << кабинеты.текст;
  const auto проверка = папка.Запустить("check");
  EXPECT_EQ(проверка.код, 0) << проверка.текст;

  const auto з = папка.Прочитать();
  ASSERT_TRUE(з);
  int уроков = 0;
  for (int c = 1; c <= 17; ++c)
    for (int s = 1; s <= 36; ++s) {
      if (з->Расписание_для_разделений(c, s) == 0) continue;
      ++уроков;
      const auto& пара = з->Кабинеты_расписания_разделений(c, s);
      EXPECT_GT(пара.Группа_1, 0) << c << ", " << s;
      EXPECT_GT(пара.Группа_2, 0) << c << ", " << s;
      EXPECT_NE(пара.Группа_1, пара.Группа_2) << c << ", " << s;
    }
  EXPECT_GT(уроков, 0);
  for (int s = 1; s <= 36; ++s) EXPECT_EQ(з->Состояния_времени_кабинетов(s).Разделения, 2) << s;
}

// Remembers the last opening or closing of the timetable tabs.
struct Оболочка_вкладок : Оболочка {
  int разрешено = -1;  // 1 opened, 0 closed, -1 never told
  void Разрешить_вкладки_расписания(bool р) override { разрешено = р; }
};

// The chain of the special-room teachers in process, on the live record.
struct Цепочка_в_процессе {
  Диалоги_по_сценарию диалоги;
  Оболочка_вкладок оболочка;
  Среда среда{Главная_запись, диалоги, оболочка};
  int закончить_на = 0;  // the form whose "Закончить" ends the chain, 0 = none
  Цепочка_спецпреподавателей цепочка{среда, [this](int ф) { Показать(ф); }, [] {}};

  void Показать(int форма) {
    auto& флаги = цепочка.Флаги();
    if (форма == 1) {
      Модель_списка_спецпреподавателей м(среда, флаги);
      м.Активировать();
      if (!м.Продолжить()) м.Закончить();
    } else if (форма == 2) {
      Модель_компетентности_спецпреподавателей м(среда, флаги);
      м.Активировать();
      if (!м.Продолжить()) м.Закончить();
    } else {
      Модель_распределения_спецпреподавателей м(среда, флаги);
      м.Активировать();
      if (закончить_на == 3 || !м.Построить()) м.Закончить();
    }
  }
};

TEST(Кабинеты_в_задаче, распределение_после_нового_спецпомещения_не_зависает) {
  Папка_данных папка("новое_спецпомещение");  // the chain empties the log file there
  Установить_рабочий_каталог(папка.путь.string());
  Обнулить_запись(Главная_запись);
  Установить_главное_зерно(11);
  cli::Параметры п;
  п.опции = {{"--tasks", "rooms"}, {"--classes", "12"}};
  Цепочка_в_процессе ц;
  const Реестр_шагов реестр = Реестр_всех_шагов();
  std::FILE* тихо = std::tmpfile();
  cli::Прогон_цепочки прогон(ц.среда, реестр, п, тихо);
  // The chain as the command line runs it, with `помещений` special rooms typed into step 6.
  auto Цепочка_с_помещениями = [&](int помещений) {
    return [&, помещений](int шаг) {
      if (шаг != 6) return прогон.Показать(шаг);
      auto м = реестр.Создать(6, ц.среда);
      м->Активировать();
      ASSERT_TRUE(static_cast<Модель_список_спецпомещений&>(*м).Ввести_количество(
          std::to_string(помещений)));
      ASSERT_TRUE(м->Продолжить());
    };
  };
  Начать_новую_задачу(ц.среда, Цепочка_с_помещениями(2));
  auto& з = Главная_запись;
  ASSERT_TRUE(з.Готово_основное_расписание);
  ASSERT_EQ(з.Количество_спецпомещений, 2);

  // Stopped at the distribution, with autogeneration chosen.
  ц.закончить_на = 3;
  ц.цепочка.Начать();
  ASSERT_EQ(з.Шаг_распределения_спецпреподавателей, 3);

  // Back to step 6, one more special room, the chain on through step 8 again.
  Сброс_при_возврате_к_шагу(ц.среда, 6);
  const int помещений = 3;
  Продолжить_начатую_задачу(ц.среда, Цепочка_с_помещениями(помещений));
  std::fclose(тихо);
  ASSERT_EQ(з.Количество_спецпомещений, помещений);
  ASSERT_TRUE(з.Готово_расписание_спецпомещений);

  // The stale distribution is gone with step 8: nothing to resume, and a new
  // start runs through (built, or refused by the distribution form).
  ц.закончить_на = 0;
  ц.цепочка.Продолжить_распределение();
  EXPECT_EQ(ц.диалоги.Тексты(Диалоги_по_сценарию::Вид::Ошибка).back(),
            "\nРасписание преподавателей для спецпомещений еще не строилось. Можете начать такое "
            "построение.");
  ц.цепочка.Начать();
  EXPECT_EQ(з.Шаг_распределения_спецпреподавателей, 3);
  for (int c = 1; c <= з.Количество_классов_в_школе; ++c)
    if (з.Нагрузка_классов_в_спецпомещениях(помещений, c) > 0)
      EXPECT_GT(з.Матрица_распределения_спецпреподавателей_по_классам(помещений, c), 0) << c;
  Снять_главное_зерно();
}

// The four timetable tabs open once the main timetable is built and, with the
// special-room task, once the special-room teachers' timetable is built too: the
// whole chain of the program's own steps, with and without that task.
TEST(Вкладки_расписания, открываются_по_правилу_с_настоящими_шагами) {
  Папка_данных папка("вкладки");
  Установить_рабочий_каталог(папка.путь.string());
  for (const bool спецпомещения : {false, true}) {
    SCOPED_TRACE(спецпомещения ? "with special rooms" : "without special rooms");
    Обнулить_запись(Главная_запись);
    Установить_главное_зерно(5);
    cli::Параметры п;
    п.опции = {{"--classes", "10"}};
    if (спецпомещения) п.опции["--tasks"] = "rooms";
    Цепочка_в_процессе ц;
    const Реестр_шагов реестр = Реестр_всех_шагов();
    std::FILE* тихо = std::tmpfile();
    cli::Прогон_цепочки прогон(ц.среда, реестр, п, тихо);
    Начать_новую_задачу(ц.среда, прогон.Как_показ_шага());
    std::fclose(тихо);
    ASSERT_FALSE(прогон.Сбой());
    ASSERT_TRUE(Главная_запись.Готово_основное_расписание);
    EXPECT_EQ(ц.оболочка.разрешено, спецпомещения ? 0 : 1);
    if (спецпомещения) {
      ц.цепочка.Начать();
      ASSERT_TRUE(Главная_запись.Готово_расписание_спецпреподавателей);
      EXPECT_EQ(ц.оболочка.разрешено, 1);
    }
    Снять_главное_зерно();
  }
}

}  // namespace
}  // namespace korvella
