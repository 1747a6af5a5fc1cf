// The teachers' gaps as the teacher tab and `korvella-cli stats` show them: for
// every teacher whose timetable is done, the free hours between his first and
// last lesson of each day, counting every lesson he gives (staff teachers in the
// main timetable, the others in their own timetables).
//
// Method: one pass over each kind's class × hour table marks each teacher's
// lessons of a day in a bit mask; a day's gaps are its span less its lessons
// (Окна_дня). Cost: O(classes · hours) a kind.
//
// Example:
//   const Окна_школы о = Окна_школы_по_записи(запись);
//   std::printf("%d gaps, worst teacher %d\n", о.штатных.окон, о.штатных.худший);
//   const int у_первого = о.по_видам[3].empty() ? 0 : о.по_видам[3][0];  // staff teacher 1
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/main_record.h"
#include "views/teacher_grid.h"

namespace korvella {

// Weekly gaps of teachers 1..n of a kind (index n − 1); empty while the kind's
// section of the teacher tab is not filled.
std::vector<int> Окна_преподавателей_вида(const тип_Главная_запись& запись, Вид_преподавателя вид);

// Gaps of a group of teachers.
struct Сводка_окон {
  int преподавателей = 0;
  int окон = 0;
  int худший = 0;           // gaps of the teacher with the most
  Вид_преподавателя вид_худшего = Вид_преподавателя::Штатный;
  int номер_худшего = 0;    // 0 while nobody has a gap
  int без_окон = 0;

  void Добавить(Вид_преподавателя вид, const std::vector<int>& окна);
  double На_преподавателя() const { return преподавателей ? double(окон) / преподавателей : 0.0; }
};

struct Окна_школы {
  std::array<std::vector<int>, 4> по_видам;  // Окна_преподавателей_вида, kind 1..4 at 0..3
  Сводка_окон штатных;
  Сводка_окон всех;
};
Окна_школы Окна_школы_по_записи(const тип_Главная_запись& запись);

}  // namespace korvella
