/*
 * Sends simulated keys, characters and clicks to a sample dialog and checks which control reacts
 * and what text, selection or choice results. SetUp shows the dialog first because input depends
 * on it: the last test hides the form and expects a key, a character and a click to be refused.
 */
#include <gtest/gtest.h>

#include "test_forms.h"

namespace ve::platform {
namespace {

using testing::SampleDialog;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { dialog.Show(); }
  HeadlessRuntime rt;
  SampleDialog dialog{rt};
  FormDriver user = rt.Drive(dialog);
};

TEST_F(InputTest, HelpButtonSendingF1OpensTheFormsTopic) {
  rt.Help().SetHelpFile("help.chm");
  dialog.SetHelpContextId(625);
  dialog.name_box->SetHelpContextId(3022);
  auto& help = dialog.Add<CommandButton>("cmdHilfe");
  help.OnClick += [this] { dialog.SendKey(keys::kF1); };
  // F1 in txtName opens that box's topic, 3022. The click moves the focus to the new button, which
  // has no topic, so the F1 sent by its handler falls back to the form's 625.
  user.F1().Click("cmdHilfe");
  EXPECT_EQ(rt.HelpRecord().Requests(),
            (std::vector<RecordingHelp::Request>{{"help.chm", 3022}, {"help.chm", 625}}));
}

TEST_F(InputTest, LabelAccessKeyFocusesTheNextControl) {
  auto& label = dialog.Add<Label>("lblNote");
  label.SetCaption("&Kommentar");
  label.SetTabIndex(1);
  dialog.note_box->SetTabIndex(2);
  user.Key(keys::Letter('K'), shift::kAlt);
  EXPECT_TRUE(dialog.note_box->HasFocus());
}

TEST_F(InputTest, EnterInAMultiLineBoxWithoutDefaultButtonBreaksTheLine) {
  dialog.ok->SetDefault(false);
  dialog.note_box->SetMultiLine(true);
  user.Type("txtNote", "one\rtwo");
  EXPECT_EQ(dialog.note_box->Text(), "one\r\ntwo");
  // The line break is stored as two characters but one Backspace removes the pair: three keys take
  // "two" and the fourth takes the break.
  user.Key(keys::kBack).Key(keys::kBack).Key(keys::kBack).Key(keys::kBack);
  EXPECT_EQ(dialog.note_box->Text(), "one");
}

TEST_F(InputTest, TypingInADropDownListChoosesTheNextItemWithThatLetter) {
  dialog.choice->AddItem("Bravo");
  int clicks = 0;
  dialog.choice->OnClick += [&] { ++clicks; };
  user.Type("cboChoice", "b");
  EXPECT_EQ(dialog.choice->Text(), "Beta");
  // The search goes on after the current item, so a second "b" moves from Beta to Bravo. The "x"
  // below matches nothing and neither moves the choice nor clicks.
  user.Type("b");
  EXPECT_EQ(dialog.choice->Text(), "Bravo");
  user.Type("x");
  EXPECT_EQ(dialog.choice->Text(), "Bravo");
  EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, ArrowKeysMoveTheCaretAndSelectWithShift) {
  dialog.name_box->SetText("abcd");
  // The caret goes to 4, then 3, then back to 2 with Shift held, which selects "c"; typing
  // replaces it.
  user.Focus("txtName").Key(keys::kEnd).Key(keys::kLeft).Key(keys::kLeft, shift::kShift);
  EXPECT_EQ(dialog.name_box->SelStart(), 2);
  EXPECT_EQ(dialog.name_box->SelLength(), 1);
  user.Type("X");
  EXPECT_EQ(dialog.name_box->Text(), "abXd");
  user.Key(keys::kHome).Key(keys::kRight, shift::kShift).Key(keys::kRight, shift::kShift);
  EXPECT_EQ(dialog.name_box->SelText(), "ab");
}

TEST_F(InputTest, ArrowKeysInAListChooseTheNeighbour) {
  dialog.choice->SetListIndex(0);
  // The third Down finds the last item, 2, already chosen and stays there instead of wrapping.
  user.Focus("cboChoice").Key(keys::kDown).Key(keys::kDown).Key(keys::kDown);
  EXPECT_EQ(dialog.choice->ListIndex(), 2);
  user.Key(keys::kUp);
  EXPECT_EQ(dialog.choice->ListIndex(), 1);
}

TEST_F(InputTest, KeyDownHandlerMaySwallowAKey) {
  dialog.name_box->OnKeyDown += [](int& key, int) {
    if (key == keys::kDelete)
      key = 0;
  };
  dialog.name_box->SetText("abc");
  user.Focus("txtName").Key(keys::kDelete);
  EXPECT_EQ(dialog.name_box->Text(), "abc");
}

TEST_F(InputTest, KeyUpFollowsEveryKey) {
  std::vector<int> ups;
  dialog.name_box->OnKeyUp += [&](int& key, int) { ups.push_back(key); };
  user.Focus("txtName").Key(keys::kHome).Key(keys::kF1);
  EXPECT_EQ(ups, (std::vector<int>{keys::kHome, keys::kF1}));
}

TEST_F(InputTest, InputToAHiddenFormIsRefused) {
  dialog.Hide();
  EXPECT_FALSE(dialog.UserKey(keys::kReturn));
  EXPECT_FALSE(dialog.UserChar('a'));
  EXPECT_FALSE(dialog.UserClick(*dialog.ok));
  EXPECT_FALSE(dialog.accepted);
}

}  // namespace
}  // namespace ve::platform
