/*
 * Drives a sample dialog on a headless runtime and compares the log of events its controls write
 * with the expected one, both for changes made from code and for simulated user input. The fixture
 * shows the dialog and empties the log before a test starts, so comparisons see just what the test
 * caused. Focus, key routing, default and cancel buttons, help topics, menu shortcuts and access
 * keys are covered in turn. The tests at the end build their own runtime and dialog, which lets
 * them decide when, or whether, the form is shown.
 */
#include <gtest/gtest.h>

#include "test_forms.h"

namespace ve::platform {
namespace {

using testing::SampleDialog;
using Events = std::vector<std::string>;

class FormEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog.Show();
    // Showing the form logs entries of its own, Load among them, which would otherwise stand ahead
    // of those the tests compare.
    dialog.events.clear();
  }
  // The order of these members matters: dialog is built on rt and user on both, and destruction
  // runs the other way round, so the runtime goes last.
  HeadlessRuntime rt;
  SampleDialog dialog{rt};
  FormDriver user = rt.Drive(dialog);
};

TEST_F(FormEventsTest, TextFromCodeFiresChangeOnlyWhenItDiffers) {
  dialog.name_box->SetText("abc");
  dialog.name_box->SetText("abc");
  dialog.name_box->SetText("");
  // Three assignments give two entries: one for empty to "abc", one for "abc" back to empty. The
  // repeated "abc" is silent.
  EXPECT_EQ(dialog.events, (Events{"txtName.Change", "txtName.Change"}));
}

TEST_F(FormEventsTest, TextFromCodeIgnoresMaxLength) {
  dialog.name_box->SetMaxLength(3);
  dialog.name_box->SetText("longer than three");
  EXPECT_EQ(dialog.name_box->Text(), "longer than three");
}

TEST_F(FormEventsTest, ListIndexFromCodeFiresClickAndShowsTheItem) {
  dialog.choice->SetListIndex(1);
  dialog.choice->SetListIndex(1);
  EXPECT_EQ(dialog.choice->Text(), "Beta");
  dialog.choice->SetListIndex(-1);
  EXPECT_EQ(dialog.choice->Text(), "");
  EXPECT_EQ(dialog.events, (Events{"cboChoice.Click", "cboChoice.Click"}));
}

TEST_F(FormEventsTest, OptionButtonFromCodeClearsItsGroupAndFiresClickOnce) {
  dialog.option_a->SetValue(true);
  dialog.option_b->SetValue(true);
  dialog.option_b->SetValue(true);
  EXPECT_FALSE(dialog.option_a->Value());
  EXPECT_TRUE(dialog.option_b->Value());
  // Clearing option_a through its group logs nothing. The button being set clicks, and setting it
  // to true again adds no entry.
  EXPECT_EQ(dialog.events, (Events{"optMode(0).Click", "optMode(1).Click"}));
}

TEST_F(FormEventsTest, OptionButtonsInDifferentContainersAreSeparateGroups) {
  auto& frame = dialog.Add<Frame>("fraOther");
  // An option group is bounded by its container, so this button inside the new frame does not
  // compete with option_a, which stands elsewhere.
  auto& other = dialog.Add<OptionButton>("optOther", kNoIndex, &frame);
  dialog.option_a->SetValue(true);
  other.SetValue(true);
  EXPECT_TRUE(dialog.option_a->Value());
  EXPECT_TRUE(other.Value());
}

TEST_F(FormEventsTest, UserClickOnSetOptionStillFiresClick) {
  user.Click({"optMode", 0}).Click({"optMode", 0});
  // Unlike SetValue, a second user click on an option that is already set clicks again. The first
  // click also takes the focus from txtName, hence the LostFocus entry in front.
  EXPECT_EQ(dialog.events, (Events{"txtName.LostFocus", "optMode(0).Click", "optMode(0).Click"}));
}

TEST_F(FormEventsTest, CheckBoxValueFromCodeFiresClickAndUserClickCycles) {
  // A user click takes the box from grayed to unchecked, and the next one to checked. With this
  // assignment from code that makes three Click entries.
  dialog.signed_box->SetValue(CheckBox::kGrayed);
  user.Click("chkSigned");
  EXPECT_EQ(dialog.signed_box->Value(), CheckBox::kUnchecked);
  user.Click("chkSigned");
  EXPECT_EQ(dialog.signed_box->Value(), CheckBox::kChecked);
  EXPECT_EQ(std::count(dialog.events.begin(), dialog.events.end(), "chkSigned.Click"), 3);
  EXPECT_THROW(dialog.signed_box->SetValue(3), std::invalid_argument);
}

