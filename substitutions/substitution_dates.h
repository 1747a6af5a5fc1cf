// The two dates of the substitution work, kept outside the main record: today
// (refreshed each time the main window becomes active) and the working date a
// confirmed substitution is logged under, which the confirmation's calendar moves.
#pragma once

namespace korvella {

extern double Текущая_дата;
extern double Рабочая_дата;

// The main window became active: both dates become today.
void Обновить_даты_замен();

}  // namespace korvella
