#pragma once

#include <string>
#include <string_view>

namespace ve::definitions {
struct DefinitionExchange;
}
namespace ve::platform {
class TextControl;
}
namespace ve::shell {
struct AddInContext;
}

namespace ve::editor {

class PrintableWindow;

// The file name of a file's backup copy: the path with its last character replaced by "~"
// (Projekt.dxt gives Projekt.dx~).
std::string BackupName(std::string_view path);

// A path in folder for a fallback copy of a file named `file`: folder/file, or, when that is
// taken, "<stem> (<n>)<extension>" with the first free number from 2.
std::string FreeFallbackPath(const std::string& folder, const std::string& file);

// Removes what saves of the file at path and of its backup copy, killed half way, left beside
// them.
void RemoveSaveLeftovers(const std::string& path);

// Saves the window's text to its file msDateiName, first copying the file to its backup copy
// when backups are on. When the file cannot be written (also when the user may not write it)
// the text goes to a new file of the same name in the user's own temporary folder
// (FreeFallbackPath), with message 2584 naming both paths, or 2586 naming both when that fails
// too. Returns true only when the text reached the window's own file; the text is then safely
// on disk. A window whose file could not be read is never saved over.
bool DokumentSpeichern(shell::AddInContext& ctx, PrintableWindow& frm);

// Moves the caret of the document to the insertion point of new definitions: from the start of
// the caret's line down to the first empty line, or to the start of the line after the first
// definition met; behind the last line, to its end, with endLineFirst set when that line holds
// text. giAuswahl is 2 (a place for a new object) afterwards.
void FindInsertionPoint(definitions::DefinitionExchange& exchange, platform::TextControl& document);

// Finds the insertion point for a new definition in the editor's document (the next empty
// line, or the start of the line after the definition under the caret), sets the definition
// exchange state for a new object and shows the new-object chooser.
void ObjektEinfuegen(shell::AddInContext& ctx);

// Switches the definition header lines of the editor's selection to active (true) or inactive
// (false); message 2510 when nothing is selected.
void ObjekteAktivieren(shell::AddInContext& ctx, bool bAktiv);

}  // namespace ve::editor
