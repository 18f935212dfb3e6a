/*
 * Links the editor to the new-object chooser and to the message box, both reached through the
 * add-in context.
 */
#include "editor/dialog_host.h"

#include "platform/forms/form.h"
#include "shell/addin_context.h"
#include "shell/text/get_text.h"

namespace ve::editor {

definitions::ObjectDialog* FindChooser(shell::AddInContext& ctx) {
  // Uses find, since operator[] would add an empty entry for a missing chooser.
  const auto it = ctx.types.dialogs.find(kChooserFormName);
  return it == ctx.types.dialogs.end() ? nullptr : it->second.get();
}

definitions::ObjectDialogHost ObjectDialogs(shell::AddInContext& ctx) {
  definitions::ObjectDialogHost host;
  host.chooser = FindChooser(ctx);
  host.runtime = ctx.runtime;
  host.lcid = ctx.gLCID;
  return host;
}

void ShowExclamation(shell::AddInContext& ctx, int text_id) {
  // Without a runtime the message is dropped.
  if (ctx.runtime == nullptr)
    return;
  ctx.runtime->MsgBox(shell::GetText(ctx.gLCID, text_id), platform::MsgButtons::kOk,
                      platform::MsgIcon::kExclamation);
}

}  // namespace ve::editor
