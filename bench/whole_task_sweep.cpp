// Whole tasks with every optional task over many seeds, sizes and grid modes,
// in-process as `korvella-cli new --tasks ... [--first-lesson-bans N]` runs them.
// A task counts as done when every calculation succeeded, no step refused to
// continue and every timetable `check` knows passes its check. Per size and mode:
// the success share; the finished tasks in which some teacher teaches on more
// days than his load plans (a day off lost) and how many teachers that is in
// all, apart for step 29's first attempt (the even layout, which deprives
// teachers of days off when an hour is short of them, and keeps the last day of
// the week worked) and its later attempts; the runs step 29 finished only in its
// attempt without days off; the runs whose week came from the search that
// follows a main loop which gave up (step 29's "week by tabu search"); the
// whole task's processor time (median, 90th, 99th percentile, worst: the tasks
// run on this one thread, and processor time does not depend on the load of a
// shared machine as wall time does); and the runs the diagnosis before the
// calculations spoke about (among finished runs these are false alarms). Then
// the failures by step and cause (numbers in a cause are written #), with the
// first seeds of each.
//
// usage: whole_task_sweep [-s FIRST] [-n LAST] [-c "5 10 17 23 28"] [-m "6x6 5x7"]
//                         [-t rooms,parttime,streams,groups] [-b "0 112"] [-r FILE]
//   -b: the values of --first-lesson-bans to sweep (0: none; 112: the maximum)
//   -r: one line a run into FILE: classes mode bans seed done step29_attempt
//       digest cpu_ms off_worked by_search (the digest as step29_sweep's, for comparing two builds)
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/chain_task.h"
#include "bench/sweep_tools.h"
#include "cli/check_command.h"
#include "cli/cli_dialogs.h"
#include "shell/diagnosis.h"
#include "timetable/main_timetable_step.h"

namespace korvella {
namespace {

// A cause without its counters, so that the same cause groups across seeds.
std::string Без_чисел(const std::string& т) {
  std::string с;
  for (char ch : т) {
    const bool цифра = ch >= '0' && ch <= '9';
    if (!цифра)
      с += ch;
    else if (с.empty() || с.back() != '#')
      с += '#';
  }
  return с;
}

struct Прогон {
  bool готово = false;
  double мс = 0;
  std::string причина;        // "step N: ..." of the first failure
  bool без_выходных = false;  // step 29 needed its attempt without days off
  bool поиском = false;       // step 29's week came from the search, not the main loop
  int работают_в_выходной = 0;  // teachers step 29 names as working a day off
  bool первая_попытка = false;  // step 29's week came from its first attempt
  int попытка = 0;
  std::uint64_t отпечаток = 0;
  bool диагноз = false;       // the diagnosis named something before a calculation
  std::string первый_диагноз;
};

Прогон Один_прогон(const cli::Параметры& п, int зерно) {
  Прогон р;
  auto з = std::make_unique<тип_Главная_запись>();
  const double начало = bench::Мкс_процессора();
  bench::Цепочка_командной_строки(
      *з, п, зерно,
      [&](int номер, Модель_расчётного_шага& м) {
        if (номер != 5) {
          const auto строки = Диагностика_перед_расчётом(*з, номер);
          if (!строки.empty() && !р.диагноз) {
            р.диагноз = true;
            р.первый_диагноз = "step " + std::to_string(номер) + ": " + строки.front();
          }
        }
        const auto итог = м.Рассчитать();
        if (номер == 29) {
          р.без_выходных = м.Сводка_расчёта().find("without days off") != std::string::npos;
          р.поиском = м.Сводка_расчёта().find("week by tabu search") != std::string::npos;
          р.попытка = Номер_попытки.load();
          р.первая_попытка = р.попытка == 1;
          р.работают_в_выходной = static_cast<int>(
              dynamic_cast<Модель_основного_расписания&>(м).Работают_в_выходной().size());
        }
        if (итог != Модель_расчётного_шага::Итог::Готово && р.причина.empty())
          р.причина = "step " + std::to_string(номер) + ": " + Без_чисел(м.Сводка_расчёта());
      },
      30,
      [&](const Модель_шага& м, bool продолжено) {
        if (!продолжено && р.причина.empty())
          р.причина = "step " + std::to_string(м.Номер()) + " refused: " +
                      cli::Одной_строкой(м.Последний_отказ() ? м.Последний_отказ()->текст : "");
      });
  р.мс = (bench::Мкс_процессора() - начало) / 1000;
  р.отпечаток = bench::Отпечаток_расписания(*з);
  if (р.причина.empty() && !з->Готово_основное_расписание) р.причина = "chain stopped";
  if (р.причина.empty())
    for (const auto& т : cli::Проверяемые_расписания()) {
      if (!т.построено(*з)) continue;
      const auto итог = т.проверить(*з);
      if (!итог.Верно()) {
        р.причина =
            std::string("check of ") + т.название + ": " + Без_чисел(итог.нарушения.front());
        break;
      }
    }
  р.готово = р.причина.empty();
  return р;
}

}  // namespace
}  // namespace korvella

