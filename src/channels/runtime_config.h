#pragma once

// The runtime configuration dialog: edits the section "config" of the project settings store,
// the timing and limits of the runtime's kernel and the runtime manager's features that are
// switched off.

#include "platform/forms/form.h"

namespace ve::shell {
struct AddInContext;
}  // namespace ve::shell

namespace ve::channels {

// The dialog. Each load reads the section afresh; OK writes it and unloads the form, Cancel,
// Esc and the close box unload it without writing.
class FRuntimeConfiguration final : public platform::Form {
 public:
  explicit FRuntimeConfiguration(shell::AddInContext& ctx);

 private:
  void Loaded();
  void Ok();

  shell::AddInContext& ctx_;
};

// Shows the dialog modally for the add-in's project and returns once it is unloaded. Without a
// project settings store (the user was told at start-up) nothing opens.
void ShowRuntimeConfiguration(shell::AddInContext& ctx);

}  // namespace ve::channels
