#pragma once

namespace ve::shell {
struct AddInContext;
}

namespace ve::editor {

class FCompiler;

// The compile window of the add-in, created into gfrmCompiler when there is none yet.
FCompiler& CompileWindow(shell::AddInContext& ctx);

// A compile run: saves the document, shows the compile window inside the editor window and
// runs the database compiler over <project>.dxt; the compiler's events write the log. When the
// document could not be saved to its own file the run stops after the save's message, so that
// an old file is never compiled.
void Compilieren(shell::AddInContext& ctx);

}  // namespace ve::editor
