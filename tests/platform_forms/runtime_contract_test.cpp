/*
 * Adapts HeadlessRuntime to the harness interface of the forms contract suite and registers a
 * factory for it. User actions go through a driver fetched from the runtime for the form at hand,
 * modal steps and answers are queued ahead, and queries read the runtime's records or the form's
 * own model.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/form_driver.h"
#include "platform/headless/headless_runtime.h"
#include "platform/toolbar/tool_bar.h"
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
  // Has to be called before the form is shown modally, as the runtime looks for the script then.
  // The driver is ignored because a step acts through this harness; the step has to get the form
  // hidden, or Show fails.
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
  void TypeHere(Form& form, const std::string& text) override { runtime_.Drive(form).Type(text); }

  void MouseClick(Form& form, Control& control) override {
    // A click into a text box needs a caret position; the text length puts it behind the last
    // character, for example 3 for "abc".
    if (auto* box = dynamic_cast<TextBox*>(&control)) {
      runtime_.Drive(form).ClickInto(box->Ref(), static_cast<int>(box->Text().size()));
    } else {
      runtime_.Drive(form).Click(control.Ref());
    }
  }
  void MousePick(Form& form, Control& list, int position) override {
    runtime_.Drive(form).Pick(list.Ref(), position);
  }
  // The tools of a band are no controls of the form: a click into one moves no focus of the
  // form, and its edit field takes no keys before the user types.
  void MouseClickComboTool(Form&, const std::string&, const std::string&) override {}
  void ChooseMenu(Form& form, MenuEntry& entry) override { runtime_.Drive(form).Menu(entry.Ref()); }
  void ClickTool(Form& form, const std::string& band, const std::string& tool) override {
    runtime_.Drive(form).ClickTool(BarOf(form).Ref(), band, tool);
  }
  void AnswerNextPopup(const std::string& tool) override { runtime_.AnswerPopup(tool); }
  std::vector<std::string> LastPopupChecked() const override {
    // back() needs a non-empty list, so the result is empty while no popup has been recorded.
    return runtime_.Popups().empty() ? std::vector<std::string>{}
                                     : runtime_.Popups().back().checked;
  }

  // Without a screen the model is what the user sees.
  bool ShowsChecked(Form&, MenuEntry& entry) override { return entry.Checked(); }
  bool ShowsToolChecked(Form& form, const std::string& band, const std::string& tool) override {
    // An unknown band or tool counts as not checked, while a form without a tool bar makes BarOf
    // throw.
    Band* found = BarOf(form).FindBand(band);
    Tool* shown = found != nullptr ? found->Find(tool) : nullptr;
    return shown != nullptr && shown->checked;
  }
  Control* KeyboardFocus(Form& form) override { return form.ActiveControl(); }
  bool IsActiveWindow(Form& form) override {
    // A modal form takes activity away from the other forms; with none up, being visible is
    // enough.
    return form.Visible() && (runtime_.TopModal() == nullptr || runtime_.TopModal() == &form);
  }
  void DblClickItem(Form& form, ListBox& list, int item) override {
    // The item is picked first so that the double click finds it selected.
    runtime_.Drive(form).Pick(list.Ref(), item).DblClick(list.Ref());
  }
  void ChooseItem(Form& form, ComboBox& combo, int item) override {
    runtime_.Drive(form).Pick(combo.Ref(), item);
  }
  void ClickTab(Form& form, TabbedPages& tabs, int page) override {
    runtime_.Drive(form).SelectTab(tabs.Ref(), page);
  }
  void ClickCheckBox(Form& form, CheckBox& box) override { runtime_.Drive(form).Click(box.Ref()); }
  void PressCloseBox(Form& form) override { runtime_.Drive(form).CloseBox(); }
  void DuringNextDoEvents(std::function<void()> action) override {
    runtime_.DuringDoEvents(std::move(action));
  }
  // There is nothing to wait for: driver actions run their handlers before they return, and time
  // moves through LetTimePass.
  void Settle() override {}
  void LetTimePass(int ms) override { runtime_.AdvanceClock(ms); }
  int HelpRequests() const override {
    return static_cast<int>(runtime_.HelpRecord().Requests().size());
  }
  int LastHelpTopic() const override {
    const auto& requests = runtime_.HelpRecord().Requests();
    // -1 stands for no request so far.
    return requests.empty() ? -1 : requests.back().topic;
  }

 private:
  // Gives the first tool bar among the form's controls; a form without one is a mistake in the
  // calling test and throws.
  static ToolBar& BarOf(Form& form) {
    for (Control* control : form.Controls()) {
      if (auto* bar = dynamic_cast<ToolBar*>(control))
        return *bar;
    }
    throw std::logic_error("form " + form.Name() + " has no tool bar");
  }
  // Mutable, so that const queries such as LastPopupChecked can call runtime accessors whether or
  // not these are const.
  mutable HeadlessRuntime runtime_;
};

// The initializer does the registration before the tests start. The lambda makes a new harness per
// call, so two harnesses share no runtime.
const bool registered =
    RegisterFormsRuntimeFactory({"Headless", [] { return std::make_unique<HeadlessHarness>(); }});

TEST(HeadlessFormsContractRegistration, FactoryIsRegistered) {
  EXPECT_TRUE(registered);
}

}  // namespace
}  // namespace ve::test
