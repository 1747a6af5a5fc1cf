// Whole tasks with every optional task over many seeds, sizes and grid modes,
// in-process as `korvella-cli new --tasks ... [--first-lesson-bans N]` runs them.
// A task counts as done when every calculation succeeded, no step refused to
// continue and every timetable `check` knows passes its check. Per size and mode:
// the success share, the whole task's wall time (median, worst), and the runs the
// diagnosis before the calculations spoke about (among finished runs these are
// false alarms), and the runs step 29 finished only in its attempt without days
// off (its earlier attempts are the same as before that attempt existed, so
// whole% minus these is the share without it). Then the failures by step and
// cause (numbers in a cause are written #), with the first seeds of each.
//
// usage: whole_task_sweep [-s FIRST] [-n LAST] [-c "5 10 17 23 28"] [-m "6x6 5x7"]
//                         [-t rooms,parttime,streams,groups] [-b "0 112"]
//   -b: the values of --first-lesson-bans to sweep (0: none; 112: the maximum)
#include <unistd.h>

#include <algorithm>
#include <chrono>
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
  bool диагноз = false;       // the diagnosis named something before a calculation
  std::string первый_диагноз;
};

Прогон Один_прогон(const cli::Параметры& п, int зерно) {
  Прогон р;
  auto з = std::make_unique<тип_Главная_запись>();
  const auto начало = std::chrono::steady_clock::now();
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
        if (номер == 29 && м.Сводка_расчёта().find("without days off") != std::string::npos)
          р.без_выходных = true;
        if (итог != Модель_расчётного_шага::Итог::Готово && р.причина.empty())
          р.причина = "step " + std::to_string(номер) + ": " + Без_чисел(м.Сводка_расчёта());
      },
      30,
      [&](const Модель_шага& м, bool продолжено) {
        if (!продолжено && р.причина.empty())
          р.причина = "step " + std::to_string(м.Номер()) + " refused: " +
                      cli::Одной_строкой(м.Последний_отказ() ? м.Последний_отказ()->текст : "");
      });
  р.мс =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - начало).count();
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
  if (!bench::Разобрать_параметры(argc, argv, перебор)) return 2;
  const int первое = перебор.первое, последнее = перебор.последнее;
  const std::string &классы = перебор.классы, &режимы = перебор.режимы, &задачи = перебор.задачи;
  // The chain's own lines (typed input notes) go nowhere; the tables go to stdout.
  std::FILE* таблица = fdopen(dup(STDOUT_FILENO), "w");
  std::freopen("/dev/null", "w", stdout);

  std::map<std::string, std::vector<std::string>> причины;  // cause → "C mode bans seed"
  std::fprintf(таблица, "%-4s %-4s %5s %5s %8s %5s %8s | %21s | %13s\n", "C", "mode", "bans",
               "runs", "whole%", "fail", "no-off", "whole ms: med / worst", "diag ok/fail");
  for (const auto& б : bench::Слова(перебор.запреты))
    for (const auto& с : bench::Слова(классы))
      for (const auto& режим : bench::Слова(режимы)) {
        auto п = bench::Параметры_новой_задачи(std::atoi(с.c_str()), режим.c_str(), задачи.c_str());
        if (б != "0") п.опции["--first-lesson-bans"] = б;
        int готово = 0, неудач = 0, без_выходных = 0, диагноз_у_готовых = 0, диагноз_у_неудач = 0;
        std::vector<double> мс;
        for (int зерно = первое; зерно <= последнее; ++зерно) {
          const Прогон р = Один_прогон(п, зерно);
          мс.push_back(р.мс);
          if (р.готово) {
            ++готово;
            без_выходных += р.без_выходных;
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
        std::fprintf(таблица, "%-4s %-4s %5s %5d %8.2f %5d %8d | %9.1f / %9.1f | %5d / %5d\n",
                     с.c_str(), режим.c_str(), б.c_str(), n, 100.0 * готово / n, неудач,
                     без_выходных, bench::Процентиль(мс, 0.5), bench::Процентиль(мс, 1.0),
                     диагноз_у_готовых, диагноз_у_неудач);
        std::fflush(таблица);
      }
  std::fprintf(таблица, "\nfailures and false alarms by cause (count: first runs)\n");
  for (const auto& [причина, прогоны] : причины) {
    std::fprintf(таблица, "%5zu  %s:", прогоны.size(), причина.c_str());
    for (std::size_t i = 0; i < прогоны.size() && i < 6; ++i)
      std::fprintf(таблица, "%s %s", i ? "," : "", прогоны[i].c_str());
    std::fprintf(таблица, "\n");
  }
  return 0;
}
