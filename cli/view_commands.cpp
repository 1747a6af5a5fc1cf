/*
 * Turns the tabs' grids into tab-separated text for show and into spreadsheets for export. Both
 * commands read the record without the lock through Прочитать_для_просмотра and send their dialogs
 * to standard error. Each tab's grid is built fresh from the record: the class tab by clearing and
 * refilling its grid, the others through their own build calls.
 */
#include "cli/view_commands.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "cli/rooms_command.h"
#include "cli/session.h"
#include "cli/substitution_commands.h"
#include "core/data_files.h"
#include "views/class_tab.h"
#include "views/room_tab.h"
#include "views/spreadsheet_writer.h"
#include "views/teacher_grid.h"

namespace korvella::cli {
// Tabs and line breaks inside a cell become spaces, so each cell stays one field and each row one
// line. For example, the cells "a\tb" and "c" print as "a b", a tab, and then "c".
void Напечатать_строку(std::span<const std::string> ячейки, std::FILE* вывод) {
  std::string строка;
  for (std::size_t c = 0; c < ячейки.size(); ++c) {
    if (c > 0) строка += '\t';
    for (char ch : ячейки[c]) строка += (ch == '\t' || ch == '\n' || ch == '\r') ? ' ' : ch;
  }
  std::fprintf(вывод, "%s\n", строка.c_str());
}

void Напечатать_таблицу(const Строковая_таблица& т, std::FILE* вывод) {
  // Sized once from the column count, with a negative count taken as zero, and reused for every
  // row.
  std::vector<std::string> ячейки(static_cast<std::size_t>(std::max(0, т.Столбцов())));
  for (int r = 0; r < т.Строк(); ++r) {
    for (int c = 0; c < т.Столбцов(); ++c) ячейки[static_cast<std::size_t>(c)] = т.Ячейка(c, r);
    Напечатать_строку(ячейки, вывод);
  }
}

namespace {

// The class tab as the main window shows it after a refresh.
std::unique_ptr<Вкладка_расписание_классов> Вкладка_классов(const тип_Главная_запись& з) {
  auto вкладка = std::make_unique<Вкладка_расписание_классов>();
  // Cleared before filling, so the grid holds only what Заполнение writes from з.
  вкладка->Сетка().Очистка();
  вкладка->Сетка().Заполнение(з);
  return вкладка;
}

}  // namespace

std::string Проверить_показ(const Параметры& п) {
  for (const char* вкладка : {"classes", "teachers", "rooms", "absent", "substitutions"})
    if (п.слова[0] == вкладка) return {};
  return "show takes one of: classes, teachers, rooms, absent, substitutions";
}

// Any word other than absent, substitutions, classes or rooms falls to the teacher tab. The return
// value is always 0.
int Показать_вкладку(const тип_Главная_запись& з, const std::string& вкладка, Диалоги& диалоги,
                     std::FILE* вывод) {
  if (вкладка == "absent") {
    Показать_отсутствующих(з, диалоги, вывод);
  } else if (вкладка == "substitutions") {
    Показать_расписание_замен(з, диалоги, вывод);
  } else if (вкладка == "classes") {
    Напечатать_таблицу(Вкладка_классов(з)->Таблица(), вывод);
  } else if (вкладка == "rooms") {
    Показать_кабинеты(з, вывод);
  } else {
    auto преподаватели = std::make_unique<Вкладка_расписание_преподавателей>();
    преподаватели->Построение(з, диалоги);
    Напечатать_таблицу(преподаватели->Таблица(), вывод);
  }
  return 0;
}

std::string Проверить_вывод(const Параметры& п) {
  if (п.слова.empty()) return {};
  for (const char* вкладка : {"classes", "teachers", "rooms"})
    if (п.слова[0] == вкладка) return {};
  return "export takes one of: classes, teachers, rooms";
}

// Without a word, the class tab is exported. All three tabs are created, but only the chosen one
// is built, and раскраска stays null except for classes. The tab's own Вывод_в_файл_возможен
// decides first; a refusal gives exit code 1 after whatever the dialogs reported.
int Вывести_в_файл(const тип_Главная_запись& з, const Параметры& п, Диалоги& диалоги,
                   std::FILE* вывод) {
  const std::string вкладка = п.слова.empty() ? "classes" : п.слова[0];
  // The grid as its tab builds it, and whether the tab's button would write it.
  const Строковая_таблица* таблица = nullptr;
  const Матрица_раскраски* раскраска = nullptr;
  const Файл_Excel* файл = &kФайл_классов;
  bool можно = false;
  const auto классы = Вкладка_классов(з);
  auto преподаватели = std::make_unique<Вкладка_расписание_преподавателей>();
  auto кабинеты = std::make_unique<Вкладка_расписание_кабинетов>();
  if (вкладка == "classes") {
    таблица = &классы->Таблица();
    раскраска = &классы->Сетка().Раскраска();
    можно = классы->Вывод_в_файл_возможен(з, диалоги);
  } else if (вкладка == "teachers") {
    преподаватели->Построение(з, диалоги);
    таблица = &преподаватели->Таблица();
    файл = &kФайл_преподавателей;
    можно = преподаватели->Вывод_в_файл_возможен(диалоги);
  } else {
    кабинеты->Заполнение(з);
    таблица = &кабинеты->Таблица_кабинетов();
    файл = &kФайл_кабинетов;
    можно = кабинеты->Вывод_в_файл_возможен(з, диалоги);
  }
  if (!можно) return 1;
  const auto выходной_файл = п.Значение("--out");
  if (!выходной_файл) {
    // Without --out, the tab's own file is written through Вывод_вкладки_в_файл_Excel and its path
    // is printed.
    if (!Вывод_вкладки_в_файл_Excel(*таблица, раскраска, диалоги, *файл)) return 1;
    std::fprintf(вывод, "%s\n", Путь_файла_Excel(*файл).string().c_str());
    return 0;
  }
  // An explicit file is the user's own choice: no questions about the Documents
  // folder, but the same precondition as the tool bar's action.
  if (!Записать_файл_Excel(*выходной_файл, *таблица, раскраска, диалоги, *файл)) return 1;
  std::fprintf(вывод, "%s\n", выходной_файл->c_str());
  return 0;
}

int Команда_показать(const Параметры& п) {
  if (!Прочитать_для_просмотра()) return kНеудача;
  // Standard output carries the grid alone.
  Диалоги_командной_строки диалоги(stderr, "");
  return Показать_вкладку(Главная_запись, п.слова[0], диалоги, stdout);
}

int Команда_вывести(const Параметры& п) {
  if (!Прочитать_для_просмотра()) return kНеудача;
  Диалоги_командной_строки диалоги(stderr, "", п.Согласие_на_утрату_данных());
  return Вывести_в_файл(Главная_запись, п, диалоги, stdout);
}

}  // namespace korvella::cli
