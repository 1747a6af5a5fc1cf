/*
 * Runs the step chain from the command line. Пройти opens the data through С_изменением_данных,
 * builds the registry of all steps and a Прогон_цепочки, then starts a new task or resumes a begun
 * one, handing over what Как_показ_шага returns. For each step shown, Показать creates its model,
 * activates it, feeds it the command-line options through Ввести_с_командной_строки, runs the
 * calculation when the model calculates, presses continue and prints one line with the outcome. A
 * failed calculation or a refused continue sets the runner's failure flag, which Пройти turns into
 * the failure exit code. Проверить_задачи and Проверить_новую_задачу validate options before any
 * run.
 */
#include "cli/chain_runner.h"

#include <algorithm>
#include <chrono>

#include "app/program_steps.h"
#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "cli/diagnose_command.h"
#include "cli/session.h"
#include "core/random.h"
#include "core/text_codec.h"
#include "entry/base_parameters_step.h"
#include "entry/staff_teachers_model.h"
#include "entry/task_list_step.h"
#include "entry/typed_input.h"
#include "timetable/first_lesson_bans_step.h"
#include "timetable/main_timetable_step.h"

namespace korvella::cli {

Прогон_цепочки::Прогон_цепочки(Среда& среда, const Реестр_шагов& реестр,
                               const Параметры& параметры, std::FILE* вывод)
    : среда_(среда), реестр_(реестр), параметры_(параметры), вывод_(вывод) {}

// The steps run in a fixed order: create, activate, enter the options, calculate if the model
// calculates, then continue. The result line is written even when continuing is refused, and the
// stream is flushed so each step's line appears before the next step begins.
void Прогон_цепочки::Показать(int номер) {
  auto модель = реестр_.Создать(номер, среда_);
  модель->Активировать();
  Ввести_с_командной_строки(*модель, параметры_, среда_);

  std::string итог;
  // Only models derived from Модель_расчётного_шага calculate. For any other model итог stays
  // empty, so the line says only "continued" or gives the refusal.
  if (auto* расчёт = dynamic_cast<Модель_расчётного_шага*>(модель.get())) {
    // Advisory: the calculation runs whatever the diagnosis says.
    Вывести_диагностику(среда_.запись, номер, вывод_, "    ");
    // The timing covers Рассчитать alone, not the diagnosis above it. The steady clock keeps
    // changes to the wall clock out of the measurement.
    const auto начало = std::chrono::steady_clock::now();
    const auto результат = расчёт->Рассчитать();
    const double секунды =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - начало).count();
    char время[32];
    // Microseconds: most auxiliary calculations take well under a millisecond.
    std::snprintf(время, sizeof время, "%.6f s", секунды);
    // Each outcome maps to a phrase. For example, a stopped run that took 0.000123 s with a
    // summary S becomes "calculation stopped, 0.000123 s, S"; an empty summary adds nothing.
    switch (результат) {
      case Модель_расчётного_шага::Итог::Готово: итог = "calculated"; break;
      case Модель_расчётного_шага::Итог::Неудача: итог = "calculation failed"; break;
      case Модель_расчётного_шага::Итог::Остановлен: итог = "calculation stopped"; break;
      case Модель_расчётного_шага::Итог::Не_начат: итог = "not calculated"; break;
    }
    итог += std::string(", ") + время;
    const std::string сводка = расчёт->Сводка_расчёта();
    if (!сводка.empty()) итог += ", " + сводка;
    // Every outcome other than Готово marks the run as failed, yet the step is still asked to
    // continue below.
    if (результат != Модель_расчётного_шага::Итог::Готово) сбой_ = true;
  }

  // A refusal closes the model and replaces any calculation text with the refusal message, made
  // into one line so the output keeps one line per step. The last refusal is dereferenced without
  // a check, so a refusing model must have recorded one.
  if (модель->Продолжить()) {
    итог = итог.empty() ? "continued" : итог + "; continued";
  } else {
    модель->Закрыть();
    итог = "refused: " + Одной_строкой(модель->Последний_отказ()->текст);
    сбой_ = true;
  }
  // For example, step 7 that calculated and continued prints " 7  <title>  calculated, 0.001234 s;
  // continued".
  std::fprintf(вывод_, "%2d  %s  %s\n", номер, модель->Заголовок().c_str(), итог.c_str());
  std::fflush(вывод_);
}

