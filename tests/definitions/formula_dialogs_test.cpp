// The formula, condition and jump dialogs end to end: the editor's edit command on a document,
// the chooser, the dialog driven as the user drives it, and the document afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "definitions/dialogs/object_dialog_form.h"
#include "dialog_fixture.h"

namespace ve::definitions::dialogs {
namespace {

using platform::FormDriver;
using platform::OptionButton;
using platform::TextBox;

// \xFC is the single Latin-1 byte for the umlaut, so the expected text is one byte per character.
// A hex escape runs on as long as hex digits follow; here the "r" ends it.
const std::string kMissingName = "Eingabe f\xFCr Parameter 'Name' fehlt!";

// Casting to a reference makes a wrong form throw std::bad_cast, which fails the test, where a
// pointer cast would give null.
ObjectDialogForm& DialogOf(FormDriver& d) {
  return dynamic_cast<ObjectDialogForm&>(d.form());
}

// The index is that of the txtDO control array. In these dialogs 1 is the name and 2 the comment;
// the rest depends on the dialog: 3 the expression of a formula, 3 to 5 the IF, THEN and ELSE
// parts of a condition, 3 and 4 the trigger and width of a jump.
const std::string& BoxText(FormDriver& d, int index) {
  return d.Get<TextBox>({"txtDO", index}).Text();
}

// Empties a box as the user does: focus (which selects the text) and Delete.
void Clear(FormDriver& d, int index) {
  d.Focus({"txtDO", index}).Key(platform::keys::kDelete);
}

// Compares addresses, so it is true for this very control and not for another box with the same
// text.
bool HasFocus(FormDriver& d, int index) {
  return d.form().ActiveControl() == &d.Get<TextBox>({"txtDO", index});
}

// The condition Bed1 in each layout, with its THEN part.
std::string Condition(int layout, const std::string& then) {
  // The parts carry their quotes already. Just the THEN part varies, so the same builder gives the
  // expected text before and after the edit.
  const std::vector<std::string> parts = {"\"A > 1\"", "\"" + then + "\"", "\"B := 0\""};
  std::string text = "$I0 ";
  // Layout 0 pads the fields to fixed widths and puts the three parts on lines of their own,
  // layout 1 keeps the whole definition on one line, and layout 2 breaks lines like 0 but follows
  // each field with a single blank instead of padding.
  switch (layout) {
    case 0:
      text += Padded("Bed1", 33) + Padded("\"Kommentar 1\"", 31);
      for (const std::string& part : parts)
        text += "\r\n" + Blanks(23) + Padded(part, 101);
      break;
    case 1:
      text += "Bed1 \"Kommentar 1\" ";
      for (const std::string& part : parts)
        text += part + " ";
      break;
    default:
      text += "Bed1 \"Kommentar 1\" ";
      for (const std::string& part : parts)
        text += "\r\n" + Blanks(23) + part + " ";
      break;
  }
  return text + "#\r\n";
}

// The parameter is the layout number. It goes both into objectFormat, which steers the writing,
// and into Condition(), which builds the expected text, so the two must agree on what a number
// means.
class ConditionRoundTrip : public DialogFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ConditionRoundTrip, InsertsThroughTheChooserAndEditsInPlace) {
  objectFormat = GetParam();
  document.SetText("Kopf\r\n\r\nEnde\r\n");

  // OnModal says what to do once the named form is shown. It has to come before EditAt, because
  // the dialogs open and close inside that call.
  OnModal("FDOneu", [](FormDriver& d) {
    // The group is picked before the type, since the type is chosen from the list belonging to
    // that group. The index 3 of lstDOTyp is the same 3 that leads to these dialogs in
    // table.gfrmDialog.
    d.PickText("lstDOGruppe", "Formel / Bedingung");
    d.PickText({"lstDOTyp", 3}, "Bedingung");
    d.Click("cmdOk");
  });
  OnModal("FDOForBedingung", [](FormDriver& d) {
    for (int index = 1; index <= 5; ++index)
      EXPECT_EQ(BoxText(d, index), "") << index;
    // A new definition starts as enabled, and opening the dialog does not count as a change. Both
    // must be checked before the first Type.
    EXPECT_TRUE(d.Get<OptionButton>({"optDOStatus", 1}).Value());
    EXPECT_FALSE(DialogOf(d).mbGeaendert);
    d.Type({"txtDO", 1}, "Bed1").Type({"txtDO", 2}, "Kommentar 1");
    d.Type({"txtDO", 3}, "A > 1").Type({"txtDO", 4}, "B := 1").Type({"txtDO", 5}, "B := 0");
    d.Click("cmdOk");
  });
  // The arguments are column and line, both counted from 0, so this is the empty line between
  // "Kopf" and "Ende". That line is kept and ends up below the new definition.
  EditAt(0, 1);
  EXPECT_EQ(Text(), "Kopf\r\n" + Condition(GetParam(), "B := 1") + "\r\nEnde\r\n");
  // After OK the exchange holds no selection any more; a dialog left by its close box keeps
  // kDefinition instead.
  EXPECT_EQ(exchange.giAuswahl, Auswahl::kNone);

