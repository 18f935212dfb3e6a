#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ve::platform {

enum class MsgButtons {
  kOk = 0,
  kOkCancel = 1,
  kAbortRetryIgnore = 2,
  kYesNoCancel = 3,
  kYesNo = 4,
  kRetryCancel = 5,
};

enum class MsgIcon {
  kNone = 0,
  kCritical = 16,
  kQuestion = 32,
  kExclamation = 48,
  kInformation = 64
};

enum class MsgResult {
  kOk = 1,
  kCancel = 2,
  kAbort = 3,
  kRetry = 4,
  kIgnore = 5,
  kYes = 6,
  kNo = 7
};

// A message box as the program asks for it. Without a title the runtime's application title
// is shown. default_button is the 0-based position of the button that Enter presses.
struct MessageBoxRequest {
  std::string text;
  MsgButtons buttons = MsgButtons::kOk;
  MsgIcon icon = MsgIcon::kNone;
  std::optional<std::string> title;
  int default_button = 0;
};

// The buttons of a box in their order on the screen, as answers.
std::vector<MsgResult> ButtonsOf(MsgButtons buttons);
// The answer of Esc or the close box: Cancel when there is such a button, OK for a box with
// only OK, none for yes/no and abort/retry/ignore boxes (they cannot be closed that way).
std::optional<MsgResult> EscapeAnswer(MsgButtons buttons);

// Rendering contract: show the text (CR LF as line breaks), the icon, the title and the
// buttons of ButtonsOf in order with the default one focused; modal over every window of the
// program; return the pressed button, or EscapeAnswer for Esc and the close box.

}  // namespace ve::platform
