#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/com/component_registry.h"

namespace ve::platform {

// Programmatic id of the studio's database compiler (library ZTEDbc, class ZTDBC).
inline constexpr std::string_view kDatabaseCompilerProgId = "ZTEDbc.ZTDBC";

// Kinds of the Error event.
inline constexpr std::int32_t kCompileError = 1;
inline constexpr std::int32_t kCompileWarning = 2;

// Codes of the Error event.
struct CompileCode {
  static constexpr std::int32_t kCannotOpen = 2;  // the object is the file's name
  static constexpr std::int32_t kMemoryFull = 4;
  static constexpr std::int32_t kDuplicateName = 5;
  static constexpr std::int32_t kDatabaseFull = 6;
  static constexpr std::int32_t kEntryTooLong = 7;
  static constexpr std::int32_t kTooManyEntries = 8;
  static constexpr std::int32_t kUnknownType = 9;
  static constexpr std::int32_t kTextCut = 10;          // warning
  static constexpr std::int32_t kValueOutOfRange = 11;  // warning
  static constexpr std::int32_t kMalformedDefinition = 12;
  static constexpr std::int32_t kDatabaseTablesMissing = 13;
  // The project database is held locked by another program; the object is the file's name.
  static constexpr std::int32_t kDatabaseLocked = 15;
  // The project database exists but cannot be read; the object is the file's name.
  static constexpr std::int32_t kDatabaseUnreadable = 16;
};

// Bit of Compile's mode argument: write the project database when nothing is in error.
inline constexpr std::int32_t kCompileWriteDatabase = 1;

// The database compiler: reads a definition document and writes the project database. Its
// events are raised on the caller's thread while Compile runs.
class DatabaseCompiler : public Component {
 public:
  struct Events {
    // kind (kCompileError, kCompileWarning), object name, code, extra information, 0-based
    // line of the document, 0-based entry of the definition.
    std::function<void(std::int32_t kind, const std::string& object, std::int32_t code,
                       std::int32_t info, std::int32_t row, std::int32_t column)>
        Error;
    // Share of the work done, 0 to 100.
    std::function<void(std::int32_t percent)> Progress;
    // Counts of the compiled objects: all, structures, variables, alarms, formulas, trends.
    std::function<void(std::int32_t objects, std::int32_t structures, std::int32_t variables,
                       std::int32_t alarms, std::int32_t formulas, std::int32_t trends)>
        Ready;
  };
  Events events;

  // Readies the compiler for a run; argument gives back 0. Returns 0.
  virtual std::int32_t Prepare(std::int32_t& argument) = 0;
  virtual std::string GetVersion() = 0;
  // Compiles the document (paths as the add-in writes them); the database goes beside the
  // project file under the extension ".dbf". Non-zero when the database was written.
  virtual std::int32_t Compile(const std::string& mainDir, const std::string& documentPath,
                               const std::string& projectFilePath, std::int32_t mode) = 0;
};

}  // namespace ve::platform
