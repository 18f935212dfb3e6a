#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "platform/com/database_compiler.h"

namespace ve::test {

// One Error event as the compiler raised it.
struct ReportedError {
  std::int32_t kind;
  std::string object;
  std::int32_t code;
  std::int32_t row;
  std::int32_t column;
  bool operator==(const ReportedError&) const = default;
};

inline void PrintTo(const ReportedError& e, std::ostream* os) {
  *os << "{" << e.kind << ", \"" << e.object << "\", code " << e.code << ", row " << e.row
      << ", entry " << e.column << "}";
}

// Records what a compiler reports.
struct EventRecorder {
  std::vector<ReportedError> errors;
  std::vector<std::int32_t> progress;
  std::vector<std::vector<std::int32_t>> ready;

  void Attach(platform::DatabaseCompiler::Events& events) {
    events.Error = [this](std::int32_t kind, const std::string& object, std::int32_t code,
                          std::int32_t, std::int32_t row, std::int32_t column) {
      errors.push_back({kind, object, code, row, column});
    };
    events.Progress = [this](std::int32_t percent) { progress.push_back(percent); };
    events.Ready = [this](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                          std::int32_t e, std::int32_t f) {
      ready.push_back({a, b, c, d, e, f});
    };
  }
};

// A fresh folder for one test, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern =
        (std::filesystem::path(testing::TempDir()) / "ve-compile-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace ve::test
