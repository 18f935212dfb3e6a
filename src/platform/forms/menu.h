#pragma once

#include <string>

#include "platform/forms/control.h"

namespace ve::platform {

// Menu entry. Top-level entries (container nullptr) form the form's menu bar in collection
// order; the entries whose container is an entry form its drop-down menu, again in collection
// order. A caption of "-" makes a separator. Entries of one name are a control array, told
// apart by their index. The shortcut (say Ctrl+X or F8) clicks the entry when pressed anywhere
// in the form while the entry and all its parents are enabled and visible.
//
// Rendering contract: build the menu bar and drop-downs from the entries, with captions
// (access keys underlined), shortcuts shown right, check marks, disabled entries greyed and
// invisible ones left out; forward a chosen entry to Form::UserMenu.
class MenuEntry : public Control {
 public:
  MenuEntry(Form& form, std::string name, int index);

  bool HasCaption() const override { return true; }
  bool IsSeparator() const { return Caption() == "-"; }
  bool Checked() const { return state_.checked; }
  void SetChecked(bool checked);
  const Shortcut& GetShortcut() const { return state_.shortcut; }
  void SetShortcut(Shortcut shortcut);
  // The shortcut as shown beside the caption ("Ctrl+X", "F8"), empty when none.
  std::string ShortcutText() const;

 protected:
  void SaveOwnDesign() override { design_ = state_; }
  void RestoreOwnDesign() override { state_ = design_; }

 private:
  struct State {
    bool checked = false;
    Shortcut shortcut;
  };
  State state_;
  State design_;
};

}  // namespace ve::platform
