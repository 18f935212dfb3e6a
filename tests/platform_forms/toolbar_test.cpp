/*
 * Exercises the tool bar control with its two kinds of bands, popup and toolbar. SetUp builds one
 * of each and collects tool clicks in clicked and combo changes in changed. Popup tests queue the
 * choice with AnswerPopup before PopupMenu runs, while toolbar tests act through a driver on the
 * shown form or call the tools directly.
 */
#include "platform/toolbar/tool_bar.h"

#include <gtest/gtest.h>

#include "test_forms.h"

namespace ve::platform {
namespace {

// A hidden form with a popup band, as the tree menus use it, and a form with a toolbar band.
class ToolBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Band& popup = bar.AddBand("popMain", BandType::kPopup);
    popup.caption = "Main";
    Tool& show = popup.AddTool("btnShow");
    show.category = "Editor";
    show.tag = "301";
    show.caption = "Show";
    show.description = "Show the editor";
    popup.AddSeparator();
    // A separator may have a name and a caption; the plain one above has no caption, and the popup
    // lists it as "-".
    popup.AddSeparator("sepChannel", "Channel");
    Tool& remove = popup.AddTool("btnRemove");
    remove.caption = "Remove";
    Tool& hidden = popup.AddTool("btnHidden");
    hidden.caption = "Hidden";
    // The tool stays in the band, but the popup leaves it out and refuses it as an answer.
    hidden.visible = false;

    Band& standard = bar.AddBand("cbrStandard", BandType::kToolbar);
    standard.AddTool("cmdSave").caption = "Save";
    Tool& search = standard.AddTool("cboSearch", ToolKind::kCombo);
    // The only list item at first, so position 0 can be picked and 5 cannot.
    search.AddItem("old");
    bar.OnToolClick += [this](Tool& tool) { clicked.push_back(tool.Name()); };
    bar.OnComboChange += [this](Tool& tool) { changed.push_back(tool.Name() + "=" + tool.Text()); };
  }

  HeadlessRuntime rt;
  Form form{rt, "FHost"};
  ToolBar& bar = form.Add<ToolBar>("ActiveBar1");
  std::vector<std::string> clicked;
  std::vector<std::string> changed;
};

TEST_F(ToolBarTest, ToolsKeepNameCategoryTagCaptionAndDescription) {
  Tool* show = bar.FindBand("popMain")->Find("btnShow");
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->category, "Editor");
  EXPECT_EQ(show->tag, "301");
  EXPECT_EQ(show->caption, "Show");
  EXPECT_EQ(show->description, "Show the editor");
  const auto& tools = bar.FindBand("popMain")->Tools();
  EXPECT_TRUE(tools[1].IsSeparator());
  EXPECT_EQ(tools[1].caption, "");
  EXPECT_EQ(tools[2].caption, "Channel");
  // Tool names are unique within a band; a second btnShow is refused rather than replacing the
  // first.
  EXPECT_THROW(bar.FindBand("popMain")->AddTool("btnShow"), std::logic_error);
  EXPECT_EQ(bar.FindBand("nothing"), nullptr);
}

TEST_F(ToolBarTest, PopupShowsVisibleToolsAndClicksTheChosenOnePassingIt) {
  form.Load();
  rt.AnswerPopup("btnRemove");
  EXPECT_TRUE(bar.PopupMenu("popMain"));
  EXPECT_EQ(clicked, (std::vector<std::string>{"btnRemove"}));
  ASSERT_EQ(rt.Popups().size(), 1u);
  EXPECT_EQ(rt.Popups()[0].band, "popMain");
  EXPECT_EQ(rt.Popups()[0].captions, (std::vector<std::string>{"Show", "-", "Channel", "Remove"}));
  EXPECT_EQ(rt.Popups()[0].chosen, "btnRemove");
  EXPECT_NO_THROW(rt.Verify());
}

TEST_F(ToolBarTest, DismissedPopupClicksNothing) {
  rt.AnswerPopup("");
  bar.PopupMenu("popMain");
  EXPECT_TRUE(clicked.empty());
  EXPECT_EQ(rt.Popups().at(0).chosen, "");
}

TEST_F(ToolBarTest, UnscriptedPopupOrUnusableToolFails) {
  // No answer is queued, so the popup fails instead of waiting for a user.
  EXPECT_THROW(bar.PopupMenu("popMain"), HeadlessFailure);
  rt.AnswerPopup("btnHidden");
  EXPECT_THROW(bar.PopupMenu("popMain"), HeadlessFailure);
  rt.AnswerPopup("sepChannel");
  EXPECT_THROW(bar.PopupMenu("popMain"), HeadlessFailure);
  EXPECT_TRUE(clicked.empty());
  // An unknown band is reported by the return value: no popup opens, so no answer is needed.
  EXPECT_FALSE(bar.PopupMenu("popMissing"));
}

TEST_F(ToolBarTest, ToolbarClickAndComboToolThroughTheDriver) {
  form.Show();
  FormDriver user = rt.Drive(form);
  user.ClickTool("ActiveBar1", "cbrStandard", "cmdSave")
      .EditComboTool("ActiveBar1", "cbrStandard", "cboSearch", "Motor")
      .PickComboTool("ActiveBar1", "cbrStandard", "cboSearch", 0);
  EXPECT_EQ(clicked, (std::vector<std::string>{"cmdSave"}));
  // Both edits come from the user, so both notify: first the typed text, then item 0.
  EXPECT_EQ(changed, (std::vector<std::string>{"cboSearch=Motor", "cboSearch=old"}));
  EXPECT_THROW(user.PickComboTool("ActiveBar1", "cbrStandard", "cboSearch", 5), HeadlessFailure);
  // Names are compared with case: cmdsave does not find cmdSave.
  EXPECT_THROW(user.ClickTool("ActiveBar1", "cbrStandard", "cmdsave"), HeadlessFailure);
}

TEST_F(ToolBarTest, ComboToolListOperationsRaiseNoNotification) {
  Tool& search = *bar.FindBand("cbrStandard")->Find("cboSearch");
  search.AddItem("new", 0);
  search.AddItem("last");
  // A position beyond the end appends, which gives new, old, last, beyond.
  search.AddItem("beyond", 99);
  search.SetText("typed");
  EXPECT_EQ(search.ListCount(), 4);
  EXPECT_EQ(search.List(0), "new");
  EXPECT_EQ(search.List(1), "old");
  EXPECT_EQ(search.List(3), "beyond");
  search.RemoveItem(1);
  EXPECT_EQ(search.List(1), "last");
  // Removing position 1 left three items, so 2 is the last valid position.
  EXPECT_THROW(search.RemoveItem(3), std::out_of_range);
  EXPECT_EQ(search.Text(), "typed");
  EXPECT_TRUE(changed.empty());
}

TEST_F(ToolBarTest, YesNoQueryIsNoUnlessAHandlerSaysYes) {
  Band& band = *bar.FindBand("cbrStandard");
  // The answer starts as no, and a handler changes it through the reference.
  EXPECT_FALSE(bar.UserCustomize(band));
  bar.OnQuery += [](Band&, bool& answer) { answer = true; };
  EXPECT_TRUE(bar.UserCustomize(band));
}

TEST_F(ToolBarTest, BandsHeightCountsVisibleToolbarBandsOnly) {
  const int one = bar.BandsHeight();
  EXPECT_GT(one, 0);
  bar.FindBand("cbrStandard")->visible = false;
  // The popup band is still there but adds no height.
  EXPECT_EQ(bar.BandsHeight(), 0);
}

}  // namespace
}  // namespace ve::platform
