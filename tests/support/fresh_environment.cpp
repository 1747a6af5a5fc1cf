// Every test program runs in surroundings of its own: the temporary, home, data
// and documents folders point into one new folder for the run, removed at its
// end. A test that writes a file where the program would by default (the data
// folder, Documents) then never meets a file of another test or of an earlier
// run, and leaves nothing behind.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "tests/support/temp_folder.h"

namespace {

class Свежее_окружение : public ::testing::Environment {
 public:
  // In SetUp, not at load: the test discovery only lists the tests and must
  // leave no folder behind.
  void SetUp() override {
    папка_ = std::make_unique<korvella::тест::Временная_папка>("korvella_test");
    const auto& корень = папка_->Путь();
    for (const char* имя : {"tmp", "home", "home/.local/share", "home/.config", "home/Documents"})
      std::filesystem::create_directories(корень / имя);
    ::setenv("TMPDIR", (корень / "tmp").c_str(), 1);
    ::setenv("HOME", (корень / "home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (корень / "home/.local/share").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (корень / "home/.config").c_str(), 1);
    ::setenv("KORVELLA_DOCUMENTS_DIR", (корень / "home/Documents").c_str(), 1);
    ::unsetenv("KORVELLA_DATA_DIR");
  }
  void TearDown() override { папка_.reset(); }

 private:
  std::unique_ptr<korvella::тест::Временная_папка> папка_;
};

[[maybe_unused]] const auto* const регистрация =
    ::testing::AddGlobalTestEnvironment(new Свежее_окружение);

}  // namespace
