#pragma once

#include <filesystem>

namespace ve::test {

// Points the process's home and XDG base folders at a fresh temporary folder for its lifetime,
// and clears the variables that move the host components' files, so that no test reads or
// writes the real user's configuration, cache or documents. The folder is removed afterwards.
class TemporaryUserFolders {
 public:
  TemporaryUserFolders();
  ~TemporaryUserFolders();
  TemporaryUserFolders(const TemporaryUserFolders&) = delete;
  TemporaryUserFolders& operator=(const TemporaryUserFolders&) = delete;

  const std::filesystem::path& home() const { return home_; }

 private:
  std::filesystem::path home_;
};

}  // namespace ve::test
