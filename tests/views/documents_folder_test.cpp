/*
 * Checks the order in which Папка_документов picks a folder. With KORVELLA_DOCUMENTS_DIR unset and
 * no user-dirs file, it falls back to HOME/Documents. Next it takes XDG_DOCUMENTS_DIR from
 * user-dirs.dirs under XDG_CONFIG_HOME, expanding $HOME. KORVELLA_DOCUMENTS_DIR wins over both.
 */
#include "views/documents_folder.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace korvella {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object.
class Переменная_среды {
 public:
  Переменная_среды(const char* имя, const char* значение) : имя_(имя) {
    // The old value is copied before setenv or unsetenv runs, since those calls may invalidate
    // getenv's pointer.
    if (const char* было = std::getenv(имя)) прежнее_ = было;
    if (значение)
      ::setenv(имя, значение, 1);
    else
      ::unsetenv(имя);
  }
  ~Переменная_среды() {
    if (прежнее_)
      ::setenv(имя_, прежнее_->c_str(), 1);
    else
      ::unsetenv(имя_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object, as string literals do.
  const char* имя_;
  std::optional<std::string> прежнее_;
};

TEST(Папка_документов, переменная_программы_затем_XDG_затем_Documents) {
  const тест::Временная_папка временная("korvella_home");
  const fs::path дом = временная.Путь();
  fs::create_directories(дом / "config");
  Переменная_среды home("HOME", дом.c_str());
  Переменная_среды конфиг("XDG_CONFIG_HOME", (дом / "config").c_str());
  // Null unsets the variable. Destruction runs in reverse order, so each earlier value comes back.
  Переменная_среды своя("KORVELLA_DOCUMENTS_DIR", nullptr);

  EXPECT_EQ(Папка_документов(), дом / "Documents");

  std::ofstream(дом / "config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                   << "XDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\n"
                                                   << "XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n";
  EXPECT_EQ(Папка_документов(), fs::path(дом.string() + "/Документы"));

  // Opening the stream truncates the file, leaving an absolute path with no $HOME.
  std::ofstream(дом / "config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n";
  EXPECT_EQ(Папка_документов(), fs::path("/srv/docs"));

  Переменная_среды задана("KORVELLA_DOCUMENTS_DIR", "/srv/elsewhere");
  EXPECT_EQ(Папка_документов(), fs::path("/srv/elsewhere"));
}

}  // namespace
}  // namespace korvella
