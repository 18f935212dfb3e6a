#include "components/dbc/ztdbc.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "components/dbc/document_compiler.h"
#include "components/dbc/project_database.h"
#include "platform/host/native_path.h"

namespace ve::components {
namespace {

using platform::CompileCode;

// The file name of a path as the add-in writes it ("\" or "/" between folders).
std::string FileNameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad())
    return std::nullopt;
  return bytes;
}

}  // namespace

std::int32_t Ztdbc::Prepare(std::int32_t& argument) {
  argument = 0;
  return 0;
}

std::string Ztdbc::GetVersion() {
  return kVersion;
}

std::int32_t Ztdbc::Compile(const std::string& /*mainDir*/, const std::string& documentPath,
                            const std::string& projectFilePath, std::int32_t mode) {
  auto error = [this](const std::string& object, std::int32_t code) {
    if (events.Error)
      events.Error(platform::kCompileError, object, code, 0, 0, 0);
  };
  auto ready = [this](const CompileCounts& c) {
    if (events.Ready)
      events.Ready(c.objects, c.structures, c.variables, c.alarms, c.formulas, c.trends);
  };

  const std::filesystem::path document = platform::ToNativePath(documentPath);
  std::error_code ec;
  std::optional<std::string> text;
  if (!std::filesystem::is_directory(document, ec))
    text = ReadWholeFile(document);
  if (!text) {
    error(FileNameOf(documentPath), CompileCode::kCannotOpen);
    if (events.Progress)
      events.Progress(100);
    ready({});
    return 0;
  }

  CompileOutcome outcome = CompileDocument(*text, events);
  text.reset();
  std::int32_t result = 0;
  if (outcome.errors == 0 && (mode & platform::kCompileWriteDatabase) != 0) {
    std::filesystem::path database = platform::ToNativePath(projectFilePath);
    database.replace_extension(".dbf");
    switch (WriteProjectDatabase(database, outcome.objects)) {
      case DatabaseResult::kWritten:
        result = 1;
        break;
      case DatabaseResult::kTablesMissing:
        error(platform::FromNativePath(database.filename()), CompileCode::kDatabaseTablesMissing);
        break;
      case DatabaseResult::kLocked:
        error(platform::FromNativePath(database.filename()), CompileCode::kDatabaseLocked);
        break;
      case DatabaseResult::kUnreadable:
        error(platform::FromNativePath(database.filename()), CompileCode::kDatabaseUnreadable);
        break;
      case DatabaseResult::kFull:
        error(platform::FromNativePath(database.filename()), CompileCode::kDatabaseFull);
        break;
      case DatabaseResult::kCannotOpen:
        error(platform::FromNativePath(database.filename()), CompileCode::kCannotOpen);
        break;
    }
  }
  ready(outcome.counts);
  return result;
}

}  // namespace ve::components
