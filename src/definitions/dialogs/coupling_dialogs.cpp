/*
 * Builds the field tables of the two coupling dialogs, each a new DialogSpec of three required
 * name rows.
 */
#include "definitions/dialogs/coupling_dialogs.h"

namespace ve::definitions::dialogs {
namespace {

// A name of another definition of the document.
FieldRow Reference(int index, int label, int help) {
  return Required(index, 32).Label(label).Help(help).Keys("a");
}

// Shared by both dialogs, so the trigger row has the same label and help although its index is 8
// in one and 6 in the other.
constexpr int kTriggerLabel = 1136;
constexpr int kTriggerHelp = 3032;

}  // namespace

DialogSpec CouplingStructureDialog() {
  DialogSpec spec;
  spec.rows = {Reference(4, 1130, 3026).CountUp(), Reference(5, 1141, 3037).CountUp(),
               Reference(8, kTriggerLabel, kTriggerHelp).CountUp()};
  return spec;
}

DialogSpec CouplingObjectDialog() {
  DialogSpec spec;
  spec.rows = {Reference(3, 1129, 3025).CountUp(), Reference(5, 1140, 3036).CountUp(),
               Reference(6, kTriggerLabel, kTriggerHelp)};
  return spec;
}

}  // namespace ve::definitions::dialogs
