#pragma once

#include "definitions/dialogs/field_table.h"

namespace ve::definitions::dialogs {

// The recipe object O5 (FDODivRezept): recipe name and description, the file identification of
// the recipe data, the control file that lists the recipe's variables, four triggers with a
// bit number each and the automatic load flag. Its button cmdDefinieren opens the recipe
// editor on the control file.
DialogSpec RecipeDialog();

}  // namespace ve::definitions::dialogs
