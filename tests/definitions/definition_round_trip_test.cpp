// Definitions taken through the whole editor as a user takes them: the edit command opens the
// dialog (where a box may be pasted or typed into) and OK writes the definition in one of the
// three layouts; then every line of it selects it, a second edit shows what the first one held
// and writes the same text again, deactivating and activating switch only its header, the
// recipe editor's scan finds it, and the compiler stand-in reads it without a complaint. What
// stands outside the definition stays byte for byte throughout.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "components/dbc/document_compiler.h"
#include "definitions/definition_syntax.h"
#include "definitions/recipe/object_scan.h"
#include "definitions/type_table.h"
#include "editor/editor_window.h"
#include "platform/forms/buttons.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/text_box.h"
#include "platform/headless/form_driver.h"
#include "platform/text/text_control.h"
#include "shell/addin_context.h"
#include "shell/var_editor.h"
#include "support/headless_host.h"

namespace ve::definitions {
namespace {

using platform::ControlRef;
using platform::FormDriver;

// What the user does in a box of the first dialog before OK.
struct Action {
  enum Kind { kPaste, kType, kSelectTab };
  Kind kind;
  ControlRef box;
  std::string text;
};

struct RoundTripCase {
  const char* name;
  std::string document;
  std::int32_t line;  // the definition's header line
  const char* form;
  std::vector<Action> actions;
  // Boxes that the second edit shows otherwise than the first one held them (the rule for line
  // breaks in quoted fields); every other control shows what it held.
  std::vector<std::pair<ControlRef, std::string>> readBack;
  // Longer than a dialog can edit: no dialog, a message, nothing changes.
  bool tooLong = false;
  // OK writes a token otherwise than it stood (a reserved place is written as 0).
  bool rewritesAToken = false;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
  *os << c.name;
}

Action Paste(ControlRef box, std::string text) {
  return {Action::kPaste, std::move(box), std::move(text)};
}
Action Type(std::string text) {
  return {Action::kType, {}, std::move(text)};
}
Action SelectTab(ControlRef tabs, int page) {
  return {Action::kSelectTab, std::move(tabs), std::to_string(page)};
}

std::string Quotes(int count) {
  std::string text;
  for (int k = 0; k < count; ++k)
    text += "\"\" ";
  return text;
}

// Every text box, combo box, check box and option button of the form with its value.
std::vector<std::string> ValuesOf(const platform::Form& form) {
  std::vector<std::string> values;
  for (const platform::Control* control : form.Controls()) {
    std::string value = control->Ref().ToString() + "=";
    if (const auto* box = dynamic_cast<const platform::TextBox*>(control)) {
      value += box->Text();
    } else if (const auto* combo = dynamic_cast<const platform::ComboBox*>(control)) {
      value += std::to_string(combo->ListIndex());
    } else if (const auto* check = dynamic_cast<const platform::CheckBox*>(control)) {
      value += std::to_string(check->Value());
    } else if (const auto* option = dynamic_cast<const platform::OptionButton*>(control)) {
      value += option->Value() ? "1" : "0";
    } else {
      continue;
    }
    values.push_back(std::move(value));
  }
  return values;
}

// What the compiler stand-in made of a document: its reports and the stored values of every
// object in document order (lines left out, so that layouts compare equal).
struct Compiled {
  std::vector<std::string> reports;
  std::int32_t objects = 0;
  std::int32_t formulas = 0;
  std::vector<std::string> stored;

