// The teachers' gaps before and after their reduction, over whole tasks as
// `korvella-cli new --seed N --classes C --mode M [--tasks ...] [--first-lesson-bans B]`
// builds them, with step 29 calculated without the reduction and the reduction
// then run on its week. Per size, mode, task set and bans, over the finished
// tasks: the staff teachers' gaps before and after (total: mean and worst;
// mean per teacher; worst teacher: mean and worst; share of teachers without
// gaps), the schools that reach the goal (no gap at all; at most 6 gaps and
// nobody above 1), and the reduction's processor time (median, 99th percentile,
// worst) and moves tried (median). Every reduced week is checked as `check`
// checks it; a failed check is counted and its seed named.
//
// usage: gaps_sweep [-s FIRST] [-n LAST] [-c "10 20 28"] [-m "6x6 5x7"]
//                   [-t "- rooms,parttime,streams,groups"] [-b "0 112"]
//                   [-k MOVES] [-x SECONDS]
//   -t: task sets, "-" for none; -b: values of --first-lesson-bans (0: none);
//   -k: the reduction's move budget (default its own); -x: its time cap (0: none)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/chain_task.h"
#include "bench/sweep_tools.h"
#include "cli/check_command.h"
#include "timetable/gap_reduction.h"
#include "timetable/main_timetable_step.h"

namespace korvella {
namespace {

// The gaps of one week, for one side of the table.
struct Окна_недели {
  Оценка_окон оценка;
  int без_окон = 0;  // teachers without a gap
};

struct Замер {
  Окна_недели до, после;
  int преподавателей = 0;
  double мкс = 0;
  std::int64_t ходов = 0;
  bool проверка = true;
};

// One side of a row: means and worsts over the finished tasks.
struct Сторона {
  std::vector<double> окон, на_преподавателя, худший, доля_без_окон;

  void Добавить(const Окна_недели& о, int преподавателей) {
    окон.push_back(о.оценка.окон);
    на_преподавателя.push_back(double(о.оценка.окон) / преподавателей);
    худший.push_back(о.оценка.худший);
    доля_без_окон.push_back(100.0 * о.без_окон / преподавателей);
  }
  void Напечатать(std::FILE* вывод) const {
    std::fprintf(вывод, "%6.1f/%4.0f %4.2f %4.1f/%3.0f %4.0f", bench::Среднее(окон),
                 bench::Процентиль(окон, 1.0), bench::Среднее(на_преподавателя),
                 bench::Среднее(худший), bench::Процентиль(худший, 1.0),
                 bench::Среднее(доля_без_окон));
  }
};

int Без_окон(const тип_Главная_запись& з) {
  const Готовая_неделя неделя(з);
  int без = 0;
  for (int t = 1; t <= неделя.Преподавателей(); ++t) без += неделя.Окна_за_неделю(t) == 0;
  return без;
}

bool Прогон(const cli::Параметры& п, int зерно, const Параметры_уменьшения_окон& параметры,
            Замер& замер) {
  auto з = std::make_unique<тип_Главная_запись>();
  bench::Цепочка_командной_строки(*з, п, зерно, [](int, Модель_расчётного_шага& м) {
    if (auto* шаг = dynamic_cast<Модель_основного_расписания*>(&м)) шаг->Уменьшать_окна(false);
    м.Рассчитать();
  });
  if (!з->Готово_основное_расписание) return false;
  замер.преподавателей = з->Количество_шатных_преподавателей;
  замер.до.без_окон = Без_окон(*з);
  const double начало = bench::Мкс_процессора();
  const Итог_уменьшения_окон итог = Уменьшение_окон_преподавателей(*з, параметры);
  замер.мкс = bench::Мкс_процессора() - начало;
  замер.до.оценка = итог.до;
  замер.после.оценка = итог.после;
  замер.ходов = итог.ходов;
  замер.после.без_окон = Без_окон(*з);
  for (const auto& т : cli::Проверяемые_расписания())
    if (т.построено(*з) && !т.проверить(*з).Верно()) замер.проверка = false;
  return true;
}

}  // namespace
}  // namespace korvella

int main(int argc, char** argv) {
  using namespace korvella;
  bench::Параметры_перебора перебор;
  перебор.последнее = 200;
  перебор.классы = "10 20 28";
  перебор.задачи = "- rooms,parttime,streams,groups";
  перебор.запреты = "0 112";
  Параметры_уменьшения_окон параметры;
  const auto Свои = [&](const std::string& ключ, const std::string& значение) {
    if (ключ == "-k")
      параметры.ходов = std::atoll(значение.c_str());
    else if (ключ == "-x")
      параметры.секунд = std::atof(значение.c_str());
    else
      return false;
    return true;
  };
  if (!bench::Разобрать_параметры(argc, argv, перебор, Свои)) return 2;
  std::FILE* таблица = fdopen(dup(STDOUT_FILENO), "w");
  std::freopen("/dev/null", "w", stdout);

  std::fprintf(таблица,
               "%-3s %-4s %-5s %4s %4s | %-27s | %-27s | %5s %6s | %19s %7s\n", "C", "mode",
               "tasks", "bans", "runs", "before: total avg/max, per t, worst avg/max, 0%",
               "after: the same", "zero%", "goal%", "cpu ms med/p99/max", "moves");
  std::vector<std::string> сбои;
  for (const auto& задачи : bench::Слова(перебор.задачи))
    for (const auto& б : bench::Слова(перебор.запреты))
      for (const auto& с : bench::Слова(перебор.классы))
        for (const auto& режим : bench::Слова(перебор.режимы)) {
          auto п = bench::Параметры_новой_задачи(std::atoi(с.c_str()), режим.c_str(),
                                                 задачи == "-" ? nullptr : задачи.c_str());
          if (б != "0") п.опции["--first-lesson-bans"] = б;
          Сторона до, после;
          std::vector<double> мс, ходов;
          int нулей = 0, цель = 0, готово = 0;
          for (int зерно = перебор.первое; зерно <= перебор.последнее; ++зерно) {
            Замер з;
            if (!Прогон(п, зерно, параметры, з)) continue;
            ++готово;
            до.Добавить(з.до, з.преподавателей);
            после.Добавить(з.после, з.преподавателей);
            мс.push_back(з.мкс / 1000);
            ходов.push_back(double(з.ходов));
            нулей += з.после.оценка.окон == 0;
            цель += з.после.оценка.окон <= 6 && з.после.оценка.худший <= 1;
            if (!з.проверка)
              сбои.push_back(с + " " + режим + " " + задачи + " b" + б + " s" + std::to_string(зерно));
          }
          std::fprintf(таблица, "%-3s %-4s %-5s %4s %4d | ", с.c_str(), режим.c_str(),
                       задачи == "-" ? "none" : "all", б.c_str(), готово);
          до.Напечатать(таблица);
          std::fprintf(таблица, " | ");
          после.Напечатать(таблица);
          std::fprintf(таблица, " | %5.1f %6.1f | %6.1f/%6.1f/%6.1f %7.0f\n",
                       готово ? 100.0 * нулей / готово : 0, готово ? 100.0 * цель / готово : 0,
                       bench::Процентиль(мс, 0.5), bench::Процентиль(мс, 0.99),
                       bench::Процентиль(мс, 1.0), bench::Процентиль(ходов, 0.5));
          std::fflush(таблица);
        }
  std::fprintf(таблица, "reduced weeks that fail the check: %zu\n", сбои.size());
  for (const auto& с : сбои) std::fprintf(таблица, "  %s\n", с.c_str());
  return сбои.empty() ? 0 : 1;
}
