#pragma once

#include <string>

#include "platform/font.h"
#include "platform/forms/event.h"
#include "platform/forms/keys.h"
#include "platform/forms/types.h"

namespace ve::platform {

class Form;

// Common part of every control of a form.
//
// A control belongs to one form, has a name and, as a member of a control array, an index
// (arrays may have gaps). It stands in a container: the form itself (Container() == nullptr),
// a frame, a picture box, or a page of a tabbed control (Container() is the tabbed control and
// Page() the page). Properties are changed by the program through the setters; each setter that
// changes something tells the renderer through Form::OnChanged.
//
// Design state: whatever is set before the form's first Load is the control's design state.
// Unloading the form puts every control back into it, so the next Load starts afresh.
//
// Rendering contract for every control: draw it only while IsEffectivelyVisible(); draw it
// greyed and refuse input while !IsEffectivelyEnabled(); forward the user's actions to the
// form's User* operations (Form::UserClick and the others), never change the model directly;
// redraw on Form::OnChanged.
class Control {
 public:
  Control(Form& form, ControlKind kind, std::string name, int index);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  ControlRef Ref() const { return {name_, index_}; }
  Form& Parent() const { return form_; }

  // Container (nullptr: the form) and, for a tabbed control as container, its page.
  Control* Container() const { return container_; }
  int Page() const { return page_; }
  void SetContainer(Control* container, int page = -1);

  const std::string& Tag() const { return common_.tag; }
  void SetTag(std::string tag);

  // Caption of labels, buttons, check and option boxes, frames and menu entries; other kinds
  // keep it empty and ignore SetCaption.
  virtual bool HasCaption() const { return false; }
  const std::string& Caption() const { return common_.caption; }
  virtual void SetCaption(std::string caption);

  bool Enabled() const { return common_.enabled; }
  void SetEnabled(bool enabled);
  bool Visible() const { return common_.visible; }
  void SetVisible(bool visible);
  // Visible and enabled together with every container (and the control's tab page).
  bool IsEffectivelyVisible() const;
  bool IsEffectivelyEnabled() const;

  // Geometry in pixels, relative to the container's inner area.
  int Left() const { return common_.left; }
  int Top() const { return common_.top; }
  virtual int Width() const { return common_.width; }
  int Height() const { return common_.height; }
  void Move(int left, int top, int width, int height);
  void SetLeft(int left) { Move(left, common_.top, common_.width, common_.height); }
  void SetTop(int top) { Move(common_.left, top, common_.width, common_.height); }
  void SetWidth(int width) { Move(common_.left, common_.top, width, common_.height); }
  void SetHeight(int height) { Move(common_.left, common_.top, common_.width, height); }

  const Font& GetFont() const { return common_.font; }
  virtual void SetFont(const Font& font);
  Color BackColor() const { return common_.back_color; }
  void SetBackColor(Color color);
  Color ForeColor() const { return common_.fore_color; }
  void SetForeColor(Color color);

  // Help topic that F1 opens while the control has the focus (0: the container's or form's).
  int HelpContextId() const { return common_.help_context_id; }
  void SetHelpContextId(int id) { common_.help_context_id = id; }

  // Tab order: by TabIndex, then by collection order.
  int TabIndex() const { return common_.tab_index; }
  void SetTabIndex(int index) { common_.tab_index = index; }
  bool TabStop() const { return common_.tab_stop; }
  void SetTabStop(bool tab_stop) { common_.tab_stop = tab_stop; }

  // Whether this kind of control can hold the focus at all.
  virtual bool IsFocusable() const { return false; }
  // Focusable, effectively visible and enabled, on a loaded form.
  bool CanFocus() const;
  bool HasFocus() const;
  // Moves the focus here (LostFocus of the old control, then GotFocus); on the control that
  // has it already no events, but the renderer gives it the keyboard focus again. Returns
  // false and changes nothing when the control cannot take the focus.
  bool SetFocus();

  Event<> OnClick;
  Event<> OnDblClick;
  Event<> OnGotFocus;
  Event<> OnLostFocus;
  Event<int&, int> OnKeyDown;  // key code (set 0 to swallow), shift mask
  Event<int&, int> OnKeyUp;
  Event<int&> OnKeyPress;  // character code (set 0 to drop the key, or replace it)

  // Design state: taken at the form's first Load, restored by Unload.
  void SaveDesign();
  void RestoreDesign();

 protected:
  void Changed(Property property);
  // Called after Enabled or Visible changed (timers start or stop).
  virtual void StateChanged() {}
  virtual void SaveOwnDesign() {}
  virtual void RestoreOwnDesign() {}

 private:
  struct Common {
    std::string tag;
    std::string caption;
    bool enabled = true;
    bool visible = true;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Font font{"MS Sans Serif", 8.0, false, false};
    Color back_color = kColorButtonFace;
    Color fore_color = kColorWindowText;
    int help_context_id = 0;
    int tab_index = 0;
    bool tab_stop = true;
  };
  Form& form_;
  ControlKind kind_;
  std::string name_;
  int index_;
  Control* container_ = nullptr;
  int page_ = -1;
  Common common_;
  Common design_;
};

}  // namespace ve::platform
