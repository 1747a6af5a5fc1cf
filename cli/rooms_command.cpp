/*
 * Assigns rooms to lessons and builds the special-room teachers' timetable, each inside
 * С_изменением_данных. Назначить_кабинеты builds the room tab and opens its room-list model,
 * optionally typing a room count. It saves the list, rebuilds the tab, runs room distribution and
 * reports lessons with and without a room. Построить_спецпреподавателей drives
 * Цепочка_спецпреподавателей with a callback that activates the model of each form the chain shows
 * and records refusals. Показать_кабинеты fills the tab and prints its room table.
 */
#include "cli/rooms_command.h"

#include <cstring>
#include <memory>

#include "cli/chain_runner.h"
#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "cli/session.h"
#include "cli/view_commands.h"
#include "views/room_distribution.h"
#include "views/room_list.h"
#include "views/room_tab.h"
#include "views/special_teacher_chain.h"
#include "views/special_teacher_competence.h"
#include "views/special_teacher_distribution.h"
#include "views/special_teacher_list.h"

namespace korvella::cli {
namespace {

// Counts, over every week hour and both lesson kinds, each group whose lesson got a room; a
// divided lesson counts once per group.
int Уроков_с_кабинетами(const тип_Главная_запись& з) {
  int уроков = 0;
  for (int s = 1; s <= Часов_недели(з); ++s)
    for (Вид_занятий вид : {Вид_занятий::С_разделением, Вид_занятий::Без_разделения})
      for (const Занятие_в_часе& занятие : Занятия_в_часе(з, вид, s))
        for (int g = 1; g <= Групп_занятия(вид); ++g) уроков += Кабинет_занятия(з, вид, занятие, s, g) > 0;
  return уроков;
}

// Why the tab's "Список кабинетов школы" is disabled.
std::string Причина_недоступности(const тип_Главная_запись& з) {
  // Only two causes are told apart: once the main timetable is done, the disabled list is put down
  // to the special-room teachers' timetable.
  if (!з.Готово_основное_расписание) return "the main timetable is not built yet";
  return "the special-room teachers' timetable is not built yet (run special-teachers first)";
}

}  // namespace

std::string Проверить_количество_кабинетов(const std::string& значение) {
  if (const std::string т = Неотрицательное_целое(значение); !т.empty()) return т;
  // After the integer check, more than two characters or a value above kМаксимум_кабинетов is
  // refused; "007" fails by length alone.
  if (значение.size() > 2 || std::stoi(значение) > kМаксимум_кабинетов) return "takes 0..56";
  return {};
}

int Назначить_кабинеты(Среда& среда, std::optional<int> кабинетов, std::FILE* вывод) {
  auto& з = среда.запись;
  // Building the tab enters the special rooms into the occupancy matrix, and
  // the list's form keeps what was typed: a refusal puts all that back, so the
  // data file stays as it was to the byte.
  const auto до_команды = std::make_unique<тип_Главная_запись>(з);
  auto Отказ = [&] {
    // Copies the saved record back byte for byte, so every refusal below returns kНеудача with the
    // record as it was.
    std::memcpy(&з, до_команды.get(), sizeof з);
    return kНеудача;
  };
  auto вкладка = std::make_unique<Вкладка_расписание_кабинетов>();
  вкладка->Построение(з, среда.диалоги);
  if (!вкладка->Список_кабинетов_доступен()) {
    std::fprintf(вывод, "rooms: refused: %s\n", Причина_недоступности(з).c_str());
    return Отказ();
  }
  Модель_списка_кабинетов список(среда);
  if (!список.Открыть_из_вкладки()) return Отказ();
  список.Активировать();
  if (кабинетов) {
    // Typed into the count edit and confirmed with Enter, as a user would.
    const std::string текст = std::to_string(*кабинетов);
    список.Установить_поле_количества(текст);
    список.Ввод_количества();
    // A field that no longer holds the typed text means the model did not accept that count.
    if (список.Поле_количества() != текст) {
      std::fprintf(вывод, "rooms: refused: %d rooms are not allowed (%d..%d)\n", *кабинетов,
                   список.Минимум(), Модель_списка_кабинетов::kНаибольшее_количество);
      return Отказ();
    }
  }
  if (!список.Закрыть_и_сохранить()) {
    const std::string& текст = список.Последний_отказ()->текст;
    std::fprintf(вывод, "rooms: refused%s%s\n", текст.empty() ? "" : ": ",
                 Одной_строкой(текст).c_str());
    return Отказ();
  }
  // The tab is built again so that it sees the saved room list before the distribution runs.
  вкладка->Построение(з, среда.диалоги);
  const Итог_распределения_кабинетов итог = Распределить_кабинеты(з, среда.диалоги);
  const int без_кабинета = static_cast<int>(итог.без_кабинета.size());
  std::fprintf(вывод, "rooms: %d rooms (at least %d), %d lessons with a room, %d without\n",
               static_cast<int>(з.Количество_кабинетов), список.Минимум(), Уроков_с_кабинетами(з),
               без_кабинета);
  for (const Час_без_кабинетов& час : Часы_без_кабинетов(з, итог))
    std::fprintf(вывод,
                 "rooms: day %d, lesson %d: %d without a room, every room but the special "
                 "rooms taken\n",
                 (час.час - 1) / з.Количество_уроков_в_день + 1,
                 (час.час - 1) % з.Количество_уроков_в_день + 1, час.уроков);
  if (итог.в_спецпомещениях > 0)
    std::fprintf(вывод, "rooms: %d lessons in special rooms free at the time\n",
                 итог.в_спецпомещениях);
  std::fprintf(вывод, "rooms: %d of %d classes keep one room all week\n",
               итог.классов_в_одном_кабинете, итог.классов);
  // Any lesson left without a room makes the command fail; the record is not rolled back here.
  return без_кабинета == 0 ? kГотово : kНеудача;
}

int Построить_спецпреподавателей(Среда& среда, std::FILE* вывод) {
  auto& з = среда.запись;
  if (!з.Готово_расписание_спецпомещений) {
    std::fprintf(вывод, "special-teachers: refused: the special-room timetable is not built\n");
    return kНеудача;
  }
  // Read before the chain starts. If a timetable was built and the chain showed no form, the old
  // timetable is kept and the command fails.
  const bool было_построено = з.Готово_расписание_спецпреподавателей;
  bool отказ = false;
  bool показано = false;
  std::unique_ptr<Цепочка_спецпреподавателей> цепочка;
  auto Итог = [&](int форма, const char* название, bool продолжено, const std::optional<Отказ>& о) {
    std::fprintf(вывод, " %d  %s  %s\n", форма, название,
                 продолжено ? "continued" : ("refused: " + Одной_строкой(о->текст)).c_str());
    // A refused form marks the run refused, so the generic "not built" line is not printed on top
    // of its refusal.
    отказ |= !продолжено;
  };
  auto Показать = [&](int форма) {
    показано = true;
    auto& флаги = цепочка->Флаги();
    if (форма == Цепочка_спецпреподавателей::kСписок) {
      Модель_списка_спецпреподавателей м(среда, флаги);
      м.Активировать();
      const bool да = м.Продолжить();
      if (!да) м.Закончить();
      Итог(форма, "Список преподавателей для спецпомещений", да, м.Последний_отказ());
    } else if (форма == Цепочка_спецпреподавателей::kКомпетентность) {
      Модель_компетентности_спецпреподавателей м(среда, флаги);
      м.Активировать();
      const bool да = м.Продолжить();
      if (!да) м.Закончить();
      Итог(форма, "Таблица компетентности преподавателей для спецпомещений", да, м.Последний_отказ());
    } else {
      Модель_распределения_спецпреподавателей м(среда, флаги);
      м.Активировать();
      const bool да = м.Построить();
      if (!да) м.Закончить();
      Итог(форма, "Распределение нагрузки среди спцпреподавателей", да, м.Последний_отказ());
    }
  };
  // Показать reads флаги through цепочка, so the chain is assigned before Начать can call back.
  цепочка = std::make_unique<Цепочка_спецпреподавателей>(среда, Показать, [] {});
  цепочка->Начать();
  if (было_построено && !показано) {
    std::fprintf(вывод, "special-teachers: the built timetable is kept\n");
    return kНеудача;
  }
  if (!з.Готово_расписание_спецпреподавателей) {
    if (!отказ) std::fprintf(вывод, "special-teachers: not built\n");
    return kНеудача;
  }
  std::fprintf(вывод, "special-teachers: %d teachers for %d special rooms, built\n",
               static_cast<int>(з.Количество_спецпреподавателей),
               static_cast<int>(з.Количество_спецпомещений));
  return kГотово;
}

void Показать_кабинеты(const тип_Главная_запись& з, std::FILE* вывод) {
  auto вкладка = std::make_unique<Вкладка_расписание_кабинетов>();
  вкладка->Заполнение(з);
  Напечатать_таблицу(вкладка->Таблица_кабинетов(), вывод);
}

int Команда_кабинеты(const Параметры& п) {
  return С_изменением_данных(п, stdout, "    ", [&](Среда& среда) {
    std::optional<int> кабинетов;
    // --count becomes the text typed into the list's count edit; without it the list's own count
    // stays.
    if (const auto n = п.Число("--count")) кабинетов = static_cast<int>(*n);
    return Назначить_кабинеты(среда, кабинетов, stdout);
  });
}

int Команда_спецпреподаватели(const Параметры& п) {
  return С_изменением_данных(п, stdout, "    ", [&](Среда& среда) {
    return Построить_спецпреподавателей(среда, stdout);
  });
}

}  // namespace korvella::cli
