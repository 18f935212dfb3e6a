#pragma once

// The folder a fuzz target keeps its files in: one per process, in memory where the machine
// has /dev/shm (every run writes and syncs files). libFuzzer often ends without running exit
// handlers, so each start also removes the folders of this target's processes that have ended.
// Call it once per process.

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace ve::fuzz {

inline std::filesystem::path TemporaryFolder(std::string_view target) {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  const std::string prefix = "ve-fuzz-" + std::string(target) + "-";
  for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix))
      continue;
    char* end = nullptr;
    const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
    if (pid > 0 && *end == '\0' && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
      std::filesystem::remove_all(entry.path(), ec);
  }
  static std::filesystem::path folder;
  folder = base / (prefix + std::to_string(::getpid()));
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder);
  // Where exit handlers do run, nothing is left behind.
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  return folder;
}

}  // namespace ve::fuzz
