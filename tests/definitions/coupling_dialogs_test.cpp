// The coupling dialogs T3 and V7: each definition read and written back in every object
// format, the names counted up on Insert, the required fields in their order, an overlong
// source, and a new coupling structure through the chooser.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "definition_golden.h"
#include "definitions/dialogs/object_dialog_form.h"
#include "dialog_fixture.h"

namespace ve::definitions::dialogs {
namespace {

using platform::ControlRef;
using platform::FormDriver;
using platform::TextBox;

// The cast to a reference throws when the open form is of another class, so a wrong dialog fails
// the test at once.
ObjectDialogForm& DialogOf(FormDriver& d) {
  return dynamic_cast<ObjectDialogForm&>(d.form());
}

// In both coupling dialogs box 1 holds the name and box 2 the comment. The other indexes differ
// between them and come from Coupling::boxes.
const std::string& BoxText(FormDriver& d, int index) {
  return d.Get<TextBox>({"txtDO", index}).Text();
}

// Compares addresses, so exactly this control must be the active one, not merely one with the same
// text.
bool HasFocus(FormDriver& d, int index) {
  return d.form().ActiveControl() == &d.Get<TextBox>({"txtDO", index});
}

// A coupling definition: the boxes holding Name, source, destination and trigger, in that order.
struct Coupling {
  // The form name under which OnModal expects the dialog.
  const char* form;
  const char* code;
  const char* typeName;    // in the chooser
  std::vector<int> boxes;  // Name, source, destination, trigger
};

// The tests pass pointers to these two objects as parameters, so they need static storage. Source
// and trigger sit in different boxes, 4 and 8 here against 3 and 6 in the object dialog.
const Coupling kStructure{"FDOTrbKoppel", "T3", "Koppelstruktur", {1, 4, 5, 8}};
const Coupling kObject{"FDOVarKoppelobjekt", "V7", "Koppelobjekt", {1, 3, 5, 6}};

// The chooser's answer on an empty line: the coupling's type.
platform::HeadlessRuntime::Script Choose(const Coupling& c) {
  // The script keeps a reference to c and runs only later, inside EditAt, so c must outlive that
  // call. Both couplings are globals and do.
  return [&c](FormDriver& d) {
    d.PickText("lstDOGruppe", "Formel / Bedingung");
    d.PickText({"lstDOTyp", 3}, c.typeName).Click("cmdOk");
  };
}

// The definition's text: Name, Kommentar, source, destination, trigger.
std::string Definition(int format, const Coupling& c, const std::vector<std::string>& names,
                       const std::string& comment = "", char status = '$') {
  // Expects four names in the order of Coupling::boxes and puts the comment between the first and
  // the second. The widths matter in format 0 only, where a name takes 33 characters and the
  // quoted comment 31. Status "$" marks an active definition, ";" an inactive one.
  return Golden(format, std::string(1, status) + c.code + " ",
                {Plain(names[0], 32), InQuotes(comment, 28), Plain(names[1], 32),
                 Plain(names[2], 32), Plain(names[3], 32)});
}

using RoundTripParam = std::tuple<const Coupling*, int, int>;

// The parameter holds the coupling, the format the document is in, and the format to write.
class CouplingRoundTrip : public DialogFixture,
                          public ::testing::WithParamInterface<RoundTripParam> {};

TEST_P(CouplingRoundTrip, LoadsEveryFieldAndWritesItBack) {
  const Coupling* c = std::get<0>(GetParam());
  const int from = std::get<1>(GetParam());
  const int to = std::get<2>(GetParam());
  const std::vector<std::string> names = {"K01", "Quelle_1", "Ziel_1", "TR01"};
  // Only the writing format is set here. The format read shows in nothing but the layout of the
  // text, so the dialog has to cope with each layout under each setting.
  objectFormat = to;
  document.SetText(Definition(from, *c, names, "Kopplung A", ';') + "\r\nEnde\r\n");
  // The script is registered before EditAt, which opens the dialog and runs it. The captured names
  // are still alive then.
  OnModal(c->form, [c, &names](FormDriver& d) {
    for (std::size_t k = 0; k < names.size(); ++k)
      EXPECT_EQ(BoxText(d, c->boxes[k]), names[k]) << k;
    EXPECT_EQ(BoxText(d, 2), "Kopplung A");
    // The definition starts with ";", so the dialog must show the second status option, and the
    // text written must start with ";" again.
    EXPECT_TRUE(d.Get<platform::OptionButton>({"optDOStatus", 2}).Value());
    // Filling the boxes must not count as a change by the user. OK writes the definition all the
    // same, which is how it moves from one format to the other.
    EXPECT_FALSE(DialogOf(d).mbGeaendert);
    d.Click("cmdOk");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), Definition(to, *c, names, "Kopplung A", ';') + "\r\nEnde\r\n");
}

INSTANTIATE_TEST_SUITE_P(Couplings, CouplingRoundTrip,
                         ::testing::Combine(::testing::Values(&kStructure, &kObject),
                                            ::testing::Values(0, 1, 2), ::testing::Values(0, 1, 2)),
                         [](const ::testing::TestParamInfo<RoundTripParam>& p) {
                           // Gives names such as T3From0To2.
                           return std::string(std::get<0>(p.param)->code) + "From" +
                                  std::to_string(std::get<1>(p.param)) + "To" +
                                  std::to_string(std::get<2>(p.param));
                         });

TEST_F(DialogFixture, FixedColumnsOfACouplingObject) {
  objectFormat = 0;
  document.SetText("$V7 K1 \"\" Q Z T #\r\n");
  OnModal("FDOVarKoppelobjekt", [](FormDriver& d) { d.Click("cmdOk"); });
  EditAt(0, 0);
  // Spells the columns out without Golden, so that an error in that helper cannot hide here: 32
  // characters and a blank for a name, and 28 characters, two quotes and a blank for the comment.
  EXPECT_EQ(Text(), "$V7 " + Padded("K1", 33) + Padded("\"\"", 31) + Padded("Q", 33) +
                        Padded("Z", 33) + Padded("T", 33) + "#\r\n");
}

// Holds what is typed and what the boxes must show after the first Insert, both in the order of
// Coupling::boxes.
struct CountCase {
  const char* name;
  const Coupling* coupling;
  std::vector<std::string> typed;
  std::vector<std::string> next;
};

class CouplingInsert : public DialogFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CouplingInsert, CountsTheNamesUp) {
  const CountCase& c = GetParam();
  const Coupling& coupling = *c.coupling;
  document.SetText("\r\nEnde\r\n");
  OnModal("FDOneu", Choose(coupling));
  OnModal(coupling.form, [&](FormDriver& d) {
    for (std::size_t k = 0; k < c.typed.size(); ++k)
      d.Type({"txtDO", coupling.boxes[k]}, c.typed[k]);
    // Insert writes the definition and leaves the dialog open with the next names filled in and
    // the focus back on the name.
    d.Click("cmdEinfügen");
    for (std::size_t k = 0; k < c.next.size(); ++k)
      EXPECT_EQ(BoxText(d, coupling.boxes[k]), c.next[k]) << k;
    EXPECT_TRUE(HasFocus(d, 1));
    // The second Insert writes the counted names unchanged. Cancel then closes the dialog without
    // taking back either definition.
    d.Click("cmdEinfügen").Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(),
            Definition(1, coupling, c.typed) + Definition(1, coupling, c.next) + "\r\nEnde\r\n");
}

// Counting keeps leading zeros, K01 to K02, and lets a number grow, KO9 to KO10. A name without
// digits stays as it is. The trigger moves with the structure, T1 to T2, but stays T1 for the
// object even though it ends in a digit.
INSTANTIATE_TEST_SUITE_P(Cases, CouplingInsert,
                         ::testing::Values(CountCase{"StructureMovesAllFour",
                                                     &kStructure,
                                                     {"K01", "S01", "D01", "TR01"},
                                                     {"K02", "S02", "D02", "TR02"}},
                                           CountCase{"ObjectKeepsItsTrigger",
                                                     &kObject,
                                                     {"KO9", "Q9", "Z9", "TRIG"},
                                                     {"KO10", "Q10", "Z10", "TRIG"}},
                                           CountCase{"ObjectTriggerWithDigitsStays",
                                                     &kObject,
                                                     {"KO1", "Q1", "Z1", "T1"},
                                                     {"KO2", "Q2", "Z2", "T1"}},
                                           CountCase{"SourceWithoutDigitsStays",
                                                     &kStructure,
                                                     {"K1", "Quelle", "D1", "T1"},
                                                     {"K2", "Quelle", "D2", "T2"}}),
                         [](const ::testing::TestParamInfo<CountCase>& p) { return p.param.name; });

struct MissingCase {
  const char* name;
  const Coupling* coupling;
  std::vector<std::string> typed;  // Name, source, destination, trigger; "" leaves it empty
  // Index of the txtDO box that must have the focus after the refusal.
  int focused;
  const char* label;
};

class CouplingMissing : public DialogFixture, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(CouplingMissing, NamesTheFirstEmptyFieldAndWritesNothing) {
  const MissingCase& c = GetParam();
  document.SetText("\r\nEnde\r\n");
  // OK and Insert are each refused with a message of their own, so two answers are queued before
  // the dialog opens.
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  OnModal("FDOneu", Choose(*c.coupling));
  OnModal(c.coupling->form, [&c](FormDriver& d) {
    for (std::size_t k = 0; k < c.typed.size(); ++k) {
      if (!c.typed[k].empty())
        d.Type({"txtDO", c.coupling->boxes[k]}, c.typed[k]);
    }
    d.Click("cmdOk");
    // A refused OK leaves the dialog open, so the test can go on to try Insert in the same state.
    EXPECT_TRUE(d.form().Visible());
    EXPECT_TRUE(HasFocus(d, c.focused));
    d.Click("cmdEinfügen");
    // Nothing was inserted, so the name must not have been counted up.
    EXPECT_EQ(BoxText(d, 1), c.typed[0]);
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "\r\nEnde\r\n");
  ASSERT_EQ(runtime.MessageBoxes().size(), 2u);
  for (const auto& box : runtime.MessageBoxes())
    EXPECT_EQ(box.request.text, std::string("Eingabe f\xFCr Parameter '") + c.label + "' fehlt!");
}

// The fields are checked in the order name, source, destination, trigger. With all four empty only
// the name is reported, and with source, destination and trigger empty only the source.
INSTANTIATE_TEST_SUITE_P(
    Cases, CouplingMissing,
    ::testing::Values(
        MissingCase{"StructureName", &kStructure, {"", "", "", ""}, 1, "Name"},
        MissingCase{"StructureSource", &kStructure, {"K1", "", "", ""}, 4, "Quellstruktur"},
        MissingCase{"StructureDestination", &kStructure, {"K1", "S1", "", "T1"}, 5, "Zielstruktur"},
        MissingCase{"StructureTrigger", &kStructure, {"K1", "S1", "D1", ""}, 8, "Trigger"},
        MissingCase{"ObjectSource", &kObject, {"K1", "", "Z1", "T1"}, 3, "Quellobjekt"},
        MissingCase{"ObjectDestination", &kObject, {"K1", "Q1", "", "T1"}, 5, "Zielobjekt"},
        MissingCase{"ObjectTrigger", &kObject, {"K1", "Q1", "Z1", ""}, 6, "Trigger"}),
    [](const ::testing::TestParamInfo<MissingCase>& p) { return p.param.name; });

class CouplingOverlongSource : public DialogFixture,
                               public ::testing::WithParamInterface<const Coupling*> {};

TEST_P(CouplingOverlongSource, LoadsEmptyAndTheOtherNamesFromTheirOwnTokens) {
  const Coupling& c = *GetParam();
  // 33 characters are one more than a name may have.
  document.SetText(std::string("$") + c.code + " K1 \"\" " + std::string(33, 'q') + " Z1 T1 #\r\n");
  OnModal(c.form, [&c](FormDriver& d) {
    EXPECT_EQ(BoxText(d, c.boxes[0]), "K1");
    // The overlong source is dropped as a whole and not cut to 32 characters. It still uses up its
    // token, so Z1 and T1 do not move into the wrong boxes.
    EXPECT_EQ(BoxText(d, c.boxes[1]), "");
    EXPECT_EQ(BoxText(d, c.boxes[2]), "Z1");
    EXPECT_EQ(BoxText(d, c.boxes[3]), "T1");
    // Leaves with Cancel, since OK would find the required source empty.
    d.Click("cmdAbbrechen");
  });
  EditAt(0, 0);
}

INSTANTIATE_TEST_SUITE_P(Couplings, CouplingOverlongSource,
                         ::testing::Values(&kStructure, &kObject),
                         [](const ::testing::TestParamInfo<const Coupling*>& p) {
                           return std::string(p.param->code);
                         });

// The coupling structure from the chooser to the document, then edited again, with the help
// topics of dialog and fields.
TEST_F(DialogFixture, NewCouplingStructureThroughTheChooserAndEditedAgain) {
  document.SetText("Kopf\r\n\r\nEnde\r\n");
  OnModal("FDOneu", [](FormDriver& d) {
    d.PickText("lstDOGruppe", "Formel / Bedingung");
    d.PickText({"lstDOTyp", 3}, "Koppelstruktur");
    d.Click("cmdOk");
  });
  OnModal("FDOTrbKoppel", [](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Koppelstruktur");
    EXPECT_EQ(d.Get<platform::Label>({"lblDO", 4}).Caption(), "&Quellstruktur");
    for (int index : {1, 2, 4, 5, 8})
      EXPECT_EQ(BoxText(d, index), "") << index;
    d.Type({"txtDO", 1}, "K1").Type({"txtDO", 4}, "S1").Type({"txtDO", 5}, "D1");
    d.Type({"txtDO", 8}, "T 1");  // the blank is not taken
    d.Click("cmdOk");
  });
  EditAt(0, 1);
  // The new definition goes in front of the empty line, which stays behind it.
  EXPECT_EQ(Text(), "Kopf\r\n$T3 K1 \"\" S1 D1 T1 #\r\n\r\nEnde\r\n");

  OnModal("FDOTrbKoppel", [](FormDriver& d) {
    d.Click("cmdHilfe");
    d.Focus({"txtDO", 5}).F1();
    // Typing replaces what the box held, so D1 becomes D9 and not D1D9.
    d.Type({"txtDO", 5}, "D9").Click("cmdOk");
  });
  EditAt(0, 1);
  EXPECT_EQ(Text(), "Kopf\r\n$T3 K1 \"\" S1 D9 T1 #\r\n\r\nEnde\r\n");
  using Request = platform::RecordingHelp::Request;
  // The requests come in the order made: the help button asks for the topic of the dialog, F1 for
  // that of the focused box.
  EXPECT_EQ(runtime.HelpRecord().Requests(),
            (std::vector<Request>{{"vareditor.hlp", 1160}, {"vareditor.hlp", 3037}}));
}

TEST_F(DialogFixture, NewCouplingObjectInEnglish) {
  // Set before the chooser opens, so that its lists, the caption and the message all come up in
  // English.
  lcid = 1033;
  document.SetText("\r\n");
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  OnModal("FDOneu", [](FormDriver& d) {
    d.PickText("lstDOGruppe", "Formula");
    d.PickText({"lstDOTyp", 3}, "Link Object").Click("cmdOk");
  });
  OnModal("FDOVarKoppelobjekt", [](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Link Object");
    // Box 5, the destination, is left out on purpose. The first OK is then refused and moves the
    // focus there, and the second one writes the definition.
    d.Type({"txtDO", 1}, "K1").Type({"txtDO", 3}, "Q1").Type({"txtDO", 6}, "T1");
    d.Click("cmdOk");
    EXPECT_TRUE(HasFocus(d, 5));
    d.Type({"txtDO", 5}, "Z1").Click("cmdOk");
  });
  EditAt(0, 0);
  EXPECT_EQ(Text(), "$V7 K1 \"\" Q1 Z1 T1 #\r\n\r\n");
  EXPECT_EQ(runtime.MessageBoxes().at(0).request.text,
            "Input parameter 'Destination Object' is missing!");
}

struct HelpCase {
  const char* form;
  int help;
  // Lists just the boxes that the dialog has: the structure skips 3, 6 and 7, the object skips 4.
  std::vector<std::pair<int, int>> boxes;  // index, help topic
};

TEST_F(DialogFixture, CouplingControlsFollowTheFieldTables) {
  for (const HelpCase& c :
       {HelpCase{"FDOTrbKoppel", 1160, {{1, 3022}, {2, 3018}, {4, 3026}, {5, 3037}, {8, 3032}}},
        HelpCase{
            "FDOVarKoppelobjekt", 1270, {{1, 3022}, {2, 3018}, {3, 3025}, {5, 3036}, {6, 3032}}}}) {
    // An unknown form name throws in at(), while a form of another class gives null and ends the
    // test at the next line.
    auto* form = dynamic_cast<ObjectDialogForm*>(table.dialogs.at(c.form).get());
    ASSERT_NE(form, nullptr) << c.form;
    EXPECT_EQ(form->HelpContextId(), c.help);
    for (const auto& [index, help] : c.boxes) {
      const TextBox& box = form->Box(index);
      EXPECT_EQ(box.HelpContextId(), help) << c.form << " " << index;
      // The same limits that Definition uses as column widths, so a full box still fits its column
      // in format 0.
      EXPECT_EQ(box.MaxLength(), index == 2 ? 28 : 32) << c.form << " " << index;
      EXPECT_EQ(box.Tag(), index == 2 ? "?" : "a") << c.form << " " << index;
      EXPECT_NE(form->Find({"lblDO", index}), nullptr) << c.form << " " << index;
    }
    EXPECT_EQ(form->Find({"cboDO", 3}), nullptr) << c.form;
  }
  // The first index is the one of the lstDOTyp list from which the tests pick both couplings.
  EXPECT_EQ(table.gfrmDialog[3][3]->FormName(), "FDOTrbKoppel");
  EXPECT_EQ(table.gfrmDialog[3][4]->TypeCodes(), std::vector<std::string_view>{"V7"});
}

}  // namespace
}  // namespace ve::definitions::dialogs
