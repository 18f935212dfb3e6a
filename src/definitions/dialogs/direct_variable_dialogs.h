#pragma once

#include "definitions/dialogs/field_table.h"

namespace ve::definitions::dialogs {

// The dialogs of the group "Variable direkt": process variables with an interface, an address
// and an access attribute of their own. Where a type has no byte selection or BCD mode, a
// reserved one-digit field stands in the definition, always written as 0.
// - E0 (FDOExtDigital): a bit number, counted up by Insert when chkEinfügen is ticked (16 wraps
//   to 0).
// - E1/E8 (FDOExtWort): a word or one of its bytes (Abbild); the unsigned check box chooses E8.
// - E3/E9 (FDOExtLangwort) and E2 (FDOExtGleitkomma): two words.
// - E5 (FDOExtBCD): a BCD number with its mode. E6 (FDOExtText): a text of some words.
// Insert counts only the Name up (and the bit number of E0); no address moves on.
DialogSpec DirectDigitalDialog();
DialogSpec DirectWordDialog();
DialogSpec DirectLongWordDialog();
DialogSpec DirectFloatDialog();
DialogSpec DirectBcdDialog();
DialogSpec DirectTextDialog();

}  // namespace ve::definitions::dialogs
