// `korvella-cli move CLASS DAY LESSON --to DAY LESSON [--chain]`: a hand move of
// one lesson of the finished main timetable, as the class tab makes it. A refused
// move prints the rule it breaks; a move that only a chain of swaps makes legal
// prints the chain and carries it out with --chain.
#pragma once

#include <string>

#include "cli/options.h"

namespace korvella::cli {

// The words and --to: numbers where numbers belong, before any file is read.
std::string Проверить_перенос(const Параметры& п);

int Команда_перенести(const Параметры& п);

}  // namespace korvella::cli
