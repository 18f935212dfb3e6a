#pragma once

#include "definitions/dialogs/field_table.h"

namespace ve::definitions::dialogs {

// The coupling objects of the formula group, which link a source to a destination under a
// trigger: the coupling structure T3 (FDOTrbKoppel) links two structures, the coupling object
// V7 (FDOVarKoppelobjekt) two objects. Insert counts the names up; the coupling object keeps its
// trigger, so that a row of them shares one.
DialogSpec CouplingStructureDialog();
DialogSpec CouplingObjectDialog();

}  // namespace ve::definitions::dialogs
