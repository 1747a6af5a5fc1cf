// The teachers' gaps before and after their reduction, over whole tasks as
// `korvella-cli new --seed N --classes C --mode M [--tasks ...] [--first-lesson-bans B]`
// builds them, with step 29 calculated without the reduction and the reduction
// then run on its week. Per size, mode, task set and bans, over the finished
// tasks: the staff teachers' gaps before and after (total: mean and worst;
// mean per teacher; worst teacher: mean and worst; share of teachers without
// gaps), the schools that reach the goal (no gap at all; at most 6 gaps and
// nobody above 1), and the reduction's processor time (median, 99th percentile,
// worst), moves tried (median) and the runs the time cap ended ("cap": those
// depend on the machine's load). Every reduced week is checked as `check`
// checks it; a failed check is counted and its seed named.
//
// usage: gaps_sweep [-s FIRST] [-n LAST] [-c "10 20 28"] [-m "6x6 5x7"]
//                   [-t "- rooms,parttime,streams,groups"] [-b "0 112"]
//                   [-k MOVES] [-x SECONDS]
//   -t: task sets, "-" for none; -b: values of --first-lesson-bans (0: none);
//   -k: the reduction's move budget (default its own); -x: its time cap (0: none);
//   -v 1: each week left with gaps, teacher by teacher, on stderr; -v 2: also each
//   day's hours per class ('#' a lesson, 'x' held elsewhere) and each teacher's
//   number of lessons that day ('*' with a gap)
//   -l DIR: for each week left with gaps whose classes all start their days with
//   the first lesson and end them without a hole, DIR/C-mode-tasks-bans-seed-gN.lp
//   (N: its gaps after the reduction): an integer program in CPLEX LP format whose
//   optimum is a lower bound on the gaps of any week that keeps this week's rules
//   and working days (bench/gaps_bound.sh solves them)
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_set>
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
  bool по_времени = false;  // the time cap, not the budget, ended it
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

// Whether runs of these lengths (уроков[v]: how many of length v) fill the rows
// from `ряд` on exactly, each row with runs in non-increasing order; the states
// at a row's start that failed are remembered.
struct Ряды {
  std::vector<int> длины;
  std::unordered_set<std::uint64_t> не_заполнить;

  bool Заполнить(std::size_t ряд, std::array<int, 9>& уроков) {
    if (ряд == длины.size()) return true;
    std::uint64_t ключ = std::uint64_t(ряд) << 56;
    for (int v = 1; v <= 8; ++v) ключ |= std::uint64_t(уроков[v]) << (7 * (v - 1));
    if (не_заполнить.contains(ключ)) return false;
    if (Заполнить(ряд, длины[ряд], 8, уроков)) return true;
    не_заполнить.insert(ключ);
    return false;
  }
  bool Заполнить(std::size_t ряд, int остаток, int наибольший, std::array<int, 9>& уроков) {
    if (остаток == 0) return Заполнить(ряд + 1, уроков);
    for (int v = std::min(остаток, наибольший); v >= 1; --v) {
      if (уроков[v] == 0) continue;
      --уроков[v];
      const bool да = Заполнить(ряд, остаток - v, v, уроков);
      ++уроков[v];
      if (да) return true;
    }
    return false;
  }
};

// A day no order of its lessons leaves without a gap: with no gap, each teacher's
// lessons of the day are one run, and the runs cover each hour as many times as
// classes have a lesson in it. When that number never grows through the day, the
// hours are rows from the first lesson on, one per class, and the runs must fill
// them exactly. Other days are not judged (false).
bool Тесный_день(const Готовая_неделя& н, int d) {
  const int L = н.Уроков_в_день();
  Ряды р;
  auto& ряды = р.длины;
  int было = н.Классов();
  for (int l = 1; l <= L; ++l) {
    int классов = 0;
    for (int c = 1; c <= н.Классов(); ++c) классов += !н.Закреплён(c, (d - 1) * L + l);
    if (классов > было || (l == 1 && классов < н.Классов())) return false;
    ряды.insert(ряды.end(), было - классов, l - 1);
    было = классов;
  }
  ряды.insert(ряды.end(), было, L);
  std::sort(ряды.begin(), ряды.end(), std::greater<>());
  while (!ряды.empty() && ряды.back() == 0) ряды.pop_back();
  std::array<int, 9> уроков{};
  for (int t = 1; t <= н.Преподавателей(); ++t)
    if (const unsigned у = н.Уроки_дня(t, d)) ++уроков[std::popcount(у)];
  return !р.Заполнить(0, уроков);
}

