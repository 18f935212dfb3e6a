#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>

#include "gui/forms/form_window.h"
#include "gui/forms/qt_message_box.h"
#include "gui/forms/qt_runtime.h"
#include "gui/text/cp1252_codec.h"
#include "platform/forms/keys.h"
#include "support/forms_runtime_contract.h"

namespace ve::test {
namespace {

using namespace platform;

Qt::Key QtKeyOf(int key) {
  switch (key) {
    case keys::kReturn:
      return Qt::Key_Return;
    case keys::kEscape:
      return Qt::Key_Escape;
    case keys::kF1:
      return Qt::Key_F1;
    case keys::kTab:
      return Qt::Key_Tab;
    default:
      return static_cast<Qt::Key>(key);
  }
}

// The Qt runtime under the contract suite: the user's actions are key presses and clicks on
// the rendered widgets; steps inside modal dialogs and message boxes run from the event loop
// once their window is on the screen.
class QtHarness final : public FormsRuntimeHarness {
 public:
  QtHarness() { runtime_.QtHelpService().SetShowWindow(false); }
  FormsRuntime& Runtime() override { return runtime_; }

  void ShowModeless(Form& form) override {
    form.Show(ShowMode::kModeless);
    QWidget* window = runtime_.WindowOf(form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }
  void WhileModal(Form& form, std::function<void()> step) override {
    Poll([this, &form] { return Shown(form); }, std::move(step));
  }
  void AnswerNextMessageBox(MsgResult answer) override {
    Poll([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
         [this, answer] {
           auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
           titles_.push_back(gui::Cp1252::FromQString(box->windowTitle()));
           QAbstractButton* button = box->button(gui::StandardButtonOf(answer));
           ASSERT_NE(button, nullptr);
           button->click();
         });
  }
  std::vector<std::string> ShownMessageBoxTitles() const override { return titles_; }

  void Type(Form& form, TextBox& box, const std::string& text) override {
    auto* edit = WidgetOf<QLineEdit>(form, box.Ref().ToString());
    ASSERT_NE(edit, nullptr);
    edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(edit, gui::Cp1252::ToQString(text));
  }
  void Click(Form& form, CommandButton& button) override {
    auto* push = WidgetOf<QPushButton>(form, button.Ref().ToString());
    ASSERT_NE(push, nullptr);
    QTest::mouseClick(push, Qt::LeftButton);
  }
  void PressKey(Form& form, int key) override {
    QWidget* window = runtime_.WindowOf(form);
    ASSERT_NE(window, nullptr);
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(target, QtKeyOf(key));
  }

  void LetTimePass(int ms) override { QTest::qWait(ms); }
  int HelpRequests() const override { return runtime_.QtHelpService().Requests(); }
  int LastHelpTopic() const override { return runtime_.QtHelpService().LastTopic(); }

 private:
  bool Shown(const Form& form) const {
    QWidget* window = runtime_.WindowOf(form);
    return window != nullptr && window->isVisible() && QTest::qWaitForWindowExposed(window, 50);
  }
  template <typename W>
  W* WidgetOf(const Form& form, const std::string& name) const {
    QWidget* window = runtime_.WindowOf(form);
    return window == nullptr ? nullptr : window->findChild<W*>(QString::fromStdString(name));
  }
  // Runs step once ready() holds, polling the event loop (so also inside modal loops).
  void Poll(std::function<bool()> ready, std::function<void()> step, int attempts = 500) {
    QTimer::singleShot(
        10, &context_,
        [this, ready = std::move(ready), step = std::move(step), attempts]() mutable {
          if (ready()) {
            step();
          } else if (attempts > 0) {
            Poll(std::move(ready), std::move(step), attempts - 1);
          } else {
            ADD_FAILURE() << "a window the contract test waits for did not appear";
          }
        });
  }

  mutable gui::QtRuntime runtime_;
  QObject context_;
  std::vector<std::string> titles_;
};

const bool registered =
    RegisterFormsRuntimeFactory({"Qt", [] { return std::make_unique<QtHarness>(); }});

TEST(QtFormsContractRegistration, FactoryIsRegistered) {
  EXPECT_TRUE(registered);
}

}  // namespace
}  // namespace ve::test
