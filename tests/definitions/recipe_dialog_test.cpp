// The recipe object dialog FDODivRezept: its definition in the three object formats, the
// required fields, the control file box and its button that opens the recipe editor.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "definitions/dialogs/object_dialog_form.h"
#include "recipe_fixture.h"

namespace ve::definitions::dialogs {
namespace {

using platform::CheckBox;
using platform::CommandButton;
using platform::FormDriver;
using platform::TextBox;

// The reference cast throws std::bad_cast when the open form is no ObjectDialogForm, so a script
// running in the wrong dialog fails at once instead of reading a foreign change flag.
ObjectDialogForm& DialogOf(FormDriver& d) {
  return dynamic_cast<ObjectDialogForm&>(d.form());
}

// The index is the number in the control array txtDO, which is not the order on the screen: the
// recipe name is box 14 but follows box 1.
const std::string& BoxText(FormDriver& d, int index) {
  return d.Get<TextBox>({"txtDO", index}).Text();
}

bool DefineAvailable(FormDriver& d) {
  return d.Get<CommandButton>("cmdDefinieren").Enabled();
}

// Values of one recipe object, as the user types them.
struct Recipe {
  // The defaults fill the four required fields (name, recipeName, fileId, controlFile), so a test
  // sets only what it is about.
  std::string name = "Rezept1";
  std::string comment;
  std::string recipeName = "Sorte1";
  std::string description = "Sorten";
  std::string fileId = "RZ";
  // Without ".rct": the dialog adds the ending when it writes, and Golden does the same.
  std::string controlFile = "Sorte1";
  // Entry k belongs to box 6 + 2 * k, and entry k of bits to the box behind it, 7 + 2 * k.
  std::string triggers[4] = {"TrigSp", "TrigLd", "", ""};
  std::string bits[4] = {"3", "4", "", ""};
  bool autoLoad = false;
};

// The definition as each object format writes it; empty bit boxes are written as 1.
std::string Golden(int format, const Recipe& r) {
  // Format 0 pads a field to its width and one separating blank, so "RZ" with width 2 takes 3
  // characters; the other formats put one blank behind the text, whatever its length.
  auto plain = [format](const std::string& text, int width) {
    return format == 0 ? Padded(text, width + 1) : text + " ";
  };
  // The two quotes count on top of the width, hence width + 3 with the separating blank: a 32
  // character trigger field takes 35 columns.
  auto quoted = [format](const std::string& text, int width) {
    const std::string field = "\"" + text + "\"";
    return format == 0 ? Padded(field, width + 3) : field + " ";
  };
  std::string text = "$O5 " + plain(r.name, 32) + quoted(r.comment, 28) + plain(r.recipeName, 32) +
                     quoted(r.description, 32) + plain(r.fileId, 2) +
                     plain(r.controlFile + ".rct", 12);
  // Formats 0 and 2 continue on a second line behind 23 blanks; format 1 keeps the whole
  // definition on one line.
  if (format != 1)
    text += "\r\n" + Blanks(23);
  for (int k = 0; k < 4; ++k)
    text += quoted(r.triggers[k], 32) + plain(r.bits[k].empty() ? "1" : r.bits[k], 2);
  // The load flag is followed by its own separating blank in each format, so the end reads "0 #"
  // or "1 #".
  return text + plain(r.autoLoad ? "1" : "0", 1) + "#\r\n";
}

// Fills a new object's dialog in the order of the screen. It relies on the starting values of a
// new object, because an empty value is skipped and leaves the box as it is.
void TypeRecipe(FormDriver& d, const Recipe& r) {
  auto type = [&d](int box, const std::string& text) {
    if (!text.empty())
      d.Type({"txtDO", box}, text);
  };
  type(1, r.name);
  type(2, r.comment);
  type(14, r.recipeName);
  type(15, r.description);
  type(3, r.fileId);
  type(4, r.controlFile);
  // The four pairs lie in boxes 6 to 13: k = 0 gives trigger box 6 and bit box 7, k = 3 gives 12
  // and 13.
  for (int k = 0; k < 4; ++k) {
    type(6 + 2 * k, r.triggers[k]);
    // A new object's bit boxes show 0; an empty one is cleared.
    if (r.bits[k].empty())
      d.Focus({"txtDO", 7 + 2 * k}).Key(platform::keys::kDelete);
    else
      type(7 + 2 * k, r.bits[k]);
  }
  // The check box has index 5 in its own array chkDO; txtDO has no box 5 in this dialog.
  d.Tick({"chkDO", 5}, r.autoLoad);
}

// Script for the chooser FDOneu, which comes up before the recipe dialog when the edited line is
// blank. The group is picked first, then the type in list 4, the list that belongs to "Diverse".
void ChooseRecipe(FormDriver& d) {
  d.PickText("lstDOGruppe", "Diverse");
  d.PickText({"lstDOTyp", 4}, "Rezept");
  d.Click("cmdOk");
}

// The parameter is the objectFormat: 0 with fixed columns, 1 on a single line, 2 on two lines
// without padding.
class RecipeGolden : public RecipeFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RecipeGolden, InsertsReadsAndWritesBackInEachFormat) {
  // Has to be set before EditAt, since the definition is written while that call runs.
  objectFormat = GetParam();
  Recipe r;
  r.comment = "Sorte 1";
  // The third trigger has no bit number and the fourth bit number no trigger, which shows that the
  // halves of a pair are written independently: "TrigSchr" gets 1, and 31 stands behind an empty
  // "".
  r.triggers[2] = "TrigSchr";
  r.bits[3] = "31";
  r.autoLoad = true;
  document.SetText("Kopf\r\n\r\nEnde\r\n");
  // OnModal only registers a script for a form name; both scripts run inside EditAt, when the
  // forms open.
  OnModal("FDOneu", ChooseRecipe);
  OnModal("FDODivRezept", [&](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Rezeptobjekt");
    TypeRecipe(d, r);
    d.Click("cmdOk");
  });
  EditAt(0, 1);
  const std::string golden = Golden(GetParam(), r);
  EXPECT_EQ(Text(), "Kopf\r\n" + golden + "\r\nEnde\r\n");

