/*
 * Keeps the editor's settings as values below kAddInKey in the current user's registry. A getter
 * passes ReadValue a default and converts the result; its New counterpart writes under the same
 * name, so the two must be changed together. The page setup and the two histories have subkeys of
 * their own. The constructor reads the histories into memory and StoreHistories puts them back, so
 * changes to them are lost if it is not called.
 */
#include "shell/var_editor.h"

#include <string>

#include "platform/host/registry.h"
#include "platform/host/tools.h"

namespace ve::shell {

namespace {

using platform::kHkeyCurrentUser;
using platform::kRegDword;
using platform::kRegSz;
using platform::Variant;

// The subkey constants begin with a backslash, so plain joining gives the full path.
std::string Subkey(std::string_view subkey) {
  return std::string(kAddInKey) + std::string(subkey);
}

void LoadHistory(platform::Registry& registry, std::string_view subkey,
                 editor::HistoryCollection& history) {
  // The outer try covers listing the key and the inner one a single value, so one bad value costs
  // one entry and not the rest.
  try {
    for (const platform::RegistryValue& value :
         registry.ReadAllValues(kHkeyCurrentUser, Subkey(subkey))) {
      try {
        // Entries are stored most recent first; appending keeps the listed order, while adding at
        // the front would turn it round.
        history.Add(value.data.ToText(), /*as_first=*/false);  // a duplicate is dropped
      } catch (const std::exception&) {
        // An unreadable value only leaves the history shorter.
      }
    }
  } catch (const std::exception&) {
    // Nor does a key that cannot be read stop the add-in.
  }
}

void StoreHistory(platform::Tools& tools, std::string_view subkey,
                  const editor::HistoryCollection& history) {
  platform::Registry& registry = tools.Registry();
  const std::string key = Subkey(subkey);
  // Without this a history that shrank from 8 to 3 entries would keep the old values 4 to 8 beside
  // the new 1 to 3. For an empty history the key is deleted and no value is written.
  registry.DeleteKey(kHkeyCurrentUser, key);
  // Min takes doubles, hence the casts: 14 entries give 10, 3 entries give 3.
  const int count = static_cast<int>(
      tools.Min({static_cast<double>(kMaxHistoryEntries), static_cast<double>(history.Count())}));
  // Items count from 1, and the same index serves as the value's name.
  for (int i = 1; i <= count; ++i) {
    registry.WriteValue(kHkeyCurrentUser, key, Variant(static_cast<std::int32_t>(i)),
                        Variant(history.Item(i)), kRegSz);
  }
}

}  // namespace

CVarEditor::CVarEditor(platform::Tools& tools) : tools_(tools) {
  LoadHistory(tools_.Registry(), kSearchMruSubkey, search_mru_);
  LoadHistory(tools_.Registry(), kReplaceMruSubkey, replace_mru_);
}

// Definitions are written on a single line until the user has chosen another layout.
std::int32_t CVarEditor::ObjectFormat() const {
  return tools_.Registry()
      .ReadValue(kHkeyCurrentUser, kAddInKey, "ObjectFormat", Variant(kObjectFormatSingleLine))
      .ToInt32();
}

void CVarEditor::NewObjectFormat(std::int32_t format) {
  tools_.Registry().WriteValue(kHkeyCurrentUser, kAddInKey, Variant("ObjectFormat"),
                               Variant(format), kRegDword);
}

// Backups count as switched on until a stored value says otherwise.
bool CVarEditor::BackUp() {
  return tools_.Registry().ReadValue(kHkeyCurrentUser, kAddInKey, "BackUp", Variant(true)).ToBool();
}

void CVarEditor::NewBackUp(bool backup) {
  tools_.Registry().WriteValue(kHkeyCurrentUser, kAddInKey, Variant("BackUp"), Variant(backup),
                               kRegDword);
}

// The three values are read one by one, so each falls back on its own: a stored name without a
// size gives that name at 10 points.
platform::Font CVarEditor::Font() {
  platform::Registry& registry = tools_.Registry();
  platform::Font font;
  font.name =
      registry.ReadValue(kHkeyCurrentUser, kAddInKey, "FontName", Variant("Courier New")).ToText();
  font.size = registry.ReadValue(kHkeyCurrentUser, kAddInKey, "FontSize", Variant(10.0)).ToDouble();
  font.bold = registry.ReadValue(kHkeyCurrentUser, kAddInKey, "FontBold", Variant(false)).ToBool();
  return font;
}

void CVarEditor::NewFont(const platform::Font& font) {
  platform::Registry& registry = tools_.Registry();
  registry.WriteValue(kHkeyCurrentUser, kAddInKey, Variant("FontName"), Variant(font.name), kRegSz);
  registry.WriteValue(kHkeyCurrentUser, kAddInKey, Variant("FontSize"), Variant(font.size),
                      kRegDword);
  registry.WriteValue(kHkeyCurrentUser, kAddInKey, Variant("FontBold"), Variant(font.bold),
                      kRegDword);
}

// Margins are read as 32-bit and line counts as 16-bit numbers, to suit the record's fields. The
// value names are spelled as in NewPageSetup, "HeadlineCount" with a small l although the field is
// HeadLineCount.
CPageSetup CVarEditor::PageSetup() const {
  platform::Registry& registry = tools_.Registry();
  const std::string key = Subkey(kPageSetupSubkey);
  const auto read_long = [&](const char* name, std::int32_t fallback) {
    return registry.ReadValue(kHkeyCurrentUser, key, name, Variant(fallback)).ToInt32();
  };
  const auto read_short = [&](const char* name, std::int16_t fallback) {
    return registry.ReadValue(kHkeyCurrentUser, key, name, Variant(fallback)).ToInt16();
  };
  const auto read_text = [&](const char* name) {
    return registry.ReadValue(kHkeyCurrentUser, key, name, Variant("")).ToText();
  };
  CPageSetup setup;
  setup.TopMargin = read_long("TopMargin", 2000);
  setup.LeftMargin = read_long("LeftMargin", 2500);
  setup.RightMargin = read_long("RightMargin", 2000);
  setup.BottomMargin = read_long("BottomMargin", 2000);
  setup.Headline = read_text("Headline");
  setup.HeadLineCount = read_short("HeadlineCount", 3);
  setup.Footline = read_text("Footline");
  setup.FootlineCount = read_short("FootlineCount", 3);
  return setup;
}

// Eight values are stored; the record's counters are not among them, which is why PageSetup hands
// them back as 0.
void CVarEditor::NewPageSetup(const CPageSetup& setup) {
  platform::Registry& registry = tools_.Registry();
  const std::string key = Subkey(kPageSetupSubkey);
  const auto write = [&](const char* name, const Variant& value, std::int32_t type) {
    registry.WriteValue(kHkeyCurrentUser, key, Variant(name), value, type);
  };
  write("TopMargin", Variant(setup.TopMargin), kRegDword);
  write("LeftMargin", Variant(setup.LeftMargin), kRegDword);
  write("RightMargin", Variant(setup.RightMargin), kRegDword);
  write("BottomMargin", Variant(setup.BottomMargin), kRegDword);
  write("Headline", Variant(setup.Headline), kRegSz);
  write("HeadlineCount", Variant(setup.HeadLineCount), kRegDword);
  write("Footline", Variant(setup.Footline), kRegSz);
  write("FootlineCount", Variant(setup.FootlineCount), kRegDword);
}

// The search history goes first; an error there leaves the replace history unwritten.
void CVarEditor::StoreHistories() {
  StoreHistory(tools_, kSearchMruSubkey, search_mru_);
  StoreHistory(tools_, kReplaceMruSubkey, replace_mru_);
}

}  // namespace ve::shell
