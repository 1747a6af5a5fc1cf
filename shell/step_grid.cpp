/*
 * Splits and joins tab-separated cell text, trims cell texts, reads yes/no cells, and carries out
 * a step model's paste. A paste passes through Вставить: it checks that input is allowed, the
 * block's width and, for a whole grid, its shape; it keeps a copy of the main record and of the
 * step's own grid state; it feeds each changed input cell to the step's Вставить_ячейку, runs the
 * joint Проверить_вставку, then calls После_вставки. Any refusal after the copy restores both,
 * shows the error window and keeps the refusal for Последний_отказ. The base cell hooks return an
 * empty text, a heading role or a refusal, so a step pastes only through what it overrides.
 */
#include "shell/step_grid.h"

#include <algorithm>
#include <memory>

#include "core/text.h"
#include "shell/step_model.h"
#include "shell/wizard.h"

namespace korvella {

Блок_ячеек Разобрать_блок(std::string_view текст) {
  // Drops the UTF-8 byte-order mark a spreadsheet export may start with.
  if (текст.starts_with("\xEF\xBB\xBF")) текст.remove_prefix(3);
  Блок_ячеек блок;
  while (!текст.empty()) {
    const std::size_t конец = текст.find('\n');
    std::string_view строка = текст.substr(0, конец);
    // A text ending in '\n' leaves nothing to split, so no empty last row is added; "a\n\nb" still
    // gives three rows, the middle one a single empty cell.
    текст = конец == std::string_view::npos ? std::string_view() : текст.substr(конец + 1);
    if (строка.ends_with('\r')) строка.remove_suffix(1);
    auto& ячейки = блок.emplace_back();
    while (true) {
      const std::size_t таб = строка.find('\t');
      // An empty line yields one empty cell, because substr with npos takes the rest of the line.
      ячейки.emplace_back(строка.substr(0, таб));
      if (таб == std::string_view::npos) break;
      строка.remove_prefix(таб + 1);
    }
  }
  return блок;
}

std::string Текст_блока(const Блок_ячеек& блок) {
  std::string текст;
  for (const auto& строка : блок) {
    for (std::size_t c = 0; c < строка.size(); ++c) {
      if (c > 0) текст += '\t';
      // Tabs and line breaks inside a cell become blanks, so the text splits back into the same
      // rows and cells.
      for (char ch : строка[c]) текст += (ch == '\t' || ch == '\n' || ch == '\r') ? ' ' : ch;
    }
    текст += '\n';
  }
  return текст;
}

std::string Без_крайних_пробелов(std::string_view т) {
  // Only space, tab, CR and LF count as blanks here; other characters are kept.
  const auto Пробел = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!т.empty() && Пробел(т.front())) т.remove_prefix(1);
  while (!т.empty() && Пробел(т.back())) т.remove_suffix(1);
  return std::string(т);
}

std::string Сжать_пробелы(std::string_view текст) {
  return Без_крайних_пробелов(Удаление_лишних_пробелов(текст));
}

std::optional<bool> Да_или_нет(std::string_view текст) {
  const std::string т = Без_крайних_пробелов(текст);
  // An empty or all-blank cell reads as "Нет".
  if (т.empty()) return false;
  for (const char* да : {"Да", "да", "ДА"})
    if (т == да) return true;
  for (const char* нет : {"Нет", "нет", "НЕТ"})
    if (т == нет) return false;
  // Any other spelling, such as "Yes" or "дa ", after trimming is nullopt, which the caller can
  // refuse.
  return std::nullopt;
}

std::string Модель_шага::Текст_ячейки(int, int) const { return {}; }

Роль_ячейки Модель_шага::Роль(int, int) const { return Роль_ячейки::Надпись; }

Блок_ячеек Модель_шага::Блок(int строка, int столбец, int строк, int столбцов) const {
  Блок_ячеек блок;
  // Cut at the grid's edges: in a 3×3 grid Блок(2, 1, 5, 5) gives one row of two cells; a negative
  // start begins at 0.
  const int до_строки = std::min(строка + строк, Строк_сетки());
  const int до_столбца = std::min(столбец + столбцов, Столбцов_сетки());
  for (int r = std::max(строка, 0); r < до_строки; ++r) {
    auto& ячейки = блок.emplace_back();
    for (int c = std::max(столбец, 0); c < до_столбца; ++c)
      ячейки.push_back(Без_крайних_пробелов(Текст_ячейки(r, c)));
  }
  return блок;
}

std::string Модель_шага::Название_ячейки(int строка, int столбец) const {
  // An input cell in column 0 is no label, so the row is then named by its number.
  std::string метка = Роль(строка, 0) == Роль_ячейки::Ввод
                          ? std::string()
                          : Без_крайних_пробелов(Текст_ячейки(строка, 0));
  if (метка.empty()) метка = std::to_string(строка);
  // Row 0 is the heading row, so its cells are named by column number rather than by their own
  // text.
  std::string заголовок = строка == 0 || Роль(0, столбец) == Роль_ячейки::Ввод
                              ? std::string()
                              : Без_крайних_пробелов(Текст_ячейки(0, столбец));
  if (заголовок.empty()) заголовок = std::to_string(столбец);
  return "строка " + метка + ", столбец \"" + заголовок + "\"";
}

Отказ Модель_шага::Отказ_ячейки(int строка, int столбец, std::string_view текст) const {
  return Отказ{std::string(kПС) + "Значение \"" + std::string(текст) +
                   "\" нельзя ввести в ячейку (" + Название_ячейки(строка, столбец) + ").",
               Имя_сетки(), строка, столбец};
}

