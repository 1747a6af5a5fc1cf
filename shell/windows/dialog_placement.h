// Where dialogs open.
//
// Problem: the toolkit centres a dialog on its parent each time it is shown, by
// the size it has at that moment, so a form whose texts change its size opens
// somewhere else every time, and a repeated click lands on another button; a
// dialog the user moved aside jumps back.
//
// Method: one event filter on the application. The first showing of a dialog
// centres it on the main window; each hiding remembers where the dialog stood,
// relative to the main window's centre, under the dialog's class and name; each
// later showing puts it there again. Every place is kept within the screen. A
// dialog its own code places before it is shown (the pick lists beside their
// forms, the message windows) keeps that place.
//
// Cost: a map lookup per showing and hiding of a dialog.
//
//   TГлавная_форма главная_форма(...);
//   Запоминать_места_диалогов(&главная_форма);
//   форма_подтверждения->exec();  // centred the first time
//   форма_подтверждения->exec();  // the same place, whatever its new size
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace korvella {

// Installs the filter for the program's life (it goes with `главное_окно`).
void Запоминать_места_диалогов(QWidget* главное_окно);

// `где` moved back onto the screen of `окно` so that a window of `размер` fits.
QPoint Место_в_пределах_экрана(const QWidget* окно, QPoint где, QSize размер);

}  // namespace korvella
