#include "platform/forms/message_box.h"

namespace ve::platform {

std::vector<MsgResult> ButtonsOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::kOk:
      return {MsgResult::kOk};
    case MsgButtons::kOkCancel:
      return {MsgResult::kOk, MsgResult::kCancel};
    case MsgButtons::kAbortRetryIgnore:
      return {MsgResult::kAbort, MsgResult::kRetry, MsgResult::kIgnore};
    case MsgButtons::kYesNoCancel:
      return {MsgResult::kYes, MsgResult::kNo, MsgResult::kCancel};
    case MsgButtons::kYesNo:
      return {MsgResult::kYes, MsgResult::kNo};
    case MsgButtons::kRetryCancel:
      return {MsgResult::kRetry, MsgResult::kCancel};
  }
  return {MsgResult::kOk};
}

std::optional<MsgResult> EscapeAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::kOk:
      return MsgResult::kOk;
    case MsgButtons::kOkCancel:
    case MsgButtons::kYesNoCancel:
    case MsgButtons::kRetryCancel:
      return MsgResult::kCancel;
    case MsgButtons::kAbortRetryIgnore:
    case MsgButtons::kYesNo:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace ve::platform
