// The main window's actions on the data files: save, remember and recall.
#pragma once

#include <functional>

#include "shell/environment.h"

namespace korvella {

// Saves the task into the data file. A save that fails (a folder that cannot be
// made, a full disk) is told in the error window and the task stays in memory,
// so the user can mend the cause and save again; false then. A missing data
// folder is no failure: the save makes it again.
bool Сохранить_задачу(Среда& среда);

// Ctrl+S: saves the record and says so.
void Действие_сохранить_расписание(Среда& среда);

// Closing the main window: true when the window may close, that is when the task
// is saved or the user, told that it cannot be, chooses to close without saving.
bool Сохранить_при_закрытии(Среда& среда);

// "Запомнить текущее расписание": after the question, writes the remembered copy
// and only then marks that a copy exists, so the copy keeps the mark's old value.
void Действие_запомнить_расписание(Среда& среда);

// "Вспомнить расписание": the remembered copy becomes the data file, the program
// reloads it through `стартовая_последовательность` (the main window's start-up
// sequence) and writes a fresh copy of the recalled state.
void Действие_вспомнить_расписание(Среда& среда,
                                   const std::function<void()>& стартовая_последовательность);

}  // namespace korvella
