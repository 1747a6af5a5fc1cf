// Substitutions over whole tasks: for every seed a task with special rooms,
// part-timers and divided groups (the special-room teachers built as well),
// then 1..5 random absent teachers, staff only and of any kind, covered with
// the first candidate in both search modes. Every lesson of every absent teacher
// must have its record; every substitute must be present, free in the slot
// (neither group for a divided teacher), alone there and, in mode 0, at school
// that day. The checks read the class tables themselves, not the filter's code.
//
// usage: substitutions_sweep [LAST_SEED] [CLASS COUNTS...]   (default 200; 10 28)
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "bench/chain_task.h"
#include "cli/rooms_command.h"
#include "substitutions/absent_teachers.h"
#include "substitutions/substitution_timetable.h"
#include "tests/support/scripted_dialogs.h"

namespace korvella {
namespace {

// Whether teacher (kind, n) gives a lesson in class c, slot s, read straight off
// the class tables.
bool Урок_в_классе(const тип_Главная_запись& з, int вид, int n, int c, int s) {
  // Kinds 1, 2 and 3 read the special-room, part-timer and divided-group tables; any other kind
  // number reads the school timetable.
  switch (вид) {
    case 1:
      return з.Расписание_спецпреподавателей(c, s) == n;
    case 2:
      return з.Расписание_для_совместителей(c, s) == n;
    case 3:
      // A divided lesson counts only when the slot holds one (a value above 0). Then the teacher
      // may stand in either group. A teacher pair left in a slot without a division is ignored.
      return з.Расписание_для_разделений(c, s) > 0 &&
             (з.Преподаватели_расписания_разделений(c, s).Группа_1 == n ||
              з.Преподаватели_расписания_разделений(c, s).Группа_2 == n);
    default:
      return з.Школьное_расписание(c, s) == n;
  }
}

// Scans classes 1 through the class count and stops at the first class where the teacher has a
// lesson in slot s. Only the class tables are read, so substitutions already given to the teacher
// do not count as lessons here.
bool Урок_в_час(const тип_Главная_запись& з, int вид, int n, int s) {
  for (int c = 1; c <= з.Количество_классов_в_школе; ++c)
    if (Урок_в_классе(з, вид, n, c, s)) return true;
  return false;
}

// Holds one tally for each pair of "who may be absent" and search mode. The counts add up over
// every seed of a size and grid.
struct Счёт {
  long прогонов = 0, отсутствующих = 0, уроков = 0, с_записью = 0, заменено = 0, без_кандидата = 0;
  long нарушений = 0, ячеек_расписания = 0;
  // Indexed by kind minus one, so kinds 1..4 land in entries 0..3.
  long по_видам[4] = {};  // absent teachers by kind
};

// Works in two passes. The first requires each lesson of each absent teacher to have its record,
// and the record must be either covered (state 2) or listed without candidates, never both. The
// second takes every covered record and tests its substitute against the rules.
void Проверить(const тип_Главная_запись& з, const Итог_подбора& итог, Счёт& счёт, int зерно) {
  const int L = з.Количество_уроков_в_день;
  auto Нарушение = [&](const char* что, int c, int s) {
    ++счёт.нарушений;
    std::printf("  seed %d: %s (class %d, slot %d)\n", зерно, что, c, s);
  };
  const auto отсутствующие = Отсутствующие_преподаватели(з);
  счёт.отсутствующих += static_cast<long>(отсутствующие.size());
  for (Преподаватель п : отсутствующие) {
    const int вид = static_cast<int>(п.вид);
    ++счёт.по_видам[вид - 1];
    for (int c = 1; c <= з.Количество_классов_в_школе; ++c)
      for (int s = 1; s <= з.Количество_учебных_дней_в_неделе * L; ++s) {
        if (!Урок_в_классе(з, вид, п.номер, c, s)) continue;
        ++счёт.уроков;
        // Group 0 selects the whole-class substitution record. A divided teacher gets group 1 when
        // he is the first group's teacher, otherwise group 2, which picks that group's record.
        int группа = 0;
        if (вид == 3)
          группа = з.Преподаватели_расписания_разделений(c, s).Группа_1 == п.номер ? 1 : 2;
        const auto& р =
            группа ? з.Расписание_замен_для_разделений(c, s, группа) : з.Расписание_замен(c, s);
        // A record naming someone else means the lesson was missed. Its coverage is then not
        // judged, so one fault is not counted twice.
        if (р.Вид_отсутствующего != вид || р.Номер_отсутствующего != п.номер) {
          Нарушение("a lesson of an absent teacher without its record", c, s);
          continue;
        }
        ++счёт.с_записью;
        bool без = false;
        // Linear scan: the lesson is reported when class, slot and group all match an entry of the
        // no-candidate list.
        for (const auto& у : итог.без_кандидатов)
          без |= у.урок.класс == c && у.урок.час == s && у.урок.группа == группа;
        if (р.Состояние != 2 && !без) Нарушение("a lesson neither covered nor reported", c, s);
        if (р.Состояние == 2 && без) Нарушение("a lesson covered and reported", c, s);
      }
  }
  счёт.без_кандидата += static_cast<long>(итог.без_кандидатов.size());
  // Group 0 is the whole-class record and groups 1 and 2 are the divided ones. Every cell is
  // visited, including records for teachers who are not absent.
  for (int c = 1; c <= з.Количество_классов_в_школе; ++c)
    for (int s = 1; s <= з.Количество_учебных_дней_в_неделе * L; ++s)
      for (int г = 0; г <= 2; ++г) {
        const auto& р = г ? з.Расписание_замен_для_разделений(c, s, г) : з.Расписание_замен(c, s);
        if (р.Состояние != 2) continue;
        ++счёт.заменено;
        const int вид = р.Вид_заменяющего, n = р.Номер_заменяющего;
        Вид_преподавателя в;
        // With an unknown kind or a number below 1 the remaining checks could not read a teacher,
        // so they are skipped.
        if (!Вид_по_номеру(вид, в) || n < 1) {
          Нарушение("a substitute of no kind", c, s);
          continue;
        }
        if (Отсутствует(з, {в, n})) Нарушение("an absent substitute", c, s);
        if (Урок_в_час(з, вид, n, s)) Нарушение("a substitute who teaches in the slot", c, s);
        // Counts covered records in slot s, across all classes and groups, that name this
        // substitute. The current record is among them, so any count other than 1 means a double
        // booking.
        int в_часе = 0;
        for (int c2 = 1; c2 <= з.Количество_классов_в_школе; ++c2)
          for (int г2 = 0; г2 <= 2; ++г2) {
            const auto& р2 =
                г2 ? з.Расписание_замен_для_разделений(c2, s, г2) : з.Расписание_замен(c2, s);
            в_часе += р2.Состояние == 2 && р2.Вид_заменяющего == вид && р2.Номер_заменяющего == n;
          }
        if (в_часе != 1) Нарушение("a substitute covering two lessons in one slot", c, s);
        if (з.Вид_поиска_кандидатов == 0) {
          // First slot of the slot's day. For example, with L = 6 and s = 14: (13 / 6) · 6 + 1 =
          // 13, so the day spans slots 13..18.
          const int первый = (s - 1) / L * L + 1;
          bool в_школе = false;
          for (int h = первый; h < первый + L; ++h) в_школе |= Урок_в_час(з, вид, n, h);
          if (!в_школе) Нарушение("a substitute not at school that day in mode 0", c, s);
        }
      }
}

}  // namespace
}  // namespace korvella

