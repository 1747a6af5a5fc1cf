// Hand moves of the finished week: the planner takes one lesson of the main
// timetable and puts it into another hour of its class, where it changes places
// with the lesson standing there.
//
// Problem: a move is allowed only when the week after it keeps every rule the
// week was built under (Готовая_неделя checks them, a teacher's working days
// included: a move neither puts a lesson on his day off nor empties one of his
// working days, so every allowed move can be moved back by hand). A refused move
// names the first rule it breaks. Where only a busy teacher stands in the way,
// the Kempe chain between the two hours may make it legal; the planner sees its
// swaps before they are applied. A moved lesson keeps its room when the room is
// free in its new hour and loses it otherwise. Every move can be undone and
// redone as long as the program runs, as long as the week is still the one the
// move left.
//
// Method: a plan checks the swap and, when a teacher is busy, its chain. Writing
// a move frees the rooms of every moved lesson before any lesson takes its room
// again, so lessons of one move never take a room from each other. The history
// keeps each move (its classes and hours, an involution: the same swap undoes it)
// with the rooms its lessons had and a fingerprint of the week before and after.
//
// Cost: a plan is one or two checks of O(classes in the chain); the places of a
// lesson are D·L plans; writing, undoing and redoing a move is O(classes in it)
// plus a fingerprint of the week (two class × hour tables, 8 KB). A remembered
// move takes under 300 bytes.
//
// Example:
//   const Ручной_перенос перенос(запись);
//   const План_переноса план = перенос.План(класс, откуда, куда);
//   if (!план.Разрешён()) std::puts(Текст_нарушения(запись, *план.нарушение).c_str());
//   else if (!план.цепью || Согласен(Список_цепи(запись, перенос.Неделя(), план.ход)))
//     история.Перенести(запись, план.ход);
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/main_record.h"
#include "timetable/week_moves.h"

namespace korvella {

// Where a picked lesson may go.
enum class Место_переноса {
  Нельзя,  // the swap and its chain both break a rule (or the hour is the lesson's own)
  Можно,   // the swap keeps every rule
  Цепью,   // only the Kempe chain of the swap keeps every rule
};

// What a move of one lesson comes to.
struct План_переноса {
  Ход_недели ход;  // the swap, or its Kempe chain when `цепью`
  bool цепью = false;
  // The first rule the swap breaks (with a chain: why the swap alone would not do).
  std::optional<Нарушение_хода> нарушение;

  bool Разрешён() const { return !нарушение || цепью; }
};

// Why no lesson of this week may be moved by hand (not calculated, or breaking
// its own rules: an edited file); nothing when moves may be planned.
std::optional<std::string> Неделя_не_для_переносов(const тип_Главная_запись& запись);

// The week of the record as it stands, for planning moves in it. The record must
// pass Неделя_не_для_переносов.
class Ручной_перенос {
 public:
  explicit Ручной_перенос(const тип_Главная_запись& запись) : неделя_(запись) {}

  const Готовая_неделя& Неделя() const { return неделя_; }

  // The hour of the class holds no lesson of the main timetable that may move:
  // what holds it instead (a Закреплённый_час refusal without a teacher).
  std::optional<Нарушение_хода> Закреплён(int класс, int час) const;
  // The lesson of the class at `откуда` put into `куда`.
  План_переноса План(int класс, int откуда, int куда) const;
  // For every hour of the week (index час − 1): where the lesson may go.
  std::vector<Место_переноса> Места(int класс, int откуда) const;

 private:
  Готовая_неделя неделя_;
};

// The swaps of a chain as the planner sees them before it is applied: a heading
// with the two hours, then one numbered line a class, "7А: «Алгебра» (Иванова
// И.И.) ↔ «Физика» (Петров П.П.)". `неделя` is the week before the move.
std::string Список_цепи(const тип_Главная_запись& запись, const Готовая_неделя& неделя,
                        const Ход_недели& ход);
// "класс 7А, понедельник, 3-й урок ↔ вторник, 4-й урок" (a chain: "классы 7А, 8Б, ...").
std::string Описание_хода(const тип_Главная_запись& запись, const Ход_недели& ход);

// A lesson left without its room by a move: its class, its new hour and the room
// it had, which another lesson holds in that hour.
struct Снятый_кабинет {
  int класс = 0;
  int час = 0;
  int кабинет = 0;
};
// "Урок «Физика» (Петров П.П.) класса 7А (вторник, 4-й урок) остался без кабинета:
// кабинет «Кабинет_12» в это время занят."
std::string Текст_снятого_кабинета(const тип_Главная_запись& запись, const Снятый_кабинет& снятый);

// The rooms of the lessons of a move, in the order of ход.Классы(): [i][0] the
// room of the lesson that leaves час_1, [i][1] of the one that leaves час_2.
using Кабинеты_хода = std::array<std::array<std::int32_t, 2>, kМаксимум_классов>;

// The classes' lessons of the two hours change places; each moved lesson takes
// the room `кабинеты` gives it when that room is free in its new hour, and goes
// without one otherwise (its hour then no longer counts as done in the room
// assignment). Nothing but the main timetable and the rooms of its lessons changes.
std::vector<Снятый_кабинет> Записать_ход(тип_Главная_запись& запись, const Ход_недели& ход,
                                         const Кабинеты_хода& кабинеты);
// The rooms the lessons of the move hold in the record.
Кабинеты_хода Кабинеты_уроков(const тип_Главная_запись& запись, const Ход_недели& ход);

// A fingerprint of the main timetable (teachers and subjects of every class and hour).
std::uint64_t Отпечаток_недели(const тип_Главная_запись& запись);

// The moves made by hand, to be undone and redone.
class История_переносов {
 public:
  // Writes the move (a plan the week allows) with the lessons' own rooms and
  // remembers it; the moves undone before are forgotten.
  std::vector<Снятый_кабинет> Перенести(тип_Главная_запись& запись, const Ход_недели& ход);

  // Whether the last move (undone move) may be undone (redone): the week is still
  // the one it left (it found). A week changed otherwise (a new calculation, the
  // gap reduction, a recall) ends the history.
  bool Можно_отменить(const тип_Главная_запись& запись) const;
  bool Можно_повторить(const тип_Главная_запись& запись) const;
  // The move the next undo (redo) carries out; only while it may.
  const Ход_недели& Для_отмены() const { return отменяемые_.back().ход; }
  const Ход_недели& Для_повтора() const { return повторяемые_.back().ход; }

  // Undo: the same swap again; each lesson goes back with the room it holds,
  // or, when it lost its room to the move, with the room it had before; an hour
  // whose rooms were all given before the move counts as done again when they are.
  std::vector<Снятый_кабинет> Отменить(тип_Главная_запись& запись);
  std::vector<Снятый_кабинет> Повторить(тип_Главная_запись& запись);

  void Очистить();

 private:
  struct Запись {
    Ход_недели ход;
    Кабинеты_хода кабинеты_до{};
    // The room assignment's states of час_1 and час_2 for the lessons without division.
    std::array<std::int32_t, 2> состояния_до{};
    std::uint64_t до = 0, после = 0;
  };
  static Запись Перед_ходом(const тип_Главная_запись& запись, const Ход_недели& ход);
  std::vector<Запись> отменяемые_, повторяемые_;
};

// The history of the running program: the class tab and the teacher tab share it.
История_переносов& История_переносов_программы();

}  // namespace korvella
