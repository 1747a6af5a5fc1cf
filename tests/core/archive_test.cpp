/*
 * Tests for archiving the program folder into a ZIP file and restoring it from one. The fixture
 * points the working folder at a fresh temporary tree, writes a data record, a remembered copy, a
 * log and a school name, and archives into a separate "volume" folder. Tests compare byte
 * snapshots of folders before and after each step. Helpers build raw record images and hand-made
 * ZIPs through libzip, so that malformed or hostile archives can be shown to be refused whole with
 * nothing changed. Write failures are injected through Установить_сбой_записи_после and cleared
 * again in TearDown.
 */
#include "core/archive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/data_files.h"
#include "core/file_io.h"
#include "core/main_record.h"
#include "tests/support/temp_folder.h"

namespace korvella {
namespace {
namespace fs = std::filesystem;

using Байты = std::vector<std::uint8_t>;
// Every file under a folder, by its relative path: what must stay the same.
using Снимок = std::map<std::string, Байты>;

Байты Прочитать(const fs::path& путь) {
  std::ifstream f(путь, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// Parent folders are created first, so tests can write into program or backup folders that do not
// exist yet; an existing file is truncated.
void Записать(const fs::path& путь, const Байты& байты) {
  fs::create_directories(путь.parent_path());
  std::ofstream(путь, std::ios::binary)
      .write(reinterpret_cast<const char*>(байты.data()), static_cast<long>(байты.size()));
}

// Keys are relative paths with forward slashes; a folder maps to the single byte '/', so an empty
// folder still shows up and differs from an empty file. A missing folder gives an empty snapshot,
// so comparing it with a filled "before" snapshot fails.
Снимок Снять(const fs::path& папка) {
  Снимок снимок;
  if (!fs::exists(папка)) return снимок;
  for (const auto& э : fs::recursive_directory_iterator(папка)) {
    const std::string имя = fs::relative(э.path(), папка).generic_string();
    снимок[имя] = э.is_regular_file() ? Прочитать(э.path()) : Байты{'/'};
  }
  return снимок;
}

// Starts from a zeroed record with 6 days a week and last shown form -1, then applies the caller's
// change. The result has exactly sizeof the record in bytes, which the size test accepts as the
// only size for the data file and the remembered copy.
Байты Образ_записи(const std::function<void(тип_Главная_запись&)>& изменить) {
  auto з = std::make_unique<тип_Главная_запись>();
  Обнулить_запись(*з);
  з->Количество_учебных_дней_в_неделе = 6;
  з->Последняя_показанная_форма = -1;
  изменить(*з);
  const auto* b = reinterpret_cast<const std::uint8_t*>(з.get());
  return {b, b + sizeof *з};
}

// One entry of a hand-made archive.
struct Элемент {
  std::string имя;
  Байты данные;
  // The creator system decides how the attributes below are read: as a Unix mode or as DOS
  // attributes.
  zip_uint8_t система = ZIP_OPSYS_UNIX;
  // A regular-file Unix mode 0644 in the upper 16 bits of the external attributes, as ZIP stores
  // Unix modes; hostile cases replace it with link or folder modes.
  zip_uint32_t атрибуты = 0100644u << 16;
};

// Writes a ZIP file with exactly these entries, stored uncompressed so that a
// test can find and spoil the data.
void Собрать(const fs::path& путь, const std::vector<Элемент>& элементы) {
  fs::create_directories(путь.parent_path());
  fs::remove(путь);
  int код = 0;
  // ZIP_TRUNCATE drops any content the file had, so each hostile case starts from an empty
  // archive.
  zip_t* архив = zip_open(путь.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &код);
  ASSERT_NE(архив, nullptr);
  for (const auto& э : элементы) {
    zip_source_t* источник = zip_source_buffer(архив, э.данные.data(), э.данные.size(), 0);
    // ZIP_FL_ENC_RAW keeps the name bytes as given, so backslashes, control bytes and invalid
    // UTF-8 reach the archive unchanged.
    const zip_int64_t номер = zip_file_add(архив, э.имя.c_str(), источник, ZIP_FL_ENC_RAW);
    ASSERT_GE(номер, 0) << э.имя;
    // Storing without compression leaves the data verbatim in the file, which the CRC case needs
    // in order to find and change it.
    zip_set_file_compression(архив, static_cast<zip_uint64_t>(номер), ZIP_CM_STORE, 0);
    zip_file_set_external_attributes(архив, static_cast<zip_uint64_t>(номер), 0, э.система,
                                     э.атрибуты);
  }
  // The archive is only written here; a failure means the file on disk cannot be trusted for the
  // case.
  ASSERT_EQ(zip_close(архив), 0);
}

// Each test gets its own temporary root: "work" serves as the working folder that holds the
// program folder, and "volume" as the place archives go.
class Архив : public ::testing::Test {
 protected:
  void SetUp() override {
    корень = временная_.Путь();
    рабочий = корень / "work";
    том = корень / "volume";
    fs::create_directories(том);
    // The program folder paths used below follow from this working folder; the folder itself is
    // not created here, because Записать creates it when the first file is written.
    Установить_рабочий_каталог(рабочий.string());
    // Non-zero fields make this image differ from the blank one used for the remembered copy and
    // for "new work", so a restore can be checked against these exact bytes.
    данные = Образ_записи([](auto& з) {
      з.Последняя_показанная_форма = 3, з.Количество_уроков_в_день = 6;
      з.Количество_классов_в_школе = 12, з.Количество_параллелей_в_школе = 7;
    });
    Записать(Путь_файла_главной_записи(), данные);
    Записать(Путь_запомненного_файла(), Образ_записи([](auto&) {}));
    // Three whole 176-byte records, a size the log rules in the size test accept.
    Записать(Папка_программы() / "Korvella_gur22.gurdat", Байты(176 * 3, 0x5A));
    Сохранить_название_школы("Школа № 5");
  }
  void TearDown() override {
    // Clears any injected write failure, so a test that stopped early does not leave it for the
    // next one.
    Установить_сбой_записи_после(std::nullopt);
  }

  fs::path Записать_архив() {
    const fs::path путь = Путь_архива(том, "Копия");
    EXPECT_EQ(Архивирование_данных(путь).итог, Итог_архивирования::Готово);
    return путь;
  }

  // A valid entry of our own data file.
  Элемент Файл_данных() const { return {"ZRB_Lab/ZRB_Korvella_025/Korvella22.gzdat", данные}; }

  тест::Временная_папка временная_{"korvella_archive"};
  fs::path корень, рабочий, том;
  Байты данные;
};

TEST_F(Архив, восстановление_возвращает_архивированные_файлы_байт_в_байт) {
  const Снимок до = Снять(Папка_программы());
  const auto время_копии = fs::last_write_time(Путь_запомненного_файла()) - std::chrono::hours(5);
  fs::last_write_time(Путь_запомненного_файла(), время_копии);
  const fs::path архив = Записать_архив();

  // Other work since: a new task, no remembered copy, an old-version file.
  Записать(Путь_файла_главной_записи(), Образ_записи([](auto&) {}));
  fs::remove(Путь_запомненного_файла());
  // 281'352 bytes is the size the size test accepts for the old-version file; it was not archived,
  // so the restore must remove it.
  Записать(Путь_файла_прежней_версии(), Байты(281'352, 1));

  const Результат_восстановления итог = Восстановление_данных(архив);
  ASSERT_TRUE(итог.успех) << итог.причина;
  const Снимок после = Снять(Папка_программы());
  // Exactly the four archived files remain; the old-version file written after archiving is gone.
  EXPECT_EQ(после.size(), 4u);
  // at() throws if a file is missing, and gtest reports that as a failure.
  for (const auto& [имя, байты] : до) EXPECT_TRUE(после.at(имя) == байты) << имя;
  // The remembered copy keeps its date (the recall shows it), to the ZIP's 2 s.
  const auto разница = fs::last_write_time(Путь_запомненного_файла()) - время_копии;
  // ZIP stores modification times with 2-second resolution, so an exact match cannot be expected.
  EXPECT_LE(std::chrono::abs(разница), std::chrono::seconds(2));
  // Nothing is left beside the program folder: no backup, no extraction folder.
  std::vector<std::string> рядом;
  // Only the program folder itself may stay in its parent; any backup or extraction folder would
  // show up here.
  for (const auto& э : fs::directory_iterator(Папка_программы().parent_path()))
    рядом.push_back(э.path().filename().string());
  EXPECT_EQ(рядом, std::vector<std::string>{"ZRB_Korvella_025"});
  EXPECT_TRUE(итог.отложенная_папка.empty());
}

// A stray text file and a nested folder in the program folder must not reach the archive.
TEST_F(Архив, архив_называет_файлы_от_рабочей_папки_и_только_файлы_программы) {
  Записать(Папка_программы() / "заметки.txt", Байты{1, 2, 3});
  fs::create_directories(Папка_программы() / "вложенная");
  const fs::path путь = Записать_архив();
  EXPECT_EQ(путь, том / "Копия" / "ZRB_Korvella_025_22.zip");
  int код = 0;
  // ZIP_CHECKCONS makes libzip check the archive's consistency on opening, so a badly written file
  // fails here.
  zip_t* архив = zip_open(путь.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &код);
  ASSERT_NE(архив, nullptr);
  std::vector<std::string> имена;
  for (zip_int64_t i = 0; i < zip_get_num_entries(архив, 0); ++i)
    имена.push_back(zip_get_name(архив, static_cast<zip_uint64_t>(i), 0));
  // zip_discard closes the archive without writing anything back.
  zip_discard(архив);
  // The order matters too: data file, remembered copy, log, then school name, all named from the
  // working folder down.
  EXPECT_EQ(имена, (std::vector<std::string>{"ZRB_Lab/ZRB_Korvella_025/Korvella22.gzdat",
                                             "ZRB_Lab/ZRB_Korvella_025/Korvella_zap22.gzdat",
                                             "ZRB_Lab/ZRB_Korvella_025/Korvella_gur22.gurdat",
                                             "ZRB_Lab/ZRB_Korvella_025/Korvella_school22.txt"}));
}

TEST_F(Архив, восстановление_на_машине_без_папки_программы_создаёт_её) {
  const fs::path архив = Записать_архив();
  const Снимок до = Снять(Папка_программы());
  // With the whole working tree gone, the restore must create every folder on the way.
  fs::remove_all(рабочий);
  const auto итог = Восстановление_данных(архив);
  ASSERT_TRUE(итог.успех) << итог.причина;
  EXPECT_TRUE(Снять(Папка_программы()) == до);
}

TEST_F(Архив, существующий_архив_заменяется_а_при_сбое_записи_остаётся) {
  const fs::path путь = Записать_архив();
  const Байты прежний = Прочитать(путь);
  Записать(Путь_файла_главной_записи(),
           Образ_записи([](auto& з) { з.Количество_классов_в_школе = 9; }));

  // From here on, file_io fails writes according to the injected value, so archiving stops midway.
  Установить_сбой_записи_после(100);
  const auto сбой = Архивирование_данных(путь);
  EXPECT_EQ(сбой.итог, Итог_архивирования::Архив_не_записан);
  EXPECT_FALSE(сбой.причина.empty());
  EXPECT_TRUE(Прочитать(путь) == прежний);
  EXPECT_EQ(std::distance(fs::directory_iterator(путь.parent_path()), fs::directory_iterator()), 1)
      << "no temporary file is left";

  Установить_сбой_записи_после(std::nullopt);
  EXPECT_EQ(Архивирование_данных(путь).итог, Итог_архивирования::Готово);
  // Once failures are cleared, the archive is replaced and now carries the record changed to 9
  // classes.
  EXPECT_FALSE(Прочитать(путь) == прежний);
}

// A restore would refuse such archives: none is written, and the reason says
// which file is damaged (the window shows it, not a disk's fault).
TEST_F(Архив, папка_с_испорченным_файлом_не_архивируется_и_называет_его) {
  // Each case spoils one program file and expects the exact message that names it, with no archive
  // file written.
  const struct {
    fs::path файл;
    Байты байты;
    std::string причина;
  } случаи[] = {
      {Путь_файла_главной_записи(), Байты(1000, 1),
       "Файл Korvella22.gzdat испорчен: его размер 1000 байт не может быть у файла программы."},
      {Путь_файла_главной_записи(), Образ_записи([](auto& з) { з.Последняя_показанная_форма = 77; }),
       "Файл с данными Korvella22.gzdat испорчен или от другой версии программы."},
      {Путь_запомненного_файла(), Байты(1000, 1),
       "Файл Korvella_zap22.gzdat испорчен: его размер 1000 байт не может быть у файла "
       "программы."},
      {Путь_файла_прежней_версии(), Байты(281'353, 1),
       "Файл Korvella21.gzdat испорчен: его размер 281353 байт не может быть у файла программы."},
  };
  // An empty subfolder name puts the archive straight into the volume.
  const fs::path путь = Путь_архива(том, "");
  for (const auto& с : случаи) {
    SCOPED_TRACE(с.причина);
    // The old-version file is not written in SetUp, so its bytes come back empty.
    const Байты прежний = Прочитать(с.файл);
    Записать(с.файл, с.байты);
    const auto итог = Архивирование_данных(путь);
    EXPECT_EQ(итог.итог, Итог_архивирования::Файл_испорчен);
    EXPECT_EQ(итог.причина, с.причина);
    EXPECT_FALSE(fs::exists(путь));
    // An empty "before" means the file did not exist, so it is removed and later cases see the
    // fixture as it was.
    if (прежний.empty()) fs::remove(с.файл); else Записать(с.файл, прежний);
  }
}

TEST_F(Архив, оборванная_запись_журнала_не_попадает_в_архив) {
  // Three whole records plus 50 bytes of a cut-off fourth.
  Записать(Папка_программы() / "Korvella_gur22.gurdat", Байты(176 * 3 + 50, 0x5A));
  const fs::path архив = Записать_архив();
  // Emptying the log makes sure the restored content can only come from the archive.
  Записать(Папка_программы() / "Korvella_gur22.gurdat", Байты{});
  ASSERT_TRUE(Восстановление_данных(архив).успех);
  // Only the 528 bytes of whole records return, so archiving dropped the cut-off tail.
  EXPECT_TRUE(Прочитать(Папка_программы() / "Korvella_gur22.gurdat") == Байты(176 * 3, 0x5A));
}

// The size rule depends on the file name. Record files must be exactly sizeof the record. The
// old-version file must be exactly 281'352 bytes. A log may be any multiple of 176 from 0 up to
// 176 << 20, so 177 and the limit plus 176 are refused. Any other name is refused whatever its
// size.
TEST(Размеры_файлов_программы, только_те_что_программа_пишет) {
  const std::uint64_t запись = sizeof(тип_Главная_запись);
  const std::uint64_t журнал_предел = 176ull << 20;
  const struct {
    const char* имя;
    std::uint64_t размер;
    bool допустим;
  } случаи[] = {
      {"Korvella22.gzdat", запись, true},          {"Korvella22.gzdat", запись + 1, false},
      {"Korvella22.gzdat", 0, false},              {"Korvella_zap22.gzdat", запись, true},
      {"Korvella_zap22.gzdat", 281'352, false},    {"Korvella21.gzdat", 281'352, true},
      {"Korvella21.gzdat", запись, false},         {"Korvella_gur22.gurdat", 0, true},
      {"Korvella_gur22.gurdat", 176 * 5, true},    {"Korvella_gur22.gurdat", 177, false},
      {"Korvella_gur22.gurdat", журнал_предел, true},
      {"Korvella_gur22.gurdat", журнал_предел + 176, false},
      {"Korvella_gur_new22.gurdat", 176, true},    {"autorun.sh", 176, false},
  };
  for (const auto& с : случаи)
    EXPECT_EQ(Размер_файла_программы_допустим(с.имя, с.размер), с.допустим)
        << с.имя << " " << с.размер;
}

TEST_F(Архив, архив_в_папке_только_для_чтения_не_пишется) {
  // Permission bits do not stop root, so the failure this test needs could not happen.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const fs::path путь = Записать_архив();
  const Байты прежний = Прочитать(путь);
  // Read and enter only: no new file can be created in the folder.
  fs::permissions(путь.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  const auto итог = Архивирование_данных(путь);
  // Permissions are given back before the checks, so the temporary folder can still be deleted
  // afterwards.
  fs::permissions(путь.parent_path(), fs::perms::owner_all);
  EXPECT_EQ(итог.итог, Итог_архивирования::Архив_не_записан);
  EXPECT_TRUE(Прочитать(путь) == прежний);
}

TEST_F(Архив, папка_архива_которую_нельзя_создать) {
  // A file where the volume's root should be: no folder can be made below it.
  Записать(корень / "файл", Байты{1});
  // The chosen volume is a regular file, so the folder cannot be created below it.
  const auto итог = Архивирование_данных(Путь_архива(корень / "файл", "Копия"));
  EXPECT_EQ(итог.итог, Итог_архивирования::Папка_не_создана);
}

// Only whole "." and ".." are refused, so "..x" passes; separators of either kind, tab and DEL
// make the name invalid.
TEST_F(Архив, проверка_перед_архивированием) {
  using П = Препятствие_архивированию;
  const struct {
    const char* папка;
    std::optional<П> препятствие;
  } случаи[] = {
      {"", std::nullopt},
      {"Архив 2025", std::nullopt},
      {"..x", std::nullopt},
      {".", П::Недопустимое_имя},
      {"..", П::Недопустимое_имя},
      {"a/b", П::Недопустимое_имя},
      {"a\\b", П::Недопустимое_имя},
      {"a\tb", П::Недопустимое_имя},
      {"a\x7f", П::Недопустимое_имя},
  };
  for (const auto& с : случаи) {
    SCOPED_TRACE(с.папка);
    EXPECT_EQ(Проверка_перед_архивированием(том, с.папка), с.препятствие);
  }
  // The program folder itself, reached through the volume of the working folder.
  EXPECT_EQ(Проверка_перед_архивированием(рабочий / "ZRB_Lab", "ZRB_Korvella_025"),
            П::Внутри_папки_программы);
  EXPECT_EQ(Проверка_перед_архивированием(Папка_программы(), ""), П::Внутри_папки_программы);
  // This target lies beside the program folder, not inside it, so it is allowed.
  EXPECT_EQ(Проверка_перед_архивированием(рабочий, "ZRB_Lab"), std::nullopt);

  // Removing the data file alone already counts as having no program folder.
  fs::remove(Путь_файла_главной_записи());
  EXPECT_EQ(Проверка_перед_архивированием(том, ""), П::Нет_папки_программы);
  fs::remove_all(рабочий);
  EXPECT_EQ(Проверка_перед_архивированием(том, ""), П::Нет_папки_программы);
}

TEST_F(Архив, имя_выбранного_архива_должно_совпасть_полностью) {
  // Folders in the path do not matter; only the file name is compared.
  EXPECT_TRUE(Имя_архивного_файла_верно("/media/usb/ZRB_Korvella_025_22.zip"));
  // Case, version number and extension must all match exactly.
  for (const char* имя : {"/a/zrb_korvella_025_22.zip", "/a/ZRB_Korvella_025_21.zip",
                          "/a/ZRB_Korvella_025_22.zip.bak", "/a/ZRB_Korvella_025_22.ZIP"}) {
    EXPECT_FALSE(Имя_архивного_файла_верно(имя)) << имя;
  }
  // The message names only the file's own name, without its folders.
  EXPECT_EQ(Текст_неверного_архивного_файла("/a/b/ZRB.zip"),
            "\nФайл: ZRB.zip для восстановления данных выбран не верно.\nНужен архивный файл "
            "ZRB_Korvella_025_22.zip.");
}

// Archives a restore must refuse whole, with nothing of them left anywhere.
// Where an absolute entry name of a hostile archive at `архив` would write: a
// folder of the test's own, never one another run could have left.
fs::path Абсолютная_цель(const fs::path& архив) {
  // For том/ZRB_Korvella_025_22.zip this is корень/ZRB_Lab/ZRB_Korvella_025/Korvella_zap22.gzdat,
  // which lies outside the working tree.
  return fs::absolute(архив).parent_path().parent_path() / "ZRB_Lab" / "ZRB_Korvella_025" /
         "Korvella_zap22.gzdat";
}

struct Враждебный_архив {
  const char* что;
  // Builds the archive at the given path; the second argument is the valid data-file entry most
  // cases start from.
  std::function<void(const fs::path& путь, const Элемент& данные)> собрать;
};

const Враждебный_архив kВраждебные[] = {
    {"выход через ..",
     [](auto& п, auto& д) {
       // ".." parts climb two levels above the program folder.
       Собрать(п, {д, {"ZRB_Lab/ZRB_Korvella_025/../../escape.txt", {1}}});
     }},
    {"выход через .. в начале",
     [](auto& п, auto& д) {
       // A leading ".." followed by an otherwise valid program path.
       Собрать(п, {д, {"../ZRB_Lab/ZRB_Korvella_025/Korvella_zap22.gzdat", д.данные}});
     }},
    {"выход через обратную черту",
     [](auto& п, auto& д) {
       // Backslashes used as separators, with ".." parts between them.
       Собрать(п, {д, {"ZRB_Lab\\..\\..\\escape.txt", {1}}});
     }},
    {"абсолютный путь",
     [](auto& п, auto& д) {
       // An absolute name into the test's own folder, beside the archive's volume.
       Собрать(п, {д, {Абсолютная_цель(п).string(), д.данные}});
     }},
    {"путь с буквой диска",
     [](auto& п, auto& д) {
       Собрать(п, {д, {"C:/ZRB_Lab/ZRB_Korvella_025/Korvella_zap22.gzdat", д.данные}});
     }},
    {"ссылка",
     [](auto& п, auto& д) {
       // Mode 0120777 marks a Unix link, and the entry's data is the link target.
       Собрать(п, {д,
                   {"ZRB_Lab/ZRB_Korvella_025/Korvella_gur22.gurdat", Байты{'/', 'e', 't', 'c'},
                    ZIP_OPSYS_UNIX, 0120777u << 16}});
     }},
    {"папка",
     [](auto& п, auto& д) {
       // Mode 040755 marks a folder, listed before the valid data file.
       Собрать(п, {{"ZRB_Lab/ZRB_Korvella_025/", {}, ZIP_OPSYS_UNIX, 040755u << 16}, д});
     }},
    {"папка DOS под именем файла",
     [](auto& п, auto& д) {
       // DOS attribute 0x10 marks a folder under a program file's name.
       Собрать(п, {д, {"ZRB_Lab/ZRB_Korvella_025/Korvella21.gzdat", {}, ZIP_OPSYS_DOS, 0x10}});
     }},
    {"чужое имя",
     [](auto& п, auto& д) {
       Собрать(п, {д, {"ZRB_Lab/ZRB_Korvella_025/autorun.sh", {'#', '!'}}});
     }},
    {"чужая папка",
     [](auto& п, auto& д) {
       // The only entry lies under a folder other than the program folder.
       Собрать(п, {{"ZRB_Lab/Other/Korvella22.gzdat", д.данные}});
     }},
    {"файл дважды",
     [](auto& п, auto& д) {
       // After "./" is removed, this name equals the data file's name, so the same file comes
       // twice.
       Собрать(п, {д, {"ZRB_Lab/./ZRB_Korvella_025/Korvella22.gzdat", д.данные}});
     }},
    {"без файла данных",
     [](auto& п, auto& д) {
       // A valid remembered copy, but no data file.
       Собрать(п, {{"ZRB_Lab/ZRB_Korvella_025/Korvella_zap22.gzdat", д.данные}});
     }},
    {"пустой архив",
     [](auto& п, auto&) {
       // libzip writes no file for an empty archive: the bare end record.
       Записать(п, Байты{'P', 'K', 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
     }},
    {"файл данных короче записи",
     [](auto& п, auto& д) {
       // The old-version size, which the size rule refuses for the data file.
       Собрать(п, {{д.имя, Байты(281'352, 0)}});
     }},
    {"файл данных длиннее записи",
     [](auto& п, auto& д) {
       // One byte more than the record.
       Байты длиннее = д.данные;
       длиннее.push_back(0);
       Собрать(п, {{д.имя, длиннее}});
     }},
    {"запомненная копия не размера записи",
     [](auto& п, auto& д) {
       // 1000 bytes: not the record size.
       Собрать(п, {д, {"ZRB_Lab/ZRB_Korvella_025/Korvella_zap22.gzdat", Байты(1000, 0)}});
     }},
    {"файл прежней версии не её размера",
     [](auto& п, auto& д) {
       // 300'000 bytes: not the accepted old-version size.
       Собрать(п, {д, {"ZRB_Lab/ZRB_Korvella_025/Korvella21.gzdat", Байты(300'000, 0)}});
     }},
    {"журнал не из целых записей",
     [](auto& п, auto& д) {
       // 177 bytes: not a whole number of 176-byte records.
       Собрать(п, {д, {"ZRB_Lab/ZRB_Korvella_025/Korvella_gur22.gurdat", Байты(177, 0)}});
     }},
    {"файл данных не проходит проверку содержимого",
     [](auto& п, auto& д) {
       // The right size, but form 77 fails the content check, as in the archiving case.
       Собрать(п, {{д.имя, Образ_записи([](auto& з) { з.Последняя_показанная_форма = 77; })}});
     }},
    {"не ZIP", [](auto& п, auto&) { Записать(п, Байты(5000, 'x')); }},
    {"обрезанный ZIP",
     [](auto& п, auto& д) {
       // Cutting the file in half loses the directory that ZIP keeps at its end.
       Собрать(п, {д});
       Байты б = Прочитать(п);
       б.resize(б.size() / 2);
       Записать(п, б);
     }},
    {"испорченные данные (CRC)",
     [](auto& п, auto& д) {
       Элемент журнал{"ZRB_Lab/ZRB_Korvella_025/Korvella_gur22.gurdat", Байты(176, 0x33)};
       Собрать(п, {д, журнал});
       Байты б = Прочитать(п);
       // The log's stored bytes are the only run of 0x33 in the file.
       const auto место = std::search_n(б.begin(), б.end(), 176, std::uint8_t{0x33});
       ASSERT_NE(место, б.end());
       // One changed byte inside the data makes it disagree with the stored CRC.
       место[100] = 0x34;
       Записать(п, б);
     }},
};

TEST_F(Архив, враждебный_архив_отвергается_целиком_и_ничего_не_меняет) {
  // A backup folder beside the program folder lies inside the snapshot, so a refused restore must
  // not touch it either.
  Записать(Папка_программы().parent_path() / "ZRB_Korvella_025_old" / "Korvella22.gzdat",
           Байты{9, 9});
  const Снимок до = Снять(рабочий);
  const fs::path путь = том / "ZRB_Korvella_025_22.zip";
  for (const auto& случай : kВраждебные) {
    SCOPED_TRACE(случай.что);
    // Every case writes to the same path and replaces the previous archive.
    случай.собрать(путь, Файл_данных());
    // A failed ASSERT inside собрать only left the lambda, so the test stops here.
    if (HasFatalFailure()) return;
    const auto итог = Восстановление_данных(путь);
    EXPECT_FALSE(итог.успех);
    EXPECT_FALSE(итог.причина.empty());
    EXPECT_TRUE(Снять(рабочий) == до);
    // Where the ".." and backslash cases would have written their file.
    EXPECT_FALSE(fs::exists(корень / "escape.txt"));
    EXPECT_FALSE(fs::exists(Абсолютная_цель(путь)));
  }
}

// A hostile name reaches the terminal in the refusal: its control characters
// (and bytes that are no UTF-8) come escaped, the rest as it is.
TEST_F(Архив, управляющие_знаки_имён_в_отказе_экранированы) {
  const fs::path путь = том / "ZRB_Korvella_025_22.zip";
  Собрать(путь, {Файл_данных(),
                 {"ZRB_Lab/ZRB_Korvella_025/\x1b]0;взлом\x07\x1b[2J\xc2\x9b\xff.txt", {1}}});
  const auto итог = Восстановление_данных(путь);
  ASSERT_FALSE(итог.успех);
  // Each such byte comes as an uppercase \xHH escape, while the Cyrillic letters stay as they are.
  EXPECT_NE(итог.причина.find("\\x1B]0;взлом\\x07\\x1B[2J\\xC2\\x9B\\xFF.txt"),
            std::string::npos)
      << итог.причина;
  // No raw C0 control byte or DEL is left in the message.
  for (char c : итог.причина) {
    const auto б = static_cast<unsigned char>(c);
    EXPECT_FALSE(б < 0x20 || б == 0x7F) << итог.причина;
  }
}

// A restore killed midway leaves its extraction folder: the next restore
// removes such folders, and only those.
TEST_F(Архив, остатки_прерванного_восстановления_удаляются) {
  const fs::path архив = Записать_архив();
  const fs::path рядом = Папка_программы().parent_path();
  // The program folder's name, "_restore_" and six letters or digits form a leftover extraction
  // folder.
  Записать(рядом / "ZRB_Korvella_025_restore_a1B2c3" / "Korvella22.gzdat", данные);
  // An eight-character suffix, a two-character suffix or another prefix does not match, so these
  // folders must be kept.
  for (const char* чужая : {"ZRB_Korvella_025_restore_toolong", "ZRB_Korvella_025_restore_ab",
                            "Другое_restore_a1B2c3"})
    Записать(рядом / чужая / "x", Байты{1});
  ASSERT_TRUE(Восстановление_данных(архив).успех);
  EXPECT_FALSE(fs::exists(рядом / "ZRB_Korvella_025_restore_a1B2c3"));
  for (const char* чужая : {"ZRB_Korvella_025_restore_toolong", "ZRB_Korvella_025_restore_ab",
                            "Другое_restore_a1B2c3"})
    EXPECT_TRUE(fs::exists(рядом / чужая / "x")) << чужая;

  // At start, the same.
  Записать(рядом / "ZRB_Korvella_025_restore_Zz9Yy8" / "x", Байты{1});
  // The same cleanup run on its own, as at start.
  Удалить_остатки_восстановления();
  EXPECT_FALSE(fs::exists(рядом / "ZRB_Korvella_025_restore_Zz9Yy8"));
  // The cleanup leaves the program folder's data alone.
  EXPECT_TRUE(Прочитать(Путь_файла_главной_записи()) == данные);
}

TEST_F(Архив, ручной_архив_с_допустимыми_путями_принимается) {
  // Another tool may write "./" parts, no file modes, or DOS attributes.
  Собрать(том / "ZRB_Korvella_025_22.zip",
          {{"./ZRB_Lab//ZRB_Korvella_025/Korvella22.gzdat", данные, ZIP_OPSYS_UNIX, 0},
           {"ZRB_Lab/ZRB_Korvella_025/Korvella_gur22.gurdat", Байты(176, 7), ZIP_OPSYS_DOS, 0x20}});
  const auto итог = Восстановление_данных(том / "ZRB_Korvella_025_22.zip");
  ASSERT_TRUE(итог.успех) << итог.причина;
  EXPECT_TRUE(Прочитать(Путь_файла_главной_записи()) == данные);
  // The remembered copy is not in this archive, so it is gone afterwards: the folder ends up
  // matching the archive.
  EXPECT_FALSE(fs::exists(Путь_запомненного_файла()));
}

TEST_F(Архив, резерв_прерванного_восстановления_откладывается_а_не_возвращается) {
  const fs::path архив = Записать_архив();
  const fs::path резерв = Папка_программы().parent_path() / "ZRB_Korvella_025_old";
  // A leftover "_old" folder from an interrupted restore.
  Записать(резерв / "Korvella22.gzdat", Байты{4, 2});
  // "_old_1" is already taken, so the leftover must move to "_old_2", the first free number.
  Записать(резерв.parent_path() / "ZRB_Korvella_025_old_1" / "x", Байты{1});
  const auto итог = Восстановление_данных(архив);
  ASSERT_TRUE(итог.успех) << итог.причина;
  EXPECT_EQ(итог.отложенная_папка, резерв.parent_path() / "ZRB_Korvella_025_old_2");
  EXPECT_TRUE(Прочитать(итог.отложенная_папка / "Korvella22.gzdat") == (Байты{4, 2}));
  EXPECT_FALSE(fs::exists(резерв));
  EXPECT_TRUE(Прочитать(Путь_файла_главной_записи()) == данные);
}

TEST_F(Архив, архив_из_папки_программы_не_восстанавливается) {
  const fs::path архив = Записать_архив();
  // A copy of the archive inside the folder the restore would replace.
  const fs::path внутри = Папка_программы() / "ZRB_Korvella_025_22.zip";
  fs::copy_file(архив, внутри);
  const Снимок до = Снять(рабочий);
  EXPECT_FALSE(Восстановление_данных(внутри).успех);
  EXPECT_TRUE(Снять(рабочий) == до);
}

}  // namespace
}  // namespace korvella
