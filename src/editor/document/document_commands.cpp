#include "editor/document/document_commands.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "definitions/type_table.h"
#include "editor/dialog_host.h"
#include "editor/document/printable_window.h"
#include "editor/editor_texts.h"
#include "editor/editor_window.h"
#include "editor/redraw_off.h"
#include "platform/forms/form.h"
#include "platform/host/atomic_file.h"
#include "platform/host/native_path.h"
#include "platform/host/tools.h"
#include "platform/text/text_control.h"
#include "shell/addin_context.h"
#include "shell/text/get_text.h"

namespace ve::editor {

namespace {

// Request code of GetLineText for the caret's line.
constexpr int kCaretLineRequest = 1128;
// CopyFile's flags for the backup: silent, no confirmation, no error box.
constexpr std::int32_t kBackupCopyFlags =
    platform::kCopySilent | platform::kCopyNoConfirmation | platform::kCopyNoErrorUi;

// Fallback copies are numbered past the ones already there, so that no later failing save
// writes over an earlier copy.
constexpr int kMaxFallbackNumber = 100000;

bool SaveTo(platform::TextControl& control, const std::string& path) {
  return !path.empty() &&
         control.SaveDoc(platform::ToNativePath(path).string(), platform::kFormatPlainText);
}

void Message(shell::AddInContext& ctx, const std::string& text) {
  if (ctx.runtime != nullptr) {
    ctx.runtime->MsgBox(text, platform::MsgButtons::kOk, platform::MsgIcon::kExclamation);
  }
}

bool StartsWithStatusCharacter(platform::TextControl& document) {
  std::string start;
  document.GetLineText(kCaretLineRequest, 1, start);
  return !start.empty() && (start[0] == '$' || start[0] == ';');
}

// The caret stands at the end of the document's last line, which holds text: what is inserted
// there starts a line of its own, once it is inserted.
void EndLastLine(definitions::DefinitionExchange& exchange, platform::TextControl& document) {
  int column = 0;
  std::int32_t line = 0;
  document.GetCaretPos(column, line);
  document.SetCaretPos(column, line);
  exchange.endLineFirst = column > 0;
}

bool PathTaken(const std::string& path) {
  std::error_code error;
  return std::filesystem::symlink_status(platform::ToNativePath(path), error).type() !=
         std::filesystem::file_type::not_found;
}

}  // namespace

std::string BackupName(std::string_view path) {
  std::string name(path);
  if (!name.empty())
    name.back() = '~';
  return name;
}

std::string FreeFallbackPath(const std::string& folder, const std::string& file) {
  std::string path = folder + "/" + file;
  if (!PathTaken(path))
    return path;
  const std::size_t dot = file.rfind('.');
  const std::string stem = dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
  const std::string extension =
      dot == std::string::npos || dot == 0 ? std::string() : file.substr(dot);
  for (int n = 2; n <= kMaxFallbackNumber; ++n) {
    path = folder + "/" + stem + " (" + std::to_string(n) + ")" + extension;
    if (!PathTaken(path))
      return path;
  }
  return path;
}

void RemoveSaveLeftovers(const std::string& path) {
  if (path.empty())
    return;
  platform::RemoveStaleTempFiles(platform::ToNativePath(path));
  platform::RemoveStaleTempFiles(platform::ToNativePath(BackupName(path)));
}

bool DokumentSpeichern(shell::AddInContext& ctx, PrintableWindow& frm) {
  const std::string name = frm.msDateiName;
  if (frm.mbLoadRefused) {
    Message(ctx, shell::GetText(ctx.gLCID, texts::kDocumentUnreadable, name));
    return false;
  }
  platform::TextControl& control = frm.txtDokument();
  bool saved = false;
  try {
    RemoveSaveLeftovers(name);
    if (!name.empty()) {
      if (ctx.editor.Settings().BackUp() && ctx.tools != nullptr) {
        // The outcome does not matter: a new document has no file to copy yet.
        ctx.tools->Files().CopyFile(name, BackupName(name), platform::kFileOperationCopy,
                                    kBackupCopyFlags, 0);
      }
      saved = SaveTo(control, name);
    }
  } catch (const std::exception&) {
    saved = false;
  }
  if (saved)
    return true;

  std::string fallback;
  bool kept = false;
  try {
    if (ctx.tools != nullptr) {
      const std::string file = ctx.tools->Files().FileName(name);
      if (!file.empty()) {
        fallback = FreeFallbackPath(
            ctx.tools->Folders().GetSpecialFolder(platform::kTemporaryFolder), file);
        kept = SaveTo(control, fallback);
      }
    }
  } catch (const std::exception&) {
    kept = false;
  }
  Message(ctx, shell::GetText(ctx.gLCID, kept ? texts::kSavedToFallback : texts::kNotSavedAnywhere,
                              name, fallback));
  return false;
}

void FindInsertionPoint(definitions::DefinitionExchange& exchange,
                        platform::TextControl& document) {
  exchange.endLineFirst = false;
  int column = 0;
  std::int32_t line = 0;
  document.GetCaretPos(column, line);
  document.SetCaretPos(0, line);
  std::int32_t reported = 0;
  document.GetCaretPos(column, reported);
  if (reported == line) {
    // The first line's walk upward decides whether a definition is under the caret. A later
    // line that is neither empty nor begins with a status character continues that same walk,
    // so its answer is already known: nothing; only empty and header lines need a look.
    bool first = true;
    while (true) {
      if (first || StartsWithStatusCharacter(document)) {
        definitions::MarkiereDefinition(exchange, document);
      } else {
        exchange.giAuswahl = document.GetLineLength(line) == 0 ? definitions::Auswahl::kEmptyLine
                                                               : definitions::Auswahl::kNone;
      }
      first = false;
      if (exchange.giAuswahl == definitions::Auswahl::kEmptyLine)
        break;
      if (exchange.giAuswahl == definitions::Auswahl::kDefinition) {
        std::int32_t after = 0;
        document.GetCaretPos(column, after);
        if (column != 0) {
          // The selection ended at the "#": text stands behind it on its line, or the
          // definition ends the document without a line break.
          definitions::CaretToNextLine(exchange, document);
        } else {
          document.SetCaretPos(0, after);
        }
        break;
      }
      ++line;
      document.SetCaretPos(0, line);
      document.GetCaretPos(column, reported);
      if (reported != line) {
        // Behind the last line, which holds plain text.
        EndLastLine(exchange, document);
        break;
      }
    }
  }

  exchange.giAuswahl = definitions::Auswahl::kEmptyLine;
}

void ObjektEinfuegen(shell::AddInContext& ctx) {
  if (!ctx.editor.gfrmEditor)
    return;
  platform::TextControl& document = ctx.editor.gfrmEditor->txtDokument();
  definitions::DefinitionExchange& exchange = ctx.exchange;
  exchange.goDokument = &document;
  FindInsertionPoint(exchange, document);
  exchange.gsDefinition = "$ ";
  exchange.giPosition = 2;
  if (definitions::ObjectDialog* chooser = FindChooser(ctx))
    chooser->ShowModal(exchange);
}

void ObjekteAktivieren(shell::AddInContext& ctx, bool bAktiv) {
  if (!ctx.editor.gfrmEditor)
    return;
  platform::TextControl& document = ctx.editor.gfrmEditor->txtDokument();
  const char from = bAktiv ? ';' : '$';
  const char to = bAktiv ? '$' : ';';

  int column = 0;
  std::int32_t first = 0;
  if (!document.GetSelStart(column, first)) {
    ShowExclamation(ctx, texts::kNoObjectsSelected);
    return;
  }
  // The lower end of the selection is the caret or the anchor, whichever stands further down.
  int caret_column = 0;
  std::int32_t caret_line = 0;
  int anchor_column = 0;
  std::int32_t anchor_line = 0;
  document.GetCaretPos(caret_column, caret_line);
  document.GetSelAnchor(anchor_column, anchor_line);
  const bool caret_lower =
      caret_line > anchor_line || (caret_line == anchor_line && caret_column >= anchor_column);
  std::int32_t last = caret_lower ? caret_line : anchor_line;
  const int last_column = caret_lower ? caret_column : anchor_column;
  // A selection that ends at the start of a line does not include that line.
  if (last_column == 0 && last > first)
    --last;

  RedrawOff redraw(document, false);
  std::string text;
  for (std::int32_t n = first; n <= last; ++n) {
    document.SetCaretPos(0, n);
    document.SelectLines(0, 1);
    document.GetSelectedText(text);
    if (text.size() >= 4 && text[0] == from && text.find(' ') == 3) {
      text[0] = to;
      document.ReplaceSel(text, 0);
    }
  }
}

}  // namespace ve::editor
