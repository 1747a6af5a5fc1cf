/*
 * Prints teachers' gap statistics and re-runs gap reduction on the finished main timetable.
 * Напечатать_окна computes Окна_школы_по_записи once and prints two summaries from it, staff
 * teachers and all teachers, through Напечатать_сводку. Команда_статистика only reads the data
 * file and refuses when the main timetable is not calculated. Команда_улучшить works inside
 * С_изменением_данных: it starts the reduction action, runs it with a move budget, prints the
 * summary and finishes the action with the result.
 */
#include "cli/gaps_commands.h"

#include <charconv>

#include "cli/commands.h"
#include "cli/session.h"
#include "substitutions/teacher_kinds.h"
#include "timetable/gap_reduction_action.h"
#include "views/teacher_gaps.h"

namespace korvella::cli {
namespace {

void Напечатать_сводку(const тип_Главная_запись& з, const char* кто, const Сводка_окон& с,
                       std::FILE* вывод) {
  std::fprintf(вывод, "%-15s %d teachers, %d gaps, %.2f per teacher, worst %d", кто,
               с.преподавателей, с.окон, с.На_преподавателя(), с.худший);
  // A zero номер_худшего means no worst teacher is named, so the name is printed only when there
  // is one.
  if (с.номер_худшего)
    std::fprintf(вывод, " (%s)",
                 Имя_преподавателя(з, {с.вид_худшего, с.номер_худшего}).c_str());
  std::fprintf(вывод, ", %d without gaps\n", с.без_окон);
}

}  // namespace

void Напечатать_окна(const тип_Главная_запись& з, std::FILE* вывод) {
  const Окна_школы о = Окна_школы_по_записи(з);
  std::fprintf(вывод, "teachers' gaps (free hours between a teacher's first and last lesson of a day):\n");
  Напечатать_сводку(з, "staff teachers:", о.штатных, вывод);
  Напечатать_сводку(з, "all teachers:", о.всех, вывод);
}

std::string Проверить_секунды(const std::string& значение) {
  double секунд = 0;
  const auto [конец, ошибка] =
      std::from_chars(значение.data(), значение.data() + значение.size(), секунд);
  // The whole text must parse as a number in (0, 3600]; writing the test as !(секунд > 0) also
  // rejects a parsed NaN.
  if (ошибка != std::errc() || конец != значение.data() + значение.size() || !(секунд > 0) ||
      секунд > 3600)
    return "takes a number of seconds above 0, at most 3600";
  return {};
}

int Команда_статистика(const Параметры&) {
  if (!Прочитать_для_просмотра()) return kНеудача;
  if (!Главная_запись.Готово_основное_расписание) {
    std::printf("the main timetable is not calculated\n");
    return kНеудача;
  }
  Напечатать_окна(Главная_запись, stdout);
  return kГотово;
}

int Команда_улучшить(const Параметры& п) {
  return С_изменением_данных(п, stdout, "", [&](Среда& среда) {
    Действие_уменьшения_окон действие(среда);
    if (!действие.Начать()) return kНеудача;
    Параметры_уменьшения_окон параметры;
    if (const auto секунд = п.Значение("--seconds")) {
      // More time is more moves: the search stays counted in moves.
      std::from_chars(секунд->data(), секунд->data() + секунд->size(), параметры.секунд);
      // The move budget grows with the seconds: 2.5 seconds turn a budget of N moves into 2.5·N,
      // truncated to an integer.
      параметры.ходов = static_cast<std::int64_t>(параметры.ходов * параметры.секунд);
    }
    const Итог_уменьшения_окон итог = действие.Выполнить(параметры);
    std::printf("%s\n", Сводка_уменьшения_окон(итог).c_str());
    действие.Закончить(итог);
    return kГотово;
  });
}

}  // namespace korvella::cli
