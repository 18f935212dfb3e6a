#pragma once

#include <QMessageBox>
#include <QString>

#include "platform/forms/message_box.h"

class QWidget;

namespace ve::gui {

// Shows a message box modal over every window of the program: the text (CR LF as line
// breaks), the icon, the title and the buttons in order with the default one focused. Esc and
// the close box give the box's escape answer; a box without one stays until a button is
// pressed.
// The Qt button that stands for an answer.
QMessageBox::StandardButton StandardButtonOf(platform::MsgResult result);

platform::MsgResult ShowQtMessageBox(const platform::MessageBoxRequest& request,
                                     const QString& title, QWidget* parent);

}  // namespace ve::gui
