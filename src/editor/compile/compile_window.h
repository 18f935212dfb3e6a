#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "editor/document/printable_window.h"
#include "platform/forms/form.h"

namespace ve::platform {
class DatabaseCompiler;
class TextControl;
}  // namespace ve::platform

namespace ve::shell {
struct AddInContext;
}

namespace ve::editor {

// Height of the status strip along the bottom edge, in pixels (315 twips).
inline constexpr int kStatusStripHeight = 21;

// The compile window: the log of a compile run in a text control, with a status strip that
// holds the status text and the progress bar. One instance per add-in (gfrmCompiler), a child
// of the editor window, created by the first run. Loading it creates a new compiler component,
// whose events write the log while a run compiles.
class FCompiler : public platform::Form, public PrintableWindow {
 public:
  explicit FCompiler(shell::AddInContext& ctx);
  ~FCompiler() override;

  platform::TextControl& txtDokument() override { return *log_; }

  // Errors and warnings counted in the current run. Counted on beyond 32767, so that the
  // counts always cover every reported problem.
  std::int32_t Fehler = 0;
  std::int32_t Warnungen = 0;
  // The compiler component of this load of the window; empty while unloaded or when the
  // component could not be created. Shared, so that a run keeps its component alive when the
  // window is closed while the run lets window messages through.
  std::shared_ptr<platform::DatabaseCompiler> ZTDBC;

  // Applies the editor font to the whole log; loads the window (hidden) when it is not loaded.
  void SetzeFont();

  // Handlers of the compiler's events.
  void ZTDBC_Error(std::int32_t nType, const std::string& bstrObject, std::int32_t nErrorCode,
                   std::int32_t nInfo, std::int32_t nRow, std::int32_t nColumn);
  void ZTDBC_Progress(std::int32_t nPercent);
  void ZTDBC_Ready(std::int32_t nObjects, std::int32_t nDrivers, std::int32_t nVars,
                   std::int32_t nAlarms, std::int32_t nFormulas, std::int32_t nTrends);

  // Writes text at the log's caret.
  void WriteLog(const std::string& text);
  // Empties the log and resets the progress bar.
  void ClearRun();

 private:
  void BuildControls();
  void Loaded();
  void Unloaded();
  void Resized(platform::WindowState state, int width, int height);
  void LayoutStrip();
  void LogDblClick();
  void MenuFile(int index);
  void ConnectCompiler();
  int BarWidth(int percent) const;

  shell::AddInContext& ctx_;
  std::unique_ptr<platform::TextControl> log_;
};

}  // namespace ve::editor