// Splits at every comma and keeps empty pieces. "rooms,,groups" gives {"rooms", "", "groups"}, ""
// gives {""} and "rooms," ends with an empty item, so the result is never empty.
std::vector<std::string> Задачи_командной_строки(const std::string& список) {
  std::vector<std::string> задачи;
  std::size_t начало = 0;
  while (true) {
    const std::size_t запятая = список.find(',', начало);
    задачи.push_back(список.substr(начало, запятая == std::string::npos ? std::string::npos
                                                                       : запятая - начало));
    if (запятая == std::string::npos) return задачи;
    начало = запятая + 1;
  }
}

// Returns an empty string when every item is one of the four known names, otherwise the message
// for the first bad item. Duplicates pass, and an empty list fails as an empty item.
std::string Проверить_задачи(const std::string& список) {
  static const char* const kЗадачи[] = {"rooms", "parttime", "streams", "groups"};
  for (const std::string& задача : Задачи_командной_строки(список)) {
    if (задача.empty()) return "takes a comma-separated list without empty items";
    if (std::find(std::begin(kЗадачи), std::end(kЗадачи), задача) == std::end(kЗадачи))
      return "knows no task '" + задача + "' (rooms, parttime, streams, groups)";
  }
  return {};
}

namespace {

// --first-lesson-bans N: the step's own toggle, answered "Да", on N teachers the
// step allows, drawn from the task's generator; never more than the step's maximum.
void Дать_запреты_на_первый_урок(Модель_запретов_на_первый_урок& шаг, int запретов,
                                 const тип_Главная_запись& з) {
  // Candidates start at row 1 and must not be banned already. Their load must also be below
  // kНагрузка_без_запрета.
  std::vector<int> допустимые;
  for (int t = 1; t < шаг.Строк(); ++t)
    if (!шаг.Есть_запрет(t) &&
        з.Список_преподавателей(t).Нагрузка < Модель_запретов_на_первый_урок::kНагрузка_без_запрета)
      допустимые.push_back(t);
  // The count given is the smallest of three: the number asked for, the room left under the
  // record's maximum, and the number of candidates. For example, 5 asked with a maximum of 3 and 1
  // already banned gives 2. When the step already holds the maximum or more, the count is zero or
  // negative and the loop does not run.
  const int дать = std::min(
      {запретов, static_cast<int>(з.Максимум_запретов_на_первый_урок) - шаг.Количество_запретов(),
       static_cast<int>(допустимые.size())});
  for (int i = 0; i < дать; ++i) {
    // Partial shuffle: each pick is drawn from the untaken tail and swapped into position i, so no
    // teacher's ban is toggled twice. The picks depend only on the generator's sequence.
    const int k = i + Random(static_cast<int>(допустимые.size()) - i);
    std::swap(допустимые[i], допустимые[k]);
    шаг.Переключить_запрет(допустимые[i]);
  }
  // A shortfall is reported on stdout rather than on the runner's stream.
  if (дать < запретов)
    std::printf(
        "    [input] --first-lesson-bans: %d of %d given (maximum %d, %d teachers allowed)\n", дать,
        запретов, static_cast<int>(з.Максимум_запретов_на_первый_урок),
        static_cast<int>(допустимые.size()));
}

}  // namespace

