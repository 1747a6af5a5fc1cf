// Subjects taught in divided groups (by default foreign languages): their
// curriculum, how many teachers each has, those teachers with their first-lesson
// bans, and the distribution of every (class, subject) row over two teachers.
// Steps 18–21 run these generators; the divided-group timetable reads their result.
//
// The teachers of divided subject s are numbered consecutively: subject 1's
// first, then subject 2's, and so on (Преподаватели_предмета).
#pragma once

#include <string>

#include "core/dialogs.h"
#include "core/main_record.h"

namespace korvella {

constexpr int kНаибольшая_нагрузка_класса_по_предмету = 3;
constexpr int kГрупп_в_классе = 2;
// A teacher of divided groups gives at most this many lessons a week.
constexpr int kПредельная_нагрузка_разделителя = 24;
// The distribution is taken once every teacher has at least this many lessons.
constexpr int kНаименьшая_желаемая_нагрузка_разделителя = 9;
constexpr int kПопыток_распределения = 10000;
constexpr int kДлина_названия_предмета_с_разделениями = 20;
constexpr int kДлина_ФИО_разделителя = 23;

// Counts of the record as the steps may index with them.
int Предметов_с_разделениями(const тип_Главная_запись& з);        // S, 0..3
int Классов_школы(const тип_Главная_запись& з);                   // K, 0..28
int Преподавателей_с_разделениями(const тип_Главная_запись& з);   // Td, 0..56
int Строк_ТРПН_с_разделениями(const тип_Главная_запись& з);       // Rd, 0..168

// Teachers first..last of divided subject s (first > last when it has none),
// within the record's Td teachers.
struct Преподаватели_предмета {
  int первый = 1;
  int последний = 0;
  int Количество() const { return последний >= первый ? последний - первый + 1 : 0; }
};
Преподаватели_предмета Преподаватели_предмета_с_разделениями(const тип_Главная_запись& з, int s);
// The subject teacher j belongs to, 0 when none.
int Предмет_преподавателя_с_разделениями(const тип_Главная_запись& з, int j);

// Step 18: S := Random(3) + 1.
void Расчет_количества_предметов_с_разделениями(тип_Главная_запись& з);

// Step 18: a random curriculum of the S divided subjects over the K classes,
// every subject with at least K lessons in all, the names "Ин.яз.1".. and the
// subjects per class. Its consistency checks only show their message.
void Учебный_план_для_разделений(тип_Главная_запись& з, Диалоги& диалоги);

// The top-up of the curriculum: while subject s has fewer than K lessons over
// the school, a random class that studies divided subjects and has fewer than 3
// lessons of s gets one more. It ends when no such class is left.
void Довести_нагрузку_до_числа_классов(тип_Главная_запись& з, int K, int s);

// Lessons given by teachers of subject s: the sum over classes of groups x load.
int Нагрузка_предмета_с_разделениями(const тип_Главная_запись& з, int s);

// Step 19: per subject the proposed and the least number of teachers.
void Вектор_преподавателей_по_предметам_с_разделением(тип_Главная_запись& з);

// Step 20: Td, the largest number of bans, that many random bans and the
// teachers' default names.
void Вектор_запрета_на_первый_урок_разделителей(тип_Главная_запись& з);

// What a distribution of the rows came to.
struct Итог_распределения_с_разделениями {
  int попыток = 0;                // distributions tried
  bool в_пределах = false;        // every teacher's load within 9..24
  int наименьшая_нагрузка = 0;    // of the stored table
  int наибольшая_нагрузка = 0;
};

// Step 21: builds the rows in (class, subject) order and distributes them at
// random over the subjects' teachers until every load lies in 9..24 or 10000
// distributions were tried; the best one found goes into the table.
Итог_распределения_с_разделениями Генерация_ТРПН_с_разделениями(тип_Главная_запись& з,
                                                                Диалоги& диалоги);

// The load of every divided-group teacher (record field) as its column sum.
void Пересчет_нагрузок_преподавателей_с_разделениями(тип_Главная_запись& з);

// The teachers of row r in teacher order (0 where there is none).
struct Преподаватели_строки {
  int первый = 0;
  int второй = 0;
  int лишних = 0;  // teachers beyond two (none when the steps made the table)
};
Преподаватели_строки Преподаватели_строки_ТРПН(const тип_Главная_запись& з, int r);

}  // namespace korvella
