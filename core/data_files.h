// The data files: the main record's image, the remembered copy, the previous
// version's file, the substitution log and the school's name, all in the program folder
// <working folder>/ZRB_Lab/ZRB_Korvella_025.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/dialogs.h"
#include "core/main_record.h"

namespace korvella {

// The working folder: the one set by Установить_рабочий_каталог (the command-line
// program's --data-dir), else KORVELLA_DATA_DIR, else the platform's data folder
// shared by the users (the user's XDG data folder on Linux); empty when none is known.
std::string Рабочий_католог();
void Установить_рабочий_каталог(std::string каталог);

// <working folder>/ZRB_Lab/ZRB_Korvella_025
std::filesystem::path Папка_программы();

std::filesystem::path Путь_файла_главной_записи();     // "Korvella22.gzdat"
std::filesystem::path Путь_запомненного_файла();        // "Korvella_zap22.gzdat"
std::filesystem::path Путь_файла_прежней_версии();     // "Korvella21.gzdat"
std::filesystem::path Путь_названия_школы();           // "Korvella_school22.txt"

constexpr std::size_t kРазмер_записи_прежней_версии = 281'352;

// The names of every file the program keeps in its folder, the data file first.
extern const std::array<std::string_view, 6> kФайлы_папки_программы;

// The school's name that heads the printed sheets, in a file of its own (the
// record has no room for it): one line of UTF-8, at most the characters below.
// Empty when none was given or the file cannot be read.
constexpr std::size_t kНаибольшая_длина_названия_школы = 200;
std::string Название_школы();
// Stores the name, its blanks tidied and cut to the length above; an unchanged
// name writes nothing. Throws std::runtime_error when the file cannot be written.
void Сохранить_название_школы(std::string_view название);

// The substitution log's fixed record, and the most records a log may have
// before it is taken for something else: more than a large school confirms in
// a lifetime, few enough that a copy never strains a disk.
constexpr std::size_t kРазмер_записи_журнала_замен = 176;
constexpr std::uint64_t kНаибольшее_число_записей_журнала = 1u << 20;

// Whether `размер` bytes is a size the program's own file `имя` (one of
// kФайлы_папки_программы) can have: the data file and the remembered copy one
// record exactly, the previous version's file its record exactly, a log a
// whole number of records up to the bound above, the school's name one line of
// at most its characters.
bool Размер_файла_программы_допустим(std::string_view имя, std::uint64_t размер);
// Whether `имя` is the log or its second file of a deletion.
bool Файл_журнала_замен(std::string_view имя);

void Сохранение_главной_записи(const тип_Главная_запись& запись);

// What the start-up check of the files did.
enum class Итог_проверки_файлов {
  Без_изменений,          // the data file is there
  Создан_новый,           // a new data file with an empty task
  Преобразован,           // the previous version's file converted
  Прежний_заменён_новым,  // the previous version's file could not be converted: a new one
};
Итог_проверки_файлов Проверка_наличия_файла_главной_записи(тип_Главная_запись& запись);
// False after a failed read (the file was deleted on "Да"); "Нет" ends the program
// (Завершение_программы).
bool Чтение_главной_записи(тип_Главная_запись& запись, Диалоги& диалоги);
void Создание_нового_файла_главной_записи(тип_Главная_запись& запись);
// True when the previous version's file was converted; false when it could not be
// and a new file was created in its place (the old file stays).
bool Конвертация_главной_записи(тип_Главная_запись& запись);
// The block copy of the conversion: the previous version's 281,352-byte record into
// the new layout; everything new in this version is zero.
void Перенести_прежнюю_запись(const std::uint8_t* старая, тип_Главная_запись& запись);

// Loading at start-up: check the files and read until the read succeeds. A data
// file that exists but cannot be read is reported, never called damaged.
void Загрузка_главной_записи(тип_Главная_запись& запись, Диалоги& диалоги);

// Loading for a command that only looks at the data: nothing is created, converted
// on disk or deleted. Empty on success, else why there is nothing to show.
std::string Чтение_главной_записи_для_просмотра(тип_Главная_запись& запись);

// Whether a record read from a file is one the program can work with: every count
// within the limits that size its arrays, a step number in -1..29, a grid mode
// that exists. A record that fails is treated as a damaged file.
bool Содержимое_главной_записи_допустимо(const тип_Главная_запись& запись);

// The remembered copy: `буфер` is the second in-memory record.
void Создать_файл_запомненной_главной_записи(const тип_Главная_запись& запись,
                                            тип_Главная_запись& буфер);
std::string Дата_запомненного_файла_главной_записи(тип_Главная_запись& запись);
bool Проверка_запомненного_файла_расписания(тип_Главная_запись& запись,
                                            тип_Главная_запись& буфер, Диалоги& диалоги);
void Переименовать_файл_запомненной_записи();

// The substitution log: its path and the second name used while deleting records.
const std::filesystem::path& Журнал_замен();
const std::filesystem::path& Второй_журнал_замен();
void Проверка_наличия_файла_журнала_замен();
// True for a missing or empty log; a folder in its place is not empty.
bool Журнал_замен_пуст();
// Empties the log in place. A log that cannot be written is left as it is: the
// std::runtime_error of Сбой_журнала_замен says why.
void Очистить_файл_журнала_замен();

// A log that cannot be read or written (`что`: which of the two) fails with a
// std::runtime_error whose text, for the error window, names the file and the
// reason: a folder in its place (EISDIR), no rights, a disk error.
[[noreturn]] void Сбой_журнала_замен(std::string_view что, const std::filesystem::path& журнал,
                                     int код);
inline constexpr std::string_view kЖурнал_не_читается = "Не читается журнал замен преподавателей";
inline constexpr std::string_view kЖурнал_не_записывается =
    "Не записывается журнал замен преподавателей";

}  // namespace korvella
