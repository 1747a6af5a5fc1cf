/*
 * Prints one sheet of the print window to a PDF file, reading the data file only. Проверить_печать
 * checks the sheet word and which options go with it. Команда_печать checks that the sheet can be
 * printed for the current data and that a requested class or teacher exists. It then fills a
 * Что_печатать, reads the day's substitution log for the day sheet, builds the document and writes
 * it with Записать_PDF.
 */
#include "cli/print_command.h"

#include <QGuiApplication>
#include <algorithm>
#include <memory>

#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "cli/session.h"
#include "cli/substitution_commands.h"
#include "core/data_files.h"
#include "core/dates.h"
#include "substitutions/day_sheet.h"
#include "substitutions/printable_sheets.h"
#include "views/print_sheets.h"
#include "views/windows/print_painter.h"

namespace korvella::cli {
namespace {

struct Слово_листа {
  const char* слово;
  Лист_печати лист;
};
constexpr Слово_листа kСлова[] = {{"classes", Лист_печати::Классы},
                                  {"teachers", Лист_печати::Преподаватели},
                                  {"rooms", Лист_печати::Кабинеты},
                                  {"substitutions", Лист_печати::Замены},
                                  {"day", Лист_печати::Замены_дня}};

Лист_печати Лист_по_слову(const std::string& слово) {
  for (const auto& с : kСлова)
    if (слово == с.слово) return с.лист;
  // An unknown word falls back to the classes sheet.
  return Лист_печати::Классы;
}

}  // namespace

std::string Проверить_печать(const Параметры& п) {
  const std::string& что = п.слова[0];
  bool известно = false;
  for (const auto& с : kСлова) известно = известно || что == с.слово;
  if (!известно) return "print takes one of: classes, teachers, rooms, substitutions, day";
  if (!п.Есть("--out")) return "print needs --out FILE.pdf";
  if (п.Есть("--class") && что != "classes") return "--class goes with print classes";
  if (п.Есть("--teacher") && что != "teachers") return "--teacher goes with print teachers";
  if (п.Есть("--date") && что != "day") return "--date goes with print day";
  if (const auto т = п.Значение("--teacher")) {
    const auto список = Разобрать_преподавателей(*т);
    // Exactly one teacher must be given; an unparsable text or a list of several is refused.
    if (!список || список->size() != 1)
      return "--teacher takes KIND:NUM with KIND 1..4 (1 special-room, 2 part-time, "
             "3 divided-group, 4 staff teacher)";
  }
  if (const auto о = п.Значение("--orientation"); о && *о != "portrait" && *о != "landscape")
    return "--orientation takes portrait or landscape";
  return {};
}

int Команда_печать(const Параметры& п) {
  if (!Прочитать_для_просмотра()) return kНеудача;
  const auto& з = Главная_запись;
  Диалоги_командной_строки диалоги(stderr, "");
  Что_печатать что;
  что.лист = Лист_по_слову(п.слова[0]);
  if (const std::string препятствие = Препятствие_печати(з, что.лист); !препятствие.empty()) {
    диалоги.Ошибка(препятствие);
    return kНеудача;
  }
  // The class number's range depends on the data, so it is checked here, after the file is read.
  if (const auto класс = п.Число("--class")) {
    if (*класс < 1 || *класс > з.Количество_классов_в_школе) {
      std::fprintf(stderr, "print: there is no class %lld (the school has %d)\n",
                   static_cast<long long>(*класс), static_cast<int>(з.Количество_классов_в_школе));
      return kНеудача;
    }
    что.класс = static_cast<int>(*класс);
  }
  if (const auto т = п.Значение("--teacher")) {
    const Преподаватель один = Разобрать_преподавателей(*т)->front();
    const auto все = Преподаватели_для_печати(з);
    // The teacher must be one of those the teacher timetable prints, not merely a well-formed
    // KIND:NUM.
    if (std::find(все.begin(), все.end(), один) == все.end()) {
      std::fprintf(stderr, "print: there is no teacher %s in the teacher timetable\n", т->c_str());
      return kНеудача;
    }
    что.преподаватель = один;
  }
  const double сегодня = Сегодня();
  // Without --date the sheet is dated today; the same today value is also passed to
  // Документ_для_печати.
  что.дата = п.Значение("--date") ? *Разобрать_дату(*п.Значение("--date")) : сегодня;
  что.школа = п.Значение("--school").value_or(Название_школы());
  // The substitution log is read only for the day sheet; every other sheet gets an empty log.
  const auto журнал = что.лист == Лист_печати::Замены_дня
                          ? Записи_журнала_дня(Путь_журнала_замен(), что.дата)
                          : std::vector<тип_Запись_журнала_замен>{};
  const Документ_печати документ = Документ_для_печати(з, что, сегодня, журнал, диалоги);

  // Held in a local for the rest of the function, so it outlives the PDF write.
  const auto приложение = Приложение_для_печати();
  const auto ориентация = п.Значение("--orientation");
  // An explicit --orientation overrides the sheet's default from Альбомная_ориентация.
  const bool альбомная = ориентация ? *ориентация == "landscape" : Альбомная_ориентация(что.лист);
  const std::string выход = *п.Значение("--out");
  if (const std::string ошибка = Записать_PDF(выход, документ, альбомная, п.Есть("--several"));
      !ошибка.empty()) {
    std::fprintf(stderr, "print: %s\n", ошибка.c_str());
    return kНеудача;
  }
  std::fprintf(stdout, "%s\n", выход.c_str());
  return kГотово;
}

}  // namespace korvella::cli
