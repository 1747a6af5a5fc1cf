/*
 * Checks a record's room assignment in three passes over one shared state. The first pass tallies,
 * room by slot, every special-room lesson and every room entry of staff, part-timer and divided
 * lessons. The second compares those tallies with the occupancy matrix and looks for double
 * bookings. The third checks that every slot marked done gives each lesson or group a room. The
 * second pass reads the tally the first one fills, so the order matters.
 */
#include "views/rooms_check.h"

#include <algorithm>
#include <array>
#include <string>

#include "views/rooms.h"

namespace korvella {
namespace {

bool В_пределах(int номер, int наибольший) { return номер >= 1 && номер <= наибольший; }

std::string Где(int c, int s) {
  return "class " + std::to_string(c) + ", hour " + std::to_string(s);
}

struct Проверка_кабинетов {
  const тип_Главная_запись& з;
  Итог_проверки_расписания итог;
  // Computed from з, which works only because з is declared before these members. The clamp keeps
  // K within the bounds of занято even when the saved count is out of range.
  int K = std::clamp(static_cast<int>(з.Количество_кабинетов), 0, kМаксимум_кабинетов);
  int C = Классов_школы(з);
  int часов = Часов_недели(з);
  // Lessons in each room and slot.
  std::array<std::array<int, kМаксимум_часов + 1>, kМаксимум_кабинетов + 1> занято{};

  void Нарушение(std::string текст) { итог.нарушения.push_back(std::move(текст)); }

  // A room entry of a lesson (`есть_урок`: the lesson it belongs to exists).
  void Кабинет_урока(int c, int s, int кабинет, bool есть_урок, const char* что) {
    // Zero means no room. The checks run in order (outside the week, outside the list, on no
    // lesson), so a bad entry is reported once. Only an entry that passes all three is tallied and
    // counted in итог.уроков.
    if (кабинет == 0) return;
    if (c > C || s > часов) {
      Нарушение(Где(c, s) + ": room " + std::to_string(кабинет) + " outside the week's classes and hours");
      return;
    }
    if (!В_пределах(кабинет, K)) {
      Нарушение(Где(c, s) + ": room " + std::to_string(кабинет) + " of a " + что +
                " is not in the list of " + std::to_string(K) + " rooms");
      return;
    }
    if (!есть_урок) {
      Нарушение(Где(c, s) + ": room " + std::to_string(кабинет) + " given to no " + что);
      return;
    }
    ++занято[кабинет][s];
    ++итог.уроков;
  }

  void Уроки() {
    // Special-room lessons only fill the tally for the double-booking and matrix checks; they are
    // never counted in итог.уроков.
    if (з.Готово_расписание_спецпомещений)
      for (int c = 1; c <= C; ++c)
        for (int s = 1; s <= часов; ++s)
          if (const int r = з.Расписание_спецпомещений(c, s); r > 0) {
            if (В_пределах(r, K))
              ++занято[r][s];
            else
              Нарушение(Где(c, s) + ": special room " + std::to_string(r) +
                        " is not in the list of " + std::to_string(K) + " rooms");
          }
    // Scans the whole table rather than C × часов, so a room left in a class or hour beyond the
    // week is still reported by Кабинет_урока.
    for (int c = 1; c <= kМаксимум_классов; ++c)
      for (int s = 1; s <= kМаксимум_часов; ++s) {
        // One room entry serves both the part-timer and the staff lesson of a cell, so a lesson in
        // either timetable makes the entry valid.
        const bool урок = з.Расписание_для_совместителей(c, s) > 0 || з.Школьное_расписание(c, s) > 0;
        Кабинет_урока(c, s, з.Расписание_кабинетов(c, s), урок, "lesson");
        const bool разделение = з.Расписание_для_разделений(c, s) > 0;
        const auto& пара = з.Кабинеты_расписания_разделений(c, s);
        Кабинет_урока(c, s, пара.Группа_1, разделение, "divided lesson's group 1");
        Кабинет_урока(c, s, пара.Группа_2, разделение, "divided lesson's group 2");
      }
  }

  void Занятость() {
    for (int k = 1; k <= kМаксимум_кабинетов; ++k)
      for (int s = 1; s <= kМаксимум_часов; ++s) {
        const int уроков = занято[k][s];
        if (уроков > 1)
          Нарушение("hour " + std::to_string(s) + ": room " + std::to_string(k) + " holds " +
                    std::to_string(уроков) + " lessons");
        // For example, room 3 in slot 5 with a tally of 1 and a matrix entry of 0 gives the "marks
        // it free" line. A tally of 2 would also give "holds 2 lessons".
        const bool отмечено = з.Матрица_занятости_кабинетов(k, s) != 0;
        if (отмечено != (уроков > 0))
          Нарушение("hour " + std::to_string(s) + ": room " + std::to_string(k) +
                    (отмечено ? " is marked taken in the occupancy matrix, but no lesson holds it"
                              : " holds a lesson, but the occupancy matrix marks it free"));
      }
  }

  void Полнота() {
    for (int s = 1; s <= часов; ++s)
      for (Вид_занятий вид : {Вид_занятий::С_разделением, Вид_занятий::Без_разделения}) {
        const auto& с = з.Состояния_времени_кабинетов(s);
        if ((вид == Вид_занятий::С_разделением ? с.Разделения : с.Прочие) != 2) continue;
        for (const Занятие_в_часе& занятие : Занятия_в_часе(з, вид, s))
          for (int g = 1; g <= Групп_занятия(вид); ++g)
            if (Кабинет_занятия(з, вид, занятие, s, g) <= 0)
              Нарушение(Где(занятие.класс, s) +
                        (вид == Вид_занятий::Без_разделения
                             ? std::string(": a lesson without a room")
                             : ": group " + std::to_string(g) + " of a divided lesson without a room") +
                        " in a slot marked done");
      }
  }
};

}  // namespace

Итог_проверки_расписания Проверка_расписания_кабинетов(const тип_Главная_запись& з) {
  // Only з and итог are given; every other member takes its default initialiser.
  Проверка_кабинетов п{з, {}};
  п.Уроки();
  п.Занятость();
  п.Полнота();
  return std::move(п.итог);
}

}  // namespace korvella
