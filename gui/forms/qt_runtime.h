#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "gui/forms/qt_services.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_runtime.h"

class QEventLoop;
class QWidget;

namespace ve::gui {

class FormWindow;

// The forms runtime on Qt Widgets: every loaded form gets a window built from its layout,
// modal forms run a nested event loop until they are hidden or unloaded, message boxes and
// popups are Qt's, timers run on Qt's event loop, the clipboard is the system's.
//
// Windows that do not belong to a form (the studio window's area for the editor, say) are
// registered with a handle, so that a form whose ParentHandle names it lives inside it.
class QtRuntime final : public platform::FormsRuntime, public QObject {
 public:
  QtRuntime();
  ~QtRuntime() override;

  // A native window of the program that forms can be placed in; handles above 0.
  void RegisterHostWindow(long handle, QWidget* area);
  FormWindow* WindowOf(const platform::Form& form) const;
  // Set false in tests: F1 only counts the requests.
  QtHelp& QtHelpService() { return help_; }

  void FormLoaded(platform::Form& form) override;
  void FormShown(platform::Form& form, platform::ShowMode mode, platform::Form* owner) override;
  void RunModal(platform::Form& form) override;
  void FormBroughtToFront(platform::Form& form) override;
  void FormHidden(platform::Form& form) override;
  void FormUnloaded(platform::Form& form) override;
  void FormChanged(platform::Form& form) override;

  platform::MsgResult ShowMessageBox(const platform::MessageBoxRequest& request) override;
  void ShowPopup(platform::ToolBar& bar, platform::Band& band) override;
  void DoEvents() override;

  platform::Clipboard& GetClipboard() override { return clipboard_; }
  platform::FontService& Fonts() override { return fonts_; }
  platform::TimerService& Timers() override { return timers_; }
  platform::HelpService& Help() override { return help_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* HostOf(const platform::Form& form) const;
  void FocusMoved(QWidget* widget);
  QWidget* ActiveWindow() const;
  void QuitModalLoops(const platform::Form& form);
  // Mouse gestures: at most one open, on the form window the press went to.
  FormWindow* FormWindowOf(QWidget* widget, bool through_popups = false) const;
  // From the focus Qt gives for a press (pressed false) or from the press itself.
  void BeginGesture(FormWindow* window, bool pressed);
  void EndGesture();

  QtClipboard clipboard_;
  QtFonts fonts_;
  QtTimers timers_;
  QtHelp help_;
  std::map<const platform::Form*, QPointer<FormWindow>> windows_;
  std::map<long, QPointer<QWidget>> hosts_;
  struct ModalLoop {
    const platform::Form* form;
    QEventLoop* loop;
  };
  std::vector<ModalLoop> modal_loops_;
  QPointer<FormWindow> gesture_window_;
  bool gesture_pressed_ = false;   // the press of the open gesture has arrived
  bool gesture_released_ = false;  // and its release
  int gesture_ = 0;  // counts the gestures, so that a late end leaves a newer one open
};

}  // namespace ve::gui
