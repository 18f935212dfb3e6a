/*
 * Turns message box calls into one checked request for the renderer and keeps the list of waiting
 * commands. BeginWait and EndWait must pair up, because queued work runs only when that list is
 * empty.
 */
#include "platform/forms/forms_runtime.h"

#include <algorithm>

namespace ve::platform {

MsgResult FormsRuntime::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                               std::optional<std::string> title, int default_button) {
  return MsgBox(MessageBoxRequest{text, buttons, icon, std::move(title), default_button});
}

MsgResult FormsRuntime::MsgBox(MessageBoxRequest request) {
  const int count = static_cast<int>(ButtonsOf(request.buttons).size());
  // With three buttons, 0 to 2 pass; 3 or -1 becomes 0.
  if (request.default_button < 0 || request.default_button >= count)
    request.default_button = 0;
  return ShowMessageBox(request);
}

bool FormsRuntime::CommandWaiting(const std::string& command) const {
  return std::find(waiting_.begin(), waiting_.end(), command) != waiting_.end();
}

void FormsRuntime::AfterWaits(std::function<void()> work) {
  if (waiting_.empty()) {
    work();
    return;
  }
  after_waits_.push_back(std::move(work));
}

void FormsRuntime::BeginWait(const std::string& command) {
  waiting_.push_back(command);
}

void FormsRuntime::EndWait(const std::string& command) {
  // Searches from the back, so nested waits of one command end innermost first.
  const auto it = std::find(waiting_.rbegin(), waiting_.rend(), command);
  if (it != waiting_.rend())
    waiting_.erase(std::next(it).base());
  // Checked again on each round, since work may begin a new wait; the rest then stays queued.
  while (waiting_.empty() && !after_waits_.empty()) {
    std::function<void()> work = std::move(after_waits_.front());
    after_waits_.erase(after_waits_.begin());
    work();
  }
}

}  // namespace ve::platform
