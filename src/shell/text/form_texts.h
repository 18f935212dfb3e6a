#pragma once

// Puts the string table's texts into a window: the caption of the form and of every control
// whose tag holds a text id. Called by the load handler of every window of the add-in (the
// popup form excepted, which sets its tool captions itself).

#include <cstdint>
#include <optional>
#include <string_view>

namespace ve::platform {
class Form;
}

namespace ve::shell {

// The text id a tag names: the whole tag read as a number (blanks around it allowed), taken to
// the nearest whole number; nothing for an empty tag or one that is not a number ("a", "C701").
std::optional<std::int32_t> TextIdOfTag(std::string_view tag);

// Sets the captions of frm and its controls, in collection order, from GetText of their tags.
// Controls without a caption (text boxes, lists, timers) and tags that are no number are left
// as they are; a control whose caption cannot be set is passed over. Never fails.
void SetzeFormTexte(std::int32_t lcid, platform::Form& frm) noexcept;

}  // namespace ve::shell
