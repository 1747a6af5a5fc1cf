// How the logic talks to the user: the error window, the message window, the
// yes/no question and the platform's two message boxes. The desktop program
// answers with real windows, the command-line program with its own answers, tests
// with a script (tests/support/scripted_dialogs.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvella {

class Диалоги {
 public:
  virtual ~Диалоги() = default;
  // Error window "Сообщение об ошибке": the text is shown unchanged.
  virtual void Ошибка(std::string_view текст) = 0;
  // Message window "Сообщение": the text is shown after a line break.
  virtual void Сообщение(std::string_view текст) = 0;
  // Question window "Вопрос": true when the answer is "Да".
  virtual bool Вопрос(std::string_view текст) = 0;
  // A question whose "Да" deletes, replaces or overwrites the user's data. The
  // windows ask it like any other; the command line answers "Нет" unless told
  // otherwise, so that no command destroys data on its own.
  virtual bool Вопрос_об_утрате_данных(std::string_view текст) { return Вопрос(текст); }
  // The platform's plain message box (no icon, one OK button).
  virtual void Простое_сообщение(std::string_view текст) = 0;
  // The platform's standard error message box.
  virtual void Стандартная_ошибка(std::string_view текст) = 0;
};

}  // namespace korvella
