#include "platform/host/store_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/error.h"
#include "platform/host/atomic_file.h"
#include "platform/host/native_path.h"
#include "platform/host/text_encoding.h"

namespace ve::platform::detail {

std::string ReadStoreForChange(const std::filesystem::path& file) {
  FileContent content = ReadWholeFile(file);
  if (content.exists && !content.readable) {
    throw PlatformError(errors::kPathFileAccess, StandardErrorDescription(errors::kPathFileAccess) +
                                                     " (" + FromNativePath(file) + ")");
  }
  return std::move(content.bytes);
}

void SetAsideCorrupt(const std::filesystem::path& file) {
  std::filesystem::path aside = file;
  aside += ".corrupt";
  for (int n = 2;; ++n) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside, error)))
      break;
    aside = file;
    aside += ".corrupt." + std::to_string(n);
  }
  if (std::rename(file.c_str(), aside.c_str()) != 0 && errno != ENOENT) {
    int number = ErrorNumberForErrno(errno);
    throw PlatformError(number,
                        StandardErrorDescription(number) + " (" + FromNativePath(file) + ")");
  }
}

std::pair<std::size_t, bool> FoldedNameIndex::Insert(std::string_view name, std::size_t next) {
  auto [at, added] = positions_.try_emplace(FoldCase(name), next);
  return {at->second, added};
}

std::optional<std::size_t> FoldedNameIndex::Find(std::string_view name) const {
  auto found = positions_.find(FoldCase(name));
  if (found == positions_.end())
    return std::nullopt;
  return found->second;
}

bool NestsDeeperThan(std::string_view bytes, int limit) {
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (char c : bytes) {
    if (in_string) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit)
        return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

bool HasOnlyMembers(const nlohmann::ordered_json& item, std::initializer_list<const char*> known) {
  if (!item.is_object())
    return false;
  return std::all_of(item.items().begin(), item.items().end(), [&](const auto& member) {
    return std::any_of(known.begin(), known.end(),
                       [&](const char* name) { return member.key() == name; });
  });
}

nlohmann::ordered_json StoreFileEntries(std::string_view bytes, const char* format, int version,
                                        const char* member, bool* corrupt) {
  using Json = nlohmann::ordered_json;
  if (corrupt)
    *corrupt = false;
  const bool blank = std::all_of(bytes.begin(), bytes.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
  });
  if (blank)
    return Json::array();
  bool bad = NestsDeeperThan(bytes, kMaxStoreNesting);
  Json document;
  if (!bad) {
    document = Json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    bad = !HasOnlyMembers(document, {"format", "version", member});
  }
  if (!bad) {
    auto name = document.find("format");
    auto number = document.find("version");
    bad = (name != document.end() && *name != format) ||
          (number != document.end() && *number != version);
  }
  if (!bad) {
    auto entries = document.find(member);
    if (entries == document.end())
      return Json::array();
    if (entries->is_array())
      return std::move(*entries);
    bad = true;
  }
  if (corrupt)
    *corrupt = bad;
  return Json::array();
}

std::string StoreFileText(const char* format, int version, const char* member,
                          nlohmann::ordered_json entries) {
  nlohmann::ordered_json document;
  document["format"] = format;
  document["version"] = version;
  document[member] = std::move(entries);
  return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace ve::platform::detail
