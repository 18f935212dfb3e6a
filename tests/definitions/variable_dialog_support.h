#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "definition_golden.h"
#include "definitions/dialogs/object_dialog_form.h"
#include "dialog_fixture.h"

// Helpers and table-test steps the object dialog tests share (structures and both variable
// families).
namespace ve::definitions::dialogs::dialog_tests {

using platform::ControlRef;
using platform::FormDriver;

// Controls and what they show: a box its text, a combo the position of its chosen item, a check
// box its value.
using Shown = std::vector<std::pair<ControlRef, std::string>>;

inline std::string ShownIn(const FormDriver& d, const ControlRef& ref) {
  const platform::Control* control = d.form().Find(ref);
  if (const auto* combo = dynamic_cast<const platform::ComboBox*>(control))
    return std::to_string(combo->ListIndex());
  if (const auto* check = dynamic_cast<const platform::CheckBox*>(control))
    return std::to_string(check->Value());
  if (const auto* box = dynamic_cast<const platform::TextBox*>(control))
    return box->Text();
  return "no control " + ref.ToString();
}

inline void ExpectShown(const FormDriver& d, const Shown& shown) {
  for (const auto& [ref, text] : shown)
    EXPECT_EQ(ShownIn(d, ref), text) << ref.ToString();
}

inline ObjectDialogForm& DialogOf(FormDriver& d) {
  return dynamic_cast<ObjectDialogForm&>(d.form());
}

inline bool HasFocus(const FormDriver& d, const ControlRef& ref) {
  return d.form().ActiveControl() == d.form().Find(ref);
}

// Empties a box as the user does: focus (which selects the text) and Delete.
inline void Clear(FormDriver& d, const ControlRef& ref) {
  d.Focus(ref).Key(platform::keys::kDelete);
}

// Head A: Name and Kommentar.
inline std::vector<GoldenField> HeadA(std::string name, std::string comment) {
  return {Plain(std::move(name), 32), InQuotes(std::move(comment), 28)};
}

inline std::vector<GoldenField> Join(std::vector<GoldenField> head,
                                     const std::vector<GoldenField>& rest) {
  head.insert(head.end(), rest.begin(), rest.end());
  return head;
}

// The 1-based column of the first "#" in text.
inline std::size_t EndColumn(const std::string& text) {
  return text.find('#') + 1;
}

// The tab order of the dialog's controls as refs.
inline std::vector<ControlRef> TabOrderOf(const FormDriver& d) {
  std::vector<ControlRef> order;
  for (const platform::Control* control : d.form().TabOrder())
    order.push_back(control->Ref());
  return order;
}

// The fields' controls followed by the button column and the status options.
inline std::vector<ControlRef> WithFrameControls(std::vector<ControlRef> fields,
                                                 const std::vector<ControlRef>& after = {}) {
  for (ControlRef ref :
       {ControlRef("cmdOk"), ControlRef("cmdEinfügen"), ControlRef("cmdAbbrechen"),
        ControlRef("cmdHilfe"), ControlRef("optDOStatus", 1), ControlRef("optDOStatus", 2)})
    fields.push_back(ref);
  fields.insert(fields.end(), after.begin(), after.end());
  return fields;
}

// The chooser's script that picks the type name in list `list` of the group.
inline platform::HeadlessRuntime::Script PickNewObject(std::string group, int list,
                                                       std::string typeName) {
  return [group = std::move(group), list, typeName = std::move(typeName)](FormDriver& d) {
    d.PickText("lstDOGruppe", group);
    d.PickText({"lstDOTyp", list}, typeName).Click("cmdOk");
  };
}

// The steps of the table tests that both variable families run with their own cases.

// A type name of the chooser, its dialog, the dialog's caption and the code written.
struct ChooserCase {
  const char* typeName;
  const char* form;
  const char* caption;
  const char* code;
};

// A definition of one type, its fields in golden form, and what the controls show of it.
struct VariableCase {
  const char* name;
  const char* form;
  std::string header;
  std::vector<GoldenField> fields;
  Shown shown;
};
// A case, the format it is read in and the format it is written in.
using RoundTripParam = std::tuple<VariableCase, int, int>;

inline std::string RoundTripName(const ::testing::TestParamInfo<RoundTripParam>& p) {
  return std::string(std::get<0>(p.param).name) + "From" + std::to_string(std::get<1>(p.param)) +
         "To" + std::to_string(std::get<2>(p.param));
}

// A definition as users write it in the single-line formats, with the form that edits it, and
// the format it is written in.
using ExampleParam = std::tuple<std::pair<const char*, const char*>, int>;

// A stored value, what the control shows of it and what OK writes.
struct ReadCase {
  const char* form;
  const char* stored;
  ControlRef ref;
  const char* shown;
  const char* written;
};

struct OrderCase {
  const char* form;
  const char* definition;
  std::vector<ControlRef> order;
};

struct CaptionCase {
  std::int32_t lcid;
  const char* form;
  ControlRef ref;  // empty: the form
  const char* caption;
};

// The fields' help topics, F1 pressed in each, and the dialog's topic.
struct HelpCase {
  const char* form;
  const char* definition;
  std::vector<std::pair<ControlRef, int>> fields;
  int dialog;
};

// Form names and type codes of a group's slots in the type table.
using TypeSlots = std::vector<std::pair<const char*, std::vector<std::string_view>>>;

class VariableDialogTest : public DialogFixture {
 protected:
  // The definition in format `from` loads into the controls; OK writes it in format `to`.
  void ExpectRoundTrip(const VariableCase& c, int from, int to) {
    objectFormat = to;
    document.SetText("Kopf\r\n" + Golden(from, c.header, c.fields) + "\r\nEnde\r\n");
    const bool active = c.header[0] == '$';
    OnModal(c.form, [&c, active](FormDriver& d) {
      ExpectShown(d, c.shown);
      EXPECT_TRUE(d.Get<platform::OptionButton>({"optDOStatus", active ? 1 : 2}).Value());
      EXPECT_FALSE(DialogOf(d).mbGeaendert);
      d.Click("cmdOk");
    });
    EditAt(2, 1);
    EXPECT_EQ(Text(), "Kopf\r\n" + Golden(to, c.header, c.fields) + "\r\nEnde\r\n");
    EXPECT_EQ(runtime.FindLoaded(c.form), nullptr);
  }

