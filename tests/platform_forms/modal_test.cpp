/*
 * Runs modal forms without a screen: a test queues a script with OnModal and calls Show, and the
 * runtime runs the script inside that call, so code after Show already sees the result. A script
 * acts through its FormDriver and has to get the form hidden before it ends. Refused actions throw
 * HeadlessFailure and are also kept in Failures, and Verify throws while scripts are left unused.
 */
#include <gtest/gtest.h>

#include "test_forms.h"

namespace ve::platform {
namespace {

using testing::SampleDialog;

TEST(ModalTest, ScriptRunsInsideShowAndShowReturnsWhenHidden) {
  HeadlessRuntime rt;
  SampleDialog dialog(rt);
  rt.OnModal("FSample", [&](FormDriver& d) {
    EXPECT_EQ(rt.TopModal(), &dialog);
    EXPECT_TRUE(dialog.IsModal());
    // Position 2 is the third of Alpha, Beta and Gamma. Enter presses the default button cmdOk,
    // whose handler sets accepted and hides the dialog, and that lets Show return.
    d.Type("txtName", "Var1").Pick("cboChoice", 2).Tick("chkSigned").Enter();
  });
  dialog.Show(ShowMode::kModal);
  EXPECT_TRUE(dialog.accepted);
  EXPECT_EQ(dialog.name_box->Text(), "Var1");
  EXPECT_EQ(dialog.choice->Text(), "Gamma");
  EXPECT_EQ(dialog.signed_box->Value(), CheckBox::kChecked);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(rt.TopModal(), nullptr);
  EXPECT_NO_THROW(rt.Verify());
}

TEST(ModalTest, NestedModalFormsTakeTheNextScripts) {
  HeadlessRuntime rt;
  SampleDialog outer(rt, "FOuter");
  SampleDialog inner(rt, "FInner");
  // The dialog's own cmdOk handler also hides outer, so one click both closes outer and opens
  // inner.
  outer.ok->OnClick += [&] { inner.Show(ShowMode::kModal, &outer); };
  std::vector<std::string> order;
  rt.OnModal("FOuter", [&](FormDriver& d) {
    order.push_back("outer");
    d.Click("cmdOk");
    // outer is hidden by now, yet it stays the top modal form until its script has ended and Show
    // returns.
    EXPECT_EQ(rt.TopModal(), &outer);
  });
  rt.OnModal("FInner", [&](FormDriver& d) {
    order.push_back("inner");
    EXPECT_EQ(rt.ModalStack().size(), 2u);
    // The throw is caught here, but the refusal still counts in Failures, hence the size of 1
    // below.
    EXPECT_THROW(rt.Drive(outer).Click("cmdCancel"), HeadlessFailure);
    d.Type("txtName", "x").Esc();
  });
  outer.Show(ShowMode::kModal);
  EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner"}));
  EXPECT_EQ(inner.name_box->Text(), "x");
  EXPECT_FALSE(inner.Visible());
  EXPECT_FALSE(outer.Visible());
  EXPECT_EQ(rt.Failures().size(), 1u);  // the refused click behind the inner form
}

TEST(ModalTest, ModalFormLeftOpenFailsInsteadOfHanging) {
  HeadlessRuntime rt;
  SampleDialog dialog(rt);
  std::vector<std::string> reported;
  rt.SetFailureReporter([&](const std::string& m) { reported.push_back(m); });
  // The script ends without hiding the form. Show then hides it itself, reports the failure and
  // throws, so nothing stays on the modal stack.
  rt.OnModal("FSample", [](FormDriver& d) { d.Type("txtName", "x"); });
  EXPECT_THROW(dialog.Show(ShowMode::kModal), HeadlessFailure);
  EXPECT_FALSE(dialog.Visible());
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NE(reported[0].find("left open"), std::string::npos);
  EXPECT_EQ(rt.TopModal(), nullptr);
}

TEST(ModalTest, UnscriptedOrWrongModalFormFails) {
  HeadlessRuntime rt;
  SampleDialog dialog(rt);
  EXPECT_THROW(dialog.Show(ShowMode::kModal), HeadlessFailure);
  EXPECT_FALSE(dialog.Visible());
  // A waiting script for another name does not serve FSample, so the second Show fails like the
  // first.
  rt.OnModal("FOther", [](FormDriver&) {});
  EXPECT_THROW(dialog.Show(ShowMode::kModal), HeadlessFailure);
  EXPECT_EQ(rt.Failures().size(), 2u);
  EXPECT_THROW(rt.Verify(), HeadlessFailure);
}

TEST(ModalTest, UnusedScriptsFailVerify) {
  HeadlessRuntime rt;
  rt.OnModal("FNever", [](FormDriver&) {});
  EXPECT_TRUE(rt.PendingScripts());
  EXPECT_THROW(rt.Verify(), HeadlessFailure);
}

TEST(ModalTest, DriverRefusesWhatTheUserCouldNotDo) {
  HeadlessRuntime rt;
  SampleDialog dialog(rt);
  dialog.note_box->SetEnabled(false);
  dialog.signed_box->SetVisible(false);
  rt.OnModal("", [](FormDriver& d) {
    EXPECT_THROW(d.Type("txtNote", "x"), HeadlessFailure);
    EXPECT_THROW(d.Click("chkSigned"), HeadlessFailure);
    EXPECT_THROW(d.Click("cmdMissing"), HeadlessFailure);
    // The list has positions 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(d.Pick("cboChoice", 3), HeadlessFailure);
    d.Esc();
  });
  dialog.Show(ShowMode::kModal);
  EXPECT_EQ(rt.Failures().size(), 4u);
  EXPECT_THROW(rt.Drive(dialog).Click("cmdOk"), HeadlessFailure);  // not shown any more
}

TEST(ModalTest, MessageBoxInsideAModalScript) {
  HeadlessRuntime rt;
  SampleDialog dialog(rt);
  // Without this the constructor's handler would hide the dialog at the first click, whatever the
  // message box answered.
  dialog.ok->OnClick.DisconnectAll();
  dialog.ok->OnClick += [&] {
    if (rt.MsgBox("Really?", MsgButtons::kYesNo) == MsgResult::kYes)
      dialog.Hide();
  };
  rt.OnModal("FSample", [](FormDriver& d) { d.Click("cmdOk").Click("cmdOk"); });
  // Answers are used in the order queued: No leaves the dialog open for the second click, Yes
  // hides it.
  rt.AnswerMessageBox(MsgResult::kNo);
  rt.AnswerMessageBox(MsgResult::kYes);
  dialog.Show(ShowMode::kModal);
  EXPECT_EQ(rt.MessageBoxes().size(), 2u);
  EXPECT_NO_THROW(rt.Verify());
}

TEST(ModalTest, ResetRuntimeServesTheNextRunAsNew) {
  HeadlessRuntime rt;
  SampleDialog dialog(rt);
  rt.OnModal("FSample", [&](FormDriver& d) {
    EXPECT_THROW(rt.Reset(), std::logic_error);  // not while the dialog is modal
    rt.MsgBox("Saved");
    d.Esc();
  });
  rt.OnModal("FUnused", [](FormDriver&) {});
  rt.AnswerMessageBox(MsgResult::kOk);
  // The script's one message box takes kOk, so this answer is still queued when Reset runs.
  rt.AnswerMessageBox(MsgResult::kNo);
  rt.AnswerPopup("mnuUnused");
  rt.Clipboard().SetText("Probe");
  dialog.Show(ShowMode::kModal);
  // The FSample script is used up and the waiting FUnused does not match, so this Show fails and
  // gives Reset a failure to clear.
  EXPECT_THROW(dialog.Show(ShowMode::kModal), HeadlessFailure);
  ASSERT_FALSE(rt.Failures().empty());

  rt.Reset();
  EXPECT_TRUE(rt.Failures().empty());
  EXPECT_TRUE(rt.MessageBoxes().empty());
  EXPECT_TRUE(rt.ShownForms().empty());
  EXPECT_FALSE(rt.PendingScripts());
  EXPECT_FALSE(rt.Clipboard().GetText().has_value());
  EXPECT_NO_THROW(rt.Verify());
  // The form still works with the reset runtime.
  rt.OnModal("FSample", [](FormDriver& d) { d.Type("txtName", "Var2").Enter(); });
  dialog.Show(ShowMode::kModal);
  EXPECT_EQ(dialog.name_box->Text(), "Var2");
  EXPECT_EQ(rt.ShownForms().size(), 1u);
  EXPECT_NO_THROW(rt.Verify());
}

}  // namespace
}  // namespace ve::platform
