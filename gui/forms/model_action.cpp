/*
 * Sets an action's check mark from the model's state at binding and again at every trigger.
 */
#include "gui/forms/model_action.h"

#include <utility>

namespace ve::gui {

void BindModelAction(QAction* action, std::function<bool()> checked,
                     std::function<void()> forward) {
  const bool mark = checked();
  action->setCheckable(mark);
  action->setChecked(mark);
  // With the action as context object too, the connection and both stored callbacks end when it is
  // destroyed.
  QObject::connect(action, &QAction::triggered, action,
                   [action, checked = std::move(checked), forward = std::move(forward)] {
                     const bool now = checked();
                     action->setCheckable(now);
                     action->setChecked(now);
                     forward();
                   });
}

}  // namespace ve::gui
