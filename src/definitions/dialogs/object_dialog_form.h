#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "definitions/dialogs/dialog_environment.h"
#include "definitions/dialogs/exchange_form.h"
#include "definitions/dialogs/field_table.h"

namespace ve::definitions::dialogs {

// Message shown when a required field is empty; "@1@" is the field's label without its "&".
inline constexpr int kMissingInputMessage = 2537;

// The object dialog engine: one form built from a field table. It reads the definition of the
// exchange state into its controls when it loads, and writes the controls back as a definition
// into the document on OK and Insert.
//
// Controls: the fields' controls with their labels (lblDO(i) beside the control of index i)
// inside the caption-less frame fraDO(1); the status options optDOStatus(1) "aktiv" and (2)
// "inaktiv" inside fraDO(2); the buttons cmdOk (default), cmdEinfügen, cmdAbbrechen (cancel) and
// cmdHilfe. Captions come from the tags through the string table when the form loads.
class ObjectDialogForm final : public ExchangeForm {
 public:
  ObjectDialogForm(const DialogForm& form, DialogSpec spec, DialogEnvironment environment);

  // ObjectDialog.
  std::vector<std::string_view> TypeCodes() const override { return typeCodes_; }

  // Something was changed since the dialog was loaded.
  bool mbGeaendert = false;

  // Builds the definition from the controls and writes it over the selected definition or at
  // the caret. False, with message 2537 shown and the empty field focused, when a required
  // field is empty; then nothing is written.
  bool SchreibeDefinition();

  // For hooks and tests.
  const DialogSpec& Spec() const { return spec_; }
  // The head rows followed by the dialog's rows, in definition order.
  const std::vector<FieldRow>& Rows() const { return rows_; }
  const DialogEnvironment& Environment() const { return environment_; }
  platform::TextBox& Box(int index) const { return Get<platform::TextBox>({"txtDO", index}); }
  platform::ComboBox& ComboAt(int index) const { return Get<platform::ComboBox>({"cboDO", index}); }
  // The default layout element of one field: its control with its label.
  platform::LayoutItem FieldItem(const platform::ControlRef& control) const;

 private:
  void AddControls();
  void AddField(const FieldRow& row);
  void DeclareLayout();
  std::vector<platform::ControlRef> ScreenOrder() const;
  const FieldRow* RowOf(const platform::ControlRef& control) const;

  void LoadDialog();
  void FillCombos();
  void ReadFields();
  // Appends the rows to exchange.gsDefinition; 0, or the writer's error number.
  int BuildDefinition();
  // Writes exchange.gsDefinition over the selected definition or at the caret; true when the
  // line break behind it was left out (see WriteOverDefinition).
  bool WriteDefinition();
  void ReportMissing(int error);
  void Ok();
  void Insert();
  void CountUp();

  DialogSpec spec_;
  DialogEnvironment environment_;
  std::vector<std::string_view> typeCodes_;
  std::vector<FieldRow> rows_;
};

}  // namespace ve::definitions::dialogs
