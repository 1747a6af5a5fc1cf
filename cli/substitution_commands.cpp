/*
 * Implements the absent, substitute and log commands and the two show views of the substitution
 * tabs. Absent, substitute and log confirm run inside С_изменением_данных, so the record is saved
 * only if they changed it. Log list and report read the record without the lock. Log delete takes
 * the folder lock itself but never loads the record. Разобрать_преподавателей and Разобрать_дату
 * serve both the usage checks and the commands, and the commands dereference their results without
 * testing them again.
 */
#include "cli/substitution_commands.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "cli/session.h"
#include "cli/view_commands.h"
#include "core/data_files.h"
#include "core/dates.h"
#include "core/folder_lock.h"
#include "shell/wizard.h"
#include "substitutions/absent_teachers.h"
#include "substitutions/substitution_dates.h"
#include "substitutions/substitution_log.h"
#include "substitutions/substitution_report.h"
#include "substitutions/substitution_timetable.h"
#include "views/spreadsheet_writer.h"

namespace korvella::cli {
namespace {

// Shows a teacher in the same KIND:NUM form that absent accepts, followed by the name. For
// example, kind 4, number 7 prints "4:7 " and then the name.
std::string Имя(const тип_Главная_запись& з, Преподаватель п) {
  return std::to_string(static_cast<int>(п.вид)) + ":" + std::to_string(п.номер) + " " +
         Имя_преподавателя(з, п);
}

// The three substitution tabs open only on a finished timetable.
bool Вкладки_замен_доступны(const тип_Главная_запись& з, const char* команда) {
  // When the tabs are closed, the refusal names the missing step: either the main timetable is
  // built but the special-room teachers' chain is not, or there is no main timetable at all.
  if (Вкладки_расписания_доступны(з)) return true;
  std::fprintf(stdout, "%s: refused: %s\n", команда,
               з.Готово_основное_расписание
                   ? "the special-room teachers' timetable is not built yet (run special-teachers)"
                   : "the main timetable is not built yet");
  return false;
}

// --from and --to of `log report`: one given, the other closes its month;
// neither, the current month.
std::pair<double, double> Период_отчета(const Параметры& п) {
  // Worked case: a --to in mid-month on its own starts the period on the first of that month and
  // ends it on the given day. A --from on its own ends at Конец_месяца(начало). With neither, the
  // period runs from the start of Сегодня's month to its end. The dates are dereferenced
  // unchecked.
  const auto с = п.Значение("--from"), по = п.Значение("--to");
  const double начало =
      с ? *Разобрать_дату(*с) : Начало_месяца(по ? *Разобрать_дату(*по) : Сегодня());
  const double конец = по ? *Разобрать_дату(*по) : Конец_месяца(начало);
  return {начало, конец};
}

void Напечатать_отсутствующих(тип_Главная_запись& з, Диалоги& диалоги, std::FILE* вывод) {
  // The table is built from the record, which it takes by non-const reference, and then printed.
  // Callers that must leave the record unchanged pass a copy.
  auto таблица = std::make_unique<Таблица_выделенных_преподавателей>();
  таблица->Построение(з, диалоги);
  Напечатать_таблицу(таблица->Таблица(), вывод);
}

}  // namespace

// Example: "4:12,1:3" gives {(4,12),(1,3)}. Each item must be one kind character that
// Вид_по_номеру accepts, a colon, and one to three digits, with a number of at least 1. Any bad
// item rejects the whole text.
std::optional<std::vector<Преподаватель>> Разобрать_преподавателей(const std::string& текст) {
  std::vector<Преподаватель> список;
  std::size_t начало = 0;
  // The loop runs while начало <= size, so an empty text or a trailing comma produces an empty
  // item, which then fails the length check.
  while (начало <= текст.size()) {
    const std::size_t конец = std::min(текст.find(',', начало), текст.size());
    const std::string пункт = текст.substr(начало, конец - начало);
    const std::size_t двоеточие = пункт.find(':');
    // The colon must sit at index 1 and the item must be 3 to 5 characters long, so NUM has 1 to 3
    // digits.
    if (двоеточие != 1 || пункт.size() < 3 || пункт.size() > 5) return std::nullopt;
    Вид_преподавателя вид;
    if (!Вид_по_номеру(пункт[0] - '0', вид)) return std::nullopt;
    int номер = 0;
    for (std::size_t i = 2; i < пункт.size(); ++i) {
      if (пункт[i] < '0' || пункт[i] > '9') return std::nullopt;
      номер = номер * 10 + (пункт[i] - '0');
    }
    if (номер < 1) return std::nullopt;
    список.push_back({вид, номер});
    начало = конец + 1;
  }
  return список;
}

// Accepts only the exact YYYY-MM-DD shape, with digits at all eight digit places. It then applies
// range checks to year, month and day. Finally it builds the date and requires Дата_текстом to
// give back the same day, month and year in DD.MM.YYYY form.
std::optional<double> Разобрать_дату(const std::string& т) {
  if (т.size() != 10 || т[4] != '-' || т[7] != '-') return std::nullopt;
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (т[i] < '0' || т[i] > '9') return std::nullopt;
  const int год = std::stoi(т.substr(0, 4)), месяц = std::stoi(т.substr(5, 2)),
            день = std::stoi(т.substr(8, 2));
  if (год < 1900 || месяц < 1 || месяц > 12 || день < 1 || день > 31) return std::nullopt;
  const double дата = Дата_из_гражданской(год, месяц, день);
  // 31 April and the like come back as another month.
  if (Дата_текстом(дата) != т.substr(8, 2) + "." + т.substr(5, 2) + "." + т.substr(0, 4))
    return std::nullopt;
  return дата;
}

// When Журнал_замен is empty, the path falls back to a fixed file name inside the program folder.
std::filesystem::path Путь_журнала_замен() {
  return Журнал_замен().empty() ? Папка_программы() / "Korvella_gur22.gurdat" : Журнал_замен();
}

// Checks the absent list in the first word and the --back list; either may be absent. The first
// list that fails to parse produces the message.
std::string Проверить_отсутствующих(const Параметры& п) {
  for (const std::string* т : {п.слова.empty() ? nullptr : &п.слова[0],
                               п.Значение("--back") ? &п.опции.at("--back") : nullptr})
    if (т && !Разобрать_преподавателей(*т))
      return "absent takes KIND:NUM[,KIND:NUM...] with KIND 1..4 (1 special-room, 2 part-time, "
             "3 divided-group, 4 staff teacher)";
  return {};
}

std::string Проверить_вид_поиска(const std::string& значение) {
  return значение == "0" || значение == "1" ? "" : "takes 0 (working that day) or 1 (all free)";
}

std::string Проверить_дату(const std::string& значение) {
  return Разобрать_дату(значение) ? "" : "takes a date YYYY-MM-DD of the years 1900..2200";
}

// Accepts four shapes, tested in this order. First, report with no --date or --remark, whose
// --from must not be after its --to. Then list, then delete K, then confirm ROW DAY. --from, --to
// and --out are refused with any subcommand other than report. Only confirm may carry --date and
// --remark.
std::string Проверить_журнал(const Параметры& п) {
  const std::string& что = п.слова[0];
  const std::size_t слов = п.слова.size();
  const bool подтверждение = п.Есть("--date") || п.Есть("--remark");
  const bool отчет = п.Есть("--from") || п.Есть("--to") || п.Есть("--out");
  if (что == "report" && слов == 1 && !подтверждение) {
    const auto [с, по] = Период_отчета(п);
    return с <= по ? "" : "log report: --from is after --to";
  }
  if (отчет) return "--from, --to and --out belong to log report";
  if (что == "list" && слов == 1 && !подтверждение) return {};
  if (что == "delete" && слов == 2 && !подтверждение && Неотрицательное_целое(п.слова[1]).empty())
    return {};
  if (что == "confirm" && слов == 3 && Неотрицательное_целое(п.слова[1]).empty() &&
      Неотрицательное_целое(п.слова[2]).empty())
    return {};
  return "log takes: confirm ROW DAY [--date YYYY-MM-DD] [--remark TEXT], list, delete K, or "
         "report [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--out FILE]";
}

void Показать_отсутствующих(const тип_Главная_запись& з, Диалоги& диалоги, std::FILE* вывод) {
  // As the tab shows it: a list marked for rebuilding (the special-room
  // teachers rebuilt, say) is rebuilt first, and with it the ticks go.
  auto копия = std::make_unique<тип_Главная_запись>(з);
  Подготовка_списка_всех_преподавателей(*копия);
  Напечатать_отсутствующих(*копия, диалоги, вывод);
}

// Built on a heap copy so that Построение gets a non-const record while the caller's record stays
// as it was loaded.
void Показать_расписание_замен(const тип_Главная_запись& з, Диалоги& диалоги, std::FILE* вывод) {
  auto копия = std::make_unique<тип_Главная_запись>(з);
  auto вкладка = std::make_unique<Вкладка_расписание_замен>();
  вкладка->Построение(*копия, диалоги);
  Напечатать_таблицу(вкладка->Таблица(), вывод);
}

// The --back teachers are marked as returned before the first word's teachers are marked absent,
// so a teacher named in both lists ends up absent. Each refused or failed change sets the exit
// code to kНеудача, but the rest of the list is still processed and the table is always printed.
int Команда_отсутствующие(const Параметры& п) {
  return С_изменением_данных(п, stdout, "    ", [&](Среда& среда) {
    auto& з = среда.запись;
    if (!Вкладки_замен_доступны(з, "absent")) return kНеудача;
    Подготовка_списка_всех_преподавателей(з);
    int код = kГотово;
    auto Отметить = [&](const std::string& список, bool отсутствует) {
      // The lists were already checked by Проверить_отсутствующих, so the optional is dereferenced
      // without a test.
      const auto преподаватели = Разобрать_преподавателей(список);
      for (Преподаватель п : *преподаватели) {
        // A teacher already in the wanted state is skipped silently, so repeating the command
        // changes nothing.
        if (Галочка_установлена(з, п) == отсутствует) continue;
        // Numbers beyond the count for their kind, and kinds that do not take part, are reported
        // and skipped.
        if (п.номер > Количество_преподавателей_вида(з, п.вид) || !Вид_участвует(з, п.вид)) {
          std::fprintf(stdout, "absent: %d:%d is not in the list of all teachers\n",
                       static_cast<int>(п.вид), п.номер);
          код = kНеудача;
          continue;
        }
        if (Изменить_отметку_отсутствия(з, п, отсутствует, среда.диалоги))
          std::fprintf(stdout, "absent: %s %s\n", Имя(з, п).c_str(),
                       отсутствует ? "marked absent" : "back at work");
        else
          код = kНеудача;
      }
    };
    if (const auto назад = п.Значение("--back")) Отметить(*назад, false);
    if (!п.слова.empty()) Отметить(п.слова[0], true);
    Напечатать_отсутствующих(з, среда.диалоги, stdout);
    return код;
  });
}

// Optionally stores the search mode in the record, runs Подбор_замен, and lists each lesson left
// without a candidate. It then prints a summary line and the absent table. Any uncovered lesson
// makes the exit code kНеудача.
int Команда_замены(const Параметры& п) {
  return С_изменением_данных(п, stdout, "    ", [&](Среда& среда) {
    auto& з = среда.запись;
    if (!Вкладки_замен_доступны(з, "substitute")) return kНеудача;
    Подготовка_списка_всех_преподавателей(з);
    // The mode is stored in the record, so it is saved and remains in effect for later runs.
    if (const auto вид = п.Значение("--mode")) з.Вид_поиска_кандидатов = *вид == "1" ? 1 : 0;
    const Итог_подбора итог = Подбор_замен(з);
    // The day is printed as у.столбец - 1 and the lesson as its position within the day. With 6
    // lessons a day, час 8 gives (8-1)%6+1 = 2.
    for (const Урок_отсутствующего& у : итог.без_кандидатов)
      std::fprintf(stdout, "substitute: no candidate: %s, %s, day %d, lesson %d%s\n",
                   Имя(з, у.отсутствующий).c_str(),
                   з.Таблица_классов(у.урок.класс).Имя.Текст().c_str(), у.столбец - 1,
                   (у.урок.час - 1) % з.Количество_уроков_в_день + 1,
                   у.урок.группа ? (", group " + std::to_string(у.урок.группа)).c_str() : "");
    std::fprintf(stdout,
                 "substitute: mode %d, %d lessons of %zu absent teachers: %d covered before, %d "
                 "covered now, %zu without a candidate\n",
                 static_cast<int>(з.Вид_поиска_кандидатов), итог.уроков,
                 Отсутствующие_преподаватели(з).size(), итог.было_замен, итог.назначено,
                 итог.без_кандидатов.size());
    Напечатать_отсутствующих(з, среда.диалоги, stdout);
    return итог.без_кандидатов.empty() ? kГотово : kНеудача;
  });
}

namespace {

// ROW and DAY address the rebuilt substitution grid. Only a cell that is inside the grid,
// non-empty and carries a substitution is confirmed. After that, Начать_подтверждение runs, --date
// may replace the working date, and the substitution is appended to the log.
int Подтвердить(const Параметры& п, Среда& среда) {
  auto& з = среда.запись;
  if (!Вкладки_замен_доступны(з, "log confirm")) return kНеудача;
  // The usage check let only digits through; anything past the grid is refused below.
  const int строка = static_cast<int>(std::min(std::stoll(п.слова[1].substr(0, 9)), 99999LL));
  const int день = static_cast<int>(std::min(std::stoll(п.слова[2].substr(0, 9)), 99LL));
  auto вкладка = std::make_unique<Вкладка_расписание_замен>();
  вкладка->Построение(з, среда.диалоги);
  // Day D is column D + 1 of the grid; day 0 is refused below.
  const int столбец = день + 1;
  if (день < 1 || !вкладка->Таблица().Внутри(столбец, строка) ||
      вкладка->Таблица().Ячейка(столбец, строка).empty() || !Замена_ячейки(з, столбец, строка)) {
    std::fprintf(
        stdout,
        "log confirm: refused: no substitution in row %d, day %d (see show substitutions)\n",
        строка, день);
    return kНеудача;
  }
  if (!Начать_подтверждение(з, столбец, строка, среда.диалоги)) return kНеудача;
  // The --date value overwrites the global Рабочая_дата, which both the log record and the printed
  // line use.
  if (const auto дата = п.Значение("--date")) Рабочая_дата = *Разобрать_дату(*дата);
  Проверка_наличия_файла_журнала_замен();
  // Записать_замену_в_журнал fills this in with the log's record count, which is printed below.
  std::int64_t записей = 0;
  if (!Записать_замену_в_журнал(з, столбец, строка, Рабочая_дата,
                                п.Значение("--remark").value_or(""), Журнал_замен(), среда.диалоги,
                                &записей))
    return kНеудача;
  const auto д = Замена_ячейки(з, столбец, строка);
  std::fprintf(stdout,
               "log confirm: %s: %s replaced by %s, %s, lesson %d; the log has %lld records\n",
               Дата_текстом(Рабочая_дата).c_str(), д->кого.c_str(), д->кем.c_str(),
               д->имя_класса.c_str(), д->урок, static_cast<long long>(записей));
  return kГотово;
}

// Needs no record load. It takes the folder lock itself, counts the log's records, refuses a K
// outside 1..count, asks the data-loss question, and then deletes record k, passing both log
// paths.
int Удалить(const Параметры& п) {
  Замок_папки замок(Папка_программы());
  if (!замок.Захвачен()) {
    std::fprintf(stderr, "korvella-cli: %s\n", замок.Причина().c_str());
    return kНеудача;
  }
  Диалоги_командной_строки диалоги(stdout, "    ", п.Согласие_на_утрату_данных());
  Проверка_наличия_файла_журнала_замен();
  const std::int64_t записей = Количество_записей_журнала_замен(Журнал_замен());
  if (записей == 0) {
    диалоги.Ошибка(kЖурнал_пуст);
    return kНеудача;
  }
  // Only the first twelve digits are read, which keeps stoll within range.
  const long long k = std::stoll(п.слова[1].substr(0, 12));
  if (k < 1 || k > записей) {
    std::fprintf(stdout, "log delete: refused: the log has records 1..%lld\n",
                 static_cast<long long>(записей));
    return kНеудача;
  }
  if (!диалоги.Вопрос_об_утрате_данных(
          "Удаление записи из журнала замен. Номер удаляемой записи: " + std::to_string(k)))
    return kНеудача;
  Удаление_записи_журнала_замен(Журнал_замен(), Второй_журнал_замен(), k);
  std::fprintf(stdout, "log delete: record %lld deleted, %lld left\n", k,
               static_cast<long long>(записей - 1));
  return kГотово;
}

// Prints the header row, then every record newest first with its number; the callback returns true
// for every record.
int Список() {
  if (!Прочитать_для_просмотра()) return kНеудача;
  const auto Напечатать = [](const std::array<std::string, kСтолбцов_журнала>& ячейки) {
    Напечатать_строку(ячейки, stdout);
  };
  Напечатать(Заголовки_журнала_замен());
  bool есть_записи = false;
  Обход_журнала_замен_с_конца(Путь_журнала_замен(), [&](std::int64_t номер,
                                                   const тип_Запись_журнала_замен& запись) {
    есть_записи = true;
    Напечатать(Строка_журнала_замен(запись, номер, Главная_запись));
    return true;
  });
  // The tab's empty log: one empty row.
  if (!есть_записи) Напечатать(std::array<std::string, kСтолбцов_журнала>{});
  return kГотово;
}

// Prints one tab-separated line per report row (kind, number, name, провёл, пропустил), then a
// total line. With --out it also writes the same report as a spreadsheet.
int Отчет(const Параметры& п) {
  if (!Прочитать_для_просмотра()) return kНеудача;
  const auto [с, по] = Период_отчета(п);
  const Отчет_о_заменах отчет = Отчет_о_заменах_из_журнала(Главная_запись, Путь_журнала_замен(), с, по);
  for (const Строка_отчета_о_заменах& строка : отчет.строки) {
    // A row whose вид is 0 has no teacher kind, so both kind and number print as "-".
    const std::string вид = строка.вид ? std::to_string(строка.вид) : "-";
    const std::string номер = строка.вид ? std::to_string(строка.номер) : "-";
    std::fprintf(stdout, "%s\t%s\t%s\t%d\t%d\n", вид.c_str(), номер.c_str(), строка.имя.c_str(),
                 строка.провёл, строка.пропустил);
  }
  std::fprintf(stdout, "Итого\t\t\t%d\t%d\n", отчет.провёл, отчет.пропустил);
  const auto файл = п.Значение("--out");
  if (!файл) return kГотово;
  // Standard output carries the report alone: the dialogs speak on standard error.
  Диалоги_командной_строки диалоги(stderr, "");
  return Записать_таблицу_Excel(*файл, Таблица_отчета_о_заменах(отчет), Ширины_отчета_о_заменах(),
                                диалоги)
             ? kГотово
             : kНеудача;
}

}  // namespace

// list, report and delete run outside С_изменением_данных and catch the log's runtime_error
// themselves. Any other word is confirm, already validated by Проверить_журнал, which runs under
// the lock and saves the record if it changed.
int Команда_журнал(const Параметры& п) {
  const std::string& что = п.слова[0];
  // A log that cannot be read or written is the user's to put right, not a
  // failure of the program: its reason is told and the command refused.
  try {
    if (что == "list") return Список();
    if (что == "report") return Отчет(п);
    if (что == "delete") return Удалить(п);
  } catch (const std::runtime_error& сбой) {
    std::fprintf(stderr, "korvella-cli: %s\n", сбой.what());
    return kНеудача;
  }
  return С_изменением_данных(п, stdout, "    ",
                             [&](Среда& среда) { return Подтвердить(п, среда); });
}

}  // namespace korvella::cli
