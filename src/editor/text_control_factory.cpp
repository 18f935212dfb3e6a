/*
 * Makes a window's text control by passing the runtime's clipboard to the front end's maker, with
 * BufferTextControl on the same clipboard when no maker is set or it returns null.
 */
#include "editor/text_control_factory.h"

#include "platform/forms/forms_runtime.h"
#include "platform/text/buffer_text_control.h"
#include "shell/addin_context.h"

namespace ve::editor {

std::unique_ptr<platform::TextControl> MakeWindowTextControl(shell::AddInContext& ctx) {
  platform::Clipboard& clipboard = ctx.runtime->GetClipboard();
  if (ctx.editor.MakeTextControl) {
    if (auto control = ctx.editor.MakeTextControl(clipboard))
      return control;
  }
  return std::make_unique<platform::BufferTextControl>(clipboard);
}

}  // namespace ve::editor
