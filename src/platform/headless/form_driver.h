#pragma once

#include <string>
#include <string_view>

#include "platform/forms/form.h"

namespace ve::platform {

class HeadlessRuntime;
class ToolBar;

// Acts as the user on one shown form: every action goes through the form's user-input
// operations, exactly as a renderer forwards them, and fails the test (HeadlessFailure) when
// the user could not do it: form not shown or behind a modal form, control missing, hidden,
// disabled or on an unavailable page, item out of range.
class FormDriver {
 public:
  FormDriver(HeadlessRuntime& runtime, Form& form) : runtime_(runtime), form_(form) {}

  Form& form() const { return form_; }
  template <typename T>
  T& Get(const ControlRef& ref) const {
    return form_.Get<T>(ref);
  }

  FormDriver& Click(const ControlRef& control);
  // A mouse click into a text box that puts the caret at the given place, as a click does.
  FormDriver& ClickInto(const ControlRef& box, int caret);
  FormDriver& DblClick(const ControlRef& control);
  FormDriver& Focus(const ControlRef& control);
  // Focuses the box (its GotFocus may select its text) and types each character.
  FormDriver& Type(const ControlRef& box, std::string_view text);
  // Types into the control that has the focus.
  FormDriver& Type(std::string_view text);
  // Puts text on the clipboard and pastes it with the box's context menu.
  FormDriver& Paste(const ControlRef& box, std::string_view text);
  // Puts text on the clipboard and presses Ctrl+V in the box.
  FormDriver& PasteWithKeys(const ControlRef& box, std::string_view text);
  FormDriver& Select(const ControlRef& box, int start, int length);
  // Chooses a list item by position or by its exact text.
  FormDriver& Pick(const ControlRef& list, int position);
  FormDriver& PickText(const ControlRef& list, std::string_view item);
  FormDriver& Toggle(const ControlRef& list, int position);
  // Clicks the check box until it shows the wanted state (ticked or clear).
  FormDriver& Tick(const ControlRef& check_box, bool ticked = true);
  FormDriver& Key(int key, int shift = shift::kNone);
  FormDriver& Enter();
  FormDriver& Esc();
  FormDriver& F1();
  FormDriver& Tab();
  FormDriver& Menu(const ControlRef& entry);
  FormDriver& SelectTab(const ControlRef& tabs, int page);
  FormDriver& CloseBox();
  FormDriver& Resize(int width, int height, WindowState state = WindowState::kNormal);
  FormDriver& ClickTool(const ControlRef& bar, const std::string& band, const std::string& tool);
  FormDriver& EditComboTool(const ControlRef& bar, const std::string& band, const std::string& tool,
                            std::string text);
  FormDriver& PickComboTool(const ControlRef& bar, const std::string& band, const std::string& tool,
                            int position);

 private:
  void CheckForm(const char* action) const;
  Control& Target(const ControlRef& ref, const char* action) const;
  void Require(bool ok, const std::string& what) const;
  ToolBar& Bar(const ControlRef& ref) const;
  HeadlessRuntime& runtime_;
  Form& form_;
};

}  // namespace ve::platform
