// Archive and restore through the command-line program, as a user runs them.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/folder_lock.h"
#include "tests/support/cli_process.h"

namespace korvella {
namespace {

namespace fs = std::filesystem;
using тест::Папка_данных;

std::string Содержимое(const fs::path& путь) {
  std::ifstream f(путь, std::ios::binary);
  std::stringstream с;
  с << f.rdbuf();
  return с.str();
}

// The program's files in its folder, by name (the lock file is the program's
// own business, not data).
std::map<std::string, std::string> Файлы(const Папка_данных& папка) {
  // A map keyed by file name makes two snapshots equal only when the same names hold the same
  // bytes, whatever order the directory is listed in.
  std::map<std::string, std::string> файлы;
  // Only the top level of the program folder is listed, so the snapshot covers just the files
  // lying directly in it.
  for (const auto& э : fs::directory_iterator(папка.Папка_программы()))
    if (э.path().filename() != ".korvella.lock")
      файлы[э.path().filename().string()] = Содержимое(э.path());
  return файлы;
}

TEST(Архив_командной_строки, новая_задача_возвращается_из_архива_байт_в_байт) {
  Папка_данных папка("archive_round_trip");
  const fs::path том = папка.путь / "volume";
  ASSERT_EQ(папка.Запустить("new --seed 1").код, 0);
  // The seed-1 task is captured before archiving; the restore later has to give back exactly these
  // files.
  const auto архивированные = Файлы(папка);
  const auto архив = папка.Запустить("archive --to " + том.string() + " --folder Копия");
  ASSERT_EQ(архив.код, 0) << архив.текст;
  // The archive lies in the --folder subfolder under the --to directory, and the program chooses
  // its name.
  const fs::path путь = том / "Копия" / "ZRB_Korvella_025_22.zip";
  EXPECT_NE(архив.текст.find("Архивирование расписания прошло успешно.\nПолное имя файла: " +
                             путь.string()),
            std::string::npos)
      << архив.текст;

  ASSERT_EQ(папка.Запустить("new --seed 2 --yes").код, 0);
  // The second task must really differ from the first, or the equality after the restore would
  // prove nothing.
  ASSERT_NE(Файлы(папка), архивированные);
  // Without --yes nothing is replaced.
  const auto без_согласия = папка.Запустить("restore " + путь.string());
  // Without --yes, the question about replacing data is answered no and the command exits with 1.
  EXPECT_EQ(без_согласия.код, 1);
  // This snapshot lets the check after the restore show that the files really changed, not just
  // that they match.
  const auto после_второй = Файлы(папка);

  const auto восстановление = папка.Запустить("restore --yes " + путь.string());
  ASSERT_EQ(восстановление.код, 0) << восстановление.текст;
  EXPECT_NE(восстановление.текст.find("Данные успешно перенесены"), std::string::npos);
  EXPECT_EQ(Файлы(папка), архивированные);
  EXPECT_NE(Файлы(папка), после_второй);
  // A successful restore leaves no old copy of the program folder behind in ZRB_Lab.
  EXPECT_FALSE(fs::exists(папка.путь / "ZRB_Lab" / "ZRB_Korvella_025_old"));
  // The restored data must pass the same check a freshly made task passes.
  const auto проверка = папка.Запустить("check");
  EXPECT_EQ(проверка.код, 0) << проверка.текст;
}

TEST(Архив_командной_строки, существующий_архив_заменяется_только_с_согласием) {
  Папка_данных папка("archive_replace");
  ASSERT_EQ(папка.Запустить("new --seed 4").код, 0);
  const std::string куда = "archive --to " + (папка.путь / "volume").string();
  ASSERT_EQ(папка.Запустить(куда).код, 0);
  const fs::path путь = папка.путь / "volume" / "ZRB_Korvella_025_22.zip";
  // The first archive's bytes are kept so that a later replacement can be seen.
  const std::string прежний = Содержимое(путь);
  ASSERT_EQ(папка.Запустить("new --seed 5 --yes").код, 0);
  // The archive already exists, so without --yes the command refuses and prints the question with
  // the answer no.
  const auto отказ = папка.Запустить(куда);
  EXPECT_EQ(отказ.код, 1);
  EXPECT_NE(отказ.текст.find("уже существует. Заменить его новым архивом? -> Нет"),
            std::string::npos)
      << отказ.текст;
  EXPECT_EQ(Содержимое(путь), прежний);
  EXPECT_EQ(папка.Запустить(куда + " --yes").код, 0);
  // With --yes, the archive now holds the seed-5 task, so its bytes differ.
  EXPECT_NE(Содержимое(путь), прежний);
}

TEST(Архив_командной_строки, архив_с_выходом_из_папки_отвергается) {
  Папка_данных папка("archive_hostile");
  ASSERT_EQ(папка.Запустить("new --seed 6").код, 0);
  const auto до = Файлы(папка);
  const fs::path путь = папка.путь / "volume" / "ZRB_Korvella_025_22.zip";
  fs::create_directories(путь.parent_path());
  int код = 0;
  // ZIP_TRUNCATE starts from an empty archive even when the file exists, which the second archive
  // built below relies on.
  zip_t* архив = zip_open(путь.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &код);
  ASSERT_NE(архив, nullptr);
  // The real data file goes in under its proper path, so the only fault in the archive is the next
  // entry.
  const std::string данные = до.at("Korvella22.gzdat");
  const std::string чужое = "#!/bin/sh\n";
  zip_file_add(архив, "ZRB_Lab/ZRB_Korvella_025/Korvella22.gzdat",
               zip_source_buffer(архив, данные.data(), данные.size(), 0), 0);
  // This entry's ".." parts climb out of the program folder, and the restore must refuse the whole
  // archive because of it.
  zip_file_add(архив, "ZRB_Lab/ZRB_Korvella_025/../../evil.sh",
               zip_source_buffer(архив, чужое.data(), чужое.size(), 0), 0);
  ASSERT_EQ(zip_close(архив), 0);

  const auto итог = папка.Запустить("restore --yes " + путь.string());
  EXPECT_EQ(итог.код, 1);
  EXPECT_NE(итог.текст.find("Данные НЕ восстановлены!"), std::string::npos) << итог.текст;
  EXPECT_NE(итог.текст.find("../../evil.sh"), std::string::npos) << итог.текст;
  // The data folder is untouched, so even the good entry was not applied.
  EXPECT_EQ(Файлы(папка), до);
  EXPECT_FALSE(fs::exists(папка.путь / "evil.sh"));

  // A name that would rewrite the terminal's title and clear its screen is
  // printed with its control characters escaped.
  архив = zip_open(путь.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &код);
  ASSERT_NE(архив, nullptr);
  zip_file_add(архив, "ZRB_Lab/ZRB_Korvella_025/Korvella22.gzdat",
               zip_source_buffer(архив, данные.data(), данные.size(), 0), 0);
  // ZIP_FL_ENC_RAW stores the name bytes as given, so the escape and bell bytes reach the restore
  // unchanged.
  zip_file_add(архив, "ZRB_Lab/ZRB_Korvella_025/\x1b]0;pwned\x07\x1b[2J",
               zip_source_buffer(архив, чужое.data(), чужое.size(), 0), ZIP_FL_ENC_RAW);
  ASSERT_EQ(zip_close(архив), 0);
  const auto враждебное_имя = папка.Запустить("restore --yes " + путь.string());
  EXPECT_EQ(враждебное_имя.код, 1);
  EXPECT_NE(враждебное_имя.текст.find("\\x1B]0;pwned\\x07\\x1B[2J"), std::string::npos)
      << враждебное_имя.текст;
  // No raw escape byte may reach the output anywhere, not just in the reported name.
  EXPECT_EQ(враждебное_имя.текст.find('\x1b'), std::string::npos);
  EXPECT_EQ(Файлы(папка), до);
}

TEST(Архив_командной_строки, отказы_называют_причину) {
  Папка_данных папка("archive_refusals");
  ASSERT_EQ(папка.Запустить("new --seed 7 --classes 5").код, 0);
  const std::string куда = "archive --to " + (папка.путь / "volume").string();
  const fs::path путь = папка.путь / "volume" / "ZRB_Korvella_025_22.zip";

  // Another command, or the desktop program, holds the data folder.
  {
    // While this lock is held, the archive command finds the folder busy. The lock is released at
    // the end of the block.
    Замок_папки замок(папка.Папка_программы());
    ASSERT_TRUE(замок.Захвачен());
    const auto занято = папка.Запустить(куда);
    EXPECT_EQ(занято.код, 1) << занято.текст;
    EXPECT_FALSE(fs::exists(путь));
  }

  // A damaged data file: the reason, not the disk's fault.
  const std::string данные = Содержимое(папка.Файл());
  // One appended byte makes the size wrong. The message's 1609201 bytes is the original size plus
  // that byte, so the original file is 1609200 bytes.
  папка.Записать_байты(данные + "x");
  const auto испорчен = папка.Запустить(куда);
  EXPECT_EQ(испорчен.код, 1);
  EXPECT_NE(испорчен.текст.find("Данные не архивированы (не сохранены).\nФайл Korvella22.gzdat "
                                "испорчен: его размер 1609201 байт не может быть у файла "
                                "программы."),
            std::string::npos)
      << испорчен.текст;
  // The refusal must give the file's damage as the reason and not blame the system.
  EXPECT_EQ(испорчен.текст.find("Windows"), std::string::npos) << испорчен.текст;
  EXPECT_FALSE(fs::exists(путь));

  // An archive under another name: the name it must have is said.
  fs::create_directories(путь.parent_path());
  // The content does not matter here. The archive is refused for its name, because only
  // ZRB_Korvella_025_22.zip is accepted.
  std::ofstream(путь.parent_path() / "копия.zip") << "x";
  const auto имя = папка.Запустить("restore --yes " + (путь.parent_path() / "копия.zip").string());
  EXPECT_EQ(имя.код, 1);
  EXPECT_NE(имя.текст.find("Файл: копия.zip для восстановления данных выбран не верно. Нужен "
                           "архивный файл ZRB_Korvella_025_22.zip."),
            std::string::npos)
      << имя.текст;
}

}  // namespace
}  // namespace korvella