// The teachers left with gaps: working days, lessons of each day as a picture of
// the day (".##.#" — lesson hours marked), the classes taught, a first-lesson ban.
void Описать_окна(const тип_Главная_запись& з, int зерно, int подробно) {
  const Готовая_неделя н(з);
  if (н.Всего_окон() == 0) return;
  std::fprintf(stderr, "seed %d: %d gaps\n", зерно, н.Всего_окон());
  const int L = н.Уроков_в_день();
  for (int d = 1; подробно > 1 && d <= н.Дней(); ++d) {
    std::fprintf(stderr, "  day %d classes:", d);
    for (int c = 1; c <= н.Классов(); ++c) {
      std::string часы;
      for (int h = (d - 1) * L + 1; h <= d * L; ++h)
        часы += н.Закреплён(c, h) ? 'x' : н.Преподаватель(c, h) ? '#' : '.';
      std::fprintf(stderr, " %s", часы.c_str());
    }
    std::fprintf(stderr, "\n        teachers%s:", Тесный_день(н, d) ? " (no order without a gap)" : "");
    for (int t = 1; t <= н.Преподавателей(); ++t)
      if (const unsigned у = н.Уроки_дня(t, d))
        std::fprintf(stderr, " %d%s", std::popcount(у), н.Окна(t, d) ? "*" : "");
    std::fprintf(stderr, "\n");
  }
  for (int t = 1; t <= н.Преподавателей(); ++t) {
    if (н.Окна_за_неделю(t) == 0) continue;
    std::uint32_t классы = 0;
    int уроков = 0, дней = 0;
    for (int h = 1; h <= н.Часов(); ++h)
      if (const int c = н.Класс_преподавателя(t, h)) классы |= 1u << (c - 1), ++уроков;
    std::string дни;
    for (int d = 1; d <= н.Дней(); ++d) {
      const unsigned у = н.Уроки_дня(t, d);
      дни += ' ';
      if (у == 0) {
        дни += '-';
        continue;
      }
      ++дней;
      for (int l = 1; l <= н.Уроков_в_день(); ++l) дни += (у >> (l - 1) & 1u) ? '#' : '.';
    }
    std::fprintf(stderr, "  t%-3d gaps %d lessons %2d days %d classes %2d%s |%s\n", t,
                 н.Окна_за_неделю(t), уроков, дней, std::popcount(классы),
                 н.Запрет_первого_урока(t) ? " ban" : "    ", дни.c_str());
  }
}

// The partitions of n into parts of at most `наибольшая`, largest part first.
std::vector<std::vector<int>> Разбиения(int n, int наибольшая) {
  std::vector<std::vector<int>> все;
  std::vector<int> текущее;
  const std::function<void(int, int)> Разбить = [&](int остаток, int предел) {
    if (остаток == 0) return все.push_back(текущее);
    for (int k = std::min(остаток, предел); k >= 1; --k) {
      текущее.push_back(k);
      Разбить(остаток - k, k);
      текущее.pop_back();
    }
  };
  Разбить(n, наибольшая);
  return все;
}

