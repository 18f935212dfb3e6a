#pragma once

#include <QPlainTextEdit>
#include <functional>

namespace ve::gui {

// The editor widget of the Qt text control. It edits like any plain-text widget; the control
// listens to its document and mirrors every change into its byte model. A double-click is
// handed to the control so that the word is chosen by the model's rules.
class TextView : public QPlainTextEdit {
 public:
  explicit TextView(QWidget* parent = nullptr);

  std::function<void(QPoint)> on_double_click;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace ve::gui
