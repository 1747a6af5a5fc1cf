// Step 29 over many seeds, as `korvella-cli new --seed N [--tasks TASKS]
// [--first-lesson-bans BANS]` runs it: the chain with autogeneration, then the
// main timetable, all in one process and without the data file. One line a seed
// on standard output:
//   classes mode seed outcome check step29_ms iterations attempt digest step29_cpu_ms summary
// `digest` is a 64-bit FNV-1a of the stored timetable (teachers and subjects of
// every class and hour), so two builds can be compared timetable by timetable;
// the processor time of step 29 does not depend on the load of the machine as
// its wall time does. `summary` is the step's own counters, as its line says them.
//
// usage: step29_sweep CLASSES 6x6|5x7 FIRST LAST [TASKS|- [BANS]]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "bench/chain_task.h"
#include "bench/sweep_tools.h"
#include "timetable/main_timetable_step.h"
#include "timetable/timetable_check.h"

namespace korvella {
namespace {

const char* Название_итога(Модель_расчётного_шага::Итог итог) {
  switch (итог) {
    case Модель_расчётного_шага::Итог::Готово: return "calculated";
    case Модель_расчётного_шага::Итог::Неудача: return "failed";
    case Модель_расчётного_шага::Итог::Остановлен: return "stopped";
    case Модель_расчётного_шага::Итог::Не_начат: break;
  }
  return "not_calculated";
}

void Прогон(std::FILE* таблица, const cli::Параметры& параметры, int классов, const char* режим,
            std::uint64_t зерно) {
  auto з = std::make_unique<тип_Главная_запись>();
  const char* итог = "no_step_29";
  std::string сводка;
  double мс = 0, мс_процессора = 0;
  bench::Цепочка_командной_строки(*з, параметры, зерно, [&](int номер, Модель_расчётного_шага& шаг) {
    if (номер != 29) {
      шаг.Рассчитать();
      return;
    }
    const auto начало = std::chrono::steady_clock::now();
    const double начало_процессора = bench::Мкс_процессора() / 1000;
    итог = Название_итога(шаг.Рассчитать());
    мс_процессора = bench::Мкс_процессора() / 1000 - начало_процессора;
    мс = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - начало).count();
    сводка = шаг.Сводка_расчёта();
  });
  const bool верно = Проверка_основного_расписания(*з).Верно();
  std::fprintf(таблица, "%d\t%s\t%llu\t%s\t%s\t%.3f\t%d\t%d\t%016llx\t%.3f\t%s\n", классов, режим,
              static_cast<unsigned long long>(зерно), итог, верно ? "pass" : "fail", мс,
              Счетчик_итераций.load(), Номер_попытки.load(),
              static_cast<unsigned long long>(bench::Отпечаток_расписания(*з)), мс_процессора, сводка.c_str());
  std::fflush(таблица);
}

}  // namespace
}  // namespace korvella

int main(int argc, char** argv) {
  if (argc < 5 || argc > 7 ||
      (std::strcmp(argv[2], "6x6") != 0 && std::strcmp(argv[2], "5x7") != 0)) {
    std::fprintf(stderr, "usage: %s CLASSES 6x6|5x7 FIRST LAST [TASKS|- [BANS]]\n", argv[0]);
    return 2;
  }
  const int классов = std::atoi(argv[1]);
  const std::uint64_t первое = std::strtoull(argv[3], nullptr, 10);
  const std::uint64_t последнее = std::strtoull(argv[4], nullptr, 10);
  const char* задачи = argc > 5 && std::strcmp(argv[5], "-") != 0 ? argv[5] : nullptr;
  auto параметры = korvella::bench::Параметры_новой_задачи(классов, argv[2], задачи);
  if (argc > 6 && std::strcmp(argv[6], "0") != 0) параметры.опции["--first-lesson-bans"] = argv[6];
  // The chain's own lines (typed input notes) would mix with the table.
  std::FILE* таблица = fdopen(dup(STDOUT_FILENO), "w");
  std::freopen("/dev/null", "w", stdout);
  for (std::uint64_t зерно = первое; зерно <= последнее; ++зерно)
    korvella::Прогон(таблица, параметры, классов, argv[2], зерно);
}
