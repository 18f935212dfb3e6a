#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/forms/forms_runtime.h"
#include "platform/headless/headless_services.h"

namespace ve::platform {

class FormDriver;

// A failed expectation of the headless runtime: a modal form left open by its script, a modal
// form or message box or popup that nothing scripted, an action the user could not take.
class HeadlessFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The forms runtime without a screen, for tests.
//
// A test scripts, in order, what happens inside each modal form the program shows and how each
// message box is answered:
//
//   HeadlessRuntime rt;
//   rt.OnModal("FDOneu", [](FormDriver& d) { d.Pick("lstDOGruppe", 2).Click("cmdOk"); });
//   rt.OnModal("FDOVarDirekt", [](FormDriver& d) { d.Type({"txtDO", 1}, "Var1").Enter(); });
//   rt.AnswerMessageBox(MsgResult::kYes);
//   ... run the program ...
//   rt.Verify();  // throws when a script or answer was left unused or anything failed
//
// When a form is shown modally, the next modal script runs with a driver for that form (a
// script registered for another form name is a failure); the script's actions may show further
// modal forms, which take the next scripts (nesting). When the script returns and the form is
// still shown, the runtime hides it, records a failure and throws HeadlessFailure, so a test
// never hangs. Every failure is recorded (Failures()) and reported to the failure reporter
// before it is thrown, because the program may catch exceptions.
class HeadlessRuntime final : public FormsRuntime {
 public:
  using Script = std::function<void(FormDriver&)>;
  using MessageBoxAnswerer = std::function<MsgResult(const MessageBoxRequest&)>;

  HeadlessRuntime();
  ~HeadlessRuntime() override;

  // Scripting.
  void OnModal(std::string form_name, Script script);  // empty name: whichever form comes next
  void AnswerMessageBox(MsgResult answer);
  void AnswerMessageBox(MessageBoxAnswerer answerer);
  void AnswerPopup(std::string tool_name);  // empty name: dismiss the popup
  // Lenient: unscripted message boxes are answered with their default button and unscripted
  // popups dismissed (still logged). Unscripted modal forms always fail.
  void SetLenient(bool lenient) { lenient_ = lenient; }
  void SetFailureReporter(std::function<void(const std::string&)> reporter) {
    reporter_ = std::move(reporter);
  }
  // What the user does while the program lets window events through: each DoEvents runs the
  // next of these actions (a click, the close box, the studio's shut-down), in order.
  void DuringDoEvents(std::function<void()> action);
  bool PendingDoEventsActions() const { return !do_events_actions_.empty(); }
  // A driver for a shown form (modeless forms, or from inside a script).
  FormDriver Drive(Form& form);

  // What was shown.
  struct MessageBoxRecord {
    MessageBoxRequest request;
    std::string title;  // as shown
    MsgResult answer;
  };
  struct ShownRecord {
    std::string form;
    ShowMode mode;
    std::string owner;  // empty: none
    std::string caption;
  };
  struct PopupRecord {
    std::string band;
    std::vector<std::string> captions;  // visible tools; "-" for a plain separator
    std::vector<std::string> checked;   // names of the visible tools shown with a check mark
    std::string chosen;                 // tool name, empty: dismissed
  };
  const std::vector<MessageBoxRecord>& MessageBoxes() const { return message_boxes_; }
  const std::vector<ShownRecord>& ShownForms() const { return shown_; }
  // Names of the visible forms that were shown again, in order.
  const std::vector<std::string>& BroughtToFront() const { return brought_to_front_; }
  const std::vector<PopupRecord>& Popups() const { return popups_; }
  const std::vector<Form*>& ModalStack() const { return modal_stack_; }
  Form* TopModal() const { return modal_stack_.empty() ? nullptr : modal_stack_.back(); }
  const std::vector<Form*>& LoadedForms() const { return loaded_; }
  Form* FindLoaded(const std::string& name) const;
  int DoEventsCount() const { return do_events_; }

  // Services.
  MemoryClipboard& Clipboard() { return clipboard_; }
  HeadlessFonts& HeadlessFontList() { return fonts_; }
  ManualTimers& Clock() { return timers_; }
  RecordingHelp& HelpRecord() { return help_; }
  void AdvanceClock(long long ms) { timers_.Advance(ms); }

  // Checks.
  const std::vector<std::string>& Failures() const { return failures_; }
  bool PendingScripts() const { return !modal_scripts_.empty(); }
  void Verify();
  // Forgets the scripts, answers, records and failures and empties the clipboard and the help
  // record, so that one runtime serves run after run (a fuzz target's inputs) as a new one would;
  // the forms and timers of the program stay. Raises std::logic_error while a form is modal.
  void Reset();
  // Records a failure, reports it and throws HeadlessFailure.
  [[noreturn]] void Fail(const std::string& message);

  // FormsRuntime.
  void FormLoaded(Form& form) override;
  void FormShown(Form& form, ShowMode mode, Form* owner) override;
  void RunModal(Form& form) override;
  void FormBroughtToFront(Form& form) override;
  void FormHidden(Form& form) override;
  void FormUnloaded(Form& form) override;
  MsgResult ShowMessageBox(const MessageBoxRequest& request) override;
  void ShowPopup(ToolBar& bar, Band& band) override;
  void DoEvents() override;
  platform::Clipboard& GetClipboard() override { return clipboard_; }
  FontService& Fonts() override { return fonts_; }
  TimerService& Timers() override { return timers_; }
  HelpService& Help() override { return help_; }

 private:
  struct ModalScript {
    std::string form_name;
    Script script;
  };
  MemoryClipboard clipboard_;
  HeadlessFonts fonts_;
  ManualTimers timers_;
  RecordingHelp help_;
  std::deque<ModalScript> modal_scripts_;
  std::deque<MessageBoxAnswerer> box_answers_;
  std::deque<std::string> popup_answers_;
  std::deque<std::function<void()>> do_events_actions_;
  std::vector<MessageBoxRecord> message_boxes_;
  std::vector<ShownRecord> shown_;
  std::vector<std::string> brought_to_front_;
  std::vector<PopupRecord> popups_;
  std::vector<Form*> modal_stack_;
  std::vector<Form*> loaded_;
  std::vector<std::string> failures_;
  std::function<void(const std::string&)> reporter_;
  bool lenient_ = false;
  int do_events_ = 0;
};

}  // namespace ve::platform
