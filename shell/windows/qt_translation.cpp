/*
 * Makes Russian the default locale even when loading fails, then loads Qt's qtbase translation
 * from Qt's translations path and installs it, deleting the translator if loading fails.
 */
#include "shell/windows/qt_translation.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace korvella {

bool Установить_русский_язык_Qt(QApplication& приложение) {
  const QLocale русский(QLocale::Russian, QLocale::Russia);
  QLocale::setDefault(русский);
  auto* перевод = new QTranslator(&приложение);
  if (!перевод->load(русский, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete перевод;
    return false;
  }
  return приложение.installTranslator(перевод);
}

}  // namespace korvella