int main(int argc, char** argv) {
  using namespace korvella;
  // atoi of a non-number gives 0, which runs no seeds.
  const int последнее = argc > 1 ? std::atoi(argv[1]) : 200;
  std::vector<int> размеры;
  for (int i = 2; i < argc; ++i) размеры.push_back(std::atoi(argv[i]));
  if (размеры.empty()) размеры = {10, 28};
  std::printf("%-3s %-4s %-4s %-5s %5s %7s %7s %8s %8s %9s %10s %10s  %s\n", "C", "grid", "mode",
              "who", "runs", "absent", "lessons", "recorded", "covered", "no cand.", "tt cells",
              "violations", "absent by kind 1/2/3/4");
  long всего_нарушений = 0;
  for (int C : размеры)
    for (const char* сетка : {"6x6", "5x7"}) {
      // First index: 0 for staff only, 1 for any kind. Second index: the candidate search mode (0
      // or 1).
      Счёт счёт[2][2];
      const auto параметры = bench::Параметры_новой_задачи(C, сетка, "rooms,parttime,groups");
      auto задача = std::make_unique<тип_Главная_запись>();
      auto з = std::make_unique<тип_Главная_запись>();
      for (int зерно = 1; зерно <= последнее; ++зерно) {
        // The chain runs once per seed into `задача`. Each of the four runs copies it into `з`, so
        // absences marked in one run never carry into the next.
        bench::Цепочка_командной_строки(*задача, параметры, зерно);
        Диалоги_по_сценарию диалоги;
        Оболочка оболочка;
        Среда среда{*задача, диалоги, оболочка};
        // Building the special-room teachers writes its own output; sending it to /dev/null keeps
        // the table readable.
        std::FILE* тишина = std::fopen("/dev/null", "w");
        cli::Построить_спецпреподавателей(среда, тишина);
        std::fclose(тишина);
        // Seeds whose chain did not finish the main timetable are skipped and not counted as runs.
        if (!задача->Готово_основное_расписание) continue;
        // Seeded by the seed, so the choice of absent teachers repeats from run to run. The one
        // generator advances through all four combinations, so each combination draws its own
        // teachers.
        std::mt19937 случай(static_cast<unsigned>(зерно));
        for (int кто = 0; кто < 2; ++кто)
          for (int режим = 0; режим < 2; ++режим) {
            *з = *задача;
            Подготовка_списка_всех_преподавателей(*з);
            з->Вид_поиска_кандидатов = режим;
            // Teachers to choose from: staff only, or every kind that takes part.
            std::vector<Преподаватель> все;
            for (Вид_преподавателя вид : kВиды_преподавателей)
              if (Вид_участвует(*з, вид) && (кто == 1 || вид == Вид_преподавателя::Штатный))
                for (int n = 1; n <= Количество_преподавателей_вида(*з, вид); ++n)
                  все.push_back({вид, n});
            std::shuffle(все.begin(), все.end(), случай);
            // Between 1 and 5 absent teachers, but never more than the shuffled list holds.
            const int сколько = std::uniform_int_distribution<int>(1, 5)(случай);
            for (int i = 0; i < сколько && i < static_cast<int>(все.size()); ++i)
              Изменить_отметку_отсутствия(*з, все[i], true, диалоги);
            const Итог_подбора итог = Подбор_замен(*з);
            Счёт& с = счёт[кто][режим];
            ++с.прогонов;
            // Snapshots taken before the checks, so the differences afterwards give this run's own
            // counts.
            const long замен_до = с.заменено, ячеек_до = с.ячеек_расписания;
            Проверить(*з, итог, с, зерно);
            auto вкладка = std::make_unique<Вкладка_расписание_замен>();
            Диалоги_по_сценарию д;
            вкладка->Построение(*з, д);
            // Any dialog call during building counts as one violation.
            if (!д.вызовы.empty()) ++с.нарушений;
            const auto& т = вкладка->Таблица();
            for (int r = 1; r < т.Строк(); ++r)
              for (int col = 2; col < т.Столбцов(); ++col)
                с.ячеек_расписания += !т.Ячейка(col, r).empty();
            // Every substitution shows once in the substitution timetable.
            if (с.ячеек_расписания - ячеек_до != с.заменено - замен_до) {
              ++с.нарушений;
              std::printf("  seed %d: the substitution timetable shows %ld of %ld\n", зерно,
                          с.ячеек_расписания - ячеек_до, с.заменено - замен_до);
            }
          }
      }
      for (int кто = 0; кто < 2; ++кто)
        for (int режим = 0; режим < 2; ++режим) {
          const Счёт& с = счёт[кто][режим];
          всего_нарушений += с.нарушений;
          std::printf(
              "%-3d %-4s %-4d %-5s %5ld %7ld %7ld %8ld %8ld %9ld %10ld %10ld  %ld/%ld/%ld/%ld\n", C,
              сетка, режим, кто ? "any" : "staff", с.прогонов, с.отсутствующих, с.уроков,
              с.с_записью, с.заменено, с.без_кандидата, с.ячеек_расписания, с.нарушений,
              с.по_видам[0], с.по_видам[1], с.по_видам[2], с.по_видам[3]);
        }
      std::fflush(stdout);
    }
  // The exit status is 1 when any combination found a violation, so a script can tell a failing
  // sweep from a passing one.
  return всего_нарушений == 0 ? 0 : 1;
}
