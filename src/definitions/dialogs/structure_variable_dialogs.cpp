#include "definitions/dialogs/structure_variable_dialogs.h"

#include <vector>

#include "definitions/dialogs/object_dialog_form.h"
#include "definitions/dialogs/variable_dialog_parts.h"

namespace ve::definitions::dialogs {
namespace {

using platform::ControlRef;

const ControlRef kName{"txtDO", 1};
const ControlRef kComment{"txtDO", 2};
const ControlRef kStructure{"txtDO", 3};
const ControlRef kOffset{"txtDO", 4};
const ControlRef kCount{"txtDO", 7};

constexpr int kOffsetBox = 4;

// The count-up check boxes of the digital variable.
const ControlRef kCountOffset{"chkEinfügen", 0};
const ControlRef kCountBit{"chkEinfügen", 1};
const std::vector<CountUpBox>& DigitalCountUp() {
  static const std::vector<CountUpBox> boxes = {{kCountOffset, 1211, false},
                                                {kCountBit, 1212, true}};
  return boxes;
}

// The scan cycle of a variable in a structure is the structure's: the field is kept as read and
// written back, but not shown.
FieldRow HiddenScanCycle() {
  return ScanCycleRow(6).Hidden();
}

// Insert moves on by the words the variable takes.
void CountUpBy(DialogSpec& spec, int words) {
  spec.hooks.countUp = [words](ObjectDialogForm& form) { AddToBox(form, kOffsetBox, words); };
}

// Long-word and floating-point variables have the same fields and take two words each.
DialogSpec TwoWordDialog() {
  DialogSpec spec;
  spec.rows = {StructureRow(), DataOffsetRow(), CountRow(7, 5, 0, 32767), HiddenScanCycle(),
               ConversionRow(5)};
  spec.screenOrder = {kName, kStructure, kOffset, kCount, {"txtDO", 5}, kComment};
  CountUpBy(spec, 2);
  return spec;
}

}  // namespace

DialogSpec StructureDigitalDialog() {
  DialogSpec spec;
  spec.rows = {StructureRow(), DataOffsetRow(), BitNumberRow(5), HiddenScanCycle()};
  spec.screenOrder = {kName, kStructure, kOffset, {"txtDO", 5}, kComment};
  spec.hooks.build = [](ObjectDialogForm& form) {
    AddCountUpFrame(form, DigitalCountUp(), kComment);
  };
  spec.hooks.countUp = [](ObjectDialogForm& form) {
    if (Ticked(form, kCountOffset))
      AddToBox(form, kOffsetBox, 1);
    if (!Ticked(form, kCountBit))
      return;
    platform::TextBox& bit = form.Box(5);
    const std::string next = AddLeadingNumbers(bit.Text(), "1");
    if (next == "16") {
      // The word is full: bit 0 of the next word.
      bit.SetText("0");
      AddToBox(form, kOffsetBox, 1);
    } else {
      bit.SetText(next);
    }
  };
  spec.hooks.fieldsLayout = [order = spec.screenOrder](const ObjectDialogForm& form) {
    return FieldsColumn(form, order, {kOffset, {"txtDO", 5}}, CountUpFrameItem(DigitalCountUp()));
  };
  return spec;
}

DialogSpec StructureWordDialog() {
  DialogSpec spec;
  spec.rows = {StructureRow(),    DataOffsetRow(),  CountRow(7, 5, 0, 32767),
               HiddenScanCycle(), ConversionRow(5), RepresentationRow()};
  spec.screenOrder = {kName, kStructure, kOffset, {"cboDO", 8}, kCount, {"txtDO", 5}, kComment};
  AddUnsignedChoiceBeside(spec,
                          {.signedCode = "V1",
                           .unsignedCode = "V8",
                           .noteId = 1157,
                           .enableOnLoad = false,
                           .tabAfter = kComment},
                          kCount);
  spec.hooks.countUp = [](ObjectDialogForm& form) {
    // Whole word: the next word. Low byte: the high byte of the same word. High byte: the low
    // byte of the next word. The signedness of a byte stays.
    platform::ComboBox& representation = form.ComboAt(8);
    switch (const int item = representation.ListIndex()) {
      case 0:
        AddToBox(form, kOffsetBox, 1);
        break;
      case 1:
      case 3:
        representation.SetListIndex(item + 1);
        break;
      case 2:
      case 4:
        representation.SetListIndex(item - 1);
        AddToBox(form, kOffsetBox, 1);
        break;
      default:
        break;
    }
  };
  return spec;
}

DialogSpec StructureLongWordDialog() {
  DialogSpec spec = TwoWordDialog();
  AddUnsignedChoiceBeside(spec,
                          {.signedCode = "V3",
                           .unsignedCode = "V9",
                           .noteId = 1158,
                           .enableOnLoad = false,
                           .tabAfter = {}},
                          kCount);
  return spec;
}

DialogSpec StructureFloatDialog() {
  return TwoWordDialog();
}

DialogSpec StructureBcdDialog() {
  // The count of a BCD variable in a structure is always 1: read as 1 whatever is stored.
  FieldRow count = Integer(7, 4, 1, "1", 1, 1).Help(3006).Keys("9").MaxLength(3).Hidden();
  DialogSpec spec;
  spec.rows = {StructureRow(), DataOffsetRow(), count, HiddenScanCycle(), BcdModeRow(5)};
  spec.screenOrder = {kName, kStructure, kOffset, {"cboDO", 5}, kComment};
  CountUpBy(spec, 1);
  return spec;
}

DialogSpec StructureTextDialog() {
  DialogSpec spec;
  spec.rows = {StructureRow(), DataOffsetRow(), TextLengthRow(5), HiddenScanCycle()};
  spec.screenOrder = {kName, kStructure, kOffset, {"txtDO", 5}, kComment};
  spec.hooks.countUp = [](ObjectDialogForm& form) {
    platform::TextBox& offset = form.Box(kOffsetBox);
    offset.SetText(AddLeadingNumbers(offset.Text(), form.Box(5).Text()));
  };
  return spec;
}

}  // namespace ve::definitions::dialogs
