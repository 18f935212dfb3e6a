/*
 * Runs one set of behaviour tests against every registered forms runtime. Factories collect in a
 * registry, the suite is instantiated once per factory, and SetUp creates a harness from the
 * factory for each test. The tests build one of three forms on the harness's runtime, act on it
 * through the harness as a user would, and compare the outcome with the form's model. Form
 * handlers append to a log that the test owns, so the order of events can be checked as well as
 * their effect. Factories must be registered before GoogleTest expands the parameterized tests.
 */
#include "support/forms_runtime_contract.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/keys.h"
#include "platform/forms/label.h"
#include "platform/forms/layout.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/tabbed_pages.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"
#include "platform/forms/wait.h"
#include "platform/toolbar/tool_bar.h"

namespace ve::test {
namespace {

using namespace platform;

// The vector is a local static, built on the first call. Factories can therefore be registered
// from static initializers of other source files, whatever order those run in.
std::vector<FormsRuntimeFactory>& Registry() {
  static std::vector<FormsRuntimeFactory> factories;
  return factories;
}

// A small dialog: a box with its own help topic and a key filter, a box without, OK as the
// default button, Cancel as the cancel button, a button that runs what the test gives it, and
// a timer. Every button press is logged with the form's name.
class ContractDialog : public Form {
 public:
  // The log is held by reference, so it has to outlive the dialog; the tests declare it first for
  // that reason. Two dialogs can share one log, since the entries carry the form's name.
  ContractDialog(FormsRuntime& runtime, std::string name, std::vector<std::string>& log)
      : Form(runtime, name), log_(log) {
    SetCaption(name);
    SetBorderStyle(BorderStyle::kFixedDialog);
    // The form's topic is 700 and the name box's is 701. The other box sets none, which lets the
    // F1 test see the fallback to the form.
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
      // An empty std::function throws when called, so a test that sets no on_next still gets a
      // working button.
      if (on_next)
        on_next();
    };
    timer = &Add<Timer>("tmrTick");
    timer->OnTimer += [this] { ++ticks; };
    SetLayout(Row({Column({Field("lblName", "txtName").Chars(20), Ctl("txtOther").Chars(20)}),
                   Buttons({"cmdOk", "cmdCancel", "cmdNext"})}));
  }

  // The controls are created by Add in the constructor; these pointers only give the tests access
  // to them, and the dialog does not delete them.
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
    // Hiding the form is what ends a modal Show, so the entry is already in the log when Show
    // returns to the test. The form stays usable and can be shown again.
    Hide();
  }
  std::vector<std::string>& log_;
};

