// The teachers of the special rooms: who may work in which room (each teacher in
// at most one room, each room up to three teachers), who takes each class in each
// room, and the timetable that follows from the special-room timetable.
#pragma once

#include "core/main_record.h"

namespace korvella {

using Записи_спецпреподавателей = Вектор<тип_Запись_спецпреподавателя, kМаксимум_спецпреподавателей>;
using Матрица_компетентности_спецпреподавателей = Матрица<int32, kМаксимум_спецпомещений, 3>;
using Матрица_распределения_спецпреподавателей =
    Матрица<int32, kМаксимум_спецпомещений, kМаксимум_классов>;

// The first item of both pick lists of the chain.
inline constexpr const char* kНет_спецпреподавателя = " *****НЕТ ПРЕПОДАВАТЕЛЯ*****";

// Empties the 12 names, then names teachers 1..count "СпецПрепод_" + number.
void Автогенерация_спецпреподавателей(int количество, Записи_спецпреподавателей& записи);

// Zeroes the competence rows of the school's special rooms.
void Обнуление_матрицы_компетентности_спецпреподавателей(тип_Главная_запись& запись);

// Zeroes the teachers' loads and the distribution rows of the school's rooms and classes.
void Обнуление_матрицы_распределения_спецпреподавателей_по_классам(тип_Главная_запись& запись);

// Deals teachers 1..N1 into the places: place 1 of rooms 1..n, then place 2, then 3.
void Автогенерация_ТК_спецпреподавателей(int N1, int n, Матрица_компетентности_спецпреподавателей& матрица);

// The random distribution: each class with a load in a room gets one of the
// room's competent teachers, whose load grows by the class's. A room without a
// competent teacher (the rooms changed after the competence was entered) leaves
// its classes without one, for the form to report, instead of drawing forever.
void Распределение_спецпреподавателей(тип_Главная_запись& запись);

// result := 0; then for every class and slot with a special room r, the teacher
// the distribution gives the class in r.
void Построение_расписания_спецпреподавателей(int классов, int дней, int уроков,
                                              const Матрица_распределения_спецпреподавателей& распределение,
                                              const Таблица_класс_час& расписание_спецпомещений,
                                              Таблица_класс_час& результат);

// Whether teacher t is one of the competent teachers of room r.
bool Компетентен_в_помещении(const тип_Главная_запись& запись, int r, int t);

// Sizes of the chain's tables, clamped to the record's arrays.
int Количество_спецпомещений_школы(const тип_Главная_запись& запись);
int Количество_спецпреподавателей_школы(const тип_Главная_запись& запись);

}  // namespace korvella
