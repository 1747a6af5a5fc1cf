// One rule for the push buttons of every dialog: Enter presses the button that
// has the focus, or else the dialog's default button (the one it names with
// setDefault(true)), and no button when it names none.
//
// Qt on its own makes the first push button of a dialog without a default its
// default when the dialog is shown, and keeps a button that once had the focus
// as one: Enter in an edit then pressed a button the user never chose ("<<" of
// the substitution confirmation moved the working date a month back). So no
// button of a dialog is auto-default here, and a focused button takes Enter
// itself. The rule is installed once, on the application; a dialog only says
// which button, if any, is its default.
#pragma once

class QApplication;

namespace korvella {

void Установить_правило_кнопок_диалогов(QApplication& приложение);

}  // namespace korvella
