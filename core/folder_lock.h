// One writer at a time on a program folder: two runs that both load, change and
// save the same data file (two command-line runs, or one beside the desktop
// program, which saves when it closes) would silently lose one run's work. The
// lock is an advisory lock on a file beside the data, so it goes with its process
// and a crash never leaves the folder locked.
#pragma once

#include <filesystem>
#include <string>

namespace korvella {

class Замок_папки {
 public:
  // Takes the lock of `папка` (a file beside it, whose folder is created when
  // missing) or fails at once.
  explicit Замок_папки(const std::filesystem::path& папка);
  ~Замок_папки();
  Замок_папки(const Замок_папки&) = delete;
  Замок_папки& operator=(const Замок_папки&) = delete;

  bool Захвачен() const { return fd_ >= 0; }
  // Another process holds the lock (rather than the lock file failing).
  bool Занят_другим() const { return занят_; }
  // Why the lock was not taken: another process holds it, or the lock file
  // cannot be made (the error's text).
  const std::string& Причина() const { return причина_; }

 private:
  int fd_ = -1;
  bool занят_ = false;
  std::string причина_;
};

}  // namespace korvella
