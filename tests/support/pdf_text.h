// What a PDF file says, read back with pdftotext and pdffonts (poppler-utils):
// the text in the order it was drawn, without blanks or line ends, so that a
// cell's text wrapped over several lines reads whole again.
#pragma once

#include <stdio.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "views/print_layout.h"

namespace korvella::тест {

inline std::string Вывод_команды(const std::string& команда) {
  std::string т;
  FILE* поток = popen(команда.c_str(), "r");
  if (!поток) return т;
  std::array<char, 4096> буфер{};
  while (fgets(буфер.data(), буфер.size(), поток)) т += буфер.data();
  pclose(поток);
  return т;
}

inline std::string Без_пробелов(std::string т) {
  std::erase_if(т, [](char с) { return с == ' ' || с == '\n' || с == '\r' || с == '\f'; });
  return т;
}

inline std::string Текст_PDF(const std::filesystem::path& pdf) {
  return Без_пробелов(Вывод_команды("pdftotext -raw -enc UTF-8 '" + pdf.string() + "' -"));
}

// The fonts of the PDF (pdffonts), each with whether it is embedded.
inline std::vector<std::pair<std::string, bool>> Шрифты_PDF(const std::filesystem::path& pdf) {
  const std::string вывод = Вывод_команды("pdffonts '" + pdf.string() + "'");
  std::vector<std::pair<std::string, bool>> шрифты;
  std::size_t начало = 0, столбец = std::string::npos;
  for (int строка = 0; начало < вывод.size(); ++строка) {
    const std::size_t конец = std::min(вывод.find('\n', начало), вывод.size());
    const std::string линия = вывод.substr(начало, конец - начало);
    if (строка == 0) столбец = линия.find(" emb ");
    if (строка >= 2 && столбец != std::string::npos && линия.size() > столбец + 4)
      шрифты.push_back(
          {линия.substr(0, линия.find(' ')), линия.compare(столбец + 1, 3, "yes") == 0});
    начало = конец + 1;
  }
  return шрифты;
}

// A table as it must read: caption, header row, then every row's cells.
inline std::string Текст_таблицы(const Таблица_печати& т) {
  std::string все = т.заголовок;
  for (const auto& ячейка : т.шапка) все += ячейка;
  for (const auto& ряд : т.строки)
    for (const auto& ячейка : ряд) все += ячейка;
  return Без_пробелов(все);
}

// Where the tables are found one after another in the text; the first one
// missing, or none.
inline const Таблица_печати* Первая_ненайденная(const std::string& текст,
                                                const std::vector<Таблица_печати>& таблицы) {
  std::size_t от = 0;
  for (const auto& т : таблицы) {
    const std::size_t где = текст.find(Текст_таблицы(т), от);
    if (где == std::string::npos) return &т;
    от = где;
  }
  return nullptr;
}

}  // namespace korvella::тест
