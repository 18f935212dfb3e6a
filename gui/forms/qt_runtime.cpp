#include "gui/forms/qt_runtime.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QWidgetAction>

#include "gui/forms/form_window.h"
#include "gui/forms/model_action.h"
#include "gui/forms/qt_message_box.h"
#include "gui/text/cp1252_codec.h"
#include "platform/forms/form.h"
#include "platform/toolbar/tool_bar.h"

namespace ve::gui {

QtRuntime::QtRuntime() {
  QApplication::instance()->installEventFilter(this);
  // The keyboard focus moved to a control by the user (a click, say): the form hears of it.
  QObject::connect(qApp, &QApplication::focusChanged, this,
                   [this](QWidget*, QWidget* now) { FocusMoved(now); });
}

void QtRuntime::FocusMoved(QWidget* widget) {
  if (widget == nullptr)
    return;
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (auto* window = dynamic_cast<FormWindow*>(w)) {
      window->UserFocused(widget);
      return;
    }
    if (w->isWindow())
      return;
  }
}

QtRuntime::~QtRuntime() {
  if (QCoreApplication* app = QApplication::instance())
    app->removeEventFilter(this);
  for (auto& [form, window] : windows_)
    delete window.data();
}

void QtRuntime::RegisterHostWindow(long handle, QWidget* area) {
  hosts_[handle] = area;
}

FormWindow* QtRuntime::WindowOf(const platform::Form& form) const {
  const auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.data();
}

QWidget* QtRuntime::HostOf(const platform::Form& form) const {
  const long handle = form.ParentHandle();
  if (handle == 0)
    return nullptr;
  if (const auto it = hosts_.find(handle); it != hosts_.end())
    return it->second.data();
  for (const auto& [other, window] : windows_) {
    if (other->Handle() == handle)
      return window.data();
  }
  return nullptr;
}

QWidget* QtRuntime::ActiveWindow() const {
  QWidget* window = QApplication::activeModalWidget();
  if (window == nullptr)
    window = QApplication::activeWindow();
  auto* form_window = dynamic_cast<FormWindow*>(window);
  if (form_window != nullptr && form_window->Detached())
    return nullptr;
  return window;
}

namespace {

// Makes the window the active one, as a window manager does when a window is shown or the
// message box over it closes. Qt activates a native window only when it is not the focus
// window already, and a hidden window stays the focus window where nothing else took the
// focus: shown again, it would never become active.
void Activate(QWidget* window) {
  if (window == nullptr || !window->isVisible() || !window->isWindow())
    return;
  window->raise();
  window->activateWindow();
  if (QApplication::activeWindow() != window &&
      QGuiApplication::focusWindow() == window->windowHandle()) {
    QApplication::setActiveWindow(window);
  }
}

}  // namespace

// --- Forms ---

void QtRuntime::FormLoaded(platform::Form& form) {
  if (WindowOf(form) != nullptr)
    return;
  auto* window = new FormWindow(form);
  windows_[&form] = window;
  window->ApplyParent(HostOf(form));
}

void QtRuntime::FormShown(platform::Form& form, platform::ShowMode mode, platform::Form* owner) {
  FormWindow* window = WindowOf(form);
  if (window == nullptr) {
    FormLoaded(form);
    window = WindowOf(form);
  }
  window->ApplyParent(HostOf(form));
  FormWindow* owner_window = owner != nullptr ? WindowOf(*owner) : nullptr;
  if (window->isWindow()) {
    if (owner_window != nullptr && window->parentWidget() != owner_window) {
      window->setParent(owner_window, window->windowFlags() | Qt::Window);
    }
    window->setWindowModality(mode == platform::ShowMode::kModal ? Qt::ApplicationModal
                                                                 : Qt::NonModal);
    if (!window->isVisible())
      window->PlaceInitially(owner_window);
  }
  window->show();
  Activate(window);
  window->FocusActiveControl();
}

void QtRuntime::FormBroughtToFront(platform::Form& form) {
  FormWindow* window = WindowOf(form);
  if (window == nullptr || !window->isVisible())
    return;
  window->raise();
  Activate(window);
  window->FocusActiveControl();
}

void QtRuntime::RunModal(platform::Form& form) {
  if (!form.IsLoaded() || !form.Visible())
    return;
  QEventLoop loop;
  modal_loops_.push_back({&form, &loop});
  loop.exec(QEventLoop::DialogExec);
  for (auto it = modal_loops_.begin(); it != modal_loops_.end(); ++it) {
    if (it->loop == &loop) {
      modal_loops_.erase(it);
      break;
    }
  }
}

void QtRuntime::QuitModalLoops(const platform::Form& form) {
  for (const ModalLoop& modal : modal_loops_) {
    if (modal.form == &form)
      modal.loop->quit();
  }
}

void QtRuntime::FormHidden(platform::Form& form) {
  if (FormWindow* window = WindowOf(form)) {
    window->hide();
    window->setWindowModality(Qt::NonModal);
  }
  QuitModalLoops(form);
}

