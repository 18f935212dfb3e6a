/*
 * Finds a text by binary search, which relies on the table's ascending ids; an id between two
 * entries or past the last gives nothing.
 */
#include "resources/string_table.h"

#include <algorithm>

namespace ve::resources {

std::optional<std::string_view> LookupResourceText(int id) {
  const std::span<const ResourceText> texts = AllResourceTexts();
  const auto it =
      std::lower_bound(texts.begin(), texts.end(), id,
                       [](const ResourceText& entry, int key) { return entry.id < key; });
  if (it == texts.end() || it->id != id) {
    return std::nullopt;
  }
  return it->text;
}

}  // namespace ve::resources