// The integer program written by -l, whose optimum is a lower bound on the gaps
// of every week that keeps this week's rules and working days. A teacher's
// lessons of a day come in runs, two runs at least one gap apart. When every
// class's day is one block from the first lesson, the runs of a day fill the
// classes' blocks exactly, taken as rows (chain the runs that follow each other:
// there are as many chains as classes, as long as their blocks). So: the lessons
// of each class, subject and teacher spread over the days (one a day per subject,
// only on the teacher's working days, none emptied, each class's day as long as
// it is); each teacher's lessons of a day cut into runs (w[t,d,j]: the j-th way,
// costing its runs less one); the runs of each day packed into rows of the
// blocks' lengths (p[d,n,j]: rows of length n filled as the j-th partition of n).
// Ignored: which hours the teachers can take, so the bound may be low.
bool Записать_модель_без_окон(const Готовая_неделя& н, const std::string& путь) {
  const int K = н.Классов(), T = н.Преподавателей(), D = н.Дней(), L = н.Уроков_в_день();
  std::vector<std::vector<int>> длина(K + 1, std::vector<int>(D + 1, 0));
  for (int c = 1; c <= K; ++c)
    for (int d = 1; d <= D; ++d)
      for (int l = 1; l <= L; ++l) {
        if (н.Закреплён(c, (d - 1) * L + l)) continue;
        if (н.Преподаватель(c, (d - 1) * L + l) == 0 || длина[c][d] != l - 1) return false;
        ++длина[c][d];
      }
  // A teacher's day: k lessons in runs, for every k.
  struct Способ {
    int уроков;
    std::vector<int> куски;
  };
  std::vector<Способ> способы;
  for (int k = 1; k <= L; ++k)
    for (auto& куски : Разбиения(k, L)) способы.push_back({k, std::move(куски)});

  std::string тело, цель;
  std::vector<std::string> двоичные, целые;
  const auto Строка = [&](const std::string& левая, const char* знак, int правая) {
    тело += " " + левая + " " + знак + " " + std::to_string(правая) + "\n";
  };
  std::map<std::tuple<int, int, int>, int> часов;  // (class, subject, teacher)
  for (int c = 1; c <= K; ++c)
    for (int h = 1; h <= н.Часов(); ++h)
      if (!н.Закреплён(c, h)) ++часов[{c, н.Предмет(c, h), н.Преподаватель(c, h)}];
  std::map<std::pair<int, int>, std::vector<int>> строки_предмета;  // (class, subject)
  std::vector<std::vector<int>> строки_преподавателя(T + 1), строки_класса(K + 1);
  int r = 0;
  for (const auto& [ключ, ч] : часов) {
    const auto [c, s, t] = ключ;
    строки_предмета[{c, s}].push_back(r);
    строки_преподавателя[t].push_back(r);
    строки_класса[c].push_back(r);
    std::string сумма;
    for (int d = 1; d <= D; ++d) {
      двоичные.push_back("x" + std::to_string(r) + "_" + std::to_string(d));
      if (н.Рабочий_день(t, d) && длина[c][d] > 0)
        сумма += (сумма.empty() ? "" : " + ") + двоичные.back();
      else
        Строка(двоичные.back(), "=", 0);
    }
    Строка(сумма.empty() ? "0 x0_1" : сумма, "=", ч);
    ++r;
  }
  const auto Сумма = [](const std::vector<int>& строки, int d, const char* знак) {
    std::string с;
    for (int i : строки)
      с += (с.empty() ? "" : знак) + ("x" + std::to_string(i) + "_" + std::to_string(d));
    return с;
  };
  for (int d = 1; d <= D; ++d) {
    for (int c = 1; c <= K; ++c)
      if (!строки_класса[c].empty()) Строка(Сумма(строки_класса[c], d, " + "), "=", длина[c][d]);
    for (const auto& [ключ, строки] : строки_предмета)
      if (строки.size() > 1) Строка(Сумма(строки, d, " + "), "<=", 1);
    // Runs of each length the day has, from the teachers, less those the rows take.
    std::vector<std::string> кусков(L + 1);
    const auto Добавить = [&](const std::vector<int>& куски, const std::string& переменная,
                              const char* знак) {
      for (int k = 1; k <= L; ++k)
        if (const auto m = std::count(куски.begin(), куски.end(), k))
          кусков[k] += знак + std::to_string(m) + " " + переменная;
    };
    std::map<int, int> рядов;
    for (int c = 1; c <= K; ++c)
      if (длина[c][d] > 0) ++рядов[длина[c][d]];
    for (const auto& [n, сколько] : рядов) {
      std::string сумма;
      const auto разбиения = Разбиения(n, L);
      for (std::size_t j = 0; j < разбиения.size(); ++j) {
        целые.push_back("p" + std::to_string(d) + "_" + std::to_string(n) + "_" +
                        std::to_string(j));
        сумма += (сумма.empty() ? "" : " + ") + целые.back();
        Добавить(разбиения[j], целые.back(), " - ");
      }
      Строка(сумма, "=", сколько);
    }
    for (int t = 1; t <= T; ++t) {
      if (!н.Рабочий_день(t, d) || строки_преподавателя[t].empty()) continue;
      std::string одно, уроки;
      for (std::size_t j = 0; j < способы.size(); ++j) {
        двоичные.push_back("w" + std::to_string(t) + "_" + std::to_string(d) + "_" +
                           std::to_string(j));
        одно += (j ? " + " : "") + двоичные.back();
        уроки += (j ? " + " : "") + std::to_string(способы[j].уроков) + " " + двоичные.back();
        Добавить(способы[j].куски, двоичные.back(), " + ");
        if (способы[j].куски.size() > 1)
          цель += " + " + std::to_string(способы[j].куски.size() - 1) + " " + двоичные.back();
      }
      Строка(одно, "=", 1);
      Строка(уроки + " - " + Сумма(строки_преподавателя[t], d, " - "), "=", 0);
    }
    for (int k = 1; k <= L; ++k)
      if (!кусков[k].empty()) Строка("0 x0_1" + кусков[k], "=", 0);
  }
  std::FILE* ф = std::fopen(путь.c_str(), "w");
  if (!ф) return false;
  std::fprintf(ф, "Minimize\n obj: 0 x0_1%s\nSubject To\n%sBounds\n", цель.c_str(), тело.c_str());
  for (const auto& v : целые) std::fprintf(ф, " 0 <= %s <= %d\n", v.c_str(), K);
  std::fprintf(ф, "Binaries\n");
  for (const auto& v : двоичные) std::fprintf(ф, " %s\n", v.c_str());
  std::fprintf(ф, "Generals\n");
  for (const auto& v : целые) std::fprintf(ф, " %s\n", v.c_str());
  std::fprintf(ф, "End\n");
  std::fclose(ф);
  return true;
}

