#include <memory>

#include "platform/headless/form_driver.h"
#include "platform/headless/headless_runtime.h"
#include "support/forms_runtime_contract.h"

namespace ve::test {
namespace {

using namespace platform;

// The headless runtime under the contract suite: modal steps run as its modal scripts, the
// user's actions through its form drivers, time on its manual clock.
class HeadlessHarness final : public FormsRuntimeHarness {
 public:
  FormsRuntime& Runtime() override { return runtime_; }
  void ShowModeless(Form& form) override { form.Show(ShowMode::kModeless); }
  void WhileModal(Form& form, std::function<void()> step) override {
    runtime_.OnModal(form.Name(), [step = std::move(step)](FormDriver&) { step(); });
  }
  void AnswerNextMessageBox(MsgResult answer) override { runtime_.AnswerMessageBox(answer); }
  std::vector<std::string> ShownMessageBoxTitles() const override {
    std::vector<std::string> titles;
    for (const auto& box : runtime_.MessageBoxes())
      titles.push_back(box.title);
    return titles;
  }
  void Type(Form& form, TextBox& box, const std::string& text) override {
    runtime_.Drive(form).Type(box.Ref(), text);
  }
  void Click(Form& form, CommandButton& button) override {
    runtime_.Drive(form).Click(button.Ref());
  }
  void PressKey(Form& form, int key) override { runtime_.Drive(form).Key(key); }
  void LetTimePass(int ms) override { runtime_.AdvanceClock(ms); }
  int HelpRequests() const override {
    return static_cast<int>(runtime_.HelpRecord().Requests().size());
  }
  int LastHelpTopic() const override {
    const auto& requests = runtime_.HelpRecord().Requests();
    return requests.empty() ? -1 : requests.back().topic;
  }

 private:
  mutable HeadlessRuntime runtime_;
};

const bool registered =
    RegisterFormsRuntimeFactory({"Headless", [] { return std::make_unique<HeadlessHarness>(); }});

TEST(HeadlessFormsContractRegistration, FactoryIsRegistered) {
  EXPECT_TRUE(registered);
}

}  // namespace
}  // namespace ve::test
