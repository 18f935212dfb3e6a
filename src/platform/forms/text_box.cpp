/*
 * Hands text and caret work to an EditText and tells the form what changed, with plain settings
 * stored and reported as kOther. New text goes through RaiseChange, while caret moves report only
 * the selection.
 */
#include "platform/forms/text_box.h"

namespace ve::platform {

TextBox::TextBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::kTextBox, std::move(name), index) {}

void TextBox::SetText(std::string text) {
  if (edit_.SetText(std::move(text))) {
    RaiseChange();
  } else {
    // An equal text still moves the caret to the start, so the selection is reported although
    // OnChange stays silent.
    Changed(Property::kSelection);
  }
}

void TextBox::SetMaxLength(int max_length) {
  edit_.SetMaxLength(max_length);
  Changed(Property::kOther);
}

void TextBox::SetMultiLine(bool multi_line) {
  state_.multi_line = multi_line;
  Changed(Property::kOther);
}

void TextBox::SetLocked(bool locked) {
  state_.locked = locked;
  Changed(Property::kOther);
}

void TextBox::SetScrollBars(int scroll_bars) {
  state_.scroll_bars = scroll_bars;
  Changed(Property::kOther);
}

void TextBox::SetTextAlignment(Alignment alignment) {
  state_.alignment = alignment;
  Changed(Property::kOther);
}

void TextBox::SetSelStart(int start) {
  edit_.SetSelStart(start);
  Changed(Property::kSelection);
}

void TextBox::SetSelLength(int length) {
  edit_.SetSelLength(length);
  Changed(Property::kSelection);
}

void TextBox::SetSelText(const std::string& text) {
  if (edit_.ReplaceSelection(text))
    RaiseChange();
}

void TextBox::SelectAll() {
  edit_.SelectAll();
  Changed(Property::kSelection);
}

void TextBox::RaiseChange() {
  // Reported before OnChange runs, so the form has heard of the new text before any handler acts
  // on it.
  Changed(Property::kText);
  OnChange.Emit();
}

void TextBox::SaveOwnDesign() {
  edit_design_ = edit_;
  design_ = state_;
}

void TextBox::RestoreOwnDesign() {
  // Brings back text, caret and MaxLength together, without raising OnChange.
  edit_ = edit_design_;
  state_ = design_;
}

}  // namespace ve::platform
