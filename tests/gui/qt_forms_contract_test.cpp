/*
 * Lets the shared forms contract suite act on real Qt widgets. The harness finds a control's
 * widget by its object name under the form's window and sends it mouse and key events, or triggers
 * its action directly. Whatever must happen while a modal window or popup blocks the caller is
 * queued beforehand through Poll, which retries from timers on the event loop. Queries about
 * menus, tools and focus first call Settle, so that they see the rebuilt widgets. A static
 * registration hands the suite a function that makes new harnesses.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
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

// Maps the keys whose platform codes differ from Qt's. Other codes pass through unchanged, which
// fits letters and digits because Qt uses their ASCII values: 65 is Qt::Key_A. A further special
// key needs a case of its own.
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
  // No help window opens during the tests; HelpRequests and LastHelpTopic read what was asked for
  // from the service instead.
  QtHarness() { runtime_.QtHelpService().SetShowWindow(false); }
  FormsRuntime& Runtime() override { return runtime_; }

  void ShowModeless(Form& form) override {
    form.Show(ShowMode::kModeless);
    QWidget* window = runtime_.WindowOf(form);
    ASSERT_NE(window, nullptr);
    // Waits for the window system, so that input sent next meets a window already on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }
  // Call it before the modal form is shown, since showing blocks until the form closes. The form
  // is captured by reference and must live until the step has run.
  void WhileModal(Form& form, std::function<void()> step) override {
    Poll([this, &form] { return Shown(form); }, std::move(step));
  }
  void AnswerNextMessageBox(MsgResult answer) override {
    Poll([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
         [this, answer] {
           auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
           // The title is taken before the click, because the click closes the box. Titles add up
           // over the harness's life and are kept as Windows-1252 bytes, like the other strings of
           // the suite.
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
    // With this focus reason a line edit keeps its caret and selection. A tab or shortcut reason
    // would select all, and the typed text would replace what is there.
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
    // Without a focused child the key goes to the window itself, so keys handled by the form can
    // still be tested.
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(target, QtKeyOf(key));
  }

  // Unlike Type, this leaves the focus where it is, so it shows which control really receives the
  // user's typing.
  void TypeHere(Form& form, const std::string& text) override {
    QWidget* window = runtime_.WindowOf(form);
    ASSERT_NE(window, nullptr);
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClicks(target, gui::Cp1252::ToQString(text));
  }

  void MouseClick(Form& form, Control& control) override {
    QWidget* widget = WidgetOf<QWidget>(form, control.Ref().ToString());
    ASSERT_NE(widget, nullptr);
    QPoint at = widget->rect().center();
    // A click 4 pixels from the right edge lands behind a short left-aligned text and puts the
    // caret at its end; the centre could fall between two characters.
    if (qobject_cast<QLineEdit*>(widget) != nullptr)
      at.setX(widget->width() - 4);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
  }
  void MousePick(Form& form, Control& list, int position) override {
    // Tries a combo box first and falls back to a list widget, so one call serves both kinds of
    // control. Position counts from 0.
    if (auto* combo = WidgetOf<QComboBox>(form, list.Ref().ToString())) {
      // The arrow opens the list also where an edit field fills the rest.
      QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
      QAbstractItemView* view = combo->view();
      ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }, 2000));
      // Qt ignores a release on the list within the double-click interval after it opened.
      QTest::qWait(QApplication::doubleClickInterval() + 50);
      const QRect item = view->visualRect(view->model()->index(position, 0));
      ASSERT_TRUE(item.isValid());
      // Item rectangles are in viewport coordinates and the viewport receives the mouse events, so
      // the click goes there and not to the view.
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
      // Handles the events already waiting, so the effects of the pick are in place when the
      // method returns.
      QTest::qWait(0);
      return;
    }
    auto* view = WidgetOf<QListWidget>(form, list.Ref().ToString());
    ASSERT_NE(view, nullptr);
    const QRect item = view->visualItemRect(view->item(position));
    ASSERT_TRUE(item.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  }
  void MouseClickComboTool(Form& form, const std::string& band, const std::string& tool) override {
    QWidget* bar = BandOf(form, band);
    ASSERT_NE(bar, nullptr);
    // Takes the first combo box of the band; the tool name serves just for the failure message.
    // The combo must be editable, because lineEdit() is null otherwise.
    auto* combo = bar->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr) << tool;
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
  }
  void ChooseMenu(Form& form, MenuEntry& entry) override {
    QAction* action = ActionOf(form, entry.Ref().ToString());
    ASSERT_NE(action, nullptr);
    action->trigger();  // what a click on the entry of an open menu does
  }
  void ClickTool(Form& form, const std::string& band, const std::string& tool) override {
    QWidget* bar = BandOf(form, band);
    ASSERT_NE(bar, nullptr);
    QAction* action = bar->findChild<QAction*>(QString::fromStdString(tool));
    ASSERT_NE(action, nullptr);
    QToolButton* button = nullptr;
    // An action has no area to click, so the tool button showing it is looked up through its
    // default action.
    for (QToolButton* candidate : bar->findChildren<QToolButton*>()) {
      if (candidate->defaultAction() == action)
        button = candidate;
    }
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Call it before the action that opens the popup, because an open menu may hold the caller until
  // it is answered.
  void AnswerNextPopup(const std::string& tool) override {
    Poll([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
         [this, tool] {
           auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
           // Holds the checked entries of the latest popup alone, unlike the message box titles,
           // which accumulate.
           popup_checked_.clear();
           QAction* chosen = nullptr;
           // The loop goes on after the match, so checked entries behind the chosen one are
           // recorded too.
           for (QAction* action : menu->actions()) {
             if (action->isChecked())
               popup_checked_.push_back(action->objectName().toStdString());
             if (action->objectName().toStdString() == tool)
               chosen = action;
           }
           ASSERT_NE(chosen, nullptr);
           // Return triggers the active entry, so the entry has to be made active first.
           menu->setActiveAction(chosen);
           QTest::keyClick(menu, Qt::Key_Return);
         });
  }
  std::vector<std::string> LastPopupChecked() const override { return popup_checked_; }

  bool ShowsChecked(Form& form, MenuEntry& entry) override {
    // A change may rebuild the menus later; without settling, the lookup could find the old action
    // with its old check mark. A missing action counts as not checked.
    Settle();
    QAction* action = ActionOf(form, entry.Ref().ToString());
    return action != nullptr && action->isCheckable() && action->isChecked();
  }
  bool ShowsToolChecked(Form& form, const std::string& band, const std::string& tool) override {
    Settle();
    QWidget* bar = BandOf(form, band);
    QAction* action =
        bar != nullptr ? bar->findChild<QAction*>(QString::fromStdString(tool)) : nullptr;
    return action != nullptr && action->isCheckable() && action->isChecked();
  }
  Control* KeyboardFocus(Form& form) override {
    Settle();
    gui::FormWindow* window = runtime_.WindowOf(form);
    if (window == nullptr || window->focusWidget() == nullptr)
      return nullptr;
    // Translates the focused widget back to the form's control; a missing window or focus was
    // answered with null above.
    return window->ControlAt(window->focusWidget());
  }
  bool IsActiveWindow(Form& form) override {
    QWidget* window = runtime_.WindowOf(form);
    // Activation arrives from the window system with a delay, hence the wait of up to one second
    // before the comparison.
    return window != nullptr && QTest::qWaitForWindowActive(window, 1000) &&
           QApplication::activeWindow() == window;
  }
  void DblClickItem(Form& form, ListBox& list, int item) override {
    auto* widget = WidgetOf<QListWidget>(form, list.Ref().ToString());
    ASSERT_NE(widget, nullptr);
    // Checked first because item() returns null past the end, and the rectangle below needs a real
    // item.
    ASSERT_LT(item, widget->count());
    const QPoint at = widget->visualItemRect(widget->item(item)).center();
    QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, at);
  }
  void ChooseItem(Form& form, ComboBox& combo, int item) override {
    auto* widget = WidgetOf<QComboBox>(form, combo.Ref().ToString());
    ASSERT_NE(widget, nullptr);
    widget->showPopup();
    QAbstractItemView* view = widget->view();
    // Choosing in the open list and pressing Return counts as a user's choice. Setting the index
    // on the combo box itself would not emit its activated signal.
    view->setCurrentIndex(view->model()->index(item, 0));
    QTest::keyClick(view, Qt::Key_Return);
  }
  void ClickTab(Form& form, TabbedPages& tabs, int page) override {
    auto* widget = WidgetOf<QTabWidget>(form, tabs.Ref().ToString());
    ASSERT_NE(widget, nullptr);
    QTabBar* bar = widget->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
  }
  void ClickCheckBox(Form& form, CheckBox& box) override {
    auto* widget = WidgetOf<QCheckBox>(form, box.Ref().ToString());
    ASSERT_NE(widget, nullptr);
    // The check mark sits at the left. In a box much wider than its label, a click at the centre
    // could miss the part that reacts.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
  }
  void PressCloseBox(Form& form) override {
    QWidget* window = runtime_.WindowOf(form);
    ASSERT_NE(window, nullptr);
    window->close();
    // The window hands the close box to the form once the close event has finished.
    QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
  }
  void DuringNextDoEvents(std::function<void()> action) override {
    // A zero timer fires the next time events are processed, so the action runs inside the coming
    // DoEvents and not at once.
    QTimer::singleShot(0, &context_, std::move(action));
  }
  // Also lets the menus and bands that a change rebuilds later be rebuilt, the old ones deleted.
  void Settle() override {
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletions pending, so they are sent explicitly; otherwise
    // findChild could still return widgets about to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void LetTimePass(int ms) override { QTest::qWait(ms); }
  int HelpRequests() const override { return runtime_.QtHelpService().Requests(); }
  int LastHelpTopic() const override { return runtime_.QtHelpService().LastTopic(); }

 private:
  bool Shown(const Form& form) const {
    QWidget* window = runtime_.WindowOf(form);
    // Visible alone is not enough, since a window can be visible before it is on the screen. The
    // short wait of 50 ms keeps one poll from holding up the loop.
    return window != nullptr && window->isVisible() && QTest::qWaitForWindowExposed(window, 50);
  }
  // The widget of a docked band carries the band's name.
  QWidget* BandOf(const Form& form, const std::string& band) const {
    return WidgetOf<QWidget>(form, band);
  }
  QAction* ActionOf(const Form& form, const std::string& name) const {
    QWidget* window = runtime_.WindowOf(form);
    return window == nullptr ? nullptr : window->findChild<QAction*>(QString::fromStdString(name));
  }
  template <typename W>
  W* WidgetOf(const Form& form, const std::string& name) const {
    QWidget* window = runtime_.WindowOf(form);
    return window == nullptr ? nullptr : window->findChild<W*>(QString::fromStdString(name));
  }
  // Runs step once ready() holds, polling the event loop (so also inside modal loops).
  void Poll(std::function<bool()> ready, std::function<void()> step, int attempts = 500) {
    // Each round waits 10 ms and starts the next one itself, so no timer is pending while a step
    // runs its own event loop. The default of 500 retries gives a window at least about 5 seconds
    // before the test fails.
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

  // Mutable so that const queries such as Shown and HelpRequests can reach into the runtime.
  mutable gui::QtRuntime runtime_;
  // Receiver of all timers: once it is destroyed, steps still waiting are dropped. Declared after
  // the runtime, it goes first, so no late step meets a destroyed runtime.
  QObject context_;
  std::vector<std::string> titles_;
  std::vector<std::string> popup_checked_;
};

// Runs during static initialisation, but stores just a function: the harness with its Qt objects
// is built when the suite calls it.
const bool registered =
    RegisterFormsRuntimeFactory({"Qt", [] { return std::make_unique<QtHarness>(); }});

TEST(QtFormsContractRegistration, FactoryIsRegistered) {
  EXPECT_TRUE(registered);
}

}  // namespace
}  // namespace ve::test
