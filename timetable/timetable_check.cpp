/*
 * Checks a main timetable stored in the record against the school's data. It collects a readable
 * text for every violation instead of stopping at the first. `Проверка` holds the record, the
 * result and the sizes copied from the record. The sizes are checked first, since every later
 * check indexes tables with them. After that the remaining checks all run, and one of them also
 * counts the lessons.
 */
#include "timetable/timetable_check.h"

#include <map>
#include <set>
#include <tuple>

#include "timetable/days_off.h"

namespace korvella {
namespace {

struct Проверка {
  const тип_Главная_запись& з;
  Итог_проверки_расписания& итог;
  // These fields are filled in this order by the aggregate initializer in
  // `Проверка_основного_расписания`, so the two must match.
  int K, T, N, D, L, R;

  int Часов() const { return D * L; }
  void Нарушение(std::string т) { итог.нарушения.push_back(std::move(т)); }
  static std::string Ячейка(int c, int h) {
    return "class " + std::to_string(c) + ", hour " + std::to_string(h);
  }

  // Any size out of range stops the check, so no table is indexed past its fixed bounds.
  bool Размеры() {
    if (K < 1 || K > kМаксимум_классов || D < 1 || D > kМаксимум_дней || L < 1 ||
        D * L > kМаксимум_часов || T < 1 || T > kМаксимум_преподавателей || N < 1 ||
        N > kМаксимум_предметов || R < 0 || R > kМаксимум_учебных_нагрузок) {
      Нарушение("the school's sizes are out of range");
      return false;
    }
    return true;
  }

  // Scans the full fixed-size tables. Any teacher or subject in a class beyond K or an hour beyond
  // D·L counts.
  void Вне_недели() {
    for (int c = 1; c <= kМаксимум_классов; ++c)
      for (int h = 1; h <= kМаксимум_часов; ++h)
        if ((c > K || h > Часов()) && (з.Школьное_расписание(c, h) || з.Расписание_предметов(c, h)))
          Нарушение(Ячейка(c, h) + ": a lesson outside the school's week");
  }

  // An hour with neither a teacher nor a subject is free, and it is a violation unless banned. An
  // hour with only one of the two still counts as a lesson and fails the range test.
  void Ячейки_и_строки() {
    std::map<std::tuple<int, int, int>, int> поставлено;  // (class, subject, teacher) → lessons
    for (int c = 1; c <= K; ++c)
      for (int h = 1; h <= Часов(); ++h) {
        const int t = з.Школьное_расписание(c, h), s = з.Расписание_предметов(c, h);
        const bool запрет = з.Таблица_запрещений_на_проведение_уроков(c, h) != 0;
        if (t == 0 && s == 0) {
          if (!запрет) Нарушение(Ячейка(c, h) + ": a free hour without a lesson");
          continue;
        }
        ++итог.уроков;
        if (t < 1 || t > T || s < 1 || s > N) {
          Нарушение(Ячейка(c, h) + ": teacher " + std::to_string(t) + " / subject " +
                    std::to_string(s) + " is not a lesson of this school");
          continue;
        }
        if (запрет) Нарушение(Ячейка(c, h) + ": a lesson in a banned hour");
        ++поставлено[{c, s, t}];
      }
    std::set<std::tuple<int, int, int>> строки;
    for (int k = 1; k <= R; ++k) {
      const auto& с = з.Таблица_нагрузок(k);
      const std::tuple ключ{с.Класс, с.Предмет, с.Преподаватель};
      строки.insert(ключ);
      const auto it = поставлено.find(ключ);
      const int уроков = it == поставлено.end() ? 0 : it->second;
      // Every load row is compared with the lessons placed for its class, subject and teacher: a
      // row of 3 hours with 2 placed reads "2 lessons of 3". Two rows with the same key are both
      // compared against one shared count.
      if (уроков != с.Часы)
        Нарушение("load row " + std::to_string(k) + " (class " + std::to_string(с.Класс) +
                  ", subject " + std::to_string(с.Предмет) + ", teacher " +
                  std::to_string(с.Преподаватель) + "): " + std::to_string(уроков) +
                  " lessons of " + std::to_string(с.Часы));
    }
    // Lessons placed for a class, subject and teacher that no load row names.
    for (const auto& [ключ, уроков] : поставлено)
      if (!строки.count(ключ))
        Нарушение("class " + std::to_string(std::get<0>(ключ)) + ": " + std::to_string(уроков) +
                  " lessons of subject " + std::to_string(std::get<1>(ключ)) + " with teacher " +
                  std::to_string(std::get<2>(ключ)) + " that no load row asks for");
  }

