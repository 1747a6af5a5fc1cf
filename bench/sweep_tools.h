// Small helpers of the sweep programs: their option lists, the time a thread
// spent, and percentiles of the times measured.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace korvella::bench {

// "5 10 17" -> {"5", "10", "17"}.
inline std::vector<std::string> Слова(const std::string& строка) {
  std::istringstream поток(строка);
  std::vector<std::string> слова;
  for (std::string с; поток >> с;) слова.push_back(с);
  return слова;
}

// This thread's CPU time in microseconds: free of the load of a shared machine.
inline double Мкс_процессора() {
  timespec т{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &т);
  return т.tv_sec * 1e6 + т.tv_nsec * 1e-3;
}

inline double Среднее(const std::vector<double>& v) {
  double сумма = 0;
  for (double x : v) сумма += x;
  return v.empty() ? 0 : сумма / v.size();
}

// The p-th quantile (0 < p <= 1) by the nearest-rank rule; 0 for no values.
inline double Процентиль(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto k = static_cast<std::size_t>(std::max(1.0, std::ceil(p * v.size())));
  return v[std::min(k, v.size()) - 1];
}

// The options every sweep takes: -s FIRST -n LAST seed, -c "class counts",
// -m "modes", -t "task sets" (each set a comma-separated `--tasks` list), -b "values
// of --first-lesson-bans" (0: none).
struct Параметры_перебора {
  int первое = 1;
  int последнее = 300;
  std::string классы = "5 10 17 23 28";
  std::string режимы = "6x6 5x7";
  std::string задачи;
  std::string запреты = "0";
};

// False, with the option named on stderr, when an option is unknown. A sweep with
// options of its own takes them through `своё`, which says whether it knew the key.
inline bool Разобрать_параметры(
    int argc, char** argv, Параметры_перебора& п,
    const std::function<bool(const std::string& ключ, const std::string& значение)>& своё = {}) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string ключ = argv[i], значение = argv[i + 1];
    if (ключ == "-s") {
      п.первое = std::atoi(значение.c_str());
    } else if (ключ == "-n") {
      п.последнее = std::atoi(значение.c_str());
    } else if (ключ == "-c") {
      п.классы = значение;
    } else if (ключ == "-m") {
      п.режимы = значение;
    } else if (ключ == "-t") {
      п.задачи = значение;
    } else if (ключ == "-b") {
      п.запреты = значение;
    } else if (!своё || !своё(ключ, значение)) {
      std::fprintf(stderr, "unknown option %s\n", ключ.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace korvella::bench
