/*
 * Puts a catch around Qt's event delivery: notify turns an exception from a handler into a text
 * and passes it to the reporter, or to a message box when no reporter is set.
 */
#include "app/studio_application.h"

#include <QMessageBox>
#include <vector>

#include "app/start_failures.h"
#include "gui/text/cp1252_codec.h"

namespace ve::app {

// QApplication keeps references to argc and argv, so both must outlive it.
StudioApplication::StudioApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool StudioApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  std::vector<std::string> failures;
  if (RunReportingFailure([&] { handled = QApplication::notify(receiver, event); }, failures))
    return handled;
  // After a failure the list holds one text, so front() is valid; the event then counts as not
  // handled.
  ReportFailure("The program met an error it did not expect:\n" + failures.front());
  return false;
}

void StudioApplication::ReportFailure(const std::string& text) const {
  if (reporter_) {
    reporter_(text);
    return;
  }
  ShowFailureMessage(text);
}

// Needs a living QApplication, as it opens a widget.
void ShowFailureMessage(const std::string& text) {
  // The texts of the platform layer are Windows-1252 bytes.
  QMessageBox::critical(nullptr, QStringLiteral("Zentaro Studio"), gui::Cp1252::ToQString(text));
}

}  // namespace ve::app
