#include "support/forms_runtime_contract.h"

#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/keys.h"
#include "platform/forms/label.h"
#include "platform/forms/layout.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"

namespace ve::test {
namespace {

using namespace platform;

std::vector<FormsRuntimeFactory>& Registry() {
  static std::vector<FormsRuntimeFactory> factories;
  return factories;
}

// A small dialog: a box with its own help topic and a key filter, a box without, OK as the
// default button, Cancel as the cancel button, a button that runs what the test gives it, and
// a timer. Every button press is logged with the form's name.
class ContractDialog : public Form {
 public:
  ContractDialog(FormsRuntime& runtime, std::string name, std::vector<std::string>& log)
      : Form(runtime, name), log_(log) {
    SetCaption(name);
    SetBorderStyle(BorderStyle::kFixedDialog);
    SetHelpContextId(700);
    Add<Label>("lblName").SetCaption("Name");
    name_box = &Add<TextBox>("txtName");
    name_box->SetHelpContextId(701);
    // Lower-case letters become capitals, digits are refused.
    name_box->OnKeyPress += [](int& key) {
      if (key >= 'a' && key <= 'z')
        key = key - 'a' + 'A';
      if (key >= '0' && key <= '9')
        key = 0;
    };
    other_box = &Add<TextBox>("txtOther");
    ok = &Add<CommandButton>("cmdOk");
    ok->SetCaption("OK");
    ok->SetDefault(true);
    ok->OnClick += [this] { Pressed("ok"); };
    cancel = &Add<CommandButton>("cmdCancel");
    cancel->SetCaption("Cancel");
    cancel->SetCancel(true);
    cancel->OnClick += [this] { Pressed("cancel"); };
    next = &Add<CommandButton>("cmdNext");
    next->SetCaption("Next");
    next->OnClick += [this] {
      log_.push_back(Name() + ":next");
      if (on_next)
        on_next();
    };
    timer = &Add<Timer>("tmrTick");
    timer->OnTimer += [this] { ++ticks; };
    SetLayout(Row({Column({Field("lblName", "txtName").Chars(20), Ctl("txtOther").Chars(20)}),
                   Buttons({"cmdOk", "cmdCancel", "cmdNext"})}));
  }

  TextBox* name_box;
  TextBox* other_box;
  CommandButton* ok;
  CommandButton* cancel;
  CommandButton* next;
  Timer* timer;
  std::function<void()> on_next;
  int ticks = 0;

