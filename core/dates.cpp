#include "core/dates.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace korvella {
namespace {

// Days from 1899-12-30 to 1970-01-01.
constexpr double kДней_до_эпохи_Unix = 25569.0;
// 1 January 1900 and 31 December 2200 as record dates.
constexpr double kПервый_день = 2.0;
constexpr double kПоследний_день = 109'939.0;
constexpr const char* kНе_день = "??.??.????";

// Civil date from days since 1970-01-01 (Howard Hinnant's algorithm).
void Из_дней_эпохи(long long дни, int& год, int& месяц, int& день) {
  // Shifting the epoch to 1 March of year 0 puts the leap day last in each year. Eras are 400-year
  // cycles of 146097 days, and subtracting 146096 floors negative counts. The steps then find the
  // day within the era, the year within the era, the day counted from March, and the month counted
  // from March (0..11).
  дни += 719468;
  const long long эра = (дни >= 0 ? дни : дни - 146096) / 146097;
  const unsigned доэ = static_cast<unsigned>(дни - эра * 146097);
  const unsigned гэ = (доэ - доэ / 1460 + доэ / 36524 - доэ / 146096) / 365;
  const unsigned днг = доэ - (365 * гэ + гэ / 4 - гэ / 100);
  const unsigned мп = (5 * днг + 2) / 153;
  день = static_cast<int>(днг - (153 * мп + 2) / 5 + 1);
  месяц = static_cast<int>(мп < 10 ? мп + 3 : мп - 9);
  // January and February come at the end of the March-based year, so they belong to the next civil
  // year.
  год = static_cast<int>(гэ + эра * 400 + (месяц <= 2));
}

}  // namespace

Гражданская_дата Разложить_дату(double дата) {
  Гражданская_дата г{};
  // floor keeps a time of day within its own date, even before 1970. For example, 25569.75 gives 0
  // days, which is 01.01.1970.
  Из_дней_эпохи(static_cast<long long>(std::floor(дата - kДней_до_эпохи_Unix)), г.год, г.месяц,
                г.день);
  return г;
}

double Дата_из_гражданской(int год, int месяц, int день) {
  // Days since 1970-01-01 of the civil date (Howard Hinnant's algorithm).
  год -= месяц <= 2;
  const long long эра = (год >= 0 ? год : год - 399) / 400;
  const unsigned гэ = static_cast<unsigned>(год - эра * 400);
  const unsigned днг = (153 * (месяц > 2 ? месяц - 3 : месяц + 9) + 2) / 5 + день - 1;
  const unsigned доэ = гэ * 365 + гэ / 4 - гэ / 100 + днг;
  return static_cast<double>(эра * 146097 + доэ - 719468) + kДней_до_эпохи_Unix;
}

int День_недели(double дата) {
  // Day 0, 30 December 1899, was a Saturday.
  const long long д = static_cast<long long>(std::floor(дата));
  // Example: date 0 gives (0+5)%7+1 = 6 (Saturday), and date 2 gives 1 (Monday), so Monday is 1
  // and Sunday is 7. The second modulo keeps negative dates in range.
  return static_cast<int>(((д + 5) % 7 + 7) % 7) + 1;
}

double Начало_месяца(double дата) {
  const Гражданская_дата г = Разложить_дату(дата);
  return Дата_из_гражданской(г.год, г.месяц, 1);
}

double Конец_месяца(double дата) {
  const Гражданская_дата г = Разложить_дату(дата);
  // The month's last day is the day before the next month's first, with December wrapping to
  // January of the next year.
  return (г.месяц == 12 ? Дата_из_гражданской(г.год + 1, 1, 1)
                        : Дата_из_гражданской(г.год, г.месяц + 1, 1)) -
         1;
}

double Дата_из_момента(std::chrono::system_clock::time_point момент) {
  const std::time_t t = std::chrono::system_clock::to_time_t(момент);
  std::tm местное{};
  localtime_r(&t, &местное);
  // Local wall-clock seconds since the epoch, ignoring the zone.
  const long long секунды = static_cast<long long>(t) + местное.tm_gmtoff;
  return kДней_до_эпохи_Unix + static_cast<double>(секунды) / 86400.0;
}

double Сегодня() { return std::floor(Дата_из_момента(std::chrono::system_clock::now())); }

// The upper bound excludes 31 December 2200 + 1, so any time on the last day is still valid.
bool Дата_допустима(double дата) {
  // Comparisons are false for NaN.
  return дата >= kПервый_день && дата < kПоследний_день + 1.0;
}

std::string Дата_текстом(double дата) {
  if (!Дата_допустима(дата)) return kНе_день;
  const Гражданская_дата г = Разложить_дату(дата);
  char буфер[32];
  std::snprintf(буфер, sizeof буфер, "%02d.%02d.%04d", г.день, г.месяц, г.год);
  return буфер;
}

std::string Дата_и_время_текстом(double дата) {
  if (!Дата_допустима(дата)) return kНе_день;
  const double доля = дата - std::floor(дата);
  long long секунды = std::llround(доля * 86400.0);
  // Rounding a fraction close to 1 can reach 86400, so it is held at 23:59:59 to stay on the
  // printed date.
  if (секунды >= 86400) секунды = 86399;
  char буфер[32];
  std::snprintf(буфер, sizeof буфер, " %02lld:%02lld:%02lld", секунды / 3600, секунды / 60 % 60,
                секунды % 60);
  return Дата_текстом(дата) + буфер;
}

}  // namespace korvella
