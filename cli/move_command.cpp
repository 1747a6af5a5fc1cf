/*
 * Moves one lesson of a class in the finished main timetable by hand. Проверить_перенос checks
 * only that the words and --to hold positive numbers. Команда_перенести works inside
 * С_изменением_данных: it checks that the week allows moves, finds the class, and bounds both
 * places by the week. It then passes hour indices to Действие_ручного_переноса. The action's chain
 * callback prints a proposed chain and accepts it only under --chain.
 */
#include "cli/move_command.h"

#include <charconv>
#include <cstdio>

#include "cli/commands.h"
#include "cli/session.h"
#include "timetable/hand_move_action.h"

namespace korvella::cli {
namespace {

// A whole positive number; 0 when the text is not one.
int Число(std::string_view текст) {
  int число = 0;
  const auto [конец, ошибка] = std::from_chars(текст.data(), текст.data() + текст.size(), число);
  // Texts such as "3x", "-1" or "0" give 0, so 0 serves as the failure value.
  return ошибка == std::errc() && конец == текст.data() + текст.size() && число > 0 ? число : 0;
}

// "DAY LESSON" of --to.
std::pair<int, int> День_и_урок(const std::string& значение) {
  const auto пробел = значение.find(' ');
  // Without a blank both parts are 0, which the checks refuse; "2 5" gives {2, 5}.
  if (пробел == std::string::npos) return {0, 0};
  return {Число(std::string_view(значение).substr(0, пробел)),
          Число(std::string_view(значение).substr(пробел + 1))};
}

// The class by its name as stored, else by its number.
int Найти_класс(const тип_Главная_запись& з, const std::string& слово) {
  const int K = з.Количество_классов_в_школе;
  // A stored name is tried first, so a class whose name is "5" is found by name before 5 is read
  // as a number.
  for (int c = 1; c <= K; ++c)
    if (з.Таблица_классов(c).Имя.Текст() == слово) return c;
  const int номер = Число(слово);
  // A number above the class count, or any non-number, gives 0, meaning no such class.
  return номер <= K ? номер : 0;
}

}  // namespace

std::string Проверить_перенос(const Параметры& п) {
  if (!Число(п.слова[1]) || !Число(п.слова[2]))
    return "move takes DAY and LESSON as numbers from 1";
  const auto куда = п.Значение("--to");
  if (!куда) return "move needs --to DAY LESSON";
  const auto [день, урок] = День_и_урок(*куда);
  if (!день || !урок) return "--to takes DAY and LESSON as numbers from 1";
  return {};
}

int Команда_перенести(const Параметры& п) {
  return С_изменением_данных(п, stdout, "", [&](Среда& среда) {
    const auto& з = среда.запись;
    if (const auto причина = Неделя_не_для_переносов(з)) {
      std::printf("%s\n", причина->c_str());
      return kНеудача;
    }
    const int D = з.Количество_учебных_дней_в_неделе, L = з.Количество_уроков_в_день;
    const int класс = Найти_класс(з, п.слова[0]);
    if (класс == 0) {
      std::printf("no class %s: give its name as the class tab shows it, or its number 1..%d\n",
                  п.слова[0].c_str(), static_cast<int>(з.Количество_классов_в_школе));
      return kНеудача;
    }
    const auto [день_куда, урок_куда] = День_и_урок(*п.Значение("--to"));
    const int день = Число(п.слова[1]), урок = Число(п.слова[2]);
    for (const auto& [д, у] : {std::pair{день, урок}, std::pair{день_куда, урок_куда}})
      if (д > D || у > L) {
        std::printf("day %d, lesson %d is outside the week of %d days of %d lessons\n", д, у, D, L);
        return kНеудача;
      }
    const bool цепью = п.Есть("--chain");
    bool предложена_цепь = false;
    Действие_ручного_переноса действие(среда);
    const bool перенесено =
        действие.Перенести(класс, (день - 1) * L + урок, (день_куда - 1) * L + урок_куда,
                           [&](const std::string& список) {
                             предложена_цепь = true;
                             std::printf("%s\n", список.c_str());
                             // The callback's answer decides whether the chain is carried out;
                             // without --chain the move fails after the chain is printed.
                             return цепью;
                           });
    if (!перенесено) {
      if (предложена_цепь && !цепью)
        std::printf("not moved: give --chain to carry out the chain\n");
      return kНеудача;
    }
    for (const std::string& строка : действие.Итог()) std::printf("%s\n", строка.c_str());
    return kГотово;
  });
}

}  // namespace korvella::cli
