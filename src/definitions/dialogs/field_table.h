#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/definition_syntax.h"
#include "platform/forms/layout.h"
#include "platform/forms/types.h"

namespace ve::definitions::dialogs {

class ObjectDialogForm;

// What a row of a dialog's field table stands for in the definition.
enum class RowKind {
  kField,      // a field read into and written from a control
  kLineBreak,  // the writer's line-break field; nothing is read
  kLiteral,    // a fixed text the writer appends directly; the reader skips one token
};

// The control that holds a field.
enum class FieldControl { kNone, kTextBox, kComboBox, kCheckBox };

// One row of a dialog's field table: where the field stands in the definition, how the reader
// and writer treat it and which control shows it. Build rows with the functions below, e.g.
//
//   Quoted(3, 98).Label(1117).Help(3012).Keys("?").MultiLine()
struct FieldRow {
  RowKind row = RowKind::kField;
  FieldControl control = FieldControl::kNone;
  platform::ControlRef ref;  // txtDO(i), cboDO(i), chkDO(i) or another array's member
  int kind = FieldKind::kOptional;
  int width = 0;                 // the writer's width, the reader's longest text
  FieldValue writeDefault = "";  // written when the control's value is blank
  std::string readDefault;       // read when the field is missing, too long or out of range
  double min = 0;                // read range of integer and number fields
  double max = 0;
  std::string keyClass;        // the text box's tag for the key filter
  int maxLength = -1;          // what the box takes; -1: the width
  bool visible = true;         // the control and its label
  bool multiLine = false;      // a text box of several lines
  int labelId = 0;             // text id of lblDO(i); 0: no label
  int captionId = 0;           // text id of a check box's own caption
  int helpId = 0;              // the control's help topic
  int itemsFirst = 0;          // text id of a combo's first item
  int itemsCount = 0;          // number of items
  bool countUp = false;        // Insert counts the text's trailing number up
  bool interfaceCode = false;  // the interface field: codes converted to combo items
  std::string literal;         // kLiteral: the text appended
  // Where the control and its label stand, and the page when the container has pages.
  platform::ControlRef container{"fraDO", 1};
  int page = -1;
  // Optional conversions between the text read or written and what the box shows.
  std::function<std::string(const std::string& read)> toBox;
  std::function<std::string(const std::string& box)> fromBox;

  FieldRow& Label(int id) {
    labelId = id;
    return *this;
  }
  FieldRow& Caption(int id) {
    captionId = id;
    return *this;
  }
  FieldRow& Help(int id) {
    helpId = id;
    return *this;
  }
  FieldRow& Keys(std::string keys) {
    keyClass = std::move(keys);
    return *this;
  }
  FieldRow& MaxLength(int length) {
    maxLength = length;
    return *this;
  }
  FieldRow& MultiLine() {
    multiLine = true;
    return *this;
  }
  FieldRow& Hidden() {
    visible = false;
    return *this;
  }
  FieldRow& Items(int first, int count) {
    itemsFirst = first;
    itemsCount = count;
    return *this;
  }
  FieldRow& CountUp(bool on = true) {
    countUp = on;
    return *this;
  }
  // Shows the field in another control than the one the row function names.
  FieldRow& In(platform::ControlRef other) {
    ref = std::move(other);
    return *this;
  }
  // Puts the control (and its label) into another container, made by the containers hook.
  FieldRow& Inside(platform::ControlRef other, int onPage = -1) {
    container = std::move(other);
    page = onPage;
    return *this;
  }
  FieldRow& Convert(std::function<std::string(const std::string&)> read,
                    std::function<std::string(const std::string&)> write) {
    toBox = std::move(read);
    fromBox = std::move(write);
    return *this;
  }

  // The label beside the control: lblDO with the control's index.
  platform::ControlRef LabelRef() const { return {"lblDO", ref.index}; }
  bool HasLabel() const { return labelId != 0; }
  // What the reader accepts at most: the width (1 for a literal's token).
  int ReadLength() const { return width; }
  // The index reported when a required field is blank: the control's index.
  int ErrorIndex() const { return ref.index; }
};

// Rows of text boxes txtDO(index), by field kind. Text defaults are empty.
FieldRow Required(int index, int width);
FieldRow Quoted(int index, int width);
FieldRow Integer(int index, int width, FieldValue writeDefault, std::string readDefault, double min,
                 double max);
FieldRow Number(int index, int width, FieldValue writeDefault, std::string readDefault, double min,
                double max);
// A coded integer field in the drop-down list cboDO(index): the item position is the value.
FieldRow Combo(int index, int width, FieldValue writeDefault, std::string readDefault, double min,
               double max);
// A flag in the check box chkDO(index): its value is the field's value.
FieldRow Check(int index, int width, FieldValue writeDefault, std::string readDefault, double min,
               double max);
FieldRow LineBreak();
// A fixed text the writer appends as it stands; the reader reads one integer token in place of
// it (kind, default and range as given) and drops it.
FieldRow Literal(std::string text, std::string readDefault, double min, double max);

// The head fields every definition begins with: head A is Name and Kommentar, head B adds the
// interface (Schnittstelle).
enum class Head { kA, kB };
std::vector<FieldRow> HeadRows(Head head);

// What a dialog does beyond its table. Every hook is optional.
struct DialogHooks {
  // In the constructor, before the fields' controls: add the containers that rows name besides
  // the fields frame fraDO(1) (a tabbed control, a frame of its own).
  std::function<void(ObjectDialogForm&)> containers;
  // In the constructor, after the table's controls: add further controls (check boxes, labels,
  // buttons) and connect their handlers.
  std::function<void(ObjectDialogForm&)> build;
  // Load: after the combos are filled and the interface preset is applied, before the status
  // and the fields are read.
  std::function<void(ObjectDialogForm&)> beforeRead;
  // Load: after the fields are read, before the change flag is cleared.
  std::function<void(ObjectDialogForm&)> afterRead;
  // The type code to write (a dialog serving two codes chooses one). Default: the first code.
  std::function<std::string(const ObjectDialogForm&)> typeCode;
  // Insert: after a successful write and the table's count-ups, before the Name gets the focus.
  std::function<void(ObjectDialogForm&)> countUp;
  // The layout of the fields frame's contents. Default: every field with its label in screen
  // order.
  std::function<std::vector<platform::LayoutItem>(const ObjectDialogForm&)> fieldsLayout;
};

// One object dialog: its head, the rows after the head in definition order, and its hooks.
struct DialogSpec {
  Head head = Head::kA;
  std::vector<FieldRow> rows;
  // Insert counts the Name up (every dialog but the jump object's).
  bool countUpName = true;
  // Choosing a combo item sets the change flag.
  bool comboSetsChanged = false;
  // The fields' controls top to bottom, which is also the tab order. Empty: definition order.
  std::vector<platform::ControlRef> screenOrder;
  DialogHooks hooks;
};

// The fields of the dialog's definition in definition order: the head and the table's rows
// without line breaks (a literal row stands for the token the reader skips in its place).
std::vector<FieldRow> DefinitionFields(const DialogSpec& spec);

}  // namespace ve::definitions::dialogs