  // Open it again from its last line: every field is loaded, OK replaces exactly its lines.
  OnModal("FDOForBedingung", [](FormDriver& d) {
    EXPECT_EQ(BoxText(d, 1), "Bed1");
    EXPECT_EQ(BoxText(d, 2), "Kommentar 1");
    EXPECT_EQ(BoxText(d, 3), "A > 1");
    EXPECT_EQ(BoxText(d, 4), "B := 1");
    EXPECT_EQ(BoxText(d, 5), "B := 0");
    EXPECT_FALSE(DialogOf(d).mbGeaendert);
    // Typing replaces the loaded "B := 1" rather than adding to it, because entering a box selects
    // its text.
    d.Type({"txtDO", 4}, "B := 2");
    EXPECT_TRUE(DialogOf(d).mbGeaendert);
    d.Click("cmdOk");
  });
  EditAt(5, GetParam() == 1 ? 1 : 4);
  EXPECT_EQ(Text(), "Kopf\r\n" + Condition(GetParam(), "B := 2") + "\r\nEnde\r\n");
  // OK unloads the form, so the next edit starts from a freshly loaded dialog.
  EXPECT_EQ(runtime.FindLoaded("FDOForBedingung"), nullptr);
}

// Condition() treats a number other than 0 and 1 as layout 2, so a further layout needs its own
// case there before it is added here.
INSTANTIATE_TEST_SUITE_P(Layouts, ConditionRoundTrip, ::testing::Values(0, 1, 2));

TEST_F(DialogFixture, InsertTwiceWritesTwoDefinitionsWithTheCountedUpName) {
  document.SetText("\r\nEnde\r\n");
  OnModal("FDOneu", [](FormDriver& d) {
    d.PickText("lstDOGruppe", "Formel / Bedingung");
    d.PickText({"lstDOTyp", 3}, "Formel");
    d.Click("cmdOk");
  });
  OnModal("FDOForAllgemein", [](FormDriver& d) {
    d.Type({"txtDO", 1}, "Formel09").Type({"txtDO", 3}, "x+1");
    // Insert writes first and counts the name up afterwards, so the box shows the name for the
    // next definition: Formel09 is written and Formel10 shown, then Formel10 is written and
    // Formel11 shown. The leading zero gives way to the carry, so the width stays the same.
    d.Click("cmdEinfügen");
    EXPECT_EQ(BoxText(d, 1), "Formel10");
    EXPECT_TRUE(HasFocus(d, 1));
    d.Click("cmdEinfügen");
    EXPECT_EQ(BoxText(d, 1), "Formel11");
    // Cancel discards just the pending Formel11; the two definitions already inserted stay in the
    // document.
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(),
            "$F0 Formel09 \"\" \"x+1\" #\r\n"
            "$F0 Formel10 \"\" \"x+1\" #\r\n"
            "\r\nEnde\r\n");
}

TEST_F(DialogFixture, EmptyNameShowsTheMessageAndWritesNothing) {
  document.SetText("\r\nEnde\r\n");
  // The answer is queued up front because the message box opens in the middle of the OK click
  // below, while EditAt is still running.
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  OnModal("FDOneu", [](FormDriver& d) {
    d.PickText("lstDOGruppe", "Formel / Bedingung");
    d.PickText({"lstDOTyp", 3}, "Bedingung");
    d.Click("cmdOk");
  });
  OnModal("FDOForBedingung", [](FormDriver& d) {
    d.Type({"txtDO", 3}, "A > 1");
    d.Click("cmdOk");
    // A failed check leaves the dialog open with the focus in the box that lacks input, and what
    // was typed elsewhere is kept.
    EXPECT_TRUE(d.form().Visible());
    EXPECT_TRUE(HasFocus(d, 1));
    EXPECT_EQ(BoxText(d, 3), "A > 1");
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "\r\nEnde\r\n");
  // ASSERT stops the test here if there is no message; calling front() on an empty container would
  // be undefined.
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  const auto& box = runtime.MessageBoxes().front();
  EXPECT_EQ(box.request.text, kMissingName);
  EXPECT_EQ(box.request.icon, platform::MsgIcon::kExclamation);
  EXPECT_EQ(box.request.buttons, platform::MsgButtons::kOk);
  EXPECT_EQ(box.title, "Variablen-Editor");
}

TEST_F(DialogFixture, EmptyNameOnInsertKeepsTheEditedDefinition) {
  const std::string definition = "$F0 F1 \"\" \"a\" #\r\n";
  document.SetText(definition + "\r\nEnde\r\n");
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  // Capturing by reference works because the handler runs inside EditAt, while the test's locals
  // are still alive.
  OnModal("FDOForAllgemein", [&](FormDriver& d) {
    Clear(d, 1);
    d.Click("cmdEinfügen");
    // The name is checked before the old definition is replaced. At this point the text, the
    // selection state and the selected range must all be as they were when the dialog opened.
    EXPECT_EQ(Text(), definition + "\r\nEnde\r\n");
    EXPECT_EQ(exchange.giAuswahl, Auswahl::kDefinition);
    std::string selected;
    document.GetSelectedText(selected);
    EXPECT_EQ(selected, definition);
    d.Click("cmdAbbrechen");
  });
  EditAt(2, 0);
  EXPECT_EQ(Text(), definition + "\r\nEnde\r\n");
  EXPECT_EQ(runtime.MessageBoxes().at(0).request.text, kMissingName);
}

TEST_F(DialogFixture, InsertOnAnEditedDefinitionReplacesItOnceThenAddsBehind) {
  document.SetText("$F0 F1 \"\" \"a\" #\r\n\r\nEnde\r\n");
  OnModal("FDOForAllgemein", [](FormDriver& d) {
    d.Type({"txtDO", 3}, "b");
    // The first Insert overwrites F1 with the new expression and counts the name up to F2; from
    // then on there is no edited definition left to replace, so the second Insert adds F2 below
    // it.
    d.Click("cmdEinfügen").Click("cmdEinfügen").Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "$F0 F1 \"\" \"b\" #\r\n$F0 F2 \"\" \"b\" #\r\n\r\nEnde\r\n");
}

// What stands behind the edited definition's "#" stays on its line; the next Insert goes onto
// the line below, also when that line is the document's last.
TEST_F(DialogFixture, InsertBehindTextAfterTheHashAddsOnTheNextLine) {
  // The first text has a line break and a further line after the rest, the second ends the
  // document without a break.
  for (const std::string& rest : {std::string(" Rest\r\nEnde\r\n"), std::string(" Rest")}) {
    document.SetText("$F0 F1 \"\" \"a\" #" + rest);
    OnModal("FDOForAllgemein", [](FormDriver& d) {
      d.Type({"txtDO", 3}, "b");
      d.Click("cmdEinfügen").Click("cmdEinfügen").Click("cmdAbbrechen");
    });
    EditAt(0, 0);
    const std::string first = "$F0 F1 \"\" \"b\" # Rest\r\n";
    const std::string second = "$F0 F2 \"\" \"b\" #\r\n";
    // " Rest" alone is 5 characters long, so a longer text is the one with "Ende" behind it. In
    // the short case the line break after " Rest" comes from the insertion, as the document had
    // none.
    EXPECT_EQ(Text(), rest.size() > 5 ? first + second + "Ende\r\n" : first + second);
  }
}

TEST_F(DialogFixture, InactiveDefinitionKeepsItsStatus) {
  // A leading ";" in place of "$" marks a disabled definition, which the dialog shows as status
  // option 2.
  document.SetText(";F0 F1 \"K\" \"a\" #\r\n");
  OnModal("FDOForAllgemein", [](FormDriver& d) {
    EXPECT_TRUE(d.Get<OptionButton>({"optDOStatus", 2}).Value());
    EXPECT_FALSE(d.Get<OptionButton>({"optDOStatus", 1}).Value());
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), ";F0 F1 \"K\" \"a\" #\r\n");

  // Switching the status counts as a change, and writing it back alters just the first character
  // from ";" to "$".
  OnModal("FDOForAllgemein", [](FormDriver& d) {
    d.Click({"optDOStatus", 1});
    EXPECT_TRUE(DialogOf(d).mbGeaendert);
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "$F0 F1 \"K\" \"a\" #\r\n");
}

// A part absent from the text loads as an empty box and is written back as "", so OK adds the two
// empty parts even though nothing was typed.
TEST_F(DialogFixture, ConditionWithoutThenLoadsEmptyThenAndElse) {
  document.SetText("$I0 B1 \"\" \"a>1\" #\r\n");
  OnModal("FDOForBedingung", [](FormDriver& d) {
    EXPECT_EQ(BoxText(d, 3), "a>1");
    EXPECT_EQ(BoxText(d, 4), "");
    EXPECT_EQ(BoxText(d, 5), "");
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "$I0 B1 \"\" \"a>1\" \"\" \"\" #\r\n");
}

TEST_F(DialogFixture, NewFormulaWithOnlyANameWritesEmptyQuotes) {
  objectFormat = 2;
  document.SetText("\r\n");
  OnModal("FDOneu", [](FormDriver& d) {
    d.PickText("lstDOGruppe", "Formel / Bedingung");
    d.PickText({"lstDOTyp", 3}, "Formel");
    d.Click("cmdOk");
  });
  OnModal("FDOForAllgemein", [](FormDriver& d) { d.Type({"txtDO", 1}, "F1").Click("cmdOk"); });
  EditAt(0, 0);
  // Empty fields are written as a pair of quotes, which keeps the later fields in their places.
  // Layout 2 puts the expression on its own line behind 23 blanks, and the document's empty line
  // follows.
  EXPECT_EQ(Text(), "$F0 F1 \"\" \r\n" + Blanks(23) + "\"\" #\r\n\r\n");
}

TEST_F(DialogFixture, KeyFilterOfFormulaAndJumpWidth) {
  document.SetText("$I2 S1 \"\" T1 1 #\r\n");
  OnModal("FDOForSprungobjekt", [](FormDriver& d) {
    // The comment box drops the quote and the hash, the characters that bound a field and end a
    // definition in the text.
    d.Type({"txtDO", 2}, "a\"b#c d");
    EXPECT_EQ(BoxText(d, 2), "abc d");
    // The width box takes digits alone: from "1a2-" the "1" and the "2" remain.
    d.Type({"txtDO", 4}, "1a2-");
    EXPECT_EQ(BoxText(d, 4), "12");
    // The trigger box keeps letters, digits and the underscore; the umlaut byte \xE4 and the blank
    // are dropped.
    d.Type({"txtDO", 3}, "T\xE4_2 x");
    EXPECT_EQ(BoxText(d, 3), "T_2x");
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "$I2 S1 \"\" T1 1 #\r\n");
}

TEST_F(DialogFixture, JumpWithoutTriggerNamesTheTrigger) {
  document.SetText("\r\n");
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  OnModal("FDOneu", [](FormDriver& d) {
    d.PickText("lstDOGruppe", "Formel / Bedingung");
    d.PickText({"lstDOTyp", 3}, "Sprungobjekt");
    d.Click("cmdOk");
  });
  OnModal("FDOForSprungobjekt", [](FormDriver& d) {
    // The width is preset to 1, so once the name is typed the trigger is the one input still
    // missing, and the message and the focus must point to it.
    EXPECT_EQ(BoxText(d, 4), "1");
    d.Type({"txtDO", 1}, "S1").Click("cmdOk");
    EXPECT_TRUE(HasFocus(d, 3));
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  EXPECT_EQ(runtime.MessageBoxes().at(0).request.text, "Eingabe f\xFCr Parameter 'Trigger' fehlt!");
  EXPECT_EQ(Text(), "\r\n");
}

// The width as it stands in the definition, and what the dialog's width box makes of it.
struct WidthCase {
  const char* token;
  const char* shown;
};

class JumpWidth : public DialogFixture, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(JumpWidth, ReadsWithDefaultOne) {
  // An empty token leaves two blanks before the "#", which stands for a definition without a
  // width.
  document.SetText(std::string("$I2 S1 \"\" T1 ") + GetParam().token + " #\r\n");
  // Filled in the handler and compared after EditAt. It stays empty if the dialog does not open,
  // which then fails the comparison, as no case expects an empty box.
  std::string shown;
  OnModal("FDOForSprungobjekt", [&](FormDriver& d) {
    shown = BoxText(d, 4);
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  EXPECT_EQ(shown, GetParam().shown);
}

// 32767 is the largest signed 16-bit value and still gets through, as does 0. Beyond that range,
// as with 40000 and -1, and for a missing width the box shows 1.
INSTANTIATE_TEST_SUITE_P(Cases, JumpWidth,
                         ::testing::Values(WidthCase{"40000", "1"}, WidthCase{"7", "7"},
                                           WidthCase{"", "1"}, WidthCase{"-1", "1"},
                                           WidthCase{"32767", "32767"}, WidthCase{"0", "0"}));

TEST_F(DialogFixture, EmptyJumpWidthIsWrittenAsZero) {
  document.SetText("$I2 S1 \"\" T1 7 #\r\n");
  OnModal("FDOForSprungobjekt", [](FormDriver& d) {
    // An emptied box is written as 0, not as the 1 that stands in for a missing width when
    // reading. Read again, the written 0 is shown as 0.
    Clear(d, 4);
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "$I2 S1 \"\" T1 0 #\r\n");
}

TEST_F(DialogFixture, JumpInsertKeepsTheName) {
  document.SetText("\r\n");
  OnModal("FDOneu", [](FormDriver& d) {
    d.PickText("lstDOGruppe", "Formel / Bedingung");
    d.PickText({"lstDOTyp", 3}, "Sprungobjekt");
    d.Click("cmdOk");
  });
  OnModal("FDOForSprungobjekt", [](FormDriver& d) {
    d.Type({"txtDO", 1}, "S9").Type({"txtDO", 3}, "T1");
    // Unlike the formula dialog, the jump dialog does not count the name up: S9 stays S9 although
    // it ends in a digit, so two clicks write two equal definitions.
    d.Click("cmdEinfügen");
    EXPECT_EQ(BoxText(d, 1), "S9");
    EXPECT_TRUE(HasFocus(d, 1));
    d.Click("cmdEinfügen").Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "$I2 S9 \"\" T1 1 #\r\n$I2 S9 \"\" T1 1 #\r\n\r\n");
}

TEST_F(DialogFixture, HelpOpensTheDialogsTopicAndTheFieldsTopic) {
  document.SetText("$I2 S1 \"\" T1 1 #\r\n");
  OnModal("FDOForSprungobjekt", [](FormDriver& d) {
    d.Click("cmdHilfe");
    // F1 goes to the control that has the focus, so the box is focused first. The button opens the
    // topic of the dialog as a whole.
    d.Focus({"txtDO", 4}).F1();
    d.Focus({"txtDO", 1}).F1();
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  using Request = platform::RecordingHelp::Request;
  // Comparing the whole vector also checks the order: the dialog's topic, then that of the width
  // box, then that of the name box.
  EXPECT_EQ(runtime.HelpRecord().Requests(),
            (std::vector<Request>{
                {"vareditor.hlp", 1330}, {"vareditor.hlp", 3028}, {"vareditor.hlp", 3022}}));
}

TEST_F(DialogFixture, FocusSelectsTheWholeText) {
  document.SetText("$F0 Formel1 \"\" \"a\" #\r\n");
  OnModal("FDOForAllgemein", [](FormDriver& d) {
    d.Focus({"txtDO", 1});
    // 7 is the length of "Formel1". The text typed next names no box, so it goes to the focused
    // one and replaces the selection.
    EXPECT_EQ(d.Get<TextBox>({"txtDO", 1}).SelLength(), 7);
    d.Type("Neu");
    EXPECT_EQ(BoxText(d, 1), "Neu");
    // Esc ends the dialog as Cancel does, so the typed "Neu" does not reach the document.
    d.Esc();
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "$F0 Formel1 \"\" \"a\" #\r\n");
}

TEST_F(DialogFixture, EnglishTexts) {
  // 1033 is the locale number for US English. It must be set before EditAt, as the dialogs are
  // built up within that call.
  lcid = 1033;
  document.SetText("\r\n");
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  OnModal("FDOneu", [](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Insert New Object");
    d.PickText("lstDOGruppe", "Formula");
    d.PickText({"lstDOTyp", 3}, "Condition");
    d.Click("cmdOk");
  });
  OnModal("FDOForBedingung", [](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Condition");
    // The language changes the captions but not the control names, so the driver still finds the
    // button under its German name.
    EXPECT_EQ(d.Get<platform::CommandButton>("cmdEinfügen").Caption(), "&Insert");
    EXPECT_EQ(d.Get<platform::Label>({"lblDO", 3}).Caption(), "I&F");
    EXPECT_EQ(d.Get<OptionButton>({"optDOStatus", 1}).Caption(), "enabled");
    // OK with an empty name brings the message and leaves the dialog open, which is why Cancel can
    // still be clicked in the same chain.
    d.Click("cmdOk").Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  EXPECT_EQ(runtime.MessageBoxes().at(0).request.text, "Input parameter 'Name' is missing!");
}

TEST_F(DialogFixture, EveryDialogDeclaresASoundLayout) {
  int dialogs = 0;
  for (const auto& [name, dialog] : table.dialogs) {
    auto* form = dynamic_cast<platform::Form*>(dialog.get());
    ASSERT_NE(form, nullptr) << name;
    // Comparing with an empty vector, instead of asking whether it is empty, makes a failure print
    // the problems found.
    EXPECT_EQ(platform::LayoutProblems(*form), std::vector<std::string>()) << name;
    ++dialogs;
  }
  // The three formula dialogs and the chooser make four. The lower bound keeps the loop from
  // passing on an empty table and leaves room for further dialogs.
  EXPECT_GE(dialogs, 4);
  EXPECT_EQ(table.dialogs.at("FDOneu").get(), chooser);
  auto* form = dynamic_cast<platform::Form*>(chooser);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(platform::LayoutProblems(*form), std::vector<std::string>());
}

// The elements of a declared layout, found by kind, with the controls they name.
void Collect(const platform::LayoutItem& item, platform::LayoutItem::Kind kind,
             std::vector<const platform::LayoutItem*>& found) {
  // The item itself is tested before its children, so elements come in layout order and one nested
  // inside another of the same kind is found too.
  if (item.kind == kind)
    found.push_back(&item);
  for (const platform::LayoutItem& child : item.children)
    Collect(child, kind, found);
}

// The result points into the form's layout rather than holding copies, so it must not be used
// longer than that layout exists.
std::vector<const platform::LayoutItem*> Elements(const platform::Form& form,
                                                  platform::LayoutItem::Kind kind) {
  std::vector<const platform::LayoutItem*> found;
  Collect(form.Layout(), kind, found);
  return found;
}

// The list starts with the item's own control where it has one: for the status frame, fraDO 2
// comes before the two options.
std::vector<platform::ControlRef> RefsOf(const platform::LayoutItem& item) {
  std::vector<platform::ControlRef> refs;
  item.CollectRefs(refs);
  return refs;
}

// Gives null if the form has no such frame, so callers must check before using it. Frame 1 holds
// the fields and frame 2 the status.
const platform::LayoutItem* FrameOf(const platform::Form& form, int index) {
  for (const platform::LayoutItem* frame : Elements(form, platform::LayoutItem::Kind::kFrame)) {
    if (frame->control == platform::ControlRef("fraDO", index))
      return frame;
  }
  return nullptr;
}

// What the Qt front end draws of an object dialog: every field inside the fields frame beside
// its label, the status frame with both options and the button column.
TEST_F(DialogFixture, EveryObjectDialogLaysOutFieldsWithLabelsStatusAndButtons) {
  using Kind = platform::LayoutItem::Kind;
  int dialogs = 0;
  for (const auto& [name, dialog] : table.dialogs) {
    const auto* form = dynamic_cast<const ObjectDialogForm*>(dialog.get());
    // The table also holds the chooser, which is not an object dialog; the pointer cast gives null
    // for such a form and it is passed over.
    if (form == nullptr)
      continue;
    ++dialogs;
    const platform::LayoutItem* fields = FrameOf(*form, 1);
    ASSERT_NE(fields, nullptr) << name;
    const std::vector<platform::ControlRef> inFields = RefsOf(*fields);
    const std::vector<const platform::LayoutItem*> pairs = Elements(*form, Kind::kField);
    for (const FieldRow& row : form->Rows()) {
      if (row.row != RowKind::kField)
        continue;
      EXPECT_NE(std::find(inFields.begin(), inFields.end(), row.ref), inFields.end())
          << name << " " << row.ref.ToString();
      // A field without a label has to lie in the frame but needs no pair.
      if (!row.HasLabel())
        continue;
      // One layout element must name both the label and the box. Finding the two separately would
      // not show that they stand together.
      const bool paired = std::any_of(pairs.begin(), pairs.end(), [&row](const auto* pair) {
        return pair->label == row.LabelRef() && pair->control == row.ref;
      });
      EXPECT_TRUE(paired) << name << " " << row.ref.ToString();
    }

    const platform::LayoutItem* status = FrameOf(*form, 2);
    ASSERT_NE(status, nullptr) << name;
    // The exact comparison fixes the order as well, and fails on a missing or an extra control.
    EXPECT_EQ(RefsOf(*status), (std::vector<platform::ControlRef>{
                                   {"fraDO", 2}, {"optDOStatus", 1}, {"optDOStatus", 2}}))
        << name;
    const std::vector<const platform::LayoutItem*> buttons = Elements(*form, Kind::kButtons);
    ASSERT_EQ(buttons.size(), 1u) << name;
    EXPECT_EQ(RefsOf(*buttons.front()), (std::vector<platform::ControlRef>{
                                            "cmdOk", "cmdEinfügen", "cmdAbbrechen", "cmdHilfe"}))
        << name;
  }
  // Guards against a run in which the cast matched no form and nothing was checked.
  EXPECT_GE(dialogs, 3);
}

TEST_F(DialogFixture, CloseBoxWritesNothing) {
  const std::string definition = "$F0 F1 \"\" \"a\" #\r\n";
  document.SetText(definition + "\r\nEnde\r\n");
  OnModal("FDOForAllgemein", [](FormDriver& d) {
    d.Type({"txtDO", 3}, "b");
    d.CloseBox();
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), definition + "\r\nEnde\r\n");
  // Closing by the box leaves the definition marked as selected, but the typed "b" is gone and the
  // form is unloaded.
  EXPECT_EQ(exchange.giAuswahl, Auswahl::kDefinition);
  EXPECT_EQ(runtime.FindLoaded("FDOForAllgemein"), nullptr);
}

TEST_F(DialogFixture, TheTypeTableHoldsTheFormulaDialogs) {
  // The first index is the group, the second the type within it: 0 formula, 1 condition, 2 jump.
  EXPECT_EQ(table.gfrmDialog[3][0]->FormName(), "FDOForAllgemein");
  EXPECT_EQ(table.gfrmDialog[3][1]->FormName(), "FDOForBedingung");
  EXPECT_EQ(table.gfrmDialog[3][2]->FormName(), "FDOForSprungobjekt");
  // The type code is what follows the "$" in the text, as in "$I2 S1".
  EXPECT_EQ(table.gfrmDialog[3][2]->TypeCodes(), std::vector<std::string_view>{"I2"});
  auto* form = dynamic_cast<platform::Form*>(table.gfrmDialog[3][1]);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Tag(), "1011");
  EXPECT_EQ(form->HelpContextId(), 1320);
  // Reading the tag and the help topic must not load the form; both are there before it is first
  // shown.
  EXPECT_FALSE(form->IsLoaded());
}

}  // namespace
}  // namespace ve::definitions::dialogs

namespace ve::definitions::dialogs {
namespace {

TEST(DialogRegistration, WithoutARuntimeNothingIsRegistered) {
  DialogRegistry registry;
  // A default DialogEnvironment carries no runtime. Registering then adds nothing, the type table
  // stays without dialogs and no chooser is installed, and none of these calls may fail.
  RegisterObjectDialogs(registry, DialogEnvironment{});
  EXPECT_EQ(registry.Find("FDOForAllgemein"), nullptr);
  TypeTable table;
  InitTypTabelle(table, registry);
  EXPECT_EQ(InstallNewObjectChooser(table, DialogEnvironment{}), nullptr);
  EXPECT_TRUE(table.dialogs.empty());
}

}  // namespace
}  // namespace ve::definitions::dialogs
