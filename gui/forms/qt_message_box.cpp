/*
 * Shows the model's message box through QMessageBox and turns the button pressed back into the
 * model's answer. Answers and buttons stand in two lists of the same order, so one index links
 * them for the default button, the escape button and the result. The box runs in a loop that ends
 * with an answer or with the box's destruction.
 */
#include "gui/forms/qt_message_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <vector>

#include "gui/text/cp1252_codec.h"

namespace ve::gui {

namespace {

using platform::MsgIcon;
using platform::MsgResult;

QMessageBox::Icon IconOf(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::kCritical:
      return QMessageBox::Critical;
    case MsgIcon::kQuestion:
      return QMessageBox::Question;
    case MsgIcon::kExclamation:
      return QMessageBox::Warning;
    case MsgIcon::kInformation:
      return QMessageBox::Information;
    case MsgIcon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

QMessageBox::StandardButton StandardButtonOf(MsgResult result) {
  switch (result) {
    case MsgResult::kOk:
      return QMessageBox::Ok;
    case MsgResult::kCancel:
      return QMessageBox::Cancel;
    case MsgResult::kAbort:
      return QMessageBox::Abort;
    case MsgResult::kRetry:
      return QMessageBox::Retry;
    case MsgResult::kIgnore:
      return QMessageBox::Ignore;
    case MsgResult::kYes:
      return QMessageBox::Yes;
    case MsgResult::kNo:
      return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

platform::MsgResult ShowQtMessageBox(const platform::MessageBoxRequest& request,
                                     const QString& title, QWidget* parent) {
  QString text = Cp1252::ToQString(request.text);
  // Pairs go first, so that CR LF becomes one line break; replacing single CRs before them would
  // make two.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // On the heap and watched: the parent window may go away while the box is open.
  QPointer<QMessageBox> owned =
      new QMessageBox(IconOf(request.icon), title, text, QMessageBox::NoButton, parent);
  QMessageBox& box = *owned;
  box.setWindowModality(Qt::ApplicationModal);
  // Keeps Qt from rendering text that looks like HTML.
  box.setTextFormat(Qt::PlainText);
  // Needs at least one answer, as front() is the fallback below.
  const std::vector<MsgResult> answers = platform::ButtonsOf(request.buttons);
  std::vector<QAbstractButton*> buttons;
  for (const MsgResult answer : answers)
    buttons.push_back(box.addButton(StandardButtonOf(answer)));
  // An index outside the list sets no default here.
  if (request.default_button >= 0 && static_cast<size_t>(request.default_button) < buttons.size()) {
    auto* button = qobject_cast<QPushButton*>(buttons[static_cast<size_t>(request.default_button)]);
    box.setDefaultButton(button);
  }
  const auto escape = platform::EscapeAnswer(request.buttons);
  if (escape) {
    for (size_t i = 0; i < answers.size(); ++i) {
      if (answers[i] == *escape)
        box.setEscapeButton(buttons[i]);
    }
  }
  for (;;) {
    owned->exec();
    // Destroying the parent destroys the box during exec, which clears the pointer; no button can
    // be read then.
    if (!owned)
      return escape.value_or(answers.front());
    const QAbstractButton* clicked = owned->clickedButton();
    for (size_t i = 0; i < buttons.size(); ++i) {
      if (buttons[i] == clicked) {
        // The buttons belong to the box and go with it; the answer is read from the separate list.
        delete owned.data();
        return answers[i];
      }
    }
    // No listed button was pressed. Without an escape answer the loop shows the box again, except
    // at shutdown, where the first answer ends it.
    if (escape || QCoreApplication::closingDown()) {
      delete owned.data();
      return escape.value_or(answers.front());
    }
  }
}

}  // namespace ve::gui
