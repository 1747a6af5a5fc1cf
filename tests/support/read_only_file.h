// A file made read-only for the length of a test, as its owner would see it:
// without the write permission, and when the test runs as root, who writes
// anyway, also immutable. Made writable again when the object goes, so that
// the test's temporary folder can be removed.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace korvella::тест {

class Файл_только_для_чтения {
 public:
  explicit Файл_только_для_чтения(std::filesystem::path путь) : путь_(std::move(путь)) {
    std::filesystem::permissions(путь_, std::filesystem::perms::owner_read |
                                            std::filesystem::perms::group_read |
                                            std::filesystem::perms::others_read);
    готов_ = ::geteuid() != 0 || Атрибут('+');
  }
  ~Файл_только_для_чтения() {
    if (::geteuid() == 0) Атрибут('-');
    std::error_code ошибка;
    std::filesystem::permissions(путь_, std::filesystem::perms::owner_read |
                                            std::filesystem::perms::owner_write,
                                 ошибка);
  }
  Файл_только_для_чтения(const Файл_только_для_чтения&) = delete;
  Файл_только_для_чтения& operator=(const Файл_только_для_чтения&) = delete;

  // False when root's file system knows no immutable files: the file is not
  // read-only for this test then.
  bool Готов() const { return готов_; }

 private:
  bool Атрибут(char знак) const {
    const std::string команда = std::string("chattr ") + знак + "i '" + путь_.string() +
                                "' 2>/dev/null";
    return std::system(команда.c_str()) == 0;
  }

  std::filesystem::path путь_;
  bool готов_ = false;
};

}  // namespace korvella::тест
