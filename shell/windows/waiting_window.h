// A short piece of work run off the interface thread while a small modal window
// with a running bar says what is going on (the reduction of the teachers' gaps
// run again, about a second). The window cannot be closed before the work ends;
// a failure of the work reaches the caller on the interface thread.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace korvella {

void Выполнить_с_ожиданием(QWidget* родитель, const QString& заголовок, const QString& текст,
                           const std::function<void()>& работа);

}  // namespace korvella
