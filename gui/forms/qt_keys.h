#pragma once

#include <QKeyEvent>

namespace ve::gui {

// A key press as the forms model takes it: the key code and modifier mask of KeyDown and the
// character of KeyPress (a Windows-1252 byte or a control code, -1 when the key types none).
struct FormKey {
  int key = 0;
  int shift = 0;
  int character = -1;
};

FormKey TranslateKey(const QKeyEvent& event);
// The Qt key sequence text of a model shortcut is not needed: the model shows its own.

}  // namespace ve::gui
