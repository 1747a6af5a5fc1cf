/*
 * Runs a command that may change the data file while holding the program folder's lock, and saves
 * the record only if the command changed it. Прочитать_для_просмотра is the read-only path: it
 * loads the record without taking the lock.
 */
#include "cli/session.h"

#include <cstring>
#include <memory>

#include "core/data_files.h"
#include "core/folder_lock.h"

namespace korvella::cli {

int С_изменением_данных(const Параметры& п, std::FILE* вывод, const char* отступ,
                        const std::function<int(Среда&)>& тело) {
  Замок_папки замок(Папка_программы());
  // Without the lock nothing is loaded and the body never runs; the exit code is 1.
  if (!замок.Захвачен()) {
    std::fprintf(stderr, "korvella-cli: %s\n", замок.Причина().c_str());
    return 1;
  }
  Диалоги_командной_строки диалоги(вывод, отступ, п.Согласие_на_утрату_данных());
  Оболочка оболочка;
  Среда среда{Главная_запись, диалоги, оболочка};
  Загрузка_главной_записи(среда.запись, диалоги);
  Проверка_наличия_файла_журнала_замен();
  // A heap copy of the record as it was loaded, compared byte for byte with the record after the
  // body has run.
  const auto загружено = std::make_unique<тип_Главная_запись>(среда.запись);
  const int код = тело(среда);
  // A command that changed nothing leaves the file as it was, to the byte.
  if (std::memcmp(загружено.get(), &среда.запись, sizeof среда.запись) != 0)
    Сохранение_главной_записи(среда.запись);
  return код;
}

bool Прочитать_для_просмотра() {
  const std::string причина = Чтение_главной_записи_для_просмотра(Главная_запись);
  if (причина.empty()) return true;
  std::fprintf(stderr, "korvella-cli: %s\n", причина.c_str());
  return false;
}

}  // namespace korvella::cli
