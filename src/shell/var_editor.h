#pragma once

// The editor settings object: every property reads or writes the user's registry on each
// access, so a value written by the settings dialog is seen at once by every reader. Only the
// search and replace histories live in memory: loaded when the object is made, written back by
// StoreHistories when the add-in shuts down.

#include <cstdint>
#include <string_view>

#include "editor/editor_settings.h"
#include "editor/history.h"
#include "platform/font.h"
#include "shell/page_setup.h"

namespace ve::platform {
class Tools;
}

namespace ve::shell {

// The add-in's key below the current user's root and its subkeys.
inline constexpr std::string_view kAddInKey =
    "Software\\Kalmera GmbH\\Zentaro\\4.0\\Components\\RI4VuvurozoZoravi";
inline constexpr std::string_view kPageSetupSubkey = "\\PageSetup";
inline constexpr std::string_view kSearchMruSubkey = "\\SearchMRU";
inline constexpr std::string_view kReplaceMruSubkey = "\\ReplaceMRU";

// At most this many entries of each history are stored.
inline constexpr int kMaxHistoryEntries = 10;

// Layouts of written definitions.
inline constexpr std::int32_t kObjectFormatMultiLineFormatted = 0;
inline constexpr std::int32_t kObjectFormatSingleLine = 1;
inline constexpr std::int32_t kObjectFormatMultiLineUnformatted = 2;

class CVarEditor final : public editor::EditorSettings {
 public:
  // Loads both histories; a missing key, an unreadable value or a duplicate entry (letter case
  // ignored) only leaves a history shorter. `tools` must outlive the object.
  explicit CVarEditor(platform::Tools& tools);
  CVarEditor(const CVarEditor&) = delete;
  CVarEditor& operator=(const CVarEditor&) = delete;

  // The histories, most recent first; callers change them in place.
  editor::HistoryCollection& SearchMRU() override { return search_mru_; }
  editor::HistoryCollection& ReplaceMRU() override { return replace_mru_; }

  std::int32_t ObjectFormat() const;
  void NewObjectFormat(std::int32_t format);
  bool BackUp() override;
  void NewBackUp(bool backup);
  // A new font object on each read: name, size and bold from the registry, everything else the
  // font's defaults.
  platform::Font Font() override;
  void NewFont(const platform::Font& font);
  // A new record on each read, the counters 0.
  CPageSetup PageSetup() const;
  void NewPageSetup(const CPageSetup& setup);

  // Rewrites each history key with the first ten entries, named 1 to 10, so that no older
  // values remain. Registry errors reach the caller.
  void StoreHistories();

 private:
  platform::Tools& tools_;
  editor::HistoryCollection search_mru_;
  editor::HistoryCollection replace_mru_;
};

}  // namespace ve::shell
