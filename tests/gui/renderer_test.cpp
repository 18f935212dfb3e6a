/*
 * Drives one small form through its Qt window and compares the two sides: input sent to the
 * widgets must show up in the form's controls, and changes to the controls must show up in the
 * widgets. A test usually calls ShowModeless first, which fills window_, and then finds widgets by
 * control name. The two tests that extend the dialog with Add do so before that call. A modal
 * dialog, a message box and a popup hold up the test body, so their input is queued on the event
 * loop beforehand and the results come back through counters and captured locals.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "gui/forms/form_window.h"
#include "gui/forms/qt_runtime.h"
#include "platform/forms/form.h"

namespace ve::test {
namespace {

using namespace platform;

// A dialog with one control of each kind that takes input, in a layout with fields, a frame,
// tabs and a button column.
class RenderedDialog : public Form {
 public:
  explicit RenderedDialog(FormsRuntime& rt) : Form(rt, "FRendered") {
    SetCaption("Rendered");
    // The form and its text box get different topics, 500 and 501, so the F1 test can tell whose
    // topic was opened.
    SetHelpContextId(500);
    Add<Label>("lblName").SetCaption("&Name");
    name = &Add<TextBox>("txtName");
    name->SetHelpContextId(501);
    // The key filter of the object dialogs: digits are refused.
    name->OnKeyPress += [](int& key) {
      // The key comes by reference, and setting it to 0 drops the character. Typing "a1b2c"
      // therefore leaves "abc".
      if (key >= '0' && key <= '9')
        key = 0;
    };
    auto& frame = Add<Frame>("fraOptions");
    frame.SetCaption("Options");
    // The frame is passed as the parent, and the layout below puts the same two controls into its
    // FrameBox.
    check = &Add<CheckBox>("chkSigned", kNoIndex, &frame);
    check->SetCaption("&signed");
    check->OnClick += [this] { ++check_clicks; };
    combo = &Add<ComboBox>("cboType", kNoIndex, &frame);
    combo->SetStyle(ComboStyle::kDropDownList);
    for (const char* item : {"Alpha", "Beta", "Gamma"})
      combo->AddItem(item);
    list = &Add<ListBox>("lstGroup");
    for (const char* item : {"Eins", "Zwei", "Drei"})
      list->AddItem(item);
    tabs = &Add<TabbedPages>("tabPages");
    tabs->SetTabs(2);
    tabs->SetTabCaption(0, "Erste");
    tabs->SetTabCaption(1, "Zweite");
    // The last argument is the page, counted from 0, so this box sits on "Zweite". The layout
    // repeats that with Page(1, ...) and leaves page 0 empty.
    Add<TextBox>("txtPage", kNoIndex, tabs, 1);
    ok = &Add<CommandButton>("cmdOk");
    ok->SetCaption("OK");
    ok->SetDefault(true);
    // Hide is what lets a modal Show return and what the key tests see as Visible() being false.
    // The counter tells which of the two buttons did it.
    ok->OnClick += [this] {
      ++ok_clicks;
      Hide();
    };
    cancel = &Add<CommandButton>("cmdCancel");
    cancel->SetCaption("Abbrechen");
    cancel->SetCancel(true);
    cancel->OnClick += [this] {
      ++cancel_clicks;
      Hide();
    };
    auto& menu = Add<MenuEntry>("mnuEdit");
    menu.SetCaption("&Bearbeiten");
    auto& insert = Add<MenuEntry>("mnuInsert", kNoIndex, &menu);
    // The form's strings hold Windows-1252 bytes, here 0xFC for ü. The hex escape ends before "g"
    // because that is not a hex digit.
    insert.SetCaption("&Einf\xFCgen");
    insert.SetShortcut({keys::kF8, shift::kNone});
    insert.OnClick += [this] { ++menu_clicks; };
    // The layout refers to controls by the names given to Add, so renaming a control means
    // changing it here and in the tests' lookups too.
    SetLayout(Row({Column({Field("lblName", "txtName").Chars(20),
                           FrameBox("fraOptions", {Ctl("chkSigned"), Ctl("cboType")}),
                           Ctl("lstGroup").Lines(3),
                           Tabs("tabPages", {Page(0, {}), Page(1, {Ctl("txtPage")})})})
                       .Stretch(1),
                   Buttons({"cmdOk", "cmdCancel"})}));
  }

  // Non-owning pointers to the controls added above, kept so that the tests can reach the model
  // side directly.
  TextBox* name;
  CheckBox* check;
  ComboBox* combo;
  ListBox* list;
  TabbedPages* tabs;
  CommandButton* ok;
  CommandButton* cancel;
  // Each counter goes up by one per raised event, so the tests can also detect an event that is
  // raised twice.
  int ok_clicks = 0;
  int cancel_clicks = 0;
  int check_clicks = 0;
  int menu_clicks = 0;
};

// Searches the whole widget tree below the window. The result is null when no widget has that name
// or when the one that has it is not a W, so a wrong widget type shows up as a missing widget.
template <typename W>
W* Find(QWidget* window, const char* name) {
  return window->findChild<W*>(QString::fromLatin1(name));
}

class RendererTest : public ::testing::Test {
 protected:
  // With its window turned off, the help service is checked through the topic it last recorded.
  void SetUp() override {
    runtime_.QtHelpService().SetShowWindow(false);
    runtime_.Help().SetHelpFile("help.chm");
  }
  void ShowModeless() {
    dialog_.Show(ShowMode::kModeless);
    window_ = runtime_.WindowOf(dialog_);
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
  }
  QLineEdit* NameEdit() { return Find<QLineEdit>(window_, "txtName"); }
  // Runs a step once the event loop is back (inside a modal loop, say).
  static void Later(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }
  // Runs a step on the named top-level widget once it is on the screen.
  template <typename W>
  static void WhenShown(const char* name, std::function<void(W*)> step) {
    // Looks every 10 ms and arms itself again until a visible top-level widget has both the type
    // and the name; then the step runs once. The name is kept as a bare pointer, so pass a string
    // that outlives the polling, such as a literal.
    QTimer::singleShot(10, [name, step = std::move(step)] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* w = qobject_cast<W*>(top);
        if (w != nullptr && w->isVisible() && w->objectName() == QLatin1String(name)) {
          step(w);
          return;
        }
      }
      WhenShown<W>(name, step);
    });
  }

  // The order matters: the dialog is built with the runtime, so the runtime must be declared
  // first, and it is then destroyed last. window_ stays null in tests that don't call
  // ShowModeless.
  gui::QtRuntime runtime_;
  RenderedDialog dialog_{runtime_};
  gui::FormWindow* window_ = nullptr;
};

TEST_F(RendererTest, TypingIntoARenderedBoxChangesTheModelThroughTheKeyFilter) {
  ShowModeless();
  QLineEdit* edit = NameEdit();
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  QTest::keyClicks(edit, "a1b2c");
  EXPECT_EQ(dialog_.name->Text(), "abc");
  EXPECT_EQ(edit->text(), QString("abc"));
  // Backspace turns "abc" into "ab", Home moves to the front and "x" makes "xab" with the cursor
  // at 1. A write-back from the model that reset the cursor would break the last check.
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClick(edit, Qt::Key_Home);
  QTest::keyClicks(edit, "x");
  EXPECT_EQ(dialog_.name->Text(), "xab");
  EXPECT_EQ(edit->text(), QString("xab"));
  EXPECT_EQ(edit->cursorPosition(), 1);
}

TEST_F(RendererTest, ModelChangesReachTheWidgets) {
  ShowModeless();
  // The literal is split because "e" is a hex digit and would otherwise be read as part of the
  // escape \xDF.
  dialog_.name->SetText(
      "Gr\xF6\xDF"
      "e");
  EXPECT_EQ(NameEdit()->text(), QString::fromUtf8("Größe"));
  dialog_.check->SetValue(CheckBox::kChecked);
  EXPECT_EQ(Find<QCheckBox>(window_, "chkSigned")->checkState(), Qt::Checked);
  dialog_.combo->SetListIndex(2);
  EXPECT_EQ(Find<QComboBox>(window_, "cboType")->currentText(), QString("Gamma"));
  dialog_.ok->SetEnabled(false);
  EXPECT_FALSE(Find<QPushButton>(window_, "cmdOk")->isEnabled());
  dialog_.list->SetVisible(false);
  // isVisible also depends on the parents, but the window is already exposed, so false here comes
  // from hiding the list itself.
  EXPECT_FALSE(Find<QListWidget>(window_, "lstGroup")->isVisible());
  dialog_.tabs->SetTab(1);
  EXPECT_EQ(Find<QTabWidget>(window_, "tabPages")->currentIndex(), 1);
  dialog_.SetCaption("Neu");
  EXPECT_EQ(window_->windowTitle(), QString("Neu"));
}

TEST_F(RendererTest, ClicksOnWidgetsGoThroughTheForm) {
  ShowModeless();
  Find<QCheckBox>(window_, "chkSigned")->click();
  EXPECT_EQ(dialog_.check->Value(), CheckBox::kChecked);
  // Exactly one click: the new value must not travel back to the widget and raise the event again.
  EXPECT_EQ(dialog_.check_clicks, 1);
  auto* list = Find<QListWidget>(window_, "lstGroup");
  // visualItemRect is in viewport coordinates, which is why the click goes to the viewport and not
  // to the list. Row 1 is "Zwei".
  const QRect second = list->visualItemRect(list->item(1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(dialog_.list->ListIndex(), 1);
  auto* tabs = Find<QTabWidget>(window_, "tabPages");
  tabs->setCurrentIndex(1);
  EXPECT_EQ(dialog_.tabs->Tab(), 1);
}

TEST_F(RendererTest, TheFormsFocusFollowsTheKeyboardFocus) {
  ShowModeless();
  window_->activateWindow();
  // Qt gives keyboard focus to widgets of the active window, so the focus checks have to wait for
  // activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  int got_focus = 0;
  dialog_.list->OnGotFocus += [&] { ++got_focus; };
  Find<QListWidget>(window_, "lstGroup")->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialog_.ActiveControl() == dialog_.list; }));
  EXPECT_EQ(got_focus, 1);
  // And the other way: the program moves the focus.
  dialog_.name->SetFocus();
  EXPECT_TRUE(NameEdit()->hasFocus());
}

TEST_F(RendererTest, ToolBarBandsForwardClicksAndTheComboTool) {
  // The bar is added before ShowModeless so that the window is built with it.
  auto& bar = dialog_.Add<ToolBar>("cbrStandard");
  Band& band = bar.AddBand("bndMain", BandType::kToolbar);
  Tool& save = band.AddTool("cmdSave");
  save.caption = "Speichern";
  save.description = "Datei speichern";
  band.AddSeparator("sep1", "Suche");
  Tool& combo = band.AddTool("cboSearch", ToolKind::kCombo);
  combo.AddItem("Kessel");
  combo.AddItem("Pumpe");
  std::vector<std::string> clicked;
  std::vector<std::string> edited;
  bar.OnToolClick += [&](Tool& tool) { clicked.push_back(tool.Name()); };
  bar.OnComboChange += [&](Tool& tool) { edited.push_back(tool.Text()); };
  ShowModeless();

  auto* tool_bar = Find<QWidget>(window_, "bndMain");
  ASSERT_NE(tool_bar, nullptr);
  auto* save_action = tool_bar->findChild<QAction*>("cmdSave");
  ASSERT_NE(save_action, nullptr);
  // The tooltip comes from the tool's description; the caption "Speichern" would fail here.
  EXPECT_EQ(save_action->toolTip(), QString("Datei speichern"));
  save_action->trigger();
  EXPECT_EQ(clicked, std::vector<std::string>{"cmdSave"});

  auto* search = tool_bar->findChild<QComboBox*>();
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(search->count(), 2);
  search->lineEdit()->setFocus();
  QTest::keyClicks(search->lineEdit(), "Ke");
  EXPECT_EQ(combo.Text(), "Ke");
  // How many change events two keys raise is left open; there must be at least one.
  EXPECT_FALSE(edited.empty());
  EXPECT_EQ(dialog_.name->Text(), "");  // the keys went to the combo, not to the form
}

TEST_F(RendererTest, EnterInAMultiLineBoxBreaksTheLineWithCrLf) {
  dialog_.ok->SetDefault(false);  // a default button would take Enter
  auto& note = dialog_.Add<TextBox>("txtNote");
  note.SetMultiLine(true);
  // Replaces the constructor's layout with one that names just the two text boxes, before the
  // window is shown.
  dialog_.SetLayout(Column({Ctl("txtName"), Ctl("txtNote").Lines(3)}));
  ShowModeless();
  auto* edit = Find<QPlainTextEdit>(window_, "txtNote");
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  QTest::keyClicks(edit, "ab");
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClicks(edit, "c");
  // The model keeps CR LF, five characters for "ab\r\nc", while the Qt widget holds a single LF
  // and so four.
  EXPECT_EQ(note.Text(), "ab\r\nc");
  EXPECT_EQ(edit->toPlainText(), QString("ab\nc"));
  EXPECT_EQ(dialog_.ok_clicks, 0);
}

// One key and the counts expected after it. Both counts are checked, so a key that pressed both
// buttons would fail.
struct SpecialKeyCase {
  const char* name;
  Qt::Key key;
  int ok_clicks;
  int cancel_clicks;
};

// The fixture is not parameterized itself, so the parameter interface is mixed in here.
class SpecialKeyTest : public RendererTest, public ::testing::WithParamInterface<SpecialKeyCase> {};

TEST_P(SpecialKeyTest, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
  ShowModeless();
  NameEdit()->setFocus();
  QTest::keyClick(NameEdit(), GetParam().key);
  EXPECT_EQ(dialog_.ok_clicks, GetParam().ok_clicks);
  EXPECT_EQ(dialog_.cancel_clicks, GetParam().cancel_clicks);
  EXPECT_FALSE(dialog_.Visible());
}

// The case's name becomes the end of the test's name, so it may hold letters and digits but no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Keys, SpecialKeyTest,
                         ::testing::Values(SpecialKeyCase{"Enter", Qt::Key_Return, 1, 0},
                                           SpecialKeyCase{"Esc", Qt::Key_Escape, 0, 1}),
                         [](const ::testing::TestParamInfo<SpecialKeyCase>& key) {
                           return std::string(key.param.name);
                         });

TEST_F(RendererTest, F1OpensTheFocusedControlsTopicAndShortcutsClickMenus) {
  ShowModeless();
  NameEdit()->setFocus();
  QTest::keyClick(NameEdit(), Qt::Key_F1);
  // The box's own 501 must win over the form's 500.
  EXPECT_EQ(runtime_.QtHelpService().LastTopic(), 501);
  // The key goes to the text box, yet it must reach the menu entry whose shortcut it is.
  QTest::keyClick(NameEdit(), Qt::Key_F8);
  EXPECT_EQ(dialog_.menu_clicks, 1);
  QMenuBar* bar = window_->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 1);
  QMenu* menu = bar->actions().front()->menu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 1);
  // Qt shows the part after the tab as the shortcut column of the menu. The byte 0xFC of the
  // caption must arrive as a Unicode ü.
  EXPECT_EQ(menu->actions().front()->text(), QString::fromUtf8("&Einfügen\tF8"));
  menu->actions().front()->trigger();
  EXPECT_EQ(dialog_.menu_clicks, 2);
}

TEST_F(RendererTest, ModalShowReturnsWhenTheDialogIsClosedByItsButton) {
  // Queued before Show, because the modal call does not return until the dialog is hidden; the
  // click that hides it has to come from inside its loop.
  Later([this] {
    // Fetched from the runtime, since window_ is not set without ShowModeless.
    gui::FormWindow* window = runtime_.WindowOf(dialog_);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    QTest::mouseClick(Find<QPushButton>(window, "cmdOk"), Qt::LeftButton);
  });
  dialog_.Show(ShowMode::kModal);
  EXPECT_EQ(dialog_.ok_clicks, 1);
  EXPECT_FALSE(dialog_.Visible());
}

TEST_F(RendererTest, MessageBoxShowsIconTitleAndAnswersWithThePressedButton) {
  runtime_.SetApplicationTitle("Variableneditor");
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // MsgBox waits for an answer, so the step that reads the box and presses the key is queued
  // first. The captured locals outlive it because the call returns after the box is gone.
  Later([&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    icon = box->icon();
    QTest::keyClick(box, Qt::Key_Return);  // the default button: the second, No
  });
  // The last argument counts the buttons from 0, so 1 makes No the default and Return must answer
  // kNo.
  const MsgResult answer =
      runtime_.MsgBox("Speichern?", MsgButtons::kYesNo, MsgIcon::kQuestion, std::nullopt, 1);
  EXPECT_EQ(answer, MsgResult::kNo);
  EXPECT_EQ(title, QString("Variableneditor"));
  EXPECT_EQ(icon, QMessageBox::Question);
}

TEST_F(RendererTest, TimersTickOnQtsEventLoop) {
  int ticks = 0;
  const TimerService::Id id = runtime_.Timers().Start(5, [&] { ++ticks; });
  // Two ticks show that the timer repeats and does not fire just once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }));
  runtime_.Timers().Stop(id);
  const int stopped_at = ticks;
  // 30 ms is six intervals of 5 ms, enough for a timer that was still running to move the count.
  QTest::qWait(30);
  EXPECT_EQ(ticks, stopped_at);
}

TEST_F(RendererTest, ClipboardCarriesWindows1252TextAsUnicode) {
  runtime_.GetClipboard().SetText("Ma\xDF\r\n");
  // The byte 0xDF becomes ß on Qt's side, and reading it back must give the same byte, with CR LF
  // kept both ways.
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("Maß\r\n"));
  EXPECT_EQ(runtime_.GetClipboard().GetText(), "Ma\xDF\r\n");
  EXPECT_FALSE(runtime_.Fonts().ScreenFonts().empty());
}

TEST_F(RendererTest, PopupRaisesTheChosenToolsClick) {
  ShowModeless();
  ToolBar bar(dialog_, "tbPopup", kNoIndex);
  Band& band = bar.AddBand("popChannel", BandType::kPopup);
  band.AddTool("mnuProperties").caption = "Eigenschaften";
  band.AddSeparator("sep", "Kanal");
  band.AddTool("mnuRemove").caption = "Entfernen";
  std::string clicked;
  bar.OnToolClick += [&](Tool& tool) { clicked = tool.Name(); };
  QStringList shown;
  // Armed before ShowPopup, which the checks below expect to return after the choice has been
  // made.
  WhenShown<QMenu>("popChannel", [&](QMenu* menu) {
    for (QAction* action : menu->actions()) {
      shown << action->text();
      if (action->text() == QString("Entfernen")) {
        // Return picks the menu's active action, so the entry is made active first.
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
      }
    }
  });
  runtime_.ShowPopup(bar, band);
  EXPECT_EQ(clicked, "mnuRemove");
  // The separator's caption "Kanal" appears among the actions as well, in its place between the
  // two tools.
  EXPECT_EQ(shown, QStringList({"Eigenschaften", "Kanal", "Entfernen"}));
}

}  // namespace
}  // namespace ve::test
