/*
 * Checks LayoutProblems, which compares a form's controls with the layout tree that places them,
 * and CollectRefs, which lists the controls such a tree names. LayoutDialog supplies a form whose
 * layout is in order. The parameterized cases spoil one thing on a new instance and expect exactly
 * one message, so a spoil step must not cause a second problem.
 */
#include "platform/forms/layout.h"

#include <gtest/gtest.h>

#include "test_forms.h"

namespace ve::platform {
namespace {

using testing::SampleDialog;

// The shape of an object dialog: a frame of fields, a status frame, tabs and a button column.
class LayoutDialog : public Form {
 public:
  explicit LayoutDialog(FormsRuntime& rt) : Form(rt, "FLayout") {
    auto& fields = Add<Frame>("fraDO", 1);
    for (int i : {1, 4}) {
      Add<Label>("lblDO", i, &fields);
      Add<TextBox>("txtDO", i, &fields);
    }
    auto& tabs = Add<TabbedPages>("tabPages");
    tabs.SetTabs(2);
    // The last argument is the tab page, counted from 0, and has to agree with the Page number
    // under which the layout below places the box.
    Add<TextBox>("txtFirst", kNoIndex, &tabs, 0);
    Add<TextBox>("txtSecond", kNoIndex, &tabs, 1);
    auto& strip = Add<PictureBox>("picStatus");
    // A docked strip must stay out of the layout tree. The label inside it, the timer and the menu
    // entry are not placed either, and none of them counts as a problem.
    strip.SetAlign(DockAlign::kBottom);
    Add<Label>("lblStatus", kNoIndex, &strip);
    Add<Timer>("Timer1");
    Add<MenuEntry>("mnuFile").SetCaption("&Datei");
    Add<CommandButton>("cmdOk");
    Add<CommandButton>("cmdAbbrechen");
    SetLayout(
        Row({Column({FrameBox({"fraDO", 1}, {Field({"lblDO", 1}, {"txtDO", 1}),
                                             Field({"lblDO", 4}, {"txtDO", 4}).Chars(28)}),
                     Tabs("tabPages", {Page(0, {Ctl("txtFirst")}), Page(1, {Ctl("txtSecond")})})})
                 .Stretch(1),
             Buttons({"cmdOk", "cmdAbbrechen"})}));
  }
};

TEST(LayoutTest, SoundLayoutHasNoProblems) {
  HeadlessRuntime rt;
  LayoutDialog dialog(rt);
  EXPECT_EQ(LayoutProblems(dialog), std::vector<std::string>{});
  SampleDialog sample(rt);
  EXPECT_EQ(LayoutProblems(sample), std::vector<std::string>{});
}

TEST(LayoutTest, CollectRefsListsEveryNamedControlInOrder) {
  LayoutItem layout = Column({Field("lblA", "txtA"), FrameBox("fra", {Ctl({"txt", 2})}),
                              Buttons({"cmdOk"}), Spacer(), Fill("txtDoc")});
  std::vector<ControlRef> refs;
  layout.CollectRefs(refs);
  // A field yields its label before its control, and a frame yields itself before its contents.
  // The spacer names nothing, so five children give six references.
  EXPECT_EQ(refs, (std::vector<ControlRef>{"lblA", "txtA", "fra", {"txt", 2}, "cmdOk", "txtDoc"}));
  EXPECT_EQ(layout.children[0].kind, LayoutItem::Kind::kField);
  EXPECT_EQ(layout.children[3].stretch, 1);
}

// The name becomes part of the test name and so must be unique and alphanumeric. The spoil
// function runs on a finished dialog, and problem is the complete message text.
struct ProblemCase {
  const char* name;
  std::function<void(LayoutDialog&)> spoil;
  const char* problem;
};

class LayoutProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(LayoutProblemTest, IsReported) {
  HeadlessRuntime rt;
  LayoutDialog dialog(rt);
  GetParam().spoil(dialog);
  const std::vector<std::string> problems = LayoutProblems(dialog);
  // This must be an ASSERT because element 0 is read next; the output text guards against an empty
  // vector for the same reason.
  ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0]);
  EXPECT_EQ(problems[0], GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutProblemTest,
    ::testing::Values(
        ProblemCase{"Missing",
                    [](LayoutDialog& d) {
                      // The tree is copied, extended at its root row and set again, so the rest of
                      // the layout stays valid.
                      LayoutItem layout = d.Layout();
                      layout.children.push_back(Ctl("cmdNone"));
                      d.SetLayout(layout);
                    },
                    "no control cmdNone"},
        ProblemCase{"Docked",
                    [](LayoutDialog& d) {
                      LayoutItem layout = d.Layout();
                      layout.children.push_back(Ctl("picStatus"));
                      d.SetLayout(layout);
                    },
                    "control picStatus docks at an edge of the window"},
        ProblemCase{"Unplaced", [](LayoutDialog& d) { d.Add<CheckBox>("chkLost"); },
                    "control chkLost is not placed"},
        ProblemCase{"Twice",
                    [](LayoutDialog& d) {
                      LayoutItem layout = d.Layout();
                      layout.children.push_back(Buttons({"cmdOk"}));
                      d.SetLayout(layout);
                    },
                    "control cmdOk placed twice"},
        ProblemCase{"WrongContainer",
                    [](LayoutDialog& d) { d.Get<TextBox>("txtSecond").SetContainer(nullptr); },
                    "control txtSecond is placed in tabPages page 1 but stands in another "
                    "container"},
        ProblemCase{"OtherFrame",
                    [](LayoutDialog& d) {
                      auto& other = d.Add<Frame>("fraOther");
                      d.Get<TextBox>({"txtDO", 4}).SetContainer(&other);
                      LayoutItem layout = d.Layout();
                      // The new frame needs a place of its own, or it would be reported as well
                      // and the count of one would fail.
                      layout.children.push_back(FrameBox("fraOther", {}));
                      d.SetLayout(layout);
                    },
                    "control txtDO(4) is placed in fraDO(1) but stands in another container"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace ve::platform
