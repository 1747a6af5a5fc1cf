// The wizard driver: "Начать новую задачу" and "Продолжить начатую задачу" run
// the chain of step windows through a "show step N" callback, which the desktop
// program answers with the modal window and the command-line program with the
// step model.
#pragma once

#include <functional>
#include <string>

#include "shell/environment.h"

namespace korvella {

using Показ_шага = std::function<void(int номер)>;

// A line break at the start of most messages of the error and question windows.
inline constexpr const char* kПС = "\n";

void Начать_новую_задачу(Среда& среда, const Показ_шага& показать);
// False when the chain was not entered: nothing begun yet, the task is finished,
// or the user kept results that going on would have to compute anew.
bool Продолжить_начатую_задачу(Среда& среда, const Показ_шага& показать);

// The four tabs beside classes and teachers open once the main timetable (and,
// with the special-room task, the special-room teachers' timetable) exists.
bool Вкладки_расписания_доступны(const тип_Главная_запись& запись);
// What those tabs tell the user while they are closed: why, and how to open them.
struct Почему_закрыты_вкладки {
  std::string подсказка;  // for each closed tab; empty when the tabs are open
  // For the status line, only when the user has a step of his own to take (the
  // main timetable is done, the special-room teachers' one is not).
  std::string строка_состояния;
};
// `закрыты`: whether the tabs are closed now (a new task closes them before it
// clears the finished one).
Почему_закрыты_вкладки Почему_закрыты_вкладки_расписания(const тип_Главная_запись& запись,
                                                         bool закрыты);

// Clears what a later calculation will rebuild: the tables of every calculation
// whose done flag is false.
void Обнуление_незавершенных_расписаний(тип_Главная_запись& запись);

// The main window's title.
std::string Заголовок_окна(const тип_Главная_запись& запись);

}  // namespace korvella
