#ifdef VE_HAVE_APP

// The compile window of the desktop program on the screen: it belongs to the editor's window
// and comes to the front with every compile; its status text stands on the progress bar, and
// the bar stays inside its strip.

#include <gtest/gtest.h>

#include <QLabel>
#include <QWindow>

#include "studio_fixture.h"

namespace ve::test {
namespace {

class CompileWindowTest : public StudioFixture {
 protected:
  // Compiles from the tool bar; the compile window once it is on the screen.
  QWidget* Compile(gui::FormWindow* editor) {
    TriggerAction(editor, "cmdCompile");
    QWidget* compiler = nullptr;
    const bool shown = QTest::qWaitFor([&] {
      compiler = ShownTopLevel("FCompiler");
      return compiler != nullptr;
    });
    return shown ? compiler : nullptr;
  }
};

TEST_P(CompileWindowTest, StaysWithTheEditorAndComesToTheFrontOnEachCompile) {
  app::StudioWindow studio(runtime_, GetParam(), project_.name);
  StartStudio(studio);
  gui::FormWindow* editor = OpenEditor(studio);
  ASSERT_NE(editor, nullptr);
  QWidget* compiler = Compile(editor);
  ASSERT_NE(compiler, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(compiler));
  // A window of its own over the studio's window, which holds the editor.
  ASSERT_NE(compiler->windowHandle(), nullptr);
  EXPECT_EQ(compiler->windowHandle()->transientParent(), studio.windowHandle());

  // A click into the editor's document makes the studio's window the active one...
  auto* document = editor->findChild<QPlainTextEdit*>();
  ASSERT_NE(document, nullptr);
  QTest::mouseClick(document->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  studio.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&studio));
  // ...and the next compile brings the compile window back to the front.
  EXPECT_EQ(Compile(editor), compiler);
  EXPECT_TRUE(QTest::qWaitForWindowActive(compiler));
  EXPECT_EQ(QApplication::activeWindow(), compiler);
}

TEST_P(CompileWindowTest, StatusTextStandsOnTheBarAndTheBarEndsInsideTheStrip) {
  app::StudioWindow studio(runtime_, GetParam(), project_.name);
  StartStudio(studio);
  gui::FormWindow* editor = OpenEditor(studio);
  ASSERT_NE(editor, nullptr);
  QWidget* compiler = Compile(editor);
  ASSERT_NE(compiler, nullptr);
  auto* strip = compiler->findChild<QWidget*>("picStatus");
  auto* status = compiler->findChild<QLabel*>("lblStatus");
  auto* bar = compiler->findChild<QWidget*>("shpProzent");
  ASSERT_NE(strip, nullptr);
  ASSERT_NE(status, nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(status->text(),
            English() ? QString("Compiling: 100% ready") : QString("Compiliere: 100% fertig"));
  Shot(compiler, "compile-window");

  for (const QSize size : {compiler->size(), QSize(640, 320), QSize(420, 260)}) {
    compiler->resize(size);
    QCoreApplication::processEvents();
    SCOPED_TRACE(size.width());
    // The text in front of the bar, over the whole strip.
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(strip->childAt(status->geometry().center()), status);
    EXPECT_EQ(status->parentWidget(), strip);
    // At 100 % the bar fills the strip's inside and ends there.
    EXPECT_EQ(bar->parentWidget(), strip);
    EXPECT_GE(bar->x(), strip->contentsRect().left());
    EXPECT_LE(bar->geometry().right(), strip->contentsRect().right());
    EXPECT_GE(bar->width(), strip->contentsRect().width() - 2);
    EXPECT_EQ(strip->width(), compiler->width());
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, CompileWindowTest, ::testing::Values(1031, 1033), LanguageName);

}  // namespace
}  // namespace ve::test

#endif  // VE_HAVE_APP
