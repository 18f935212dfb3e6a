#pragma once

namespace ve::platform {

// Key codes of KeyDown and KeyUp and of Form::PressKey (virtual key numbers, as the studio's
// tools use them). Letters and digits use their upper-case character code.
namespace keys {
inline constexpr int kBack = 8;
inline constexpr int kTab = 9;
inline constexpr int kReturn = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kDelete = 46;
inline constexpr int kF1 = 112;
inline constexpr int kF6 = 117;
inline constexpr int kF8 = 119;
inline constexpr int kF9 = 120;
constexpr int Letter(char upper) {
  return static_cast<unsigned char>(upper);
}
}  // namespace keys

// Modifier mask of KeyDown, KeyUp and shortcuts.
namespace shift {
inline constexpr int kNone = 0;
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;
}  // namespace shift

// Character codes of KeyPress (the byte of the character in Windows-1252, or a control code).
namespace chars {
inline constexpr int kCopy = 3;  // Ctrl+C
inline constexpr int kBack = 8;  // Backspace
inline constexpr int kReturn = 13;
inline constexpr int kPaste = 22;  // Ctrl+V
inline constexpr int kCut = 24;    // Ctrl+X
inline constexpr int kEscape = 27;
}  // namespace chars

// A menu shortcut: key code and modifier mask; key 0 means none.
struct Shortcut {
  int key = 0;
  int shift = 0;
  bool operator==(const Shortcut&) const = default;
};

}  // namespace ve::platform
