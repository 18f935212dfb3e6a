#pragma once

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace ve::platform::detail {

// The bytes of a store file that is about to be changed. Raises a PlatformError for a file that
// exists but cannot be read (writing over it would lose it); the caller parses the bytes and, when
// they turn out corrupt, calls SetAsideCorrupt before writing the new content.
std::string ReadStoreForChange(const std::filesystem::path& file);
// Moves the file to "<file>.corrupt", or to "<file>.corrupt.2", ".3", ... when earlier copies are
// there, so that no corrupt file ever replaces another. The caller holds the folder's lock.
void SetAsideCorrupt(const std::filesystem::path& file);

// Positions of named items by their names with letter case folded, so that reading a store file
// stays linear however many names it holds.
class FoldedNameIndex {
 public:
  // The position recorded for `name` and false; or, for a new name, `next` (now recorded for it)
  // and true.
  std::pair<std::size_t, bool> Insert(std::string_view name, std::size_t next);
  std::optional<std::size_t> Find(std::string_view name) const;

 private:
  std::unordered_map<std::string, std::size_t> positions_;
};

// Deepest nesting of arrays and objects that a store file may have. Deeper files are refused as
// corrupt before the JSON parser sees them, so nothing recurses into them later.
inline constexpr int kMaxStoreNesting = 32;
// True when the JSON text nests arrays and objects deeper than `limit` (text in strings aside).
bool NestsDeeperThan(std::string_view bytes, int limit);

// The entries of a store file: the array `member` of its JSON object. Blank bytes and an object
// without the member hold no entries. Anything else the reader would not write itself sets
// `*corrupt` (when given; it is cleared otherwise) and gives no entries: bytes that are no JSON
// object, nesting deeper than kMaxStoreNesting, members other than "format" (equal to `format`),
// "version" (equal to `version`) and `member`, or a member that is no array.
nlohmann::ordered_json StoreFileEntries(std::string_view bytes, const char* format, int version,
                                        const char* member, bool* corrupt);
// True when `item` is an object whose members all are among `known`.
bool HasOnlyMembers(const nlohmann::ordered_json& item, std::initializer_list<const char*> known);
// The text of a store file: an object with the format's name and version and `entries` under
// `member`, indented, ending with a line break.
std::string StoreFileText(const char* format, int version, const char* member,
                          nlohmann::ordered_json entries);

}  // namespace ve::platform::detail
