// Steps 18–21 over many seeds: how often the random distribution of the rows
// gives every divided-group teacher 9..24 lessons, and how often step 21
// refuses to continue with the generated table (it should never).
//
// usage: divided_groups_sweep [LAST_SEED] [CLASS COUNTS...]   (default 1000; 5 10 17 23 28)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/chain_task.h"
#include "timetable/divided_distribution_step.h"

int main(int argc, char** argv) {
  using namespace korvella;
  // The last seed defaults to 1000, and the class counts default to 5, 10, 17, 23 and 28 when none
  // are given.
  const int последнее = argc > 1 ? std::atoi(argv[1]) : 1000;
  std::vector<int> размеры;
  for (int i = 2; i < argc; ++i) размеры.push_back(std::atoi(argv[i]));
  if (размеры.empty()) размеры = {5, 10, 17, 23, 28};
  std::printf("%-4s %-4s %6s %12s %9s %10s %10s %10s\n", "C", "mode", "runs", "in 9..24 %",
              "refusals", "tries avg", "min load", "max load");
  for (int C : размеры)
    for (const char* режим : {"6x6", "5x7"}) {
      int прогонов = 0, в_пределах = 0, отказов = 0;
      long long попыток = 0;
      int наименьшая = 1000, наибольшая = 0;
      const auto параметры = bench::Параметры_новой_задачи(C, режим, "groups");
      // One main record per class count and mode, reused for every seed; each chain clears it
      // first.
      auto з = std::make_unique<тип_Главная_запись>();
      for (int зерно = 1; зерно <= последнее; ++зерно) {
        // The chain stops before step 22. Only the model of type
        // Модель_распределения_с_разделениями is counted, once per seed that reaches it.
        bench::Цепочка_командной_строки(*з, параметры, зерно, {}, 22, [&](const Модель_шага& м, bool дальше) {
          const auto* шаг = dynamic_cast<const Модель_распределения_с_разделениями*>(&м);
          if (шаг == nullptr) return;
          ++прогонов;
          отказов += !дальше;
          // Runs with no generation result still count toward runs and refusals, but not toward
          // the load range or tries.
          if (const auto& итог = шаг->Итог_генерации()) {
            в_пределах += итог->в_пределах;
            попыток += итог->попыток;
            наименьшая = std::min(наименьшая, итог->наименьшая_нагрузка);
            наибольшая = std::max(наибольшая, итог->наибольшая_нагрузка);
          }
        });
      }
      // Dividing by at least 1 keeps the averages at 0 when no run reached the step; in that case
      // the loads print as 1000 and 0.
      std::printf("%-4d %-4s %6d %12.2f %9d %10.1f %10d %10d\n", C, режим, прогонов,
                  100.0 * в_пределах / std::max(прогонов, 1), отказов,
                  static_cast<double>(попыток) / std::max(прогонов, 1), наименьшая, наибольшая);
      // Flushed after each row, so results appear as each class count and mode finishes.
      std::fflush(stdout);
    }
}
