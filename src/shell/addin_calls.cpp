/*
 * Carries out the shell's requests to the editor, dialog, type table and channel code, so that the
 * shell needs only plain functions. Window functions work on the pointers in ctx.editor: loading
 * creates the editor window on first use, and releasing unloads a window before emptying its
 * pointer. Showing, changing the menu and releasing do nothing when the window is absent. The
 * channel functions pass straight through to the channels subsystem.
 */
#include "shell/addin_calls.h"

#include <memory>

#include "channels/channel_commands.h"
#include "channels/runtime_config.h"
#include "definitions/dialogs/dialog_environment.h"
#include "definitions/dialogs/dialog_registration.h"
#include "definitions/object_dialog.h"
#include "definitions/type_table.h"
#include "editor/editor_window.h"
#include "editor/search/search_dialogs.h"
#include "shell/addin_context.h"
#include "shell/connect.h"
#include "shell/var_editor.h"

// Each function forwards to the header of the subsystem that owns the callee.

namespace ve::shell::calls {

namespace {

// Unloads first, while the pointer still holds the form, then empties it, so a repeated call finds
// nothing to do. For a shared_ptr the reset gives up only this reference; the form lives on while
// another owner holds it.
template <typename FormPointer>
void UnloadAndRelease(FormPointer& form) {
  if (form) {
    form->Unload(platform::UnloadMode::kAppShutdown);
    form.reset();
  }
}

}  // namespace

void BuildTypeTable(AddInContext& ctx) {
  // The dialogs ask for these each time they load or write, so they see the current settings.
  AddInContext* const context = &ctx;
  definitions::dialogs::DialogEnvironment environment;
  // The runtime is taken once, here, and so must be set in the context before this call; the other
  // settings are looked up at each use.
  environment.runtime = ctx.runtime;
  environment.language = [context] { return context->gLCID; };
  environment.objectFormat = [context] {
    // The settings object is missing after Terminate, so the callback falls back to the
    // single-line format instead of following a null pointer.
    return context->gVarEditor != nullptr ? context->gVarEditor->ObjectFormat()
                                          : kObjectFormatSingleLine;
  };
  environment.editorInterface = [context] {
    return context->editor.gfrmEditor ? static_cast<int>(context->editor.gfrmEditor->mnInterface)
                                      : static_cast<int>(kNoInterfacePreset);
  };
  environment.projectFolder = [context] { return context->gsProjektPfad; };
  definitions::DialogRegistry registry;
  // The registry has to be filled before InitTypTabelle reads it, and it lives only for this call.
  definitions::dialogs::RegisterObjectDialogs(registry, environment);
  definitions::InitTypTabelle(ctx.types, registry);
  definitions::dialogs::InstallNewObjectChooser(ctx.types, environment);
}

platform::Form* LoadEditorWindow(AddInContext& ctx, Connect& connect) {
  if (!ctx.editor.gfrmEditor) {
    ctx.editor.gfrmEditor = std::make_shared<editor::FDOEditor>(ctx);
  }
  // Set on each call, also for a window that already exists, and before Load, so code that runs
  // during loading finds the Connect. The returned pointer stays owned by the context.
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

// During Terminate the editor and compile windows are normally gone by now; their null pointers
// are simply skipped.
void ReleaseEditorDialogs(AddInContext& ctx) {
  UnloadAndRelease(ctx.editor.gfrmSuchen);
  UnloadAndRelease(ctx.editor.gfrmErsetzen);
  UnloadAndRelease(ctx.editor.gfrmCompiler);
  UnloadAndRelease(ctx.editor.gfrmEditor);
}

void AddOPCChannel(Connect& connect) {
  channels::AddOPCChannel(connect);
}

void AddDriverChannel(Connect& connect) {
  channels::AddDriverChannel(connect);
}

void EditChannelProperties(Connect& connect) {
  channels::EditChannelProperties(connect);
}

void ConfigureChannel(Connect& connect) {
  channels::ConfigureChannel(connect);
}

void RemoveChannel(Connect& connect) {
  channels::RemoveChannel(connect);
}

void ShowRuntimeConfiguration(AddInContext& ctx) {
  channels::ShowRuntimeConfiguration(ctx);
}

}  // namespace ve::shell::calls
