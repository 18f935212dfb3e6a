#pragma once

#include <string>
#include <string_view>

namespace ve::platform {

// The editable text of a text box or of a combo box's edit field: text, caret and selection,
// and the length limit for the user's input. Positions are 0-based byte offsets (the text is
// Windows-1252, one byte per character).
class EditText {
 public:
  const std::string& Text() const { return text_; }
  int SelStart() const { return sel_start_; }
  int SelLength() const { return sel_length_; }
  std::string SelText() const;
  int MaxLength() const { return max_length_; }

  // Returns true when the text changed. The caret goes to the start, the selection is empty.
  bool SetText(std::string text);
  // Clamped to the text; resets the selection length to 0.
  void SetSelStart(int start);
  // Clamped to the text behind the selection start.
  void SetSelLength(int length);
  void SelectAll() {
    SetSelStart(0);
    SetSelLength(static_cast<int>(text_.size()));
  }
  // Replaces the selection (no length limit); the caret stands behind the new text.
  bool ReplaceSelection(std::string_view text);
  void SetMaxLength(int max_length) { max_length_ = max_length < 0 ? 0 : max_length; }

  // User input, limited by MaxLength (0: no limit). Each returns true when the text changed.
  bool InsertTyped(std::string_view text);  // over the selection, whole or not at all
  bool Backspace();                         // the selection, or the character before the caret
  bool DeleteForward();                     // the selection, or the character behind the caret
  // Room left for typed characters after the selection is removed (a large number: no limit).
  int RoomForTyping() const;

 private:
  std::string text_;
  int sel_start_ = 0;
  int sel_length_ = 0;
  int max_length_ = 0;
};

}  // namespace ve::platform
