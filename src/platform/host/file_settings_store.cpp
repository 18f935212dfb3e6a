#include "platform/host/file_settings_store.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/error.h"
#include "platform/host/atomic_file.h"
#include "platform/host/host_paths.h"
#include "platform/host/store_file.h"
#include "platform/host/text_encoding.h"

namespace ve::platform {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr const char* kFormatName = "ve-settings";
constexpr int kFormatVersion = 1;
// Longer names are cut and completed by a hash, to stay within the file system's name limit.
constexpr std::size_t kMaxNameLength = 200;
constexpr std::size_t kKeptNameLength = 180;

const char* KindName(VariantType type) {
  switch (type) {
    case VariantType::kInt16:
      return "int16";
    case VariantType::kInt32:
      return "int32";
    case VariantType::kDouble:
      return "double";
    case VariantType::kBool:
      return "bool";
    case VariantType::kDateTime:
      return "datetime";
    default:
      return "text";
  }
}

template <typename Integer>
std::optional<Variant> IntegerFromJson(const Json& value) {
  if (!value.is_number_integer())
    return std::nullopt;
  if (value.is_number_unsigned()) {
    auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) {
      return std::nullopt;
    }
    return Variant(static_cast<Integer>(number));
  }
  auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<Integer>::min() ||
      number > std::numeric_limits<Integer>::max()) {
    return std::nullopt;
  }
  return Variant(static_cast<Integer>(number));
}

std::optional<Variant> ValueFromJson(std::string_view kind, const Json& value) {
  if (kind == "text") {
    if (!value.is_string())
      return std::nullopt;
    return Variant(Utf8ToWindows1252(value.get_ref<const std::string&>()));
  }
  if (kind == "int16")
    return IntegerFromJson<std::int16_t>(value);
  if (kind == "int32")
    return IntegerFromJson<std::int32_t>(value);
  if (kind == "double") {
    // A number beyond the range of a double parses as infinite, which no file can hold again.
    if (!value.is_number() || !std::isfinite(value.get<double>()))
      return std::nullopt;
    return Variant(value.get<double>());
  }
  if (kind == "bool") {
    if (!value.is_boolean())
      return std::nullopt;
    return Variant(value.get<bool>());
  }
  if (kind == "datetime") {
    if (!value.is_string())
      return std::nullopt;
    std::optional<DateTime> date = DateTime::Parse(value.get_ref<const std::string&>());
    if (!date)
      return std::nullopt;
    return Variant(*date);
  }
  return std::nullopt;
}

OrderedJson ValueToJson(const Variant& value) {
  switch (value.type()) {
    case VariantType::kInt16:
      return value.ToInt16();
    case VariantType::kInt32:
      return value.ToInt32();
    case VariantType::kDouble:
      return value.ToDouble();
    case VariantType::kBool:
      return value.ToBool();
    default:
      return Windows1252ToUtf8(value.ToText());
  }
}

SettingsSection* FindSection(SettingsFileData& data, std::string_view name) {
  for (SettingsSection& section : data.sections) {
    if (EqualsIgnoreCase(section.name, name))
      return &section;
  }
  return nullptr;
}

SettingsSection& FindOrAddSection(SettingsFileData& data, std::string_view name) {
  if (SettingsSection* section = FindSection(data, name))
    return *section;
  data.sections.push_back(SettingsSection{std::string(name), {}});
  return data.sections.back();
}

// A key written again keeps its place and its first spelling.
void Upsert(SettingsSection& section, std::string_view key, Variant value) {
  for (SettingsEntry& entry : section.entries) {
    if (EqualsIgnoreCase(entry.key, key)) {
      entry.value = std::move(value);
      return;
    }
  }
  section.entries.push_back(SettingsEntry{std::string(key), std::move(value)});
}

// What the file keeps of a written value: the empty value as the empty text; a number that no
// file can hold is refused.
Variant StoredForm(const Variant& value) {
  if (value.IsEmpty())
    return Variant(std::string());
  if (value.type() == VariantType::kDouble && !std::isfinite(value.ToDouble())) {
    throw PlatformError(errors::kOverflow);
  }
  return value;
}

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

SettingsFileData ParseSettingsFile(std::string_view bytes, bool* corrupt) {
  SettingsFileData data;
  detail::FoldedNameIndex section_index;
  std::vector<detail::FoldedNameIndex> key_index;
  const Json sections = detail::StoreFileEntries(bytes, "sections", corrupt);
  for (const Json& item : sections) {
    if (!item.is_object())
      continue;
    auto name = item.find("name");
    if (name == item.end() || !name->is_string())
      continue;
    std::string section_name = Utf8ToWindows1252(name->get_ref<const std::string&>());
    const auto [at, new_section] = section_index.Insert(section_name, data.sections.size());
    if (new_section) {
      data.sections.push_back(SettingsSection{std::move(section_name), {}});
      key_index.emplace_back();
    }
    SettingsSection& section = data.sections[at];
    auto entries = item.find("entries");
    if (entries == item.end() || !entries->is_array())
      continue;
    for (const Json& entry : *entries) {
      if (!entry.is_object())
        continue;
      auto key = entry.find("key");
      auto kind = entry.find("type");
      auto value = entry.find("value");
      if (key == entry.end() || kind == entry.end() || value == entry.end())
        continue;
      if (!key->is_string() || !kind->is_string())
        continue;
      std::optional<Variant> parsed = ValueFromJson(kind->get_ref<const std::string&>(), *value);
      if (!parsed)
        continue;
      // A key named again keeps its place and its first spelling.
      std::string key_name = Utf8ToWindows1252(key->get_ref<const std::string&>());
      const auto [place, new_key] = key_index[at].Insert(key_name, section.entries.size());
      if (new_key) {
        section.entries.push_back(SettingsEntry{std::move(key_name), std::move(*parsed)});
      } else {
        section.entries[place].value = std::move(*parsed);
      }
    }
  }
  return data;
}

