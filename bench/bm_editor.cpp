// The editor's commands on the 10 MB definition document: opening (with the save and reload of
// an open document), finding the insertion point, the replace dialog's Replace all, and
// activating and deactivating every definition. BM_SedReplaceAll runs sed on the same file
// with the same replacement, so both figures come from one run.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "definitions/object_dialog.h"
#include "document_generator.h"
#include "editor/document/document_commands.h"
#include "editor/editor_window.h"
#include "editor/search/search_dialogs.h"
#include "platform/headless/form_driver.h"
#include "platform/headless/headless_runtime.h"
#include "platform/host/file_registry.h"
#include "platform/host/file_settings_store.h"
#include "platform/host/linux_tools.h"
#include "platform/text/text_control.h"
#include "shell/addin_context.h"

namespace {

namespace fs = std::filesystem;
using ve::editor::FDOEditor;

// Generated on the first call and then shared by the benchmarks, which call it before their timed
// loops, so the cost of generating stays out of the figures.
const ve::bench::GeneratedDocument& Document() {
  static const ve::bench::GeneratedDocument document = ve::bench::GenerateDefinitionDocument();
  return document;
}

// Truncating leaves no tail of a longer earlier file. The stream closes when the function returns,
// so the bytes are in the file before a caller lets the editor or sed read it.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The chooser does nothing here: only finding the insertion point is measured.
class SilentChooser final : public ve::definitions::ObjectDialog {
 public:
  // The same name is the key under which Editor registers this dialog; change both together.
  std::string_view FormName() const override { return "FDOneu"; }
  std::vector<std::string_view> TypeCodes() const override { return {}; }
  // Returns at once and leaves the exchange as it is, so no definition text comes from here.
  void ShowModal(ve::definitions::DefinitionExchange&) override {}
};

// One add-in's editor on a headless screen with its project in a temporary folder.
class Editor {
 public:
  // The context is filled before the window is made, because FDOEditor is constructed with it. The
  // context holds plain pointers to the runtime, tools and store, which stay owned by this class.
  Editor() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string and not a
    // literal.
    std::string pattern = (fs::temp_directory_path() / "ve-bench-editor-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(root_ / "project");
    tools_ = std::make_unique<ve::platform::LinuxTools>(
        std::make_unique<ve::platform::FileRegistry>(root_ / "registry"), root_ / "tmp");
    store_ = std::make_unique<ve::platform::FileSettingsStore>(root_ / "store");
    runtime_.SetLenient(true);
    ctx_.runtime = &runtime_;
    ctx_.tools = tools_.get();
    ctx_.settings = store_.get();
    ctx_.gsProjektName = "Anlage";
    ctx_.gsProjektPfad = (root_ / "project").string();
    ctx_.types.dialogs.emplace("FDOneu", std::make_unique<SilentChooser>());
    ctx_.editor.gfrmEditor = std::make_shared<FDOEditor>(ctx_);
    ctx_.editor.gfrmEditor->Load();
  }
  // Dialogs go first, then the window is unloaded and released while the runtime, tools and store
  // still exist. The folder is removed last, after the window can no longer write to it.
  ~Editor() {
    ctx_.editor.searchDialogs.clear();
    ctx_.editor.gfrmErsetzen.reset();
    if (ctx_.editor.gfrmEditor->IsLoaded()) {
      ctx_.editor.gfrmEditor->Unload(ve::platform::UnloadMode::kAppShutdown);
    }
    ctx_.editor.gfrmEditor.reset();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  // The file has to be written before ShowEditor, which loads the document from the project
  // folder.
  void Open(const std::string& text) {
    WriteFile(DocumentPath(), text);
    window().ShowEditor(-1);
  }
  // Must agree with gsProjektPfad and gsProjektName set in the constructor: the folder "project"
  // and the name "Anlage" plus ".dxt".
  fs::path DocumentPath() const { return root_ / "project" / "Anlage.dxt"; }
  // A path outside the project folder but below the root, so the destructor deletes it as well.
  fs::path Beside(const std::string& name) const { return root_ / name; }
  FDOEditor& window() { return *ctx_.editor.gfrmEditor; }
  ve::platform::TextControl& doc() { return window().txtDokument(); }
  ve::shell::AddInContext& ctx() { return ctx_; }
  ve::platform::HeadlessRuntime& runtime() { return runtime_; }

 private:
  // Members are destroyed in reverse order: the context, declared last, goes before the objects it
  // points to.
  fs::path root_;
  ve::platform::HeadlessRuntime runtime_;
  std::unique_ptr<ve::platform::LinuxTools> tools_;
  std::unique_ptr<ve::platform::FileSettingsStore> store_;
  ve::shell::AddInContext ctx_;
};

// Ten bytes: 0xF6 is one byte, o with diaeresis in Latin-1, and not valid UTF-8 here. The size
// check in BM_ReplaceAll counts bytes, and sed gets the same bytes under the C locale.
const std::string kReplacement =
    "Messgr\xF6"
    "sse";

// Open has already loaded the document once, so each timed call meets an open document.
void BM_ShowEditor(benchmark::State& state) {
  Editor editor;
  editor.Open(Document().text);
  for (auto _ : state) {
    editor.window().ShowEditor(-1);
  }
  if (editor.doc().GetText().size() != Document().text.size())
    state.SkipWithError("not loaded");
  state.counters["MB"] = static_cast<double>(Document().text.size()) / (1 << 20);
}
BENCHMARK(BM_ShowEditor)->Unit(benchmark::kMillisecond);

// range(0): plain lines below the caret before the empty line; range(1): megabytes of
// definitions behind them. The cost follows the block, not the document.
void BM_ObjektEinfuegen_PlainBlock(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < state.range(0); ++i)
    text += "Bemerkung ohne Definition\r\n";
  text += "\r\n";
  ve::bench::DocumentOptions options;
  options.target_bytes = static_cast<std::size_t>(state.range(1)) << 20;
  text += ve::bench::GenerateDefinitionDocument(options).text;
  Editor editor;
  editor.Open(text);
  for (auto _ : state) {
    // The command moves the caret, so without this reset later iterations would start at the empty
    // line and skip the block.
    editor.doc().SetCaretPos(0, 0);
    ve::editor::ObjektEinfuegen(editor.ctx());
  }
  int column = 0;
  std::int32_t line = 0;
  editor.doc().GetCaretPos(column, line);
  if (line != state.range(0))
    state.SkipWithError("wrong insertion point");
}
BENCHMARK(BM_ObjektEinfuegen_PlainBlock)
    ->Args({1000, 1})
    ->Args({1000, 10})
    ->Args({10000, 10})
    ->Unit(benchmark::kMicrosecond);

// The caret on each of 1000 lines spread over the document.
void BM_ObjektEinfuegen_Deep(benchmark::State& state) {
  ve::bench::DocumentOptions options;
  options.target_bytes = static_cast<std::size_t>(state.range(0)) << 20;
  Editor editor;
  editor.Open(ve::bench::GenerateDefinitionDocument(options).text);
  const std::int32_t lines = editor.doc().GetLineCount();
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      editor.doc().SetCaretPos(0, static_cast<std::int32_t>(lines / 1000 * i + 7));
      ve::editor::ObjektEinfuegen(editor.ctx());
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 1000);
}
BENCHMARK(BM_ObjektEinfuegen_Deep)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_ReplaceAll(benchmark::State& state) {
  Editor editor;
  editor.Open(Document().text);
  namespace sc = ve::editor::search_controls;
  std::size_t length = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The previous iteration replaced the matches, so the original text is put back, outside the
    // timing.
    editor.doc().SetText(Document().text);
    // The menu entry opens the replace dialog; gfrmErsetzen is dereferenced right after, so this
    // has to come first.
    editor.window().Get<ve::platform::MenuEntry>({"mnuBearbeiten", 10}).OnClick.Emit();
    auto& dialog = *editor.ctx().editor.gfrmErsetzen;
    editor.runtime()
        .Drive(dialog)
        .Type(sc::kFindWhat, ve::bench::kCommonWord)
        .Type(sc::kReplaceWith, kReplacement);
    state.ResumeTiming();
    // Only this click is timed; opening the dialog, filling it in and reading the text back are
    // paused.
    editor.runtime().Drive(dialog).Click(sc::kReplaceAll);
    state.PauseTiming();
    length = editor.doc().GetText().size();
    state.ResumeTiming();
  }
  // Counts on exactly one match per definition. Should the word be longer than the replacement,
  // the unsigned difference wraps, but the multiplication and addition wrap too and the sum still
  // comes out right.
  const std::size_t expected =
      Document().text.size() +
      Document().definitions * (kReplacement.size() - std::string(ve::bench::kCommonWord).size());
  if (length != expected)
    state.SkipWithError("not every match was replaced");
  state.counters["matches"] = static_cast<double>(Document().definitions);
}
BENCHMARK(BM_ReplaceAll)->Unit(benchmark::kMillisecond);

