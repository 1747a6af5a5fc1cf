// Tasks as the command-line chain generates them, stopped before a given step:
// what the benchmarks of the later steps start from.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/main_record.h"
#include "shell/step_model.h"

namespace korvella::bench {

// Runs "Начать новую задачу" with autogeneration for `классов` classes in mode
// "6x6" or "5x7" under master seed `зерно`, with the optional tasks named as
// korvella-cli's --tasks names them, up to but not including step `до_шага`.
// `после_шага` sees every step model after its "Продолжить" (true when it continued).
std::unique_ptr<тип_Главная_запись> Задача_цепочки(
    int классов, const char* режим, int зерно, int до_шага,
    const std::vector<std::string>& задачи = {},
    const std::function<void(const Модель_шага&, bool продолжено)>& после_шага = {});

}  // namespace korvella::bench
