// The object dialog engine on tables of the kinds the later dialogs use: head B with the
// interface field and its preset, combos with resource ranges, a literal, a check box, further
// count-ups and hooks.

#include <gtest/gtest.h>

#include <string>

#include "definitions/dialogs/object_dialog_form.h"
#include "definitions/input_helpers.h"
#include "dialog_fixture.h"

namespace ve::definitions::dialogs {
namespace {

using platform::ComboBox;
using platform::FormDriver;
using platform::kNoIndex;
using platform::TextBox;

// A standard structure: head B, address, line break, count, access mode, scan cycle.
DialogSpec Structure() {
  DialogSpec spec;
  spec.head = Head::kB;
  spec.rows = {Quoted(4, 98).Label(1103).Keys("?").MultiLine(), LineBreak(),
               Integer(5, 5, 1, "1", 0, 32767).Label(1107).Keys("9"),
               Combo(6, 1, 2, "2", 0, 3).Label(1108).Items(3430, 4),
               Integer(7, 3, 1, "1", 0, 999).Label(1102).Keys("9")};
  spec.comboSetsChanged = true;
  return spec;
}

// A direct digital variable: head B, address, bit number, a reserved literal, access mode,
// scan cycle, and a check box of its own that decides whether Insert counts the bit up.
DialogSpec DirectDigital() {
  DialogSpec spec;
  spec.head = Head::kB;
  spec.rows = {Quoted(4, 98).Label(1103).Keys("?"),
               Integer(5, 2, 0, "0", 0, 15).Label(1110).Keys("9"), Literal("0 ", "0", 0, 0),
               Combo(6, 1, 2, "2", 0, 3).Label(1108).Items(3430, 4),
               Integer(7, 3, 1, "1", 0, 999).Label(1102).Keys("9")};
  spec.hooks.build = [](ObjectDialogForm& form) {
    auto& check = form.Add<platform::CheckBox>("chkEinfügen");
    check.SetTag("1212");
    check.SetValue(platform::CheckBox::kChecked);
  };
  spec.hooks.fieldsLayout = [](const ObjectDialogForm& form) {
    std::vector<platform::LayoutItem> items;
    for (int index : {1, 3, 4, 5, 6, 7, 2})
      items.push_back(form.FieldItem({index == 3 || index == 6 ? "cboDO" : "txtDO", index}));
    items.push_back(platform::Ctl("chkEinfügen"));
    return items;
  };
  spec.hooks.countUp = [](ObjectDialogForm& form) {
    if (form.Get<platform::CheckBox>("chkEinfügen").Value() == platform::CheckBox::kUnchecked)
      return;
    TextBox& bit = form.Box(5);
    const std::string next = NameHochzaehlen(bit.Text());
    bit.SetText(next == "16" ? "0" : next);
  };
  return spec;
}

// A word variable with two codes: the check box chkDO decides which one is written.
DialogSpec Word() {
  DialogSpec spec;
  spec.rows = {Required(3, 32).Label(1135).Keys("a"),
               Integer(4, 5, 0, "0", 0, 32767).Label(1112).Keys("9").CountUp()};
  spec.hooks.build = [](ObjectDialogForm& form) {
    auto& check = form.Add<platform::CheckBox>("chkDO");
    check.SetTag("1156");
    check.SetVisible(false);
  };
  spec.hooks.beforeRead = [](ObjectDialogForm& form) {
    auto& check = form.Get<platform::CheckBox>("chkDO");
    check.SetVisible(true);
    const std::string& text = form.Exchange()->gsDefinition;
    check.SetValue(text.size() > 2 && text[2] == '8' ? platform::CheckBox::kChecked
                                                     : platform::CheckBox::kUnchecked);
  };
  spec.hooks.typeCode = [](const ObjectDialogForm& form) {
    return form.Get<platform::CheckBox>("chkDO").Value() == platform::CheckBox::kUnchecked
               ? std::string("V1")
               : std::string("V8");
  };
  spec.hooks.fieldsLayout = [](const ObjectDialogForm& form) {
    return std::vector<platform::LayoutItem>{
        form.FieldItem({"txtDO", 1}), form.FieldItem({"txtDO", 3}), form.FieldItem({"txtDO", 4}),
        platform::Ctl("chkDO"), form.FieldItem({"txtDO", 2})};
  };
  return spec;
}

// Addresses on the pages of a tabbed control, one line each: the shape of a multiplex
// structure, with four addresses.
DialogSpec Addresses() {
  DialogSpec spec;
  spec.head = Head::kB;
  spec.rows = {Required(4, 32).Label(1113).Keys("a")};
  for (int k = 0; k < 4; ++k) {
    FieldRow address = Quoted(0, 98).Keys("?").MultiLine();
    address.In({"txtDO16", k}).Inside({"tabAdresse", kNoIndex}, k);
    spec.rows.push_back(LineBreak());
    spec.rows.push_back(std::move(address));
  }
  spec.rows.push_back(Integer(5, 5, 1, "1", 0, 32767).Label(1107).Keys("9"));
  spec.hooks.containers = [](ObjectDialogForm& form) {
    auto& tabs = form.Add<platform::TabbedPages>("tabAdresse", platform::kNoIndex,
                                                 &form.Get<platform::Frame>({"fraDO", 1}));
    tabs.SetTabs(4);
    for (int k = 0; k < 4; ++k)
      tabs.SetTabCaption(k, std::to_string(k));
  };
  spec.hooks.fieldsLayout = [](const ObjectDialogForm& form) {
    std::vector<platform::LayoutItem> pages;
    for (int k = 0; k < 4; ++k)
      pages.push_back(platform::Page(k, {form.FieldItem({"txtDO16", k})}));
    return std::vector<platform::LayoutItem>{form.FieldItem({"txtDO", 1}),
                                             form.FieldItem({"cboDO", 3}),
                                             platform::Tabs("tabAdresse", std::move(pages)),
                                             form.FieldItem({"txtDO", 4}),
                                             form.FieldItem({"txtDO", 5}),
                                             form.FieldItem({"txtDO", 2})};
  };
  return spec;
}

class EngineFixture : public DialogFixture {
 protected:
  // Shows the described dialog on the definition, which stands selected above an empty line of
  // the document; a header alone is a new object that goes in at the empty line.
  void Edit(const DialogForm& form, DialogSpec spec, const std::string& definition,
            platform::HeadlessRuntime::Script script) {
    dialog = std::make_unique<ObjectDialogForm>(form, std::move(spec), environment);
    const bool isNew = definition.size() <= 4;
    document.SetText((isNew ? "" : definition + "\r\n") + "\r\nEnde\r\n");
    document.SetCaretPos(0, 0);
    MarkiereDefinition(exchange, document);
    ASSERT_EQ(exchange.giAuswahl, isNew ? Auswahl::kEmptyLine : Auswahl::kDefinition);
    exchange.gsDefinition = definition;
    exchange.giPosition = 4;
    exchange.goDokument = &document;
    OnModal(std::string(form.name), std::move(script));
    dialog->ShowModal(exchange);
  }

