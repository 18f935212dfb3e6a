/*
 * Builds a complete editor on a headless runtime for each test and clears it away again. The
 * constructor makes a temporary folder, puts registry, settings store and project below it, and
 * connects them through the context before the editor is created and loaded. A recording chooser
 * takes the place of the real one, so tests can see how the editor called it. Open writes a
 * document and shows it, and the other helpers drive the editor or read back files and messages.
 */
#include "editor_fixture.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "editor/editor_window.h"
#include "shell/text/get_text.h"

namespace ve::editor::test {

// Copies the state before anything is written, so a call shows what the editor handed over.
// Without a document the caret stays at 0, 0 and nothing is written, but the call still counts.
void RecordingChooser::ShowModal(definitions::DefinitionExchange& exchange) {
  Call call;
  call.definition = exchange.gsDefinition;
  call.position = exchange.giPosition;
  call.selection = exchange.giAuswahl;
  call.document = exchange.goDokument;
  call.end_line_first = exchange.endLineFirst;
  if (exchange.goDokument != nullptr) {
    exchange.goDokument->GetCaretPos(call.column, call.line);
    if (!writes.empty()) {
      // Ends an unfinished last line first, so the definition starts on a line of its own.
      definitions::EndLineIfPending(exchange, *exchange.goDokument);
      exchange.goDokument->ReplaceSel(writes, 0);
    }
  }
  calls.push_back(call);
}

EditorFixture::EditorFixture() {
  // mkdtemp replaces the six X in place, so it needs a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "ve-editor-XXXXXX").string();
  root_ = ::mkdtemp(pattern.data());
  std::filesystem::create_directories(ProjectFolder());
  tools = std::make_unique<platform::LinuxTools>(
      std::make_unique<platform::FileRegistry>(root_ / "registry"), TempFolder());
  store = std::make_unique<platform::FileSettingsStore>(root_ / "store");
  runtime.SetApplicationTitle("Variableneditor");
  runtime.SetLenient(true);
  ctx.runtime = &runtime;
  ctx.tools = tools.get();
  ctx.settings = store.get();
  ctx.gsProjektName = "Anlage";
  ctx.gsProjektPfad = ProjectFolder().string();
  auto recording = std::make_unique<RecordingChooser>();
  // Taken before the move, because the context owns the chooser afterwards.
  chooser = recording.get();
  ctx.types.dialogs.emplace("FDOneu", std::move(recording));
  ctx.editor.gfrmEditor = std::make_shared<FDOEditor>(ctx);
  ctx.editor.gfrmEditor->Load();
}

EditorFixture::~EditorFixture() {
  // The dialogs go first, since they point to the editor as their owner.
  ctx.editor.searchDialogs.clear();
  ctx.editor.gfrmSuchen.reset();
  ctx.editor.gfrmErsetzen.reset();
  if (ctx.editor.gfrmEditor && ctx.editor.gfrmEditor->IsLoaded()) {
    ctx.editor.gfrmEditor->Unload(platform::UnloadMode::kAppShutdown);
  }
  ctx.editor.gfrmEditor.reset();
  std::error_code ignored;
  // The error code form doesn't throw when a file can't be removed, which matters in a destructor.
  std::filesystem::remove_all(root_, ignored);
}

platform::BufferTextControl& EditorFixture::Doc() {
  // Throws std::bad_cast if the editor holds another kind of text control.
  return dynamic_cast<platform::BufferTextControl&>(Editor().txtDokument());
}

void EditorFixture::WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string EditorFixture::ReadFile(const std::filesystem::path& path) const {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void EditorFixture::Open(const std::string& text) {
  WriteFile(DocumentPath(), text);
  Editor().ShowEditor(-1);
}

std::vector<std::string> EditorFixture::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& box : runtime.MessageBoxes())
    texts.push_back(box.request.text);
  return texts;
}

std::string EditorFixture::Text(int id) const {
  return shell::GetText(ctx.gLCID, id);
}

void EditorFixture::ClickTool(const std::string& tool) {
  Drive().ClickTool(kToolBarName, kStandardBand, tool);
}

void EditorFixture::Menu(const std::string& name, int index) {
  Drive().Menu({name, index});
}

}  // namespace ve::editor::test
