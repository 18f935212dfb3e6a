/*
 * Finds, reads and writes a recipe's control file as a list of entries. ControlFilePath checks the
 * name and builds the path; ReadControlFile and WriteControlFile take that path as given and do
 * not check it again. Reading goes through SplitControlFile and writing through JoinControlFile,
 * so entries without a CR come back unchanged. File trouble is reported as a state or as false.
 */
#include "definitions/recipe/control_file.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/host/atomic_file.h"
#include "platform/host/native_path.h"
#include "platform/host/text_encoding.h"

namespace ve::definitions::recipe {
namespace {

// Takes an unsigned char because a negative char from the upper half of the character set would
// otherwise count as a control character.
bool IsForbiddenInName(unsigned char c) {
  if (c < 0x20 || c == 0x7F)
    return true;
  switch (c) {
    case '\\':
    case '/':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
      return true;
    default:
      return false;
  }
}

}  // namespace

bool IsControlFileName(std::string_view fileName) {
  // Refuses a bare ".rct" and keeps the length subtraction below from wrapping around.
  if (fileName.size() <= kControlFileExtension.size())
    return false;
  const std::string_view base = fileName.substr(0, fileName.size() - kControlFileExtension.size());
  const std::string_view extension = fileName.substr(base.size());
  if (!platform::EqualsIgnoreCase(extension, kControlFileExtension) ||
      base.size() > kControlFileNameLength) {
    return false;
  }
  // Searches the whole name, so "a..rct" is refused too, although its base "a." holds only one
  // dot.
  if (fileName.find("..") != std::string_view::npos)
    return false;
  for (char c : base) {
    if (IsForbiddenInName(static_cast<unsigned char>(c)))
      return false;
  }
  return true;
}

std::string ControlFilePath(std::string_view projectFolder, std::string_view fileName) {
  if (projectFolder.empty() || !IsControlFileName(fileName))
    return {};
  std::string path(projectFolder);
  if (path.back() != '/' && path.back() != '\\')
    path += '/';
  path += fileName;
  return path;
}

std::vector<std::string> SplitControlFile(std::string_view bytes) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (start < bytes.size()) {
    // "A\r\nB" gives A and B. "A\r\n" gives only A, because start then equals the size and the
    // loop ends without an empty last entry.
    const std::size_t cr = bytes.find('\r', start);
    if (cr == std::string_view::npos) {
      entries.emplace_back(bytes.substr(start));
      break;
    }
    entries.emplace_back(bytes.substr(start, cr - start));
    start = cr + 1;
    if (start < bytes.size() && bytes[start] == '\n')
      ++start;
  }
  return entries;
}

std::string JoinControlFile(const std::vector<std::string>& entries) {
  std::size_t size = 0;
  for (const std::string& entry : entries)
    size += entry.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const std::string& entry : entries) {
    bytes += entry;
    bytes += "\r\n";
  }
  return bytes;
}

ControlFileContent ReadControlFile(const std::string& path) {
  ControlFileContent content;
  const platform::FileContent file = platform::ReadWholeFile(platform::ToNativePath(path));
  // The state is still kMissing here, which callers can tell apart from a file that exists but
  // cannot be read.
  if (!file.exists)
    return content;
  if (!file.readable) {
    content.state = ControlFileContent::State::kUnreadable;
    return content;
  }
  content.state = ControlFileContent::State::kRead;
  content.entries = SplitControlFile(file.bytes);
  return content;
}

bool WriteControlFile(const std::string& path, const std::vector<std::string>& entries) {
  const std::filesystem::path target = platform::ToNativePath(path);
  // With an error code the folder test reports a failed query as false instead of throwing.
  std::error_code ec;
  // The project folder is never made here: a missing one means the project is not where the
  // studio says it is.
  if (!std::filesystem::is_directory(target.parent_path(), ec))
    return false;
  try {
    // The bytes are joined in full before the target is touched; an exception on the way becomes
    // false.
    platform::WriteFileAtomically(target, JoinControlFile(entries));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

}  // namespace ve::definitions::recipe
