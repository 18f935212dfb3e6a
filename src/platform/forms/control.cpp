/*
 * Implements the state and behaviour that the controls of a form share. A typical setter compares,
 * stores and then reports through Changed, which passes the control and the property to the form.
 * Changes of Enabled and Visible go on to StateChanged and then to the form's focus check.
 * Effective visibility and enabling are not cached but worked out on each call by walking up the
 * containers.
 */
#include "platform/forms/control.h"

#include "platform/forms/form.h"

namespace ve::platform {

Control::Control(Form& form, ControlKind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {
  common_.width = 100;
  common_.height = 24;
  if (kind == ControlKind::kTextBox || kind == ControlKind::kComboBox ||
      kind == ControlKind::kListBox) {
    common_.back_color = kColorWindow;
  }
  // Gives RestoreDesign valid values even if SaveDesign has not run yet.
  design_ = common_;
}

Control::~Control() = default;

void Control::SetContainer(Control* container, int page) {
  container_ = container;
  // A page counts only inside a tabbed control: page 2 given with a frame is stored as -1, which
  // makes the effective-state checks skip their tab tests.
  page_ = container != nullptr && container->Kind() == ControlKind::kTabbedPages ? page : -1;
  Changed(Property::kOther);
}

void Control::SetTag(std::string tag) {
  common_.tag = std::move(tag);
}

void Control::SetCaption(std::string caption) {
  if (!HasCaption() || caption == common_.caption)
    return;
  common_.caption = std::move(caption);
  Changed(Property::kCaption);
}

void Control::SetEnabled(bool enabled) {
  if (enabled == common_.enabled)
    return;
  common_.enabled = enabled;
  Changed(Property::kEnabled);
  StateChanged();
  // Disabling a container also disables what it holds, so the focus may have to leave a control
  // other than this one.
  form_.CheckFocus();
}

void Control::SetVisible(bool visible) {
  if (visible == common_.visible)
    return;
  common_.visible = visible;
  Changed(Property::kVisible);
  StateChanged();
  form_.CheckFocus();
}

bool Control::IsEffectivelyVisible() const {
  if (!common_.visible)
    return false;
  if (container_ == nullptr)
    return true;
  if (page_ >= 0) {
    const auto* tabs = dynamic_cast<const TabbedPages*>(container_);
    // The range test comes first, so TabVisible is asked only about an existing page; with 3 tabs,
    // a control on page 3 is hidden.
    if (tabs != nullptr &&
        (page_ >= tabs->Tabs() || tabs->Tab() != page_ || !tabs->TabVisible(page_))) {
      return false;
    }
  }
  return container_->IsEffectivelyVisible();
}

bool Control::IsEffectivelyEnabled() const {
  if (!common_.enabled)
    return false;
  if (container_ == nullptr)
    return true;
  if (page_ >= 0) {
    const auto* tabs = dynamic_cast<const TabbedPages*>(container_);
    // The current tab plays no part here: a control on a page behind it can be enabled while not
    // visible.
    if (tabs != nullptr && (page_ >= tabs->Tabs() || !tabs->TabEnabled(page_)))
      return false;
  }
  return container_->IsEffectivelyEnabled();
}

void Control::Move(int left, int top, int width, int height) {
  // SetLeft, SetTop, SetWidth and SetHeight all end here, and a move that alters several values
  // sends one notification.
  if (left == common_.left && top == common_.top && width == common_.width &&
      height == common_.height) {
    return;
  }
  common_.left = left;
  common_.top = top;
  common_.width = width;
  common_.height = height;
  Changed(Property::kGeometry);
}

void Control::SetFont(const Font& font) {
  if (font == common_.font)
    return;
  common_.font = font;
  Changed(Property::kFont);
}

void Control::SetBackColor(Color color) {
  if (color == common_.back_color)
    return;
  common_.back_color = color;
  Changed(Property::kColor);
}

void Control::SetForeColor(Color color) {
  if (color == common_.fore_color)
    return;
  common_.fore_color = color;
  Changed(Property::kColor);
}

bool Control::CanFocus() const {
  return IsFocusable() && form_.IsLoaded() && IsEffectivelyVisible() && IsEffectivelyEnabled();
}

bool Control::HasFocus() const {
  return form_.ActiveControl() == this;
}

bool Control::SetFocus() {
  if (!CanFocus())
    return false;
  if (HasFocus()) {
    // No focus events, but the renderer puts the keyboard focus back here: the user may have
    // left it in a tool of a bar, which no control stands for.
    Changed(Property::kFocus);
  } else {
    form_.MoveFocus(this);
  }
  return true;
}

void Control::SaveDesign() {
  design_ = common_;
  SaveOwnDesign();
}

void Control::RestoreDesign() {
  // Assigned directly, without Changed, StateChanged or a focus check. Container and page are not
  // part of this state and stay as last set.
  common_ = design_;
  RestoreOwnDesign();
}

void Control::Changed(Property property) {
  form_.ControlChanged(*this, property);
}

}  // namespace ve::platform