  // Within each hour, the first class a teacher appears in is remembered. Each later class in that
  // hour is reported with that first one. Over the week, each teacher's lessons must equal his
  // entry in the load vector.
  void Преподаватели_по_часам() {
    std::vector<int> уроков(T + 1, 0);
    for (int h = 1; h <= Часов(); ++h) {
      std::vector<int> класс_преподавателя(T + 1, 0);
      for (int c = 1; c <= K; ++c) {
        const int t = з.Школьное_расписание(c, h);
        if (t < 1 || t > T) continue;
        ++уроков[t];
        if (класс_преподавателя[t] != 0)
          Нарушение(Ячейка(c, h) + ": teacher " + std::to_string(t) + " also teaches class " +
                    std::to_string(класс_преподавателя[t]));
        else
          класс_преподавателя[t] = c;
      }
    }
    for (int t = 1; t <= T; ++t)
      if (уроков[t] != з.Вектор_нагрузки_преподавателей(t))
        Нарушение("teacher " + std::to_string(t) + ": " + std::to_string(уроков[t]) +
                  " lessons, load " + std::to_string(з.Вектор_нагрузки_преподавателей(t)));
  }

  // The calculation drops a teacher's first-lesson ban when the teacher has more
  // than 17 hours or is made to work every day for want of teachers; only a
  // teacher already planned to work every day can never be so chosen, so only
  // that teacher's ban is certain to hold in the stored week.
  void Запреты_первого_урока() {
    if (L < 2) return;  // no week of the calculation has one lesson a day
    std::vector<int> часов(T + 1, 0), наибольшая(T + 1, 0);
    // Totals each teacher's hours and his largest single row from the load rows; both feed his
    // planned working days.
    for (int k = 1; k <= R; ++k) {
      const auto& с = з.Таблица_нагрузок(k);
      if (с.Преподаватель < 1 || с.Преподаватель > T) continue;
      часов[с.Преподаватель] += с.Часы;
      наибольшая[с.Преподаватель] = std::max<int>(наибольшая[с.Преподаватель], с.Часы);
    }
    // Only a teacher on the first-lesson ban list, within the load limit and planned to work all D
    // days is checked. Hour (d − 1)·L + 1 is each day's first lesson.
    for (int t = 1; t <= T; ++t) {
      if (з.Вектор_штатных_отказников_школы_от_первого_урока(t) != 1 ||
          часов[t] > kНаибольшая_нагрузка_с_запретом ||
          Плановые_рабочие_дни(часов[t], наибольшая[t], D, L) < D)
        continue;
      for (int d = 1; d <= D; ++d)
        for (int c = 1; c <= K; ++c)
          if (з.Школьное_расписание(c, (d - 1) * L + 1) == t)
            Нарушение(Ячейка(c, (d - 1) * L + 1) + ": teacher " + std::to_string(t) +
                      " has a first-lesson ban");
    }
  }

  // A subject met twice in one day of a class is reported at its second hour.
  void Предметы_по_дням() {
    for (int c = 1; c <= K; ++c)
      for (int d = 1; d <= D; ++d) {
        std::set<int> предметы;
        for (int l = 1; l <= L; ++l) {
          const int s = з.Расписание_предметов(c, (d - 1) * L + l);
          if (s != 0 && !предметы.insert(s).second)
            Нарушение("class " + std::to_string(c) + ", day " + std::to_string(d) + ": subject " +
                      std::to_string(s) + " twice");
        }
      }
  }
};

}  // namespace

// When readiness is required and the flag is unset, this is recorded but the checks still run.
// Only a size failure returns early.
Итог_проверки_расписания Проверка_основного_расписания(const тип_Главная_запись& з,
                                                       bool требовать_готовности) {
  Итог_проверки_расписания итог;
  Проверка п{з,
             итог,
             з.Количество_классов_в_школе,
             з.Количество_шатных_преподавателей,
             з.Число_предметов_без_разделений_изучаемых_в_школе,
             з.Количество_учебных_дней_в_неделе,
             з.Количество_уроков_в_день,
             з.Количество_учебных_нагрузок};
  if (требовать_готовности && !з.Готово_основное_расписание)
    п.Нарушение("the main timetable is not calculated");
  if (!п.Размеры()) return итог;
  п.Вне_недели();
  п.Ячейки_и_строки();
  п.Преподаватели_по_часам();
  п.Предметы_по_дням();
  п.Запреты_первого_урока();
  return итог;
}

}  // namespace korvella