// A form for focus, mouse and check-mark cases: a box whose LostFocus may refuse the move
// (message, focus set back), a box that selects its text on GotFocus as the object dialogs
// do, a button, lists of each kind, a menu entry, a docked band with a check tool and a combo
// tool, and a popup band. What the user's actions raise is logged.
class FocusForm : public Form {
 public:
  FocusForm(FormsRuntime& runtime, std::vector<std::string>& log)
      : Form(runtime, "FFocus"), log_(log) {
    SetCaption("FFocus");
    SetBorderStyle(BorderStyle::kFixedDialog);
    auto& menu = Add<MenuEntry>("mnuAnsicht");
    menu.SetCaption("&Ansicht");
    mark = &Add<MenuEntry>("mnuRaster", kNoIndex, &menu);
    mark->SetCaption("&Raster");
    mark->SetChecked(true);
    // The handler logs the click and changes the mark only if flip is set. A runtime that toggled
    // the mark by itself would differ from the model in the first case and undo the toggle in the
    // second.
    mark->OnClick += [this] {
      log_.push_back("menu");
      if (flip)
        mark->SetChecked(!mark->Checked());
    };
    bar = &Add<ToolBar>("barWerkzeuge");
    Band& band = bar->AddBand("bndStandard", BandType::kToolbar);
    band.AddTool("cmdRaster").caption = "Raster";
    band.Find("cmdRaster")->checked = true;
    band.AddTool("cboFinden", ToolKind::kCombo).caption = "Finden";
    Band& popup = bar->AddBand("popAnsicht", BandType::kPopup);
    popup.AddTool("btnAn").caption = "An";
    popup.Find("btnAn")->checked = true;
    popup.AddTool("btnAus").caption = "Aus";
    bar->OnToolClick += [this](Tool& tool) {
      log_.push_back("tool:" + tool.Name());
      if (flip) {
        tool.checked = !tool.checked;
        // checked is assigned directly on the tool, so the bar is told to show the new state.
        bar->Refresh();
      }
    };
    first = &Add<TextBox>("txtErstes");
    first->OnGotFocus += [this] { log_.push_back("got"); };
    // With refuse set, one attempt to leave the box logs "lost", then "msg" once the message is
    // answered, then "got" from the SetFocus call. A test that sets refuse must have an answer to
    // the message box prepared.
    first->OnLostFocus += [this] {
      log_.push_back("lost");
      if (!refuse)
        return;
      Runtime().MsgBox("Bitte ausf\xFCllen");
      log_.push_back("msg");
      first->SetFocus();
    };
    second = &Add<TextBox>("txtZweites");
    // The whole text is selected on entry, so the next typed character replaces it. This handler
    // logs nothing, which is why no "got" appears when this box receives the focus.
    second->OnGotFocus += [this] {
      second->SetSelStart(0);
      second->SetSelLength(static_cast<int>(second->Text().size()));
    };
    go = &Add<CommandButton>("cmdWeiter");
    go->SetCaption("Weiter");
    go->OnClick += [this] { log_.push_back("click"); };
    choice = &Add<ComboBox>("cboWahl");
    choice->SetStyle(ComboStyle::kDropDownList);
    choice->SetSorted(true);
    edit_choice = &Add<ComboBox>("cboEingabe");
    edit_choice->SetStyle(ComboStyle::kDropDownCombo);
    list = &Add<ListBox>("lstWahl");
    // The vector's element type is spelled out because the three pointers have different types and
    // share only the base ListControl.
    for (ListControl* items : std::vector<ListControl*>{choice, edit_choice, list}) {
      for (const char* item : {"Kappa", "Delta", "Omega", "Beta"})
        items->AddItem(item);
    }
    // The click handlers are attached after the items are added, so nothing raised while filling
    // the lists can reach the log. combo is captured by value, as the loop variable is gone when
    // the handler runs.
    for (ComboBox* combo : {choice, edit_choice})
      combo->OnClick += [this, combo] { log_.push_back("pick:" + combo->Text()); };
    list->OnClick += [this] { log_.push_back("pick:" + list->List(list->ListIndex())); };
    SetLayout(Row(
        {Column({Ctl("txtErstes").Chars(20), Ctl("txtZweites").Chars(20), Ctl("cboWahl").Chars(20),
                 Ctl("cboEingabe").Chars(20), Ctl("lstWahl").Chars(20).Lines(6)}),
         Buttons({"cmdWeiter"})}));
  }

  MenuEntry* mark;
  ToolBar* bar;
  TextBox* first;
  TextBox* second;
  CommandButton* go;
  ComboBox* choice;
  ComboBox* edit_choice;
  ListBox* list;
  bool refuse = false;  // first's LostFocus sends the focus back
  bool flip = false;    // the menu and tool handlers toggle the check mark in the model

 private:
  std::vector<std::string>& log_;
};

// A form with one control of each kind that takes a click: every click and double-click is
// logged, and the handler the test names unloads the form. The button's command waits with
// window events let through (as a compile run or a started program does).
class UnloadingForm : public Form {
 public:
  UnloadingForm(FormsRuntime& runtime, std::vector<std::string>& log)
      : Form(runtime, "FUnloading"), log_(log) {
    SetCaption("Unloading");
    name_box = &Add<TextBox>("txtName");
    list = &Add<ListBox>("lstItems");
    combo = &Add<ComboBox>("cboItems");
    combo->SetStyle(ComboStyle::kDropDownList);
    tabs = &Add<TabbedPages>("tabPages");
    tabs->SetTabs(2);
    tabs->SetTabCaption(0, "Eins");
    tabs->SetTabCaption(1, "Zwei");
    check = &Add<CheckBox>("chkFlag");
    check->SetCaption("Flag");
    go = &Add<CommandButton>("cmdGo");
    go->SetCaption("Go");
    for (const char* item : {"Alpha", "Beta", "Gamma"}) {
      list->AddItem(item);
      combo->AddItem(item);
    }
    // The text given to Handle is both the log entry and the key that unload_on is compared with,
    // so the cases in the unloading test must use exactly these strings.
    list->OnDblClick += [this] { Handle("lstItems:dblclick"); };
    combo->OnClick += [this] { Handle("cboItems:click"); };
    tabs->OnTabClick += [this](int) { Handle("tabPages:click"); };
    check->OnClick += [this] { Handle("chkFlag:click"); };
    go->OnClick += [this] { Go(); };
    SetLayout(
        Column({Ctl("txtName").Chars(20), Ctl("lstItems").Lines(4), Ctl("cboItems"),
                Tabs("tabPages", {Page(0, {Ctl("chkFlag")}), Page(1, {})}), Buttons({"cmdGo"})}));
  }

