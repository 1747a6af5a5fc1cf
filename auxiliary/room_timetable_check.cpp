/*
 * Checks a stored record's sanitary prohibitions, special-room timetable and special-room teachers
 * against each other and against the school's sizes, collecting one readable line per violation.
 * Each timetable check first reads the week (classes, days, lessons a day, rooms) from the record
 * and stops with a single line when those sizes are out of range, because the day arithmetic and
 * the comparisons rely on them. Cells are scanned over the whole table, not just the week, so
 * values left outside it are reported. The teacher-timetable check ends by appending the
 * distribution check's lines, and the distribution check is also callable by itself.
 */
#include "auxiliary/room_timetable_check.h"

#include <algorithm>
#include <array>

#include "auxiliary/sanitary.h"

namespace korvella {
namespace {

std::string Ячейка(int c, int h) {
  return "class " + std::to_string(c) + ", hour " + std::to_string(h);
}

// The school's week, or a line saying why it cannot be judged.
struct Неделя {
  // Classes C, days D, lessons a day L and special rooms R, as the record gives them; W is the
  // number of hours in the week.
  int C, D, L, R;
  int W() const { return D * L; }
  // Has no lower bound: every caller loops from 1, so only the upper ends of classes and hours
  // matter.
  bool В_неделе(int c, int h) const { return c <= C && h <= W(); }
};

// Adds one line and returns false when any size is out of range; the room count is not judged
// here, only by the special-room check.
bool Размеры_допустимы(const Неделя& н, std::vector<std::string>& нарушения) {
  if (н.C < 1 || н.C > kМаксимум_классов || н.D < 1 || н.D > kМаксимум_дней || н.L < 2 ||
      н.W() > kМаксимум_часов) {
    нарушения.push_back("the school's sizes are out of range");
    return false;
  }
  return true;
}

Неделя Неделя_записи(const тип_Главная_запись& з) {
  return {з.Количество_классов_в_школе, з.Количество_учебных_дней_в_неделе,
          з.Количество_уроков_в_день, з.Количество_спецпомещений};
}

// A cell counts as a main-timetable lesson only once that timetable is marked done, and then when
// either its school or its subject table holds a value.
bool Урок_основного_расписания(const тип_Главная_запись& з, int c, int h) {
  return з.Готово_основное_расписание &&
         (з.Школьное_расписание(c, h) != 0 || з.Расписание_предметов(c, h) != 0);
}

}  // namespace

Итог_проверки_расписания Проверка_санитарных_запрещений(const тип_Главная_запись& з) {
  Итог_проверки_расписания итог;
  auto& нарушения = итог.нарушения;
  const Неделя н = Неделя_записи(з);
  if (!Размеры_допустимы(н, нарушения)) return итог;
  const auto& S = з.Таблица_санитарных_запрещений;
  // Scans every class and hour the table can hold; a nonzero cell outside the week is reported and
  // skipped, so it adds to neither the class's count nor the total.
  for (int c = 1; c <= kМаксимум_классов; ++c) {
    int запретов = 0;
    for (int h = 1; h <= kМаксимум_часов; ++h) {
      const int значение = S(c, h);
      if (значение == 0) continue;
      if (!н.В_неделе(c, h)) {
        нарушения.push_back(Ячейка(c, h) + ": a prohibition outside the school's week");
        continue;
      }
      ++запретов;
      ++итог.уроков;
      // Any other nonzero value is still counted as a prohibition, and its cell goes through the
      // remaining checks too.
      if (значение != kСанитарный_запрет)
        нарушения.push_back(Ячейка(c, h) + ": value " + std::to_string(значение) +
                            " is not a sanitary prohibition");
      // Lesson within its day: with L = 6, hour 9 gives (8 % 6) + 1 = 3, which is not 1, 2, 5 or
      // 6, so it is reported.
      const int урок = (h - 1) % н.L + 1;
      if (урок != 1 && урок != 2 && урок != н.L - 1 && урок != н.L)
        нарушения.push_back(Ячейка(c, h) + ": a prohibition at lesson " + std::to_string(урок) +
                            ", not at an end of the day");
      if (з.Расписание_спецпомещений(c, h) != 0)
        нарушения.push_back(Ячейка(c, h) + ": a prohibition on a special-room lesson");
      if (Урок_основного_расписания(з, c, h))
        нарушения.push_back(Ячейка(c, h) + ": a main-timetable lesson in a forbidden hour");
    }
    // Classes beyond C can only hold out-of-week cells, so their counts are not compared.
    if (c <= н.C && запретов != з.Вектор_запрещений_у_классов(c))
      нарушения.push_back("class " + std::to_string(c) + ": " + std::to_string(запретов) +
                          " forbidden hours, its count is " +
                          std::to_string(з.Вектор_запрещений_у_классов(c)));
  }
  return итог;
}

Итог_проверки_расписания Проверка_расписания_спецпомещений(const тип_Главная_запись& з) {
  Итог_проверки_расписания итог;
  auto& нарушения = итог.нарушения;
  const auto& П = з.Расписание_спецпомещений;
  const Неделя н = Неделя_записи(з);
  if (!Размеры_допустимы(н, нарушения)) return итог;
  // R is checked here because room numbers are compared with it and it bounds the per-room loops
  // over arrays sized by the maximum.
  if (н.R < 1 || н.R > kМаксимум_спецпомещений) {
    нарушения.push_back("the number of special rooms is out of range");
    return итог;
  }
  for (int c = 1; c <= kМаксимум_классов; ++c)
    for (int h = 1; h <= kМаксимум_часов; ++h) {
      const int r = П(c, h);
      if (r == 0) continue;
      ++итог.уроков;
      // The else-if chain gives each cell at most one line; the lesson is counted whatever it
      // fails.
      if (!н.В_неделе(c, h))
        нарушения.push_back(Ячейка(c, h) + ": a special-room lesson outside the school's week");
      else if (r < 1 || r > н.R)
        нарушения.push_back(Ячейка(c, h) + ": room " + std::to_string(r) + " is not one of the " +
                            std::to_string(н.R) + " special rooms");
      else if (Урок_основного_расписания(з, c, h))
        нарушения.push_back(Ячейка(c, h) + ": a main-timetable lesson in a special-room hour");
    }
  for (int c = 1; c <= н.C; ++c) {
    std::array<int, kМаксимум_спецпомещений + 1> визитов{};
    for (int d = 1; d <= н.D; ++d) {
      std::array<int, kМаксимум_спецпомещений + 1> за_день{};
      // Hours of day d run from d·L − L + 1 to d·L; with L = 6, day 2 is hours 7..12. Invalid room
      // numbers were reported above and are not counted here.
      for (int h = d * н.L - н.L + 1; h <= d * н.L; ++h)
        if (const int r = П(c, h); r >= 1 && r <= н.R) ++за_день[r], ++визитов[r];
      for (int r = 1; r <= н.R; ++r)
        if (за_день[r] > 1)
          нарушения.push_back("class " + std::to_string(c) + ", day " + std::to_string(d) +
                              ": room " + std::to_string(r) + " " + std::to_string(за_день[r]) +
                              " times");
    }
    // Rooms the class never visits are still compared, so a positive load with no visits is
    // reported.
    for (int r = 1; r <= н.R; ++r)
      if (визитов[r] != з.Нагрузка_классов_в_спецпомещениях(r, c))
        нарушения.push_back("class " + std::to_string(c) + ", room " + std::to_string(r) + ": " +
                            std::to_string(визитов[r]) + " visits, its load is " +
                            std::to_string(з.Нагрузка_классов_в_спецпомещениях(r, c)));
  }
  // The first class found in a room keeps it; each later class in that hour is reported against
  // it.
  for (int h = 1; h <= н.W(); ++h) {
    std::array<int, kМаксимум_спецпомещений + 1> класс_помещения{};
    for (int c = 1; c <= н.C; ++c) {
      const int r = П(c, h);
      if (r < 1 || r > н.R) continue;
      if (класс_помещения[r] != 0)
        нарушения.push_back(Ячейка(c, h) + ": room " + std::to_string(r) + " also holds class " +
                            std::to_string(класс_помещения[r]));
      else
        класс_помещения[r] = c;
    }
  }
  return итог;
}

std::vector<std::string> Нарушения_распределения_спецпреподавателей(const тип_Главная_запись& з) {
  std::vector<std::string> нарушения;
  // The counts are clamped to the array bounds because this check does not validate the sizes, yet
  // indexes per-room and per-teacher arrays with them.
  const int C = std::clamp(static_cast<int>(з.Количество_классов_в_школе), 0, kМаксимум_классов);
  const int n = std::clamp(static_cast<int>(з.Количество_спецпомещений), 0, kМаксимум_спецпомещений);
  const int N1 =
      std::clamp(static_cast<int>(з.Количество_спецпреподавателей), 0, kМаксимум_спецпреподавателей);
  const auto& места = з.Матрица_компетентности_спецпреподавателей;
  const auto& распределение = з.Матрица_распределения_спецпреподавателей_по_классам;

  std::array<int, kМаксимум_спецпреподавателей + 1> помещение_преподавателя{};
  // Each room lists up to three competent teachers; the same teacher twice in one room is skipped,
  // and a teacher seen in a second room is reported while his first room is kept.
  for (int r = 1; r <= n; ++r)
    for (int м = 1; м <= 3; ++м) {
      const int t = места(r, м);
      if (t < 1 || t > N1 || помещение_преподавателя[t] == r) continue;
      if (помещение_преподавателя[t] != 0)
        нарушения.push_back("teacher " + std::to_string(t) + ": competent for rooms " +
                            std::to_string(помещение_преподавателя[t]) + " and " +
                            std::to_string(r));
      else
        помещение_преподавателя[t] = r;
    }

  std::array<int, kМаксимум_спецпреподавателей + 1> нагрузка{};
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= C; ++c) {
      const int t = распределение(r, c);
      const int часы = з.Нагрузка_классов_в_спецпомещениях(r, c);
      const std::string где = "room " + std::to_string(r) + ", class " + std::to_string(c);
      // An empty cell is accepted only when the class has no load in that room.
      if (t == 0) {
        if (часы > 0)
          нарушения.push_back(где + ": no teacher for a weekly load of " + std::to_string(часы));
        continue;
      }
      // Hours reach a teacher's total only when he is competent and the class has a positive load,
      // so the stored load is compared against valid pairs alone.
      const bool компетентен =
          t >= 1 && t <= N1 && (места(r, 1) == t || места(r, 2) == t || места(r, 3) == t);
      if (!компетентен)
        нарушения.push_back(где + ": teacher " + std::to_string(t) +
                            " is not competent for the room");
      else if (часы <= 0)
        нарушения.push_back(где + ": teacher " + std::to_string(t) +
                            " given to a class without load");
      else
        нагрузка[t] += часы;
    }
  // Teacher numbers come from the clamped count N1; each one must have a class and a stored load
  // equal to the summed hours.
  for (int t = 1; t <= N1; ++t) {
    if (нагрузка[t] == 0) нарушения.push_back("teacher " + std::to_string(t) + ": no class");
    if (з.Список_спецпреподавателей(t).Нагрузка != нагрузка[t])
      нарушения.push_back("teacher " + std::to_string(t) + ": load " +
                          std::to_string(з.Список_спецпреподавателей(t).Нагрузка) +
                          ", the classes give " + std::to_string(нагрузка[t]));
  }
  return нарушения;
}

