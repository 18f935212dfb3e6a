#include "definitions/dialogs/direct_variable_dialogs.h"

#include <vector>

#include "definitions/definition_syntax.h"
#include "definitions/dialogs/object_dialog_form.h"
#include "definitions/dialogs/variable_dialog_parts.h"
#include "definitions/input_helpers.h"

namespace ve::definitions::dialogs {
namespace {

using platform::ControlRef;

const ControlRef kName{"txtDO", 1};
const ControlRef kComment{"txtDO", 2};
const ControlRef kInterface{"cboDO", 3};
const ControlRef kAddress{"txtDO", 4};
const ControlRef kAttribute{"cboDO", 6};
const ControlRef kScanCycle{"txtDO", 7};
const ControlRef kCount{"txtDO", 9};
const ControlRef kConversion{"txtDO", 10};

// The check box of the digital variable that lets Insert count the bit number up.
const std::vector<CountUpBox>& DigitalCountUp() {
  static const std::vector<CountUpBox> boxes = {{{"chkEinfügen"}, 1212, true}};
  return boxes;
}

FieldRow AddressRow() {
  return Quoted(4, 98).Label(1103).Help(3002).Keys("?").MultiLine();
}

// The one-digit field that holds the byte selection or the BCD mode in other types: any token
// is read and dropped, 0 is written.
FieldRow ReservedRow() {
  return Literal("0 ", "0", 0, 0);
}

FieldRow AttributeRow() {
  return Combo(6, 1, 2, "2", 0, 3).Label(1108).Help(3007).Items(3430, 4);
}

// Long-word and floating-point variables have the same fields.
DialogSpec TwoWordDialog() {
  DialogSpec spec;
  spec.head = Head::kB;
  spec.rows = {AddressRow(),  CountRow(9, 5, 0, 32767), ConversionRow(10),
               ReservedRow(), AttributeRow(),           ScanCycleRow(7)};
  spec.screenOrder = {kName,  kInterface, kAddress,    kAttribute,
                      kCount, kScanCycle, kConversion, kComment};
  return spec;
}

}  // namespace

DialogSpec DirectDigitalDialog() {
  DialogSpec spec;
  spec.head = Head::kB;
  spec.rows = {AddressRow(), BitNumberRow(5), ReservedRow(), AttributeRow(), ScanCycleRow(7)};
  spec.screenOrder = {kName, kInterface, kAddress, {"txtDO", 5}, kAttribute, kScanCycle, kComment};
  spec.hooks.build = [](ObjectDialogForm& form) { AddCountUpFrame(form, DigitalCountUp()); };
  spec.hooks.countUp = [](ObjectDialogForm& form) {
    if (!Ticked(form, DigitalCountUp().front().ref))
      return;
    // The bit just written keeps its number; the box shows the next one, 15 wraps to 0. An
    // empty box has no number to count and stays empty (it is written as 0).
    platform::TextBox& bit = form.Box(5);
    const std::string next = NameHochzaehlen(bit.Text());
    bit.SetText(NumericValue(next) == 16.0 ? "0" : next);
  };
  spec.hooks.fieldsLayout = [order = spec.screenOrder](const ObjectDialogForm& form) {
    return FieldsColumn(form, order, {kScanCycle}, CountUpFrameItem(DigitalCountUp()));
  };
  return spec;
}

DialogSpec DirectWordDialog() {
  DialogSpec spec;
  spec.head = Head::kB;
  spec.rows = {AddressRow(),        CountRow(9, 5, 0, 32767), ConversionRow(10),
               RepresentationRow(), AttributeRow(),           ScanCycleRow(7)};
  spec.screenOrder = {kName,  kInterface, kAddress,    {"cboDO", 8}, kAttribute,
                      kCount, kScanCycle, kConversion, kComment};
  AddUnsignedChoiceBeside(spec,
                          {.signedCode = "E1",
                           .unsignedCode = "E8",
                           .noteId = 1157,
                           .enableOnLoad = true,
                           .tabAfter = {}},
                          kCount);
  return spec;
}

DialogSpec DirectLongWordDialog() {
  DialogSpec spec = TwoWordDialog();
  AddUnsignedChoiceBeside(spec,
                          {.signedCode = "E3",
                           .unsignedCode = "E9",
                           .noteId = 1158,
                           .enableOnLoad = true,
                           .tabAfter = {}},
                          kCount);
  return spec;
}

DialogSpec DirectFloatDialog() {
  return TwoWordDialog();
}

DialogSpec DirectBcdDialog() {
  DialogSpec spec;
  spec.head = Head::kB;
  // The only count that starts at 1.
  spec.rows = {AddressRow(),   CountRow(9, 5, 1, 32767), ConversionRow(10),
               BcdModeRow(11), AttributeRow(),           ScanCycleRow(7)};
  spec.screenOrder = {kName,      kInterface,    kAddress,    kAttribute, kCount,
                      kScanCycle, {"cboDO", 11}, kConversion, kComment};
  return spec;
}

DialogSpec DirectTextDialog() {
  DialogSpec spec;
  spec.head = Head::kB;
  spec.rows = {AddressRow(), TextLengthRow(12), ReservedRow(), AttributeRow(), ScanCycleRow(7)};
  spec.screenOrder = {kName, kInterface, kAddress, kAttribute, {"txtDO", 12}, kScanCycle, kComment};
  return spec;
}

}  // namespace ve::definitions::dialogs
