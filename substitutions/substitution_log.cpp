/*
 * Keeps the substitution log as a flat file of fixed-size records, using raw POSIX calls. A reader
 * opens the file once and takes the count of whole records from its size at that moment. Each
 * portion is then read with positioned reads into a vector of records. The walks read 256-record
 * portions forward or backward through one such reader. An append trims any torn tail, writes at
 * the last record boundary and syncs. A deletion streams every other record into a second file and
 * renames it over the log. Every error goes through Сбой_журнала_замен with the log's path and an
 * errno.
 */
#include "substitutions/substitution_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "core/data_files.h"
#include "core/dates.h"
#include "core/file_io.h"

namespace korvella {
namespace fs = std::filesystem;

namespace {


// Owns one descriptor and closes it on destruction unless it is negative (a failed open). Copying
// is deleted so the descriptor is closed exactly once.
class Дескриптор {
 public:
  explicit Дескриптор(int fd) : fd_(fd) {}
  ~Дескриптор() {
    if (fd_ >= 0) ::close(fd_);
  }
  Дескриптор(const Дескриптор&) = delete;
  Дескриптор& operator=(const Дескриптор&) = delete;
  // Hands out the raw descriptor; ownership stays with this object.
  int operator*() const { return fd_; }

 private:
  int fd_;
};

// A folder under the log's name opens for reading like a file: only its kind
// tells it apart.
void Проверить_вид(int fd, const fs::path& журнал, std::string_view что, struct stat& сведения) {
  // Also fills `сведения` for the caller, which takes the file size from it.
  if (::fstat(fd, &сведения) != 0) Сбой_журнала_замен(что, журнал, errno);
  // Anything not a regular file is refused: a folder as EISDIR, any other kind (a pipe, a device)
  // as EINVAL.
  if (!S_ISREG(сведения.st_mode)) Сбой_журнала_замен(что, журнал, S_ISDIR(сведения.st_mode) ? EISDIR : EINVAL);
}

// The log opened for reading; a missing log is an empty one.
class Журнал_для_чтения {
 public:
  // O_NONBLOCK keeps the open of a pipe from waiting for a writer, so Проверить_вид can refuse it.
  explicit Журнал_для_чтения(const fs::path& журнал)
      : путь_(журнал), fd_(::open(журнал.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
    if (*fd_ < 0) {
      // A missing log leaves the descriptor negative and the count 0, so every read returns
      // nothing.
      if (errno == ENOENT) return;
      Сбой_журнала_замен(kЖурнал_не_читается, журнал, errno);
    }
    struct stat сведения;
    Проверить_вид(*fd_, журнал, kЖурнал_не_читается, сведения);
    // Integer division drops a torn tail: a 530-byte file counts 3 records (528 bytes), and its
    // last 2 bytes are ignored.
    записей_ = сведения.st_size / static_cast<off_t>(kРазмер_записи_журнала);
  }

  std::int64_t Записей() const { return записей_; }

  // Records первый.. (from 1), at most `количество`, into `куда`; fewer when the
  // file was cut meanwhile.
  void Прочитать(std::int64_t первый, std::int64_t количество,
                 std::vector<тип_Запись_журнала_замен>& куда) const {
    // Clamps to the records counted at open. With 300 records, первый 257 and количество 256, this
    // gives 44.
    количество = std::clamp<std::int64_t>(количество, 0, записей_ - первый + 1);
    // The max with 0 keeps a negative count from reaching resize.
    куда.resize(static_cast<std::size_t>(std::max<std::int64_t>(количество, 0)));
    if (куда.empty()) return;
    // Records are read as raw bytes straight into the vector; the static_asserts in the header pin
    // their layout.
    auto* байты = reinterpret_cast<char*>(куда.data());
    const std::size_t нужно = куда.size() * kРазмер_записи_журнала;
    // Record first is at byte (first−1)·176, so record 3 starts at 352.
    const off_t начало = static_cast<off_t>(первый - 1) * static_cast<off_t>(kРазмер_записи_журнала);
    std::size_t прочитано = 0;
    // pread may return fewer bytes than asked, so it loops. EINTR is retried, and 0 means the file
    // ended, being shorter now than when it was counted.
    while (прочитано < нужно) {
      const ssize_t n = ::pread(*fd_, байты + прочитано, нужно - прочитано,
                                начало + static_cast<off_t>(прочитано));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) Сбой_журнала_замен(kЖурнал_не_читается, путь_, errno);
      if (n == 0) break;
      прочитано += static_cast<std::size_t>(n);
    }
    // Keeps only whole records: 400 bytes read give 2.
    куда.resize(прочитано / kРазмер_записи_журнала);
  }