  TextBox* name_box;
  ListBox* list;
  ComboBox* combo;
  TabbedPages* tabs;
  CheckBox* check;
  CommandButton* go;
  std::string unload_on;  // the log entry whose handler unloads the form

 private:
  void Handle(const std::string& entry) {
    log_.push_back(entry);
    // The entry is logged before the form unloads. An empty unload_on matches no entry and leaves
    // the form loaded.
    if (entry == unload_on)
      Unload();
  }
  void Go() {
    // wait is a named local, so the wait covers the rest of the function, including the Handle
    // call. Unloading requested by that handler therefore happens while the wait is still open.
    const WaitScope wait(Runtime(), "go", {this});
    // A second run of the command, started by an event that DoEvents lets through, finds the wait
    // already taken and leaves here without waiting or reaching Handle.
    if (!wait.Started()) {
      log_.push_back("cmdGo:refused");
      return;
    }
    log_.push_back("cmdGo:waits");
    Runtime().DoEvents();
    // FormsLoaded is asked after DoEvents because the events let through may have tried to close
    // the form. The tests expect "still loaded", since closing is put off until the wait ends.
    log_.push_back(wait.FormsLoaded() ? "cmdGo:window still loaded" : "cmdGo:window gone");
    Handle("cmdGo:click");
  }
  std::vector<std::string>& log_;
};

}  // namespace

// The constant result lets a call initialise a static variable, which is a way to register a
// factory before main starts.
bool RegisterFormsRuntimeFactory(FormsRuntimeFactory factory) {
  Registry().push_back(std::move(factory));
  return true;
}

const std::vector<FormsRuntimeFactory>& RegisteredFormsRuntimeFactories() {
  return Registry();
}

void FormsRuntimeContract::SetUp() {
  harness_ = GetParam().create();
  // A null harness is a fatal failure, so SetUp returns before the runtime is used and GoogleTest
  // skips the test body.
  ASSERT_NE(harness_, nullptr);
  Runtime().Help().SetHelpFile("contract.chm");
}

TEST_P(FormsRuntimeContract, MessageBoxesShowTheApplicationTitleWhenTheyGiveNone) {
  Runtime().SetApplicationTitle("Variablen-Editor");
  // The answer is prepared before the box opens, because MsgBox returns only once it is answered.
  // The same order holds wherever these tests expect a message box.
  harness_->AnswerNextMessageBox(MsgResult::kNo);
  EXPECT_EQ(Runtime().MsgBox("Speichern?", MsgButtons::kYesNo, MsgIcon::kQuestion), MsgResult::kNo);
  harness_->AnswerNextMessageBox(MsgResult::kOk);
  EXPECT_EQ(Runtime().MsgBox("Fertig", MsgButtons::kOk, MsgIcon::kInformation,
                             std::string("Gr\xF6\xDF"
                                         "e")),
            MsgResult::kOk);
  harness_->AnswerNextMessageBox(MsgResult::kCancel);
  EXPECT_EQ(Runtime().MsgBox("Weiter?", MsgButtons::kOkCancel), MsgResult::kCancel);
  // The first and third boxes give no title and must show the application's; the second shows its
  // own.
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
  // The clipboard holds one kind of content at a time: setting text removes the picture, and
  // setting a picture removes the text.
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
  // Four narrow letters are as wide as four wide ones only in a fixed-pitch font. No single font
  // has to meet both conditions; the flags gather over all names, and one font of each kind is
  // enough.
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
  // At an interval of 20, 200 units of time leave room for about ten ticks, but the test asks for
  // just one, so a slow machine does not fail it.
  EXPECT_GT(dialog.ticks, 0);
  dialog.timer->SetEnabled(false);
  // The count is taken after the timer is disabled, so ticks that came before do not matter.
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
  // The second box has no key filter, so the same kind of input must arrive unchanged. This shows
  // that the filter belongs to one box, not to the form.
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
  // The limit of 3 cuts typed text to "abc", while SetText may exceed it and stores all six
  // characters.
  dialog.other_box->SetText("abcdef");
  EXPECT_EQ(dialog.other_box->Text(), "abcdef");
}

