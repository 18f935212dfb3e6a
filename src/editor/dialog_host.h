#pragma once

#include "definitions/type_table.h"

namespace ve::shell {
struct AddInContext;
}

namespace ve::definitions {
class ObjectDialog;
}

namespace ve::editor {

// Form name of the new-object chooser among the add-in's dialog instances.
inline constexpr const char* kChooserFormName = "FDOneu";

// The new-object chooser's single instance, nullptr when the add-in has none.
definitions::ObjectDialog* FindChooser(shell::AddInContext& ctx);

// The chooser and the message box that opening an object dialog needs.
definitions::ObjectDialogHost ObjectDialogs(shell::AddInContext& ctx);

// Shows a message of the string table in an exclamation box without a title of its own.
void ShowExclamation(shell::AddInContext& ctx, int text_id);

}  // namespace ve::editor
