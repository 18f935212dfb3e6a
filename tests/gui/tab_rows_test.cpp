/*
 * Checks how the Qt window shows a tabbed control with more tabs than fit in a row: the tab
 * widget's own bar is hidden and buttons take its place. One test drives the dialog from both
 * sides, first by clicking buttons and then by setting the tab in code, and compares the form's
 * control, the buttons and the Qt page after each step.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "gui/forms/form_window.h"
#include "gui/forms/qt_runtime.h"
#include "platform/forms/form.h"

namespace ve::test {
namespace {

using namespace platform;

// Five pages, two tabs per row; the fourth page is unavailable.
class PagesDialog : public Form {
 public:
  explicit PagesDialog(FormsRuntime& rt) : Form(rt, "FPages") {
    tabs = &Add<TabbedPages>("tabAddress");
    tabs->SetTabs(5);
    tabs->SetTabsPerRow(2);
    for (int i = 0; i < 5; ++i)
      tabs->SetTabCaption(i, std::to_string(i));
    tabs->SetTabEnabled(3, false);
    // Only pages 0 and 1 are laid out, both empty; the test still switches to tabs 2 and 4.
    SetLayout(Column({Tabs("tabAddress", {Page(0, {}), Page(1, {})})}));
  }
  TabbedPages* tabs;
};

TEST(TabRowsTest, MoreTabsThanFitInARowAreRowsOfButtonsBoundToThePages) {
  gui::QtRuntime runtime;
  PagesDialog dialog(runtime);
  dialog.Show(ShowMode::kModeless);
  gui::FormWindow* window = runtime.WindowOf(dialog);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  auto* pages = window->findChild<QTabWidget*>("tabAddress");
  ASSERT_NE(pages, nullptr);
  EXPECT_FALSE(pages->tabBar()->isVisible());

  std::vector<QAbstractButton*> buttons;
  for (int i = 0; i < 5; ++i) {
    // The buttons are found by object name: the control's name, "_rows" and the tab's index, such
    // as "tabAddress_rows2".
    buttons.push_back(
        window->findChild<QAbstractButton*>(QStringLiteral("tabAddress_rows%1").arg(i)));
    ASSERT_NE(buttons.back(), nullptr) << i;
    EXPECT_EQ(buttons.back()->text(), QString::number(i));
  }
  // Two per row: the third button starts the second row, below the first.
  EXPECT_EQ(buttons[2]->x(), buttons[0]->x());
  EXPECT_GT(buttons[2]->y(), buttons[0]->y());
  EXPECT_EQ(buttons[1]->y(), buttons[0]->y());

  QTest::mouseClick(buttons[2], Qt::LeftButton);
  EXPECT_EQ(dialog.tabs->Tab(), 2);
  EXPECT_EQ(pages->currentIndex(), 2);
  EXPECT_FALSE(buttons[3]->isEnabled());
  // Clicking the unavailable page's button must leave tab 2 selected.
  QTest::mouseClick(buttons[3], Qt::LeftButton);
  EXPECT_EQ(dialog.tabs->Tab(), 2);

  dialog.tabs->SetTab(4);
  EXPECT_TRUE(buttons[4]->isChecked());
  EXPECT_FALSE(buttons[2]->isChecked());
  EXPECT_EQ(pages->currentIndex(), 4);

  // Few tabs: the tab widget's own bar.
  dialog.tabs->SetTabsPerRow(5);
  // Five tabs at five per row fit in a single row, so the buttons are no longer needed.
  EXPECT_TRUE(pages->tabBar()->isVisible());
  EXPECT_FALSE(buttons[0]->isVisible());
}

}  // namespace
}  // namespace ve::test