  bool operator==(const Compiled&) const = default;
};

std::string StoredText(const components::StoredValue& value) {
  if (const auto* text = std::get_if<std::string>(&value))
    return '"' + *text + '"';
  if (const auto* number = std::get_if<std::int32_t>(&value))
    return std::to_string(*number);
  if (const auto* real = std::get_if<double>(&value))
    return NumberText(*real);
  return "-";
}

Compiled Compile(const std::string& document) {
  Compiled compiled;
  platform::DatabaseCompiler::Events events;
  events.Error = [&compiled](std::int32_t kind, const std::string& object, std::int32_t code,
                             std::int32_t, std::int32_t, std::int32_t entry) {
    compiled.reports.push_back(std::to_string(kind) + " " + object + " " + std::to_string(code) +
                               " entry " + std::to_string(entry));
  };
  const components::CompileOutcome outcome = components::CompileDocument(document, events);
  compiled.objects = outcome.counts.objects;
  compiled.formulas = outcome.counts.formulas;
  for (const components::CompiledObject& object : outcome.objects) {
    std::string values(object.spec->code);
    for (const components::StoredValue& value : object.values)
      values += " " + StoredText(value);
    compiled.stored.push_back(std::move(values));
  }
  return compiled;
}

std::int32_t LineBreaks(std::string_view text) {
  return static_cast<std::int32_t>(std::count(text.begin(), text.end(), '\n'));
}

const std::string kLong(32800, ' ');

const RoundTripCase kCases[] = {
    {"FormulaPastedWithAnEmptyLine",
     "Kopf\r\n$F0 Formel1 \"Summe\" \"x\" #\r\nEnde\r\n",
     1,
     "FDOForAllgemein",
     {Paste({"txtDO", 3}, "a:=1\r\n\r\nb:=2")},
     {{{"txtDO", 3}, "a:=1\r\nb:=2"}}},
    {"FormulaPastedWithLineFeedsAndTypedOn",
     "$F0 Formel1 \"\" \"x\" #\r\n\r\n$F0 Formel2 \"\" \"y\" #\r\n",
     0,
     "FDOForAllgemein",
     {Paste({"txtDO", 3}, "a:=1\n\n\n"), Type(";b:=2")},
     {{{"txtDO", 3}, "a:=1\r\n ;b:=2"}}},
    {"AddressPastedWithAHeaderLine",
     "$E0 Ventil07 \"Zuluft\" 0 \"E 4.0\" 3 0 2 1 #\r\n",
     0,
     "FDOExtDigital",
     {Paste({"txtDO", 4}, "A\r\n$T0 X")},
     {{{"txtDO", 4}, "A\r\n $T0 X"}}},
    {"ConditionPastedAndTyped",
     "Kopf\r\n\r\n$I0 Bed1 \"\" \"a>1\" \"b:=1\" \"b:=0\" #\r\nEnde\r\n",
     2,
     "FDOForBedingung",
     {Paste({"txtDO", 3}, "a>1\r\n;oder"), Paste({"txtDO", 4}, "\r\n\r\n"), Type("$T1 b:=1"),
      Paste({"txtDO", 5}, "b:=0\r\r\n\r\n")},
     {{{"txtDO", 3}, "a>1\r\n ;oder"},
      {{"txtDO", 4}, "\r\n $T1 b:=1"},
      {{"txtDO", 5}, "b:=0\r\n"}}},
    {"StructureAddressPastedOverSeveralLines",
     "$T0 Kessel1 \"Kesselhaus\" 0 \"A100\" 20 2 1 #\r\nBemerkung\r\n",
     0,
     "FDOTrbStandard",
     {Paste({"txtDO", 4}, "DB1\r\n\r\n\r\nDBW2\r\n;DBW4")},
     {{{"txtDO", 4}, "DB1\r\nDBW2\r\n ;DBW4"}}},
    {"MultiplexAddressPastedOnItsTab",
     "$T5 Multi \"\" 0 Quelle " + Quotes(16) + "1 2 1 Takt #\r\n",
     0,
     "FDOTrbMultiplex",
     {SelectTab({"tabAdresse"}, 7), Paste({"txtDO16", 7}, "X\r\n\r\n;Y")},
     {{{"txtDO16", 7}, "X\r\n ;Y"}}},
    {"AddressOverTwoLinesInTheDocument",
     "$T0 Kessel1 \"\" 0 \"DB1\r\n  DBW2\" 20 2 1 #\r\n",
     0,
     "FDOTrbStandard",
     {},
     {}},
    {"TooLongToEdit",
     "Kopf\r\n$F0 Lang \"Kesselhaus\"\r\n" + kLong + "\"x+1\" #\r\nEnde\r\n",
     1,
     "FDOForAllgemein",
     {},
     {},
     true},
    {"ControlFileTokenOfTwelve",
     "$O5 Rezept1 \"\" Sorte1 \"Sorten\" RZ ABCDEFGHIJ.r \"TrigSp\" 3 \"TrigLd\" 4 \"\" 1 \"\" 1 0 "
     "#\r\n",
     0,
     "FDODivRezept",
     {},
     {}},
    {"ControlFileTokenOfNine",
     "$O5 Rezept1 \"\" Sorte1 \"\" RZ Sorte1234 \"\" 0 \"\" 0 \"\" 0 \"\" 0 1 #\r\n",
     0,
     "FDODivRezept",
     {},
     {}},
    {"ReservedTokenOfADigitalVariable",
     "$E0 Ventil07 \"\" 0 \"E 4.0\" 3 x 2 1 #\r\n",
     0,
     "FDOExtDigital",
     {},
     {},
     false,
     true},
    {"ReservedTokenOfAFloatVariable",
     "$E2 X \"\" 0 \"A\" 1 1 7 2 1 #\r\n",
     0,
     "FDOExtGleitkomma",
     {},
     {},
     false,
     true},
    {"ReservedTokenOfAnUnsignedLongWord",
     "$E9 L \"\" 0 \"B\" 2 1.5 &H1F 0 5 #\r\n",
     0,
     "FDOExtLangwort",
     {},
     {},
     false,
     true},
    {"ReservedTokenOfATextVariable",
     "$E6 Meldung1 \"\" 0 \"C5\" 10 9 2 5 #\r\n",
     0,
     "FDOExtText",
     {},
     {},
     false,
     true},
    {"TextBehindTheHash",
     "Kopf\r\n$F0 Formel1 \"\" \"x+1\" # Rest der Zeile\r\nEnde\r\n",
     1,
     "FDOForAllgemein",
     {},
     {}},
    {"TextBehindTheHashAtTheEnd", "$F0 Formel1 \"\" \"x+1\" #  Rest", 0, "FDOForAllgemein", {}, {}},
    {"LoneCarriageReturns",
     "$F0 A \"\" \"x\" #\r$F0 B \"\" \"y\" #\rText\r$F0 C \"\" \"z\" #\r",
     0,
     "FDOForAllgemein",
     {},
     {}},
};

class DefinitionRoundTrip : public testing::TestWithParam<std::tuple<RoundTripCase, int>> {
 protected:
  void SetUp() override {
    host.RegisterProject("Anlage");
    host.Start("Anlage");
    host.DblClick("VAREditor");
    host.Context().gVarEditor->NewObjectFormat(std::get<1>(GetParam()));
  }
  void TearDown() override {
    if (host.Created())
      host.Terminate();
    host.Runtime().Verify();
  }

