// Legal moves of the finished week: the one place that changes a computed main
// timetable, for the planner's hand moves and for the reduction of the teachers'
// gaps alike.
//
// Problem: change the main timetable of a finished week so that it still passes
// every rule the week was built under: each load row keeps its hours, no teacher
// teaches two classes at once, the hours the union table forbids (the optional
// timetables and the sanitary bans) stay as they are, every free hour stays
// filled, no subject comes twice a day in a class, every teacher keeps exactly his
// working days (no lesson on a day off, no working day emptied) and no teacher with
// a first-lesson ban is moved into a first lesson.
//
// Method: a move swaps the lessons of two hours in a set of classes. A swap in one
// class keeps loads and filled hours by construction; the Kempe chain of a swap
// adds every class that the moved teachers teach in the other hour, and the
// classes those classes' teachers bring in turn, so that no teacher clash remains.
// Each class has at most two such links, so a chain is a path or a cycle, found
// by walking it from both ends. A move is checked rule by rule, in a fixed order,
// and the first rule broken is named with the teacher, class, subject and hour
// concerned (Текст_нарушения says it in one Russian sentence).
//
// Cost: the week keeps, besides the class × hour cells, each teacher's class per
// hour, his lessons of each day as a bit mask and each class's subjects of each day
// as a bit mask (a few kilobytes, cheap to copy). A chain costs O(classes in it),
// its check and its application the same; a day's gaps are three bit operations.
//
// Example:
//   Готовая_неделя неделя(запись);
//   Ход_недели ход = неделя.Обмен(класс, час_1, час_2);
//   if (const auto нарушение = неделя.Проверить(ход))
//     if (const auto цепь = неделя.Цепь_для_обмена(класс, час_1, час_2)) ход = *цепь;
//   if (!неделя.Проверить(ход)) { неделя.Применить(ход); неделя.Записать(запись); }
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/main_record.h"

namespace korvella {

// Free hours between the first and the last lesson of a day whose lessons are the
// bits of `уроки` (bit l−1 for lesson l).
int Окна_дня(unsigned уроки);

// The rules of the finished week, in the order a move is checked against them.
enum class Правило_недели {
  Закреплённый_час,      // a lesson would go to an hour the union table forbids
  Занят_преподаватель,   // the teacher teaches another class in that hour
  Предмет_дважды_в_день,
  Выходной_день,         // a lesson on a day the teacher has none
  Опустевший_день,       // a working day of the teacher left without lessons
  Запрет_первого_урока,  // a banned teacher moved into a first lesson
};

// The first rule a move breaks and what it concerns: the lesson (teacher, class,
// subject) and the hour it would go to.
struct Нарушение_хода {
  Правило_недели правило{};
  // Staff teacher of the lesson; 0 with Закреплённый_час says that the forbidden
  // hour itself was picked to move (a window refusing to pick it may say so).
  int преподаватель = 0;
  int класс = 0;
  int предмет = 0;
  int час = 0;  // where the lesson would go
  // Занят_преподаватель: the class the teacher teaches in `час`.
  int другой_класс = 0;
  // Предмет_дважды_в_день: the hour where the subject already stands;
  // Опустевший_день: the hour the lesson leaves, the last of its day.
  int другой_час = 0;
};

// A move: in every class of the set the lessons of `час_1` and `час_2` change places.
struct Ход_недели {
  int час_1 = 0;
  int час_2 = 0;
  // The classes, the one asked for first, then along the chain.
  int классов = 0;
  std::array<std::uint8_t, kМаксимум_классов> классы{};
  std::uint32_t маска = 0;  // bit c−1 for each class of the set

  std::span<const std::uint8_t> Классы() const { return {классы.data(), std::size_t(классов)}; }
  bool Содержит(int класс) const { return маска >> (класс - 1) & 1u; }
  void Добавить(int класс);
};

class Готовая_неделя {
 public:
  // The record's main timetable with its rules. A week the rules cannot hold for
  // (numbers out of range, a teacher twice in an hour, a lesson in a forbidden
  // hour) is an internal stop: check the record first.
  explicit Готовая_неделя(const тип_Главная_запись& запись);
  // Writes Школьное_расписание and Расписание_предметов; nothing else changes.
  void Записать(тип_Главная_запись& запись) const;

  int Классов() const { return K_; }
  int Преподавателей() const { return T_; }
  int Дней() const { return D_; }
  int Уроков_в_день() const { return L_; }
  int Часов() const { return D_ * L_; }
  int День(int час) const { return (час - 1) / L_ + 1; }
  int Урок(int час) const { return (час - 1) % L_ + 1; }

