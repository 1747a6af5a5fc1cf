/*
 * Implements the data-file primitives on POSIX calls. A save goes to a uniquely named temporary
 * file beside the target, is flushed with fsync, renamed over the target, and then the folder
 * itself is flushed, so a crash leaves either the old file or the new one. The byte sink handed to
 * the caller's writer counts bytes across all its portions, which lets the test hook сбой_после
 * fail a write at an exact offset. Failures become std::runtime_error carrying the path and the
 * strerror text.
 */
#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace korvella {
namespace fs = std::filesystem;

namespace {

// While set, each write fails with ENOSPC once this many bytes of that file have gone out; the
// count starts again at 0 in every call and the hook stays in force until cleared.
std::optional<std::size_t> сбой_после;

[[noreturn]] void Ошибка_ввода_вывода(const std::string& что, const fs::path& путь, int код) {
  throw std::runtime_error(что + " " + путь.string() + ": " + std::strerror(код));
}

// Flushing the folder makes a rename in it survive a crash; an empty parent path means the current
// folder, and a folder that cannot be opened is skipped without an error.
void Сбросить_папку(const fs::path& папка) {
  const int fd = ::open(папка.empty() ? "." : папка.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

void Установить_сбой_записи_после(std::optional<std::size_t> байт) { сбой_после = байт; }

void Создать_папку_файла(const fs::path& путь) {
  const fs::path папка = путь.parent_path();
  if (папка.empty()) return;
  std::error_code ошибка;
  if (fs::is_directory(папка, ошибка)) return;
  // The folder may have gone while the program ran (cleaned up, a disk
  // remounted): make it again rather than lose what is being saved.
  fs::create_directories(папка, ошибка);
  if (ошибка) {
    throw std::runtime_error("Не удалось создать папку " + папка.string() + ": " +
                             ошибка.message());
  }
}

void Записать_файл_надёжно(const fs::path& путь, const void* данные, std::size_t размер) {
  Записать_файл_надёжно(путь, [&](const Приём_байтов& принять) { принять(данные, размер); });
}

void Записать_файл_надёжно(const fs::path& путь,
                           const std::function<void(const Приём_байтов&)>& писать) {
  Создать_папку_файла(путь);
  // mkostemp overwrites the six X's in place, so временный is built from шаблон only after the
  // call and names the file actually made.
  std::string шаблон = путь.string() + ".tmp.XXXXXX";
  const int fd = ::mkostemp(шаблон.data(), O_CLOEXEC);
  const fs::path временный = шаблон;
  if (fd < 0) Ошибка_ввода_вывода("Не удалось создать файл", временный, errno);
  // mkostemp makes the file private; a data file is as readable as any other.
  const mode_t маска = ::umask(0);
  ::umask(маска);
  ::fchmod(fd, 0666 & ~маска);

  // The flag makes Бросить close and unlink only once: a failure inside the sink calls it through
  // Отказаться and then again from the catch around писать.
  bool брошен = false;
  auto Бросить = [&] {
    if (брошен) return;
    брошен = true;
    ::close(fd);
    ::unlink(временный.c_str());
  };
  auto Отказаться = [&](const char* что, int код) {
    Бросить();
    Ошибка_ввода_вывода(что, путь, код);
  };

  std::size_t записано = 0;
  // write may take fewer bytes than asked, so each portion loops until done, retrying on EINTR.
  // With the hook at 10 and a 16-byte portion, the first write is capped at 10 bytes and the next
  // pass finds 10 >= 10 and fails with ENOSPC.
  const Приём_байтов принять = [&](const void* данные, std::size_t размер) {
    const auto* байты = static_cast<const std::uint8_t*>(данные);
    std::size_t из_порции = 0;
    while (из_порции < размер) {
      std::size_t порция = размер - из_порции;
      if (сбой_после) {
        if (записано >= *сбой_после) Отказаться("Не удалось записать файл", ENOSPC);
        порция = std::min(порция, *сбой_после - записано);
      }
      const ssize_t n = ::write(fd, байты + из_порции, порция);
      if (n < 0) {
        if (errno == EINTR) continue;
        Отказаться("Не удалось записать файл", errno);
      }
      из_порции += static_cast<std::size_t>(n);
      записано += static_cast<std::size_t>(n);
    }
  };
  // Any exception from the writer removes the temporary file and propagates unchanged.
  try {
    писать(принять);
  } catch (...) {
    Бросить();
    throw;
  }
  // The data must reach the disk before the rename, or a crash could leave the new name pointing
  // at an incomplete file.
  if (::fsync(fd) != 0) Отказаться("Не удалось записать файл", errno);
  if (::close(fd) != 0) {
    ::unlink(временный.c_str());
    Ошибка_ввода_вывода("Не удалось записать файл", путь, errno);
  }
  // errno is saved first because unlink may overwrite it.
  if (::rename(временный.c_str(), путь.c_str()) != 0) {
    const int код = errno;
    ::unlink(временный.c_str());
    Ошибка_ввода_вывода("Не удалось записать файл", путь, код);
  }
  Сбросить_папку(путь.parent_path());
}

// read may return fewer bytes than asked, so it loops until размер bytes or end of file. Asking
// 100 bytes of a 60-byte file gives Короткий; ENOENT or ENOTDIR give Нет_файла.
Итог_чтения Прочитать_начало_файла(const fs::path& путь, void* куда, std::size_t размер) {
  const int fd = ::open(путь.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Итог_чтения::Нет_файла;
    Ошибка_ввода_вывода("Не удалось открыть файл", путь, errno);
  }
  auto* байты = static_cast<std::uint8_t*>(куда);
  std::size_t прочитано = 0;
  while (прочитано < размер) {
    const ssize_t n = ::read(fd, байты + прочитано, размер - прочитано);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int код = errno;
      ::close(fd);
      Ошибка_ввода_вывода("Не удалось прочитать файл", путь, код);
    }
    if (n == 0) break;
    прочитано += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return прочитано == размер ? Итог_чтения::Прочитан : Итог_чтения::Короткий;
}

// The error names the source path; the folder of the target is flushed so the new name persists.
void Переименовать_надёжно(const fs::path& откуда, const fs::path& куда) {
  if (::rename(откуда.c_str(), куда.c_str()) != 0) {
    Ошибка_ввода_вывода("Не удалось переименовать файл", откуда, errno);
  }
  Сбросить_папку(куда.parent_path());
}

}  // namespace korvella