  // OK writes the definition unchanged in the format.
  void ExpectWrittenBackUnchanged(const char* form, const char* definition, int format) {
    objectFormat = format;
    document.SetText(std::string(definition) + "\r\n");
    OnModal(form, [](FormDriver& d) { d.Click("cmdOk"); });
    EditAt(0, 0);
    EXPECT_EQ(Text(), std::string(definition) + "\r\n");
  }

  // The stored value shows as c.shown; OK writes c.written.
  void ExpectReadAndWritten(const ReadCase& c) {
    document.SetText(std::string(c.stored) + "\r\n");
    OnModal(c.form, [&c](FormDriver& d) {
      EXPECT_EQ(ShownIn(d, c.ref), c.shown);
      d.Click("cmdOk");
    });
    EditAt(0, 0);
    EXPECT_EQ(Text(), std::string(c.written) + "\r\n");
  }

  void ExpectTabOrder(const OrderCase& c) {
    document.SetText(std::string(c.definition) + "\r\n");
    std::vector<ControlRef> order;
    OnModal(c.form, [&order](FormDriver& d) {
      order = TabOrderOf(d);
      d.Click("cmdAbbrechen");
    });
    EditAt(0, 0);
    EXPECT_EQ(order, c.order);
  }

  // The caption of a new object's dialog (header `newObject`) in the case's language.
  void ExpectCaption(const CaptionCase& c, const char* newObject) {
    lcid = c.lcid;
    document.SetText("\r\n");
    std::string caption;
    OnModal(c.form, [&c, &caption](FormDriver& d) {
      caption = c.ref.name.empty() ? d.form().Caption() : d.form().Find(c.ref)->Caption();
      d.Click("cmdAbbrechen");
    });
    DefinitionExchange state;
    state.gsDefinition = newObject;
    state.giPosition = 4;
    state.goDokument = &document;
    table.dialogs.at(c.form)->ShowModal(state);
    EXPECT_EQ(caption, c.caption);
  }

  // F1 in each field opens its topic; the Help button opens the dialog's.
  void ExpectHelpTopics(const HelpCase& c) {
    document.SetText(std::string(c.definition) + "\r\n");
    OnModal(c.form, [&c](FormDriver& d) {
      for (const auto& field : c.fields)
        d.Focus(field.first).F1();
      d.Click("cmdHilfe").Click("cmdAbbrechen");
    });
    EditAt(0, 0);
    using Request = platform::RecordingHelp::Request;
    std::vector<Request> expected;
    for (const auto& field : c.fields)
      expected.push_back({"vareditor.hlp", field.second});
    expected.push_back({"vareditor.hlp", c.dialog});
    EXPECT_EQ(runtime.HelpRecord().Requests(), expected);
  }

  // The group's slots hold the forms; the word and long-word dialogs serve slots 1 and 6, 2
  // and 7 with one instance.
  void ExpectTypeSlots(int group, const TypeSlots& slots) {
    for (std::size_t k = 0; k < slots.size(); ++k) {
      const ObjectDialog* dialog = table.gfrmDialog[group][k];
      ASSERT_NE(dialog, nullptr) << k;
      EXPECT_EQ(dialog->FormName(), slots[k].first) << k;
      EXPECT_EQ(dialog->TypeCodes(), slots[k].second) << k;
    }
    EXPECT_EQ(table.gfrmDialog[group][1], table.gfrmDialog[group][6]);
    EXPECT_EQ(table.gfrmDialog[group][2], table.gfrmDialog[group][7]);
  }
};

template <class Param>
class VariableDialogTableTest : public VariableDialogTest,
                                public ::testing::WithParamInterface<Param> {};

}  // namespace ve::definitions::dialogs::dialog_tests
