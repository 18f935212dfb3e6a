#pragma once

#include <string>

#include "platform/forms/control.h"

namespace ve::platform {

// Label. The first "&" of the caption marks the access key ("&&" shows one "&"); pressing
// Alt with that key moves the focus to the next focusable control in tab order.
//
// With AutoSize the width follows the caption as the runtime's font service measures it in the
// label's font; Width() then returns the measured width.
//
// Rendering contract: draw the caption (access key underlined) in its font and alignment,
// transparent unless BackStyle is opaque; forward clicks to Form::UserClick.
class Label : public Control {
 public:
  Label(Form& form, std::string name, int index);

  bool HasCaption() const override { return true; }
  bool AutoSize() const { return state_.auto_size; }
  void SetAutoSize(bool auto_size);
  bool WordWrap() const { return state_.word_wrap; }
  void SetWordWrap(bool word_wrap);
  Alignment TextAlignment() const { return state_.alignment; }
  void SetTextAlignment(Alignment alignment);
  bool Opaque() const { return state_.opaque; }
  void SetOpaque(bool opaque);
  int Width() const override;

  // The caption without its access-key marker, as drawn.
  static std::string DisplayText(const std::string& caption);

 protected:
  void SaveOwnDesign() override { design_ = state_; }
  void RestoreOwnDesign() override { state_ = design_; }

 private:
  struct State {
    bool auto_size = false;
    bool word_wrap = false;
    bool opaque = false;
    Alignment alignment = Alignment::kLeft;
  };
  State state_;
  State design_;
};

}  // namespace ve::platform
