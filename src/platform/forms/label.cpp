/*
 * Holds a label's display settings and derives its shown text and width from the caption. The
 * setters return early on an unchanged value, so Changed is raised only for real changes.
 */
#include "platform/forms/label.h"

#include "platform/forms/form.h"

namespace ve::platform {

Label::Label(Form& form, std::string name, int index)
    : Control(form, ControlKind::kLabel, std::move(name), index) {}

void Label::SetAutoSize(bool auto_size) {
  if (auto_size == state_.auto_size)
    return;
  state_.auto_size = auto_size;
  Changed(Property::kGeometry);
}

void Label::SetWordWrap(bool word_wrap) {
  if (word_wrap == state_.word_wrap)
    return;
  state_.word_wrap = word_wrap;
  Changed(Property::kGeometry);
}

void Label::SetTextAlignment(Alignment alignment) {
  if (alignment == state_.alignment)
    return;
  state_.alignment = alignment;
  Changed(Property::kOther);
}

void Label::SetOpaque(bool opaque) {
  if (opaque == state_.opaque)
    return;
  state_.opaque = opaque;
  Changed(Property::kColor);
}

int Label::Width() const {
  if (!state_.auto_size)
    return Control::Width();
  // The width is measured afresh on each call, without the access-key markers, so it follows
  // caption and font.
  return Parent().Runtime().Fonts().TextWidth(GetFont(), DisplayText(Caption()));
}

// Drops each single "&", even a trailing one, and turns a pair into one: "A&&B&C" becomes "A&BC".
std::string Label::DisplayText(const std::string& caption) {
  std::string shown;
  shown.reserve(caption.size());
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        shown += '&';
        // Skips the pair's second "&", which would otherwise be read as a marker itself.
        ++i;
      }
      continue;
    }
    shown += caption[i];
  }
  return shown;
}

}  // namespace ve::platform
