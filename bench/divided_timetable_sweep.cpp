// Whole new tasks with divided groups over many seeds, sizes and grid modes,
// in-process as `korvella-cli new --tasks ...` runs them. Per size it reports
// how often step 22 and the whole task succeed, how often step 22 needed the
// last run (the one that relaxes days off and bans) and how often it relaxed
// anything, and the time of step 22: wall (median, 99th percentile, worst) and
// this thread's CPU time, which the load of a shared machine does not inflate.
// A whole task counts as done when every calculation step of it is and every
// check of the command line accepts the record; the last column says which
// calculation steps failed in how many tasks.
//
// usage: divided_timetable_sweep [-s FIRST] [-n LAST] [-c "5 10 17 23 28"] [-m "6x6 5x7"]
//                                [-t "groups rooms,parttime,streams,groups"]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/chain_task.h"
#include "bench/sweep_tools.h"
#include "cli/check_command.h"
#include "timetable/divided_timetable_step.h"

namespace korvella {
namespace {

struct Итоги_размера {
  int прогонов = 0;
  int шаг_22_готов = 0;
  int задача_готова = 0;       // every calculation done, every check passes
  int проверка_не_прошла = 0;  // a done timetable that a check refuses
  int до_последнего = 0;       // step 22 reached its last run
  int с_корректировками = 0;   // ... and relaxed a day off or a ban
  int прогонов_шага_макс = 0;
  std::map<int, int> не_рассчитано;  // calculation step -> tasks it failed in
  std::vector<double> мкс_шага_22;
  std::vector<double> мкс_процессора_шага_22;
};

using bench::Мкс_процессора;
using bench::Процентиль;
using bench::Слова;

bool Все_проверки_прошли(const тип_Главная_запись& з) {
  for (const auto& р : cli::Проверяемые_расписания())
    if (р.построено(з) && !р.проверить(з).Верно()) return false;
  return true;
}

void Прогон(const std::string& задачи, int C, const std::string& режим, int зерно,
            Итоги_размера& и) {
  bool шаг_22 = false, все_рассчитаны = true;
  auto з = std::make_unique<тип_Главная_запись>();
  bench::Цепочка_командной_строки(
      *з, bench::Параметры_новой_задачи(C, режим.c_str(), задачи.c_str()), зерно,
      [&](int номер, Модель_расчётного_шага& м) {
        const auto начало = std::chrono::steady_clock::now();
        const double начало_процессора = Мкс_процессора();
        const auto итог = м.Рассчитать();
        if (итог != Модель_расчётного_шага::Итог::Готово) {
          ++и.не_рассчитано[номер];
          все_рассчитаны = false;
        }
        if (номер != 22) return;
        и.мкс_процессора_шага_22.push_back(Мкс_процессора() - начало_процессора);
        const std::chrono::duration<double, std::micro> время =
            std::chrono::steady_clock::now() - начало;
        и.мкс_шага_22.push_back(время.count());
        const auto& шаг = static_cast<const Модель_расписания_разделений&>(м);
        и.до_последнего += шаг.Прогонов() > kПоследний_номер_попытки_разделений;
        и.с_корректировками += шаг.Корректировок() > 0;
        и.прогонов_шага_макс = std::max(и.прогонов_шага_макс, шаг.Прогонов());
        шаг_22 = итог == Модель_расчётного_шага::Итог::Готово;
      });
  ++и.прогонов;
  и.шаг_22_готов += шаг_22;
  if (з->Готово_основное_расписание && все_рассчитаны) {
    if (Все_проверки_прошли(*з)) {
      ++и.задача_готова;
    } else {
      ++и.проверка_не_прошла;
    }
  }
}

}  // namespace
}  // namespace korvella

int main(int argc, char** argv) {
  using namespace korvella;
  bench::Параметры_перебора п;
  п.задачи = "groups rooms,parttime,streams,groups";
  if (!bench::Разобрать_параметры(argc, argv, п)) return 2;
  std::printf("%-28s %3s %4s %5s %8s %8s %6s %7s %7s %8s | %30s | %19s | %s\n", "tasks", "C",
              "mode", "runs", "step22%", "whole%", "badck", "last%", "relax%", "max runs",
              "step 22 ms: med / p99 / worst", "CPU ms: p99 / worst", "failed: step x tasks");
  for (const auto& набор : Слова(п.задачи))
    for (const auto& с : Слова(п.классы))
      for (const auto& режим : Слова(п.режимы)) {
        Итоги_размера и;
        for (int зерно = п.первое; зерно <= п.последнее; ++зерно)
          Прогон(набор, std::atoi(с.c_str()), режим, зерно, и);
        const double н = и.прогонов;
        std::printf(
            "%-28s %3s %4s %5d %8.2f %8.2f %6d %7.2f %7.2f %8d | %8.3f / %8.3f / %8.3f | %8.3f / "
            "%8.3f |",
            набор.c_str(), с.c_str(), режим.c_str(), и.прогонов, 100 * и.шаг_22_готов / н,
            100 * и.задача_готова / н, и.проверка_не_прошла, 100 * и.до_последнего / н,
            100 * и.с_корректировками / н, и.прогонов_шага_макс,
            1e-3 * Процентиль(и.мкс_шага_22, 0.5), 1e-3 * Процентиль(и.мкс_шага_22, 0.99),
            1e-3 * Процентиль(и.мкс_шага_22, 1.0),
            1e-3 * Процентиль(и.мкс_процессора_шага_22, 0.99),
            1e-3 * Процентиль(и.мкс_процессора_шага_22, 1.0));
        for (const auto& [шаг, задач] : и.не_рассчитано) std::printf(" %d x %d", шаг, задач);
        std::printf("\n");
        std::fflush(stdout);
      }
  return 0;
}
