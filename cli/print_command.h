// `korvella-cli print`: a sheet of the print window as a PDF file, painted by
// the same code as the desktop program's print preview. It only reads the data.
#pragma once

#include <string>

#include "cli/options.h"

namespace korvella::cli {

std::string Проверить_печать(const Параметры& п);
int Команда_печать(const Параметры& п);

}  // namespace korvella::cli
