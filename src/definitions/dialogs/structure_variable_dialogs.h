#pragma once

#include "definitions/dialogs/field_table.h"

namespace ve::definitions::dialogs {

// The dialogs of the group "Variable in Struktur": process variables that lie in a structure's
// data, named by the structure and placed by a data offset in words. Insert counts the Name up
// and moves the variable on to the next free place of the structure:
// - V0 (FDOVarDigital): one bit; the check boxes chkEinfügen(0) "Datenoffset" and (1)
//   "Bitnummer" choose what is counted; bit 16 wraps to 0 in the next word.
// - V1/V8 (FDOVarWort): a word or one of its bytes (Abbild); the unsigned check box chooses V8.
// - V3/V9 (FDOVarLangwort) and V2 (FDOVarGleitkomma): two words.
// - V5 (FDOVarBCD): one word. V6 (FDOVarText): as many words as its length.
DialogSpec StructureDigitalDialog();
DialogSpec StructureWordDialog();
DialogSpec StructureLongWordDialog();
DialogSpec StructureFloatDialog();
DialogSpec StructureBcdDialog();
DialogSpec StructureTextDialog();

}  // namespace ve::definitions::dialogs
