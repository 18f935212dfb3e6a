/*
 * Runs forms without a desktop by answering modal forms, message boxes, popups and DoEvents from
 * queues that a test fills in advance. Each queue is used from the front, so answers must be
 * queued in the order the program will ask for them. What was shown is recorded for later checks.
 * An unexpected request goes to Fail, which notes it and throws, and Verify finally reports those
 * failures together with answers nobody used.
 */
#include "platform/headless/headless_runtime.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/headless/form_driver.h"
#include "platform/toolbar/tool_bar.h"

namespace ve::platform {

namespace {

const char* ResultName(MsgResult result) {
  switch (result) {
    case MsgResult::kOk:
      return "OK";
    case MsgResult::kCancel:
      return "Cancel";
    case MsgResult::kAbort:
      return "Abort";
    case MsgResult::kRetry:
      return "Retry";
    case MsgResult::kIgnore:
      return "Ignore";
    case MsgResult::kYes:
      return "Yes";
    case MsgResult::kNo:
      return "No";
  }
  // Reached only by a value outside the named results.
  return "?";
}

}  // namespace

HeadlessRuntime::HeadlessRuntime() = default;
HeadlessRuntime::~HeadlessRuntime() = default;

void HeadlessRuntime::OnModal(std::string form_name, Script script) {
  // An empty form name lets the script serve whichever modal form comes next.
  modal_scripts_.push_back({std::move(form_name), std::move(script)});
}

void HeadlessRuntime::AnswerMessageBox(MsgResult answer) {
  // A fixed answer is wrapped as an answerer, so both kinds share one queue and keep their order.
  box_answers_.push_back([answer](const MessageBoxRequest&) { return answer; });
}

void HeadlessRuntime::AnswerMessageBox(MessageBoxAnswerer answerer) {
  box_answers_.push_back(std::move(answerer));
}

void HeadlessRuntime::AnswerPopup(std::string tool_name) {
  // An empty name closes the popup without choosing a tool.
  popup_answers_.push_back(std::move(tool_name));
}

void HeadlessRuntime::DuringDoEvents(std::function<void()> action) {
  do_events_actions_.push_back(std::move(action));
}

void HeadlessRuntime::DoEvents() {
  ++do_events_;
  if (do_events_actions_.empty())
    return;
  const std::function<void()> action = std::move(do_events_actions_.front());
  // Taken off the queue before it runs, so an action that calls DoEvents itself gets the next one
  // instead of running again. One call runs at most one action.
  do_events_actions_.pop_front();
  action();
}

FormDriver HeadlessRuntime::Drive(Form& form) {
  return FormDriver(*this, form);
}

Form* HeadlessRuntime::FindLoaded(const std::string& name) const {
  for (Form* form : loaded_) {
    if (form->Name() == name)
      return form;
  }
  return nullptr;
}

void HeadlessRuntime::Reset() {
  // A RunModal call is still active further up the stack and will use this state when it resumes.
  if (!modal_stack_.empty())
    throw std::logic_error("the runtime cannot be reset while " + modal_stack_.back()->Name() +
                           " is shown modally");
  modal_scripts_.clear();
  box_answers_.clear();
  popup_answers_.clear();
  message_boxes_.clear();
  shown_.clear();
  popups_.clear();
  failures_.clear();
  clipboard_.Clear();
  help_.ClearRequests();
  do_events_ = 0;
}

void HeadlessRuntime::Verify() {
  // Starts from the recorded failures because the exception thrown by Fail may have been caught on
  // its way to the test.
  std::vector<std::string> problems = failures_;
  for (const ModalScript& script : modal_scripts_) {
    problems.push_back("modal script for " +
                       (script.form_name.empty() ? std::string("any form") : script.form_name) +
                       " was not used");
  }
  if (!box_answers_.empty()) {
    problems.push_back(std::to_string(box_answers_.size()) + " message box answer(s) not used");
  }
  if (!do_events_actions_.empty()) {
    problems.push_back(std::to_string(do_events_actions_.size()) +
                       " action(s) for DoEvents not used");
  }
  if (!popup_answers_.empty()) {
    problems.push_back(std::to_string(popup_answers_.size()) + " popup answer(s) not used");
  }
  if (problems.empty())
    return;
  std::string message = "headless runtime:";
  for (const std::string& problem : problems)
    message += "\n  " + problem;
  throw HeadlessFailure(message);
}

void HeadlessRuntime::Fail(const std::string& message) {
  // Recorded and reported before the throw, so the message survives a caller that swallows the
  // exception. Callers count on this never returning.
  failures_.push_back(message);
  if (reporter_)
    reporter_(message);
  throw HeadlessFailure(message);
}

void HeadlessRuntime::FormLoaded(Form& form) {
  // A form reported twice is still listed once.
  if (std::find(loaded_.begin(), loaded_.end(), &form) == loaded_.end())
    loaded_.push_back(&form);
}

void HeadlessRuntime::FormShown(Form& form, ShowMode mode, Form* owner) {
  shown_.push_back(
      {form.Name(), mode, owner != nullptr ? owner->Name() : std::string(), form.Caption()});
}

void HeadlessRuntime::FormBroughtToFront(Form& form) {
  brought_to_front_.push_back(form.Name());
}

void HeadlessRuntime::RunModal(Form& form) {
  modal_stack_.push_back(&form);
  struct Pop {
    std::vector<Form*>& stack;
    Form* form;
    // Runs on every way out, exceptions included. The search starts at the top of the stack, so
    // with the same form listed twice the newer entry goes.
    ~Pop() {
      auto it = std::find(stack.rbegin(), stack.rend(), form);
      if (it != stack.rend())
        stack.erase(std::next(it).base());
    }
  } pop{modal_stack_, &form};

  // Called before each failure so that the form does not stay on show; a form the script has
  // already hidden or unloaded is left alone.
  auto close = [&form] {
    if (form.IsLoaded() && form.Visible())
      form.Hide();
  };
  if (modal_scripts_.empty()) {
    close();
    Fail("modal form " + form.Name() + " was shown but no script was left for it");
  }
  ModalScript script = std::move(modal_scripts_.front());
  // Removed before it runs, since a modal form opened by this script's actions must find its own
  // script at the front.
  modal_scripts_.pop_front();
  if (!script.form_name.empty() && script.form_name != form.Name()) {
    close();
    Fail("modal form " + form.Name() + " was shown where the script expected " + script.form_name);
  }
  FormDriver driver(*this, form);
  try {
    script.script(driver);
  } catch (...) {
    close();
    throw;
  }
  // The form object is still asked after the script, so it must outlive its own unloading.
  if (form.IsLoaded() && form.Visible()) {
    close();
    Fail("modal form " + form.Name() + " was left open by its script");
  }
}

void HeadlessRuntime::FormHidden(Form& /*form*/) {}

void HeadlessRuntime::FormUnloaded(Form& form) {
  loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), &form), loaded_.end());
}