// Each dynamic_cast checks the model's kind, so an option acts only on the step of its kind and is
// ignored on every other step.
void Ввести_с_командной_строки(Модель_шага& модель, const Параметры& п, Среда& среда) {
  // Gap reduction is switched on unless --no-improve is given.
  if (auto* расписание = dynamic_cast<Модель_основного_расписания*>(&модель))
    расписание->Уменьшать_окна(!п.Есть("--no-improve"));
  // The count is clamped to kМаксимум_преподавателей before narrowing to int, so a huge value
  // cannot overflow the cast.
  if (auto* запреты = dynamic_cast<Модель_запретов_на_первый_урок*>(&модель))
    if (const auto n = п.Число("--first-lesson-bans"))
      Дать_запреты_на_первый_урок(
          *запреты, static_cast<int>(std::min<std::int64_t>(*n, kМаксимум_преподавателей)),
          среда.запись);
  // All four tasks are set explicitly, so a task missing from the list is unticked rather than
  // left as it was.
  if (auto* задачи = dynamic_cast<Модель_список_решаемых_задач*>(&модель); задачи && п.Есть("--tasks")) {
    using Задача = Модель_список_решаемых_задач::Задача;
    const auto выбранные = Задачи_командной_строки(*п.Значение("--tasks"));
    auto Выбрана = [&](const char* имя) {
      return std::find(выбранные.begin(), выбранные.end(), имя) != выбранные.end();
    };
    задачи->Отметить(Задача::Спецпомещения, Выбрана("rooms"));
    задачи->Отметить(Задача::Совместители, Выбрана("parttime"));
    задачи->Отметить(Задача::Потоки, Выбрана("streams"));
    задачи->Отметить(Задача::Разделения, Выбрана("groups"));
  }
  if (auto* преподаватели = dynamic_cast<Модель_списка_преподавателей*>(&модель))
    if (const auto n = п.Число("--teachers")) {
      // Typed and entered: a count outside the step's bounds is refused by its
      // error window and set to the nearest bound, as for a user; an edit that
      // takes no input is said so.
      if (преподаватели->Установить_поле_количества(std::to_string(*n)))
        преподаватели->Ввод_количества();
      else
        std::printf("    [input] %s: \"%lld\" is not accepted, the edit holds \"%s\"\n",
                    Модель_списка_преподавателей::kПоле, static_cast<long long>(*n),
                    преподаватели->Поле_количества().c_str());
    }
  // Any --mode other than "6x6" selects 5x7. For a new task, Проверить_новую_задачу has already
  // rejected other values.
  if (auto* параметры = dynamic_cast<Модель_базовые_параметры*>(&модель)) {
    if (const auto режим = п.Значение("--mode"))
      параметры->Выбрать_режим(*режим == "6x6" ? Модель_базовые_параметры::kРежим_6х6
                                               : Модель_базовые_параметры::kРежим_5х7);
    // The count is typed key by key, so the step's own key filter decides what is kept.
    if (const auto классы = п.Число("--classes")) {
      // Typed key by key over the proposed count: what the edit swallows is lost,
      // as it would be for a user, and said so.
      while (!параметры->Поле_классов().empty() && параметры->Нажать_клавишу_в_поле(kBackspace)) {
      }
      // For example, 12 is typed as the keys '1' and '2'. A refused key is reported and typing
      // goes on with the next key.
      for (char32_t клавиша : Из_UTF8(std::to_string(*классы)))
        if (!параметры->Нажать_клавишу_в_поле(клавиша))
          std::printf("    [input] %s: the key \"%s\" is not accepted, the edit holds \"%s\"\n",
                      Модель_базовые_параметры::kПоле_классов,
                      В_UTF8(std::u32string(1, клавиша)).c_str(), параметры->Поле_классов().c_str());
    }
  }
}

namespace {

// Returns kГотово or kНеудача from the callback, as С_изменением_данных passes it on.
int Пройти(const Параметры& п, bool новая) {
  // Under the step lines of the chain, indented.
  return С_изменением_данных(п, stdout, "    ", [&](Среда& среда) {
    const Реестр_шагов реестр = Реестр_всех_шагов();
    Прогон_цепочки прогон(среда, реестр, п, stdout);
    // A new task always starts. A continued task fails at once when there is nothing to resume.
    if (новая) {
      Начать_новую_задачу(среда, прогон.Как_показ_шага());
    } else if (!Продолжить_начатую_задачу(среда, прогон.Как_показ_шага())) {
      return kНеудача;
    }
    // Success needs both no failed step and the record's continuation flag still set once the
    // chain has stopped.
    return прогон.Сбой() || !среда.запись.Флаг_продолжения ? kНеудача : kГотово;
  });
}

}  // namespace

int Команда_новая_задача(const Параметры& п) { return Пройти(п, true); }
int Команда_продолжить(const Параметры& п) { return Пройти(п, false); }

// Returns an empty string when the options fit, otherwise the message for the first bad one,
// checked in the order classes, teachers, mode.
std::string Проверить_новую_задачу(const Параметры& п) {
  if (const auto классы = п.Число("--classes"); классы && (*классы < 5 || *классы > 28))
    return "--classes takes 5..28";
  // Step 25's edit holds two digits.
  if (const auto n = п.Число("--teachers"); n && (*n < 1 || *n > 99))
    return "--teachers takes 1..99";
  if (const auto режим = п.Значение("--mode"); режим && *режим != "6x6" && *режим != "5x7")
    return "--mode takes 6x6 or 5x7";
  return {};
}

}  // namespace korvella::cli
