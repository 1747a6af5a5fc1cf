// `korvella-cli diagnose`: the conditions without which a calculation step cannot
// succeed, checked on the data file as it stands for every calculation step whose
// data have been entered; exit 1 when any fails. The data file is only read.
#pragma once

#include <cstdio>

#include "cli/options.h"
#include "core/main_record.h"

namespace korvella::cli {

// The diagnosis lines of calculation step `шаг`, printed under `отступ`; their count.
int Вывести_диагностику(const тип_Главная_запись& запись, int шаг, std::FILE* вывод,
                        const char* отступ);

int Команда_диагностика(const Параметры& п);

}  // namespace korvella::cli
