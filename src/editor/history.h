#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ve::editor {

// Entries a history keeps when it is updated.
inline constexpr int kHistoryLimit = 10;

// A history of used texts, most recent first (the search and the replacement history). Every
// entry is filed under its own text as key; keys compare without regard to letter case, so no
// two entries differ only in case. Positions are 1-based, as the lists' users count them.
class HistoryCollection {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // Throws std::out_of_range for a position outside 1..Count().
  const std::string& Item(int position) const;
  void Remove(int position);
  // Adds text as the first or as the last entry; false, and nothing added, when an entry with
  // the same key is there already.
  bool Add(std::string text, bool as_first);
  // Position of the entry whose key equals text, 0 when none.
  int Find(std::string_view text) const;
  void Clear() { items_.clear(); }
  const std::vector<std::string>& Items() const { return items_; }

 private:
  std::vector<std::string> items_;
};

// Text comparison of the histories: equal without regard to letter case (Windows-1252).
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// The one rule by which a used text enters a history: an entry equal to text (letter case
// ignored) is removed; a history of ten or more entries then loses its tenth; text becomes the
// first entry. An empty text leaves the history as it is. Returns whether it changed.
bool ApplyHistoryRule(HistoryCollection& history, std::string_view text);

}  // namespace ve::editor
