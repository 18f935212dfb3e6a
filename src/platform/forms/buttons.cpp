/*
 * Keeps the state of command buttons, check boxes and option buttons, and the exclusivity rules
 * between buttons of one form. To enforce a rule, a button walks the parent form's controls and
 * clears the others' fields directly, so the renderer hears of each change but no click is raised
 * for the cleared ones. Values are stored and reported before OnClick is emitted, so a handler
 * reads the new state.
 */
#include "platform/forms/buttons.h"

#include <stdexcept>

#include "platform/forms/form.h"

namespace ve::platform {

CommandButton::CommandButton(Form& form, std::string name, int index)
    : Control(form, ControlKind::kCommandButton, std::move(name), index) {}

void CommandButton::SetDefault(bool is_default) {
  if (is_default) {
    for (Control* c : Parent().Controls()) {
      auto* other = dynamic_cast<CommandButton*>(c);
      if (other != nullptr && other != this && other->state_.is_default) {
        other->state_.is_default = false;
        other->Changed(Property::kOther);
      }
    }
  }
  // Tested only after the loop, so the other buttons are cleared even when this one already is the
  // default.
  if (state_.is_default == is_default)
    return;
  state_.is_default = is_default;
  Changed(Property::kOther);
}

void CommandButton::SetCancel(bool is_cancel) {
  if (is_cancel) {
    for (Control* c : Parent().Controls()) {
      auto* other = dynamic_cast<CommandButton*>(c);
      if (other != nullptr && other != this && other->state_.is_cancel) {
        other->state_.is_cancel = false;
        other->Changed(Property::kOther);
      }
    }
  }
  if (state_.is_cancel == is_cancel)
    return;
  state_.is_cancel = is_cancel;
  Changed(Property::kOther);
}

void CommandButton::SetGraphical(bool graphical) {
  if (state_.graphical == graphical)
    return;
  state_.graphical = graphical;
  Changed(Property::kOther);
}

CheckBox::CheckBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::kCheckBox, std::move(name), index) {}

void CheckBox::SetValue(int value) {
  // Rejected before anything changes, so the old value stays.
  if (value < kUnchecked || value > kGrayed) {
    throw std::invalid_argument("check box " + Ref().ToString() + ": invalid value " +
                                std::to_string(value));
  }
  // Stops here without a click, so a handler that sets the same value again does not recurse.
  if (value == value_)
    return;
  value_ = value;
  Changed(Property::kValue);
  OnClick.Emit();
}

OptionButton::OptionButton(Form& form, std::string name, int index)
    : Control(form, ControlKind::kOptionButton, std::move(name), index) {}

void OptionButton::SetValue(bool value) {
  if (value == value_)
    return;
  // Clearing raises no OnClick and may leave the group with no button set.
  if (!value) {
    value_ = false;
    Changed(Property::kValue);
    return;
  }
  Choose();
}

void OptionButton::Choose() {
  value_ = true;
  // Must precede OnClick, so that its handlers find the rest of the group cleared.
  ClearOthers();
  Changed(Property::kValue);
  OnClick.Emit();
}

void OptionButton::ClearOthers() {
  for (Control* c : Parent().Controls()) {
    auto* other = dynamic_cast<OptionButton*>(c);
    // Only the container is compared, not the page: option buttons on different pages of one
    // tabbed control share a group.
    if (other != nullptr && other != this && other->value_ && other->Container() == Container()) {
      other->value_ = false;
      other->Changed(Property::kValue);
    }
  }
}

}  // namespace ve::platform
