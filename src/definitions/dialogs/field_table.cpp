#include "definitions/dialogs/field_table.h"

#include <utility>

namespace ve::definitions::dialogs {
namespace {

FieldRow Field(FieldControl control, platform::ControlRef ref, int kind, int width) {
  FieldRow row;
  row.control = control;
  row.ref = std::move(ref);
  row.kind = kind;
  row.width = width;
  return row;
}

FieldRow Ranged(FieldRow row, FieldValue writeDefault, std::string readDefault, double min,
                double max) {
  row.writeDefault = std::move(writeDefault);
  row.readDefault = std::move(readDefault);
  row.min = min;
  row.max = max;
  return row;
}

}  // namespace

FieldRow Required(int index, int width) {
  return Field(FieldControl::kTextBox, {"txtDO", index}, FieldKind::kRequired, width);
}

FieldRow Quoted(int index, int width) {
  return Field(FieldControl::kTextBox, {"txtDO", index}, FieldKind::kQuoted, width);
}

FieldRow Integer(int index, int width, FieldValue writeDefault, std::string readDefault, double min,
                 double max) {
  return Ranged(Field(FieldControl::kTextBox, {"txtDO", index}, FieldKind::kInteger, width),
                std::move(writeDefault), std::move(readDefault), min, max);
}

FieldRow Number(int index, int width, FieldValue writeDefault, std::string readDefault, double min,
                double max) {
  return Ranged(Field(FieldControl::kTextBox, {"txtDO", index}, FieldKind::kNumber, width),
                std::move(writeDefault), std::move(readDefault), min, max);
}

FieldRow Combo(int index, int width, FieldValue writeDefault, std::string readDefault, double min,
               double max) {
  return Ranged(Field(FieldControl::kComboBox, {"cboDO", index}, FieldKind::kInteger, width),
                std::move(writeDefault), std::move(readDefault), min, max);
}

FieldRow Check(int index, int width, FieldValue writeDefault, std::string readDefault, double min,
               double max) {
  return Ranged(Field(FieldControl::kCheckBox, {"chkDO", index}, FieldKind::kInteger, width),
                std::move(writeDefault), std::move(readDefault), min, max);
}

FieldRow LineBreak() {
  FieldRow row;
  row.row = RowKind::kLineBreak;
  row.kind = FieldKind::kOptional;
  row.width = kLineBreakWidth;
  return row;
}

FieldRow Literal(std::string text, std::string readDefault, double min, double max) {
  FieldRow row = Ranged(Field(FieldControl::kNone, {}, FieldKind::kInteger, 1), FieldValue(),
                        std::move(readDefault), min, max);
  row.row = RowKind::kLiteral;
  row.literal = std::move(text);
  return row;
}

std::vector<FieldRow> HeadRows(Head head) {
  std::vector<FieldRow> rows;
  rows.push_back(Required(1, 32).Label(1125).Help(3022).Keys("a").CountUp());
  rows.push_back(Quoted(2, 28).Label(1122).Help(3018).Keys("?"));
  if (head == Head::kB) {
    FieldRow schnittstelle = Combo(3, 1, 0, "0", 0, 7).Label(1137).Help(3033).Items(3420, 6);
    schnittstelle.interfaceCode = true;
    rows.push_back(std::move(schnittstelle));
  }
  return rows;
}

std::vector<FieldRow> DefinitionFields(const DialogSpec& spec) {
  std::vector<FieldRow> fields = HeadRows(spec.head);
  for (const FieldRow& row : spec.rows) {
    if (row.row != RowKind::kLineBreak)
      fields.push_back(row);
  }
  return fields;
}

}  // namespace ve::definitions::dialogs
