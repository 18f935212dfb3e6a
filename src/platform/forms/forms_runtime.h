#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/forms/message_box.h"
#include "platform/forms/services.h"
#include "platform/forms/types.h"

namespace ve::platform {

class Band;
class Form;
class ToolBar;

// What the forms need from the screen: windows, message boxes, popups and the desktop's
// services. The Qt front end implements it to draw the forms; HeadlessRuntime implements it
// without a screen for tests. Forms call it; the program calls it for message boxes, popups
// and the services.
//
// Contract for implementations:
// - FormLoaded/FormUnloaded bracket a form's life on the screen; FormShown and FormHidden its
//   visibility. A renderer creates the form's window when loaded, using the form's layout.
// - FormBroughtToFront is called when a visible form is shown again (modeless).
// - RunModal is called after FormShown for a modal form and returns only when the form is no
//   longer visible or no longer loaded; other forms take no input meanwhile. Nested calls
//   (a modal form showing another) must work.
// - ShowMessageBox receives the request as the program made it, shows ShownTitle(request) as
//   the title and returns the answer.
// - ShowPopup shows a popup band at the mouse pointer and, before it returns, raises the
//   tool click of the chosen tool (nothing when dismissed).
// - DoEvents handles pending window events once (painting, input, due timers) and returns.
// - The runtime outlives every form that uses it (forms tell it when they are destroyed).
//
// Rendering contract, common to every form and control (each control's header adds its own
// part, layout.h the placement, tool_bar.h the bands, message_box.h the message boxes):
// - Draw from the model only: a form's window from Form (caption, border, menu bar, docked
//   tool bar bands, then its layout), each control from its properties while it is
//   effectively visible, greyed while not effectively enabled. Texts in the model are
//   Windows-1252 bytes; convert them for display and convert input back.
// - Redraw what Form::OnChanged names (control nullptr: the form itself); Property::kRepaint
//   asks for an immediate repaint, since the program may not yield for a while.
// - Forward every user action to the form's User* operations and the tool bar's User*
//   operations and never change the model yourself: each key press to Form::UserKey, then
//   the printable character it produced to Form::UserChar; clicks, picks, pastes, selections,
//   focus changes, tab and menu choices, the close box and size changes to their operations.
// - Show the focus on Form::ActiveControl(); when an operation moves it, follow the model.
// - While a form runs modally, the other windows of the program take no input.
class FormsRuntime {
 public:
  virtual ~FormsRuntime() = default;

  virtual void FormLoaded(Form& form) = 0;
  virtual void FormShown(Form& form, ShowMode mode, Form* owner) = 0;
  virtual void RunModal(Form& form) = 0;
  // A form that is already visible is shown again: it comes to the front and becomes the
  // active window.
  virtual void FormBroughtToFront(Form& /*form*/) {}
  virtual void FormHidden(Form& form) = 0;
  virtual void FormUnloaded(Form& form) = 0;
  // A property of a loaded form or of one of its controls changed (Form::OnChanged is raised
  // as well); renderers may use either.
  virtual void FormChanged(Form& /*form*/) {}

  virtual MsgResult ShowMessageBox(const MessageBoxRequest& request) = 0;
  virtual void ShowPopup(ToolBar& bar, Band& band) = 0;
  virtual void DoEvents() = 0;

  virtual Clipboard& GetClipboard() = 0;
  virtual FontService& Fonts() = 0;
  virtual TimerService& Timers() = 0;
  virtual HelpService& Help() = 0;

  // Commands waiting with window events let through (WaitScope, wait.h).
  bool Waiting() const { return !waiting_.empty(); }
  bool CommandWaiting(const std::string& command) const;
  // Runs work once no command waits any more: at once when none waits, else when the last
  // wait ends (the host's shut-down, which would pull the add-in away under a waiting command).
  void AfterWaits(std::function<void()> work);
  void BeginWait(const std::string& command);
  void EndWait(const std::string& command);

  // The title of message boxes that give none (the add-in's application title).
  const std::string& ApplicationTitle() const { return application_title_; }
  void SetApplicationTitle(std::string title) { application_title_ = std::move(title); }

  // Shows a message box; an empty optional title means the application title.
  MsgResult MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::kOk,
                   MsgIcon icon = MsgIcon::kNone, std::optional<std::string> title = {},
                   int default_button = 0);
  MsgResult MsgBox(MessageBoxRequest request);
  // The request's title, or the application title when it gives none.
  std::string ShownTitle(const MessageBoxRequest& request) const {
    return request.title.value_or(application_title_);
  }

 private:
  std::string application_title_;
  std::vector<std::string> waiting_;
  std::vector<std::function<void()>> after_waits_;
};

}  // namespace ve::platform
