// The text control on a large definition document: loading and saving, a replace-all done one
// ReplaceSel at a time, and selecting lines all through the document.
//
// VE_BENCH_KEEP_DOCUMENT=<path> also writes the generated document to that path, so that other
// tools can be measured on the same bytes.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "document_generator.h"
#include "platform/clipboard.h"
#include "platform/text/buffer_text_control.h"

namespace {

using ve::platform::BufferTextControl;
using ve::platform::kFormatPlainText;
using ve::platform::LoadResult;
using ve::platform::MemoryClipboard;

constexpr int kReplacements = 100000;

const ve::bench::GeneratedDocument& Document() {
  static const ve::bench::GeneratedDocument document = ve::bench::GenerateDefinitionDocument();
  return document;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A folder of this run holding the document as a file; removed at exit.
class DocumentFile {
 public:
  DocumentFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ve-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr)
      folder_ = pattern;
    path_ = (std::filesystem::path(folder_) / "bench.dxt").string();
    WriteFile(path_, Document().text);
    if (const char* keep = std::getenv("VE_BENCH_KEEP_DOCUMENT"); keep != nullptr && *keep) {
      WriteFile(keep, Document().text);
    }
  }
  ~DocumentFile() {
    std::error_code ignored;
    if (!folder_.empty())
      std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& path() const { return path_; }
  std::string Beside(const std::string& name) const {
    return (std::filesystem::path(folder_) / name).string();
  }

 private:
  std::string folder_;
  std::string path_;
};

const DocumentFile& File() {
  static const DocumentFile file;
  return file;
}

void BM_LoadSave(benchmark::State& state) {
  MemoryClipboard clipboard;
  BufferTextControl control(clipboard);
  const std::string saved = File().Beside("saved.dxt");
  for (auto _ : state) {
    if (control.LoadDoc(File().path(), kFormatPlainText) != LoadResult::kLoaded) {
      state.SkipWithError("load failed");
      break;
    }
    if (!control.SaveDoc(saved, kFormatPlainText)) {
      state.SkipWithError("save failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(Document().text.size()));
  state.counters["MB"] = static_cast<double>(Document().text.size()) / (1 << 20);
}
BENCHMARK(BM_LoadSave)->Unit(benchmark::kMillisecond);

// Search, then ReplaceSel and SearchContinue until 100 000 matches were replaced, the way the
// replace-all command walks the document.
void BM_ReplaceAllSel(benchmark::State& state) {
  MemoryClipboard clipboard;
  BufferTextControl control(clipboard);
  const std::string replacement = std::string(ve::bench::kCommonWord) + "_neu";
  int replaced = 0;
  for (auto _ : state) {
    state.PauseTiming();
    control.SetText(Document().text);
    control.SetCaretPos(0, 0);
    state.ResumeTiming();
    replaced = 0;
    int found = control.Search(ve::platform::kSearchBase, ve::bench::kCommonWord, false);
    while (found == 1 && replaced < kReplacements) {
      control.ReplaceSel(replacement, 0);
      ++replaced;
      found = control.SearchContinue(false);
    }
    benchmark::DoNotOptimize(found);
  }
  if (replaced != kReplacements)
    state.SkipWithError("fewer matches than replacements");
  state.counters["replacements"] = replaced;
}
BENCHMARK(BM_ReplaceAllSel)->Unit(benchmark::kMillisecond);

// From every line, select the next three lines and read them, as the definition selection
// does around the caret.
void BM_SelectLines(benchmark::State& state) {
  MemoryClipboard clipboard;
  BufferTextControl control(clipboard);
  control.SetText(Document().text);
  const int32_t lines = control.GetLineCount();
  std::string selected;
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (int32_t line = 0; line < lines; ++line) {
      control.SetCaretPos(0, line);
      control.SelectLines(0, 3);
      control.GetSelectedText(selected);
      bytes += selected.size();
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["lines"] = lines;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * lines);
}
BENCHMARK(BM_SelectLines)->Unit(benchmark::kMillisecond);

}  // namespace
