/*
 * Makes the main window's six tab frames with new, each given the same environment and `родитель`,
 * and returns them together in one Фреймы_вкладок. main passes this function to the main window's
 * constructor. Each call makes a fresh set of frames.
 */
#include "app/program_windows.h"

// A tab's own frame: include its header here and change the tab's line below.
#include "substitutions/windows/log_frame.h"
#include "substitutions/windows/substitution_frames.h"
#include "views/windows/class_tab_frame.h"
#include "views/windows/room_tab_frame.h"
#include "views/windows/teacher_tab_frame.h"

namespace korvella {

Фреймы_вкладок Создать_фреймы_вкладок(Среда& среда, QWidget* родитель) {
  Фреймы_вкладок ф;
  ф.классы = new Фрейм_вкладки_расписание_классов(среда, родитель);
  ф.преподаватели = new Фрейм_вкладки_расписание_преподавателей(среда, родитель);
  ф.кабинеты = new Фрейм_вкладки_расписание_кабинетов(среда, родитель);
  ф.замены = new Фрейм_вкладки_замена_преподавателей(среда, родитель);
  ф.расписание_замен = new Фрейм_вкладки_расписание_замен(среда, родитель);
  ф.журнал_замен = new Фрейм_вкладки_журнал_замен_преподавателей(среда, родитель);
  return ф;
}

}  // namespace korvella
