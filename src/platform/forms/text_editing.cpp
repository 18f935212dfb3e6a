/*
 * Edits a text by byte position while keeping the selection inside it: start is at least 0, and
 * start plus length never passes the end. The methods index and subtract on that rule without
 * checking it again. Typed input is first measured against the limit and then takes the same path
 * as edits from code.
 */
#include "platform/forms/text_editing.h"

#include <algorithm>
#include <limits>

namespace ve::platform {

std::string EditText::SelText() const {
  return text_.substr(static_cast<size_t>(sel_start_), static_cast<size_t>(sel_length_));
}

bool EditText::SetText(std::string text) {
  sel_start_ = 0;
  sel_length_ = 0;
  if (text == text_)
    return false;
  text_ = std::move(text);
  return true;
}

void EditText::SetSelStart(int start) {
  sel_start_ = std::clamp(start, 0, static_cast<int>(text_.size()));
  // The old length could reach past the end from the new start.
  sel_length_ = 0;
}

void EditText::SetSelLength(int length) {
  sel_length_ = std::clamp(length, 0, static_cast<int>(text_.size()) - sel_start_);
}

bool EditText::ReplaceSelection(std::string_view text) {
  if (sel_length_ == 0 && text.empty())
    return false;
  text_.replace(static_cast<size_t>(sel_start_), static_cast<size_t>(sel_length_), text);
  sel_start_ += static_cast<int>(text.size());
  sel_length_ = 0;
  return true;
}

int EditText::RoomForTyping() const {
  if (max_length_ == 0)
    return std::numeric_limits<int>::max();
  // With a limit of 5, five characters and two of them selected, 5 - (5 - 2) leaves room for 2.
  // Text set from code may exceed the limit, hence the floor of 0.
  return std::max(0, max_length_ - (static_cast<int>(text_.size()) - sel_length_));
}

bool EditText::InsertTyped(std::string_view text) {
  if (static_cast<int>(text.size()) > RoomForTyping())
    return false;
  return ReplaceSelection(text);
}

bool EditText::Backspace() {
  if (sel_length_ > 0)
    return ReplaceSelection({});
  if (sel_start_ == 0)
    return false;
  // A line break typed as one key goes as one key.
  int count =
      sel_start_ >= 2 && text_.compare(static_cast<size_t>(sel_start_ - 2), 2, "\r\n") == 0 ? 2 : 1;
  text_.erase(static_cast<size_t>(sel_start_ - count), static_cast<size_t>(count));
  sel_start_ -= count;
  return true;
}

bool EditText::DeleteForward() {
  if (sel_length_ > 0)
    return ReplaceSelection({});
  if (sel_start_ >= static_cast<int>(text_.size()))
    return false;
  // The comparison stops at the end of the text, so a lone last character counts as 1.
  int count = text_.compare(static_cast<size_t>(sel_start_), 2, "\r\n") == 0 ? 2 : 1;
  text_.erase(static_cast<size_t>(sel_start_), static_cast<size_t>(count));
  return true;
}

}  // namespace ve::platform
