#pragma once

#include <filesystem>
#include <span>

#include "components/dbc/document_compiler.h"

namespace ve::components {

inline constexpr const char* kStructureTable = "TpdbStruct";
inline constexpr const char* kVariableTable = "TpdbVars";

enum class DatabaseResult {
  kWritten,
  kTablesMissing,  // the file exists but is no project database with both tables
  kCannotOpen,     // the file could not be created or written
  kFull,           // the disk is full
};

// Writes the structures and variables into the SQLite project database at path. A new
// database is built beside it and moved into place when complete; an existing one keeps its
// other tables and has both tables replaced in one transaction, so a failed write leaves the
// last good database as it was.
DatabaseResult WriteProjectDatabase(const std::filesystem::path& path,
                                    std::span<const CompiledObject> objects);

}  // namespace ve::components
