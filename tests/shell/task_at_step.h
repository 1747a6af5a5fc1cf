// A new task as the chain of steps leaves it with autogeneration on (the same
// draws as `korvella-cli new`), stopped at one step with that step's window
// open: its model activated, nothing of it continued yet.
#pragma once

#include <cstdint>
#include <memory>

#include "core/main_record.h"
#include "shell/environment.h"
#include "shell/step_model.h"
#include "tests/support/scripted_dialogs.h"

namespace korvella::тест {

// The optional tasks of step 0.
struct Задачи_шага_0 {
  bool спецпомещения = false;
  bool совместители = false;
  bool потоки = false;
  bool разделения = false;
};

class Задача_у_шага {
 public:
  Задача_у_шага(int шаг, Задачи_шага_0 задачи = {}, std::uint64_t зерно = 1);
  ~Задача_у_шага();

  Модель_шага& Шаг() { return *модель_; }
  тип_Главная_запись& Запись() { return *запись_; }
  Среда& Окружение() { return среда_; }

 private:
  std::unique_ptr<тип_Главная_запись> запись_;

 public:
  Диалоги_по_сценарию диалоги;

 private:
  Оболочка оболочка_;
  Среда среда_;
  std::unique_ptr<Модель_шага> модель_;
};

}  // namespace korvella::тест