TEST_F(FormEventsTest, ShowFocusesTheFirstTabStopAndSetFocusMovesIt) {
  HeadlessRuntime fresh;
  SampleDialog other(fresh);
  other.Show();
  EXPECT_EQ(other.ActiveControl(), other.name_box);
  other.events.clear();
  EXPECT_TRUE(other.note_box->SetFocus());
  EXPECT_TRUE(other.note_box->HasFocus());
  EXPECT_EQ(other.events, (Events{"txtName.LostFocus", "txtNote.GotFocus"}));
}

TEST_F(FormEventsTest, SetFocusIsRefusedForDisabledHiddenAndUnloadedControls) {
  dialog.note_box->SetEnabled(false);
  EXPECT_FALSE(dialog.note_box->SetFocus());
  dialog.note_box->SetEnabled(true);
  dialog.note_box->SetVisible(false);
  EXPECT_FALSE(dialog.note_box->SetFocus());
  HeadlessRuntime fresh;
  SampleDialog unloaded(fresh);
  EXPECT_FALSE(unloaded.name_box->SetFocus());
}

TEST_F(FormEventsTest, DisablingTheFocusedControlMovesTheFocusOn) {
  ASSERT_TRUE(dialog.name_box->HasFocus());
  // Disabling the focused control hands the focus to the next tab stop and raises the same
  // LostFocus and GotFocus pair as an explicit SetFocus.
  dialog.name_box->SetEnabled(false);
  EXPECT_EQ(dialog.ActiveControl(), dialog.note_box);
  EXPECT_EQ(dialog.events, (Events{"txtName.LostFocus", "txtNote.GotFocus"}));
}

TEST_F(FormEventsTest, LostFocusHandlerMayKeepTheFocus) {
  // This handler calls SetFocus from inside the focus change that the click started, so the focus
  // code must cope with being re-entered and let the handler's choice stand.
  dialog.name_box->OnLostFocus += [this] { dialog.name_box->SetFocus(); };
  user.Click("chkSigned");
  EXPECT_TRUE(dialog.name_box->HasFocus());
}

TEST_F(FormEventsTest, TabMovesInTabOrder) {
  user.Tab();
  EXPECT_EQ(dialog.ActiveControl(), dialog.note_box);
  // The first Shift+Tab returns from note_box to name_box, the first tab stop. The second wraps
  // round to cancel at the end of the order.
  user.Key(keys::kTab, shift::kShift).Key(keys::kTab, shift::kShift);
  EXPECT_EQ(dialog.ActiveControl(), dialog.cancel);
}

TEST_F(FormEventsTest, KeyPressMayReplaceOrDropTypedCharacters) {
  // The character code is passed by reference: 0 drops the character and another value replaces
  // it. Here 'a' (97) becomes 'A' (65) and '#' disappears, so "ab#c" ends as "ABC".
  dialog.name_box->OnKeyPress += [](int& key) {
    if (key == '#')
      key = 0;
    if (key >= 'a' && key <= 'z')
      key -= 32;
  };
  user.Type("txtName", "ab#c");
  EXPECT_EQ(dialog.name_box->Text(), "ABC");
}

TEST_F(FormEventsTest, KeyPreviewSeesKeysFirstAndMayDropThem) {
  dialog.SetKeyPreview(true);
  std::vector<std::string> order;
  dialog.OnKeyPress += [&](int& key) {
    order.push_back("form");
    if (key == 'x')
      key = 0;
  };
  dialog.name_box->OnKeyPress += [&](int&) { order.push_back("box"); };
  user.Type("txtName", "xy");
  EXPECT_EQ(dialog.name_box->Text(), "y");
  // For 'x' the form's handler sets the code to 0 and the box is not asked; for 'y' both handlers
  // run. That gives form, then form and box.
  EXPECT_EQ(order, (std::vector<std::string>{"form", "form", "box"}));
}

