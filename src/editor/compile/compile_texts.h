#pragma once

// The lines of the compile log, built from the string table in the user's language.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ve::editor::compile_texts {

inline constexpr int kHeader = 2800;
inline constexpr int kProgress = 2802;
inline constexpr int kCreated = 2803;
inline constexpr int kNotCreated = 2804;
inline constexpr int kCounts = 2805;
inline constexpr int kCannotOpen = 2809;
inline constexpr int kMemoryFull = 2811;
inline constexpr int kLinePrefix = 2812;
inline constexpr int kEntryPrefix = 2813;
inline constexpr int kCodePrefix = 2814;
inline constexpr int kStatistics = 2823;
inline constexpr int kObjectPrefix = 2834;
inline constexpr int kCompilerUnavailable = 2835;
inline constexpr int kCompilerFailed = 2836;
inline constexpr int kDatabaseLocked = 2837;
inline constexpr int kDatabaseUnreadable = 2838;

// Written for code 13 in every language.
inline constexpr std::string_view kTablesMissing =
    "DB Error: Tables 'TpdbStruct' and 'TpdbVars' are missing in project database.";

// Message 2800: the compiler's version and the document's file name (two lines).
std::string Header(std::int32_t lcid, std::string_view version, std::string_view documentName);

// The log line of an Error event, CR LF included; nothing for kinds other than 1 (error) and
// 2 (warning). Codes the tables do not list give an empty line.
std::optional<std::string> ErrorLine(std::int32_t lcid, std::int32_t kind, std::string_view object,
                                     std::int32_t code, std::int32_t row, std::int32_t column);

// Messages 2823 and 2805 of the Ready event, each with its CR LF.
std::string Statistics(std::int32_t lcid, std::int32_t objects, std::int32_t structures,
                       std::int32_t variables, std::int32_t alarms, std::int32_t formulas,
                       std::int32_t trends, std::int32_t errors, std::int32_t warnings);

// The closing line, without a line break.
std::string Result(std::int32_t lcid, bool created, std::string_view databaseName);

// The status text of a Progress event.
std::string ProgressText(std::int32_t lcid, std::int32_t percent);

}  // namespace ve::editor::compile_texts
