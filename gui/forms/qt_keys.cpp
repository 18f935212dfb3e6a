/*
 * Turns a Qt key event into the key code, shift mask and character of the forms model. The code
 * comes from Qt's key number alone. The character is chosen after it, from the code for control
 * keys and from the event's text for the rest, so either can be absent without the other.
 */
#include "gui/forms/qt_keys.h"

#include "gui/text/cp1252_codec.h"
#include "platform/forms/keys.h"

namespace ve::gui {

namespace {

// Letters, digits and function keys go by offset, since Qt numbers each group in sequence: Key_C
// gives 65 + 2 = 67. A key not listed gives 0.
int KeyCode(int qt_key) {
  namespace k = platform::keys;
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z)
    return 'A' + (qt_key - Qt::Key_A);
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
    return '0' + (qt_key - Qt::Key_0);
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24)
    return k::kF1 + (qt_key - Qt::Key_F1);
  switch (qt_key) {
    case Qt::Key_Backspace:
      return k::kBack;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; the shift mask keeps the two apart.
    case Qt::Key_Backtab:
      return k::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return k::kReturn;
    case Qt::Key_Escape:
      return k::kEscape;
    case Qt::Key_Space:
      return k::kSpace;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return k::kEnd;
    case Qt::Key_Home:
      return k::kHome;
    case Qt::Key_Left:
      return k::kLeft;
    case Qt::Key_Up:
      return k::kUp;
    case Qt::Key_Right:
      return k::kRight;
    case Qt::Key_Down:
      return k::kDown;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return k::kDelete;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    default:
      return 0;
  }
}

}  // namespace

FormKey TranslateKey(const QKeyEvent& event) {
  FormKey key;
  key.key = KeyCode(event.key());
  const Qt::KeyboardModifiers mods = event.modifiers();
  if (mods & Qt::ShiftModifier)
    key.shift |= platform::shift::kShift;
  if (mods & Qt::ControlModifier)
    key.shift |= platform::shift::kCtrl;
  if (mods & Qt::AltModifier)
    key.shift |= platform::shift::kAlt;

  // Ctrl+C gives 67 - 65 + 1 = 3.
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key.key >= 'A' &&
      key.key <= 'Z') {
    key.character = key.key - 'A' + 1;  // Ctrl+letter: its control code
  } else if (key.key == platform::keys::kReturn) {
    key.character = platform::chars::kReturn;
  } else if (key.key == platform::keys::kBack) {
    key.character = platform::chars::kBack;
  } else if (key.key == platform::keys::kEscape) {
    key.character = platform::chars::kEscape;
  } else if (!(mods & (Qt::ControlModifier | Qt::AltModifier)) && !event.text().isEmpty()) {
    const QChar ch = event.text().at(0);
    // Control characters and DEL in the text type nothing, so the character stays -1.
    if (ch.unicode() >= 0x20 && ch.unicode() != 0x7F) {
      // The cast keeps bytes from 128 up positive: 0xFC is 252, and 0xFF cannot pass for -1, no
      // character.
      key.character = static_cast<unsigned char>(Cp1252::ToByte(ch));
    }
  }
  if (key.key == 0 && key.character >= 0x20) {
    // A character without a key code of its own (an umlaut, say): no KeyDown code.
    key.key = 0;
  }
  return key;
}

}  // namespace ve::gui
