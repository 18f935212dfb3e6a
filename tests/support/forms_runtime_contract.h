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
