/*
 * Checks a record's divided-group data as it stands, without rebuilding any of it. One function
 * checks the curriculum, the rows and the teacher distribution that step 21 leaves; the other
 * checks the divided-group timetable against those rows and against the earlier timetables. Each
 * collects every violation as a message and keeps going, except when the basic counts are out of
 * range: later loops index tables by those counts, so the check ends there. Each also adds up
 * lessons into the result, and a paired predicate tells the caller whether the record has anything
 * to judge yet.
 */
#include "timetable/divided_groups_check.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "timetable/divided_groups.h"

namespace korvella {
namespace {

std::string Число(int n) { return std::to_string(n); }

}  // namespace

bool Распределение_с_разделениями_пройдено(const тип_Главная_запись& з) {
  // Step 21 counts as passed only when the divided-group task is on and a form numbered beyond 21
  // has been shown.
  return з.Флаг_задачи_разделений && з.Последняя_показанная_форма > 21;
}

Итог_проверки_расписания Проверка_распределения_с_разделениями(const тип_Главная_запись& з) {
  Итог_проверки_расписания итог;
  auto Нарушение = [&](std::string т) { итог.нарушения.push_back(std::move(т)); };
  const int S = з.Количество_предметов_с_разделениями, K = з.Количество_классов_в_школе;
  const int Td = з.Общее_количество_преподавателей_с_разделениями;
  const int Rd = з.Количество_строк_ТРПН_с_разделениями;
  // Every later loop indexes the record's tables by S, K, Td and Rd, so an out-of-range count
  // gives one message and ends the check before any table is read.
  if (S < 1 || S > kМаксимум_предметов_с_разделениями || K < 1 || K > kМаксимум_классов ||
      Td < 1 || Td > kМаксимум_преподавателей_с_разделениями || Rd < 0 ||
      Rd > kМаксимум_строк_ТРПН_с_разделениями) {
    Нарушение("divided groups: the counts are out of range");
    return итог;
  }
  // Teachers are numbered consecutively by subject, so the per-subject counts must add up to
  // exactly Td.
  int преподавателей = 0;
  for (int s = 1; s <= S; ++s)
    преподавателей += з.Вектор_с_количеством_преподавателей_по_предметам_с_разделениями(s);
  if (преподавателей != Td)
    Нарушение("divided groups: the subjects have " + Число(преподавателей) + " teachers, the list " +
              Число(Td));

  // The curriculum, and the rows it asks for in (class, subject) order.
  int r = 0;
  for (int c = 1; c <= K; ++c) {
    int предметов = 0;
    // The loop runs over every subject slot, not just 1..S, so a load left on a subject beyond S
    // is also reported.
    for (int s = 1; s <= kМаксимум_предметов_с_разделениями; ++s) {
      const int нагрузка = з.Таблица_нагрузок_классов_по_предметам(c, s);
      const int групп = з.Таблица_с_количеством_групп_по_предметам(c, s);
      const std::string где = "class " + Число(c) + ", divided subject " + Число(s);
      if (нагрузка < 0 || нагрузка > kНаибольшая_нагрузка_класса_по_предмету || (s > S && нагрузка))
        Нарушение(где + ": load " + Число(нагрузка));
      // Groups must be 2 exactly where the load is positive and 0 elsewhere. For example, load 2
      // with 2 groups passes, and load 0 with 2 groups fails.
      if (групп != (нагрузка > 0 ? kГрупп_в_классе : 0))
        Нарушение(где + ": " + Число(групп) + " groups for load " + Число(нагрузка));
      if (нагрузка <= 0 || s > S) continue;
      ++предметов;
      // r numbers the positive loads in (class, subject) order, which is the order the rows must
      // follow. Once r passes Rd there is no row left to compare, but counting goes on so the
      // mismatch shows up as a count below.
      ++r;
      if (r > Rd) continue;
      if (з.Классы_строк_ТРПН(r) != c || з.Предметы_строк_ТРПН(r) != s ||
          з.Нагрузки_строк_ТРПН(r) != нагрузка || з.Группы_строк_ТРПН(r) != групп)
        Нарушение("row " + Число(r) + " is not " + где + " with " + Число(нагрузка) + " lessons");
    }
    if (з.Вектор_с_количеством_предметов(c) != предметов)
      Нарушение("class " + Число(c) + ": " + Число(з.Вектор_с_количеством_предметов(c)) +
                " divided subjects counted, " + Число(предметов) + " studied");
  }
  if (r != Rd) Нарушение("divided groups: " + Число(Rd) + " rows for " + Число(r) + " loads");

  // Each row's teachers.
  for (int строка = 1; строка <= Rd; ++строка) {
    const int s = з.Предметы_строк_ТРПН(строка), уроков = з.Нагрузки_строк_ТРПН(строка);
    // A row whose subject is invalid also breaks the curriculum walk above, which has already
    // reported it.
    if (s < 1 || s > S) continue;  // reported above
    итог.уроков += уроков;
    // A teacher may teach two divided subjects: any teacher of the list will do.
    int учителей = 0;
    for (int j = 1; j <= kМаксимум_преподавателей_с_разделениями; ++j) {
      const int ячейка = з.Таблица_РПН_с_разделениями(строка, j);
      if (ячейка == 0) continue;
      ++учителей;
      // Every nonzero cell is one of the row's teachers and must hold the row's lesson count. For
      // example, a 3-lesson row needs exactly two cells holding 3, each in a column up to Td.
      if (j > Td || ячейка != уроков)
        Нарушение("row " + Число(строка) + ": teacher " + Число(j) + " with " + Число(ячейка) +
                  " lessons is not a teacher of the list giving its " + Число(уроков));
    }
    if (учителей != kГрупп_в_классе)
      Нарушение("row " + Число(строка) + ": " + Число(учителей) + " teachers for two groups");
  }

  // Each teacher's stored load must equal his column sum over the rows, and that sum may not pass
  // the upper limit.
  for (int j = 1; j <= Td; ++j) {
    int сумма = 0;
    for (int строка = 1; строка <= Rd; ++строка) сумма += з.Таблица_РПН_с_разделениями(строка, j);
    const int нагрузка = з.Список_преподавателей_с_разделениями(j).Нагрузка;
    if (нагрузка != сумма)
      Нарушение("divided-group teacher " + Число(j) + ": load " + Число(нагрузка) + ", rows give " +
                Число(сумма));
    if (сумма > kПредельная_нагрузка_разделителя)
      Нарушение("divided-group teacher " + Число(j) + ": " + Число(сумма) + " lessons, over 24");
  }
  return итог;
}

bool Расписание_разделений_построено(const тип_Главная_запись& з) {
  // The timetable counts as built only when the divided-group task is on and its ready flag is
  // set.
  return з.Флаг_задачи_разделений && з.Готово_расписание_разделений;
}

Итог_проверки_расписания Проверка_расписания_разделений(const тип_Главная_запись& з) {
  Итог_проверки_расписания итог;
  auto Нарушение = [&](std::string т) { итог.нарушения.push_back(std::move(т)); };
  const int S = з.Количество_предметов_с_разделениями, K = з.Количество_классов_в_школе;
  const int D = з.Количество_учебных_дней_в_неделе, L = з.Количество_уроков_в_день, H = D * L;
  const int Td = з.Общее_количество_преподавателей_с_разделениями;
  const int Rd = з.Количество_строк_ТРПН_с_разделениями;
  if (S < 1 || S > kМаксимум_предметов_с_разделениями || K < 1 || K > kМаксимум_классов || D < 1 ||
      D > kМаксимум_дней || L < 1 || H > kМаксимум_часов || Td < 1 ||
      Td > kМаксимум_преподавателей_с_разделениями || Rd < 0 ||
      Rd > kМаксимум_строк_ТРПН_с_разделениями) {
    Нарушение("divided-group timetable: the school's sizes are out of range");
    return итог;
  }
  auto Ячейка = [](int c, int h) { return "class " + Число(c) + ", hour " + Число(h); };
  // The whole table is scanned, beyond K classes and H hours too, so leftovers from a larger
  // school are caught.
  for (int c = 1; c <= kМаксимум_классов; ++c)
    for (int h = 1; h <= kМаксимум_часов; ++h) {
      const auto& пара = з.Преподаватели_расписания_разделений(c, h);
      if ((c > K || h > H) && (з.Расписание_для_разделений(c, h) || пара.Группа_1 || пара.Группа_2))
        Нарушение(Ячейка(c, h) + ": a divided lesson outside the school's week");
    }

  // (class, subject) -> its hours.
  std::map<std::pair<int, int>, std::vector<int>> часы;
  for (int c = 1; c <= K; ++c)
    for (int h = 1; h <= H; ++h) {
      const int s = з.Расписание_для_разделений(c, h);
      const auto& пара = з.Преподаватели_расписания_разделений(c, h);
      if (s == 0) {
        if (пара.Группа_1 || пара.Группа_2) Нарушение(Ячейка(c, h) + ": teachers without a lesson");
        continue;
      }
      // The lesson is counted before the subject is checked, so invalid subjects are still
      // included in the total.
      ++итог.уроков;
      if (s < 1 || s > S) {
        Нарушение(Ячейка(c, h) + ": divided subject " + Число(s) + " is not one of the school's");
        continue;
      }
      часы[{c, s}].push_back(h);
      // An hour already taken by special rooms, a sanitary ban, part-time teachers or streams may
      // not hold a divided lesson.
      const bool занято_раньше = з.Расписание_спецпомещений(c, h) > 0 ||
                                 з.Таблица_санитарных_запрещений(c, h) > 0 ||
                                 з.Расписание_для_совместителей(c, h) > 0 ||
                                 з.Расписание_для_потоков(c, h) > 0;
      if (занято_раньше) Нарушение(Ячейка(c, h) + ": a divided lesson in an hour taken before");
      if (з.Школьное_расписание(c, h) || з.Расписание_предметов(c, h))
        Нарушение(Ячейка(c, h) + ": a main lesson in a divided hour");
      for (int t : {пара.Группа_1, пара.Группа_2})
        if (t >= 1 && t <= Td && (h - 1) % L == 0 &&
            з.Вектор_запрета_для_разделителей_на_первый_урок(t) == 1)
          Нарушение(Ячейка(c, h) + ": teacher " + Число(t) + " has a first-lesson ban");
    }

  std::set<std::pair<int, int>> строки;
  for (int r = 1; r <= Rd; ++r) {
    const int c = з.Классы_строк_ТРПН(r), s = з.Предметы_строк_ТРПН(r), уроков = з.Нагрузки_строк_ТРПН(r);
    if (c < 1 || c > K || s < 1 || s > S) {
      Нарушение("row " + Число(r) + ": not a class and divided subject of the school");
      continue;
    }
    строки.insert({c, s});
    const auto п = Преподаватели_строки_ТРПН(з, r);
    // operator[] adds an empty entry for a row with no hours; the loop at the end skips empty
    // entries.
    const auto& свои = часы[{c, s}];
    std::set<int> дни;
    for (int h : свои) {
      // Days are 0-based: with L = 6, hours 7..12 fall on day 1.
      дни.insert((h - 1) / L);
      const auto& пара = з.Преподаватели_расписания_разделений(c, h);
      if (пара.Группа_1 != п.первый || пара.Группа_2 != п.второй)
        Нарушение(Ячейка(c, h) + ": teachers " + Число(пара.Группа_1) + " and " +
                  Число(пара.Группа_2) + ", the row has " + Число(п.первый) + " and " +
                  Число(п.второй));
    }
    // Both the number of hours and the number of distinct days must equal the load. For example,
    // two lessons of a 2-lesson row on the same day give 2 hours on 1 day and fail.
    if (static_cast<int>(свои.size()) != уроков || static_cast<int>(дни.size()) != уроков)
      Нарушение("class " + Число(c) + ", divided subject " + Число(s) + ": " +
                Число(static_cast<int>(свои.size())) + " lessons on " +
                Число(static_cast<int>(дни.size())) + " days for a load of " + Число(уроков));
  }
  // Hours of a (class, subject) pair that no row names are reported once per pair.
  for (const auto& [ключ, свои] : часы)
    if (!свои.empty() && !строки.count(ключ))
      Нарушение("class " + Число(ключ.first) + ": lessons of divided subject " +
                Число(ключ.second) + " that no row asks for");

  for (int h = 1; h <= H; ++h) {
    std::map<int, int> где;  // teacher -> class
    for (int c = 1; c <= K; ++c) {
      if (з.Расписание_для_разделений(c, h) == 0) continue;
      const auto& пара = з.Преподаватели_расписания_разделений(c, h);
      for (int t : {пара.Группа_1, пара.Группа_2}) {
        if (t == 0) continue;
        // insert keeps the first class seen for the teacher. A second entry is flagged only when
        // it is a different class, so one teacher in both groups of the same class is not caught
        // here.
        const auto [место, новое] = где.insert({t, c});
        if (!новое && место->second != c)
          Нарушение("hour " + Число(h) + ": divided-group teacher " + Число(t) + " in classes " +
                    Число(место->second) + " and " + Число(c));
      }
    }
  }
  return итог;
}

}  // namespace korvella
