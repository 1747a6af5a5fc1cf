/*
 * Imports one of four school lists from a tab-separated UTF-8 file into its step, and exports the
 * four step grids to files. kСписки ties each command word to a file name and a step number. An
 * import reads and checks the file first. It then pastes the parsed block into the step's model
 * and continues it inside С_изменением_данных, and restores the record from a copy when either
 * action refuses. An export activates each step's model on its own copy of the record and writes
 * the whole grid's text.
 */
#include "cli/lists_command.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/program_steps.h"
#include "cli/cli_dialogs.h"
#include "cli/commands.h"
#include "cli/session.h"
#include "core/text_codec.h"
#include "shell/return_to_step.h"
#include "shell/step_table.h"

namespace korvella::cli {
namespace {

struct Список_шага {
  const char* слово;  // the command line's word
  const char* файл;   // the file of export-lists
  // The step number given to the step registry's Создать and compared with
  // Последняя_показанная_форма.
  int шаг;
};

constexpr Список_шага kСписки[] = {
    {"classes", "classes.tsv", 3},
    {"subjects", "subjects.tsv", 23},
    {"curriculum", "curriculum.tsv", 24},
    {"teachers", "teachers.tsv", 25},
};

const Список_шага* Найти_список(const std::string& слово) {
  for (const auto& с : kСписки)
    if (слово == с.слово) return &с;
  return nullptr;
}

std::optional<std::string> Прочитать_текст(const std::filesystem::path& путь) {
  std::ifstream файл(путь, std::ios::binary);
  // An unopenable file and a read failure both give nullopt; an empty file gives an empty string.
  if (!файл) return std::nullopt;
  std::string текст((std::istreambuf_iterator<char>(файл)), std::istreambuf_iterator<char>());
  if (файл.bad()) return std::nullopt;
  return текст;
}

// Malformed UTF-8 decodes to U+FFFD and so does not encode back to itself.
bool Текст_UTF8(const std::string& текст) { return В_UTF8(Из_UTF8(текст)) == текст; }

std::string Место_отказа(const Отказ& отказ) {
  if (отказ.строка < 0) return {};
  return " (line " + std::to_string(отказ.строка + 1) + ", cell " + std::to_string(отказ.столбец + 1) +
         ")";
}

}  // namespace

std::string Проверить_импорт(const Параметры& п) {
  if (п.слова.size() != 2 || !Найти_список(п.слова[0]))
    return "import takes classes|subjects|curriculum|teachers and a FILE";
  return {};
}

int Команда_импорт(const Параметры& п) {
  // The word is dereferenced without a check; it is expected to have passed Проверить_импорт.
  const Список_шага& список = *Найти_список(п.слова[0]);
  const std::string& имя_файла = п.слова[1];
  // Reading and the UTF-8 check happen before С_изменением_данных is entered, so such a file fails
  // before any step is created.
  const auto текст = Прочитать_текст(имя_файла);
  if (!текст) {
    std::fprintf(stderr, "korvella-cli: %s cannot be read\n", имя_файла.c_str());
    return kНеудача;
  }
  if (!Текст_UTF8(*текст)) {
    std::fprintf(stderr, "korvella-cli: %s is not UTF-8 text\n", имя_файла.c_str());
    return kНеудача;
  }
  const Блок_ячеек блок = Разобрать_блок(*текст);
  return С_изменением_данных(п, stdout, "    ", [&](Среда& среда) {
    auto& з = среда.запись;
    const int шаг = список.шаг;
    // A step opens only once the step before it has been shown. For example, teachers (25) needs a
    // last shown form of at least 24.
    if (з.Последняя_показанная_форма < шаг - 1) {
      std::fprintf(stderr,
                   "korvella-cli: the task has not reached step %d yet (last step shown: %d); "
                   "run new or continue first\n",
                   шаг, static_cast<int>(з.Последняя_показанная_форма));
      return kНеудача;
    }
    // Going back over passed steps is the return to a passed step.
    const bool возврат = з.Последняя_показанная_форма > шаг;
    if (возврат && !Подтвердить_возврат_к_шагу(среда, шаг)) return kНеудача;

    // A whole copy of the record, so that a refusal of either the paste or the continue can assign
    // every field back.
    const auto до = std::make_unique<тип_Главная_запись>(з);
    auto модель = Реестр_всех_шагов().Создать(шаг, среда);
    модель->Активировать();
    // Продолжить runs only after the paste succeeded; the refusal printed is the model's last one.
    if (!модель->Вставить_сетку(блок) || !модель->Продолжить()) {
      const auto& отказ = модель->Последний_отказ();
      std::fprintf(stdout, "%2d  %s  import refused: %s%s\n", шаг, модель->Заголовок().c_str(),
                   отказ ? Одной_строкой(отказ->текст).c_str() : "",
                   отказ ? Место_отказа(*отказ).c_str() : "");
      з = *до;
      return kНеудача;
    }
    // The later steps' results are reset only after a successful import, so a refused import
    // leaves them untouched.
    if (возврат) Сброс_при_возврате_к_шагу(среда, шаг);
    std::fprintf(stdout, "%2d  %s  imported %s; continued\n", шаг, модель->Заголовок().c_str(),
                 имя_файла.c_str());
    return kГотово;
  });
}

std::string Проверить_вывод_списков(const Параметры& п) {
  return п.Есть("--out") ? std::string() : "export-lists needs --out DIR";
}

int Команда_вывести_списки(const Параметры& п) {
  if (!Прочитать_для_просмотра()) return kНеудача;
  const std::filesystem::path папка = *п.Значение("--out");
  Диалоги_командной_строки диалоги(stderr, "", п.Согласие_на_утрату_данных());
  std::error_code ошибка;
  std::filesystem::create_directories(папка, ошибка);
  if (ошибка) {
    std::fprintf(stderr, "korvella-cli: %s: %s\n", папка.string().c_str(),
                 ошибка.message().c_str());
    return kНеудача;
  }
  int код = kГотово;
  const Реестр_шагов реестр = Реестр_всех_шагов();
  for (const auto& список : kСписки) {
    // A list whose step has not been reached is reported and skipped. The other lists are still
    // written, but the exit code becomes failure.
    if (Главная_запись.Последняя_показанная_форма < список.шаг) {
      std::fprintf(stderr, "korvella-cli: %s not written: the task has not reached step %d\n",
                   список.файл, список.шаг);
      код = kНеудача;
      continue;
    }
    const std::filesystem::path путь = папка / список.файл;
    // An existing file is overwritten only when the data-loss question gets yes. When exists
    // itself errs it returns false, and the file is then written.
    if (std::filesystem::exists(путь, ошибка) &&
        !диалоги.Вопрос_об_утрате_данных(std::string("Файл с именем:  «") + список.файл +
                                         "» уже существует. Вы хотите создать заново такой файл?")) {
      код = kНеудача;
      continue;
    }
    // The step shows its grid on a copy: only reading, the data file stays as it is.
    auto копия = std::make_unique<тип_Главная_запись>(Главная_запись);
    Оболочка оболочка;
    Среда среда{*копия, диалоги, оболочка};
    auto модель = реестр.Создать(список.шаг, среда);
    модель->Активировать();
    const std::string текст = Текст_блока(модель->Вся_сетка());
    std::ofstream файл(путь, std::ios::binary | std::ios::trunc);
    файл.write(текст.data(), static_cast<std::streamsize>(текст.size()));
    файл.close();
    // The stream is checked after close so that a failure on the final flush is caught too.
    if (!файл) {
      std::fprintf(stderr, "korvella-cli: %s cannot be written\n", путь.string().c_str());
      код = kНеудача;
      continue;
    }
    std::fprintf(stdout, "%s\n", путь.string().c_str());
  }
  return код;
}

}  // namespace korvella::cli