  // Opened again, every value is shown (bit boxes left empty come back as 1), and OK without a
  // change writes the same text.
  OnModal("FDODivRezept", [&](FormDriver& d) {
    EXPECT_EQ(BoxText(d, 1), r.name);
    EXPECT_EQ(BoxText(d, 2), r.comment);
    EXPECT_EQ(BoxText(d, 14), r.recipeName);
    EXPECT_EQ(BoxText(d, 15), r.description);
    EXPECT_EQ(BoxText(d, 3), r.fileId);
    EXPECT_EQ(BoxText(d, 4), r.controlFile);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(BoxText(d, 6 + 2 * k), r.triggers[k]) << k;
      EXPECT_EQ(BoxText(d, 7 + 2 * k), r.bits[k].empty() ? "1" : r.bits[k]) << k;
    }
    EXPECT_EQ(d.Get<CheckBox>({"chkDO", 5}).Value(), 1);
    EXPECT_TRUE(DefineAvailable(d));
    // Loading the values into the boxes must not count as a change by the user.
    EXPECT_FALSE(DialogOf(d).mbGeaendert);
    d.Click("cmdOk");
  });
  // The caret line now starts the definition, so the dialog opens directly without the chooser. In
  // formats 0 and 2 the definition covers two lines, and both must be replaced, or the text would
  // grow.
  EditAt(0, 1);
  EXPECT_EQ(Text(), "Kopf\r\n" + golden + "\r\nEnde\r\n");
}

INSTANTIATE_TEST_SUITE_P(Formats, RecipeGolden, ::testing::Values(0, 1, 2));

