/*
 * Checks how a form loads, hides, resizes and unloads, how control arrays and containers behave,
 * and how message boxes are answered on the headless runtime. The dialog's log shows the life
 * cycle: Load at the first Show, then QueryUnload with a numeric cause, then Unload, and a handler
 * of either of the last two can cancel. Message box answers are queued beforehand, so
 * AnswerMessageBox has to come before the MsgBox call it serves.
 */
#include <gtest/gtest.h>

#include "test_forms.h"

namespace ve::platform {
namespace {

using testing::SampleDialog;
using Events = std::vector<std::string>;

TEST(LifeCycleTest, ShowLoadsOnceAndUnloadRunsQueryUnloadThenUnload) {
  HeadlessRuntime rt;
  SampleDialog dialog(rt);
  dialog.Show();
  // Hide leaves the form loaded, which is why the second Show adds no further Load entry.
  dialog.Hide();
  dialog.Show();
  EXPECT_TRUE(dialog.Unload());
  EXPECT_FALSE(dialog.IsLoaded());
  EXPECT_EQ(dialog.events[0], "Load");
  EXPECT_EQ(std::count(dialog.events.begin(), dialog.events.end(), "Load"), 1);
  // The 1 is UnloadMode::kCode, the cause reported when Unload is called without an argument.
  EXPECT_EQ(dialog.events[dialog.events.size() - 2], "QueryUnload 1");
  EXPECT_EQ(dialog.events.back(), "Unload");
}

// The close function must be repeatable: the test runs it once while the dialog refuses to close
// and again when it agrees.
struct CloseCase {
  const char* name;
  UnloadMode mode;
  std::function<void(SampleDialog&, FormDriver&)> close;
};

class QueryUnloadTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(QueryUnloadTest, CauseIsReportedAndHandlerCanCancel) {
  HeadlessRuntime rt;
  SampleDialog dialog(rt);
  dialog.Show();
  FormDriver user = rt.Drive(dialog);
  dialog.keep_open = true;
  GetParam().close(dialog, user);
  EXPECT_TRUE(dialog.IsLoaded());
  EXPECT_TRUE(dialog.Visible());
  const std::string expected = "QueryUnload " + std::to_string(static_cast<int>(GetParam().mode));
  // A cancelled attempt stops before Unload, so the QueryUnload entry with its cause remains the
  // last one in the log.
  EXPECT_EQ(dialog.events.back(), expected);
  dialog.keep_open = false;
  GetParam().close(dialog, user);
  EXPECT_FALSE(dialog.IsLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    Causes, QueryUnloadTest,
    ::testing::Values(
        CloseCase{"CloseBox", UnloadMode::kUserClose,
                  [](SampleDialog&, FormDriver& user) { user.CloseBox(); }},
        CloseCase{"Code", UnloadMode::kCode, [](SampleDialog& d, FormDriver&) { d.Unload(); }},
        CloseCase{"Shutdown", UnloadMode::kAppShutdown,
                  [](SampleDialog& d, FormDriver&) { d.Unload(UnloadMode::kAppShutdown); }}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(LifeCycleTest, UnloadHandlerCanCancelToo) {
  HeadlessRuntime rt;
  SampleDialog dialog(rt);
  dialog.Show();
  // QueryUnload has already agreed at this point. Setting the flag by reference still makes Unload
  // return false and keeps the form loaded.
  dialog.OnUnload += [](bool& cancel) { cancel = true; };
  EXPECT_FALSE(dialog.Unload());
  EXPECT_TRUE(dialog.IsLoaded());
}

TEST(LifeCycleTest, UnloadRestoresTheDesignStateButKeepsMembers) {
  HeadlessRuntime rt;
  SampleDialog dialog(rt);
  // Text set before the form is loaded belongs to the design state, so Unload returns to "design"
  // and not to an empty box.
  dialog.name_box->SetText("design");
  dialog.Show();
  dialog.name_box->SetText("changed");
  dialog.choice->SetListIndex(2);
  dialog.choice->AddItem("Delta");
  dialog.note_box->SetEnabled(false);
  dialog.SetCaption("Other");
  dialog.accepted = true;
  dialog.Unload();
  EXPECT_EQ(dialog.name_box->Text(), "design");
  EXPECT_EQ(dialog.choice->ListIndex(), -1);
  // Items added while loaded are undone too: "Delta" made four, and three remain. The accepted
  // flag is a member of the dialog and not control state, so callers can still read it after the
  // form has closed.
  EXPECT_EQ(dialog.choice->ListCount(), 3);
  EXPECT_TRUE(dialog.note_box->Enabled());
  EXPECT_EQ(dialog.Caption(), "Sample");
  EXPECT_TRUE(dialog.accepted);
}

TEST(LifeCycleTest, UnloadingTheOwnerUnloadsOwnedForms) {
  HeadlessRuntime rt;
  SampleDialog owner(rt, "FOwner");
  SampleDialog owned(rt, "FOwned");
  owner.Show();
  owned.Show(ShowMode::kModeless, &owner);
  EXPECT_EQ(owned.Owner(), &owner);
  owner.Unload();
  EXPECT_FALSE(owned.IsLoaded());
  EXPECT_EQ(owned.events[owned.events.size() - 2], "QueryUnload 5");
  // ShownForms is a record of what was shown, not of what is open: both forms are still listed
  // after being unloaded.
  ASSERT_EQ(rt.ShownForms().size(), 2u);
  EXPECT_EQ(rt.ShownForms()[1].owner, "FOwner");
}

TEST(LifeCycleTest, ResizeReportsStateAndInnerSize) {
  HeadlessRuntime rt;
  SampleDialog dialog(rt);
  std::vector<std::tuple<WindowState, int, int>> seen;
  dialog.OnResize += [&](WindowState s, int w, int h) { seen.emplace_back(s, w, h); };
  // The insets are taken off the outer size: 300 by 200 gives 290 by 160, and 500 by 400 gives 490
  // by 360.
  dialog.SetFrameInsets(10, 40);
  dialog.Move(0, 0, 300, 200);
  dialog.Show();
  rt.Drive(dialog).Resize(500, 400, WindowState::kMaximized);
  using R = std::tuple<WindowState, int, int>;
  EXPECT_EQ(seen, (std::vector<R>{R{WindowState::kNormal, 290, 160},
                                  R{WindowState::kMaximized, 490, 360}}));
  EXPECT_EQ(dialog.ScaleWidth(), 490);
}

TEST(LifeCycleTest, ControlArraysKeepTheirGaps) {
  HeadlessRuntime rt;
  Form form(rt, "FArray");
  // The indexes are added out of order and with gaps, so the bounds are 1 and 8 while the count is
  // 3. A loop over the bounds has to ask Has first, because boxes(2) throws.
  for (int index : {8, 1, 4})
    form.Add<TextBox>("txtDO", index);
  form.Add<Label>("lblDO", 1);
  auto boxes = form.Array<TextBox>("txtDO");
  EXPECT_EQ(boxes.Count(), 3);
  EXPECT_EQ(boxes.LBound(), 1);
  EXPECT_EQ(boxes.UBound(), 8);
  EXPECT_TRUE(boxes.Has(4));
  EXPECT_FALSE(boxes.Has(2));
  EXPECT_EQ(boxes(4).Index(), 4);
  EXPECT_THROW(boxes(2), std::out_of_range);
  EXPECT_EQ(&form.Get<TextBox>({"txtDO", 8}), &boxes(8));
  // The name and index exist here but the type differs, which is reported like a missing control.
  // Adding a name and index twice is a logic_error instead.
  EXPECT_THROW(form.Get<Label>({"txtDO", 8}), std::out_of_range);
  EXPECT_THROW(form.Add<TextBox>("txtDO", 4), std::logic_error);
}

TEST(LifeCycleTest, HiddenFrameHidesAndDisabledFrameDisablesItsContents) {
  HeadlessRuntime rt;
  Form form(rt, "FFrame");
  auto& frame = form.Add<Frame>("fra");
  auto& box = form.Add<TextBox>("txt", kNoIndex, &frame);
  frame.SetVisible(false);
  EXPECT_FALSE(box.IsEffectivelyVisible());
  frame.SetVisible(true);
  frame.SetEnabled(false);
  EXPECT_FALSE(box.IsEffectivelyEnabled());
  // The box's own flag stays true; just the effective state follows the frame, so enabling the
  // frame again needs no work on its contents.
  EXPECT_TRUE(box.Enabled());
}

TEST(MessageBoxTest, TitleDefaultsToApplicationTitleAndAnswerIsReturned) {
  HeadlessRuntime rt;
  rt.SetApplicationTitle("Variablen-Editor");
  rt.AnswerMessageBox(MsgResult::kNo);
  rt.AnswerMessageBox(MsgResult::kOk);
  EXPECT_EQ(rt.MsgBox("Save?", MsgButtons::kYesNo, MsgIcon::kQuestion), MsgResult::kNo);
  EXPECT_EQ(rt.MsgBox("Done", MsgButtons::kOk, MsgIcon::kNone, std::string("Own")), MsgResult::kOk);
  ASSERT_EQ(rt.MessageBoxes().size(), 2u);
  EXPECT_EQ(rt.MessageBoxes()[0].title, "Variablen-Editor");
  EXPECT_EQ(rt.MessageBoxes()[0].request.icon, MsgIcon::kQuestion);
  EXPECT_EQ(rt.MessageBoxes()[1].title, "Own");
  EXPECT_NO_THROW(rt.Verify());
}

TEST(MessageBoxTest, UnscriptedBoxFailsUnlessLenient) {
  HeadlessRuntime rt;
  EXPECT_THROW(rt.MsgBox("Hello"), HeadlessFailure);
  // The failure is recorded as well as thrown, so it can still be found if calling code catches
  // the exception.
  EXPECT_EQ(rt.Failures().size(), 1u);
  HeadlessRuntime lenient;
  lenient.SetLenient(true);
  // The last argument picks the default button, counted from 0, so 1 means No in a Yes/No box. A
  // lenient runtime answers with that button when nothing is queued.
  EXPECT_EQ(lenient.MsgBox("Sure?", MsgButtons::kYesNo, MsgIcon::kNone, {}, 1), MsgResult::kNo);
}

TEST(MessageBoxTest, AnswerThatIsNoButtonOfTheBoxFails) {
  HeadlessRuntime rt;
  rt.AnswerMessageBox(MsgResult::kYes);
  EXPECT_THROW(rt.MsgBox("Only OK"), HeadlessFailure);
}

TEST(MessageBoxTest, ButtonsAndEscapeAnswers) {
  EXPECT_EQ(ButtonsOf(MsgButtons::kYesNoCancel),
            (std::vector<MsgResult>{MsgResult::kYes, MsgResult::kNo, MsgResult::kCancel}));
  EXPECT_EQ(EscapeAnswer(MsgButtons::kOk), MsgResult::kOk);
  EXPECT_EQ(EscapeAnswer(MsgButtons::kOkCancel), MsgResult::kCancel);
  // A Yes/No box has no button that stands for Escape, hence no answer; a box with OK alone maps
  // Escape to OK.
  EXPECT_EQ(EscapeAnswer(MsgButtons::kYesNo), std::nullopt);
}

}  // namespace
}  // namespace ve::platform
