#pragma once

#include <cstdint>
#include <string>

#include "platform/com/database_compiler.h"

namespace ve::components {

// The database compiler: compiles the definition document with the definition reader's rules
// and the type table, and writes the project database <project>.dbf (SQLite, tables
// TpdbStruct and TpdbVars) beside the project file when nothing is in error.
class Ztdbc : public platform::DatabaseCompiler {
 public:
  static constexpr const char* kVersion = "4.0.3";

  std::int32_t Prepare(std::int32_t& argument) override;
  std::string GetVersion() override;
  std::int32_t Compile(const std::string& mainDir, const std::string& documentPath,
                       const std::string& projectFilePath, std::int32_t mode) override;
};

}  // namespace ve::components