  editor::FDOEditor& Editor() { return *host.Context().editor.gfrmEditor; }
  platform::TextControl& Doc() { return Editor().txtDokument(); }
  FormDriver Drive() { return host.Runtime().Drive(Editor()); }

  // Deactivates and activates the lines from `first` over `count` lines: only the header at
  // `header` (an offset in the text) switches.
  void SwitchOffAndOn(std::int32_t first, std::int32_t count, std::size_t header) {
    const std::string before = Doc().GetText();
    Doc().SetCaretPos(0, first);
    Doc().SelectLines(0, count);
    Drive().Menu({"mnuObjekt", 5});
    std::string off = before;
    off[header] = ';';
    EXPECT_EQ(Doc().GetText(), off);
    EXPECT_NE(Compile(Doc().GetText()), Compile(before));
    Doc().SetCaretPos(0, first);
    Doc().SelectLines(0, count);
    Drive().Menu({"mnuObjekt", 4});
    EXPECT_EQ(Doc().GetText(), before);
  }

  // The recipe editor's scan finds the definition under its name, and nothing but definitions.
  void ScannedAs(std::string_view definition, const std::string& name) {
    std::vector<recipe::ObjektEintrag> records;
    recipe::LeseObjektDefinitionen(records, Doc());
    std::string padded = name;
    padded.resize(recipe::kNameLength, ' ');
    int found = 0;
    for (std::size_t k = 0; k < records.size(); ++k) {
      EXPECT_NE(records[k].Name, std::string(recipe::kNameLength, ' '));
      if (records[k].Typ == definition.substr(1, 2) && records[k].Name == padded)
        ++found;
    }
    EXPECT_EQ(found, 1);
  }

