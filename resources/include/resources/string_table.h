#pragma once

// The add-in's string table, built into the program: German texts under their id, English
// texts under the id + 10000. Texts are Windows-1252 bytes exactly as stored; placeholders
// and escapes are left for the text service to resolve.

#include <optional>
#include <span>
#include <string_view>

namespace ve::resources {

inline constexpr int kEnglishTextOffset = 10000;

struct ResourceText {
  int id;
  std::string_view text;
};

// Every text of the table, in ascending id order.
std::span<const ResourceText> AllResourceTexts();

// The stored text of an id, or nothing when the table has no text under it.
std::optional<std::string_view> LookupResourceText(int id);

}  // namespace ve::resources