std::optional<Отказ> Модель_шага::Вставить_ячейку(int строка, int столбец, const std::string& текст) {
  // The base step accepts no pasted input cell.
  return Отказ_ячейки(строка, столбец, текст);
}

std::optional<Отказ> Модель_шага::Изменить_число_строк_сетки(int строк) {
  return Отказ{std::string(kПС) + "Строк в таблице = " + std::to_string(Строк_сетки()) +
                   ", а вставляемый блок занимает строк = " + std::to_string(строк) + ".",
               Имя_сетки()};
}

bool Модель_шага::Отказать(Отказ отказ) {
  среда_.диалоги.Ошибка(отказ.текст);
  последний_отказ_ = std::move(отказ);
  return false;
}

bool Модель_шага::Вставить_блок(int строка, int столбец, const Блок_ячеек& блок) {
  return Вставить(строка, столбец, блок, false);
}

bool Модель_шага::Вставить_сетку(const Блок_ячеек& блок) { return Вставить(0, 0, блок, true); }

bool Модель_шага::Вставить(int строка, int столбец, const Блок_ячеек& блок, bool сетка_целиком) {
  // Cleared first so that a successful paste leaves no stale refusal.
  последний_отказ_.reset();
  if (!Ввод_разрешён())
    return Отказать({std::string(kПС) + "Таблица сейчас доступна только для просмотра.",
                     Имя_сетки()});
  if (сетка_целиком && блок.empty())
    return Отказать({std::string(kПС) + "В файле нет ни одной строки.", Имя_сетки()});
  // A block paste of nothing succeeds without change; a whole grid of nothing was refused above.
  if (блок.empty()) return true;
  const int строк = static_cast<int>(блок.size());
  std::size_t ширина = 0;
  for (const auto& ячейки : блок) ширина = std::max(ширина, ячейки.size());
  // Width is the widest row: with 5 columns, a 3-wide block at column 3 needs 6 > 5 and is
  // refused, the text saying 2 columns remain.
  if (столбец < 0 || строка < 0 || столбец + static_cast<int>(ширина) > Столбцов_сетки())
    return Отказать({std::string(kПС) +
                         "Вставляемый блок шире таблицы: столбцов в блоке = " +
                         std::to_string(ширина) + ", от выбранной ячейки до края таблицы = " +
                         std::to_string(std::max(0, Столбцов_сетки() - std::max(столбец, 0))) +
                         ".",
                     Имя_сетки()});

  // Everything a refusal has to put back.
  const auto запись_до = std::make_unique<тип_Главная_запись>(запись());
  // Both copies are taken before any change, so Отменить can put everything back.
  const auto вернуть_сетку = Запомнить_сетку();
  const auto Отменить = [&](Отказ отказ) {
    запись() = *запись_до;
    вернуть_сетку();
    return Отказать(std::move(отказ));
  };

  // The count edit grows the grid when the block runs past its end; for a whole grid it also
  // shrinks it, e.g. 10 rows and a 7-row file give 7.
  const bool меньше_строк = строка + строк < Строк_сетки();
  if (строка + строк > Строк_сетки() || (сетка_целиком && меньше_строк))
    if (auto отказ = Изменить_число_строк_сетки(строка + строк)) return Отменить(*отказ);
  if (сетка_целиком) {
    for (int i = 0; i < строк; ++i)
      if (static_cast<int>(блок[i].size()) != Столбцов_сетки())
        return Отменить({std::string(kПС) + "В строке " + std::to_string(i + 1) +
                             " файла ячеек = " + std::to_string(блок[i].size()) +
                             ", а столбцов в таблице = " + std::to_string(Столбцов_сетки()) + ".",
                         Имя_сетки()});
  }

  int пропущено = 0;
  std::vector<Ячейка_сетки> изменённые;
  for (int i = 0; i < строк; ++i) {
    for (int j = 0; j < static_cast<int>(блок[i].size()); ++j) {
      const int r = строка + i, c = столбец + j;
      const std::string текст = Без_крайних_пробелов(блок[i][j]);
      const std::string было = Без_крайних_пробелов(Текст_ячейки(r, c));
      const Роль_ячейки роль = Роль(r, c);
      if (роль != Роль_ячейки::Ввод) {
        ++пропущено;
        // Computed cells are skipped silently; a heading cell in a whole-grid file must be empty
        // or equal to what the grid shows.
        if (сетка_целиком && роль == Роль_ячейки::Надпись && !текст.empty() && текст != было)
          return Отменить({std::string(kПС) + "В файле ячейка (" + Название_ячейки(r, c) +
                               ") содержит \"" + текст + "\", а таблица показывает \"" + было +
                               "\".",
                           Имя_сетки(), r, c});
        continue;
      }
      // Unchanged cells bypass the filter and stay out of изменённые.
      if (текст == было) continue;
      if (auto отказ = Вставить_ячейку(r, c, текст)) return Отменить(*отказ);
      изменённые.push_back({r, c});
    }
  }
  if (auto отказ = Проверить_вставку(изменённые, *запись_до)) return Отменить(*отказ);
  После_вставки();
  // Only a block paste reports skipped cells; a whole-grid import counts them but says nothing.
  if (пропущено > 0 && !сетка_целиком)
    среда_.диалоги.Сообщение("Ячейки, которые программа заполняет сама (заголовки, номера, "
                             "итоги), пропущены: " +
                             std::to_string(пропущено) + ".");
  return true;
}

}  // namespace korvella
