/*
 * Turns line wrapping off and hands a left double-click to the installed handler in place of Qt's
 * word selection; other double-clicks keep Qt's behaviour.
 */
#include "gui/text/text_view.h"

#include <QMouseEvent>

namespace ve::gui {

TextView::TextView(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setTabChangesFocus(false);
}

void TextView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (on_double_click && event->button() == Qt::LeftButton) {
    on_double_click(event->position().toPoint());
    event->accept();
    return;
  }
  QPlainTextEdit::mouseDoubleClickEvent(event);
}

}  // namespace ve::gui