// Leaves objectFormat at the fixture's value, which writes the single line. The literal text
// checks the layout independently of Golden.
TEST_F(RecipeFixture, TheMadeUpExampleInTheSingleLineFormat) {
  document.SetText("\r\n");
  OnModal("FDOneu", ChooseRecipe);
  OnModal("FDODivRezept", [](FormDriver& d) {
    TypeRecipe(d, Recipe{});
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  // The last two pairs show both rules for empty boxes: an empty trigger is written as "" and a
  // cleared bit box as 1. The 0 before the # is the load flag.
  EXPECT_EQ(
      Text(),
      "$O5 Rezept1 \"\" Sorte1 \"Sorten\" RZ Sorte1.rct \"TrigSp\" 3 \"TrigLd\" 4 \"\" 1 \"\" 1 0 "
      "#\r\n\r\n");
}

// Checks the offsets with literal numbers, so that an error shared by Golden and the dialog would
// still show. Offsets count from 0, the columns in the remarks from 1.
TEST_F(RecipeFixture, FixedColumnsOfTheFormattedLayout) {
  objectFormat = 0;
  document.SetText("\r\n");
  OnModal("FDOneu", ChooseRecipe);
  OnModal("FDODivRezept", [](FormDriver& d) {
    TypeRecipe(d, Recipe{});
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  const std::string text = Text();
  // Start of the second line: the position of the first line break plus its two characters.
  const std::size_t second = text.find("\r\n") + 2;
  const std::string first = text.substr(0, second - 2);
  // 4 for "$O5 ", then 33 + 31 + 33 + 35 + 3 + 13 for the six padded fields makes 152; the blanks
  // at the line's end are kept.
  EXPECT_EQ(first.size(), 152u);
  EXPECT_EQ(first.substr(4, 7), "Rezept1");        // column 5
  // 4 + 33 for the name + 31 for the quoted comment = 68.
  EXPECT_EQ(first.substr(68, 6), "Sorte1");        // column 69
  EXPECT_EQ(first.substr(101, 8), "\"Sorten\"");   // column 102
  EXPECT_EQ(first.substr(136, 2), "RZ");           // column 137
  EXPECT_EQ(first.substr(139, 10), "Sorte1.rct");  // column 140
  const std::string line = text.substr(second, text.find("\r\n", second) - second);
  EXPECT_EQ(line.substr(23, 8), "\"TrigSp\"");  // column 24
  // 23 blanks + 35 for the quoted trigger = 58; with 3 for the bit number the next pair starts at
  // 61.
  EXPECT_EQ(line.substr(58, 1), "3");           // column 59
  EXPECT_EQ(line.substr(61, 8), "\"TrigLd\"");  // column 62
  // 23 + 4 * (35 + 3) = 175, behind the fourth pair.
  EXPECT_EQ(line.substr(175, 1), "0");          // column 176
  // Without a length, substr takes the rest of the line, so this also checks that nothing follows
  // the #.
  EXPECT_EQ(line.substr(177), "#");             // column 178
}

struct MissingCase {
  std::vector<int> typed;  // boxes that get a text
  // Field name as it appears in the German message.
  const char* label;
  // Index of the txtDO box that must hold the focus after the message.
  int focus;
};

class RecipeRequired : public RecipeFixture, public ::testing::WithParamInterface<MissingCase> {};

// OK with a required field empty gives one message, moves the focus to that box and leaves both
// dialog and document as they were.
TEST_P(RecipeRequired, NamesTheFirstEmptyRequiredField) {
  document.SetText("\r\n");
  // The answer is queued beforehand, because the message box comes up inside the click on OK.
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  OnModal("FDOneu", ChooseRecipe);
  OnModal("FDODivRezept", [](FormDriver& d) {
    EXPECT_FALSE(DefineAvailable(d));
    EXPECT_EQ(d.Get<CheckBox>({"chkDO", 5}).Value(), 0);
    // "X1" is short enough for the two characters of the file id as well.
    for (int box : GetParam().typed)
      d.Type({"txtDO", box}, "X1");
    d.Click("cmdOk");
    EXPECT_TRUE(d.form().Visible());
    // Compares addresses, so it must be the very same control and not just one with an equal name.
    EXPECT_EQ(d.form().ActiveControl(), &d.Get<TextBox>({"txtDO", GetParam().focus}));
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "\r\n");
  // An ASSERT, since the next check reads element 0.
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  EXPECT_EQ(runtime.MessageBoxes()[0].request.text,
            std::string("Eingabe f\xFCr Parameter '") + GetParam().label + "' fehlt!");
}

// The check runs in screen order 1, 14, 3, 4. The description, box 15, stays empty in these cases
// and is not reported, so it is optional. The last case leaves out only the name, which is still
// found when the later fields are filled.
INSTANTIATE_TEST_SUITE_P(Order, RecipeRequired,
                         ::testing::Values(MissingCase{{}, "Name", 1},
                                           MissingCase{{1}, "Rezeptname", 14},
                                           MissingCase{{1, 14}, "Dateikennung", 3},
                                           MissingCase{{1, 14, 3}, "Steuerdatei", 4},
                                           MissingCase{{14, 3, 4}, "Name", 1}));

TEST_F(RecipeFixture, EnglishLabelsInTheMissingFieldMessage) {
  lcid = 1033;
  // The definition ends behind the file id, so the control file is the first required field
  // without a value.
  document.SetText("$O5 R1 \"\" N1 \"\" RZ #\r\n");
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  OnModal("FDODivRezept", [](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Recipe Object");
    EXPECT_EQ(d.Get<CommandButton>("cmdDefinieren").Caption(), "De&fine ...");
    EXPECT_EQ(d.Get<CheckBox>({"chkDO", 5}).Caption(), "Auto&matic Load");
    EXPECT_EQ(d.Get<platform::Frame>({"fraDO", 5}).Caption(), "Bit Number");
    // OK is refused and the dialog stays open, which is why Cancel can still be clicked.
    d.Click("cmdOk").Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  EXPECT_EQ(runtime.MessageBoxes().at(0).request.text,
            "Input parameter 'Control File' is missing!");
}

struct ControlFileCase {
  const char* token;  // the Steuerdatei field in the document
  const char* box;    // what the box shows
};

class ControlFileField : public RecipeFixture,
                         public ::testing::WithParamInterface<ControlFileCase> {};

TEST_P(ControlFileField, ShowsTheTextBeforeTheFirstDot) {
  document.SetText(std::string("$O5 R1 \"\" N1 \"\" RZ ") + GetParam().token + " #\r\n");
  OnModal("FDODivRezept", [](FormDriver& d) {
    EXPECT_EQ(BoxText(d, 4), GetParam().box);
    // The button is available exactly when the box shows a text, also directly after loading.
    EXPECT_EQ(DefineAvailable(d), std::string(GetParam().box).size() > 0);
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
}

// "a.b.rct" is cut at the first dot, not at the ending. "abcdefghi.rct" has 13 characters, one
// more than the field's 12, and leaves the box empty.
INSTANTIATE_TEST_SUITE_P(
    Tokens, ControlFileField,
    ::testing::Values(ControlFileCase{"Sorte1.rct", "Sorte1"}, ControlFileCase{"a.b.rct", "a"},
                      ControlFileCase{"Sorte1", "Sorte1"}, ControlFileCase{".rct", ""},
                      ControlFileCase{"abcdefghi.rct", ""}, ControlFileCase{"", ""}));

TEST_F(RecipeFixture, ADottedNameIsWrittenWithTheExtensionAndReadsBackShort) {
  document.SetText("$O5 R1 \"\" N1 \"\" RZ Sorte1.rct #\r\n");
  OnModal("FDODivRezept", [](FormDriver& d) {
    // Typing after Focus replaces the old "Sorte1". The ending is added to the whole "a.b", but
    // reading cuts at the first dot, so the box later shows only "a".
    d.Focus({"txtDO", 4}).Type("a.b");
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  // The bit numbers missing in the document were read as 0 and are written as 0; only a cleared
  // box becomes 1.
  EXPECT_EQ(Text(), "$O5 R1 \"\" N1 \"\" RZ a.b.rct \"\" 0 \"\" 0 \"\" 0 \"\" 0 0 #\r\n");
  OnModal("FDODivRezept", [](FormDriver& d) {
    EXPECT_EQ(BoxText(d, 4), "a");
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
}

class ControlFileToken : public RecipeFixture, public ::testing::WithParamInterface<const char*> {};

// An unchanged OK writes the control file token back as it was read, whatever its length up to
// the field's width; the ".rct" ending is never cut.
TEST_P(ControlFileToken, IsWrittenBackAsReadByAnUnchangedOk) {
  const std::string definition =
      std::string("$O5 R1 \"\" N1 \"\" RZ ") + GetParam() + " \"\" 0 \"\" 0 \"\" 0 \"\" 0 0 #\r\n";
  for (int format : {0, 1, 2}) {
    objectFormat = format;
    document.SetText(definition);
    OnModal("FDODivRezept", [](FormDriver& d) { d.Click("cmdOk"); });
    EditAt(0, 0);
    // The second round starts from the text the first one wrote, so a token that is altered only
    // on rereading is noticed too.
    OnModal("FDODivRezept", [](FormDriver& d) { d.Click("cmdOk"); });
    EditAt(0, 0);
    const std::string text = Text();
    // The blanks on both sides matter: "ABCDEFGHI" must not be found inside "ABCDEFGHI.rct".
    EXPECT_NE(text.find(std::string(" ") + GetParam() + " "), std::string::npos)
        << format << ": " << text;
  }
}

// The box shows only the part before the dot, so a token rebuilt from it would turn "Sorte1.txt"
// into "Sorte1.rct" and give "abc" an ending.
INSTANTIATE_TEST_SUITE_P(Tokens, ControlFileToken,
                         ::testing::Values("ABCDEFGHIJ.r", "ABCDEFGHI", "ABCDEFGHIJKL", "abc",
                                           "Sorte1.txt", "Sorte1.RCT", "a.b.rct", "ABCDEFGH.rct"));

TEST_F(RecipeFixture, AChangedControlFileBoxIsWrittenWithTheWholeExtension) {
  document.SetText("$O5 R1 \"\" N1 \"\" RZ ABCDEFGHIJ.r #\r\n");
  OnModal("FDODivRezept", [](FormDriver& d) {
    EXPECT_EQ(BoxText(d, 4), "ABCDEFGHIJ");
    // With 11 characters and the ending the token would need 15 places. The field has 12, so the
    // name is cut to 8 and ".rct" stays whole.
    d.Get<platform::TextBox>({"txtDO", 4}).SetText("ABCDEFGHIJK");
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "$O5 R1 \"\" N1 \"\" RZ ABCDEFGH.rct \"\" 0 \"\" 0 \"\" 0 \"\" 0 0 #\r\n");
  OnModal("FDODivRezept", [](FormDriver& d) {
    d.Focus({"txtDO", 4}).Type("Neu");
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "$O5 R1 \"\" N1 \"\" RZ Neu.rct \"\" 0 \"\" 0 \"\" 0 \"\" 0 0 #\r\n");
}

TEST_F(RecipeFixture, BitNumbersReadWithDefaultZeroAndAreWrittenAsTyped) {
  // The definition ends behind the control file: empty triggers, bits 0, not loaded.
  document.SetText("$O5 R1 \"\" N1 \"\" RZ S.rct #\r\n");
  OnModal("FDODivRezept", [](FormDriver& d) {
    for (int box : {6, 8, 10, 12})
      EXPECT_EQ(BoxText(d, box), "") << box;
    for (int box : {7, 9, 11, 13})
      EXPECT_EQ(BoxText(d, box), "0") << box;
    EXPECT_EQ(d.Get<CheckBox>({"chkDO", 5}).Value(), 0);
    // 45 is written as typed, yet reads back as 0 below, whereas the 31 in RecipeGolden survives
    // the round trip.
    d.Focus({"txtDO", 7}).Type("45");
    d.Focus({"txtDO", 9}).Key(platform::keys::kDelete);
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "$O5 R1 \"\" N1 \"\" RZ S.rct \"\" 45 \"\" 1 \"\" 0 \"\" 0 0 #\r\n");
  OnModal("FDODivRezept", [](FormDriver& d) {
    EXPECT_EQ(BoxText(d, 7), "0");
    EXPECT_EQ(BoxText(d, 9), "1");
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
}

TEST_F(RecipeFixture, TheDefineButtonFollowsTheControlFileBox) {
  document.SetText("\r\n");
  OnModal("FDOneu", ChooseRecipe);
  OnModal("FDODivRezept", [](FormDriver& d) {
    EXPECT_FALSE(DefineAvailable(d));
    d.Type({"txtDO", 4}, "S");
    EXPECT_TRUE(DefineAvailable(d));
    // Backspace removes the only character, so the button must follow each change of the box and
    // not just the first.
    d.Key(platform::keys::kBack);
    EXPECT_FALSE(DefineAvailable(d));
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
}

TEST_F(RecipeFixture, TheCheckBoxLeavesTheChangeFlagAlone) {
  document.SetText("$O5 R1 \"\" N1 \"\" RZ S.rct #\r\n");
  OnModal("FDODivRezept", [](FormDriver& d) {
    d.Tick({"chkDO", 5}, true);
    EXPECT_FALSE(DialogOf(d).mbGeaendert);
    d.Tick({"chkDO", 5}, false);
    EXPECT_FALSE(DialogOf(d).mbGeaendert);
    // The counter-check: typing into a box does set the flag, so the two checks above are not
    // passing on a flag that never changes.
    d.Type({"txtDO", 12}, "T");
    EXPECT_TRUE(DialogOf(d).mbGeaendert);
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
}

TEST_F(RecipeFixture, InsertCountsUpTheNameOnly) {
  document.SetText("\r\n");
  OnModal("FDOneu", ChooseRecipe);
  OnModal("FDODivRezept", [](FormDriver& d) {
    Recipe r;
    r.name = "Rez09";
    r.recipeName = "Sorte1";
    TypeRecipe(d, r);
    // Writes the object to the document and keeps the dialog open for the next one. Counting up
    // carries over and keeps the digits: "09" becomes "10".
    d.Click("cmdEinfügen");
    EXPECT_EQ(BoxText(d, 1), "Rez10");
    EXPECT_EQ(BoxText(d, 14), "Sorte1");
    EXPECT_EQ(BoxText(d, 4), "Sorte1");
    EXPECT_EQ(d.form().ActiveControl(), &d.Get<TextBox>({"txtDO", 1}));
    // Cancel drops only the prepared "Rez10"; the "Rez09" already inserted stays in the text.
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  Recipe r;
  r.name = "Rez09";
  EXPECT_EQ(Text(), Golden(1, r) + "\r\n");
}

TEST_F(RecipeFixture, HelpTopicsOfTheFields) {
  document.SetText("$O5 R1 \"\" N1 \"\" RZ S.rct #\r\n");
  OnModal("FDODivRezept", [](FormDriver& d) {
    // Asks for the topic of the dialog itself, 1610, ahead of the eight topics asked for with F1.
    d.Click("cmdHilfe");
    for (const platform::ControlRef& ref : std::vector<platform::ControlRef>{{"txtDO", 14},
                                                                             {"txtDO", 15},
                                                                             {"txtDO", 3},
                                                                             {"txtDO", 4},
                                                                             {"chkDO", 5},
                                                                             {"txtDO", 7},
                                                                             {"txtDO", 12},
                                                                             {"cmdDefinieren"}}) {
      d.Focus(ref).F1();
    }
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  std::vector<int> topics;
  for (const auto& request : runtime.HelpRecord().Requests())
    topics.push_back(request.topic);
  // The order is that of the requests. 3050 appears twice because the define button shares the
  // topic of the control file box.
  EXPECT_EQ(topics, (std::vector<int>{1610, 3047, 3048, 3049, 3050, 3052, 3053, 3055, 3050}));
}

TEST_F(RecipeFixture, TabOrderFollowsTheScreenWithTheDefineButtonLast) {
  // Takes the form from the table without opening it. The pointer cast gives nullptr for another
  // type, which the next line catches before the pointer is used.
  auto* form = dynamic_cast<ObjectDialogForm*>(table.gfrmDialog[4][0]);
  ASSERT_NE(form, nullptr);
  std::vector<platform::Control*> controls = form->Controls();
  // A stable sort keeps controls with equal tab indexes in the form's own order, so the result
  // does not vary.
  std::stable_sort(controls.begin(), controls.end(),
                   [](const auto* a, const auto* b) { return a->TabIndex() < b->TabIndex(); });
  std::vector<std::string> order;
  for (const platform::Control* control : controls) {
    // Controls that cannot take the focus have no place in the tab order.
    if (control->IsFocusable())
      order.push_back(control->Ref().ToString());
  }
  const std::vector<std::string> expected = {
      "txtDO(1)",       "txtDO(14)",    "txtDO(15)",    "txtDO(3)",  "txtDO(4)",
      "chkDO(5)",       "txtDO(6)",     "txtDO(7)",     "txtDO(8)",  "txtDO(9)",
      "txtDO(10)",      "txtDO(11)",    "txtDO(12)",    "txtDO(13)", "txtDO(2)",
      "cmdOk",          "cmdEinfügen",  "cmdAbbrechen", "cmdHilfe",  "optDOStatus(1)",
      "optDOStatus(2)", "cmdDefinieren"};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(form->Tag(), "1060");
  EXPECT_EQ(form->HelpContextId(), 1610);
  // Ties the dialog to the definitions that start with "$O5".
  EXPECT_EQ(form->TypeCodes(), std::vector<std::string_view>{"O5"});
}

}  // namespace
}  // namespace ve::definitions::dialogs
