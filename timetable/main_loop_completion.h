// The whole calculation of one attempt at the main timetable: parallelepiped,
// preparation of the week, the main loop and the final checks, on the record.
#pragma once

#include <memory>
#include <vector>

#include "core/main_record.h"
#include "timetable/layout_check.h"
#include "timetable/main_loop.h"
#include "timetable/main_loop_preparation.h"
#include "timetable/week_search.h"

namespace korvella {

enum class Итог_достраивания {
  Готово,
  Неудача,                  // the iterations ran out: a partial week is stored
  Нехватка_преподавателей,  // the preparation ran out of teachers to deprive
  Безнадёжная_раскладка,    // the laid-out days off admit no week: the loop did not run
  Раскладка_с_потерей,      // the layout takes a planned day off that the attempt keeps
  Остановлено,              // the stop flag was set (a partial week may be stored)
};

// Working storage of a calculation (several hundred kilobytes), kept between attempts.
struct Рабочая_память_достраивания {
  Параллелепипед параллелепипед;
  Подготовка_недели подготовка{};
  Память_главного_цикла память_цикла{};
  Результат_главного_цикла результат_цикла{};
  Нехватка_раскладки нехватка_раскладки{};  // why the last layout was hopeless
  Память_поиска_недели поиск_недели{};
  bool неделя_поиском = false;  // the last week came from the search, not the loop
};

// How one attempt lays the days off and runs the main loop.
struct Параметры_попытки {
  std::vector<int> порядок;  // the teachers' order in the days-off network; empty = 1..T
  int предел_итераций = 0;   // of the main loop; 0 = the full limit
  Раскладка_выходных раскладка = Раскладка_выходных::Равномерная;
  bool по_доступным_дням = false;  // the main loop's weighing (Входы_главного_цикла)
  const Таблица_день_преподаватель* не_отпускать = nullptr;  // with the layout by free hours
  // A layout that has a teacher work one of his planned days off is not tried:
  // the loop runs only where every day off is kept.
  bool все_выходные = false;
  // When the main loop gives up on a layout that keeps every day off (or has
  // none), the week is searched for (Поиск_недели_с_запретами).
  bool искать_неделю = false;
};

// Writes Школьное_расписание and Расписание_предметов of the record.
Итог_достраивания Процедуры_достраивания(тип_Главная_запись& запись,
                                         Управление_расчётом& управление,
                                         Рабочая_память_достраивания& память,
                                         const Параметры_попытки& попытка = {});

}  // namespace korvella