  // The document up to the empty line.
  std::string Written() const { return Text().substr(0, Text().find("\r\nEnde") + 2); }

  std::unique_ptr<ObjectDialogForm> dialog;
  const DialogForm structure{"FDOTrbStandard", 1024, 1110, {"T0"}};
  const DialogForm digital{"FDOExtDigital", 1048, 1710, {"E0"}};
  const DialogForm word{"FDOVarWort", 1046, 1220, {"V1", "V8"}};
  const DialogForm multiplex{"FDOTrbMultiplex", 1023, 1140, {"T5"}};
};

// The interface is read whenever the definition holds fields, so a Name that falls back to its
// default does not shift the fields behind it.
TEST_F(EngineFixture, HeadBReadsTheInterfaceBehindAnOverlongName) {
  const std::string name(33, 'N');
  Edit(structure, Structure(), "$T0 " + name + " \"Kesselhaus\" 3 \"A100\"\r\n 20 1 5 #",
       [](FormDriver& d) {
         EXPECT_EQ(d.Get<TextBox>({"txtDO", 1}).Text(), "");
         EXPECT_EQ(d.Get<TextBox>({"txtDO", 2}).Text(), "Kesselhaus");
         EXPECT_EQ(d.Get<ComboBox>({"cboDO", 3}).ListIndex(), 1);
         EXPECT_EQ(d.Get<TextBox>({"txtDO", 4}).Text(), "A100");
         EXPECT_EQ(d.Get<TextBox>({"txtDO", 5}).Text(), "20");
         EXPECT_EQ(d.Get<ComboBox>({"cboDO", 6}).ListIndex(), 1);
         EXPECT_EQ(d.Get<TextBox>({"txtDO", 7}).Text(), "5");
         d.Type({"txtDO", 1}, "K1").Click("cmdOk");
       });
  EXPECT_EQ(Written(), "$T0 K1 \"Kesselhaus\" 3 \"A100\" 20 1 5 #\r\n\r\n");
}

struct PresetCase {
  const char* name;
  const char* definition;
  int preset;
  int shownItem;
  bool enabled;
  const char* written;
};

class InterfacePreset : public EngineFixture, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(InterfacePreset, AppliesToTheCombo) {
  const PresetCase& c = GetParam();
  editorInterface = c.preset;
  Edit(structure, Structure(), c.definition, [&c](FormDriver& d) {
    const auto& combo = d.Get<ComboBox>({"cboDO", 3});
    EXPECT_EQ(combo.ListCount(), 6);
    EXPECT_EQ(combo.List(1), "Universal  1");
    EXPECT_EQ(combo.ListIndex(), c.shownItem);
    EXPECT_EQ(combo.Enabled(), c.enabled);
    if (d.Get<TextBox>({"txtDO", 1}).Text().empty())
      d.Type({"txtDO", 1}, "K1");
    d.Click("cmdOk");
  });
  EXPECT_EQ(Written(), std::string(c.written) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InterfacePreset,
    ::testing::Values(
        PresetCase{"NewWithPreset", "$T0 ", 2, 2, false, "$T0 K1 \"\" 4 \"\" 1 2 1 #\r\n"},
        PresetCase{"NewWithoutPreset", "$T0 ", -1, -1, true, "$T0 K1 \"\" 0 \"\" 1 2 1 #\r\n"},
        PresetCase{"ReadOverPreset", "$T0 K1 \"\" 5 \"\" 1 2 1 #", 2, 3, false,
                   "$T0 K1 \"\" 5 \"\" 1 2 1 #\r\n"},
        PresetCase{"CodeWithoutItem", "$T0 K1 \"\" 2 \"\" 1 2 1 #", -1, 0, true,
                   "$T0 K1 \"\" 0 \"\" 1 2 1 #\r\n"}),
    [](const ::testing::TestParamInfo<PresetCase>& param) { return param.param.name; });

TEST_F(EngineFixture, ComboChoiceSetsTheChangeFlagWhereTheTableSaysSo) {
  Edit(structure, Structure(), "$T0 K1 \"\" 0 \"\" 1 7 1 #", [](FormDriver& d) {
    auto& form = dynamic_cast<ObjectDialogForm&>(d.form());
    EXPECT_EQ(d.Get<ComboBox>({"cboDO", 6}).ListIndex(), 2);  // out of range: the default
    EXPECT_EQ(d.Get<ComboBox>({"cboDO", 6}).List(2), "Kombiniert");
    EXPECT_FALSE(form.mbGeaendert);
    d.Pick({"cboDO", 6}, 0);
    EXPECT_TRUE(form.mbGeaendert);
    d.Click("cmdOk");
  });
  EXPECT_EQ(Written(), "$T0 K1 \"\" 0 \"\" 1 0 1 #\r\n\r\n");
}

TEST_F(EngineFixture, FormattedStructureKeepsItsColumns) {
  objectFormat = 0;
  Edit(structure, Structure(), "$T0 Kessel1 \"Kesselhaus\" 3 \"A100\" 20 2 1 #",
       [](FormDriver& d) { d.Click("cmdOk"); });
  EXPECT_EQ(Written(), "$T0 Kessel1" + Blanks(26) + "\"Kesselhaus\"" + Blanks(19) + "3 \"A100\"" +
                           Blanks(95) + "\r\n" + Blanks(23) + "20" + Blanks(4) + "2 1   #\r\n\r\n");
}

TEST_F(EngineFixture, LiteralIsSkippedWhenReadingAndWrittenAsItStands) {
  Edit(digital, DirectDigital(), "$E0 Ventil07 \"Zuluft\" 0 \"E 4.0\" 15 7 2 1 #",
       [](FormDriver& d) {
         EXPECT_EQ(d.Get<TextBox>({"txtDO", 5}).Text(), "15");
         EXPECT_EQ(d.Get<ComboBox>({"cboDO", 6}).ListIndex(), 2);
         EXPECT_EQ(d.Get<TextBox>({"txtDO", 7}).Text(), "1");
         d.Click("cmdEinfügen");
         EXPECT_EQ(d.Get<TextBox>({"txtDO", 1}).Text(), "Ventil08");
         EXPECT_EQ(d.Get<TextBox>({"txtDO", 5}).Text(), "0");
         d.Tick("chkEinfügen", false).Click("cmdEinfügen");
         EXPECT_EQ(d.Get<TextBox>({"txtDO", 5}).Text(), "0");
         d.Click("cmdAbbrechen");
       });
  EXPECT_EQ(Written(),
            "$E0 Ventil07 \"Zuluft\" 0 \"E 4.0\" 15 0 2 1 #\r\n"
            "$E0 Ventil08 \"Zuluft\" 0 \"E 4.0\" 0 0 2 1 #\r\n\r\n");
}

TEST_F(EngineFixture, HooksChooseTheCodeAndCountFurtherFields) {
  Edit(word, Word(), "$V8 W1 \"\" K1 7 #", [](FormDriver& d) {
    EXPECT_EQ(d.Get<platform::CheckBox>("chkDO").Value(), platform::CheckBox::kChecked);
    d.Click("cmdEinfügen");
    EXPECT_EQ(d.Get<TextBox>({"txtDO", 4}).Text(), "8");
    d.Tick("chkDO", false).Click("cmdOk");
  });
  EXPECT_EQ(Written(), "$V8 W1 \"\" K1 7 #\r\n$V1 W2 \"\" K1 8 #\r\n\r\n");
}

TEST_F(EngineFixture, RequiredFieldsAreReportedInWritingOrder) {
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  Edit(word, Word(), "$V1 ", [](FormDriver& d) {
    d.Type({"txtDO", 1}, "W1").Click("cmdOk");
    EXPECT_EQ(d.form().ActiveControl(), &d.Get<TextBox>({"txtDO", 3}));
    d.Click("cmdAbbrechen");
  });
  EXPECT_EQ(runtime.MessageBoxes().at(0).request.text,
            "Eingabe f\xFCr Parameter 'Struktur' fehlt!");
  EXPECT_EQ(Text(), "\r\nEnde\r\n");
}

TEST_F(EngineFixture, RowsOnTabbedPagesAreReadAndWrittenInOrder) {
  Edit(multiplex, Addresses(), "$T5 M1 \"\" 0 Quelle \"A0\" \"A1\" \"\" \"A3\" 2 #",
       [](FormDriver& d) {
         EXPECT_EQ(d.Get<TextBox>({"txtDO16", 1}).Text(), "A1");
         EXPECT_EQ(d.Get<TextBox>({"txtDO16", 3}).Text(), "A3");
         EXPECT_EQ(d.Get<TextBox>({"txtDO", 5}).Text(), "2");
         d.SelectTab("tabAdresse", 2).Type({"txtDO16", 2}, "A2");
         EXPECT_TRUE(dynamic_cast<ObjectDialogForm&>(d.form()).mbGeaendert);
         d.Click("cmdOk");
       });
  EXPECT_EQ(Written(), "$T5 M1 \"\" 0 Quelle \"A0\" \"A1\" \"A2\" \"A3\" 2 #\r\n\r\n");
}

// A hand-edited value longer than its field's width is shown whole and written back whole.
TEST_F(EngineFixture, OverlongNumbersKeepTheirValueThroughTheDialog) {
  DialogSpec spec;
  spec.rows = {Integer(3, 8, 0, "0", 0, 2147483647).Keys("9"),
               Number(4, 6, "0", "0", -9999999999.99999, 9999999999.99999).Keys("#")};
  Edit(word, std::move(spec), "$V1 W1 \"\" 1.5e9 12345.678901 #", [](FormDriver& d) {
    EXPECT_EQ(d.Get<TextBox>({"txtDO", 3}).Text(), "1500000000");
    EXPECT_EQ(d.Get<TextBox>({"txtDO", 4}).Text(), "12345.678901");
    d.Click("cmdOk");
  });
  EXPECT_EQ(Written(), "$V1 W1 \"\" 1500000000 12345.678901 #\r\n\r\n");
}

TEST_F(EngineFixture, DialogsWithExtraControlsDeclareASoundLayout) {
  for (auto [form, spec] : {std::pair{digital, DirectDigital()}, std::pair{word, Word()},
                            std::pair{structure, Structure()}, std::pair{multiplex, Addresses()}}) {
    ObjectDialogForm built(form, spec, environment);
    EXPECT_EQ(platform::LayoutProblems(built), std::vector<std::string>()) << form.name;
  }
}

}  // namespace
}  // namespace ve::definitions::dialogs
