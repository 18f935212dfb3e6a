/*
 * Turns the numbers and names of compiler events into text for the compile log and the status
 * display. ErrorLine picks the error or warning table by kind, and these choose the message by
 * code, with Prefixed putting the place in front where the message has one. The functions keep no
 * state; the language comes in with each call as lcid.
 */
#include "editor/compile/compile_texts.h"

#include "shell/text/get_text.h"

namespace ve::editor::compile_texts {
namespace {

using shell::GetText;

constexpr std::string_view kLineEnd = "\r\n";

// "Zeile: 12, Objekt: TEMP1, Eintrag: 3, Fehler: 5, " and the message of the code.
std::string Prefixed(std::int32_t lcid, std::string_view object, std::int32_t code,
                     std::int32_t row, std::int32_t column, int messageId) {
  // Rows and columns arrive counted from 0 and are shown from 1: row 11 prints as 12. Widening
  // before the addition keeps the largest 32-bit value from overflowing.
  std::string line = GetText(lcid, kLinePrefix, static_cast<long long>(row) + 1);
  line += GetText(lcid, kObjectPrefix, object);
  line += GetText(lcid, kEntryPrefix, static_cast<long long>(column) + 1);
  line += GetText(lcid, kCodePrefix, code);
  line += GetText(lcid, messageId);
  return line;
}

// Codes 2, 15 and 16 name only the object, and 4 and 13 stand alone; the others listed carry line,
// object, entry and code in front. Codes 10 and 11 are warnings and give an empty text here.
std::string ErrorText(std::int32_t lcid, std::string_view object, std::int32_t code,
                      std::int32_t row, std::int32_t column) {
  switch (code) {
    case 2:
      return GetText(lcid, kCannotOpen, object);
    case 4:
      return GetText(lcid, kMemoryFull);
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
      // 2815 to 2819, one message per code.
      return Prefixed(lcid, object, code, row, column, 2810 + code);
    case 12:
      return Prefixed(lcid, object, code, row, column, 2822);
    case 13:
      return std::string(kTablesMissing);
    case 15:
      return GetText(lcid, kDatabaseLocked, object);
    case 16:
      return GetText(lcid, kDatabaseUnreadable, object);
    default:
      return {};
  }
}

std::string WarningText(std::int32_t lcid, std::string_view object, std::int32_t code,
                        std::int32_t row, std::int32_t column) {
  switch (code) {
    case 10:
      return Prefixed(lcid, object, code, row, column, 2820);
    case 11:
      return Prefixed(lcid, object, code, row, column, 2821);
    default:
      return {};
  }
}

}  // namespace

std::string Header(std::int32_t lcid, std::string_view version, std::string_view documentName) {
  return GetText(lcid, kHeader, version, documentName);
}

std::optional<std::string> ErrorLine(std::int32_t lcid, std::int32_t kind, std::string_view object,
                                     std::int32_t code, std::int32_t row, std::int32_t column) {
  std::string line;
  if (kind == 1) {
    line = ErrorText(lcid, object, code, row, column);
  } else if (kind == 2) {
    line = WarningText(lcid, object, code, row, column);
  } else {
    // No value means there is nothing to log, unlike an unlisted code of a known kind, which still
    // returns a line holding just CR LF.
    return std::nullopt;
  }
  line += kLineEnd;
  return line;
}

std::string Statistics(std::int32_t lcid, std::int32_t objects, std::int32_t structures,
                       std::int32_t variables, std::int32_t alarms, std::int32_t formulas,
                       std::int32_t trends, std::int32_t errors, std::int32_t warnings) {
  // Counts that do not add up show a negative rest; computed wide so that it never wraps.
  const long long others =
      static_cast<long long>(objects) - structures - variables - alarms - formulas - trends;
  std::string text =
      GetText(lcid, kStatistics, objects, structures, variables, alarms, formulas, trends, others);
  text += GetText(lcid, kCounts, errors, warnings);
  return text;
}

std::string Result(std::int32_t lcid, bool created, std::string_view databaseName) {
  // Both messages take the database name, so success and failure differ only in the text id.
  return GetText(lcid, created ? kCreated : kNotCreated, databaseName);
}

std::string ProgressText(std::int32_t lcid, std::int32_t percent) {
  return GetText(lcid, kProgress, percent);
}

}  // namespace ve::editor::compile_texts