MsgResult HeadlessRuntime::ShowMessageBox(const MessageBoxRequest& request) {
  const std::vector<MsgResult> buttons = ButtonsOf(request.buttons);
  MsgResult answer = buttons.front();
  if (box_answers_.empty()) {
    if (!lenient_)
      Fail("message box \"" + request.text + "\" was shown but not scripted");
    // Keeps the default within the buttons: with three of them, 5 becomes 2 and -1 becomes 0.
    const int position =
        std::clamp(request.default_button, 0, static_cast<int>(buttons.size()) - 1);
    answer = buttons[static_cast<size_t>(position)];
  } else {
    MessageBoxAnswerer answerer = std::move(box_answers_.front());
    box_answers_.pop_front();
    answer = answerer(request);
    // A scripted answer must be one the user could give, so Yes to a box with only OK fails.
    if (std::find(buttons.begin(), buttons.end(), answer) == buttons.end()) {
      Fail(std::string("message box \"") + request.text + "\" has no button " + ResultName(answer));
    }
  }
  message_boxes_.push_back({request, ShownTitle(request), answer});
  return answer;
}

void HeadlessRuntime::ShowPopup(ToolBar& bar, Band& band) {
  PopupRecord record;
  record.band = band.Name();
  for (const Tool& tool : band.Tools()) {
    if (!tool.visible)
      continue;
    // A separator without a caption is recorded as a dash, so it still shows in the order of
    // captions.
    record.captions.push_back(tool.IsSeparator() && tool.caption.empty() ? "-" : tool.caption);
    if (tool.checked && !tool.IsSeparator())
      record.checked.push_back(tool.Name());
  }
  if (popup_answers_.empty()) {
    if (!lenient_)
      Fail("popup band " + band.Name() + " was shown but not scripted");
    popups_.push_back(std::move(record));
    return;
  }
  const std::string chosen = std::move(popup_answers_.front());
  popup_answers_.pop_front();
  if (chosen.empty()) {
    popups_.push_back(std::move(record));
    return;
  }
  Tool* tool = band.Find(chosen);
  if (tool == nullptr)
    Fail("popup band " + band.Name() + " has no tool " + chosen);
  record.chosen = chosen;
  // Recorded before the click, because its handler may open another popup, whose record then
  // follows this one.
  popups_.push_back(std::move(record));
  if (!bar.UserClick(band, *tool)) {
    Fail("tool " + chosen + " of popup band " + band.Name() + " cannot be chosen");
  }
}

}  // namespace ve::platform
