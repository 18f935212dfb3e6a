/*
 * Checks that pasted text reaches a field character by character through OnKeyPress, so that a key
 * filter works on pastes as well. The fixture shows a SampleDialog whose txtName records a key in
 * seen and then filters it; the tests paste through the driver and compare the text left in the
 * box. A handler drops a character by setting the key to 0.
 */
#include <gtest/gtest.h>

#include "test_forms.h"

namespace ve::platform {
namespace {

using testing::SampleDialog;

// A key filter for a quoted field: neither a double quote nor "#" may enter the box.
void QuotedFieldFilter(int& key) {
  if (key == '"' || key == '#')
    key = 0;
}

class PasteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog.name_box->OnKeyPress += [this](int& key) {
      // Recorded before the filter runs, so seen also holds the characters that are dropped.
      seen.push_back(key);
      QuotedFieldFilter(key);
    };
    dialog.Show();
  }
  HeadlessRuntime rt;
  SampleDialog dialog{rt};
  // Made while the dialog is still hidden; it is used only after SetUp has shown the form.
  FormDriver user = rt.Drive(dialog);
  std::vector<int> seen;
};

TEST_F(PasteTest, EveryPastedCharacterPassesKeyPress) {
  user.Paste("txtName", "a\"b#c");
  EXPECT_EQ(dialog.name_box->Text(), "abc");
  EXPECT_EQ(seen, (std::vector<int>{'a', '"', 'b', '#', 'c'}));
}

TEST_F(PasteTest, CtrlVRaisesThePasteCodeFirstThenEachCharacter) {
  user.PasteWithKeys("txtName", "x#y");
  EXPECT_EQ(dialog.name_box->Text(), "xy");
  EXPECT_EQ(seen, (std::vector<int>{chars::kPaste, 'x', '#', 'y'}));
}

TEST_F(PasteTest, DroppingThePasteCodeCancelsThePaste) {
  dialog.name_box->OnKeyPress += [](int& key) {
    if (key == chars::kPaste)
      key = 0;
  };
  user.PasteWithKeys("txtName", "abc");
  EXPECT_EQ(dialog.name_box->Text(), "");
}

TEST_F(PasteTest, PasteRespectsMaxLengthAndReplacesTheSelection) {
  dialog.name_box->SetText("12345");
  dialog.name_box->SetMaxLength(6);
  // Start 1 and length 3 select "234". Two characters remain without them, so the limit of 6 lets
  // four of the six pasted ones in.
  user.Select("txtName", 1, 3).Paste("txtName", "abcdef");
  EXPECT_EQ(dialog.name_box->Text(), "1abcd5");
}

TEST_F(PasteTest, PasteRaisesChangeOnceAndKeyPressSeesTheTextSoFar) {
  int changes = 0;
  std::vector<std::string> texts;
  dialog.name_box->OnChange += [&] { ++changes; };
  // Runs before the character is inserted: the box is empty at 'a' and holds "a" at 'b'.
  dialog.name_box->OnKeyPress += [&](int&) { texts.push_back(dialog.name_box->Text()); };
  user.Paste("txtName", "ab");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(texts, (std::vector<std::string>{"", "a"}));
}

TEST_F(PasteTest, SingleLineBoxTakesTheFirstLineAndMultiLineKeepsLineBreaks) {
  user.Paste("txtName", "one\r\ntwo");
  EXPECT_EQ(dialog.name_box->Text(), "one");
  dialog.note_box->SetMultiLine(true);
  user.Paste("txtNote", "one\r\ntwo\nthree");
  EXPECT_EQ(dialog.note_box->Text(), "one\r\ntwo\r\nthree");
}

TEST_F(PasteTest, ControlCodesOnTheClipboardAreNotPasted) {
  // The literal is split because \x16b would be read as one hex escape; the length 4 counts a,
  // 0x16, b and 0x01.
  user.Paste("txtName", std::string("a\x16"
                                    "b\x01",
                                    4));
  EXPECT_EQ(dialog.name_box->Text(), "ab");
}

TEST_F(PasteTest, LockedBoxTakesNoPaste) {
  dialog.name_box->SetLocked(true);
  user.Paste("txtName", "abc");
  EXPECT_EQ(dialog.name_box->Text(), "");
}

TEST_F(PasteTest, CopyAndCutWithKeys) {
  dialog.name_box->SetText("hello");
  user.Select("txtName", 1, 3).Key(keys::Letter('C'), shift::kCtrl);
  EXPECT_EQ(rt.Clipboard().GetText(), "ell");
  // Copying left the selection in place, so this cuts the same "ell", and the paste below lands
  // between h and o.
  user.Key(keys::Letter('X'), shift::kCtrl);
  EXPECT_EQ(dialog.name_box->Text(), "ho");
  user.PasteWithKeys("txtName", "#E");
  EXPECT_EQ(dialog.name_box->Text(), "hEo");
}

TEST_F(PasteTest, PasteIntoComboEditFieldIsFilteredToo) {
  // The dialog sets up a pure drop-down list; this style adds the edit field that the paste needs.
  dialog.choice->SetStyle(ComboStyle::kDropDownCombo);
  dialog.choice->OnKeyPress += QuotedFieldFilter;
  user.Paste("cboChoice", "x\"y");
  EXPECT_EQ(dialog.choice->Text(), "xy");
  EXPECT_EQ(dialog.choice->ListIndex(), -1);
}

}  // namespace
}  // namespace ve::platform
