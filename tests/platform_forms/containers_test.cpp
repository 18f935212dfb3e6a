/*
 * Tests tabbed pages, menus, picture boxes and form windows without a screen, on a HeadlessRuntime
 * whose FormDriver plays the user's keys and choices. Visibility is checked as the effective
 * state, which depends on the container and its current page as well as on the control. Handlers
 * record events in vectors, so tests can compare what was raised, in which order and with which
 * values.
 */
#include <gtest/gtest.h>

#include "test_forms.h"

namespace ve::platform {
namespace {

class TabbedPagesTest : public ::testing::Test {
 protected:
  TabbedPagesTest() {
    tabs.SetTabs(2);
    tabs.SetTabCaption(0, "Standard");
    tabs.SetTabCaption(1, "OPC-Parameter");
    // The handler receives the page being left, so going from page 0 to page 1 records 0.
    tabs.OnTabClick += [this](int previous) { previous_pages.push_back(previous); };
    form.Show();
  }
  // The order of these members matters: the form needs the runtime, and the controls are added to
  // the form, the text boxes to pages of tabs.
  HeadlessRuntime rt;
  Form form{rt, "FDevice"};
  TabbedPages& tabs = form.Add<TabbedPages>("tabChannel");
  TextBox& first = form.Add<TextBox>("txtName", kNoIndex, &tabs, 0);
  TextBox& second = form.Add<TextBox>("txtAbtastzeit", kNoIndex, &tabs, 1);
  CommandButton& ok = form.Add<CommandButton>("cmdOk");
  std::vector<int> previous_pages;
};

TEST_F(TabbedPagesTest, OnlyTheCurrentPageIsVisible) {
  EXPECT_TRUE(first.IsEffectivelyVisible());
  EXPECT_FALSE(second.IsEffectivelyVisible());
  EXPECT_TRUE(tabs.SetTab(1));
  EXPECT_FALSE(first.IsEffectivelyVisible());
  EXPECT_TRUE(second.IsEffectivelyVisible());
  EXPECT_EQ(previous_pages, std::vector<int>{0});
}

TEST_F(TabbedPagesTest, UnavailablePageCannotBeReached) {
  tabs.SetTabEnabled(1, false);
  EXPECT_FALSE(tabs.SetTab(1));
  EXPECT_FALSE(second.IsEffectivelyEnabled());
  FormDriver user = rt.Drive(form);
  EXPECT_THROW(user.SelectTab("tabChannel", 1), HeadlessFailure);
  // The keyboard must not get there either: with page 1 disabled, Ctrl+Tab stays on page 0 and
  // raises no click.
  user.Focus("tabChannel").Key(keys::kTab, shift::kCtrl);
  EXPECT_EQ(tabs.Tab(), 0);
  EXPECT_TRUE(previous_pages.empty());
}

TEST_F(TabbedPagesTest, CtrlTabOnTheTabsMovesToTheNextPage) {
  FormDriver user = rt.Drive(form);
  user.Focus("tabChannel").Key(keys::kTab, shift::kCtrl);
  EXPECT_EQ(tabs.Tab(), 1);
  // A plain Tab then goes from the tabs into the new page, whose only control is second.
  user.Tab();
  EXPECT_EQ(form.ActiveControl(), &second);
}

TEST_F(TabbedPagesTest, CtrlTabElsewhereIsLeftToTheForm) {
  form.SetKeyPreview(true);
  form.OnKeyDown += [this](int& key, int shift_mask) {
    // The focus test lets the Ctrl+Tab sent below through to the tabs, which have the focus by
    // then; without it the handler would keep taking the key for itself.
    if (key == keys::kTab && shift_mask == shift::kCtrl && !tabs.HasFocus()) {
      // Zero marks the key as used, so the original press has no further effect.
      key = 0;
      tabs.SetFocus();
      form.SendKey(keys::kTab, shift::kCtrl);
      form.SendKey(keys::kTab);
    }
  };
  first.SetFocus();
  rt.Drive(form).Key(keys::kTab, shift::kCtrl);
  EXPECT_EQ(tabs.Tab(), 1);
  EXPECT_EQ(form.ActiveControl(), &second);
}

TEST_F(TabbedPagesTest, FocusLeavesAPageThatIsHidden) {
  first.SetFocus();
  tabs.SetTab(1);
  // Only leaving the hidden control is required; where the focus goes is left open.
  EXPECT_NE(form.ActiveControl(), &first);
}

TEST(MenuTest, EntriesFormArraysAndSeparatorsAreNotChosen) {
  HeadlessRuntime rt;
  Form form(rt, "FMenu");
  auto& file = form.Add<MenuEntry>("mnuDatei");
  file.SetCaption("&Datei");
  std::vector<int> clicked;
  // The gap is deliberate: entries are addressed by index, not position, so items(3) is valid
  // although Count() is 3.
  for (int i : {0, 1, 3}) {
    auto& entry = form.Add<MenuEntry>("mnuDateiItem", i, &file);
    // A caption of "-" is what turns an entry into a separator.
    entry.SetCaption(i == 1 ? "-" : "Item" + std::to_string(i));
    entry.OnClick += [&clicked, i] { clicked.push_back(i); };
  }
  auto items = form.Array<MenuEntry>("mnuDateiItem");
  EXPECT_EQ(items.Count(), 3);
  EXPECT_TRUE(items(1).IsSeparator());
  form.Show();
  FormDriver user = rt.Drive(form);
  user.Menu({"mnuDateiItem", 3});
  EXPECT_THROW(user.Menu({"mnuDateiItem", 1}), HeadlessFailure);
  items(0).SetVisible(false);
  EXPECT_THROW(user.Menu({"mnuDateiItem", 0}), HeadlessFailure);
  // The refused choices, a separator and a hidden entry, must not have run their handlers.
  EXPECT_EQ(clicked, std::vector<int>{3});
  items(3).SetShortcut({keys::Letter('X'), shift::kCtrl});
  EXPECT_EQ(items(3).ShortcutText(), "Ctrl+X");
}

TEST(PictureBoxTest, InnerSizeAndRepaint) {
  HeadlessRuntime rt;
  Form form(rt, "FCompiler");
  auto& strip = form.Add<PictureBox>("picStatus");
  auto& bar = form.Add<Shape>("shpBar", kNoIndex, &strip);
  strip.Move(0, 0, 200, 21);
  // The border takes two units of the width, 200 - 2 = 198; without it the full height of 21 is
  // available.
  EXPECT_EQ(strip.ScaleWidth(), 198);
  strip.SetBorder(false);
  EXPECT_EQ(strip.ScaleHeight(), 21);
  std::vector<Property> seen;
  form.OnChanged += [&](Control* c, Property p) {
    if (c == &strip || c == &bar)
      seen.push_back(p);
  };
  // The handler was attached after the moves above, so just this change and the refresh are
  // recorded.
  bar.SetWidth(50);
  strip.Refresh();
  EXPECT_EQ(seen, (std::vector<Property>{Property::kGeometry, Property::kRepaint}));
  strip.SetVisible(false);
  EXPECT_FALSE(bar.IsEffectivelyVisible());
}

TEST(RendererNotificationTest, ChangesReachOnChangedWithTheirProperty) {
  HeadlessRuntime rt;
  testing::SampleDialog dialog(rt);
  std::vector<std::pair<Control*, Property>> seen;
  dialog.OnChanged += [&](Control* c, Property p) { seen.emplace_back(c, p); };
  dialog.SetCaption("New");
  dialog.name_box->SetText("x");
  dialog.choice->SetListIndex(0);
  dialog.ok->SetEnabled(false);
  using P = std::pair<Control*, Property>;
  // A change of the form itself arrives with a null control, here for the caption.
  EXPECT_EQ(seen, (std::vector<P>{
                      P{nullptr, Property::kCaption}, P{dialog.name_box, Property::kText},
                      P{dialog.choice, Property::kListIndex}, P{dialog.ok, Property::kEnabled}}));
}

TEST(FormWindowTest, ParentHandleAndStyle) {
  HeadlessRuntime rt;
  Form form(rt, "FCompiler");
  // The setter returns the previous handle: 0 on a new form, then 42.
  EXPECT_EQ(form.SetParentHandle(42), 0);
  EXPECT_EQ(form.SetParentHandle(7), 42);
  form.SetWindowStyle(form.WindowStyle() | window_style::kChild | window_style::kPopup);
  // Equality also shows that a new form's style has no bits besides these two.
  EXPECT_EQ(form.WindowStyle(), window_style::kChild | window_style::kPopup);
  Form other(rt, "FOther");
  EXPECT_NE(form.Handle(), other.Handle());
}

TEST(FormWindowTest, DestroyingALoadedFormTellsTheRuntime) {
  HeadlessRuntime rt;
  {
    Form form(rt, "FTemp");
    // The form owns the timer, so its destruction at the end of the block must also stop it: the
    // running count goes from 1 back to 0 without an explicit unload.
    form.Add<Timer>("tmr").SetInterval(10);
    form.Show();
    EXPECT_EQ(rt.FindLoaded("FTemp"), &form);
    EXPECT_EQ(rt.Clock().RunningCount(), 1);
  }
  EXPECT_EQ(rt.FindLoaded("FTemp"), nullptr);
  EXPECT_EQ(rt.Clock().RunningCount(), 0);
}

}  // namespace
}  // namespace ve::platform
