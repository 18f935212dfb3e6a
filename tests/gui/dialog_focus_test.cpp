#ifdef VE_HAVE_APP

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "definitions/dialogs/dialog_registration.h"
#include "definitions/type_table.h"
#include "gui/forms/form_window.h"
#include "gui/forms/qt_runtime.h"
#include "platform/text/buffer_text_control.h"

namespace ve::test {
namespace {

using definitions::DefinitionExchange;
using definitions::ObjectDialog;

// The object dialogs and the new-object chooser on the Qt front end, driven by mouse and keys
// as the user does.
class DialogFocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime_.QtHelpService().SetShowWindow(false);
    environment_.runtime = &runtime_;
    environment_.language = [] { return 1031; };
    definitions::DialogRegistry registry;
    definitions::dialogs::RegisterObjectDialogs(registry, environment_);
    definitions::InitTypTabelle(table_, registry);
    chooser_ = definitions::dialogs::InstallNewObjectChooser(table_, environment_);
  }

  // Shows the dialog modally for the definition and runs step on its window once it is on the
  // screen.
  void ShowWith(ObjectDialog& dialog, const std::string& definition,
                std::function<void(gui::FormWindow&)> step) {
    const QString name = QString::fromStdString(std::string(dialog.FormName()));
    bool ran = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      gui::FormWindow* window = nullptr;
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->objectName() == name)
          window = dynamic_cast<gui::FormWindow*>(top);
      }
      if (ran || window == nullptr || !QTest::qWaitForWindowExposed(window, 100))
        return;
      ran = true;
      step(*window);
      if (window->isVisible() && !window->Detached())
        QTest::keyClick(window, Qt::Key_Escape);
    });
    poll.start();
    DefinitionExchange exchange;
    exchange.gsDefinition = definition;
    exchange.giPosition = 4;
    exchange.goDokument = &document_;
    dialog.ShowModal(exchange);
    poll.stop();
    EXPECT_TRUE(ran) << name.toStdString();
  }

  gui::QtRuntime runtime_;
  platform::MemoryClipboard clipboard_;
  platform::BufferTextControl document_{clipboard_};
  definitions::dialogs::DialogEnvironment environment_;
  definitions::TypeTable table_;
  ObjectDialog* chooser_ = nullptr;
};

// The dialog selects a box's text when the box gets the focus, so that typing replaces the
// value: also when the focus comes with a click, which places the caret at the click. Both
// kinds of box: the one-line comment and the formula of several lines.
TEST_F(DialogFocusTest, ClickingIntoAFieldKeepsItsTextSelectedSoTypingReplacesIt) {
  ObjectDialog& formula = *table_.dialogs.at("FDOForAllgemein");
  for (const char* name : {"txtDO(2)", "txtDO(3)"}) {
    SCOPED_TRACE(name);
    ShowWith(formula, "$F0 Formel1 \"0\" \"0\" #\r\n", [name](gui::FormWindow& window) {
      auto* field = window.findChild<QWidget*>(QString::fromLatin1(name));
      ASSERT_NE(field, nullptr);
      auto* line = qobject_cast<QLineEdit*>(field);
      auto* lines = qobject_cast<QPlainTextEdit*>(field);
      ASSERT_TRUE(line != nullptr || lines != nullptr);
      const auto text = [&] { return line != nullptr ? line->text() : lines->toPlainText(); };
      const auto selected = [&] {
        return line != nullptr ? line->selectedText() : lines->textCursor().selectedText();
      };
      ASSERT_EQ(text(), QString("0"));
      ASSERT_FALSE(field->hasFocus());
      QWidget* surface = lines != nullptr ? lines->viewport() : field;
      QTest::mouseClick(surface, Qt::LeftButton, {},
                        QPoint(surface->width() - 4, surface->height() / 2));
      QCoreApplication::processEvents();
      EXPECT_TRUE(field->hasFocus());
      EXPECT_EQ(selected(), QString("0"));
      QTest::keyClicks(field, "1");
      EXPECT_EQ(text(), QString("1"));
    });
  }
}

// The chooser is only hidden between shows: each show makes it the active window with the
// keyboard focus on the control the form names.
TEST_F(DialogFocusTest, TheChooserIsActiveWithItsFocusOnEveryShow) {
  ASSERT_NE(chooser_, nullptr);
  for (int show = 1; show <= 3; ++show) {
    SCOPED_TRACE(show);
    ShowWith(*chooser_, "$", [](gui::FormWindow& window) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 1000));
      EXPECT_EQ(QApplication::activeWindow(), &window);
      platform::Control* active = window.form().ActiveControl();
      ASSERT_NE(active, nullptr);
      ASSERT_NE(window.focusWidget(), nullptr);
      EXPECT_EQ(window.ControlAt(window.focusWidget()), active);
      EXPECT_EQ(QApplication::focusWidget(), window.focusWidget());
    });
  }
}

}  // namespace
}  // namespace ve::test

#endif  // VE_HAVE_APP