TEST_F(FormEventsTest, MaxLengthLimitsTypingOnly) {
  dialog.name_box->SetMaxLength(4);
  user.Type("txtName", "abcdef");
  EXPECT_EQ(dialog.name_box->Text(), "abcd");
  // The limit applies to the text after the selection is replaced: "X" takes the place of "bc",
  // giving "aXd", and "Y" fits as the fourth character. The later "Z" finds four characters and no
  // selection, so it is dropped.
  user.Select("txtName", 1, 2).Type("XY");
  EXPECT_EQ(dialog.name_box->Text(), "aXYd");
  user.Type("Z");
  EXPECT_EQ(dialog.name_box->Text(), "aXYd");
}

TEST_F(FormEventsTest, BackspaceAndDeleteEditAndRaiseChange) {
  dialog.name_box->SetText("abcd");
  dialog.name_box->SetSelStart(2);
  dialog.events.clear();
  // With the caret at 2, Backspace removes "b" and leaves "acd" with the caret at 1; Delete then
  // removes "c". Both raise one Change.
  user.Key(keys::kBack).Key(keys::kDelete);
  EXPECT_EQ(dialog.name_box->Text(), "ad");
  EXPECT_EQ(dialog.events, (Events{"txtName.Change", "txtName.Change"}));
}

TEST_F(FormEventsTest, LockedBoxRaisesKeyPressButKeepsItsText) {
  int presses = 0;
  dialog.name_box->SetLocked(true);
  dialog.name_box->OnKeyPress += [&](int&) { ++presses; };
  user.Type("txtName", "ab");
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(dialog.name_box->Text(), "");
}

// The field clicked holds the log entry expected last, and accepted is the value the dialog's flag
// must have once the key has been handled.
struct ButtonKeyCase {
  int key;
  const char* clicked;
  bool accepted;
};

class DefaultCancelTest : public FormEventsTest,
                          public ::testing::WithParamInterface<ButtonKeyCase> {};

TEST_P(DefaultCancelTest, KeyClicksTheButton) {
  // The text box keeps the focus while the key is sent, so the button is reached through its
  // default or cancel role and not through being focused.
  user.Type("txtName", "x").Key(GetParam().key);
  EXPECT_EQ(dialog.events.back(), GetParam().clicked);
  EXPECT_EQ(dialog.accepted, GetParam().accepted);
  EXPECT_FALSE(dialog.Visible());
}

INSTANTIATE_TEST_SUITE_P(Keys, DefaultCancelTest,
                         ::testing::Values(ButtonKeyCase{keys::kReturn, "cmdOk.Click", true},
                                           ButtonKeyCase{keys::kEscape, "cmdCancel.Click", false}));

TEST_F(FormEventsTest, EnterAndEscLeaveTheFocusWhereItIs) {
  for (int key : {keys::kReturn, keys::kEscape}) {
    // Either key hides the dialog, so it must be shown again before the second round.
    dialog.Show();
    dialog.name_box->SetFocus();
    dialog.events.clear();
    user.Key(key);
    EXPECT_TRUE(dialog.name_box->HasFocus());
    EXPECT_EQ(std::count(dialog.events.begin(), dialog.events.end(), "txtName.LostFocus"), 0);
  }
}

TEST_F(FormEventsTest, EnterOnAFocusedButtonClicksThatButton) {
  dialog.cancel->SetFocus();
  // cmdOk is the default button here, yet a focused button takes Enter for itself.
  user.Enter();
  EXPECT_EQ(dialog.events.back(), "cmdCancel.Click");
}

TEST_F(FormEventsTest, EnterWithoutDefaultButtonReachesKeyPress) {
  // Without a default button the form does not use up Enter, so it arrives at the focused box as
  // an ordinary character and the dialog stays open.
  dialog.ok->SetDefault(false);
  int seen = 0;
  dialog.name_box->OnKeyPress += [&](int& key) { seen = key; };
  user.Enter();
  EXPECT_EQ(seen, chars::kReturn);
  EXPECT_TRUE(dialog.Visible());
}

TEST_F(FormEventsTest, OneDefaultButtonPerForm) {
  dialog.cancel->SetDefault(true);
  EXPECT_FALSE(dialog.ok->IsDefault());
  EXPECT_EQ(dialog.DefaultButton(), dialog.cancel);
}

TEST_F(FormEventsTest, EnterIgnoresADisabledDefaultButton) {
  dialog.ok->SetEnabled(false);
  user.Enter();
  EXPECT_TRUE(dialog.Visible());
  EXPECT_FALSE(dialog.accepted);
}

