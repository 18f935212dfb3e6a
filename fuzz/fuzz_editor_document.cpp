// Opens arbitrary bytes as the project's definition document in the editor (headless) and runs
// the editor's definition commands at carets chosen by the input: select the definition under
// the caret, open its dialog (or the new-object chooser), insert a new object, switch the
// selected headers active or inactive. The document must load byte for byte, and each command
// may change only what it is meant to.
//
// Input: byte 0 holds the number of commands (low 4 bits); then 4 bytes per command (kind,
// column, line, extent); the rest is the document.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "definitions/definition_syntax.h"
#include "definitions/type_table.h"
#include "editor/document/document_commands.h"
#include "editor/editor_window.h"
#include "fuzz_check.h"
#include "platform/headless/form_driver.h"
#include "platform/headless/headless_runtime.h"
#include "platform/host/file_registry.h"
#include "platform/host/linux_tools.h"
#include "platform/host/memory_settings_store.h"
#include "platform/text/text_control.h"
#include "shell/addin_calls.h"
#include "shell/addin_context.h"
#include "temporary_folder.h"

using namespace ve;
using ve::fuzzing::Check;

namespace {

const std::filesystem::path& Root() {
  static const std::filesystem::path root = ve::fuzz::TemporaryFolder("editor");
  return root;
}

// Byte offset of (column, line) in text, lines ending at LF with an optional CR before it.
std::size_t OffsetOf(const std::string& text, int column, std::int32_t line) {
  std::size_t start = 0;
  for (std::int32_t l = 0; l < line; ++l)
    start = text.find('\n', start) + 1;
  return start + static_cast<std::size_t>(column);
}

struct Selection {
  std::size_t begin = 0;
  std::size_t end = 0;
};

Selection SelectionOf(const platform::TextControl& document) {
  const std::string text = document.GetText();
  int caretColumn = 0, anchorColumn = 0;
  std::int32_t caretLine = 0, anchorLine = 0;
  document.GetCaretPos(caretColumn, caretLine);
  document.GetSelAnchor(anchorColumn, anchorLine);
  const std::size_t caret = OffsetOf(text, caretColumn, caretLine);
  const std::size_t anchor = OffsetOf(text, anchorColumn, anchorLine);
  return {std::min(caret, anchor), std::max(caret, anchor)};
}

// The caret at a line and column of the document chosen by two bytes (a line or column just
// behind the end included).
void PlaceCaret(platform::TextControl& document, std::uint8_t column, std::uint8_t line) {
  const std::int32_t lines = document.GetLineCount();
  const std::int32_t l = line % (lines + 1);
  document.SetCaretPos(column % (document.GetLineLength(l) + 2), l);
}

// Closes whichever modal dialog comes next: OK when `ok` (Cancel if it stays open), else
// Cancel. OK on the new-object chooser opens the chosen type's dialog, which is closed alike.
void CloseNextModal(platform::HeadlessRuntime& runtime, bool ok) {
  runtime.OnModal("", [ok, &runtime](platform::FormDriver& d) {
    if (ok) {
      if (d.form().Name() == "FDOneu")
        CloseNextModal(runtime, true);
      d.Click("cmdOk");
    }
    if (d.form().Visible())
      d.Click("cmdAbbrechen");
  });
}

// The editor's edit command: the definition under the caret is selected and its dialog shown.
void EditAtCaret(shell::AddInContext& ctx, platform::HeadlessRuntime& runtime,
                 platform::TextControl& document, bool ok) {
  definitions::DefinitionExchange& exchange = ctx.exchange;
  const std::string before = document.GetText();
  definitions::MarkiereDefinition(exchange, document);
  Check(document.GetText() == before);
  const Selection selected = SelectionOf(document);
  bool dialog = false;
  switch (exchange.giAuswahl) {
    case definitions::Auswahl::kDefinition: {
      // From the start of a header line through the "#" that ends the definition, with the
      // CR LF behind it when one follows; the whole header line when there is no "#".
      Check(selected.begin == 0 || before[selected.begin - 1] == '\n');
      Check(selected.end > selected.begin);
      const std::string_view text =
          std::string_view(before).substr(selected.begin, selected.end - selected.begin);
      Check(definitions::StartsDefinition(text));
      const std::size_t hash = text.find('#', 4);
      if (hash != std::string_view::npos) {
        Check(hash + 1 == text.size() || text.substr(hash + 1) == "\r\n");
      } else {
        Check(selected.end == before.size() || text.back() == '\n');
      }
      definitions::DefinitionExchange probe;
      document.GetSelectedText(probe.gsDefinition);
      Check(probe.gsDefinition == before.substr(selected.begin, selected.end - selected.begin));
      int g = 0, i = 0;
      // A definition too long to edit opens no dialog.
      dialog =
          definitions::SucheTypCode(ctx.types, probe, g, i) &&
          ctx.types.gfrmDialog[g][i] != nullptr &&
          definitions::DefinitionLength(probe.gsDefinition) <= definitions::kMaxDefinitionLength;
      break;
    }
    case definitions::Auswahl::kEmptyLine: {
      int column = 0;
      std::int32_t line = 0;
      document.GetCaretPos(column, line);
      Check(column == 0 && document.GetLineLength(line) == 0);
      Check(selected.begin == selected.end);
      dialog = true;
      break;
    }
    default:
      Check(exchange.giAuswahl == definitions::Auswahl::kNone);
      Check(selected.begin == selected.end);
      break;
  }
  if (dialog)
    CloseNextModal(runtime, ok);
  definitions::ZeigeObjektDialog(
      exchange, ctx.types, document,
      definitions::ObjectDialogHost{
          .chooser = ctx.types.dialogs.at("FDOneu").get(), .runtime = &runtime, .lcid = ctx.gLCID});
  Check(!runtime.PendingScripts());
  // Only the selected definition (or nothing, at the caret) was replaced.
  const std::string after = document.GetText();
  Check(after.size() >= before.size() - (selected.end - selected.begin));
  Check(after.compare(0, selected.begin, before, 0, selected.begin) == 0);
  const std::size_t tail = before.size() - selected.end;
  Check(after.compare(after.size() - tail, tail, before, selected.end, tail) == 0);
  if (!ok)
    Check(after == before);
}

// Switches the header lines of a selection made from the caret on.
void Activate(shell::AddInContext& ctx, platform::TextControl& document, std::uint8_t extent) {
  const std::string before = document.GetText();
  document.SelectLines((extent & 7) - 2, static_cast<std::int8_t>(extent) >> 3);
  ve::editor::ObjekteAktivieren(ctx, (extent & 8) != 0);
  const std::string after = document.GetText();
  // Only status characters at line starts change.
  Check(after.size() == before.size());
  for (std::size_t k = 0; k < after.size(); ++k) {
    if (after[k] == before[k])
      continue;
    Check(k == 0 || before[k - 1] == '\n');
    Check((before[k] == '$' && after[k] == ';') || (before[k] == ';' && after[k] == '$'));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1)
    return 0;
  const std::size_t commands = data[0] & 15;
  if (size < 1 + 4 * commands)
    return 0;
  const std::string bytes(reinterpret_cast<const char*>(data + 1 + 4 * commands),
                          size - 1 - 4 * commands);

  // The add-in's share that does not depend on the input is made once: building the type
  // table with every dialog costs more than the rest of a run.
  struct AddIn {
    platform::HeadlessRuntime runtime;
    platform::LinuxTools tools{std::make_unique<platform::FileRegistry>(Root() / "registry"),
                               Root() / "tmp"};
    platform::MemorySettingsStore store;
    shell::AddInContext ctx;
    AddIn() {
      runtime.SetLenient(true);
      ctx.runtime = &runtime;
      ctx.tools = &tools;
      ctx.settings = &store;
      ctx.gsProjektName = "Anlage";
      ctx.gsProjektPfad = (Root() / "project").string();
      std::filesystem::create_directories(Root() / "project");
      shell::calls::BuildTypeTable(ctx);
    }
  };
  static AddIn* addIn = new AddIn;
  platform::HeadlessRuntime& runtime = addIn->runtime;
  shell::AddInContext& ctx = addIn->ctx;
  ctx.exchange = definitions::DefinitionExchange();
  // Each input starts with an empty project settings store (what the last one saved is gone).
  addIn->store.Clear();
  ctx.gLCID = (data[0] & 16) ? 1033 : 1031;
  // The project folder holds only this input's document (no backup of an earlier one).
  for (const auto& entry : std::filesystem::directory_iterator(Root() / "project"))
    std::filesystem::remove_all(entry.path());
  {
    std::ofstream out(Root() / "project" / "Anlage.dxt", std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  ctx.editor.gfrmEditor = std::make_shared<ve::editor::FDOEditor>(ctx);
  ve::editor::FDOEditor& editor = *ctx.editor.gfrmEditor;
  editor.Load();
  editor.ShowEditor(-1);
  platform::TextControl& document = editor.txtDokument();
  Check(document.GetText() == bytes);

  for (std::size_t c = 0; c < commands; ++c) {
    const std::uint8_t* command = data + 1 + 4 * c;
    PlaceCaret(document, command[1], command[2]);
    switch (command[0] % 4) {
      case 0:
        EditAtCaret(ctx, runtime, document, (command[3] & 1) != 0);
        break;
      case 1:
        Activate(ctx, document, command[3]);
        break;
      case 2: {
        const std::string before = document.GetText();
        CloseNextModal(runtime, false);
        ve::editor::ObjektEinfuegen(ctx);
        Check(!runtime.PendingScripts());
        // A last line with text gets its line break, so that the new object starts a line.
        const std::string after = document.GetText();
        Check(after == before || (after == before + "\r\n" && !before.ends_with('\n')));
        break;
      }
      default: {
        const std::string before = document.GetText();
        definitions::MarkiereDefinition(ctx.exchange, document);
        Check(document.GetText() == before);
        break;
      }
    }
  }

  for (const std::string& failure : runtime.Failures())
    std::fprintf(stderr, "runtime failure: %s\n", failure.c_str());
  Check(runtime.Failures().empty());
  editor.Unload(platform::UnloadMode::kAppShutdown);
  ctx.editor.gfrmEditor.reset();
  // The next input finds the runtime as new: nothing shown, scripted or copied before.
  runtime.Reset();
  return 0;
}
