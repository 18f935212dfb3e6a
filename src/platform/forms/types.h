#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace ve::platform {

// Index of a control that is not a member of a control array.
inline constexpr int kNoIndex = -1;

// Names a control of a form: its name and, for a member of a control array, its index.
struct ControlRef {
  std::string name;
  int index = kNoIndex;
  ControlRef() = default;
  ControlRef(const char* control_name) : name(control_name) {}
  ControlRef(std::string control_name, int control_index = kNoIndex)
      : name(std::move(control_name)), index(control_index) {}
  bool operator==(const ControlRef&) const = default;
  std::string ToString() const {
    return index == kNoIndex ? name : name + "(" + std::to_string(index) + ")";
  }
};

// 0x00BBGGRR colours; values with the top bit set name a system colour that the renderer
// resolves from the desktop's palette.
using Color = std::uint32_t;
inline constexpr Color kSystemColorFlag = 0x80000000u;
inline constexpr Color kColorWindow = kSystemColorFlag | 5;
inline constexpr Color kColorWindowText = kSystemColorFlag | 8;
inline constexpr Color kColorButtonFace = kSystemColorFlag | 15;
inline constexpr Color kColorHighlight = kSystemColorFlag | 13;
constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

enum class ShowMode { kModeless, kModal };

// Why a form is being unloaded (QueryUnload's cause).
enum class UnloadMode {
  kUserClose = 0,     // the window's close box or system menu
  kCode = 1,          // Unload called by the program
  kAppShutdown = 2,   // the desktop session ends or the add-in shuts down
  kTaskManager = 3,   // the system asked the program to close
  kOwnerClosing = 5,  // the form's owner is being unloaded
};

enum class WindowState { kNormal = 0, kMinimized = 1, kMaximized = 2 };

enum class BorderStyle {
  kNone = 0,
  kFixedSingle = 1,
  kSizable = 2,
  kFixedDialog = 3,
  kFixedToolWindow = 4,
  kSizableToolWindow = 5,
};

// Style bits of a form's window, as the program reads and writes them.
namespace window_style {
inline constexpr long kChild = 0x40000000L;
inline constexpr long kPopup = 0x80000000L;
}  // namespace window_style

enum class Alignment { kLeft = 0, kRight = 1, kCenter = 2 };

enum class ControlKind {
  kLabel,
  kTextBox,
  kCommandButton,
  kCheckBox,
  kOptionButton,
  kFrame,
  kComboBox,
  kListBox,
  kPictureBox,
  kShape,
  kTimer,
  kMenu,
  kTabbedPages,
  kImageList,
  kToolBar,
  kCustom,
};

// What changed, as reported to the renderer through Form::OnChanged.
enum class Property {
  kCaption,
  kText,
  kSelection,
  kValue,
  kList,
  kListIndex,
  kEnabled,
  kVisible,
  kGeometry,
  kFont,
  kColor,
  kTab,
  kPicture,
  kRepaint,
  kFocus,
  kOther,
};

}  // namespace ve::platform
