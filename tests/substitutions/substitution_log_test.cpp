#include "substitutions/substitution_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <fstream>
#include <iterator>

#include "core/dates.h"
#include "core/file_io.h"
#include "tests/views/fixture.h"
#include "tests/support/read_only_file.h"
#include "tests/support/temp_folder.h"

namespace korvella {
namespace {

namespace fs = std::filesystem;

struct Папка_журнала {
  тест::Временная_папка временная{"korvella_log"};
  fs::path папка = временная.Путь();
  fs::path журнал = папка / "Korvella_gur22.gurdat";
  fs::path второй = папка / "Korvella_gur_new22.gurdat";
  ~Папка_журнала() { Установить_сбой_записи_после(std::nullopt); }
};

std::string Байты(const fs::path& путь) {
  std::ifstream ф(путь, std::ios::binary);
  return {std::istreambuf_iterator<char>(ф), {}};
}

std::vector<тип_Запись_журнала_замен> Все_записи(const fs::path& журнал) {
  return Записи_журнала_замен(журнал, 1, Количество_записей_журнала_замен(журнал));
}

// Record i of a test log: its remark says which one it is.
тип_Запись_журнала_замен Запись(int i) {
  return Запись_журнала(46000 + i, "Иванова И.И.", "Петров П.П.", "запись " + std::to_string(i), i,
                        i % 7 + 1);
}

TEST(Журнал_замен, раскладка_записи_в_176_байтах) {
  Папка_журнала п;
  std::string длинная;
  for (int i = 0; i < 150; ++i) длинная += "ж";
  Дописать_в_журнал_замен(
      п.журнал, Запись_журнала(46004.75, "Сидоров-Длиннофамильный С.С.", "Ким К.", длинная, 28, 7));
  const std::string б = Байты(п.журнал);
  ASSERT_EQ(б.size(), 176u);
  double дата;
  std::memcpy(&дата, б.data(), 8);
  EXPECT_EQ(дата, 46004.0);  // whole days
  // Names: a length byte and up to 23 characters of code page 1251.
  EXPECT_EQ(static_cast<unsigned char>(б[8]), 23);
  EXPECT_EQ(б.substr(9, 23), В_1251("Сидоров-Длиннофамильный"));
  EXPECT_EQ(static_cast<unsigned char>(б[32]), 6);
  EXPECT_EQ(б.substr(33, 6), В_1251("Ким К."));
  // The remark is cut to 110 characters.
  EXPECT_EQ(static_cast<unsigned char>(б[56]), 110);
  EXPECT_EQ(б.substr(57, 110), В_1251(длинная.substr(0, 220)));
  EXPECT_EQ(б[167], 28);
  EXPECT_EQ(б[168], 7);
  EXPECT_EQ(б.substr(169), std::string(7, '\0'));

  const auto записи = Все_записи(п.журнал);
  ASSERT_EQ(записи.size(), 1u);
  EXPECT_EQ(записи[0].Кого_заменили.Текст(), "Сидоров-Длиннофамильный");
  EXPECT_EQ(записи[0].Дополнение.Текст().size(), 220u);  // 110 two-byte letters
}

TEST(Журнал_замен, удаление_второй_из_пяти_сохраняет_порядок_остальных) {
  Папка_журнала п;
  for (int i = 1; i <= 5; ++i) Дописать_в_журнал_замен(п.журнал, Запись(i));
  EXPECT_TRUE(Удаление_записи_журнала_замен(п.журнал, п.второй, 2));
  EXPECT_FALSE(fs::exists(п.второй));
  auto записи = Все_записи(п.журнал);
  ASSERT_EQ(записи.size(), 4u);
  const char* ожидаются[] = {"запись 1", "запись 3", "запись 4", "запись 5"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(записи[k].Дополнение.Текст(), ожидаются[k]);
  EXPECT_FALSE(Удаление_записи_журнала_замен(п.журнал, п.второй, 5));
  EXPECT_FALSE(Удаление_записи_журнала_замен(п.журнал, п.второй, 0));

  // A row of the log tab: the number padded, the class name from the task.
  auto з = тест::Малая_школа();
  записи[0].Класс = 2;
  EXPECT_EQ(Заголовки_журнала_замен()[5], "На каком уроке прошла_замена");
  const auto строка = Строка_журнала_замен(записи[0], 1, *з);
  EXPECT_EQ(строка[0], "     1");
  EXPECT_EQ(строка[1], "    " + Дата_текстом(46001));
  EXPECT_EQ(строка[4], std::string(16, ' ') + "6Б");
  EXPECT_EQ(строка[5], "                 Урок 2");
  EXPECT_EQ(строка[6], "    запись 1");
  EXPECT_EQ(Строка_журнала_замен(записи[0], 10, *з)[0], "    10");
  EXPECT_EQ(Строка_журнала_замен(записи[0], 1000, *з)[0], "   1000");
}

TEST(Журнал_замен, нет_файла_и_оборванная_запись) {
  Папка_журнала п;
  EXPECT_EQ(Количество_записей_журнала_замен(п.журнал), 0);
  EXPECT_FALSE(Удаление_записи_журнала_замен(п.журнал, п.второй, 1));
  // A missing log is created by the first record, and so is its folder when it
  // went while the program ran.
  fs::remove_all(п.папка);
  Дописать_в_журнал_замен(п.журнал, Запись(1));
  Дописать_в_журнал_замен(п.журнал, Запись(2));
  // A write cut short leaves a torn record: it is not shown, and the next record
  // starts where it started.
  fs::resize_file(п.журнал, 2 * 176 + 50);
  auto записи = Все_записи(п.журнал);
  ASSERT_EQ(записи.size(), 2u);
  EXPECT_EQ(Дописать_в_журнал_замен(п.журнал, Запись(3)), 3);
  EXPECT_EQ(fs::file_size(п.журнал), 3u * 176);
  записи = Все_записи(п.журнал);
  ASSERT_EQ(записи.size(), 3u);
  EXPECT_EQ(записи[2].Дополнение.Текст(), "запись 3");
}

TEST(Журнал_замен, сбой_при_удалении_оставляет_прежний_журнал) {
  Папка_журнала п;
  for (int i = 1; i <= 3; ++i) Дописать_в_журнал_замен(п.журнал, Запись(i));
  const std::string прежний = Байты(п.журнал);
  // The disk fills up while the new log is written beside the old one.
  Установить_сбой_записи_после(100);
  EXPECT_THROW(Удаление_записи_журнала_замен(п.журнал, п.второй, 1), std::runtime_error);
  Установить_сбой_записи_после(std::nullopt);
  EXPECT_EQ(Байты(п.журнал), прежний);
  // A crash after the new log was written and before the rename leaves the
  // second file behind; the log is still the old one and the next deletion works.
  std::ofstream(п.второй, std::ios::binary) << прежний.substr(0, 176);
  EXPECT_EQ(Количество_записей_журнала_замен(п.журнал), 3);
  EXPECT_TRUE(Удаление_записи_журнала_замен(п.журнал, п.второй, 3));
  const auto записи = Все_записи(п.журнал);
  ASSERT_EQ(записи.size(), 2u);
  EXPECT_EQ(записи[1].Дополнение.Текст(), "запись 2");
}

// Longer logs than one portion, written at once (an append flushes each record
// to the disk, which a test of the reading need not pay for).
void Записать_журнал(const fs::path& журнал, int записей) {
  std::ofstream ф(журнал, std::ios::binary);
  for (int i = 1; i <= записей; ++i) {
    const auto запись = Запись(i);
    ф.write(reinterpret_cast<const char*>(&запись), sizeof запись);
  }
}

TEST(Журнал_замен, читается_порциями_в_обе_стороны) {
  Папка_журнала п;
  const int n = 2 * static_cast<int>(kЗаписей_в_порции) + 88;
  Записать_журнал(п.журнал, n);
  EXPECT_EQ(Количество_записей_журнала_замен(п.журнал), n);

  std::vector<std::int64_t> вперёд, назад;
  Обход_журнала_замен(п.журнал, [&](std::int64_t номер, const тип_Запись_журнала_замен& з) {
    EXPECT_EQ(з.Дополнение.Текст(), "запись " + std::to_string(номер));
    вперёд.push_back(номер);
    return true;
  });
  Обход_журнала_замен_с_конца(п.журнал, [&](std::int64_t номер, const тип_Запись_журнала_замен& з) {
    EXPECT_EQ(з.Дополнение.Текст(), "запись " + std::to_string(номер));
    назад.push_back(номер);
    return true;
  });
  ASSERT_EQ(вперёд.size(), static_cast<std::size_t>(n));
  ASSERT_EQ(назад.size(), static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(вперёд[i], i + 1);
    EXPECT_EQ(назад[i], n - i);
  }
  // A walk stops when told, past a portion's end.
  int увидено = 0;
  Обход_журнала_замен(п.журнал, [&](std::int64_t номер, const тип_Запись_журнала_замен&) {
    ++увидено;
    return номер < kЗаписей_в_порции + 1;
  });
  EXPECT_EQ(увидено, kЗаписей_в_порции + 1);
  // A page at the end holds what is there.
  EXPECT_EQ(Записи_журнала_замен(п.журнал, n - 1, 10).size(), 2u);
  EXPECT_TRUE(Записи_журнала_замен(п.журнал, n + 1, 10).empty());

  // The first record of the second portion goes; the rest close up in order.
  const std::int64_t k = kЗаписей_в_порции + 1;
  ASSERT_TRUE(Удаление_записи_журнала_замен(п.журнал, п.второй, k));
  EXPECT_EQ(Количество_записей_журнала_замен(п.журнал), n - 1);
  const auto вокруг = Записи_журнала_замен(п.журнал, k - 1, 2);
  EXPECT_EQ(вокруг[0].Дополнение.Текст(), "запись " + std::to_string(k - 1));
  EXPECT_EQ(вокруг[1].Дополнение.Текст(), "запись " + std::to_string(k + 1));
  EXPECT_EQ(Записи_журнала_замен(п.журнал, n - 1, 1)[0].Дополнение.Текст(),
            "запись " + std::to_string(n));
}

TEST(Журнал_замен, папка_вместо_журнала_и_журнал_только_для_чтения) {
  Папка_журнала п;
  fs::create_directories(п.журнал / "внутри");
  auto Отказ = [](const std::function<void()>& действие) -> std::string {
    try {
      действие();
    } catch (const std::runtime_error& сбой) {
      return сбой.what();
    }
    return "no refusal";
  };
  const std::string папка = "находится папка, а не файл";
  const auto пусто = [](std::int64_t, const тип_Запись_журнала_замен&) { return true; };
  for (const std::string& текст :
       {Отказ([&] { Количество_записей_журнала_замен(п.журнал); }),
        Отказ([&] { Обход_журнала_замен_с_конца(п.журнал, пусто); }),
        Отказ([&] { Дописать_в_журнал_замен(п.журнал, Запись(1)); }),
        Отказ([&] { Удаление_записи_журнала_замен(п.журнал, п.второй, 1); })})
    EXPECT_NE(текст.find(папка), std::string::npos) << текст;
  EXPECT_TRUE(fs::is_directory(п.журнал / "внутри"));

  // A read-only log refuses a deletion as it refuses an append, and stays as
  // it was: the deletion must not rename a writable copy over it.
  fs::remove_all(п.журнал);
  Записать_журнал(п.журнал, 3);
  const std::string прежний = Байты(п.журнал);
  тест::Файл_только_для_чтения только_чтение(п.журнал);
  if (!только_чтение.Готов()) GTEST_SKIP() << "no read-only file for root here";
  EXPECT_NE(Отказ([&] { Дописать_в_журнал_замен(п.журнал, Запись(4)); })
                .find("Не записывается журнал замен преподавателей"),
            std::string::npos);
  EXPECT_NE(Отказ([&] { Удаление_записи_журнала_замен(п.журнал, п.второй, 2); })
                .find("Не записывается журнал замен преподавателей"),
            std::string::npos);
  EXPECT_EQ(Байты(п.журнал), прежний);
  EXPECT_EQ(fs::status(п.журнал).permissions() & fs::perms::owner_write, fs::perms::none);
  EXPECT_FALSE(fs::exists(п.второй));
}

TEST(Журнал_замен, дата_не_дня_показывается_знаками_вопроса) {
  auto з = тест::Малая_школа();
  const struct {
    double дата;
    const char* текст;
  } случаи[] = {
      {46001, "10.12.2025"},   {2, "01.01.1900"},          {109'939, "31.12.2200"},
      {1, "??.??.????"},       {109'940, "??.??.????"},    {std::nan(""), "??.??.????"},
      {HUGE_VAL, "??.??.????"}, {-HUGE_VAL, "??.??.????"}, {1e300, "??.??.????"},
      {-1e300, "??.??.????"},
  };
  for (const auto& с : случаи) {
    тип_Запись_журнала_замен запись = Запись(1);
    запись.Дата = с.дата;
    EXPECT_EQ(Строка_журнала_замен(запись, 1, *з)[1], std::string("    ") + с.текст) << с.дата;
  }
  EXPECT_EQ(Дата_и_время_текстом(std::nan("")), "??.??.????");
  EXPECT_EQ(Дата_и_время_текстом(46001.5), "10.12.2025 12:00:00");
}

}  // namespace
}  // namespace korvella
