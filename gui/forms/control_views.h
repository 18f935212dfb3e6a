#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/forms/form.h"

namespace ve::gui {

// The widget of one control of a form and its binding: Sync brings the widget up to the
// model's state for a changed property; what the user does on the widget goes to the form's
// User* operations, never into the model directly. Keys are routed by the form window.
class ControlView : public QObject {
 public:
  ControlView(platform::Control& control, QWidget* widget);
  ~ControlView() override;

  platform::Control& control() const { return control_; }
  QWidget* widget() const { return widget_; }
  platform::Form& form() const { return control_.Parent(); }

  // Updates the widget for one changed property (kOther: everything).
  void Sync(platform::Property property);
  // Placed by its own geometry inside its container, not by the layout.
  void SetPlacedByGeometry(bool placed) { by_geometry_ = placed; }
  bool PlacedByGeometry() const { return by_geometry_; }
  // The view edits its text itself (the text control); the form window lets its keys through.
  virtual bool HandlesOwnKeys() const { return false; }

 protected:
  virtual void SyncOwn(platform::Property property) = 0;
  bool Syncing() const { return syncing_ > 0; }
  // Keeps the user's input out of the model while the view updates itself.
  class SyncScope {
   public:
    explicit SyncScope(ControlView& view) : view_(view) { ++view_.syncing_; }
    ~SyncScope() { --view_.syncing_; }
    SyncScope(const SyncScope&) = delete;
    SyncScope& operator=(const SyncScope&) = delete;

   private:
    ControlView& view_;
  };

 private:
  platform::Control& control_;
  QPointer<QWidget> widget_;
  bool by_geometry_ = false;
  int syncing_ = 0;
};

// The view of a control, or nullptr for kinds that are not drawn (timers, image lists, menu
// entries and tool bars, which the form window draws itself).
std::unique_ptr<ControlView> MakeControlView(platform::Control& control);

// A page widget of a tabbed control's view, created on demand.
QWidget* TabPage(ControlView& tabs_view, int page);

// Converts a model caption with its access-key marker for a Qt widget that shows mnemonics.
QString MnemonicText(const std::string& caption);

}  // namespace ve::gui
