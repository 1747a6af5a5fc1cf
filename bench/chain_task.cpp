/*
 * Runs the `new` command's step chain inside the process for benchmarks, and fingerprints the
 * resulting timetable. The general Цепочка_командной_строки does the work. The two shorter
 * overloads build their options with Параметры_новой_задачи and map a step number to a calculation
 * callback. For each step, the model is created, activated, filled from the options, calculated if
 * it is a calculation step, and then continued.
 */
#include "bench/chain_task.h"

#include <filesystem>
#include <string>

#include "app/program_steps.h"
#include "cli/chain_runner.h"
#include "core/data_files.h"
#include "core/random.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_folder.h"

namespace korvella::bench {

void Цепочка_командной_строки(
    тип_Главная_запись& з, const cli::Параметры& п, std::uint64_t зерно,
    const std::function<void(int номер, Модель_расчётного_шага&)>& рассчитать, int до_шага,
    const std::function<void(const Модель_шага&, bool продолжено)>& после_шага) {
  // Built once per process and shared by every call, so all runs write into the same temporary
  // folder.
  static const Реестр_шагов реестр = Реестр_всех_шагов();
  // A new task empties the substitution log, so the files need a folder of their own.
  static const тест::Временная_папка папка("korvella_bench");
  Установить_рабочий_каталог(папка.Путь().string());
  Обнулить_запись(з);
  // With -1 as the last shown form, each step's Впервые test sees no earlier form; step 4, for
  // one, counts as first for any value up to 3.
  з.Последняя_показанная_форма = -1;
  Диалоги_по_сценарию диалоги;
  Оболочка оболочка;
  Среда среда{з, диалоги, оболочка};
  // The seed is set before the chain starts, so every draw of a run follows from it.
  Установить_главное_зерно(зерно);
  Начать_новую_задачу(среда, [&](int номер) {
    // Reaching до_шага clears the continue flag, which ends the chain before that step's model is
    // made.
    if (номер >= до_шага) {
      з.Флаг_продолжения = false;
      return;
    }
    auto модель = реестр.Создать(номер, среда);
    модель->Активировать();
    cli::Ввести_с_командной_строки(*модель, п, среда);
    if (auto* расчёт = dynamic_cast<Модель_расчётного_шага*>(модель.get())) {
      if (рассчитать)
        рассчитать(номер, *расчёт);
      else
        расчёт->Рассчитать();
    }
    const bool продолжено = модель->Продолжить();
    if (после_шага) после_шага(*модель, продолжено);
    // A step that refused to continue is closed here.
    if (!продолжено) модель->Закрыть();
  });
}

std::uint64_t Отпечаток_расписания(const тип_Главная_запись& з) {
  // These are the FNV-1a offset basis and prime; each byte is XORed in and then multiplied, in
  // memory order.
  std::uint64_t х = 1469598103934665603ull;
  auto Добавить = [&](const void* данные, std::size_t размер) {
    const auto* байты = static_cast<const unsigned char*>(данные);
    for (std::size_t i = 0; i < размер; ++i) х = (х ^ байты[i]) * 1099511628211ull;
  };
  // The stored arrays are hashed as raw bytes, so equal fingerprints mean byte-identical arrays.
  Добавить(&з.Школьное_расписание, sizeof з.Школьное_расписание);
  Добавить(&з.Расписание_предметов, sizeof з.Расписание_предметов);
  return х;
}

cli::Параметры Параметры_новой_задачи(int классов, const char* режим, const char* задачи) {
  cli::Параметры п;
  п.команда = "new";
  п.опции["--classes"] = std::to_string(классов);
  п.опции["--mode"] = режим;
  // --tasks is left out entirely when задачи is null.
  if (задачи) п.опции["--tasks"] = задачи;
  return п;
}

void Цепочка_командной_строки(тип_Главная_запись& з, int классов, const char* режим,
                              std::uint64_t зерно,
                              const std::function<void(Модель_расчётного_шага&)>& шаг_29) {
  // Runs with no optional tasks, and the chain stops right after step 29.
  Цепочка_командной_строки(з, классов, режим, nullptr, зерно, 29, шаг_29);
}

void Цепочка_командной_строки(тип_Главная_запись& з, int классов, const char* режим,
                              const char* задачи, std::uint64_t зерно, int шаг,
                              const std::function<void(Модель_расчётного_шага&)>& расчёт) {
  Цепочка_командной_строки(
      з, Параметры_новой_задачи(классов, режим, задачи), зерно,
      [&](int номер, Модель_расчётного_шага& м) {
        // Only the named step goes to расчёт. Every other calculation step calculates itself, and
        // so does this one when расчёт is empty.
        if (номер == шаг && расчёт)
          расчёт(м);
        else
          м.Рассчитать();
      },
      шаг + 1);
}

}  // namespace korvella::bench
