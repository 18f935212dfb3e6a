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
//
// Forwarding input may unload the form, and with it the window that holds this view: the
// window then detaches its views at once but deletes them only after the event has returned.
// A detached view touches neither the model nor its widget again (Sync and the event filters
// do nothing; signal handlers check Live() after each forward).
class ControlView : public QObject {
 public:
  // Who owns the widget: the form's window (it dies with the window), or the control's own
  // object (the text control), which the window only borrows while the form is loaded.
  enum class Ownership { kWindow, kControl };
  ControlView(platform::Control& control, QWidget* widget,
              Ownership ownership = Ownership::kWindow);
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
  bool HandlesOwnKeys() const { return ownership_ == Ownership::kControl; }

  // The form was unloaded: a borrowed widget goes back to its control, out of the window.
  void Detach();
  bool Live() const { return !detached_; }

 protected:
  virtual void SyncOwn(platform::Property property) = 0;
  // The view's event filter, called only while the view is live.
  virtual bool FilterEvent(QObject* watched, QEvent* event);
  // The user's input may go to the model: the view is live and not updating itself.
  bool Accepting() const { return !detached_ && syncing_ == 0; }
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
  bool eventFilter(QObject* watched, QEvent* event) final;

  platform::Control& control_;
  QPointer<QWidget> widget_;
  const Ownership ownership_;
  bool detached_ = false;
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
