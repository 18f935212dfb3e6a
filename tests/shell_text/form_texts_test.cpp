// Window texts from the string table: the form's caption and every control's caption whose tag
// holds a text id; everything else stays as designed.

#include "shell/text/form_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "cp1252.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"
#include "platform/headless/headless_runtime.h"
#include "shell/text/get_text.h"

namespace ve::shell {
namespace {

using test::Cp1252;

struct TagCase {
  const char* tag;
  // nullopt means that the tag is no text id and the caption must stay as it is.
  std::optional<std::int32_t> id;
};

class TagIds : public ::testing::TestWithParam<TagCase> {};

TEST_P(TagIds, AreTheWholeTagReadAsANumber) {
  EXPECT_EQ(TextIdOfTag(GetParam().tag), GetParam().id) << "tag \"" << GetParam().tag << "\"";
}

// Blanks around the number are allowed, but not inside it, and a letter beside it spoils the whole
// tag. Fractions round to the nearest whole number with halves going to the even one: "2.5" gives
// 2 and "3.5" gives 4. "1E2" is read as 100, while "99999999999" is a number but does not fit into
// 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Tags, TagIds,
    ::testing::Values(TagCase{"1125", 1125}, TagCase{" 903 ", 903}, TagCase{"\t301", 301},
                      TagCase{"+12", 12}, TagCase{"1125.4", 1125}, TagCase{"2.5", 2},
                      TagCase{"3.5", 4}, TagCase{"1E2", 100}, TagCase{"9", 9},
                      TagCase{"", std::nullopt}, TagCase{"   ", std::nullopt},
                      TagCase{"a", std::nullopt}, TagCase{"C701", std::nullopt},
                      TagCase{"12a", std::nullopt}, TagCase{"1 2", std::nullopt},
                      TagCase{"1e999", std::nullopt}, TagCase{"inf", std::nullopt},
                      TagCase{"99999999999", std::nullopt}));

// A control whose caption cannot be set.
class RefusingLabel final : public platform::Control {
 public:
  RefusingLabel(platform::Form& form, std::string name, int index)
      : Control(form, platform::ControlKind::kLabel, std::move(name), index) {}
  // Claims a caption so that SetzeFormTexte goes on to set it and runs into the exception.
  bool HasCaption() const override { return true; }
  void SetCaption(std::string /*caption*/) override {
    throw std::runtime_error("caption cannot be set");
  }
};

class FormTextsTest : public ::testing::Test {
 protected:
  // The form is built on the runtime, so runtime_ has to be declared first.
  FormTextsTest() : form_(runtime_, "FTest") {}

  platform::HeadlessRuntime runtime_;
  platform::Form form_;
};

// Four kinds of control and the form itself are covered, with ids taken from their tags. The tag "
// 10 " shows that blanks around an id do no harm.
TEST_F(FormTextsTest, CaptionsOfTaggedControlsComeFromTheTable) {
  form_.SetTag("1400");
  auto& label = form_.Add<platform::Label>("lblDO", 1);
  label.SetTag("1125");
  auto& button = form_.Add<platform::CommandButton>("cmdOk");
  button.SetTag(" 10 ");
  auto& frame = form_.Add<platform::Frame>("fraRichtung");
  frame.SetTag("403");
  auto& menu = form_.Add<platform::MenuEntry>("mnuDatei", 1);
  menu.SetTag("2101");

  SetzeFormTexte(1031, form_);

  EXPECT_EQ(form_.Caption(), GetText(1031, 1400));
  EXPECT_EQ(label.Caption(), "&Name");
  EXPECT_EQ(button.Caption(), "OK");
  EXPECT_EQ(frame.Caption(), "Such&richtung");
  EXPECT_EQ(menu.Caption(), "&Speichern");

  // A second call on the same form must replace the texts of the first. The ids stay in the tags,
  // so frame tag 403 now leads to the English text.
  SetzeFormTexte(1033, form_);
  EXPECT_EQ(form_.Caption(), "Variables Editor - Settings");
  EXPECT_EQ(frame.Caption(), "Search &Direction");
  EXPECT_EQ(menu.Caption(), "&Save");
}

// Each control here fails on a different condition: no tag, a tag that is not a number, or a
// numeric tag on a control without a caption.
TEST_F(FormTextsTest, UntaggedOrUncaptionedControlsKeepTheirDesign) {
  form_.SetCaption("Design");
  auto& untagged = form_.Add<platform::Label>("lblFrei");
  untagged.SetCaption("frei");
  auto& lettered = form_.Add<platform::CommandButton>("cmdX");
  lettered.SetCaption("X");
  lettered.SetTag("C701");
  auto& box = form_.Add<platform::TextBox>("txtDO", 1);
  box.SetTag("9");  // a key class, not a text id
  box.SetText("12");
  auto& timer = form_.Add<platform::Timer>("Timer1");
  // 100 is an id with a text in the table, so the timer stays without a caption because of its
  // kind and not for want of a text.
  timer.SetTag("100");

  SetzeFormTexte(1031, form_);

  // The form never got a tag, so its designed caption must survive as well.
  EXPECT_EQ(form_.Caption(), "Design");
  EXPECT_EQ(untagged.Caption(), "frei");
  EXPECT_EQ(lettered.Caption(), "X");
  EXPECT_EQ(box.Text(), "12");
  EXPECT_EQ(box.Caption(), "");
  EXPECT_EQ(timer.Caption(), "");
}

TEST_F(FormTextsTest, AControlThatRefusesItsCaptionIsPassedOver) {
  auto& first = form_.Add<platform::Label>("lbl", 0);
  first.SetTag("913");
  // Added between two ordinary labels, so the caption of the last one shows that the run goes on
  // after the exception.
  form_.Add<RefusingLabel>("lblFest").SetTag("914");
  auto& last = form_.Add<platform::Label>("lbl", 1);
  last.SetTag("917");

  EXPECT_NO_THROW(SetzeFormTexte(1031, form_));

  // Captions hold Windows-1252 bytes, so the expected text with its umlaut has to be converted
  // from UTF-8.
  EXPECT_EQ(first.Caption(), Cp1252("Ränder:"));
  EXPECT_EQ(last.Caption(), "&unten");
}

TEST_F(FormTextsTest, AnIdWithoutTextShowsTheFallback) {
  auto& label = form_.Add<platform::Label>("lblOhne");
  // No language has a text for 93. The caption then becomes "@" and the id, and does not keep the
  // designed text.
  label.SetTag("93");
  SetzeFormTexte(1033, form_);
  EXPECT_EQ(label.Caption(), "@93");
}

}  // namespace
}  // namespace ve::shell
