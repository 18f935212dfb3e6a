// A whole compile run through the compile window on the headless runtime: saving the
// document, the compiler over it, every log line and the database. On the generated 10 MB
// document, and on documents with a growing number of errors, to show that the log's cost
// grows in step with the lines it writes.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "components/stand_in_components.h"
#include "document_generator.h"
#include "editor/compile/compile_window.h"
#include "editor/compile/compilieren.h"
#include "editor/editor_window.h"
#include "platform/com/component_registry.h"
#include "platform/headless/headless_runtime.h"
#include "platform/text/text_control.h"
#include "shell/addin_context.h"

namespace {

using namespace ve;

// A project folder with its document, an add-in context and the editor open on the document.
class Project {
 public:
  explicit Project(const std::string& document) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ve-bm-compile-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr)
      folder_ = pattern;
    std::ofstream(folder_ / "Anlage.dxt", std::ios::binary) << document;
    components::RegisterCompileComponents(registry_);
    ctx_.runtime = &runtime_;
    ctx_.services.components = &registry_;
    ctx_.gsProjektPfad = folder_.string();
    ctx_.gsProjektName = "Anlage";
    ctx_.editor.fallbackSettings.backup = false;
    ctx_.editor.gfrmEditor = std::make_shared<editor::FDOEditor>(ctx_);
    ctx_.editor.gfrmEditor->ShowEditor(-1);
  }
  ~Project() {
    ctx_.editor.gfrmCompiler.reset();
    ctx_.editor.gfrmEditor.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  void Compile() { editor::Compilieren(ctx_); }
  editor::FCompiler& Window() { return editor::CompileWindow(ctx_); }
  void RemoveDatabase() {
    std::error_code ignored;
    std::filesystem::remove(folder_ / "Anlage.dbf", ignored);
  }

 private:
  std::filesystem::path folder_;
  platform::HeadlessRuntime runtime_;
  platform::ComponentRegistry registry_;
  shell::AddInContext ctx_;
};

void Report(benchmark::State& state, Project& project) {
  editor::FCompiler& window = project.Window();
  state.counters["errors"] = window.Fehler;
  state.counters["warnings"] = window.Warnungen;
  state.counters["log_bytes"] = static_cast<double>(window.txtDokument().GetText().size());
}

// Compiles the document once per iteration; the database of a run is removed outside the
// timing, so that every run writes a new one.
void CompileRuns(benchmark::State& state, const std::string& document) {
  Project project(document);
  for (auto _ : state) {
    project.Compile();
    state.PauseTiming();
    project.RemoveDatabase();
    state.ResumeTiming();
  }
  Report(state, project);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.size()));
}

void BM_Compile(benchmark::State& state) {
  static const bench::GeneratedDocument document = bench::GenerateDefinitionDocument();
  CompileRuns(state, document.text);
}
BENCHMARK(BM_Compile)->Unit(benchmark::kMillisecond)->Iterations(3);

// A document without errors of `count` structures, each with two variables, written as the
// dialogs write them: the run ends with the database holding every one of them.
std::string CleanDocument(int count) {
  std::string text;
  for (int k = 0; k < count; ++k) {
    const std::string n = std::to_string(k);
    text += "$T0 Kessel" + n + " \"Kesselhaus " + n + "\" 3 \"DB" + n + ".DBW0\"\r\n" +
            std::string(23, ' ') + "20 2 1 #\r\n";
    text += "$V2 Temp" + n + " \"Vorlauf\" Kessel" + n + " 4 1 1 0.5 #\r\n";
    text += "$V0 Motor" + n + " \"\" Kessel" + n + " 0 3 1 #\r\n\r\n";
  }
  return text;
}

void BM_CompileDatabase(benchmark::State& state) {
  CompileRuns(state, CleanDocument(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_CompileDatabase)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A document of `errors` definitions that each repeat the first one's name.
std::string DocumentWithErrors(int errors) {
  std::string text = "$F0 Doppelt \"\" \"x\" #\r\n";
  for (int k = 0; k < errors; ++k)
    text += "$F0 Doppelt \"Wiederholung\" \"x+" + std::to_string(k) + "\" #\r\n";
  return text;
}

void BM_CompileErrors(benchmark::State& state) {
  Project project(DocumentWithErrors(static_cast<int>(state.range(0))));
  for (auto _ : state)
    project.Compile();
  Report(state, project);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CompileErrors)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
