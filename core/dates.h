// Dates as the record keeps them: days (with fraction) since 30 December 1899.
#pragma once

#include <chrono>
#include <string>

namespace korvella {

// Today, local time, as a whole day.
double Сегодня();

// A moment of the system clock as a record date (local time, with fraction).
double Дата_из_момента(std::chrono::system_clock::time_point момент);

// A calendar date.
struct Гражданская_дата {
  int год;
  int месяц;  // 1..12
  int день;   // 1..31
};

// The whole day of a record date, and the record date of a calendar day (a day
// past the month's end counts on into the next month).
Гражданская_дата Разложить_дату(double дата);
double Дата_из_гражданской(int год, int месяц, int день);

// 1 Monday .. 7 Sunday.
int День_недели(double дата);
// The first and the last day of the date's month.
double Начало_месяца(double дата);
double Конец_месяца(double дата);

// Whether a record date is a day this program can show: finite and within the
// years 1900..2200. A damaged file may hold anything in a date's eight bytes.
bool Дата_допустима(double дата);

// "dd.mm.yyyy" and "dd.mm.yyyy hh:mm:ss", the short date and long time formats;
// a date that is not a day shows as "??.??.????".
std::string Дата_текстом(double дата);
std::string Дата_и_время_текстом(double дата);

}  // namespace korvella