bool Прогон(const cli::Параметры& п, int зерно, const Параметры_уменьшения_окон& параметры,
            Замер& замер, int подробно, const std::string& модель) {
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
  замер.по_времени = итог.по_времени;
  замер.после.без_окон = Без_окон(*з);
  if (подробно) Описать_окна(*з, зерно, подробно);
  if (!модель.empty()) {
    const Готовая_неделя неделя(*з);
    if (const int окон = неделя.Всего_окон(); окон > 0)
      Записать_модель_без_окон(неделя, модель + "-g" + std::to_string(окон) + ".lp");
  }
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
  int подробно = 0;
  std::string папка_моделей;
  const auto Свои = [&](const std::string& ключ, const std::string& значение) {
    if (ключ == "-k")
      параметры.ходов = std::atoll(значение.c_str());
    else if (ключ == "-x")
      параметры.секунд = std::atof(значение.c_str());
    else if (ключ == "-v")
      подробно = std::atoi(значение.c_str());
    else if (ключ == "-l")
      папка_моделей = значение;
    else
      return false;
    return true;
  };
  if (!bench::Разобрать_параметры(argc, argv, перебор, Свои)) return 2;
  std::FILE* таблица = fdopen(dup(STDOUT_FILENO), "w");
  std::freopen("/dev/null", "w", stdout);

  std::fprintf(таблица,
               "%-3s %-4s %-5s %4s %4s | %-27s | %-27s | %5s %6s | %19s %7s %3s\n", "C", "mode",
               "tasks", "bans", "runs", "before: total avg/max, per t, worst avg/max, 0%",
               "after: the same", "zero%", "goal%", "cpu ms med/p99/max", "moves", "cap");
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
          int нулей = 0, цель = 0, готово = 0, по_времени = 0;
          for (int зерно = перебор.первое; зерно <= перебор.последнее; ++зерно) {
            Замер з;
            const std::string модель = папка_моделей.empty()
                                           ? ""
                                           : папка_моделей + "/" + с + "-" + режим + "-" +
                                                 (задачи == "-" ? "none" : "all") + "-" + б + "-" +
                                                 std::to_string(зерно);
            if (!Прогон(п, зерно, параметры, з, подробно, модель)) continue;
            ++готово;
            до.Добавить(з.до, з.преподавателей);
            после.Добавить(з.после, з.преподавателей);
            мс.push_back(з.мкс / 1000);
            ходов.push_back(double(з.ходов));
            нулей += з.после.оценка.окон == 0;
            по_времени += з.по_времени;
            цель += з.после.оценка.окон <= 6 && з.после.оценка.худший <= 1;
            if (!з.проверка)
              сбои.push_back(с + " " + режим + " " + задачи + " b" + б + " s" + std::to_string(зерно));
          }
          std::fprintf(таблица, "%-3s %-4s %-5s %4s %4d | ", с.c_str(), режим.c_str(),
                       задачи == "-" ? "none" : "all", б.c_str(), готово);
          до.Напечатать(таблица);
          std::fprintf(таблица, " | ");
          после.Напечатать(таблица);
          std::fprintf(таблица, " | %5.1f %6.1f | %6.1f/%6.1f/%6.1f %7.0f %3d\n",
                       готово ? 100.0 * нулей / готово : 0, готово ? 100.0 * цель / готово : 0,
                       bench::Процентиль(мс, 0.5), bench::Процентиль(мс, 0.99),
                       bench::Процентиль(мс, 1.0), bench::Процентиль(ходов, 0.5), по_времени);
          std::fflush(таблица);
        }
  std::fprintf(таблица, "reduced weeks that fail the check: %zu\n", сбои.size());
  for (const auto& с : сбои) std::fprintf(таблица, "  %s\n", с.c_str());
  return сбои.empty() ? 0 : 1;
}
