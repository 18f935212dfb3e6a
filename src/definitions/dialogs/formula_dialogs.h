#pragma once

#include "definitions/dialogs/field_table.h"

namespace ve::definitions::dialogs {

// The dialogs of the formula group that describe computations: the formula object F0
// (FDOForAllgemein), the condition object I0 (FDOForBedingung) with its IF, THEN and ELSE parts
// and the jump object I2 (FDOForSprungobjekt) with its trigger and jump width.
DialogSpec FormulaDialog();
DialogSpec ConditionDialog();
DialogSpec JumpDialog();

}  // namespace ve::definitions::dialogs
