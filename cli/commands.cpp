/*
 * Declares the command-line interface. Команды holds one table entry per command: its name, the
 * words it takes with their minimum and maximum count, its options, its help text, an optional
 * validator and its handler. Найти_команду looks a command up by name, Справка builds the usage
 * text from the same table, and Ошибка_употребления checks a parsed command line against it, so
 * help and usage checks always match the table. The print command exists only when KORVELLA_PRINT
 * is defined.
 */
#include "cli/commands.h"

#include "cli/archive_commands.h"
#include "cli/chain_runner.h"
#include "cli/check_command.h"
#include "cli/diagnose_command.h"
#include "cli/gaps_commands.h"
#include "cli/lists_command.h"
#ifdef KORVELLA_PRINT
#include "cli/print_command.h"
#endif
#include "cli/move_command.h"
#include "cli/rooms_command.h"
#include "cli/substitution_commands.h"
#include "cli/view_commands.h"

namespace korvella::cli {
namespace {

// Options shared by several commands: name, value placeholder (nullptr for a plain flag), help
// text and an optional value validator.
const Опция kЗерно{"--seed", "N", "makes the run repeat exactly", Неотрицательное_целое};
const Опция kДа{"--yes", nullptr,
                "answer \"Да\" to questions whose \"Да\" deletes, replaces or overwrites data"};
const Опция kБез_уменьшения_окон{"--no-improve", nullptr,
                                 "step 29 leaves the teachers' gaps as its calculation made them"};

}  // namespace

const std::vector<Команда>& Команды() {
  // Each entry gives, in order: the name, the word placeholder ("" when the command takes no
  // words), the minimum and maximum word counts, the options, the help text, the command-level
  // validator or nullptr, and the handler. Help lists the commands in this order.
  static const std::vector<Команда> команды = {
      {"new", "", 0, 0,
       {kЗерно,
        {"--tasks", "LIST", "optional tasks of step 0: rooms, parttime, streams, groups",
         Проверить_задачи},
        {"--classes", "N", "the class count typed into step 1 (5..28)", Неотрицательное_целое},
        {"--mode", "6x6|5x7", "the school's working mode chosen in step 1", Непустое},
        {"--teachers", "N",
         "the number of staff teachers typed into step 25 (1..99, within the step's bounds)",
         Неотрицательное_целое},
        {"--first-lesson-bans", "N",
         "step 28 bans the first lesson for N staff teachers it allows, drawn by the seed "
         "(at most its maximum)",
         Неотрицательное_целое},
        kБез_уменьшения_окон,
        kДа},
       "start a new task with autogeneration on and run the whole chain,\n"
       "pressing \"Продолжить\" at every step\n",
       Проверить_новую_задачу, Команда_новая_задача},
      {"continue", "", 0, 0, {kЗерно, kБез_уменьшения_окон, kДа},
       "resume the chain at the last step shown\n", nullptr, Команда_продолжить},
      {"check", "", 0, 0, {},
       "verify every finished timetable of the data file against the rules the\n"
       "record lets one judge; exit 1 on any violation\n",
       nullptr, Команда_проверить},
      {"stats", "", 0, 0, {},
       "print the teachers' gaps (free hours between a teacher's first and last\n"
       "lesson of a day): total, per teacher, worst teacher, teachers without gaps,\n"
       "for the staff teachers and for all teachers\n",
       nullptr, Команда_статистика},
      {"improve", "", 0, 0,
       {{"--seconds", "S", "search S times the usual number of moves, for at most S seconds (default 1)",
         Проверить_секунды},
        kДа},
       "reduce the staff teachers' gaps in the finished main timetable by legal\n"
       "moves of its lessons; rooms and substitutions planned on the week start\n"
       "afresh, which needs --yes\n",
       nullptr, Команда_улучшить},
      {"move", "CLASS DAY LESSON", 3, 3,
       {{"--to", "DAY LESSON", "the hour the lesson goes to (day 1 = Monday)", nullptr, 2},
        {"--chain", nullptr,
         "carry out the chain of swaps that alone makes the move legal, when there is one"},
        kДа},
       "move the lesson of CLASS (its name or number) on DAY (1 = Monday) in LESSON\n"
       "to another hour of the class, where the two lessons change places, when the\n"
       "week keeps every rule of the main timetable; else print the first rule the\n"
       "move breaks (exit 1). The lesson keeps its room when the room is free then.\n"
       "With absent teachers marked the substitutions start afresh: needs --yes\n",
       Проверить_перенос, Команда_перенести},
      {"diagnose", "", 0, 0, {},
       "name the conditions without which a calculation step whose data are\n"
       "entered cannot succeed; exit 1 when any fails\n",
       nullptr, Команда_диагностика},
      {"show", "classes|teachers|rooms|absent|substitutions", 1, 1, {},
       "print the class, teacher or room timetable grid, the grid of the absent\n"
       "teachers' lessons or the substitution timetable as tab-separated text\n",
       Проверить_показ,
       Команда_показать},
      {"special-teachers", "", 0, 0, {kЗерно, kДа},
       "build the special-room teachers' timetable from the teacher tab with\n"
       "autogeneration, continuing every form; rebuilding a built one needs --yes\n",
       nullptr, Команда_спецпреподаватели},
      {"rooms", "", 0, 0,
       {{"--count", "N", "the number of rooms of the list (default: the minimum)",
         Проверить_количество_кабинетов},
        kДа},
       "save the school's room list with its proposed names and give every lesson\n"
       "without a room one, as \"Распределить кабинеты\" does (each class its own\n"
       "room where free, the special rooms left to their lessons, the rooms given\n"
       "before kept); dropping rooms that lessons hold needs --yes\n",
       nullptr, Команда_кабинеты},
      {"absent", "[KIND:NUM[,KIND:NUM...]]", 0, 1,
       {{"--back", "KIND:NUM[,...]", "untick these teachers: back at work, their substitutions go"},
        kДа},
       "tick teachers as absent (at most 5) in the list of all teachers and print\n"
       "the grid of their lessons; KIND 1 special-room, 2 part-time, 3 divided-group,\n"
       "4 staff teacher, NUM his number within the kind; --back needs --yes\n",
       Проверить_отсутствующих, Команда_отсутствующие},
      {"substitute", "", 0, 0,
       {{"--mode", "0|1", "candidates: 0 free and working that day, 1 all free teachers",
         Проверить_вид_поиска}},
       "give every lesson of every absent teacher without a substitute its best\n"
       "candidate (the lesson in a gap of his day, then the fewest lessons that\n"
       "day); print the lessons left without one (exit 1 when any)\n",
       nullptr, Команда_замены},
      {"log", "confirm ROW DAY|list|delete K|report", 1, 3,
       {{"--date", "YYYY-MM-DD", "the working date of the confirmation (default today)",
         Проверить_дату},
        {"--remark", "TEXT", "the remark of the confirmation (cut to 110 characters)"},
        {"--from", "YYYY-MM-DD",
         "the report's first working date (default: the first day of --to's month, or of this "
         "month)",
         Проверить_дату},
        {"--to", "YYYY-MM-DD",
         "the report's last working date (default: the end of --from's month)", Проверить_дату},
        {"--out", "FILE", "the report also as a spreadsheet (SpreadsheetML) in FILE", Непустое},
        kДа},
       "confirm the substitution in row ROW, day DAY of the substitution timetable\n"
       "(show substitutions) into the log; print the log, newest first; delete\n"
       "record K of the log (needs --yes); report the substitutions of a period:\n"
       "a tab-separated row per teacher (kind, number, name, lessons given as a\n"
       "substitute, lessons missed while absent) and the row \"Итого\"\n",
       Проверить_журнал, Команда_журнал},
      {"export", "[classes|teachers|rooms]", 0, 1,
       {{"--out", "FILE", "the file to write instead of the Documents folder's", Непустое}, kДа},
       "write the class (the default), teacher or room timetable as a SpreadsheetML\n"
       "file: FILE, or \"Расписание классов.xml\", \"Расписание преподавателей.xml\"\n"
       "or \"Расписание кабинетов.xml\" in the Documents folder\n",
       Проверить_вывод, Команда_вывести},
#ifdef KORVELLA_PRINT
      {"print", "classes|teachers|rooms|substitutions|day", 1, 1,
       {{"--class", "N", "print classes: class N alone", Неотрицательное_целое},
        {"--teacher", "KIND:NUM", "print teachers: this teacher alone (KIND as for absent)"},
        {"--date", "YYYY-MM-DD", "print day: the day (default today)", Проверить_дату},
        {"--out", "FILE.pdf", "the PDF file to write", Непустое},
        {"--orientation", "portrait|landscape",
         "A4 portrait or landscape (default: landscape, the day portrait)"},
        {"--several", nullptr, "as many classes or teachers a page as fit (default one a page)"},
        {"--school", "NAME", "the school in the title line (default the one the print window keeps)"}},
       "write a sheet of the print window as an A4 PDF: the class, teacher or room\n"
       "timetable, the substitution timetable, or the day's substitutions from the\n"
       "substitution tables and the log\n",
       Проверить_печать, Команда_печать},
#endif
      {"import", "classes|subjects|curriculum|teachers FILE", 2, 2, {kДа},
       "bring a school's list into its step (3, 23, 24, 25) from a tab-separated\n"
       "UTF-8 file laid out as the step's grid: the step's checks, all or nothing;\n"
       "going back over passed steps needs --yes, then continue goes on from there\n",
       Проверить_импорт, Команда_импорт},
      {"export-lists", "", 0, 0,
       {{"--out", "DIR", "the folder the four files go to (made when missing)", Непустое}, kДа},
       "write classes.tsv, subjects.tsv, curriculum.tsv and teachers.tsv as the\n"
       "step grids show them, the form import reads; replacing a file needs --yes\n",
       Проверить_вывод_списков, Команда_вывести_списки},
      {"archive", "", 0, 0,
       {{"--to", "DIR", "the volume or folder the archive goes to", Непустое},
        {"--folder", "NAME", "a folder in DIR, created when missing (one name)"},
        kДа},
       "write the archive of the program folder to\n"
       "DIR[/NAME]/ZRB_Korvella_025_22.zip; an existing archive is replaced only\n"
       "with --yes\n",
       Проверить_архивирование, Команда_архивировать},
      {"restore", "FILE", 1, 1, {kДа},
       "replace the program folder with the content of the archive FILE\n"
       "(ZRB_Korvella_025_22.zip); needs --yes, as it replaces all current data\n",
       nullptr, Команда_восстановить},
  };
  // The table is a function-local static, built once on first use; pointers into it stay valid for
  // the whole run.
  return команды;
}

// A linear search by exact name; an unknown name gives nullptr.
const Команда* Найти_команду(const std::string& имя) {
  for (const Команда& к : Команды())
    if (имя == к.имя) return &к;
  return nullptr;
}

std::string Справка() {
  std::string т = "usage: korvella-cli [--data-dir DIR] COMMAND [options]\n\ncommands:\n";
  // Indents each line of a text. A last line without a newline gets one added, so "a\nb" becomes "
  // a\n        b\n".
  auto Строки_с_отступом = [&](const char* текст, const char* отступ) {
    std::string строка;
    for (const char* c = текст; *c; ++c) {
      строка += *c;
      if (*c == '\n') {
        т += отступ + строка;
        строка.clear();
      }
    }
    if (!строка.empty()) т += отступ + строка + "\n";
  };
  for (const Команда& к : Команды()) {
    т += "  " + std::string(к.имя);
    // A nonempty word placeholder is shown after the name, e.g. "  move CLASS DAY LESSON".
    if (*к.слова) т += " " + std::string(к.слова);
    for (const Опция& о : к.опции)
      т += " [" + std::string(о.имя) + (о.значение ? " " + std::string(о.значение) : "") + "]";
    т += "\n";
    Строки_с_отступом(к.пояснение, "        ");
    for (const Опция& о : к.опции)
      т += "        " + std::string(о.имя) + ": " + о.пояснение + "\n";
  }
  // The closing notes and the exit-code table are fixed text and are not drawn from the table.
  т +=
      "\n"
      "DIR is the working folder; the files lie in DIR/ZRB_Lab/ZRB_Korvella_025.\n"
      "Commands that only look at the data (check, diagnose, stats, show, export,\n"
      "print, log list, log report) never write, create or delete the data files. A\n"
      "question whose \"Да\" would delete, replace or overwrite data is answered\n"
      "\"Нет\" unless --yes is given.\n"
      "exit codes: 0 finished, 1 a calculation failed, the chain stopped, a check or\n"
      "            the diagnosis failed or a question was answered \"Нет\", 2 usage,\n"
      "            3 internal failure\n";
  return т;
}

// Checks in order: the command exists, the word count is in range, then the command's own
// validator. The first failure is returned as a message, and an empty string means the command
// line is usable.
std::string Ошибка_употребления(const Параметры& п) {
  const Команда* к = Найти_команду(п.команда);
  if (!к) return "unknown command " + п.команда;
  const int слов = static_cast<int>(п.слова.size());
  if (слов < к->слов_не_меньше || слов > к->слов_не_больше) {
    // Every shown entry with a maximum of 0 also has a minimum of 0. Reaching this point therefore
    // means at least one word was given, so front() exists.
    if (к->слов_не_больше == 0)
      return п.команда + " takes no words, only options (\"" + п.слова.front() + "\" given)";
    // For example, "move" with two words gives "move takes CLASS DAY LESSON", and with four words
    // it adds " (too many words)".
    return п.команда + " takes " + (*к->слова ? к->слова : "words") +
           (слов > к->слов_не_больше ? " (too many words)" : "");
  }
  // Commands without a validator accept any options the parser let through.
  return к->проверить ? к->проверить(п) : std::string();
}

}  // namespace korvella::cli
