/*
 * Archives the program folder's known files into a single ZIP file and restores them from one.
 * Archiving first checks the data file as the start-up load would. It then builds the whole ZIP in
 * memory with libzip from the known regular files, trimming logs to whole records and checking
 * sizes, and writes it with Записать_файл_надёжно. Restoring validates every entry's name, kind,
 * size and method and extracts into a fresh mkdtemp folder beside the program folder. It checks
 * the extracted data file and then swaps the folders by rename. Leftover restore folders from an
 * earlier run are removed first.
 */
#include "core/archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "core/data_files.h"
#include "core/file_io.h"
#include "core/main_record.h"
#include "core/text_codec.h"

namespace korvella {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kКорвелла = "\"ЗРБ: Корвелла\"";
// What mkdtemp puts after a restore folder's name.
constexpr std::string_view kХвост_папки_восстановления = "_restore_";
// The six X characters of the mkdtemp pattern; leftover folders are recognised by this count.
constexpr std::size_t kЗнаков_образца = 6;
// The file-type bits of a Unix mode, which ZIP keeps in the upper 16 bits of an entry's external
// attributes.
constexpr mode_t kТип_файла_в_атрибутах = 0170000;
// The regular-file type; every entry written here combines it with 0644.
constexpr mode_t kОбычный_файл = 0100000;
constexpr zip_uint32_t kПапка_DOS = 0x10;

std::string Текст_ошибки(int код) { return std::strerror(код); }

// A file the archive would carry that a restore would refuse: why, for the
// window and the command line.
struct Испорченный_файл : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string Текст_испорченного_файла(std::string_view имя, std::uint64_t размер) {
  return "Файл " + std::string(имя) + " испорчен: его размер " + std::to_string(размер) +
         " байт не может быть у файла программы.";
}

// The program folder as the archive names it: relative to the working folder.
fs::path Папка_в_архиве() {
  // For example, a program folder /a/b/c is named b/c; every entry name must start with this.
  const fs::path папка = Папка_программы();
  return папка.parent_path().filename() / папка.filename();
}

// symlink_status makes a dangling link count as existing; an error counts as not existing.
bool Существует(const fs::path& путь) {
  std::error_code ошибка;
  return fs::exists(fs::symlink_status(путь, ошибка));
}

// Both paths are made weakly canonical and compared component by component. Inside means the
// folder's components are a prefix of the path's, so the folder itself counts as inside.
bool Внутри(const fs::path& путь, const fs::path& папка) {
  std::error_code ошибка;
  const fs::path п = fs::weakly_canonical(путь, ошибка);
  const fs::path о = fs::weakly_canonical(папка, ошибка);
  auto [конец_о, конец_п] = std::mismatch(о.begin(), о.end(), п.begin(), п.end());
  // A trailing separator leaves an empty last component.
  return конец_о == о.end() || (std::next(конец_о) == о.end() && конец_о->empty());
}

// Syncs the directory entry so that renames in it reach the disk; a folder that cannot be opened
// is silently skipped.
void Сбросить_папку(const fs::path& папка) {
  const int fd = ::open(папка.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// ---- archiving

struct Буфер_архива {
  // Freed on destruction, so every throw frees it. zip_source_keep gives it an extra reference so
  // it survives zip_close.
  zip_source_t* источник = nullptr;
  ~Буфер_архива() {
    if (источник) zip_source_free(источник);
  }
};

// Reads the finished archive back in a single read of the size its stat reports. If the stat gives
// no size, the result is empty. A failed open or a short read throws.
std::vector<std::uint8_t> Байты_источника(zip_source_t* источник) {
  zip_stat_t сведения;
  zip_stat_init(&сведения);
  if (zip_source_open(источник) < 0) {
    throw std::runtime_error(zip_error_strerror(zip_source_error(источник)));
  }
  std::vector<std::uint8_t> байты;
  if (zip_source_stat(источник, &сведения) == 0 && (сведения.valid & ZIP_STAT_SIZE)) {
    байты.resize(сведения.size);
  }
  const zip_int64_t прочитано = zip_source_read(источник, байты.data(), байты.size());
  zip_source_close(источник);
  if (прочитано < 0 || static_cast<std::uint64_t>(прочитано) != байты.size()) {
    throw std::runtime_error("не удалось прочитать собранный архив");
  }
  return байты;
}

// The ZIP image of the program's files in `папка`, built in memory.
std::vector<std::uint8_t> Собрать_архив(const fs::path& папка) {
  zip_error_t ошибка;
  zip_error_init(&ошибка);
  Буфер_архива буфер;
  буфер.источник = zip_source_buffer_create(nullptr, 0, 0, &ошибка);
  if (!буфер.источник) throw std::runtime_error(zip_error_strerror(&ошибка));
  // ZIP_TRUNCATE starts an empty archive inside the memory buffer.
  zip_t* архив = zip_open_from_source(буфер.источник, ZIP_TRUNCATE, &ошибка);
  if (!архив) throw std::runtime_error(zip_error_strerror(&ошибка));
  // The buffer must outlive the archive, which frees its source on close.
  zip_source_keep(буфер.источник);

  auto Отказаться = [&](std::string что) {
    что += ": ";
    что += zip_strerror(архив);
    zip_discard(архив);
    throw std::runtime_error(что);
  };
  bool есть_файл_данных = false;
  // Walks the known names in their fixed order. Element 0 is the data file, which must be among
  // the files added.
  for (std::string_view имя : kФайлы_папки_программы) {
    const fs::path файл = папка / имя;
    std::error_code о;
    // A link or a folder under one of our names is not our file.
    if (!fs::is_regular_file(fs::symlink_status(файл, о))) continue;
    есть_файл_данных = есть_файл_данных || имя == kФайлы_папки_программы[0];
    // A size error makes Отказаться throw, so no entry is ever added with an unknown size.
    std::uint64_t размер = fs::file_size(файл, о);
    if (о) Отказаться("не удалось открыть " + файл.string());
    // A log's torn last record (an append cut short) is no record: the log
    // goes without it, as every reading of it does.
    if (Файл_журнала_замен(имя)) размер -= размер % kРазмер_записи_журнала_замен;
    if (!Размер_файла_программы_допустим(имя, размер)) {
      zip_discard(архив);
      throw Испорченный_файл(Текст_испорченного_файла(имя, размер));
    }
    // The source covers only the first размер bytes, which is how the trimmed log length takes
    // effect. For example, a log holding three whole records and part of a fourth is archived as
    // three.
    zip_source_t* содержимое =
        zip_source_file_create(файл.c_str(), 0, static_cast<zip_int64_t>(размер), &ошибка);
    if (!содержимое) Отказаться("не удалось открыть " + файл.string());
    // Entries are named parent/folder/file with forward slashes, which is the only form
    // Имя_файла_элемента accepts on restore.
    const std::string имя_в_архиве = (Папка_в_архиве() / имя).generic_string();
    const zip_int64_t номер = zip_file_add(архив, имя_в_архиве.c_str(), содержимое, 0);
    if (номер < 0) {
      zip_source_free(содержимое);
      Отказаться("не удалось добавить " + файл.string());
    }
    const auto н = static_cast<zip_uint64_t>(номер);
    // Uses deflate at level 6 and sets a Unix regular-file mode 0644 in the upper 16 bits, which
    // passes Проверить_вид_элемента.
    if (zip_set_file_compression(архив, н, ZIP_CM_DEFLATE, 6) < 0 ||
        zip_file_set_external_attributes(архив, н, 0, ZIP_OPSYS_UNIX,
                                         static_cast<zip_uint32_t>(kОбычный_файл | 0644) << 16) <
            0) {
      Отказаться("не удалось добавить " + файл.string());
    }
  }
  // An archive without the data file could never be restored.
  if (!есть_файл_данных) Отказаться("в папке программы нет файла данных");
  // The sources are read here.
  if (zip_close(архив) < 0) Отказаться("не удалось собрать архив");
  // zip_close wrote the archive into the buffer source, which is still alive thanks to
  // zip_source_keep.
  return Байты_источника(буфер.источник);
}

// ---- restoring

struct Элемент_архива {
  // The entry's index in the archive, used to open it for extraction.
  zip_uint64_t номер;
  std::string имя;  // one of the program's file names
  // The uncompressed size from zip_stat; extraction requires exactly this many bytes.
  std::uint64_t размер;
  // Empty when the entry carries no valid time, in which case the extracted file keeps the time of
  // its writing.
  std::optional<time_t> время;
};

struct Открытый_архив {
  // Discarded on every path out of the scope; the archive is only read, so nothing is written
  // back.
  zip_t* архив = nullptr;
  ~Открытый_архив() {
    if (архив) zip_discard(архив);
  }
};

// An entry's name as a terminal may show it: control characters (C0, DEL and
// C1) and bytes that are no UTF-8 come as \xNN, so that a hostile name can
// neither move the cursor nor recolour the terminal.
std::string Имя_для_показа(std::string_view имя) {
  constexpr std::string_view kЗнак_замены = "\xEF\xBF\xBD";
  std::string итог;
  // Steps one UTF-8 character at a time, so a multi-byte character is either copied whole or
  // escaped byte by byte.
  for (std::size_t i = 0; i < имя.size();) {
    const std::size_t начало = i;
    const char32_t знак = Следующий_символ_UTF8(имя, i);
    const std::string_view байты = имя.substr(начало, i - начало);
    // A decoded 0xFFFD signals bad bytes, unless the input held exactly the bytes of kЗнак_замены.
    const bool не_UTF8 = знак == 0xFFFD && байты != kЗнак_замены;
    // Keeps code points from 0x20 upward except 0x7F..0x9F. For example, a lone byte 0xFF prints
    // as \xFF.
    if (!не_UTF8 && знак >= 0x20 && (знак < 0x7F || знак > 0x9F)) {
      итог += байты;
      continue;
    }
    for (char байт : байты) {
      char код[5];
      std::snprintf(код, sizeof код, "\\x%02X", static_cast<unsigned char>(байт));
      итог += код;
    }
  }
  return итог;
}

// The program's file name an entry stands for, or a refusal.
std::string Имя_файла_элемента(std::string имя) {
  // Computed from the raw name, before any change, so the messages show what the archive actually
  // holds.
  const std::string показ = Имя_для_показа(имя);
  std::replace(имя.begin(), имя.end(), '\\', '/');
  if (имя.empty()) throw std::runtime_error("в архиве есть элемент без имени");
  if (имя.front() == '/' || (имя.size() > 1 && имя[1] == ':')) {
    throw std::runtime_error("элемент с абсолютным путём: " + показ);
  }
  if (имя.back() == '/') throw std::runtime_error("элемент-папка: " + показ);
  const fs::path путь = fs::path(имя).lexically_normal();
  std::vector<fs::path> части(путь.begin(), путь.end());
  const fs::path папка = Папка_в_архиве();
  const std::vector<fs::path> части_папки(папка.begin(), папка.end());
  if (части.size() != части_папки.size() + 1 ||
      !std::equal(части_папки.begin(), части_папки.end(), части.begin())) {
    throw std::runtime_error("элемент вне папки программы: " + показ);
  }
  const std::string файл = части.back().string();
  if (std::find(kФайлы_папки_программы.begin(), kФайлы_папки_программы.end(), файл) ==
      kФайлы_папки_программы.end()) {
    throw std::runtime_error("чужой файл в архиве: " + показ);
  }
  return файл;
}

// Refuses Unix entries whose mode type is set and is not a regular file, and DOS entries with the
// folder bit set. Entries from other systems pass.
void Проверить_вид_элемента(zip_t* архив, zip_uint64_t номер, const std::string& имя) {
  zip_uint8_t система = 0;
  zip_uint32_t атрибуты = 0;
  if (zip_file_get_external_attributes(архив, номер, 0, &система, &атрибуты) < 0) {
    throw std::runtime_error("не читаются атрибуты элемента " + имя);
  }
  const mode_t тип = (атрибуты >> 16) & kТип_файла_в_атрибутах;
  // Tools that store no mode leave the type 0.
  if (система == ZIP_OPSYS_UNIX && тип != 0 && тип != kОбычный_файл) {
    throw std::runtime_error("элемент не обычный файл (ссылка или папка): " + имя);
  }
  if (система == ZIP_OPSYS_DOS && (атрибуты & kПапка_DOS))
    throw std::runtime_error("элемент-папка: " + имя);
}

// Every entry is checked before anything is written. A duplicate name, encryption, an unsupported
// compression method or a size the file cannot have refuses the whole archive, and the data file
// must be present.
std::vector<Элемент_архива> Проверить_элементы(zip_t* архив) {
  const zip_int64_t количество = zip_get_num_entries(архив, 0);
  std::vector<Элемент_архива> элементы;
  std::set<std::string> имена;
  for (zip_int64_t i = 0; i < количество; ++i) {
    const auto номер = static_cast<zip_uint64_t>(i);
    const char* сырое = zip_get_name(архив, номер, ZIP_FL_ENC_RAW);
    if (!сырое) throw std::runtime_error("не читается имя элемента архива");
    const std::string имя = Имя_файла_элемента(сырое);
    Проверить_вид_элемента(архив, номер, имя);
    if (!имена.insert(имя).second)
      throw std::runtime_error(std::string("файл дважды в архиве: ") + имя);

    zip_stat_t сведения;
    if (zip_stat_index(архив, номер, 0, &сведения) < 0 || !(сведения.valid & ZIP_STAT_SIZE)) {
      throw std::runtime_error("не читаются сведения элемента " + имя);
    }
    if ((сведения.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
        сведения.encryption_method != ZIP_EM_NONE) {
      throw std::runtime_error("элемент зашифрован: " + имя);
    }
    if ((сведения.valid & ZIP_STAT_COMP_METHOD) &&
        !zip_compression_method_supported(сведения.comp_method, 0)) {
      throw std::runtime_error("неизвестный способ сжатия: " + имя);
    }
    // Only sizes the program's own files can have: anything else is not ours
    // (or a bomb that would fill the disk).
    if (!Размер_файла_программы_допустим(имя, сведения.size))
      throw std::runtime_error("файл " + имя + " размером " + std::to_string(сведения.size) +
                               " байт не может быть файлом программы");
    std::optional<time_t> время;
    if (сведения.valid & ZIP_STAT_MTIME) время = сведения.mtime;
    элементы.push_back({номер, имя, сведения.size, время});
  }
  if (!имена.contains(std::string(kФайлы_папки_программы[0]))) {
    throw std::runtime_error("в архиве нет файла данных " + std::string(kФайлы_папки_программы[0]));
  }
  return элементы;
}

// Writes one entry into `куда`, keeping its time (the remembered copy shows its
// date from it). libzip checks the CRC when the last byte is read.
void Извлечь(zip_t* архив, const Элемент_архива& элемент, const fs::path& куда) {
  zip_file_t* вход = zip_fopen_index(архив, элемент.номер, 0);
  if (!вход)
    throw std::runtime_error("не открывается элемент " + элемент.имя + ": " + zip_strerror(архив));
  // O_EXCL requires that the file does not exist yet, which holds in the folder that mkdtemp has
  // just made.
  const int fd = ::open(куда.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int код = errno;
    zip_fclose(вход);
    throw std::runtime_error("не создаётся " + куда.string() + ": " + Текст_ошибки(код));
  }
  auto Отказаться = [&](const std::string& что) {
    ::close(fd);
    zip_fclose(вход);
    throw std::runtime_error(что);
  };
  // Reads 64 KiB at a time. The running total must never pass the declared size and must equal it
  // at the end, so an entry whose header misstates its size is refused.
  std::vector<char> порция(1 << 16);
  std::uint64_t всего = 0;
  for (;;) {
    const zip_int64_t n = zip_fread(вход, порция.data(), порция.size());
    if (n < 0) Отказаться("испорчен элемент " + элемент.имя + ": " + zip_file_strerror(вход));
    if (n == 0) break;
    всего += static_cast<std::uint64_t>(n);
    if (всего > элемент.размер) Отказаться("элемент длиннее заявленного: " + элемент.имя);
    // Writes until the whole chunk is out, retrying after EINTR.
    for (zip_int64_t записано = 0; записано < n;) {
      const ssize_t w = ::write(fd, порция.data() + записано, static_cast<size_t>(n - записано));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) Отказаться("не записывается " + куда.string() + ": " + Текст_ошибки(errno));
      записано += w;
    }
  }
  if (всего != элемент.размер) Отказаться("элемент короче заявленного: " + элемент.имя);
  // Sets access and modification times to the entry's time; a failure of futimens is ignored.
  if (элемент.время) {
    const timespec время[2] = {{*элемент.время, 0}, {*элемент.время, 0}};
    ::futimens(fd, время);
  }
  // Syncs before closing so the data is on disk before the folders are swapped.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    zip_fclose(вход);
    throw std::runtime_error("не записывается " + куда.string() + ": " + Текст_ошибки(errno));
  }
  zip_fclose(вход);
}

// The checks the start-up load makes, and the size the program writes: one
// whole record with possible content.
void Проверить_файл_данных(const fs::path& файл) {
  const std::string имя = файл.filename().string();
  std::error_code о;
  // A wrong size is refused before any read. If the size cannot be read, the read below decides on
  // its own.
  const std::uint64_t размер = fs::file_size(файл, о);
  if (!о && !Размер_файла_программы_допустим(имя, размер))
    throw Испорченный_файл(Текст_испорченного_файла(имя, размер));
  // Heap-allocated; exactly sizeof of the record is read from the start of the file.
  auto образ = std::make_unique<тип_Главная_запись>();
  if (Прочитать_начало_файла(файл, образ.get(), sizeof *образ) != Итог_чтения::Прочитан ||
      !Содержимое_главной_записи_допустимо(*образ)) {
    throw Испорченный_файл("Файл с данными " + имя +
                           " испорчен или от другой версии программы.");
  }
}

// The archive's files, checked, in a new folder beside `папка_программы`.
fs::path Извлечь_рядом(const fs::path& путь_архива, const fs::path& папка_программы) {
  int код = 0;
  Открытый_архив открытый;
  // ZIP_CHECKCONS makes libzip check the archive's consistency on open. All entries are validated
  // before any folder is made.
  открытый.архив = zip_open(путь_архива.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &код);
  if (!открытый.архив) {
    zip_error_t ошибка;
    zip_error_init_with_code(&ошибка, код);
    std::string текст = "архив не читается: ";
    текст += zip_error_strerror(&ошибка);
    zip_error_fini(&ошибка);
    throw std::runtime_error(текст);
  }
  const std::vector<Элемент_архива> элементы = Проверить_элементы(открытый.архив);

  std::error_code о;
  fs::create_directories(папка_программы.parent_path(), о);
  if (о) throw std::runtime_error("не создаётся " + папка_программы.parent_path().string());
  // The new folder is named after the program folder plus _restore_ plus six characters that
  // mkdtemp chooses. Удалить_остатки_восстановления looks for exactly this shape.
  std::string образец =
      папка_программы.string() + std::string(kХвост_папки_восстановления) + "XXXXXX";
  if (!::mkdtemp(образец.data())) {
    throw std::runtime_error("не создаётся папка рядом с " + папка_программы.string() + ": " +
                             Текст_ошибки(errno));
  }
  const fs::path новая = образец;
  try {
    ::chmod(новая.c_str(), 0755);
    for (const auto& элемент : элементы) Извлечь(открытый.архив, элемент, новая / элемент.имя);
    Проверить_файл_данных(новая / kФайлы_папки_программы[0]);
  } catch (...) {
    fs::remove_all(новая, о);
    throw;
  }
  return новая;
}

// `основа`_1, _2, ...: the first name nobody uses.
fs::path Свободное_имя(const fs::path& основа) {
  // For example, with X_old_1 taken and X_old_2 free, the result is X_old_2; a link under a name
  // counts as taken.
  for (int n = 1;; ++n) {
    fs::path имя = основа;
    имя += "_";
    имя += std::to_string(n);
    if (!Существует(имя)) return имя;
  }
}

void Переименовать(const fs::path& откуда, const fs::path& куда) {
  // rename replaces the name in a single step; a failure throws with errno's text.
  if (::rename(откуда.c_str(), куда.c_str()) != 0) {
    throw std::runtime_error("не переименовывается " + откуда.string() + " в " + куда.string() +
                             ": " + Текст_ошибки(errno));
  }
}

}  // namespace

fs::path Путь_архива(const fs::path& корень, std::string_view папка) {
  // For example, root R and folder A give R/A/kИмя_архивного_файла; an empty folder puts the
  // archive directly in R.
  fs::path путь = корень;
  if (!папка.empty()) путь /= fs::path(std::string(папка));
  return путь / kИмя_архивного_файла;
}

std::optional<Препятствие_архивированию> Проверка_перед_архивированием(const fs::path& корень,
                                                                       std::string_view папка) {
  // The checks run in order. First the folder name: a control character, "/", "\", "." or ".." is
  // refused. Then an archive folder inside the program folder is refused. Last, a missing program
  // folder or data file is refused. nullopt means archiving may go ahead.
  const bool управляющий = std::any_of(папка.begin(), папка.end(), [](char c) {
    const auto к = static_cast<unsigned char>(c);
    return к < 0x20 || к == 0x7F;
  });
  if (управляющий || папка == "." || папка == ".." ||
      папка.find_first_of("/\\") != std::string_view::npos) {
    return Препятствие_архивированию::Недопустимое_имя;
  }
  if (Внутри(Путь_архива(корень, папка).parent_path(), Папка_программы())) {
    return Препятствие_архивированию::Внутри_папки_программы;
  }
  std::error_code о;
  if (!fs::is_directory(Папка_программы(), о) ||
      !fs::is_regular_file(Папка_программы() / kФайлы_папки_программы[0], о)) {
    return Препятствие_архивированию::Нет_папки_программы;
  }
  return std::nullopt;
}

Результат_архивирования Архивирование_данных(const fs::path& путь_архива) {
  std::error_code о;
  // The archive's folder is created first. Испорченный_файл then becomes Файл_испорчен, and any
  // other exception becomes Архив_не_записан, each carrying its message.
  fs::create_directories(путь_архива.parent_path(), о);
  if (о) return {Итог_архивирования::Папка_не_создана, о.message()};
  try {
    // Only an archive a restore accepts is worth writing.
    Проверить_файл_данных(Папка_программы() / kФайлы_папки_программы[0]);
    const std::vector<std::uint8_t> байты = Собрать_архив(Папка_программы());
    Записать_файл_надёжно(путь_архива, байты.data(), байты.size());
  } catch (const Испорченный_файл& сбой) {
    return {Итог_архивирования::Файл_испорчен, сбой.what()};
  } catch (const std::exception& сбой) {
    return {Итог_архивирования::Архив_не_записан, сбой.what()};
  }
  return {Итог_архивирования::Готово, {}};
}

bool Имя_архивного_файла_верно(const fs::path& путь) {
  return путь.filename() == fs::path(kИмя_архивного_файла);
}

// Deletes siblings named exactly as the mkdtemp pattern with six alphanumerics, and only if they
// are real folders rather than links. Errors are not reported.
void Удалить_остатки_восстановления() {
  const fs::path папка = Папка_программы();
  const std::string начало = папка.filename().string() + std::string(kХвост_папки_восстановления);
  std::error_code о;
  // Iteration stops at the first error.
  for (fs::directory_iterator и(папка.parent_path(), о), конец; !о && и != конец; и.increment(о)) {
    const std::string имя = и->path().filename().string();
    const bool по_образцу =
        имя.size() == начало.size() + kЗнаков_образца && имя.starts_with(начало) &&
        std::all_of(имя.begin() + static_cast<std::ptrdiff_t>(начало.size()), имя.end(),
                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    std::error_code вид;
    if (по_образцу && и->is_directory(вид) && !и->is_symlink(вид)) {
      std::error_code удаление;
      fs::remove_all(и->path(), удаление);
    }
  }
}

// Steps, in order: leftovers are cleared and an archive inside the program folder is refused.
// Extraction finishes before any rename. An existing _old is moved aside to a free name, the
// current folder becomes _old and the new folder takes its name; if that last rename fails, _old
// is put back.
Результат_восстановления Восстановление_данных(const fs::path& путь_архива) {
  Результат_восстановления результат;
  const fs::path папка = Папка_программы();
  Удалить_остатки_восстановления();
  try {
    // The old folder and everything in it is deleted at the end.
    if (Внутри(путь_архива, папка)) throw std::runtime_error("архив лежит в папке программы");
    const fs::path новая = Извлечь_рядом(путь_архива, папка);

    fs::path резерв = папка;
    резерв += "_old";
    try {
      // A backup left by an interrupted restore may be the only copy of
      // someone's data: keep it, but never bring it back over current data.
      if (Существует(резерв)) {
        результат.отложенная_папка = Свободное_имя(резерв);
        Переименовать(резерв, результат.отложенная_папка);
      }
      // A missing program folder is not an error: the new folder simply takes the name.
      const bool была = Существует(папка);
      if (была) Переименовать(папка, резерв);
      try {
        Переименовать(новая, папка);
      } catch (...) {
        if (была) Переименовать(резерв, папка);
        throw;
      }
    } catch (...) {
      // Any failure in the swap deletes the extracted folder; the exception then reaches the outer
      // catch and fills результат.причина.
      std::error_code о;
      fs::remove_all(новая, о);
      throw;
    }
    // Syncs the parent so the renames are on disk before the backup is removed.
    Сбросить_папку(папка.parent_path());
    std::error_code о;
    // A failed removal of _old is ignored; успех is set either way.
    fs::remove_all(резерв, о);
    результат.успех = true;
  } catch (const std::exception& сбой) {
    результат.причина = сбой.what();
  }
  return результат;
}

std::string Текст_недопустимого_имени_папки(std::string_view имя) {
  return "Вводимое имя папки: " + std::string(имя) + " содержит недопустимый символ.";
}

std::string Текст_нет_папки_программы() {
  return "На Вашем компьютере отсутствует папка с данными программы " + std::string(kКорвелла) +
         " для архивирования.";
}

std::string Текст_архива_внутри_папки_программы() {
  return "Архив нельзя сохранить в папке с данными программы " + std::string(kКорвелла) +
         ". Выберите другую папку.";
}

std::string Вопрос_о_замене_архива(const fs::path& путь_архива) {
  return "\nАрхивный файл " + Путь_для_показа(путь_архива) +
         " уже существует. Заменить его новым архивом?";
}

std::string Текст_полного_имени_архива(const fs::path& путь_архива) {
  return "Полное имя файла: " + Путь_для_показа(путь_архива);
}

std::string Текст_запрета_архивирования() {
  return "В Вашей операционнй системе Windows архивирование на этот\n"
         "диск запрещено. Используйте либо папку на этом диске, либо\n"
         "флешку, либо другой диск.";
}

std::string Текст_неверного_архивного_файла(const fs::path& путь) {
  return "\nФайл: " + путь.filename().string() +
         " для восстановления данных выбран не верно.\nНужен архивный файл " +
         std::string(kИмя_архивного_файла) + ".";
}

std::string Предупреждение_о_восстановлении() {
  return "Все имеющиеся сейчас на жестном диске Вашего компьютера данные для программы " +
         std::string(kКорвелла) + " будут безвозвратно утрачены и заменены на архивные!";
}

std::string Текст_успешного_восстановления() {
  return "Данные успешно перенесены из архивного файла на жесткий диск Вашего компьютера для "
         "использования программой " +
         std::string(kКорвелла) + ". Можно завершить рабоу с мастером восстановления данных.";
}

std::string Путь_для_показа(const fs::path& путь) {
  // Uses the preferred separator and drops trailing separators, but keeps a lone root separator.
  // For example, a/b/ shows as a/b.
  fs::path п = путь;
  п.make_preferred();
  std::string текст = п.string();
  while (текст.size() > 1 && текст.back() == fs::path::preferred_separator) текст.pop_back();
  return текст;
}

}  // namespace korvella
