#pragma once

#include "platform/text/text_control.h"

namespace ve::editor {

// Stops screen updates of a text control for the guard's lifetime; show_caret tells whether
// the caret is brought into view when they resume.
class RedrawOff {
 public:
  RedrawOff(platform::TextControl& control, bool show_caret)
      : control_(control), show_caret_(show_caret) {
    control_.SetRedraw(false, false, false);
  }
  ~RedrawOff() { control_.SetRedraw(true, true, show_caret_); }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  platform::TextControl& control_;
  bool show_caret_;
};

}  // namespace ve::editor