 private:
  fs::path путь_;
  Дескриптор fd_;
  // Fixed when the reader opens; records appended afterwards are not seen by this reader.
  std::int64_t записей_ = 0;
};

// Opens the log for writing, creating it when `создать`; a folder in its place
// or a log without the right to write is refused here. (Without blocking, a
// pipe under the log's name would hang the program until someone reads it.)
int Открыть_для_записи(const fs::path& журнал, bool создать) {
  // The 0666 mode applies only when O_CREAT makes the file and is then narrowed by the process
  // umask.
  const int fd = ::open(журнал.c_str(),
                        O_WRONLY | O_CLOEXEC | O_NONBLOCK | (создать ? O_CREAT : 0), 0666);
  if (fd < 0) Сбой_журнала_замен(kЖурнал_не_записывается, журнал, errno);
  return fd;
}

// Right-aligns numbers to six characters up to 999: 7 → "     7", 42 → "    42", 123 → "   123".
// Larger numbers get three spaces and run wider.
std::string С_отступом(std::int64_t номер) {
  const std::string отступ(номер < 10 ? 5 : номер < 100 ? 4 : 3, ' ');
  return отступ + std::to_string(номер);
}

}  // namespace

// The {} zeroes every byte, padding included, before the fields are set. floor drops the time of
// day, so 45000.75 is stored as 45000.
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

// Opens the log only to count it; a missing log gives 0.
std::int64_t Количество_записей_журнала_замен(const fs::path& журнал) {
  return Журнал_для_чтения(журнал).Записей();
}

std::vector<тип_Запись_журнала_замен> Записи_журнала_замен(const fs::path& журнал,
                                                           std::int64_t первый,
                                                           std::int64_t количество) {
  std::vector<тип_Запись_журнала_замен> записи;
  // A first record below 1 returns an empty vector without opening the file.
  if (первый >= 1) Журнал_для_чтения(журнал).Прочитать(первый, количество, записи);
  return записи;
}

void Обход_журнала_замен(const fs::path& журнал, const Обработка_записи_журнала& обработать) {
  const Журнал_для_чтения ж(журнал);
  std::vector<тип_Запись_журнала_замен> порция;
  // One reader serves the whole walk, so the count stays the one taken at the start. 600 records
  // are read as portions of 256, 256 and 88.
  for (std::int64_t первый = 1; первый <= ж.Записей(); первый += kЗаписей_в_порции) {
    const std::int64_t нужно = std::min(kЗаписей_в_порции, ж.Записей() - первый + 1);
    ж.Прочитать(первый, нужно, порция);
    for (std::size_t i = 0; i < порция.size(); ++i)
      if (!обработать(первый + static_cast<std::int64_t>(i), порция[i])) return;
    if (static_cast<std::int64_t>(порция.size()) < нужно) return;  // cut meanwhile
  }
}

// 600 records are read as 345..600, then 89..344, then 1..88, and each portion is walked from its
// end.
void Обход_журнала_замен_с_конца(const fs::path& журнал,
                                 const Обработка_записи_журнала& обработать) {
  const Журнал_для_чтения ж(журнал);
  std::vector<тип_Запись_журнала_замен> порция;
  for (std::int64_t последний = ж.Записей(); последний >= 1; последний -= kЗаписей_в_порции) {
    const std::int64_t первый = std::max<std::int64_t>(1, последний - kЗаписей_в_порции + 1);
    ж.Прочитать(первый, последний - первый + 1, порция);
    // A short portion just yields fewer records for this step; the loop goes on to the earlier
    // portions.
    for (std::size_t i = порция.size(); i-- > 0;)
      if (!обработать(первый + static_cast<std::int64_t>(i), порция[i])) return;
  }
}

std::int64_t Дописать_в_журнал_замен(const fs::path& журнал,
                                     const тип_Запись_журнала_замен& запись) {
  // Makes the log's folder first so that O_CREAT can succeed on a first append.
  Создать_папку_файла(журнал);
  const Дескриптор fd(Открыть_для_записи(журнал, true));
  struct stat сведения;
  Проверить_вид(*fd, журнал, kЖурнал_не_записывается, сведения);
  // A torn record of an interrupted write is dropped, so the new one starts at
  // a record boundary and every later record reads whole.
  const auto размер_записи = static_cast<off_t>(kРазмер_записи_журнала);
  // Rounds the size down to a record boundary: with 530 bytes, конец is 528, the file is cut to
  // 528, and the new record goes at 528.
  const off_t конец = сведения.st_size - сведения.st_size % размер_записи;
  if (конец != сведения.st_size && ::ftruncate(*fd, конец) != 0)
    Сбой_журнала_замен(kЖурнал_не_записывается, журнал, errno);
  const auto* байты = reinterpret_cast<const char*>(&запись);
  std::size_t записано = 0;
  // pwrite may write part of the record, so it loops until all 176 bytes are out, retrying on
  // EINTR.
  while (записано < kРазмер_записи_журнала) {
    const ssize_t n = ::pwrite(*fd, байты + записано, kРазмер_записи_журнала - записано,
                               конец + static_cast<off_t>(записано));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Сбой_журнала_замен(kЖурнал_не_записывается, журнал, errno);
    записано += static_cast<std::size_t>(n);
  }
  // The sync comes before the count is returned, so a caller that marks a cell logged does so only
  // after the record is on the disk.
  if (::fsync(*fd) != 0) Сбой_журнала_замен(kЖурнал_не_записывается, журнал, errno);
  // In the example, 528/176 + 1 = 4 records.
  return конец / размер_записи + 1;
}

bool Удаление_записи_журнала_замен(const fs::path& журнал, const fs::path& второй,
                                   std::int64_t k) {
  const Журнал_для_чтения ж(журнал);
  // k is checked against the count at open, and nothing is touched for a k out of range.
  if (k < 1 || k > ж.Записей()) return false;
  { const Дескриптор проба(Открыть_для_записи(журнал, false)); }
  Записать_файл_надёжно(второй, [&](const Приём_байтов& принять) {
    std::vector<тип_Запись_журнала_замен> порция;
    for (std::int64_t первый = 1; первый <= ж.Записей(); первый += kЗаписей_в_порции) {
      const std::int64_t нужно = std::min(kЗаписей_в_порции, ж.Записей() - первый + 1);
      ж.Прочитать(первый, нужно, порция);
      // A log cut while it is copied would lose records in the copy.
      if (static_cast<std::int64_t>(порция.size()) != нужно) Сбой_журнала_замен(kЖурнал_не_читается, журнал, EIO);
      // Removes k from the portion that holds it: for k 300 in the portion starting at 257, index
      // 43 is erased.
      if (k >= первый && k < первый + нужно) порция.erase(порция.begin() + (k - первый));
      // Each portion goes out whole, so the copy is the log in order with only record k missing.
      принять(порция.data(), порция.size() * kРазмер_записи_журнала);
    }
  });
  // The rename happens only after the whole copy was handed over, so the log is replaced in one
  // step.
  Переименовать_надёжно(второй, журнал);
  return true;
}

// Built once on the first call and shared by every later call.
const std::array<std::string, kСтолбцов_журнала>& Заголовки_журнала_замен() {
  static const std::array<std::string, kСтолбцов_журнала> заголовки = {
      "Номер",
      "   Дата замены",
      "      ФИО кого заменили",
      "        ФИО кто заменил",
      "Класс где прошла замена",
      "На каком уроке прошла_замена",
      "         Дополнение"};
  return заголовки;
}

std::array<std::string, kСтолбцов_журнала> Строка_журнала_замен(
    const тип_Запись_журнала_замен& запись, std::int64_t номер, const тип_Главная_запись& з) {
  // A class number within 1..kМаксимум_классов shows that class's name from the task; any other
  // number is shown as digits.
  const std::string класс = запись.Класс >= 1 && запись.Класс <= kМаксимум_классов
                                ? з.Таблица_классов(запись.Класс).Имя.Текст()
                                : std::to_string(запись.Класс);
  // The leading spaces of each cell line its text up under its header.
  return {С_отступом(номер),
          "    " + Дата_текстом(запись.Дата),
          "    " + запись.Кого_заменили.Текст(),
          "    " + запись.Кто_заменил.Текст(),
          std::string(16, ' ') + класс,
          "                 Урок " + std::to_string(запись.Урок),
          "    " + запись.Дополнение.Текст()};
}

}  // namespace korvella
