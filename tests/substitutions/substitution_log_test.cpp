#include "substitutions/substitution_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "core/dates.h"
#include "core/file_io.h"
#include "tests/views/fixture.h"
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

  const auto записи = Чтение_журнала_замен(п.журнал);
  ASSERT_EQ(записи.size(), 1u);
  EXPECT_EQ(записи[0].Кого_заменили.Текст(), "Сидоров-Длиннофамильный");
  EXPECT_EQ(записи[0].Дополнение.Текст().size(), 220u);  // 110 two-byte letters
}

TEST(Журнал_замен, удаление_второй_из_пяти_сохраняет_порядок_остальных) {
  Папка_журнала п;
  for (int i = 1; i <= 5; ++i) Дописать_в_журнал_замен(п.журнал, Запись(i));
  EXPECT_TRUE(Удаление_записи_журнала_замен(п.журнал, п.второй, 2));
  EXPECT_FALSE(fs::exists(п.второй));
  auto записи = Чтение_журнала_замен(п.журнал);
  ASSERT_EQ(записи.size(), 4u);
  const char* ожидаются[] = {"запись 1", "запись 3", "запись 4", "запись 5"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(записи[k].Дополнение.Текст(), ожидаются[k]);
  EXPECT_FALSE(Удаление_записи_журнала_замен(п.журнал, п.второй, 5));
  EXPECT_FALSE(Удаление_записи_журнала_замен(п.журнал, п.второй, 0));

  // The log tab: newest first, numbers padded, class names from the task.
  auto з = тест::Малая_школа();
  записи[0].Класс = 2;
  const Строковая_таблица т = Таблица_журнала_замен(записи, *з);
  EXPECT_EQ(т.Строк(), 5);
  EXPECT_EQ(т.Столбцов(), 7);
  EXPECT_EQ(т.Ячейка(5, 0), "На каком уроке прошла_замена");
  EXPECT_EQ(т.Ячейка(0, 1), "     4");
  EXPECT_EQ(т.Ячейка(6, 1), "    запись 5");
  EXPECT_EQ(т.Ячейка(0, 4), "     1");
  EXPECT_EQ(т.Ячейка(1, 4), "    " + Дата_текстом(46001));
  EXPECT_EQ(т.Ячейка(4, 4), std::string(16, ' ') + "6Б");
  EXPECT_EQ(т.Ячейка(5, 4), "                 Урок 2");
  EXPECT_EQ(Номер_записи_в_строке(т, 4), 1);
  EXPECT_EQ(Номер_записи_в_строке(Таблица_журнала_замен({}, *з), 1), 0);
}

TEST(Журнал_замен, нет_файла_и_оборванная_запись) {
  Папка_журнала п;
  EXPECT_TRUE(Чтение_журнала_замен(п.журнал).empty());
  EXPECT_FALSE(Удаление_записи_журнала_замен(п.журнал, п.второй, 1));
  // A missing log is created by the first record, and so is its folder when it
  // went while the program ran.
  fs::remove_all(п.папка);
  Дописать_в_журнал_замен(п.журнал, Запись(1));
  Дописать_в_журнал_замен(п.журнал, Запись(2));
  // A write cut short leaves a torn record: it is not shown, and the next record
  // starts where it started.
  fs::resize_file(п.журнал, 2 * 176 + 50);
  auto записи = Чтение_журнала_замен(п.журнал);
  ASSERT_EQ(записи.size(), 2u);
  Дописать_в_журнал_замен(п.журнал, Запись(3));
  EXPECT_EQ(fs::file_size(п.журнал), 3u * 176);
  записи = Чтение_журнала_замен(п.журнал);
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
  EXPECT_EQ(Чтение_журнала_замен(п.журнал).size(), 3u);
  EXPECT_TRUE(Удаление_записи_журнала_замен(п.журнал, п.второй, 3));
  const auto записи = Чтение_журнала_замен(п.журнал);
  ASSERT_EQ(записи.size(), 2u);
  EXPECT_EQ(записи[1].Дополнение.Текст(), "запись 2");
}

}  // namespace
}  // namespace korvella
