#include "gui/forms/qt_runtime.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QWidgetAction>

#include "gui/forms/form_window.h"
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
  if (window->isWindow()) {
    window->raise();
    window->activateWindow();
  }
  window->FocusActiveControl();
}

void QtRuntime::FormBroughtToFront(platform::Form& form) {
  FormWindow* window = WindowOf(form);
  if (window == nullptr || !window->isVisible())
    return;
  window->raise();
  if (window->isWindow())
    window->activateWindow();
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
  return ShowQtMessageBox(request, Cp1252::ToQString(ShownTitle(request)), ActiveWindow());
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
    action->setEnabled(tool.enabled);
    action->setCheckable(tool.checked);
    action->setChecked(tool.checked);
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

bool QtRuntime::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr)
    return false;
  // The innermost form window that holds the widget, inside the widget's own window, takes its
  // keys.
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (auto* window = dynamic_cast<FormWindow*>(w)) {
      return window->RouteKey(widget, static_cast<QKeyEvent*>(event));
    }
    // Message boxes, menus and other windows of their own handle their keys themselves.
    if (w->isWindow())
      return false;
  }
  return false;
}

}  // namespace ve::gui
