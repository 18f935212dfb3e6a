#ifdef VE_HAVE_APP

// The editor's tool bar band in the desktop program: at the editor's default size, and in a
// narrower studio window, every tool of the band is on the screen.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QToolButton>
#include <string>
#include <vector>

#include "platform/toolbar/tool_bar.h"
#include "studio_fixture.h"

namespace ve::test {
namespace {

using ToolBandTest = StudioFixture;

// The widget that shows a tool of the band, nullptr when there is none.
QWidget* ToolWidget(QWidget* band, const platform::Tool& tool) {
  if (tool.Kind() == platform::ToolKind::kCombo) {
    for (auto* combo : band->findChildren<QComboBox*>()) {
      if (combo->toolTip() == QString::fromLatin1(tool.description.c_str()))
        return combo;
    }
    return nullptr;
  }
  auto* action = band->findChild<QAction*>(QString::fromStdString(tool.Name()));
  if (action == nullptr)
    return nullptr;
  for (auto* button : band->findChildren<QToolButton*>()) {
    if (button->defaultAction() == action)
      return button;
  }
  return nullptr;
}

// Every visible tool of the editor's tool bar bands is visible inside the editor's window.
void ExpectEveryToolOnScreen(gui::FormWindow* editor) {
  QCoreApplication::processEvents();
  int tools = 0;
  for (platform::Control* control : editor->form().Controls()) {
    auto* bar = dynamic_cast<platform::ToolBar*>(control);
    if (bar == nullptr)
      continue;
    for (platform::Band& band : bar->Bands()) {
      if (band.Type() != platform::BandType::kToolbar || !band.visible)
        continue;
      auto* band_widget = editor->findChild<QWidget*>(QString::fromStdString(band.Name()));
      ASSERT_NE(band_widget, nullptr) << band.Name();
      for (const platform::Tool& tool : band.Tools()) {
        if (!tool.visible || tool.IsSeparator())
          continue;
        ++tools;
        SCOPED_TRACE(tool.Name());
        QWidget* widget = ToolWidget(band_widget, tool);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->isVisible());
        const QRect on_editor(widget->mapTo(editor, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(editor->rect().contains(on_editor))
            << on_editor.x() << "," << on_editor.y() << " " << on_editor.width() << "x"
            << on_editor.height() << " in " << editor->width() << "x" << editor->height();
      }
    }
  }
  EXPECT_GE(tools, 10);
}

TEST_P(ToolBandTest, EveryToolIsOnTheScreenAtTheDefaultSizeAndInANarrowWindow) {
  app::StudioWindow studio(runtime_, GetParam(), project_.name);
  StartStudio(studio);
  gui::FormWindow* editor = OpenEditor(studio);
  ASSERT_NE(editor, nullptr);
  {
    SCOPED_TRACE("default size");
    ExpectEveryToolOnScreen(editor);
  }
  Shot(&studio, "editor-tools");
  studio.resize(760, 560);
  {
    SCOPED_TRACE("narrow");
    ExpectEveryToolOnScreen(editor);
  }
  Shot(&studio, "editor-tools-narrow");
  // The document keeps the rest of the window.
  auto* document = editor->findChild<QPlainTextEdit*>();
  ASSERT_NE(document, nullptr);
  EXPECT_GT(document->height(), 200);
}

INSTANTIATE_TEST_SUITE_P(Languages, ToolBandTest, ::testing::Values(1031, 1033), LanguageName);

}  // namespace
}  // namespace ve::test

#endif  // VE_HAVE_APP
