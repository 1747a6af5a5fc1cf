// A folder of a test's own: a new, unique name under the temporary folder, made
// when the object is and removed with all it holds when it goes, so no test sees
// what another test or an earlier run left behind.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace korvella::тест {

class Временная_папка {
 public:
  explicit Временная_папка(std::string_view приставка = "korvella") {
    std::string шаблон =
        (std::filesystem::temp_directory_path() / (std::string(приставка) + "_XXXXXX")).string();
    if (::mkdtemp(шаблон.data()) == nullptr)
      throw std::runtime_error("cannot make a temporary folder from " + шаблон);
    путь_ = шаблон;
  }
  ~Временная_папка() {
    std::error_code ошибка;
    std::filesystem::remove_all(путь_, ошибка);
  }
  Временная_папка(const Временная_папка&) = delete;
  Временная_папка& operator=(const Временная_папка&) = delete;

  const std::filesystem::path& Путь() const { return путь_; }
  std::filesystem::path operator/(const std::filesystem::path& имя) const { return путь_ / имя; }

 private:
  std::filesystem::path путь_;
};

}  // namespace korvella::тест