std::string SerializeSettingsFile(const SettingsFileData& data) {
  OrderedJson sections = OrderedJson::array();
  for (const SettingsSection& section : data.sections) {
    OrderedJson entries = OrderedJson::array();
    for (const SettingsEntry& entry : section.entries) {
      OrderedJson item;
      item["key"] = Windows1252ToUtf8(entry.key);
      item["type"] = KindName(entry.value.type());
      item["value"] = ValueToJson(entry.value);
      entries.push_back(std::move(item));
    }
    OrderedJson item;
    item["name"] = Windows1252ToUtf8(section.name);
    item["entries"] = std::move(entries);
    sections.push_back(std::move(item));
  }
  return detail::StoreFileText(kFormatName, kFormatVersion, "sections", std::move(sections));
}

std::string SettingsFileName(std::string_view project_name) {
  std::string folded = FoldCase(project_name);
  std::string safe;
  for (std::size_t i = 0; i < folded.size(); ++i) {
    auto byte = static_cast<unsigned char>(folded[i]);
    bool plain = (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-' ||
                 byte == '_' || byte == ' ' || (byte == '.' && i > 0);
    if (plain) {
      safe.push_back(static_cast<char>(byte));
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      safe.append(escaped);
    }
  }
  if (safe.empty())
    safe = "%";  // no name made of bytes escapes to a lone "%"
  if (safe.size() > kMaxNameLength) {
    char hash[24];
    std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(Fnv1a(safe)));
    safe = safe.substr(0, kKeptNameLength) + hash;
  }
  return safe + ".json";
}

FileSettingsStore::FileSettingsStore() : FileSettingsStore(DefaultSettingsFolder()) {}

FileSettingsStore::FileSettingsStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path FileSettingsStore::ProjectFile(std::string_view project_name) const {
  if (folder_.empty())
    return {};
  return folder_ / SettingsFileName(project_name);
}

std::int32_t FileSettingsStore::Open(std::string_view project_name) {
  while (handles_.count(next_handle_) != 0 || next_handle_ <= 0) {
    next_handle_ = next_handle_ == std::numeric_limits<std::int32_t>::max() ? 1 : next_handle_ + 1;
  }
  std::int32_t handle = next_handle_;
  next_handle_ = handle == std::numeric_limits<std::int32_t>::max() ? 1 : handle + 1;
  handles_.emplace(handle, ProjectFile(project_name));
  return handle;
}

void FileSettingsStore::Close(std::int32_t handle) {
  if (handles_.erase(handle) == 0)
    throw PlatformError(errors::kBadFileNameOrNumber);
}

const std::filesystem::path& FileSettingsStore::FileOf(std::int32_t handle) const {
  auto found = handles_.find(handle);
  if (found == handles_.end())
    throw PlatformError(errors::kBadFileNameOrNumber);
  return found->second;
}

Variant FileSettingsStore::Read(std::int32_t handle, std::string_view section, std::string_view key,
                                const Variant& default_value) {
  try {
    auto found = handles_.find(handle);
    if (found == handles_.end() || found->second.empty())
      return default_value;
    FileContent content = ReadWholeFile(found->second);
    if (!content.readable)
      return default_value;
    SettingsFileData data = ParseSettingsFile(content.bytes);
    SettingsSection* stored = FindSection(data, section);
    if (stored == nullptr)
      return default_value;
    for (const SettingsEntry& entry : stored->entries) {
      if (EqualsIgnoreCase(entry.key, key))
        return entry.value.ConvertToTypeOf(default_value);
    }
  } catch (const std::exception&) {
    // A read never fails: whatever went wrong reads as missing.
  }
  return default_value;
}

void FileSettingsStore::Write(std::int32_t handle, std::string_view section, std::string_view key,
                              const Variant& value) {
  const std::filesystem::path& file = FileOf(handle);
  Variant stored = StoredForm(value);
  FolderLock lock(folder_);  // raises when there is no folder to keep the store in
  bool corrupt = false;
  SettingsFileData data = ParseSettingsFile(detail::ReadStoreForChange(file), &corrupt);
  if (corrupt)
    detail::SetAsideCorrupt(file);
  Upsert(FindOrAddSection(data, section), key, std::move(stored));
  WriteFileAtomically(file, SerializeSettingsFile(data));
}

void FileSettingsStore::DeleteSection(std::int32_t handle, std::string_view section) {
  const std::filesystem::path& file = FileOf(handle);
  std::error_code error;
  if (file.empty() || !std::filesystem::exists(file, error))
    return;  // nothing stored
  FolderLock lock(folder_);
  bool corrupt = false;
  SettingsFileData data = ParseSettingsFile(detail::ReadStoreForChange(file), &corrupt);
  if (corrupt)
    return;  // nothing readable is there to delete; leave the file as it is
  auto removed =
      std::remove_if(data.sections.begin(), data.sections.end(),
                     [&](const SettingsSection& s) { return EqualsIgnoreCase(s.name, section); });
  if (removed == data.sections.end())
    return;
  data.sections.erase(removed, data.sections.end());
  WriteFileAtomically(file, SerializeSettingsFile(data));
}

}  // namespace ve::platform