 private:
  void Pressed(const char* what) {
    log_.push_back(Name() + ":" + what);
    Hide();
  }
  std::vector<std::string>& log_;
};

}  // namespace

bool RegisterFormsRuntimeFactory(FormsRuntimeFactory factory) {
  Registry().push_back(std::move(factory));
  return true;
}

const std::vector<FormsRuntimeFactory>& RegisteredFormsRuntimeFactories() {
  return Registry();
}

void FormsRuntimeContract::SetUp() {
  harness_ = GetParam().create();
  ASSERT_NE(harness_, nullptr);
  Runtime().Help().SetHelpFile("contract.chm");
}

TEST_P(FormsRuntimeContract, MessageBoxesShowTheApplicationTitleWhenTheyGiveNone) {
  Runtime().SetApplicationTitle("Variablen-Editor");
  harness_->AnswerNextMessageBox(MsgResult::kNo);
  EXPECT_EQ(Runtime().MsgBox("Speichern?", MsgButtons::kYesNo, MsgIcon::kQuestion), MsgResult::kNo);
  harness_->AnswerNextMessageBox(MsgResult::kOk);
  EXPECT_EQ(Runtime().MsgBox("Fertig", MsgButtons::kOk, MsgIcon::kInformation,
                             std::string("Gr\xF6\xDF"
                                         "e")),
            MsgResult::kOk);
  harness_->AnswerNextMessageBox(MsgResult::kCancel);
  EXPECT_EQ(Runtime().MsgBox("Weiter?", MsgButtons::kOkCancel), MsgResult::kCancel);
  EXPECT_EQ(harness_->ShownMessageBoxTitles(), (std::vector<std::string>{"Variablen-Editor",
                                                                         "Gr\xF6\xDF"
                                                                         "e",
                                                                         "Variablen-Editor"}));
}

TEST_P(FormsRuntimeContract, TheClipboardHoldsTextOrAPicture) {
  Clipboard& clipboard = Runtime().GetClipboard();
  const std::string text =
      "$F0 Gr\xF6\xDF"
      "e\r\n";
  clipboard.SetText(text);
  EXPECT_EQ(clipboard.GetText(), text);
  EXPECT_FALSE(clipboard.GetPicture().has_value());

  const Picture picture{2, 2, {0xFF000000u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu}};
  clipboard.SetPicture(picture);
  EXPECT_EQ(clipboard.GetPicture(), picture);
  EXPECT_FALSE(clipboard.GetText().has_value());

  clipboard.Clear();
  EXPECT_FALSE(clipboard.GetText().has_value());
  EXPECT_FALSE(clipboard.GetPicture().has_value());
}

TEST_P(FormsRuntimeContract, FontsMeasureTextAndTellFixedPitchFromProportional) {
  FontService& fonts = Runtime().Fonts();
  const std::vector<std::string> names = fonts.ScreenFonts();
  ASSERT_FALSE(names.empty());
  bool fixed = false;
  bool proportional = false;
  for (const std::string& name : names) {
    const Font font{name, 10.0, false, false};
    const int narrow = fonts.TextWidth(font, "iiii");
    const int wide = fonts.TextWidth(font, "WWWW");
    ASSERT_GT(narrow, 0) << name;
    fixed |= narrow == wide;
    proportional |= narrow < wide;
  }
  EXPECT_TRUE(fixed);
  EXPECT_TRUE(proportional);
  const Font font{names.front(), 10.0, false, false};
  EXPECT_EQ(fonts.TextWidth(font, ""), 0);
  EXPECT_LT(fonts.TextWidth(font, "W"), fonts.TextWidth(font, "WW"));
  EXPECT_LT(fonts.LineHeight(font), fonts.LineHeight(Font{names.front(), 20.0, false, false}));
}

TEST_P(FormsRuntimeContract, TimersTickWhileEnabledAndStopWhenDisabled) {
  std::vector<std::string> log;
  ContractDialog dialog(Runtime(), "FContract", log);
  harness_->ShowModeless(dialog);
  dialog.timer->SetInterval(20);
  harness_->LetTimePass(200);
  EXPECT_GT(dialog.ticks, 0);
  dialog.timer->SetEnabled(false);
  const int ticks = dialog.ticks;
  harness_->LetTimePass(100);
  EXPECT_EQ(dialog.ticks, ticks);
}

TEST_P(FormsRuntimeContract, TypedKeysGoThroughKeyPressWhichMayReplaceOrDropThem) {
  std::vector<std::string> log;
  ContractDialog dialog(Runtime(), "FContract", log);
  harness_->ShowModeless(dialog);
  harness_->Type(dialog, *dialog.name_box, "ab1c2");
  EXPECT_EQ(dialog.name_box->Text(), "ABC");
  harness_->Type(dialog, *dialog.other_box, "ab1");
  EXPECT_EQ(dialog.other_box->Text(), "ab1");
}

TEST_P(FormsRuntimeContract, MaxLengthLimitsTypingButNotTheProgram) {
  std::vector<std::string> log;
  ContractDialog dialog(Runtime(), "FContract", log);
  dialog.other_box->SetMaxLength(3);
  harness_->ShowModeless(dialog);
  harness_->Type(dialog, *dialog.other_box, "abcdef");
  EXPECT_EQ(dialog.other_box->Text(), "abc");
  dialog.other_box->SetText("abcdef");
  EXPECT_EQ(dialog.other_box->Text(), "abcdef");
}

TEST_P(FormsRuntimeContract, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
  std::vector<std::string> log;
  ContractDialog dialog(Runtime(), "FContract", log);
  harness_->WhileModal(dialog, [&] {
    harness_->Type(dialog, *dialog.other_box, "x");
    harness_->PressKey(dialog, keys::kReturn);
  });
  dialog.Show(ShowMode::kModal);
  harness_->WhileModal(dialog, [&] {
    dialog.other_box->SetFocus();
    harness_->PressKey(dialog, keys::kEscape);
  });
  dialog.Show(ShowMode::kModal);
  EXPECT_EQ(log, (std::vector<std::string>{"FContract:ok", "FContract:cancel"}));
  EXPECT_FALSE(dialog.Visible());
}

TEST_P(FormsRuntimeContract, F1OpensTheFocusedControlsTopicElseTheForms) {
  std::vector<std::string> log;
  ContractDialog dialog(Runtime(), "FContract", log);
  harness_->ShowModeless(dialog);
  const int before = harness_->HelpRequests();
  dialog.name_box->SetFocus();
  harness_->PressKey(dialog, keys::kF1);
  EXPECT_EQ(harness_->HelpRequests(), before + 1);
  EXPECT_EQ(harness_->LastHelpTopic(), 701);
  dialog.other_box->SetFocus();
  harness_->PressKey(dialog, keys::kF1);
  EXPECT_EQ(harness_->HelpRequests(), before + 2);
  EXPECT_EQ(harness_->LastHelpTopic(), 700);
}

TEST_P(FormsRuntimeContract, ModalDialogsNest) {
  std::vector<std::string> log;
  ContractDialog outer(Runtime(), "FOuter", log);
  ContractDialog inner(Runtime(), "FInner", log);
  outer.on_next = [&] {
    harness_->WhileModal(inner, [&] {
      harness_->Type(inner, *inner.other_box, "i");
      harness_->AnswerNextMessageBox(MsgResult::kOk);
      Runtime().MsgBox("Innen");
      harness_->Click(inner, *inner.ok);
    });
    inner.Show(ShowMode::kModal, &outer);
    log.push_back("back in FOuter");
  };
  harness_->WhileModal(outer, [&] {
    harness_->Click(outer, *outer.next);
    harness_->PressKey(outer, keys::kEscape);
  });
  outer.Show(ShowMode::kModal);
  EXPECT_EQ(log, (std::vector<std::string>{"FOuter:next", "FInner:ok", "back in FOuter",
                                           "FOuter:cancel"}));
  EXPECT_EQ(inner.other_box->Text(), "i");
  EXPECT_FALSE(outer.Visible());
  EXPECT_FALSE(inner.Visible());
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FormsRuntimeContract);

INSTANTIATE_TEST_SUITE_P(Registered, FormsRuntimeContract,
                         ::testing::ValuesIn(RegisteredFormsRuntimeFactories()),
                         [](const ::testing::TestParamInfo<FormsRuntimeFactory>& param_info) {
                           return param_info.param.name;
                         });

}  // namespace ve::test
