// A change of the finished main timetable after the wizard: the reduction of the
// teachers' gaps run again, a lesson moved by hand. The rooms and the
// substitutions were planned on the old week, so they start afresh, as after a
// return to a step; the substitution log keeps what was confirmed on past days.
//
// Example:
//   if (!Согласие_на_изменение_недели(среда)) return;
//   неделя.Применить(ход);
//   неделя.Записать(среда.запись);
//   После_изменения_недели(среда);
#pragma once

#include "shell/environment.h"

namespace korvella {

// Rooms are assigned or absent teachers are marked: a change of the week undoes them.
bool Кабинеты_или_замены_составлены(const тип_Главная_запись& запись);

// Asks before a change that undoes rooms or substitutions; true when the change
// may go on (nothing to undo, or "Да").
bool Согласие_на_изменение_недели(Среда& среда);

// After the week has changed: rooms and substitutions afresh (when there are
// any), the class tab refilled.
void После_изменения_недели(Среда& среда);

// A lesson moved by hand takes its room along (or loses it) by itself, so of
// what rests on the week only the substitutions of the day are undone.
bool Замены_составлены(const тип_Главная_запись& запись);
bool Согласие_на_перенос_уроков(Среда& среда);
// After a move: the substitutions afresh (when there are any); the tabs show the
// record when they are shown next, the rooms as each lesson now holds them.
void После_переноса_уроков(Среда& среда);

}  // namespace korvella
