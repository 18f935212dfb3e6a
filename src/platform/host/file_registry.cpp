/*
 * Keeps registry hives as JSON files in one folder, one file for each supported hive. No hive
 * stays in memory between calls: a read parses the file anew, while a write or delete takes the
 * folder lock, parses, changes the parsed hive and replaces the file. Key paths are brought to
 * canonical form before they are looked up, and names compare without regard to case. Text is
 * Windows-1252 in memory and UTF-8 in the file. Reads turn exceptions into the default or an empty
 * list; writes and deletes let them through.
 */
#include "platform/host/file_registry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/error.h"
#include "platform/host/atomic_file.h"
#include "platform/host/host_paths.h"
#include "platform/host/store_file.h"
#include "platform/host/text_encoding.h"

namespace ve::platform {

namespace {

using Json = nlohmann::ordered_json;

// The reader and the writer below share this name and version, so a change to either affects files
// already stored.
constexpr const char* kFormatName = "ve-registry";
constexpr int kFormatVersion = 1;

// Expects a path from CanonicalKeyPath, since just case is forgiven here and not extra
// backslashes. The pointer goes into hive.keys and holds until keys are added or removed.
RegistryKeyData* FindKey(RegistryHiveData& hive, std::string_view canonical) {
  for (RegistryKeyData& key : hive.keys) {
    if (EqualsIgnoreCase(key.path, canonical))
      return &key;
  }
  return nullptr;
}

// The reference ends with the next key added, because the vector may move its elements.
RegistryKeyData& FindOrAddKey(RegistryHiveData& hive, std::string canonical) {
  if (RegistryKeyData* key = FindKey(hive, canonical))
    return *key;
  hive.keys.push_back(RegistryKeyData{std::move(canonical), {}});
  return hive.keys.back();
}

// A value written again keeps its place and its first spelling.
void Upsert(RegistryKeyData& key, RegistryValue value) {
  for (RegistryValue& existing : key.values) {
    if (EqualsIgnoreCase(existing.name, value.name)) {
      // Type, data and stored text change together. SerializeRegistryFile picks between data and
      // stored by the type, so an old one left behind could be written under the new type.
      existing.type = value.type;
      existing.data = std::move(value.data);
      existing.stored = std::move(value.stored);
      return;
    }
  }
  key.values.push_back(std::move(value));
}

// Bits of a 32-bit number as written: 0 to 0xFFFFFFFF, negative numbers down to -2^31.
std::optional<std::int32_t> DwordFromJson(const Json& data) {
  // Tested first because is_number_integer is also true for unsigned numbers. 4294967295 becomes
  // -1, the same bits as a signed number, and 4294967296 gives nothing.
  if (data.is_number_unsigned()) {
    auto number = data.get<std::uint64_t>();
    if (number > std::numeric_limits<std::uint32_t>::max())
      return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
  }
  if (data.is_number_integer()) {
    // Reached by signed numbers: -1 stays -1, and anything below -2147483648 gives nothing.
    auto number = data.get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::uint32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
  }
  return std::nullopt;
}

// What a typed read gives of a value of a type the registry does not write itself.
Variant TypedData(std::int64_t type, const Json& data) {
  if (type == kRegExpandSz && data.is_string())
    return Variant(Utf8ToWindows1252(data.get_ref<const std::string&>()));
  constexpr double kExact = 9007199254740992.0;  // 2^53: larger numbers would read rounded
  if (type == kRegQword && data.is_number_integer()) {
    // Read by its own signedness, since an unsigned number above the signed 64-bit range would
    // come out negative through int64_t.
    const double number = data.is_number_unsigned() ? static_cast<double>(data.get<std::uint64_t>())
                                                    : static_cast<double>(data.get<std::int64_t>());
    if (number <= kExact && number >= -kExact)
      return Variant(number);
  }
  // Empty data marks a value that exists but has no typed form; ReadValue then answers with its
  // default, while the stored JSON text still goes back to the file.
  return Variant();
}

// A value as the file holds it; nothing when the entry is not one the registry writes or keeps.
std::optional<RegistryValue> ValueFromJson(const Json& item) {
  // An unknown member is refused and not skipped, because it would be lost when the file is
  // written back.
  if (!detail::HasOnlyMembers(item, {"name", "type", "data"}))
    return std::nullopt;
  auto name = item.find("name");
  auto type = item.find("type");
  auto data = item.find("data");
  if (name == item.end() || type == item.end() || data == item.end())
    return std::nullopt;
  if (!name->is_string() || !type->is_number_integer())
    return std::nullopt;
  // Fetched as 64 bits and checked before it is narrowed, so a large number cannot turn into
  // another valid type.
  auto kind = type->get<std::int64_t>();
  if (kind < 0 || kind > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  RegistryValue value;
  value.name = Utf8ToWindows1252(name->get_ref<const std::string&>());
  value.type = static_cast<std::int32_t>(kind);
  if (kind == kRegSz) {
    if (!data->is_string())
      return std::nullopt;
    value.data = Variant(Utf8ToWindows1252(data->get_ref<const std::string&>()));
  } else if (kind == kRegDword) {
    std::optional<std::int32_t> number = DwordFromJson(*data);
    if (!number)
      return std::nullopt;
    value.data = Variant(*number);
  } else {
    // Kept as it was, whatever its type: the studio and its drivers store more than text and
    // 32-bit numbers.
    value.data = TypedData(kind, *data);
    // Holds the data as JSON text, which SerializeRegistryFile parses again. The replace handler
    // keeps invalid UTF-8 from raising an exception here.
    value.stored = data->dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  return value;
}

// Gives the 32 bits to store for a value of another type. Empty counts as 0 and true as 1; dates
// and text that is no number raise a type mismatch. The range runs from -2147483648 to 4294967295,
// so both signed and unsigned spellings of the same bits are accepted.
std::int32_t ToDword(const Variant& value) {
  double number = 0;
  switch (value.type()) {
    case VariantType::kEmpty:
      return 0;
    case VariantType::kBool:
      return value.ToBool() ? 1 : 0;
    case VariantType::kDateTime:
      throw PlatformError(errors::kTypeMismatch);
    case VariantType::kText: {
      std::optional<double> parsed = ParseNumber(value.ToText());
      if (!parsed)
        throw PlatformError(errors::kTypeMismatch);
      number = *parsed;
      break;
    }
    default:
      number = value.ToDouble();
      break;
  }
  if (!std::isfinite(number))
    throw PlatformError(errors::kOverflow);
  // Rounded before the range check, so a fraction at the edge is judged by its rounded value. In
  // the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
  double rounded = std::nearbyint(number);
  if (rounded < std::numeric_limits<std::int32_t>::min() ||
      rounded > std::numeric_limits<std::uint32_t>::max()) {
    throw PlatformError(errors::kOverflow);
  }
  // Converting a negative double straight to an unsigned type is undefined, so the two signs take
  // different routes. 4294967295 goes through the unsigned type and becomes -1.
  if (rounded < 0)
    return static_cast<std::int32_t>(rounded);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(rounded));
}

bool IsSameOrBelow(std::string_view path, std::string_view key) {
  if (path.size() < key.size() || !EqualsIgnoreCase(path.substr(0, key.size()), key)) {
    return false;
  }
  // The match must end at a whole part: for the key "A\B" the paths "A\B" and "A\B\C" qualify, but
  // "A\BC" does not.
  return path.size() == key.size() || path[key.size()] == '\\';
}

const char* HiveFileName(std::uint32_t hive) {
  switch (hive) {
    case kHkeyCurrentUser:
      return "HKEY_CURRENT_USER.json";
    case kHkeyLocalMachine:
      return "HKEY_LOCAL_MACHINE.json";
    default:
      // Callers must test for null: HiveFile turns it into an empty path, and WriteValue and
      // DeleteKey raise kInvalidArgument.
      return nullptr;
  }
}

// A missing, unreadable or corrupt file gives an empty hive, which is right for reads only; a
// change based on it would drop what the file holds. No lock is needed, since writers replace the
// file by a rename and a reader sees the old content or the new.
RegistryHiveData LoadHive(const std::filesystem::path& file) {
  FileContent content = ReadWholeFile(file);
  if (!content.readable)
    return {};
  return ParseRegistryFile(content.bytes);
}

}  // namespace

// Drops empty parts, so "\A\\B\" becomes "A\B". A path of nothing but backslashes becomes empty,
// which stands for the root of the hive. Case is kept as given.
std::string CanonicalKeyPath(std::string_view key) {
  std::string canonical;
  while (!key.empty()) {
    std::size_t end = key.find('\\');
    std::string_view part = key.substr(0, end);
    if (!part.empty()) {
      if (!canonical.empty())
        canonical.push_back('\\');
      canonical.append(part);
    }
    if (end == std::string_view::npos)
      break;
    key.remove_prefix(end + 1);
  }
  return canonical;
}

RegistryHiveData ParseRegistryFile(std::string_view bytes, bool* corrupt) {
  RegistryHiveData hive;
  detail::FoldedNameIndex key_index;
  // Runs parallel to hive.keys, one index of value names for each key, so a large file is read
  // without comparing each name with all before it.
  std::vector<detail::FoldedNameIndex> value_index;
  bool bad = false;
  const Json keys = detail::StoreFileEntries(bytes, kFormatName, kFormatVersion, "keys", &bad);
  // An entry that cannot be read makes the whole file corrupt: writing back only what could be
  // read would lose the rest.
  auto refuse = [&] {
    // The pointer may be null, as when LoadHive calls; the empty hive is then the only sign.
    if (corrupt)
      *corrupt = true;
    return RegistryHiveData{};
  };
  if (bad)
    return refuse();
  for (const Json& item : keys) {
    if (!detail::HasOnlyMembers(item, {"path", "values"}))
      return refuse();
    auto path = item.find("path");
    if (path == item.end() || !path->is_string())
      return refuse();
    std::string canonical =
        CanonicalKeyPath(Utf8ToWindows1252(path->get_ref<const std::string&>()));
    // A key listed twice is merged: the second entry finds the position of the first, and its
    // values join those already there.
    const auto [at, new_key] = key_index.Insert(canonical, hive.keys.size());
    if (new_key) {
      hive.keys.push_back(RegistryKeyData{std::move(canonical), {}});
      value_index.emplace_back();
    }
    auto values = item.find("values");
    // A key without a "values" member is valid and stays as a key with no values.
    if (values == item.end())
      continue;
    if (!values->is_array())
      return refuse();
    // This reference holds through the inner loop because keys are added only in the outer one.
    RegistryKeyData& key = hive.keys[at];
    for (const Json& entry : *values) {
      std::optional<RegistryValue> value = ValueFromJson(entry);
      if (!value)
        return refuse();
      // A value named again keeps its place and its first spelling.
      const auto [place, new_value] = value_index[at].Insert(value->name, key.values.size());
      if (new_value) {
        key.values.push_back(std::move(*value));
      } else {
        RegistryValue& kept = key.values[place];
        kept.type = value->type;
        kept.data = std::move(value->data);
        kept.stored = std::move(value->stored);
      }
    }
  }
  if (corrupt)
    *corrupt = false;
  return hive;
}

// Keeps the order of keys and values, and the members of each object in the order set here, so an
// unchanged hive gives the same entries again.
std::string SerializeRegistryFile(const RegistryHiveData& hive) {
  Json keys = Json::array();
  for (const RegistryKeyData& key : hive.keys) {
    Json values = Json::array();
    for (const RegistryValue& value : key.values) {
      Json entry;
      entry["name"] = Windows1252ToUtf8(value.name);
      entry["type"] = value.type;
      if (value.type == kRegDword) {
        // Written unsigned: -1 goes out as 4294967295, and DwordFromJson turns it back into -1.
        entry["data"] = static_cast<std::uint32_t>(value.data.ToInt32());
      } else if (value.type == kRegSz) {
        entry["data"] = Windows1252ToUtf8(value.data.ToText());
      } else {
        // Parsed and not written as a string, so the data returns to the file with its own JSON
        // type. Text that does not parse is written as null.
        Json stored = Json::parse(value.stored, nullptr, /*allow_exceptions=*/false);
        entry["data"] = stored.is_discarded() ? Json() : std::move(stored);
      }
      values.push_back(std::move(entry));
    }
    Json item;
    item["path"] = Windows1252ToUtf8(key.path);
    item["values"] = std::move(values);
    keys.push_back(std::move(item));
  }
  return detail::StoreFileText(kFormatName, kFormatVersion, "keys", std::move(keys));
}

FileRegistry::FileRegistry() : FileRegistry(DefaultRegistryFolder()) {}

FileRegistry::FileRegistry(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path FileRegistry::HiveFile(std::uint32_t hive) const {
  const char* name = HiveFileName(hive);
  // An empty path tells the callers that there is no folder or no such hive.
  if (folder_.empty() || name == nullptr)
    return {};
  return folder_ / name;
}

// Finds one value in a freshly parsed hive and converts it to the type of default_value, so the
// default also decides what type the caller gets. An exception on the way, a failed conversion
// included, ends in the default.
Variant FileRegistry::ReadValue(std::uint32_t hive, std::string_view key,
                                std::string_view value_name, const Variant& default_value) {
  try {
    std::filesystem::path file = HiveFile(hive);
    if (file.empty())
      return default_value;
    RegistryHiveData data = LoadHive(file);
    RegistryKeyData* found = FindKey(data, CanonicalKeyPath(key));
    if (found == nullptr)
      return default_value;
    for (const RegistryValue& value : found->values) {
      if (EqualsIgnoreCase(value.name, value_name)) {
        if (value.data.IsEmpty())
          return default_value;  // data a typed read cannot give
        return value.data.ConvertToTypeOf(default_value);
      }
    }
  } catch (const std::exception&) {
    // A read never fails: whatever went wrong reads as missing.
  }
  return default_value;
}

void FileRegistry::WriteValue(std::uint32_t hive, std::string_view key, const Variant& value_name,
                              const Variant& value, std::int32_t type) {
  if (HiveFileName(hive) == nullptr)
    throw PlatformError(errors::kInvalidArgument);
  // The entry is built and checked before the lock is taken, so a wrong type or an overflow leaves
  // the folder untouched.
  RegistryValue entry;
  entry.name = value_name.ToText();
  entry.type = type;
  if (type == kRegSz) {
    entry.data = Variant(value.ToText());
  } else if (type == kRegDword) {
    entry.data = Variant(ToDword(value));
  } else {
    throw PlatformError(errors::kInvalidArgument);
  }

  FolderLock lock(folder_);  // raises when there is no folder to keep the hive in
  std::filesystem::path file = HiveFile(hive);
  bool corrupt = false;
  // Read under the lock, because a change made by another program between an earlier read and this
  // write would be lost.
  RegistryHiveData data = ParseRegistryFile(detail::ReadStoreForChange(file), &corrupt);
  // A corrupt file has parsed as an empty hive, so the write below starts again with just the new
  // value. The old file must be dealt with before that write replaces it.
  if (corrupt)
    detail::SetAsideCorrupt(file);
  Upsert(FindOrAddKey(data, CanonicalKeyPath(key)), std::move(entry));
  WriteFileAtomically(file, SerializeRegistryFile(data));
}

// Returns copies, since the parsed hive ends with the call. Values without a typed form are
// included with empty data, although ReadValue answers them with its default.
std::vector<RegistryValue> FileRegistry::ReadAllValues(std::uint32_t hive, std::string_view key) {
  try {
    std::filesystem::path file = HiveFile(hive);
    if (file.empty())
      return {};
    RegistryHiveData data = LoadHive(file);
    if (RegistryKeyData* found = FindKey(data, CanonicalKeyPath(key)))
      return found->values;
  } catch (const std::exception&) {
    // As ReadValue: unreadable reads as missing.
  }
  return {};
}

void FileRegistry::DeleteKey(std::uint32_t hive, std::string_view key) {
  if (HiveFileName(hive) == nullptr)
    throw PlatformError(errors::kInvalidArgument);
  // Reduced first, so that a path such as "\" is also recognised as the root below. An empty path
  // would otherwise reach the matching step as a key.
  std::string canonical = CanonicalKeyPath(key);
  // The root of a hive cannot be deleted.
  if (canonical.empty())
    throw PlatformError(errors::kInvalidArgument);
  std::filesystem::path file = HiveFile(hive);
  std::error_code error;
  // Looked at before the lock, because FolderLock would create the folder and its ".lock" file
  // just to delete nothing.
  if (file.empty() || !std::filesystem::exists(file, error))
    return;  // nothing stored
  FolderLock lock(folder_);
  bool corrupt = false;
  RegistryHiveData data = ParseRegistryFile(detail::ReadStoreForChange(file), &corrupt);
  if (corrupt)
    return;  // nothing readable is there to delete; leave the file as it is
  // Keys are a flat list in which a subkey is an entry of its own, so everything below the key
  // must be matched by its path or it would outlive its parent.
  auto removed = std::remove_if(data.keys.begin(), data.keys.end(), [&](const RegistryKeyData& k) {
    return IsSameOrBelow(k.path, canonical);
  });
  // No key matched, so the file is not rewritten.
  if (removed == data.keys.end())
    return;
  data.keys.erase(removed, data.keys.end());
  WriteFileAtomically(file, SerializeRegistryFile(data));
}

}  // namespace ve::platform
