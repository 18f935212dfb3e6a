#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace ve::platform::detail {

// The bytes of a store file that is about to be changed. Raises a PlatformError for a file that
// exists but cannot be read (writing over it would lose it); the caller parses the bytes and, when
// they turn out corrupt, calls SetAsideCorrupt before writing the new content.
std::string ReadStoreForChange(const std::filesystem::path& file);
void SetAsideCorrupt(const std::filesystem::path& file);

// Positions of named items by their names with letter case folded, so that reading a store file
// stays linear however many names it holds.
class FoldedNameIndex {
 public:
  // The position recorded for `name` and false; or, for a new name, `next` (now recorded for it)
  // and true.
  std::pair<std::size_t, bool> Insert(std::string_view name, std::size_t next);

 private:
  std::unordered_map<std::string, std::size_t> positions_;
};

// The entries of a store file: the array `member` of its JSON object. Blank bytes and an object
// without the member hold no entries; bytes that are no JSON object and a member that is no array
// hold none either and set `*corrupt` (when given; it is cleared otherwise).
nlohmann::json StoreFileEntries(std::string_view bytes, const char* member, bool* corrupt);
// The text of a store file: an object with the format's name and version and `entries` under
// `member`, indented, ending with a line break.
std::string StoreFileText(const char* format, int version, const char* member,
                          nlohmann::ordered_json entries);

}  // namespace ve::platform::detail
