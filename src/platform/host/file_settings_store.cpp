#include "platform/host/file_settings_store.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include <sys/stat.h>

#include "platform/error.h"
#include "platform/host/atomic_file.h"
#include "platform/host/host_paths.h"
#include "platform/host/store_file.h"
#include "platform/host/text_encoding.h"

namespace ve::platform {

namespace {

using Json = nlohmann::ordered_json;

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

bool IsKnownKind(std::string_view kind) {
  for (const char* known : {"text", "int16", "int32", "double", "bool", "datetime"}) {
    if (kind == known)
      return true;
  }
  return false;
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

Json ValueToJson(const Variant& value) {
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

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// An entry as the file holds it; nothing when it is not one the store writes or keeps.
std::optional<SettingsEntry> EntryFromJson(const Json& item) {
  if (!detail::HasOnlyMembers(item, {"key", "type", "value"}))
    return std::nullopt;
  auto key = item.find("key");
  auto kind = item.find("type");
  auto value = item.find("value");
  if (key == item.end() || kind == item.end() || value == item.end())
    return std::nullopt;
  if (!key->is_string() || !kind->is_string())
    return std::nullopt;
  SettingsEntry entry{Utf8ToWindows1252(key->get_ref<const std::string&>()), Variant()};
  const std::string& kind_name = kind->get_ref<const std::string&>();
  if (kind_name.empty())
    return std::nullopt;  // a kept entry is told from a known one by its kind's name
  if (!IsKnownKind(kind_name)) {
    // Kept as it was: another program's kind of value is no reason to lose it.
    entry.stored_kind = kind_name;
    entry.stored_value = value->dump(-1, ' ', false, Json::error_handler_t::replace);
    return entry;
  }
  std::optional<Variant> parsed = ValueFromJson(kind_name, *value);
  if (!parsed)
    return std::nullopt;
  entry.value = std::move(*parsed);
  return entry;
}

}  // namespace

SettingsFileData ParseSettingsFile(std::string_view bytes, bool* corrupt) {
  SettingsFileData data;
  detail::FoldedNameIndex section_index;
  std::vector<detail::FoldedNameIndex> key_index;
  bool bad = false;
  const Json sections =
      detail::StoreFileEntries(bytes, kFormatName, kFormatVersion, "sections", &bad);
  // An entry that cannot be read makes the whole file corrupt: writing back only what could be
  // read would lose the rest.
  auto refuse = [&] {
    if (corrupt)
      *corrupt = true;
    return SettingsFileData{};
  };
  if (bad)
    return refuse();
  for (const Json& item : sections) {
    if (!detail::HasOnlyMembers(item, {"name", "entries"}))
      return refuse();
    auto name = item.find("name");
    if (name == item.end() || !name->is_string())
      return refuse();
    std::string section_name = Utf8ToWindows1252(name->get_ref<const std::string&>());
    const auto [at, new_section] = section_index.Insert(section_name, data.sections.size());
    if (new_section) {
      data.sections.push_back(SettingsSection{std::move(section_name), {}});
      key_index.emplace_back();
    }
    SettingsSection& section = data.sections[at];
    auto entries = item.find("entries");
    if (entries == item.end())
      continue;
    if (!entries->is_array())
      return refuse();
    for (const Json& entry : *entries) {
      std::optional<SettingsEntry> parsed = EntryFromJson(entry);
      if (!parsed)
        return refuse();
      // A key named again keeps its place and its first spelling.
      const auto [place, new_key] = key_index[at].Insert(parsed->key, section.entries.size());
      if (new_key) {
        section.entries.push_back(std::move(*parsed));
      } else {
        parsed->key = std::move(section.entries[place].key);
        section.entries[place] = std::move(*parsed);
      }
    }
  }
  if (corrupt)
    *corrupt = false;
  return data;
}

std::string SerializeSettingsFile(const SettingsFileData& data) {
  Json sections = Json::array();
  for (const SettingsSection& section : data.sections) {
    Json entries = Json::array();
    for (const SettingsEntry& entry : section.entries) {
      Json item;
      item["key"] = Windows1252ToUtf8(entry.key);
      if (entry.stored_kind.empty()) {
        item["type"] = KindName(entry.value.type());
        item["value"] = ValueToJson(entry.value);
      } else {
        Json stored = Json::parse(entry.stored_value, nullptr, /*allow_exceptions=*/false);
        item["type"] = entry.stored_kind;
        item["value"] = stored.is_discarded() ? Json() : std::move(stored);
      }
      entries.push_back(std::move(item));
    }
    Json item;
    item["name"] = Windows1252ToUtf8(section.name);
    item["entries"] = std::move(entries);
    sections.push_back(std::move(item));
  }
  return detail::StoreFileText(kFormatName, kFormatVersion, "sections", std::move(sections));
}

SettingsSection* FindSettingsSection(SettingsFileData& data, std::string_view name) {
  for (SettingsSection& section : data.sections) {
    if (EqualsIgnoreCase(section.name, name))
      return &section;
  }
  return nullptr;
}

void PutSettingsEntry(SettingsFileData& data, std::string_view section, std::string_view key,
                      Variant stored) {
  SettingsSection* target = FindSettingsSection(data, section);
  if (target == nullptr)
    target = &data.sections.emplace_back(SettingsSection{std::string(section), {}});
  for (SettingsEntry& entry : target->entries) {
    if (EqualsIgnoreCase(entry.key, key)) {
      entry = SettingsEntry{std::move(entry.key), std::move(stored)};
      return;
    }
  }
  target->entries.push_back(SettingsEntry{std::string(key), std::move(stored)});
}

Variant StoredSettingsValue(const Variant& value) {
  if (value.IsEmpty())
    return Variant(std::string());
  if (value.type() == VariantType::kDouble && !std::isfinite(value.ToDouble())) {
    throw PlatformError(errors::kOverflow);
  }
  return value;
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

// What a file held when it was last read or written: the sections with an index of their names
// and of the names of their keys, and the file's identity at that time.
struct FileSettingsStore::Contents {
  struct Stamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified = 0;  // nanoseconds
    long long changed = 0;
    bool operator==(const Stamp&) const = default;
  };
  static Stamp StampOf(const std::filesystem::path& file) {
    struct stat info {};
    if (file.empty() || ::stat(file.c_str(), &info) != 0)
      return {};
    return {true,
            info.st_dev,
            info.st_ino,
            info.st_size,
            info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec,
            info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec};
  }

  Stamp stamp;
  bool readable = false;  // false also before the first read
  bool corrupt = false;
  SettingsFileData data;
  detail::FoldedNameIndex sections;
  std::vector<detail::FoldedNameIndex> keys;

  void Index() {
    sections = {};
    keys.assign(data.sections.size(), {});
    for (std::size_t s = 0; s < data.sections.size(); ++s) {
      sections.Insert(data.sections[s].name, s);
      const std::vector<SettingsEntry>& entries = data.sections[s].entries;
      for (std::size_t e = 0; e < entries.size(); ++e)
        keys[s].Insert(entries[e].key, e);
    }
  }
  const SettingsEntry* Find(std::string_view section, std::string_view key) const {
    std::optional<std::size_t> at = sections.Find(section);
    if (!at)
      return nullptr;
    std::optional<std::size_t> place = keys[*at].Find(key);
    return place ? &data.sections[*at].entries[*place] : nullptr;
  }
};

FileSettingsStore::FileSettingsStore() : FileSettingsStore(DefaultSettingsFolder()) {}

FileSettingsStore::FileSettingsStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

FileSettingsStore::~FileSettingsStore() = default;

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
  handles_.emplace(handle, Handle{ProjectFile(project_name)});
  return handle;
}

void FileSettingsStore::Close(std::int32_t handle) {
  auto found = handles_.find(handle);
  if (found == handles_.end())
    throw PlatformError(errors::kBadFileNameOrNumber);
  const std::filesystem::path file = std::move(found->second.file);
  handles_.erase(found);
  const bool still_open = std::any_of(handles_.begin(), handles_.end(),
                                      [&](const auto& open) { return open.second.file == file; });
  if (!still_open)
    files_.erase(file);
}

FileSettingsStore::Handle& FileSettingsStore::HandleOf(std::int32_t handle) {
  auto found = handles_.find(handle);
  if (found == handles_.end())
    throw PlatformError(errors::kBadFileNameOrNumber);
  return found->second;
}

void FileSettingsStore::Load(Contents& contents, const std::filesystem::path& file) {
  ++parse_count_;
  // The identity before the bytes: a replacement in between then only causes another read.
  contents.stamp = Contents::StampOf(file);
  FileContent content = ReadWholeFile(file);
  contents.readable = !content.exists || content.readable;
  contents.corrupt = false;
  contents.data =
      contents.readable ? ParseSettingsFile(content.bytes, &contents.corrupt) : SettingsFileData{};
  contents.Index();
}

FileSettingsStore::Contents& FileSettingsStore::Loaded(Handle& handle) {
  std::unique_ptr<Contents>& contents = files_[handle.file];
  if (!contents) {
    contents = std::make_unique<Contents>();
    Load(*contents, handle.file);
  } else if (!handle.used &&
             !(contents->readable && contents->stamp == Contents::StampOf(handle.file))) {
    Load(*contents, handle.file);
  }
  handle.used = true;
  return *contents;
}

FileSettingsStore::Contents& FileSettingsStore::ForChange(Handle& handle) {
  Contents& contents = Loaded(handle);
  if (contents.readable && contents.stamp == Contents::StampOf(handle.file))
    return contents;
  ++parse_count_;
  contents.stamp = Contents::StampOf(handle.file);
  contents.readable = false;
  const std::string bytes = detail::ReadStoreForChange(handle.file);
  contents.data = ParseSettingsFile(bytes, &contents.corrupt);
  contents.readable = true;
  contents.Index();
  return contents;
}

void FileSettingsStore::Replace(Contents& contents, const std::filesystem::path& file,
                                SettingsFileData data) {
  contents.data = std::move(data);
  contents.Index();
  contents.stamp = Contents::StampOf(file);
  contents.readable = true;
  contents.corrupt = false;
}

Variant FileSettingsStore::Read(std::int32_t handle, std::string_view section, std::string_view key,
                                const Variant& default_value) {
  try {
    auto found = handles_.find(handle);
    if (found == handles_.end() || found->second.file.empty())
      return default_value;
    const SettingsEntry* entry = Loaded(found->second).Find(section, key);
    // An entry kept in a kind the store does not know gives the default, too.
    if (entry == nullptr || !entry->stored_kind.empty())
      return default_value;
    return entry->value.ConvertToTypeOf(default_value);
  } catch (const std::exception&) {
    // A read never fails: whatever went wrong reads as missing.
  }
  return default_value;
}

void FileSettingsStore::Write(std::int32_t handle, std::string_view section, std::string_view key,
                              const Variant& value) {
  Handle& open = HandleOf(handle);
  Variant stored = StoredSettingsValue(value);
  FolderLock lock(folder_);  // raises when there is no folder to keep the store in
  Contents& contents = ForChange(open);
  if (contents.corrupt) {
    detail::SetAsideCorrupt(open.file);
    Replace(contents, open.file, {});
  }
  SettingsFileData data = contents.data;
  PutSettingsEntry(data, section, key, std::move(stored));
  WriteFileAtomically(open.file, SerializeSettingsFile(data));
  Replace(contents, open.file, std::move(data));
}

void FileSettingsStore::DeleteSection(std::int32_t handle, std::string_view section) {
  Handle& open = HandleOf(handle);
  std::error_code error;
  if (open.file.empty() || !std::filesystem::exists(open.file, error))
    return;  // nothing stored
  FolderLock lock(folder_);
  Contents& contents = ForChange(open);
  if (contents.corrupt)
    return;  // nothing readable is there to delete; leave the file as it is
  std::optional<std::size_t> at = contents.sections.Find(section);
  if (!at)
    return;
  SettingsFileData data = contents.data;
  data.sections.erase(data.sections.begin() + static_cast<std::ptrdiff_t>(*at));
  WriteFileAtomically(open.file, SerializeSettingsFile(data));
  Replace(contents, open.file, std::move(data));
}

std::vector<std::string> FileSettingsStore::SectionKeys(std::int32_t handle,
                                                        std::string_view section) {
  std::vector<std::string> keys;
  try {
    auto found = handles_.find(handle);
    if (found == handles_.end() || found->second.file.empty())
      return keys;
    const Contents& contents = Loaded(found->second);
    if (std::optional<std::size_t> at = contents.sections.Find(section)) {
      for (const SettingsEntry& entry : contents.data.sections[*at].entries)
        keys.push_back(entry.key);
    }
  } catch (const std::exception&) {
    // Like a read: whatever went wrong lists no keys.
    keys.clear();
  }
  return keys;
}

}  // namespace ve::platform
