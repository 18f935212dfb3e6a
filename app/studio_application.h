#pragma once

#include <QApplication>
#include <functional>
#include <string>

namespace ve::app {

// The studio's application: an exception that leaves an event handler is shown to the user
// (by default in a message box) instead of ending the program.
class StudioApplication final : public QApplication {
 public:
  StudioApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
  // Replaces the message box (tests).
  void SetFailureReporter(std::function<void(const std::string&)> reporter) {
    reporter_ = std::move(reporter);
  }
  void ReportFailure(const std::string& text) const;

 private:
  std::function<void(const std::string&)> reporter_;
};

// Shows the text of an exception that reached the program's top in a message box.
void ShowFailureMessage(const std::string& text);

}  // namespace ve::app
