#pragma once

#include <string>
#include <utility>
#include <vector>

#include "definition_golden.h"
#include "definitions/dialogs/object_dialog_form.h"
#include "dialog_fixture.h"

namespace ve::definitions::dialogs::variable_tests {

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

}  // namespace ve::definitions::dialogs::variable_tests
