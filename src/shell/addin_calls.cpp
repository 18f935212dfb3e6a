#include "shell/addin_calls.h"

#include <memory>

#include "definitions/object_dialog.h"
#include "definitions/type_table.h"
#include "editor/editor_window.h"
#include "editor/search/search_dialogs.h"
#include "shell/addin_context.h"
#include "shell/connect.h"

// Each function forwards to the header of the subsystem that owns the callee. A command whose
// subsystem this build does not have yet does nothing.

namespace ve::shell::calls {

namespace {

template <typename FormPointer>
void UnloadAndRelease(FormPointer& form) {
  if (form) {
    form->Unload(platform::UnloadMode::kAppShutdown);
    form.reset();
  }
}

}  // namespace

void BuildTypeTable(AddInContext& ctx) {
  const definitions::DialogRegistry registry;
  definitions::InitTypTabelle(ctx.types, registry);
}

platform::Form* LoadEditorWindow(AddInContext& ctx, Connect& connect) {
  if (!ctx.editor.gfrmEditor) {
    ctx.editor.gfrmEditor = std::make_shared<editor::FDOEditor>(ctx);
  }
  ctx.editor.gfrmEditor->mConnect = &connect;
  ctx.editor.gfrmEditor->Load();
  return ctx.editor.gfrmEditor.get();
}

platform::Form* EditorWindow(AddInContext& ctx) {
  return ctx.editor.gfrmEditor.get();
}

void SetEditorMenu(AddInContext& ctx, bool channel) {
  if (ctx.editor.gfrmEditor) {
    ctx.editor.gfrmEditor->SetMenu(channel);
  }
}

void ShowEditorWindow(AddInContext& ctx, std::int16_t interface_preset) {
  if (ctx.editor.gfrmEditor) {
    ctx.editor.gfrmEditor->ShowEditor(interface_preset);
  }
}

void ReleaseEditorWindow(AddInContext& ctx) {
  if (ctx.editor.gfrmEditor) {
    ctx.editor.gfrmEditor->mConnect = nullptr;
    UnloadAndRelease(ctx.editor.gfrmEditor);
  }
}

void ReleaseCompileWindow(AddInContext& ctx) {
  UnloadAndRelease(ctx.editor.gfrmCompiler);
}

void ReleaseEditorDialogs(AddInContext& ctx) {
  UnloadAndRelease(ctx.editor.gfrmSuchen);
  UnloadAndRelease(ctx.editor.gfrmErsetzen);
  UnloadAndRelease(ctx.editor.gfrmCompiler);
  UnloadAndRelease(ctx.editor.gfrmEditor);
}

void AddOPCChannel(Connect& /*connect*/) {}

void AddDriverChannel(Connect& /*connect*/) {}

void EditChannelProperties(Connect& /*connect*/) {}

void ConfigureChannel(Connect& /*connect*/) {}

void RemoveChannel(Connect& /*connect*/) {}

void ShowRuntimeConfiguration(AddInContext& /*ctx*/) {}

}  // namespace ve::shell::calls
