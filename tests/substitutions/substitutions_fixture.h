// A small school whose every kind of teacher has a timetable: the fixture of the
// substitution tests.
//
//   Monday            class 5А                 class 6Б
//   lesson 1          staff 1 (Математика)     staff 2 (Русский язык)
//   lesson 2          staff 1 (Математика)     special 1 (Физкультура)
//   lesson 3          —                        divided: group 1 teacher 1, group 2 teacher 2
//   Tuesday lesson 1  part-timer 1 (Музыка)    —
#pragma once

#include <memory>
#include <ostream>

#include "substitutions/teacher_kinds.h"
#include "tests/views/fixture.h"

namespace korvella::тест {

inline std::unique_ptr<тип_Главная_запись> Школа_для_замен() {
  auto з = Малая_школа(5, 7);
  з->Готово_основное_расписание = true;
  з->Готово_расписание_спецпомещений = true;
  з->Готово_расписание_спецпреподавателей = true;
  з->Готово_расписание_совместителей = true;
  з->Готово_расписание_разделений = true;
  з->Флаг_задачи_спецпомещений = true;
  з->Школьное_расписание(1, Час(1, 1, 7)) = 1;
  з->Расписание_предметов(1, Час(1, 1, 7)) = 1;
  з->Школьное_расписание(1, Час(1, 2, 7)) = 1;
  з->Расписание_предметов(1, Час(1, 2, 7)) = 1;
  з->Школьное_расписание(2, Час(1, 1, 7)) = 2;
  з->Расписание_предметов(2, Час(1, 1, 7)) = 2;
  з->Расписание_спецпомещений(2, Час(1, 2, 7)) = 1;
  з->Расписание_спецпреподавателей(2, Час(1, 2, 7)) = 1;
  з->Расписание_для_разделений(2, Час(1, 3, 7)) = 1;
  з->Преподаватели_расписания_разделений(2, Час(1, 3, 7)) = {1, 2};
  з->Расписание_для_совместителей(1, Час(2, 1, 7)) = 1;
  return з;
}

inline constexpr Преподаватель kШтатный_1{Вид_преподавателя::Штатный, 1};
inline constexpr Преподаватель kШтатный_2{Вид_преподавателя::Штатный, 2};
inline constexpr Преподаватель kСпец_1{Вид_преподавателя::Спецпомещений, 1};
inline constexpr Преподаватель kСовместитель_1{Вид_преподавателя::Совместитель, 1};
inline constexpr Преподаватель kГруппа_1{Вид_преподавателя::Разделений, 1};
inline constexpr Преподаватель kГруппа_2{Вид_преподавателя::Разделений, 2};

}  // namespace korvella::тест

namespace korvella {
inline void PrintTo(const Преподаватель& п, std::ostream* os) {
  *os << static_cast<int>(п.вид) << ":" << п.номер;
}
}  // namespace korvella
