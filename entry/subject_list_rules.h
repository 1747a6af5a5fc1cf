// Rules shared by the list windows: the count edit's text, row labels and the
// equal-name search.
#pragma once

#include <optional>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvella {

// A text for a count edit of at most `длина` characters: digits only.
bool Допустимый_текст_количества(std::string_view текст, std::size_t длина);

// The value of a count edit; empty when the edit is empty or not a number.
std::optional<int> Значение_количества(std::string_view текст);

// Row label of the list grids: three blanks before 1..9, one before larger numbers.
std::string Подпись_строки_списка(int номер);

// The later row (1-based) of the last equal pair found scanning i < j in order,
// or 0 when all names differ.
int Последний_повтор(const std::vector<std::string>& названия);

// Resizes a grid's rows to `строк`, keeping the existing ones and adding empty ones.
void Изменить_число_строк(std::vector<std::string>& строки, int строк);

// A list following its count edit: rows cut off are set aside and come back
// first when the list grows again; rows beyond them get `новая(номер)` (1-based).
void Изменить_число_строк(std::vector<std::string>& строки, std::vector<std::string>& отложенные,
                          int строк, const std::function<std::string(int номер)>& новая);

}  // namespace korvella