  int Преподаватель(int класс, int час) const { return ячейки_[класс - 1][час - 1].преподаватель; }
  int Предмет(int класс, int час) const { return ячейки_[класс - 1][час - 1].предмет; }
  // The hour belongs to an optional timetable or a sanitary ban: nothing moves there.
  bool Закреплён(int класс, int час) const { return закреплённые_[класс - 1] >> (час - 1) & 1u; }
  // The class the teacher teaches in that hour; 0 when he is free.
  int Класс_преподавателя(int преподаватель, int час) const {
    return класс_в_час_[преподаватель - 1][час - 1];
  }
  // The teacher's lessons of a day as bits (bit l−1 for lesson l).
  unsigned Уроки_дня(int преподаватель, int день) const {
    return уроки_дня_[преподаватель - 1][день - 1];
  }
  // Days on which the teacher had lessons when the week was read: they stay his.
  bool Рабочий_день(int преподаватель, int день) const {
    return рабочие_дни_[преподаватель - 1] >> (день - 1) & 1u;
  }
  bool Запрет_первого_урока(int преподаватель) const { return запрет_первого_[преподаватель - 1]; }
  // The subjects the class has on the day as bits (bit s−1 for subject s).
  std::uint64_t Предметы_дня(int класс, int день) const { return предметы_дня_[класс - 1][день - 1]; }

  // The swap of the two lessons of one class.
  Ход_недели Обмен(int класс, int час_1, int час_2) const;
  // The Kempe chain of that swap: the smallest set of classes, the class first,
  // whose swap between the two hours leaves no teacher clash.
  Ход_недели Цепь_Кемпе(int класс, int час_1, int час_2) const;
  // The first rule the move breaks; nothing when it is legal.
  std::optional<Нарушение_хода> Проверить(const Ход_недели& ход) const;
  // When the swap is refused only because a teacher is busy in the other hour:
  // its Kempe chain, if the chain is legal.
  std::optional<Ход_недели> Цепь_для_обмена(int класс, int час_1, int час_2) const;
  // Carries out a move that Проверить accepts.
  void Применить(const Ход_недели& ход);

  // Gaps of the staff teachers in the main timetable.
  int Окна(int преподаватель, int день) const { return Окна_дня(Уроки_дня(преподаватель, день)); }
  int Окна_за_неделю(int преподаватель) const;
  int Всего_окон() const;

 private:
  struct Ячейка {
    std::uint8_t преподаватель;
    std::uint8_t предмет;
  };
  // The lesson that leaves `откуда` for `куда` in class `класс` of the move.
  struct Перенос {
    int класс, откуда, куда;
  };
  template <class Функция>
  void Для_переносов(const Ход_недели& ход, Функция&& функция) const;
  // The teacher's lesson moves to the other day, not only within the move.
  bool Меняет_день(const Ход_недели& ход, int преподаватель, const Перенос& п) const;
  // Where the subject stands on the day, besides `кроме` (0 when nowhere).
  int Час_предмета(int класс, int день, int предмет, int кроме) const;
  void Обновить_день_класса(int класс, int день);

  int K_ = 0, T_ = 0, D_ = 0, L_ = 0;
  std::array<std::array<Ячейка, kМаксимум_часов>, kМаксимум_классов> ячейки_{};
  std::array<std::uint64_t, kМаксимум_классов> закреплённые_{};
  std::array<std::array<std::uint8_t, kМаксимум_часов>, kМаксимум_преподавателей> класс_в_час_{};
  std::array<std::array<std::uint8_t, kМаксимум_дней>, kМаксимум_преподавателей> уроки_дня_{};
  std::array<std::array<std::uint64_t, kМаксимум_дней>, kМаксимум_классов> предметы_дня_{};
  std::array<std::uint8_t, kМаксимум_преподавателей> рабочие_дни_{};
  std::array<bool, kМаксимум_преподавателей> запрет_первого_{};
};

// The refusal in one sentence, with the names the record gives, e.g. "Преподаватель
// Иванова И.И. в понедельник на 3-м уроке уже ведет урок в классе 7Б.".
std::string Текст_нарушения(const тип_Главная_запись& запись, const Нарушение_хода& нарушение);

// The same names for the planner's other messages about moves: a lesson as
// "«Алгебра» (Иванова И.И.)" and an hour of the week as "понедельник, 3-й урок".
std::string Урок_словами(const тип_Главная_запись& запись, int преподаватель, int предмет);
std::string Час_словами(const тип_Главная_запись& запись, int час);

}  // namespace korvella