TEST_P(FormsRuntimeContract, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
  std::vector<std::string> log;
  ContractDialog dialog(Runtime(), "FContract", log);
  // The script is handed over before Show, since a modal Show does not return until the form is
  // hidden. Each script ends with a key that hides the dialog; without it the test would not get
  // past Show.
  harness_->WhileModal(dialog, [&] {
    harness_->Type(dialog, *dialog.other_box, "x");
    harness_->PressKey(dialog, keys::kReturn);
  });
  dialog.Show(ShowMode::kModal);
  harness_->WhileModal(dialog, [&] {
    // The focus is put on a plain text box, so that Esc has to reach the Cancel button from
    // another control.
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
  // The counter is read first and compared as a difference, so help requests made earlier do not
  // count.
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
  // The inner dialog is opened from within a click handler of the outer one. Its script is
  // registered inside the handler, just before the inner Show that needs it.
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
  // The click on Next logs first, the inner OK ends the inner Show, and only then does the outer
  // handler go on. Esc afterwards must reach the outer form again. The message box leaves no
  // entry.
  EXPECT_EQ(log, (std::vector<std::string>{"FOuter:next", "FInner:ok", "back in FOuter",
                                           "FOuter:cancel"}));
  EXPECT_EQ(inner.other_box->Text(), "i");
  EXPECT_FALSE(outer.Visible());
  EXPECT_FALSE(inner.Visible());
}

TEST_P(FormsRuntimeContract, AFocusMoveThatLostFocusRefusesRunsOncePerMouseClick) {
  struct Case {
    const char* target;
    std::vector<std::string> refused;
    std::vector<std::string> allowed;
  };
  const std::vector<Case> cases = {
      {"button", {"lost", "msg", "got", "click"}, {"lost", "click"}},
      {"box", {"lost", "msg", "got"}, {"lost"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    std::vector<std::string> log;
    FocusForm form(Runtime(), log);
    harness_->ShowModeless(form);
    ASSERT_EQ(form.ActiveControl(), form.first);
    // Both branches are cast to Control& because the conditional operator needs a common type for
    // the button and the box.
    Control& target = std::string(c.target) == "button" ? static_cast<Control&>(*form.go)
                                                        : static_cast<Control&>(*form.second);
    // Showing the form gives the first box the focus and logs "got"; clearing drops that entry so
    // that only the click is compared.
    log.clear();
    form.refuse = true;
    // Both cases use the same harness, so its list of titles keeps growing. The old size is the
    // base for checking that one refused click shows exactly one message.
    const size_t boxes = harness_->ShownMessageBoxTitles().size();
    harness_->AnswerNextMessageBox(MsgResult::kOk);
    harness_->MouseClick(form, target);
    // A refused move also cancels the button's click: "click" is missing from the log, and both
    // the form and the keyboard stay with the first box.
    EXPECT_EQ(log, c.refused);
    EXPECT_EQ(form.ActiveControl(), form.first);
    EXPECT_EQ(harness_->KeyboardFocus(form), form.first);
    EXPECT_EQ(harness_->ShownMessageBoxTitles().size(), boxes + 1);

    log.clear();
    form.refuse = false;
    harness_->MouseClick(form, target);
    EXPECT_EQ(log, c.allowed);
    EXPECT_EQ(form.ActiveControl(), &target);
    EXPECT_EQ(harness_->KeyboardFocus(form), &target);
  }
}

TEST_P(FormsRuntimeContract, CheckMarksShowTheModelsCheckedAndAClickNeverTogglesThem) {
  std::vector<std::string> log;
  FocusForm form(Runtime(), log);
  harness_->ShowModeless(form);
  log.clear();
  // Handlers that leave Checked alone: the mark stays as the model has it.
  harness_->ChooseMenu(form, *form.mark);
  EXPECT_TRUE(harness_->ShowsChecked(form, *form.mark));
  harness_->ClickTool(form, "bndStandard", "cmdRaster");
  EXPECT_TRUE(harness_->ShowsToolChecked(form, "bndStandard", "cmdRaster"));
  // Handlers that toggle it: the mark follows the model, both ways.
  form.flip = true;
  // The marks start as checked, so the first toggle gives false and the second true again.
  for (bool expected : {false, true}) {
    harness_->ChooseMenu(form, *form.mark);
    EXPECT_EQ(form.mark->Checked(), expected);
    EXPECT_EQ(harness_->ShowsChecked(form, *form.mark), expected);
    harness_->ClickTool(form, "bndStandard", "cmdRaster");
    EXPECT_EQ(harness_->ShowsToolChecked(form, "bndStandard", "cmdRaster"), expected);
  }
  // Three rounds of menu and tool: one with flip off and two with it on. A doubled event would
  // show here as an extra entry.
  EXPECT_EQ(log, (std::vector<std::string>{"menu", "tool:cmdRaster", "menu", "tool:cmdRaster",
                                           "menu", "tool:cmdRaster"}));
  // Popup tools show the model's marks; choosing one changes none of them by itself.
  form.flip = false;
  // The second round shows that choosing the checked entry in the first did not clear its mark.
  for (int round = 0; round < 2; ++round) {
    harness_->AnswerNextPopup("btnAn");
    EXPECT_TRUE(form.bar->PopupMenu("popAnsicht"));
    EXPECT_EQ(harness_->LastPopupChecked(), std::vector<std::string>{"btnAn"});
  }
  EXPECT_EQ(log.back(), "tool:btnAn");
  EXPECT_TRUE(form.bar->FindBand("popAnsicht")->Find("btnAn")->checked);
}

TEST_P(FormsRuntimeContract, SetFocusPutsTheKeyboardFocusOnTheActiveControl) {
  std::vector<std::string> log;
  FocusForm form(Runtime(), log);
  harness_->ShowModeless(form);
  ASSERT_EQ(form.ActiveControl(), form.first);
  // A tool of a band is no control: the form's focus stays, the keyboard focus leaves.
  harness_->MouseClickComboTool(form, "bndStandard", "cboFinden");
  EXPECT_EQ(form.ActiveControl(), form.first);
  form.first->SetFocus();
  EXPECT_EQ(harness_->KeyboardFocus(form), form.first);
  // TypeHere names no box, so the text goes wherever the keyboard focus really is. Together with
  // the check of ActiveControl this proves that the form and the keyboard agree.
  harness_->TypeHere(form, "ab");
  EXPECT_EQ(form.first->Text(), "ab");
  // The single "got" comes from showing the form. Going to the tool and back raises neither "lost"
  // nor another "got", as the active control did not change.
  EXPECT_EQ(log, std::vector<std::string>{"got"});  // no focus events for the same control
}

TEST_P(FormsRuntimeContract, ASelectionGotFocusMakesSurvivesTheClickThatGaveTheFocus) {
  std::vector<std::string> log;
  FocusForm form(Runtime(), log);
  harness_->ShowModeless(form);
  form.second->SetText("0");
  harness_->MouseClick(form, *form.second);
  ASSERT_EQ(form.ActiveControl(), form.second);
  // The selection made in GotFocus must still cover the "0" after the click. If the click had only
  // set the caret, typing "1" would give two characters instead of replacing the one.
  EXPECT_EQ(form.second->SelStart(), 0);
  EXPECT_EQ(form.second->SelLength(), 1);
  harness_->TypeHere(form, "1");
  EXPECT_EQ(form.second->Text(), "1");
  // As on Tab.
  form.first->SetFocus();
  harness_->PressKey(form, keys::kTab);
  ASSERT_EQ(form.ActiveControl(), form.second);
  harness_->TypeHere(form, "2");
  EXPECT_EQ(form.second->Text(), "2");
  // A box whose GotFocus selects nothing gets the caret where the click went.
  form.first->SetText("ab");
  harness_->MouseClick(form, *form.first);
  ASSERT_EQ(form.ActiveControl(), form.first);
  harness_->TypeHere(form, "c");
  // The expected "abc" means that the click landed behind the existing text, with nothing
  // selected.
  EXPECT_EQ(form.first->Text(), "abc");
}

TEST_P(FormsRuntimeContract, EveryShowOfAModalFormActivatesItAndFocusesItsActiveControl) {
  std::vector<std::string> log;
  ContractDialog dialog(Runtime(), "FContract", log);
  for (int show = 1; show <= 3; ++show) {
    SCOPED_TRACE(show);
    harness_->WhileModal(dialog, [&] {
      EXPECT_TRUE(harness_->IsActiveWindow(dialog));
      ASSERT_EQ(dialog.ActiveControl(), dialog.name_box);
      EXPECT_EQ(harness_->KeyboardFocus(dialog), dialog.name_box);
      harness_->TypeHere(dialog, "x");
      harness_->PressKey(dialog, keys::kReturn);  // OK hides the form
    });
    dialog.Show(ShowMode::kModal);
    EXPECT_FALSE(dialog.Visible());
    // Hiding keeps the text, so each show adds one character: "X", "XX", "XXX". The typed x
    // becomes a capital in the box's key filter, which also shows that the key went to that box.
    EXPECT_EQ(dialog.name_box->Text(), std::string(static_cast<size_t>(show), 'X'));
  }
  EXPECT_EQ(log, (std::vector<std::string>{"FContract:ok", "FContract:ok", "FContract:ok"}));
}

TEST_P(FormsRuntimeContract, TheMouseChoosesInEveryComboAndListBox) {
  std::vector<std::string> log;
  FocusForm form(Runtime(), log);
  harness_->ShowModeless(form);
  const std::vector<std::pair<ListControl*, std::string>> lists = {
      {form.choice, "Delta"},  // sorted: Beta, Delta, Kappa, Omega
      {form.edit_choice, "Delta"},
      {form.list, "Delta"},
  };
  for (const auto& [list, chosen] : lists) {
    SCOPED_TRACE(list->Name());
    log.clear();
    // The position is looked up instead of written down, because the sorted list does not keep the
    // order in which items were added.
    const int position = list->FindExact(chosen);
    ASSERT_GE(position, 0);
    harness_->MousePick(form, *list, position);
    EXPECT_EQ(list->ListIndex(), position);
    EXPECT_EQ(form.ActiveControl(), list);
    // Counted rather than compared as a whole, since focus entries such as "lost" may stand in the
    // log too. The choice must be reported once and come last.
    EXPECT_EQ(std::count(log.begin(), log.end(), "pick:" + chosen), 1);
    EXPECT_EQ(log.back(), "pick:" + chosen);
  }
}

// Each handler kind unloads the form from inside the user's input; the form is then loaded
// again and every control takes input as before.
TEST_P(FormsRuntimeContract, AFormUnloadedFromAnyHandlerLoadsAgainWithWorkingControls) {
  std::vector<std::string> log;
  UnloadingForm form(Runtime(), log);
  struct Case {
    std::string entry;
    std::function<void()> act;
  };
  const std::vector<Case> cases = {
      {"lstItems:dblclick", [&] { harness_->DblClickItem(form, *form.list, 1); }},
      {"cboItems:click", [&] { harness_->ChooseItem(form, *form.combo, 2); }},
      {"tabPages:click", [&] { harness_->ClickTab(form, *form.tabs, 1); }},
      {"chkFlag:click", [&] { harness_->ClickCheckBox(form, *form.check); }},
      {"cmdGo:click", [&] { harness_->Click(form, *form.go); }},
  };
  // The same form object goes through five unloads per round and ten in all, so each kind of
  // handler also meets a form that was unloaded and loaded before.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.entry);
      harness_->ShowModeless(form);
      harness_->Type(form, *form.name_box, "ab");
      EXPECT_EQ(form.name_box->Text(), "ab");
      // Set only after the typing, so nothing done to prepare the form can unload it early.
      form.unload_on = c.entry;
      log.clear();
      c.act();
      // Settle comes before the checks because the button's handler unloads the form while its
      // wait is still open.
      harness_->Settle();
      EXPECT_EQ(std::count(log.begin(), log.end(), c.entry), 1);
      EXPECT_FALSE(form.IsLoaded());
    }
  }
  form.unload_on.clear();
  harness_->ShowModeless(form);
  log.clear();
  harness_->ChooseItem(form, *form.combo, 1);
  harness_->ClickTab(form, *form.tabs, 1);
  EXPECT_EQ(form.combo->ListIndex(), 1);
  EXPECT_EQ(form.tabs->Tab(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"cboItems:click", "tabPages:click"}));
}

TEST_P(FormsRuntimeContract, AWaitingCommandDoesNotRunAgainFromTheEventsItLetsThrough) {
  std::vector<std::string> log;
  UnloadingForm form(Runtime(), log);
  harness_->ShowModeless(form);
  // The second click is arranged before the first, which then delivers it from inside its own
  // DoEvents call.
  harness_->DuringNextDoEvents([&] { harness_->Click(form, *form.go); });
  harness_->Click(form, *form.go);
  harness_->Settle();
  // The nested click's refusal stands between the start of the wait and its end; the outer command
  // then finishes normally, with one "cmdGo:click".
  EXPECT_EQ(log, (std::vector<std::string>{"cmdGo:waits", "cmdGo:refused",
                                           "cmdGo:window still loaded", "cmdGo:click"}));
  EXPECT_FALSE(Runtime().Waiting());
  // Once the wait is over the command runs again.
  log.clear();
  harness_->Click(form, *form.go);
  EXPECT_EQ(log,
            (std::vector<std::string>{"cmdGo:waits", "cmdGo:window still loaded", "cmdGo:click"}));
}

TEST_P(FormsRuntimeContract, ClosingAFormWhileItsCommandWaitsHappensWhenTheWaitEnds) {
  std::vector<std::string> log;
  UnloadingForm form(Runtime(), log);
  // Starts as true so that the check below fails if the lambda never ran, and not only if the form
  // was unloaded too early.
  bool unloaded_during_wait = true;
  form.OnUnload += [&](bool&) { log.push_back("unload"); };
  harness_->ShowModeless(form);
  harness_->DuringNextDoEvents([&] {
    harness_->PressCloseBox(form);
    unloaded_during_wait = !form.IsLoaded();
  });
  harness_->Click(form, *form.go);
  harness_->Settle();
  EXPECT_FALSE(unloaded_during_wait);
  // "unload" comes after "cmdGo:click": the close request made during the wait takes effect once
  // the command is through.
  EXPECT_EQ(log, (std::vector<std::string>{"cmdGo:waits", "cmdGo:window still loaded",
                                           "cmdGo:click", "unload"}));
  EXPECT_FALSE(form.IsLoaded());
  // Loaded again, it waits and closes as before.
  harness_->ShowModeless(form);
  harness_->Type(form, *form.name_box, "x");
  EXPECT_EQ(form.name_box->Text(), "x");
}

TEST_P(FormsRuntimeContract, WorkPutOffUntilTheWaitsEndRunsAfterTheWaitingCommand) {
  std::vector<std::string> log;
  UnloadingForm form(Runtime(), log);
  harness_->ShowModeless(form);
  harness_->DuringNextDoEvents([&] {
    EXPECT_TRUE(Runtime().Waiting());
    Runtime().AfterWaits([&] { log.push_back("shut down"); });
  });
  harness_->Click(form, *form.go);
  // Checked without Settle, so the postponed work must have run by the time Click returns.
  EXPECT_EQ(log, (std::vector<std::string>{"cmdGo:waits", "cmdGo:window still loaded",
                                           "cmdGo:click", "shut down"}));
  // With no wait open, AfterWaits runs the work before it returns, which the next line relies on.
  Runtime().AfterWaits([&] { log.push_back("at once"); });
  EXPECT_EQ(log.back(), "at once");
}

// With an empty registry the suite has no instances, which GoogleTest would otherwise report as a
// failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FormsRuntimeContract);

INSTANTIATE_TEST_SUITE_P(Registered, FormsRuntimeContract,
                         ::testing::ValuesIn(RegisteredFormsRuntimeFactories()),
                         [](const ::testing::TestParamInfo<FormsRuntimeFactory>& param_info) {
                           // The factory's name becomes part of the test name, so it must be
                           // unique, not empty, and made of letters, digits and underscores.
                           return param_info.param.name;
                         });

}  // namespace ve::test