Итог_проверки_расписания Проверка_расписания_спецпреподавателей(const тип_Главная_запись& з) {
  Итог_проверки_расписания итог;
  auto& нарушения = итог.нарушения;
  const Неделя н = Неделя_записи(з);
  if (!Размеры_допустимы(н, нарушения)) return итог;
  const auto& распределение = з.Матрица_распределения_спецпреподавателей_по_классам;
  const auto& учитель = з.Расписание_спецпреподавателей;

  // Outside the week any teacher is reported; inside, the expected teacher is the distribution's
  // entry for the cell's room, or none when the cell has no valid room number.
  for (int c = 1; c <= kМаксимум_классов; ++c)
    for (int h = 1; h <= kМаксимум_часов; ++h) {
      const int t = учитель(c, h);
      if (!н.В_неделе(c, h)) {
        if (t != 0) нарушения.push_back(Ячейка(c, h) + ": a teacher outside the week's classes and hours");
        continue;
      }
      const int r = з.Расписание_спецпомещений(c, h);
      // The room is bounded by the array maximum, not by R, which this check does not validate.
      const int ожидается = r >= 1 && r <= kМаксимум_спецпомещений ? распределение(r, c) : 0;
      // Lessons are counted from the room table, so a teacher in a room-less cell is reported but
      // not counted.
      if (r > 0) ++итог.уроков;
      if (t != ожидается)
        нарушения.push_back(Ячейка(c, h) + ": teacher " + std::to_string(t) +
                            ", the distribution gives " + std::to_string(ожидается));
    }
  // As with rooms: the first class a teacher is seen in keeps him, and later classes in the same
  // hour are reported against it.
  for (int h = 1; h <= н.W(); ++h) {
    std::array<int, kМаксимум_спецпреподавателей + 1> класс_преподавателя{};
    for (int c = 1; c <= н.C; ++c) {
      const int t = учитель(c, h);
      if (t < 1 || t > kМаксимум_спецпреподавателей) continue;
      if (класс_преподавателя[t] != 0)
        нарушения.push_back(Ячейка(c, h) + ": teacher " + std::to_string(t) +
                            " also teaches class " + std::to_string(класс_преподавателя[t]));
      else
        класс_преподавателя[t] = c;
    }
  }
  // The distribution's lines follow the timetable's own, in one list.
  for (std::string& т : Нарушения_распределения_спецпреподавателей(з))
    нарушения.push_back(std::move(т));
  return итог;
}

}  // namespace korvella