// Runs sed by its full path with an argument vector (no shell) and the C locale, its output
// going to the file out; true when it ended with status 0.
bool RunSed(const std::string& expression, const fs::path& in, const fs::path& out) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // posix_spawn takes arrays of char*, so the arguments are held in writable local strings that
  // live until the call returns.
  std::string program = "sed";
  std::string option = "-e";
  std::string script = expression;
  std::string input = in.string();
  char* argv[] = {program.data(), option.data(), script.data(), input.data(), nullptr};
  std::string locale = "LC_ALL=C";
  char* envp[] = {locale.data(), nullptr};
  pid_t pid = 0;
  // Returns an error number and does not report through errno; when it is not 0 there is no child
  // to wait for. The environment holds LC_ALL alone, so no PATH is passed on.
  const int spawned = posix_spawn(&pid, "/usr/bin/sed", &actions, nullptr, argv, envp);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    return false;
  int status = 0;
  // A signal can interrupt the wait; trying again makes sure the child is collected and its status
  // known.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR)
      return false;
  }
  // The exit status means something only for a normal exit, so a child ended by a signal counts as
  // failed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// sed with the same replacement on the same bytes, reading and writing files.
void BM_SedReplaceAll(benchmark::State& state) {
  // Used only for its temporary folder; no document is opened in it.
  Editor editor;
  const fs::path in = editor.Beside("in.dxt");
  const fs::path out = editor.Beside("out.dxt");
  WriteFile(in, Document().text);
  // The g flag replaces each match on a line, not just the first. Neither text may contain a
  // slash, and the replacement no ampersand, or sed would read the expression differently.
  const std::string expression =
      "s/" + std::string(ve::bench::kCommonWord) + "/" + kReplacement + "/g";
  // The input stays unchanged, so nothing is reset between runs. The time includes starting the
  // process.
  for (auto _ : state) {
    if (!RunSed(expression, in, out)) {
      state.SkipWithError("sed failed");
      break;
    }
  }
}
BENCHMARK(BM_SedReplaceAll)->Unit(benchmark::kMillisecond);