void QtRuntime::FormUnloaded(platform::Form& form) {
  if (gesture_window_ != nullptr && &gesture_window_->form() == &form)
    gesture_window_ = nullptr;
  const auto it = windows_.find(&form);
  if (it != windows_.end()) {
    if (FormWindow* window = it->second.data()) {
      // The window may be handling the event that unloaded its form: it is deleted later,
      // but lets go of the form now.
      window->Detach();
      window->hide();
      window->deleteLater();
    }
    windows_.erase(it);
  }
  QuitModalLoops(form);
}

void QtRuntime::FormChanged(platform::Form& form) {
  if (FormWindow* window = WindowOf(form))
    window->ApplyParent(HostOf(form));
}

// --- Boxes and popups ---

platform::MsgResult QtRuntime::ShowMessageBox(const platform::MessageBoxRequest& request) {
  const QPointer<QWidget> active = ActiveWindow();
  const platform::MsgResult answer =
      ShowQtMessageBox(request, Cp1252::ToQString(ShownTitle(request)), active);
  // The window the box stood over takes the input again.
  Activate(active);
  return answer;
}

void QtRuntime::ShowPopup(platform::ToolBar& bar, platform::Band& band) {
  QMenu menu;
  menu.setObjectName(QString::fromStdString(band.Name()));
  std::map<QAction*, platform::Tool*> tools;
  for (platform::Tool& tool : band.Tools()) {
    if (!tool.visible)
      continue;
    if (tool.IsSeparator()) {
      if (tool.caption.empty()) {
        menu.addSeparator();
      } else {
        menu.addSection(Cp1252::ToQString(tool.caption));
      }
      continue;
    }
    QAction* action = menu.addAction(Cp1252::ToQString(tool.caption));
    action->setObjectName(QString::fromStdString(tool.Name()));
    action->setEnabled(tool.enabled);
    // The choice is forwarded once the menu has closed.
    BindModelAction(
        action, [&tool] { return tool.checked; }, [] {});
    tools[action] = &tool;
  }
  QAction* chosen = menu.exec(QCursor::pos());
  if (chosen == nullptr)
    return;
  const auto it = tools.find(chosen);
  if (it != tools.end())
    bar.UserClick(band, *it->second);
}

void QtRuntime::DoEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// --- Keys ---

FormWindow* QtRuntime::FormWindowOf(QWidget* widget, bool through_popups) const {
  // The innermost form window that holds the widget, inside the widget's own window: message
  // boxes, menus and other windows of their own are no part of a form; a combo's list, say,
  // is when through_popups.
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (auto* window = dynamic_cast<FormWindow*>(w))
      return window->Detached() ? nullptr : window;
    if (w->isWindow() && !(through_popups && w->windowType() == Qt::Popup))
      return nullptr;
  }
  return nullptr;
}

void QtRuntime::BeginGesture(FormWindow* window, bool pressed) {
  // Qt gives the focus of a press before the press arrives, and views may give it again while
  // they handle the press: all of it is one gesture until its release. A press after that
  // starts a new one.
  if (gesture_window_ == window && !gesture_released_ && !(pressed && gesture_pressed_)) {
    gesture_pressed_ = gesture_pressed_ || pressed;
    return;
  }
  EndGesture();
  gesture_window_ = window;
  gesture_pressed_ = pressed;
  gesture_released_ = false;
  ++gesture_;
  window->form().BeginUserGesture();
}

void QtRuntime::EndGesture() {
  FormWindow* window = gesture_window_.data();
  gesture_window_ = nullptr;
  if (window != nullptr && !window->Detached())
    window->form().EndUserGesture();
}

bool QtRuntime::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr)
    return false;
  switch (event->type()) {
    case QEvent::FocusIn:
      // Qt gives the focus of a press before the press itself arrives.
      if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
        if (FormWindow* window = FormWindowOf(widget))
          BeginGesture(window, false);
      }
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (FormWindow* window = FormWindowOf(widget))
        BeginGesture(window, true);
      return false;
    case QEvent::MouseButtonRelease:
      // The release in the window (or in a list the press opened) ends the gesture once it
      // has been handled. A release elsewhere (in a message box the press brought up) leaves
      // it open.
      if (gesture_window_ != nullptr && FormWindowOf(widget, true) == gesture_window_) {
        gesture_released_ = true;
        QMetaObject::invokeMethod(
            this,
            [this, gesture = gesture_] {
              if (gesture == gesture_)
                EndGesture();
            },
            Qt::QueuedConnection);
      }
      return false;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
      FormWindow* window = FormWindowOf(widget);
      if (window == nullptr)
        return false;
      if (event->type() == QEvent::KeyPress)
        EndGesture();  // keys are no part of a mouse gesture
      return window->RouteKey(widget, static_cast<QKeyEvent*>(event));
    }
    default:
      return false;
  }
}

}  // namespace ve::gui
