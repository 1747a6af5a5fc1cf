// The divided-group timetable: every weekly lesson of a (class, divided
// subject) row is a vertex of a graph whose edges join the lessons of one class
// and the lessons that share a teacher. A greedy colouring in a random vertex
// order, the colours being the hours of the week, places them; it respects the
// hours already taken, the teachers' days off and first-lesson bans, and one
// lesson of a subject per class and day. Random orders are tried until the
// colouring fits into the week; the last run relaxes days off and bans.
//
// Cost: one colouring is O(V·C) for V lessons and C candidate colours, because
// the colours a class, a teacher and a (class, subject) day already hold are
// kept as marks while the vertices are coloured (every edge joins lessons of one
// class or one teacher, so "no neighbour has this colour" is a look-up). A run
// is at most 12·K + 1 colourings; the last one up to 3·Td + 1 times that.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "core/main_record.h"

namespace korvella {

constexpr int kПоследний_номер_попытки_разделений = 100;

// Per teacher: the sum and the largest cell of his column over rows 1..Rd.
void Вектора_нагрузок_преподавателей(const тип_Главная_запись& з,
                                     Вектор<int32, kМаксимум_преподавателей_с_разделениями>& нагрузки,
                                     Вектор<int32, kМаксимум_преподавателей_с_разделениями>& наибольшие);

// Planned days off 0..3 per teacher from his load and largest row.
void Вектор_нерабочих_дней_с_разделениями(
    int D, int Td, const Вектор<int32, kМаксимум_преподавателей_с_разделениями>& нагрузки,
    const Вектор<int32, kМаксимум_преподавателей_с_разделениями>& наибольшие,
    Вектор<int32, kМаксимум_преподавателей_с_разделениями>& дни);

using Таблица_дней_разделителей = Матрица<int32, kМаксимум_преподавателей_с_разделениями, kМаксимум_дней>;
using Таблица_часов_разделителей =
    Матрица<std::uint8_t, kМаксимум_преподавателей_с_разделениями, kМаксимум_часов>;

// Draws each teacher's days off among days 1..D−1 (never the last day).
void Таблица_нерабочих_дней(int D, int Td,
                            const Вектор<int32, kМаксимум_преподавателей_с_разделениями>& дни,
                            Таблица_дней_разделителей& таблица);

// 1 = the teacher is not available: every hour of a day off, and lesson 1 of
// every day for a teacher with a first-lesson ban.
void Таблица_нерабочих_часов(int D, int L, int Td, const Таблица_дней_разделителей& дни,
                             const Вектор<int32, kМаксимум_преподавателей_с_разделениями>& запреты,
                             Таблица_часов_разделителей& часы);

struct Вершина_разделений {
  int класс = 0;
  int предмет = 0;
  int первый = 0;  // the row's teachers in teacher order, 0 = none
  int второй = 0;
};

struct Граф_разделений {
  std::vector<Вершина_разделений> вершины;  // vertex v is вершины[v − 1]
  int Вершин() const { return static_cast<int>(вершины.size()); }
  // Joined: the same class, or a teacher in common.
  bool Смежны(int i, int k) const;
};

// One vertex per weekly lesson of every row, in row order.
Граф_разделений Генерация_графа_с_разделениями(const тип_Главная_запись& з);

// What the runs of one calculation did.
struct Ход_расчёта_разделений {
  std::atomic<bool>* стоп = nullptr;  // polled before every shuffle
  int перемешиваний = 0;              // shuffles of the current run
  int корректировок = 0;              // relaxations, in all
  std::vector<int> снятые_запреты;    // teachers whose ban a relaxation cleared
  bool остановлен = false;
};

// Working data of one run, kept across runs (it is too big for a small stack).
struct Работа_разделений {
  Таблица_дней_разделителей нерабочие_дни{};
  Таблица_часов_разделителей нерабочие_часы{};
  Таблица_класс_час запреты_классов{};
  Граф_разделений граф;
  std::vector<int> порядок;
  std::vector<int> цвета;  // colour of vertex v at [v − 1]
  // Marks of the colouring: [class][colour], [teacher][colour], [colour],
  // [(class, subject)][day].
  std::vector<std::uint8_t> цвета_классов, цвета_преподавателей, дни_предметов;
  std::vector<int> в_цвете;
  int цветов = 0;
};

// One relaxation: the latest day off of the teacher with the most days off
// (the highest-numbered on a tie), or else the first-lesson ban of the
// lowest-numbered banned teacher. False when nothing was left to relax.
bool Корректировка_нерабочих_дней_разделителей(
    int D, int Td, Таблица_дней_разделителей& дни,
    Вектор<int32, kМаксимум_преподавателей_с_разделениями>& запреты, int& снятый_запрет);

// The colouring of one run; returns the largest colour used (the
// pseudo-chromatic number). Colours above D·L mean the run did not fit.
int Раскраска_графа_для_разделений(тип_Главная_запись& з, int номер_попытки, Работа_разделений& р,
                                   Ход_расчёта_разделений& ход);

// One run: days off, graph, colouring and, when it fits, the two result tables
// with their checks. True on success; on failure the result tables are zero.
bool Процедуры_расписание_с_разделениями(тип_Главная_запись& з, int номер_попытки,
                                         Работа_разделений& р, Ход_расчёта_разделений& ход);

// Zeroes both result tables for every class and hour.
void Обнуление_запрещений_для_разделителей(тип_Главная_запись& з);

}  // namespace korvella
