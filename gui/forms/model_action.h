#pragma once

#include <QAction>
#include <functional>

namespace ve::gui {

// Binds a menu entry's, tool's or popup tool's action to the model: its check mark always
// shows checked(), the model's state. Qt toggles a checkable action itself when it is
// triggered; the binding puts the mark back before it forwards the trigger, so only the
// program changes it (and the menus are built anew when it does).
void BindModelAction(QAction* action, std::function<bool()> checked, std::function<void()> forward);

}  // namespace ve::gui
