#include "substitutions/substitution_log.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "core/dates.h"
#include "core/file_io.h"

namespace korvella {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void Сбой(const fs::path& путь, const char* что, int код) {
  throw std::runtime_error(std::string(что) + " " + путь.string() + ": " + std::strerror(код));
}

}  // namespace

тип_Запись_журнала_замен Запись_журнала(double дата, std::string_view кого, std::string_view кем,
                                        std::string_view дополнение, int класс, int урок) {
  тип_Запись_журнала_замен з{};
  з.Дата = std::floor(дата);
  з.Кого_заменили = кого;
  з.Кто_заменил = кем;
  з.Дополнение = дополнение;
  з.Класс = static_cast<byte8>(класс);
  з.Урок = static_cast<byte8>(урок);
  return з;
}

std::vector<тип_Запись_журнала_замен> Чтение_журнала_замен(const fs::path& журнал) {
  std::vector<тип_Запись_журнала_замен> записи;
  std::FILE* ф = std::fopen(журнал.c_str(), "rb");
  if (!ф) {
    if (errno == ENOENT) return записи;
    Сбой(журнал, "cannot read", errno);
  }
  тип_Запись_журнала_замен запись;
  while (std::fread(&запись, kРазмер_записи_журнала, 1, ф) == 1) записи.push_back(запись);
  const bool ошибка = std::ferror(ф);
  const int код = errno;
  std::fclose(ф);
  if (ошибка) Сбой(журнал, "cannot read", код);
  return записи;
}

void Дописать_в_журнал_замен(const fs::path& журнал, const тип_Запись_журнала_замен& запись) {
  Создать_папку_файла(журнал);
  std::error_code ошибка;
  std::uintmax_t размер = 0;
  if (fs::exists(журнал, ошибка)) {
    размер = fs::file_size(журнал, ошибка);
    if (ошибка) Сбой(журнал, "cannot read the size of", ошибка.value());
    // A torn record of an interrupted write is dropped, so the new one starts at
    // a record boundary and every later record reads whole.
    if (размер % kРазмер_записи_журнала != 0) {
      размер -= размер % kРазмер_записи_журнала;
      fs::resize_file(журнал, размер, ошибка);
      if (ошибка) Сбой(журнал, "cannot cut the torn record of", ошибка.value());
    }
  }
  std::FILE* ф = std::fopen(журнал.c_str(), размер > 0 ? "r+b" : "wb");
  if (!ф) Сбой(журнал, "cannot write", errno);
  bool хорошо = std::fseek(ф, static_cast<long>(размер), SEEK_SET) == 0 &&
                std::fwrite(&запись, kРазмер_записи_журнала, 1, ф) == 1 && std::fflush(ф) == 0 &&
                ::fsync(::fileno(ф)) == 0;
  const int код = errno;
  хорошо = std::fclose(ф) == 0 && хорошо;
  if (!хорошо) Сбой(журнал, "cannot write", код);
}

bool Удаление_записи_журнала_замен(const fs::path& журнал, const fs::path& второй, int k) {
  const auto записи = Чтение_журнала_замен(журнал);
  if (k < 1 || k > static_cast<int>(записи.size())) return false;
  std::vector<тип_Запись_журнала_замен> остаток;
  остаток.reserve(записи.size() - 1);
  for (int i = 0; i < static_cast<int>(записи.size()); ++i)
    if (i != k - 1) остаток.push_back(записи[i]);
  Записать_файл_надёжно(второй, остаток.data(), остаток.size() * kРазмер_записи_журнала);
  Переименовать_надёжно(второй, журнал);
  return true;
}

Строковая_таблица Таблица_журнала_замен(const std::vector<тип_Запись_журнала_замен>& записи,
                                        const тип_Главная_запись& з) {
  Строковая_таблица т;
  const int n = static_cast<int>(записи.size());
  т.Задать_фиксированные(0, 1);
  т.Задать_размер(7, n == 0 ? 2 : n + 1);
  const char* заголовки[] = {"Номер",
                             "   Дата замены",
                             "      ФИО кого заменили",
                             "        ФИО кто заменил",
                             "Класс где прошла замена",
                             "На каком уроке прошла_замена",
                             "         Дополнение"};
  for (int c = 0; c < 7; ++c) т.Задать(c, 0, заголовки[c]);
  for (int r = 1; r <= n; ++r) {
    const int номер = n - r + 1;
    const auto& запись = записи[номер - 1];
    const std::string отступ(номер < 10 ? 5 : номер < 100 ? 4 : 3, ' ');
    т.Задать(0, r, отступ + std::to_string(номер));
    т.Задать(1, r, "    " + Дата_текстом(запись.Дата));
    т.Задать(2, r, "    " + запись.Кого_заменили.Текст());
    т.Задать(3, r, "    " + запись.Кто_заменил.Текст());
    const std::string класс = запись.Класс >= 1 && запись.Класс <= kМаксимум_классов
                                  ? з.Таблица_классов(запись.Класс).Имя.Текст()
                                  : std::to_string(запись.Класс);
    т.Задать(4, r, std::string(16, ' ') + класс);
    т.Задать(5, r, "                 Урок " + std::to_string(запись.Урок));
    т.Задать(6, r, "    " + запись.Дополнение.Текст());
  }
  т.Сделать_текущей(0, 1);
  return т;
}

int Номер_записи_в_строке(const Строковая_таблица& таблица, int строка) {
  if (строка < 1 || !таблица.Внутри(0, строка)) return 0;
  const std::string& т = таблица.Ячейка(0, строка);
  int номер = 0;
  for (char c : т)
    if (c >= '0' && c <= '9') номер = номер * 10 + (c - '0');
  return номер;
}

}  // namespace korvella