int main(int argc, char** argv) {
  using namespace korvella;
  bench::Параметры_перебора перебор;
  перебор.последнее = 500;
  перебор.задачи = "rooms,parttime,streams,groups";
  перебор.запреты = "0 112";
  std::string файл_прогонов;
  const auto Свои = [&](const std::string& ключ, const std::string& значение) {
    if (ключ != "-r") return false;
    файл_прогонов = значение;
    return true;
  };
  if (!bench::Разобрать_параметры(argc, argv, перебор, Свои)) return 2;
  const int первое = перебор.первое, последнее = перебор.последнее;
  const std::string &классы = перебор.классы, &режимы = перебор.режимы, &задачи = перебор.задачи;
  // The chain's own lines (typed input notes) go nowhere; the tables go to stdout.
  std::FILE* таблица = fdopen(dup(STDOUT_FILENO), "w");
  std::freopen("/dev/null", "w", stdout);
  std::FILE* прогоны = файл_прогонов.empty() ? nullptr : std::fopen(файл_прогонов.c_str(), "w");

  std::map<std::string, std::vector<std::string>> причины;  // cause → "C mode bans seed"
  std::fprintf(таблица, "%-4s %-4s %5s %5s %8s %5s %13s %13s %6s %6s | %39s | %13s\n", "C", "mode",
               "bans", "runs", "whole%", "fail", "lost@1 tasks/t", "lost@2+ tasks/t", "no-off",
               "search", "whole CPU ms: med / p90 / p99 / worst", "diag ok/fail");
  for (const auto& б : bench::Слова(перебор.запреты))
    for (const auto& с : bench::Слова(классы))
      for (const auto& режим : bench::Слова(режимы)) {
        auto п = bench::Параметры_новой_задачи(std::atoi(с.c_str()), режим.c_str(), задачи.c_str());
        if (б != "0") п.опции["--first-lesson-bans"] = б;
        int готово = 0, неудач = 0, без_выходных = 0, поиском = 0, диагноз_у_готовых = 0,
            диагноз_у_неудач = 0;
        // Days off lost in the first attempt's even layout, and in the later ones.
        int с_потерей[2] = {0, 0}, потерявших[2] = {0, 0};
        std::vector<double> мс;
        for (int зерно = первое; зерно <= последнее; ++зерно) {
          const Прогон р = Один_прогон(п, зерно);
          мс.push_back(р.мс);
          if (прогоны)
            std::fprintf(прогоны, "%s\t%s\t%s\t%d\t%s\t%d\t%016llx\t%.3f\t%d\t%d\n", с.c_str(),
                         режим.c_str(), б.c_str(), зерно, р.готово ? "done" : "failed", р.попытка,
                         static_cast<unsigned long long>(р.отпечаток), р.мс, р.работают_в_выходной,
                         р.поиском ? 1 : 0);
          if (р.готово) {
            ++готово;
            без_выходных += р.без_выходных;
            поиском += р.поиском;
            с_потерей[р.первая_попытка ? 0 : 1] += р.работают_в_выходной > 0;
            потерявших[р.первая_попытка ? 0 : 1] += р.работают_в_выходной;
            if (р.диагноз) {
              ++диагноз_у_готовых;
              причины["false alarm " + Без_чисел(р.первый_диагноз)].push_back(
                  с + " " + режим + " b" + б + " s" + std::to_string(зерно));
            }
          } else {
            ++неудач;
            диагноз_у_неудач += р.диагноз;
            причины[р.причина + (р.диагноз ? "  [diagnosed]" : "")].push_back(
                с + " " + режим + " b" + б + " s" + std::to_string(зерно));
          }
        }
        const int n = последнее - первое + 1;
        std::fprintf(таблица,
                     "%-4s %-4s %5s %5d %8.2f %5d %6d / %4d %7d / %5d %6d %6d | %7.1f / %7.1f / "
                     "%7.1f / %8.1f | %5d / %5d\n",
                     с.c_str(), режим.c_str(), б.c_str(), n, 100.0 * готово / n, неудач,
                     с_потерей[0], потерявших[0], с_потерей[1], потерявших[1], без_выходных,
                     поиском, bench::Процентиль(мс, 0.5), bench::Процентиль(мс, 0.9),
                     bench::Процентиль(мс, 0.99), bench::Процентиль(мс, 1.0), диагноз_у_готовых,
                     диагноз_у_неудач);
        std::fflush(таблица);
      }
  std::fprintf(таблица, "\nfailures and false alarms by cause (count: first runs)\n");
  for (const auto& [причина, прогоны] : причины) {
    std::fprintf(таблица, "%5zu  %s:", прогоны.size(), причина.c_str());
    for (std::size_t i = 0; i < прогоны.size() && i < 6; ++i)
      std::fprintf(таблица, "%s %s", i ? "," : "", прогоны[i].c_str());
    std::fprintf(таблица, "\n");
  }
  if (прогоны) std::fclose(прогоны);
  return 0;
}