  test::HeadlessHost host;
};

TEST_P(DefinitionRoundTrip, ReadsBackTheSameEverywhere) {
  const RoundTripCase& c = std::get<0>(GetParam());
  const std::string& original = c.document;
  const std::size_t header = [&] {
    std::size_t offset = 0;
    for (std::int32_t k = 0; k < c.line; ++k)
      offset = original.find('\n', offset) + 1;
    return offset;
  }();
  const std::size_t hash = original.find('#', header);
  const std::string prefix = original.substr(0, header);
  const std::string suffix = original.substr(hash + 1);
  const Compiled compiledBefore = Compile(original);

  Doc().SetText(original);
  Doc().SetCaretPos(2, c.line);
  if (c.tooLong) {
    host.Runtime().AnswerMessageBox(platform::MsgResult::kOk);
    Drive().Key(platform::keys::kF9);
    ASSERT_EQ(host.Runtime().MessageBoxes().size(), 1u);
    EXPECT_NE(host.Runtime().MessageBoxes().front().request.text.find("32767"), std::string::npos);
    EXPECT_EQ(Doc().GetText(), original);
    SwitchOffAndOn(c.line, LineBreaks(original.substr(header, hash - header)) + 1, header);
    EXPECT_EQ(Compile(Doc().GetText()), compiledBefore);
    return;
  }

  std::vector<std::string> held;
  host.Runtime().OnModal(c.form, [&](FormDriver& d) {
    for (const Action& action : c.actions) {
      if (action.kind == Action::kPaste)
        d.Paste(action.box, action.text);
      else if (action.kind == Action::kSelectTab)
        d.SelectTab(action.box, std::stoi(action.text));
      else
        d.Type(action.text);
    }
    held = ValuesOf(d.form());
    d.Click("cmdOk");
  });
  Drive().Key(platform::keys::kF9);
  EXPECT_TRUE(host.Runtime().MessageBoxes().empty());
  const std::string written = Doc().GetText();

  // Only the definition changed.
  ASSERT_TRUE(written.starts_with(prefix)) << written;
  ASSERT_TRUE(written.ends_with(suffix)) << written;
  ASSERT_GE(written.size(), prefix.size() + suffix.size());
  const std::string definition =
      written.substr(prefix.size(), written.size() - prefix.size() - suffix.size());
  ASSERT_TRUE(definition.ends_with("#")) << definition;
  EXPECT_TRUE(StartsDefinition(definition));
  for (const char* bad : {"\n\r\n", "\n\n", "\n$", "\n;"})
    EXPECT_EQ(definition.find(bad), std::string::npos) << bad << " in " << definition;
  if (c.actions.empty() && !c.rewritesAToken && std::get<1>(GetParam()) == 1 &&
      original.find("\r\n ") == std::string::npos) {
    EXPECT_EQ(written, original);  // unchanged, in the layout it was written in
  }

  // Every line of the definition selects it, with its CR LF when one follows the "#".
  const std::int32_t lines = LineBreaks(definition) + 1;
  const std::string selection = definition + (suffix.starts_with("\r\n") ? "\r\n" : "");
  for (std::int32_t k = c.line; k < c.line + lines; ++k) {
    Doc().SetCaretPos(1, k);
    MarkiereDefinition(host.Context().exchange, Doc());
    std::string selected;
    Doc().GetSelectedText(selected);
    EXPECT_EQ(selected, selection) << "line " << k;
  }

  // A second edit, from the definition's last line, shows what the first one held and writes
  // the same text again.
  std::vector<std::string> expected = held;
  for (const auto& [box, text] : c.readBack) {
    for (std::string& value : expected) {
      if (value.starts_with(box.ToString() + "="))
        value = box.ToString() + "=" + text;
    }
  }
  std::vector<std::string> loaded;
  host.Runtime().OnModal(c.form, [&](FormDriver& d) {
    loaded = ValuesOf(d.form());
    d.Click("cmdOk");
  });
  Doc().SetCaretPos(0, c.line + lines - 1);
  Drive().Key(platform::keys::kF9);
  EXPECT_EQ(loaded, expected);
  EXPECT_EQ(Doc().GetText(), written);

  SwitchOffAndOn(c.line, lines, header);
  ScannedAs(definition, [&] {
    for (const std::string& value : held) {
      if (value.starts_with("txtDO(1)="))
        return value.substr(9);
    }
    return std::string();
  }());

  // The compiler reads the definition as the dialogs do: no complaint, and an unchanged
  // definition keeps its stored values.
  const Compiled compiled = Compile(written);
  EXPECT_TRUE(compiled.reports.empty()) << compiled.reports.front();
  EXPECT_EQ(compiled, Compile(Doc().GetText()));
  if (c.actions.empty()) {
    EXPECT_EQ(compiled, compiledBefore);
  }
  EXPECT_EQ(Doc().GetText(), written);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefinitionRoundTrip,
                         testing::Combine(testing::ValuesIn(kCases), testing::Values(0, 1, 2)),
                         [](const testing::TestParamInfo<std::tuple<RoundTripCase, int>>& param) {
                           return std::string(std::get<0>(param.param).name) + "_Layout" +
                                  std::to_string(std::get<1>(param.param));
                         });

}  // namespace
}  // namespace ve::definitions
