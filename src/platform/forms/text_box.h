#pragma once

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/text_editing.h"

namespace ve::platform {

// Text box.
//
// Setting Text from code raises OnChange when the text differs and does not apply MaxLength;
// MaxLength limits only what the user types or pastes. Every character the user types or
// pastes is handed to the form's key preview and then to OnKeyPress first; a handler that sets
// the code to 0 drops it, one that replaces it inserts the replacement (so a key filter also
// filters pasted text). Locked boxes raise the key events but keep their text.
//
// Rendering contract: draw Text (multi-line when MultiLine, with scroll bars per ScrollBars),
// the selection SelStart/SelLength and the caret when focused, in BackColor; forward every
// typed character to Form::UserChar, editing keys to Form::UserKey, a context-menu paste to
// Form::UserPaste, mouse selection to Form::UserSelect, and do not edit the text yourself.
class TextBox : public Control {
 public:
  TextBox(Form& form, std::string name, int index);

  const std::string& Text() const { return edit_.Text(); }
  void SetText(std::string text);
  int MaxLength() const { return edit_.MaxLength(); }
  void SetMaxLength(int max_length);
  bool MultiLine() const { return state_.multi_line; }
  void SetMultiLine(bool multi_line);
  bool Locked() const { return state_.locked; }
  void SetLocked(bool locked);
  // 0 none, 1 horizontal, 2 vertical, 3 both.
  int ScrollBars() const { return state_.scroll_bars; }
  void SetScrollBars(int scroll_bars);
  Alignment TextAlignment() const { return state_.alignment; }
  void SetTextAlignment(Alignment alignment);

  int SelStart() const { return edit_.SelStart(); }
  void SetSelStart(int start);
  int SelLength() const { return edit_.SelLength(); }
  void SetSelLength(int length);
  std::string SelText() const { return edit_.SelText(); }
  // Replaces the selection from code (no length limit); raises OnChange when it changed.
  void SetSelText(const std::string& text);
  void SelectAll();

  bool IsFocusable() const override { return true; }

  Event<> OnChange;

  // The editable text with its selection, for the form's input handling.
  EditText& Edit() { return edit_; }
  void RaiseChange();

 protected:
  void SaveOwnDesign() override;
  void RestoreOwnDesign() override;

 private:
  struct State {
    bool multi_line = false;
    bool locked = false;
    int scroll_bars = 0;
    Alignment alignment = Alignment::kLeft;
  };
  EditText edit_;
  State state_;
  EditText edit_design_;
  State design_;
};

}  // namespace ve::platform
