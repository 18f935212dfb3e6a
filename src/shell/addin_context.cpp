/*
 * Defines constructor and destructor where CVarEditor is complete, as its unique_ptr needs.
 */
#include "shell/addin_context.h"

#include "shell/var_editor.h"

namespace ve::shell {

AddInContext::AddInContext() = default;
AddInContext::~AddInContext() = default;

}  // namespace ve::shell
