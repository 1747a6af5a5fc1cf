// Qt's own windows in Russian: the file dialog, the buttons of the standard
// message boxes, the context menus of the edits. Debian ships Qt's Russian
// translation in qt6-translations-l10n (scripts/install-deps installs it).
#pragma once

class QApplication;

namespace korvella {

// Loads Qt's Russian translation into the application and makes Russian the
// default locale (day and month names, sizes in the file dialog). False when
// the translation is not installed: Qt's texts then stay English.
bool Установить_русский_язык_Qt(QApplication& приложение);

}  // namespace korvella
