/*
 * Carries a compile command from saving the document to the result line in the log. Compilieren
 * saves the editor's text, shows and clears the compile window, then prepares and starts the
 * compiler component that the window holds. The same window takes the log lines written here and
 * those of the compiler's events. Window messages are let through twice before compiling, and
 * after each time the run stops when its forms are gone. A nonzero result is also passed to the
 * notifier component.
 */
#include "editor/compile/compilieren.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "editor/compile/compile_texts.h"
#include "editor/compile/compile_window.h"
#include "editor/document/document_commands.h"
#include "editor/editor_window.h"
#include "platform/com/compile_notifier.h"
#include "platform/com/component_registry.h"
#include "platform/com/database_compiler.h"
#include "platform/forms/wait.h"
#include "shell/addin_context.h"
#include "shell/text/get_text.h"

namespace ve::editor {
namespace {

// The check for a waiting run and the wait scope have to use this same name.
constexpr const char* kCompileCommand = "compile";

// The project's file of the given extension in the project folder.
std::string ProjectFile(const shell::AddInContext& ctx, const char* extension) {
  return ctx.gsProjektPfad + "/" + ctx.gsProjektName + extension;
}

void NotifyDatabase(shell::AddInContext& ctx) {
  // Without a component registry or a notifier this step is skipped silently; the result line in
  // the log does not depend on it.
  if (ctx.services.components == nullptr)
    return;
  std::unique_ptr<platform::CompileNotifier> notifier =
      ctx.services.components->CreateAs<platform::CompileNotifier>(
          platform::kCompileNotifierProgId);
  if (!notifier)
    return;
  notifier->BeginNotify();
  notifier->NotifyDatabase(ctx.gsProjektName);
}

}  // namespace

FCompiler& CompileWindow(shell::AddInContext& ctx) {
  // The state holds the window as a plain Form. The cast gives null for an empty pointer too, so
  // one test covers both cases.
  auto* window = dynamic_cast<FCompiler*>(ctx.editor.gfrmCompiler.get());
  if (window == nullptr) {
    auto created = std::make_shared<FCompiler>(ctx);
    // Taken before the move, which leaves created empty.
    window = created.get();
    ctx.editor.gfrmCompiler = std::move(created);
  }
  return *window;
}

void Compilieren(shell::AddInContext& ctx) {
  if (ctx.runtime == nullptr || ctx.runtime->CommandWaiting(kCompileCommand))
    return;
  FCompiler& frm = CompileWindow(ctx);
  // The window and its component stay alive to the end of the run, whatever the window
  // messages let through meanwhile do.
  const std::shared_ptr<platform::Form> keepWindow = ctx.editor.gfrmCompiler;
  FDOEditor* editor = ctx.editor.gfrmEditor.get();
  // Without an editor window there is nothing to save, and the .dxt file is compiled as it stands
  // on disk.
  if (editor != nullptr && !DokumentSpeichern(ctx, *editor))
    return;
  // Closing the compile window or the editor during the run takes effect when the run ends.
  const platform::WaitScope wait(*ctx.runtime, kCompileCommand, {&frm, editor});

  frm.Show(platform::ShowMode::kModeless, editor);
  frm.ClearRun();
  ctx.runtime->DoEvents();
  if (!wait.FormsLoaded())
    return;
  frm.Fehler = 0;
  frm.Warnungen = 0;

  const std::string database = ctx.gsProjektName + ".dbf";
  // Read only after Show, because loading the window is what creates the component.
  const std::shared_ptr<platform::DatabaseCompiler> compiler = frm.ZTDBC;
  if (compiler == nullptr) {
    frm.WriteLog(shell::GetText(ctx.gLCID, compile_texts::kCompilerUnavailable,
                                platform::kDatabaseCompilerProgId) +
                 "\r\n");
    frm.WriteLog(compile_texts::Result(ctx.gLCID, false, database));
    return;
  }

  std::int32_t result = 0;
  try {
    std::int32_t prepare = 0;
    compiler->Prepare(prepare);
    frm.WriteLog(
        compile_texts::Header(ctx.gLCID, compiler->GetVersion(), ctx.gsProjektName + ".dxt"));
    ctx.runtime->DoEvents();
    if (!wait.FormsLoaded())
      return;
    result = compiler->Compile(ctx.gsMainDir, ProjectFile(ctx, ".dxt"), ProjectFile(ctx, ".zts"),
                               platform::kCompileWriteDatabase);
  } catch (const std::exception& failure) {
    frm.WriteLog(shell::GetText(ctx.gLCID, compile_texts::kCompilerFailed, failure.what()) +
                 "\r\n");
    // An exception counts as result 0: the notifier is not called and the last log line reports a
    // failure.
    result = 0;
  }
  if (result != 0)
    NotifyDatabase(ctx);
  frm.WriteLog(compile_texts::Result(ctx.gLCID, result != 0, database));
}

}  // namespace ve::editor
