#pragma once

#include <filesystem>
#include <span>

#include "components/dbc/document_compiler.h"

namespace ve::components {

inline constexpr const char* kStructureTable = "TpdbStruct";
inline constexpr const char* kVariableTable = "TpdbVars";

enum class DatabaseResult {
  kWritten,
  kTablesMissing,  // the file is an SQLite database without both tables
  kLocked,         // another program held the database locked for longer than the wait
  kUnreadable,     // the file exists but cannot be read as an SQLite database
  kCannotOpen,     // the file could not be created or written
  kFull,           // the disk is full
};

// How long a write waits for another program's lock on the database to end.
inline constexpr int kDatabaseBusyTimeoutMs = 3000;

// Writes the structures and variables into the SQLite project database at path. A new
// database is built beside it and moved into place when complete; an existing one keeps its
// other tables and has both tables replaced in one transaction, so a failed write leaves the
// last good database as it was.
DatabaseResult WriteProjectDatabase(const std::filesystem::path& path,
                                    std::span<const CompiledObject> objects,
                                    int busy_timeout_ms = kDatabaseBusyTimeoutMs);

}  // namespace ve::components
