#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "gui/forms/control_views.h"
#include "platform/forms/form.h"
#include "platform/toolbar/tool_bar.h"

class QBoxLayout;
class QEventLoop;
class QGridLayout;
class QMenu;
class QMenuBar;
class QVBoxLayout;

namespace ve::gui {

struct FormKey;

// The window of one loaded form: caption and border, the menu bar from the form's menu
// entries, the docked tool bar bands, and below them the controls as the form's layout places
// them. Built once when the form is loaded; every change of the model reaches it through
// Form::OnChanged. Keys pressed anywhere in it go to the form (Form::UserKey/UserChar), so the
// key filters, Enter, Esc, F1, Tab and the menu shortcuts work as the model defines them.
class FormWindow final : public QWidget {
 public:
  explicit FormWindow(platform::Form& form);
  ~FormWindow() override;

  platform::Form& form() const { return form_; }
  ControlView* ViewOf(const platform::Control& control) const;
  // The control whose widget is or contains the given widget, nullptr when none.
  platform::Control* ControlAt(const QWidget* widget) const;

  // Routes a key event that arrived for a widget of this window; true when it was used.
  bool RouteKey(QWidget* receiver, QKeyEvent* event);
  // The keyboard focus moved to the widget: the form's focus follows to its control.
  void UserFocused(QWidget* widget);
  // The form's focus moved: give its control's widget the keyboard focus.
  void FocusActiveControl();
  // Places the window inside the host window of its parent handle, or makes it top-level.
  void ApplyParent(QWidget* host);
  // Size and position from the model once the layout is known.
  void PlaceInitially(QWidget* owner);
  // The form is unloaded (or destroyed): the window lets go of it and of its controls before
  // it is deleted.
  void Detach();
  bool Detached() const { return detached_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Build();
  void BuildMenuBar();
  void AddMenuEntries(QMenu* menu, platform::Control* parent);
  void BuildToolBars();
  void AddLayoutItem(QBoxLayout* box, const platform::LayoutItem& item);
  void AddField(QGridLayout* grid, const platform::LayoutItem& field, int row, int span);
  // The children of a vertical container in one grid, when any of them holds fields; false
  // (nothing added) otherwise.
  bool AddColumnGrid(QBoxLayout* box, const std::vector<platform::LayoutItem>& children);
  QWidget* WidgetOf(const platform::ControlRef& ref);
  void PlaceChildrenByGeometry(platform::Control* container, QWidget* parent);
  void OnChanged(platform::Control* control, platform::Property property);
  void SyncForm();
  bool IsMenuShortcut(const FormKey& key) const;
  bool IsMenuBarMnemonic(const QKeyEvent& event) const;

  platform::Form& form_;
  QVBoxLayout* outer_ = nullptr;
  QMenuBar* menu_bar_ = nullptr;
  QWidget* bands_ = nullptr;
  QWidget* body_ = nullptr;
  std::map<const platform::Control*, std::unique_ptr<ControlView>> views_;
  std::vector<platform::Control*> placed_;
  platform::Event<platform::Control*, platform::Property>::Connection changed_ = 0;
  bool rebuild_menus_ = false;
  bool rebuild_bands_ = false;
  int syncing_ = 0;
  bool detached_ = false;
};

}  // namespace ve::gui