// range(0) 0: every definition deactivated; 1: every definition activated, from a document
// in which all are inactive.
void BM_ObjekteAktivieren(benchmark::State& state) {
  Editor editor;
  editor.Open(Document().text);
  const bool activate = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The selection is set anew before each call of the command, as the call before it may have
    // changed it.
    editor.doc().SelectAll();
    // Activating needs inactive definitions, so they are deactivated first while the clock is
    // stopped.
    if (activate) {
      ve::editor::ObjekteAktivieren(editor.ctx(), false);
      editor.doc().SelectAll();
    }
    state.ResumeTiming();
    ve::editor::ObjekteAktivieren(editor.ctx(), activate);
    state.PauseTiming();
    // Brings the definitions back to active, so that the next iteration again has all of them to
    // deactivate.
    if (!activate) {
      editor.doc().SelectAll();
      ve::editor::ObjekteAktivieren(editor.ctx(), true);
    }
    state.ResumeTiming();
  }
  if (activate) {
    const std::string text = editor.doc().GetText();
    // An inactive definition has a semicolon at the start of its line. The first line has no line
    // break before it and is checked separately.
    if (text.find("\n;") != std::string::npos || text[0] == ';') {
      state.SkipWithError("a definition was not activated");
    }
  }
  state.counters["definitions"] = static_cast<double>(Document().definitions);
}
BENCHMARK(BM_ObjekteAktivieren)->ArgName("activate")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
