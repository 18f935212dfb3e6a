#include "platform/host/store_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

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

nlohmann::json StoreFileEntries(std::string_view bytes, const char* member, bool* corrupt) {
  if (corrupt)
    *corrupt = false;
  const bool blank = std::all_of(bytes.begin(), bytes.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
  });
  if (blank)
    return nlohmann::json::array();
  nlohmann::json document =
      nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
  bool bad = document.is_discarded() || !document.is_object();
  if (!bad) {
    auto entries = document.find(member);
    if (entries == document.end())
      return nlohmann::json::array();
    if (entries->is_array())
      return std::move(*entries);
    bad = true;
  }
  if (corrupt)
    *corrupt = bad;
  return nlohmann::json::array();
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
