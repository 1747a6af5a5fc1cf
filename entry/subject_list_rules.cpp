/*
 * Helpers for the list windows' count edits and grids. They check and parse the digits of a count,
 * pad row labels, find the last repeated name, and resize a row list. The two-vector resize keeps
 * the rows it cuts off, in order, in a side list. When the list grows again, those rows come back
 * before any new row is made.
 */
#include "entry/subject_list_rules.h"

#include "entry/typed_input.h"

namespace korvella {

bool Допустимый_текст_количества(std::string_view текст, std::size_t длина) {
  if (текст.size() > длина) return false;
  for (char c : текст)
    if (!Десятичная_цифра(static_cast<unsigned char>(c))) return false;
  return true;
}

std::optional<int> Значение_количества(std::string_view текст) {
  // More than nine digits is refused before the loop, so the running sum cannot pass the range of
  // int; 999999999 still fits.
  if (текст.empty() || текст.size() > 9) return std::nullopt;
  int значение = 0;
  for (char c : текст) {
    if (c < '0' || c > '9') return std::nullopt;
    значение = значение * 10 + (c - '0');
  }
  return значение;
}

std::string Подпись_строки_списка(int номер) {
  // Example: 7 gives "   7" and 12 gives " 12"; zero and negative numbers also get three blanks.
  return (номер <= 9 ? "   " : " ") + std::to_string(номер);
}

int Последний_повтор(const std::vector<std::string>& названия) {
  int строка = 0;
  const int n = static_cast<int>(названия.size());
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (названия[i] == названия[j]) строка = j + 1;
  return строка;
}

void Изменить_число_строк(std::vector<std::string>& строки, int строк) {
  строки.resize(строк < 0 ? 0 : static_cast<std::size_t>(строк));
}

void Изменить_число_строк(std::vector<std::string>& строки, std::vector<std::string>& отложенные,
                          int строк, const std::function<std::string(int)>& новая) {
  const std::size_t n = строк < 0 ? 0 : static_cast<std::size_t>(строк);
  if (n < строки.size()) {
    // Cut rows go in front of the rows already set aside, so the most recently cut row is the
    // first to return. Example: [a b c] cut to 1 sets aside [b c]; growing back to 3 restores b,
    // then c.
    отложенные.insert(отложенные.begin(), строки.begin() + static_cast<std::ptrdiff_t>(n),
                      строки.end());
    строки.resize(n);
  }
  while (строки.size() < n) {
    if (!отложенные.empty()) {
      строки.push_back(std::move(отложенные.front()));
      отложенные.erase(отложенные.begin());
    } else {
      строки.push_back(новая(static_cast<int>(строки.size()) + 1));
    }
  }
}

}  // namespace korvella
