/*
 * Runs the pre-calculation diagnosis on every calculation step in kРасчётные_шаги whose data have
 * been entered, and prints each failing condition tagged with its step. Вывести_диагностику prints
 * one step's lines and returns how many it printed. Команда_диагностика sums those counts and
 * reports success only when the sum is zero.
 */
#include "cli/diagnose_command.h"

#include <string>

#include "cli/commands.h"
#include "cli/session.h"
#include "shell/diagnosis.h"

namespace korvella::cli {

int Вывести_диагностику(const тип_Главная_запись& з, int шаг, std::FILE* вывод,
                        const char* отступ) {
  const auto строки = Диагностика_перед_расчётом(з, шаг);
  for (const std::string& строка : строки)
    std::fprintf(вывод, "%s[diagnosis] step %d: %s\n", отступ, шаг, строка.c_str());
  std::fflush(вывод);
  return static_cast<int>(строки.size());
}

int Команда_диагностика(const Параметры&) {
  if (!Прочитать_для_просмотра()) return kНеудача;
  const auto& з = Главная_запись;
  std::string шаги;
  int всего = 0;
  for (int шаг : kРасчётные_шаги) {
    if (!Данные_шага_введены(з, шаг)) continue;
    // Builds a comma-separated list such as "3, 23" of the checked steps for the summary line;
    // empty means no step had data.
    шаги += (шаги.empty() ? "" : ", ") + std::to_string(шаг);
    всего += Вывести_диагностику(з, шаг, stdout, "");
  }
  if (шаги.empty()) {
    std::printf("diagnosis: no calculation step has its data yet\n");
    return kГотово;
  }
  if (всего == 0) {
    std::printf("diagnosis: every condition holds (steps %s)\n", шаги.c_str());
    return kГотово;
  }
  std::printf("diagnosis: %d condition(s) fail (steps %s)\n", всего, шаги.c_str());
  return kНеудача;
}

}  // namespace korvella::cli
