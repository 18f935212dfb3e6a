#include "platform/forms/menu.h"

namespace ve::platform {

MenuEntry::MenuEntry(Form& form, std::string name, int index)
    : Control(form, ControlKind::kMenu, std::move(name), index) {}

void MenuEntry::SetChecked(bool checked) {
  if (checked == state_.checked)
    return;
  state_.checked = checked;
  Changed(Property::kValue);
}

void MenuEntry::SetShortcut(Shortcut shortcut) {
  if (shortcut == state_.shortcut)
    return;
  state_.shortcut = shortcut;
  Changed(Property::kOther);
}

namespace {

std::string KeyName(int key) {
  if (key >= keys::kF1 && key < keys::kF1 + 24)
    return "F" + std::to_string(key - keys::kF1 + 1);
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    return std::string(1, static_cast<char>(key));
  }
  switch (key) {
    case keys::kDelete:
      return "Del";
    case 45:
      return "Ins";
    case keys::kBack:
      return "Backspace";
    case keys::kReturn:
      return "Enter";
    case keys::kEscape:
      return "Esc";
    case keys::kSpace:
      return "Space";
    case keys::kTab:
      return "Tab";
    default:
      return "Key" + std::to_string(key);
  }
}

}  // namespace

std::string MenuEntry::ShortcutText() const {
  const Shortcut& s = state_.shortcut;
  if (s.key == 0)
    return {};
  std::string text;
  if ((s.shift & shift::kCtrl) != 0)
    text += "Ctrl+";
  if ((s.shift & shift::kShift) != 0)
    text += "Shift+";
  if ((s.shift & shift::kAlt) != 0)
    text += "Alt+";
  return text + KeyName(s.key);
}

}  // namespace ve::platform
