#include "platform/forms/forms_runtime.h"

namespace ve::platform {

MsgResult FormsRuntime::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                               std::optional<std::string> title, int default_button) {
  return MsgBox(MessageBoxRequest{text, buttons, icon, std::move(title), default_button});
}

MsgResult FormsRuntime::MsgBox(MessageBoxRequest request) {
  const int count = static_cast<int>(ButtonsOf(request.buttons).size());
  if (request.default_button < 0 || request.default_button >= count)
    request.default_button = 0;
  return ShowMessageBox(request);
}

}  // namespace ve::platform
