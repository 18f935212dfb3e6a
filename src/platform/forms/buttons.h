#pragma once

#include <string>

#include "platform/forms/control.h"

namespace ve::platform {

// Command button. A form's default button is clicked by Enter and its cancel button by Esc
// (see Form::UserKey). Click() raises OnClick as the program's own press of the button.
//
// Rendering contract: draw the caption (access key underlined), the default button with its
// heavier frame, the optional picture (Style graphical); forward presses to Form::UserClick.
// Space typed while the button has the focus presses it through Form::UserChar.
class CommandButton : public Control {
 public:
  CommandButton(Form& form, std::string name, int index);

  bool HasCaption() const override { return true; }
  bool IsDefault() const { return state_.is_default; }
  // Making one button the default (or cancel) button takes it from any other of the form.
  void SetDefault(bool is_default);
  bool IsCancel() const { return state_.is_cancel; }
  void SetCancel(bool is_cancel);
  bool Graphical() const { return state_.graphical; }
  void SetGraphical(bool graphical);
  void Click() { OnClick.Emit(); }

  bool IsFocusable() const override { return true; }

 protected:
  void SaveOwnDesign() override { design_ = state_; }
  void RestoreOwnDesign() override { state_ = design_; }

 private:
  struct State {
    bool is_default = false;
    bool is_cancel = false;
    bool graphical = false;
  };
  State state_;
  State design_;
};

// Check box with the values 0 (clear), 1 (ticked) and 2 (greyed). Setting a different value
// from code raises OnClick, as the user's click does; the user's click ticks a clear box and
// clears a ticked or greyed one.
//
// Rendering contract: draw the box in its state and the caption; forward clicks to
// Form::UserClick. Space typed while the box has the focus clicks it through Form::UserChar.
class CheckBox : public Control {
 public:
  static constexpr int kUnchecked = 0;
  static constexpr int kChecked = 1;
  static constexpr int kGrayed = 2;

  CheckBox(Form& form, std::string name, int index);

  bool HasCaption() const override { return true; }
  int Value() const { return value_; }
  void SetValue(int value);
  bool IsFocusable() const override { return true; }

 protected:
  void SaveOwnDesign() override { design_ = value_; }
  void RestoreOwnDesign() override { value_ = design_; }

 private:
  int value_ = kUnchecked;
  int design_ = kUnchecked;
};

// Option button. The option buttons of one container (the form, a frame, a picture box or a
// tabbed control) form a group in which at most one is set. Setting one from code clears the
// others of its group and raises its OnClick when it was not set before; the user's click
// always raises OnClick. The cleared ones raise nothing.
//
// Rendering contract: draw the round box in its state and the caption; forward clicks to
// Form::UserClick. Space typed while the button has the focus chooses it through
// Form::UserChar.
class OptionButton : public Control {
 public:
  OptionButton(Form& form, std::string name, int index);

  bool HasCaption() const override { return true; }
  bool Value() const { return value_; }
  void SetValue(bool value);
  bool IsFocusable() const override { return true; }

  // For the form's input handling: set and raise OnClick even when it was set already.
  void Choose();

 protected:
  void SaveOwnDesign() override { design_ = value_; }
  void RestoreOwnDesign() override { value_ = design_; }

 private:
  void ClearOthers();
  bool value_ = false;
  bool design_ = false;
};

}  // namespace ve::platform
