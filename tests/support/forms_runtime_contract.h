#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/forms_runtime.h"

namespace ve::test {

// One forms runtime under the contract suite, with the means to act as the user on it: the
// headless runtime through its scripts and drivers, the Qt runtime through its widgets.
class FormsRuntimeHarness {
 public:
  virtual ~FormsRuntimeHarness() = default;
  virtual platform::FormsRuntime& Runtime() = 0;

  // Shows the form modeless and waits until it can take input.
  virtual void ShowModeless(platform::Form& form) = 0;
  // Runs step once form, shown modally next, is on the screen (register before showing it).
  virtual void WhileModal(platform::Form& form, std::function<void()> step) = 0;
  // Answers the next message box with the given button and remembers the title it showed.
  virtual void AnswerNextMessageBox(platform::MsgResult answer) = 0;
  virtual std::vector<std::string> ShownMessageBoxTitles() const = 0;

  // The user's actions on a shown form.
  virtual void Type(platform::Form& form, platform::TextBox& box, const std::string& text) = 0;
  virtual void Click(platform::Form& form, platform::CommandButton& button) = 0;
  // Presses a key (platform::keys) in the control that has the focus.
  virtual void PressKey(platform::Form& form, int key) = 0;
  // Types into whatever holds the keyboard focus of the form's window.
  virtual void TypeHere(platform::Form& form, const std::string& text) = 0;

  // The user's mouse, one press and release each: on the control as drawn (a text box near
  // its right end), on an item of a combo box's dropped list (waiting for the list to open)
  // or of a list box, into the edit field of a combo tool.
  virtual void MouseClick(platform::Form& form, platform::Control& control) = 0;
  virtual void MousePick(platform::Form& form, platform::Control& list, int position) = 0;
  virtual void MouseClickComboTool(platform::Form& form, const std::string& band,
                                   const std::string& tool) = 0;
  // Chooses an entry of the menu bar's menus; clicks a tool of a docked band.
  virtual void ChooseMenu(platform::Form& form, platform::MenuEntry& entry) = 0;
  virtual void ClickTool(platform::Form& form, const std::string& band,
                         const std::string& tool) = 0;
  // Chooses the tool in the next popup menu, remembering the tools it showed checked.
  virtual void AnswerNextPopup(const std::string& tool) = 0;
  virtual std::vector<std::string> LastPopupChecked() const = 0;

  // What the screen shows: check marks, the control holding the keyboard focus of the form's
  // window (nullptr: none, or something that is no control), whether the window is active.
  virtual bool ShowsChecked(platform::Form& form, platform::MenuEntry& entry) = 0;
  virtual bool ShowsToolChecked(platform::Form& form, const std::string& band,
                                const std::string& tool) = 0;
  virtual platform::Control* KeyboardFocus(platform::Form& form) = 0;
  virtual bool IsActiveWindow(platform::Form& form) = 0;
  // Double-clicks an item of a list box, chooses an item of a combo box's list, clicks a tab,
  // clicks a check box, presses the form's close box.
  virtual void DblClickItem(platform::Form& form, platform::ListBox& list, int item) = 0;
  virtual void ChooseItem(platform::Form& form, platform::ComboBox& combo, int item) = 0;
  virtual void ClickTab(platform::Form& form, platform::TabbedPages& tabs, int page) = 0;
  virtual void ClickCheckBox(platform::Form& form, platform::CheckBox& box) = 0;
  virtual void PressCloseBox(platform::Form& form) = 0;
  // Runs action as what the user does while the program lets window events through: inside
  // the runtime's next DoEvents.
  virtual void DuringNextDoEvents(std::function<void()> action) = 0;
  // Lets the runtime's pending events through outside any handler (deferred deletions too).
  virtual void Settle() = 0;

  // Lets at least ms milliseconds of the runtime's clock pass with its events handled.
  virtual void LetTimePass(int ms) = 0;
  // Help topics F1 opened so far, and the last one.
  virtual int HelpRequests() const = 0;
  virtual int LastHelpTopic() const = 0;
};

struct FormsRuntimeFactory {
  std::string name;  // letters and digits only: it becomes part of the test names
  std::function<std::unique_ptr<FormsRuntimeHarness>()> create;
};

// Every runtime registers its factory once, from a static initialiser of its test program; the
// suite then runs on it as FormsRuntimeContract/<name>.
bool RegisterFormsRuntimeFactory(FormsRuntimeFactory factory);
const std::vector<FormsRuntimeFactory>& RegisteredFormsRuntimeFactories();

inline void PrintTo(const FormsRuntimeFactory& factory, std::ostream* out) {
  *out << factory.name;
}

class FormsRuntimeContract : public ::testing::TestWithParam<FormsRuntimeFactory> {
 protected:
  void SetUp() override;
  platform::FormsRuntime& Runtime() { return harness_->Runtime(); }

  std::unique_ptr<FormsRuntimeHarness> harness_;
};

}  // namespace ve::test
