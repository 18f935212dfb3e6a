#include "definitions/dialogs/formula_dialogs.h"

namespace ve::definitions::dialogs {
namespace {

// Help topic of the formula and condition texts.
constexpr int kFormulaHelp = 3012;

// A formula text: quoted, on a line of its own, in a box of several lines.
FieldRow FormulaText(int index, int label) {
  return Quoted(index, 98).Label(label).Help(kFormulaHelp).Keys("?").MultiLine();
}

}  // namespace

DialogSpec FormulaDialog() {
  DialogSpec spec;
  spec.rows = {LineBreak(), FormulaText(3, 1117)};
  return spec;
}

DialogSpec ConditionDialog() {
  DialogSpec spec;
  spec.rows = {LineBreak(),          FormulaText(3, 1120), LineBreak(),
               FormulaText(4, 1134), LineBreak(),          FormulaText(5, 1115)};
  return spec;
}

DialogSpec JumpDialog() {
  DialogSpec spec;
  spec.rows = {Required(3, 32).Label(1136).Help(3013).Keys("a"),
               Integer(4, 5, 0, "1", 0, 32767).Label(1132).Help(3028).Keys("9")};
  // A row of jump objects shares one name: Insert leaves it as it is.
  spec.countUpName = false;
  return spec;
}

}  // namespace ve::definitions::dialogs