TEST_F(FormEventsTest, F1OpensTheFocusedControlsTopicElseTheFormsTopic) {
  rt.Help().SetHelpFile("/help/editor.chm");
  dialog.SetHelpContextId(100);
  dialog.note_box->SetHelpContextId(205);
  // The focused name_box has no topic of its own, so this request falls back to the form's 100.
  // Once note_box has the focus, its own 205 wins.
  user.F1();
  dialog.note_box->SetFocus();
  dialog.SendKey(keys::kF1);
  EXPECT_EQ(rt.HelpRecord().Requests(), (std::vector<RecordingHelp::Request>{
                                            {"/help/editor.chm", 100}, {"/help/editor.chm", 205}}));
}

TEST_F(FormEventsTest, F1UsesTheContainersTopic) {
  rt.Help().SetHelpFile("h");
  auto& frame = dialog.Add<Frame>("fraBox");
  frame.SetHelpContextId(7);
  auto& inner = dialog.Add<TextBox>("txtInner", kNoIndex, &frame);
  // The box has no topic, so the lookup goes on to its container and finds 7 on the frame.
  inner.SetFocus();
  user.F1();
  ASSERT_EQ(rt.HelpRecord().Requests().size(), 1u);
  EXPECT_EQ(rt.HelpRecord().Requests()[0].topic, 7);
}

TEST_F(FormEventsTest, WithoutHelpFileF1OpensNothing) {
  dialog.SetHelpContextId(100);
  user.F1();
  EXPECT_TRUE(rt.HelpRecord().Requests().empty());
}

TEST_F(FormEventsTest, MenuShortcutClicksEnabledEntryOnly) {
  auto& menu = dialog.Add<MenuEntry>("mnuEdit");
  menu.SetCaption("&Edit");
  auto& insert = dialog.Add<MenuEntry>("mnuInsert", kNoIndex, &menu);
  insert.SetCaption("&Insert");
  insert.SetShortcut({keys::kF8, shift::kNone});
  int clicks = 0;
  insert.OnClick += [&] { ++clicks; };
  user.Key(keys::kF8);
  // Disabling the parent menu also blocks the shortcut of the entry below it, although the entry's
  // own flag is untouched; clicks therefore stays at 1.
  menu.SetEnabled(false);
  user.Key(keys::kF8);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(insert.ShortcutText(), "F8");
}

TEST_F(FormEventsTest, AltAccessKeyClicksTheCheckBox) {
  user.Key(keys::Letter('S'), shift::kAlt);
  EXPECT_EQ(dialog.signed_box->Value(), CheckBox::kChecked);
  EXPECT_TRUE(dialog.signed_box->HasFocus());
}

}  // namespace
}  // namespace ve::platform

namespace ve::platform {
namespace {

TEST(SpaceKeyTest, SpaceTypedOnAFocusedBoxOrButtonClicksIt) {
  HeadlessRuntime rt;
  testing::SampleDialog dialog(rt);
  dialog.Show();
  FormDriver user = rt.Drive(dialog);
  user.Focus("chkSigned").Type(" ");
  EXPECT_EQ(dialog.signed_box->Value(), CheckBox::kChecked);
  user.Focus({"optMode", 1}).Type(" ");
  EXPECT_TRUE(dialog.option_b->Value());
  user.Focus("cmdCancel").Type(" ");
  EXPECT_EQ(dialog.events.back(), "cmdCancel.Click");
}

TEST(SpaceKeyTest, DroppedSpaceClicksNothing) {
  HeadlessRuntime rt;
  testing::SampleDialog dialog(rt);
  // KeyPress comes before the box acts on the space, so setting the code to 0 suppresses the click
  // as well as the character.
  dialog.signed_box->OnKeyPress += [](int& key) { key = 0; };
  dialog.Show();
  rt.Drive(dialog).Focus("chkSigned").Type(" ");
  EXPECT_EQ(dialog.signed_box->Value(), CheckBox::kUnchecked);
}

TEST(HideTest, HidingAnUnloadedFormLoadsNothing) {
  HeadlessRuntime rt;
  testing::SampleDialog dialog(rt);
  dialog.Hide();
  EXPECT_FALSE(dialog.IsLoaded());
  EXPECT_TRUE(dialog.events.empty());
}

}  // namespace
}  // namespace ve::platform
