/*
 * Shows the log and progress of a database compiler run in a window of its own. Loading the window
 * names the log file, creates the compiler component and connects its events; from then on errors
 * and the closing statistics are written into the text control, while progress moves a bar in the
 * status strip. The counters Fehler and Warnungen grow with the error events and are read when the
 * Ready event arrives. Unloading releases the component and empties the log, so each load connects
 * anew.
 */
#include "editor/compile/compile_window.h"

#include <any>
#include <optional>

#include "editor/compile/compile_texts.h"
#include "editor/document/document_commands.h"
#include "editor/print/print_procedures.h"
#include "editor/text_control_factory.h"
#include "platform/com/component_registry.h"
#include "platform/com/database_compiler.h"
#include "platform/text/text_control.h"
#include "shell/addin_context.h"
#include "shell/text/form_texts.h"

namespace ve::editor {
namespace {

using platform::Label;
using platform::MenuEntry;
using platform::PictureBox;
using platform::Shape;

// The text searched from the start of a double-clicked log line.
constexpr const char* kLineWord = "Zeile:";

// The bar's tag holds the last reported percentage as decimal text (not a text id).
void SetTagPercent(Shape& bar, int percent) {
  bar.SetTag(std::to_string(percent));
}

int TagPercent(const Shape& bar) {
  // stoi throws on a tag that is empty, not numeric or out of range; all of these count as 0
  // percent.
  try {
    return std::stoi(bar.Tag());
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

FCompiler::FCompiler(shell::AddInContext& ctx)
    : Form(*ctx.runtime, "FCompiler"), ctx_(ctx), log_(MakeWindowTextControl(ctx)) {
  BuildControls();
  log_->events.DblClick = [this] { LogDblClick(); };
  log_->events.RequestHeader = [this] { SetzeKopfzeile(ctx_, *this); };
  log_->events.RequestFooter = [this] { SetzeFusszeile(ctx_, *this); };
  OnLoad += [this] { Loaded(); };
  OnUnload += [this](bool&) { Unloaded(); };
  OnResize +=
      [this](platform::WindowState state, int width, int height) { Resized(state, width, height); };
}

FCompiler::~FCompiler() = default;

void FCompiler::BuildControls() {
  auto& main = Add<MenuEntry>("mnuMain");
  main.SetCaption("&Datei");
  // index is captured by value in the click handler, which lives on after BuildControls; main is
  // used only while the entries are being added. The indexes must agree with the cases in
  // MenuFile.
  auto entry = [this, &main](int index, const char* caption) {
    auto& item = Add<MenuEntry>("mnuFile", index, &main);
    item.SetCaption(caption);
    item.OnClick += [this, index] { MenuFile(index); };
  };
  entry(0, "&Speichern");
  entry(2, "-");
  entry(3, "Drucken ...");
  entry(4, "-");
  entry(5, "&Beenden");

  auto& text = Add<platform::CustomControl>("txtDokument");
  text.SetTypeName("TextControl");
  // The any holds a plain pointer, so log_ remains the owner and must exist as long as the control
  // uses it.
  text.SetObject(std::any(log_.get()));

  auto& strip = Add<PictureBox>("picStatus");
  strip.SetAlign(platform::DockAlign::kBottom);
  strip.Move(0, ScaleHeight() - kStatusStripHeight, ScaleWidth(), kStatusStripHeight);
  auto& status = Add<Label>("lblStatus", platform::kNoIndex, &strip);
  status.SetCaption("compiliere ...");
  status.Move(0, 0, strip.ScaleWidth(), strip.ScaleHeight());
  auto& bar = Add<Shape>("shpProzent", platform::kNoIndex, &strip);
  bar.SetShapeKind(platform::ShapeKind::kRectangle);
  // The tag must hold a number from the start, because LayoutStrip works out the bar's width from
  // it.
  SetTagPercent(bar, 0);
  bar.Move(0, 0, 0, strip.ScaleHeight());

  // The strip docks at the bottom edge across the window's inner width; the log fills the rest.
  SetLayout(platform::Fill("txtDokument"));
}

void FCompiler::Loaded() {
  SetParentHandle(ctx_.editor.glEditorHwnd);
  SetWindowStyle(WindowStyle() | platform::window_style::kChild | platform::window_style::kPopup);
  shell::SetzeFormTexte(ctx_.gLCID, *this);
  msDateiName = ctx_.gsProjektPfad + "/" + ctx_.gsProjektName + ".err";
  // Set after the form texts, so that the path of the log file is what stays in the title.
  SetCaption(msDateiName);
  ConnectCompiler();
  SetzeFont();
  LayoutStrip();
}

void FCompiler::ConnectCompiler() {
  // An earlier component goes first. If the registry is missing or creation fails, ZTDBC stays
  // empty and no events arrive, so code that starts a run has to test it.
  ZTDBC.reset();
  if (ctx_.services.components == nullptr)
    return;
  ZTDBC = ctx_.services.components->CreateAs<platform::DatabaseCompiler>(
      platform::kDatabaseCompilerProgId);
  if (!ZTDBC)
    return;
  // The handlers capture this, so the component must not raise events once the window is gone;
  // Unloaded drops this window's hold on it.
  ZTDBC->events.Error = [this](std::int32_t nType, const std::string& bstrObject,
                               std::int32_t nErrorCode, std::int32_t nInfo, std::int32_t nRow,
                               std::int32_t nColumn) {
    ZTDBC_Error(nType, bstrObject, nErrorCode, nInfo, nRow, nColumn);
  };
  ZTDBC->events.Progress = [this](std::int32_t nPercent) { ZTDBC_Progress(nPercent); };
  ZTDBC->events.Ready = [this](std::int32_t nObjects, std::int32_t nDrivers, std::int32_t nVars,
                               std::int32_t nAlarms, std::int32_t nFormulas, std::int32_t nTrends) {
    ZTDBC_Ready(nObjects, nDrivers, nVars, nAlarms, nFormulas, nTrends);
  };
}

void FCompiler::Unloaded() {
  // The next load starts with a new component and an empty log.
  ZTDBC.reset();
  log_->ResetDoc();
}

void FCompiler::SetzeFont() {
  if (!IsLoaded())
    Load();
  // The font is applied to the selection, hence the whole text is selected first. The selection
  // must be given up afterwards, since WriteLog replaces what is selected and would overwrite the
  // log.
  log_->SelectAll();
  log_->SetFont(ctx_.editor.Settings().Font());
  log_->SelectLines(0, 0);
}

void FCompiler::WriteLog(const std::string& text) {
  // Text goes in at the caret or over the selection; the length passed is in bytes.
  log_->ReplaceSel(text, static_cast<int>(text.size()));
}

void FCompiler::ClearRun() {
  // Clears the log through the selection and sets the bar's width and its tag together, so that a
  // later resize does not bring back the old percentage.
  log_->SelectAll();
  log_->DeleteSel();
  auto& bar = Get<Shape>("shpProzent");
  bar.SetWidth(0);
  SetTagPercent(bar, 0);
}

void FCompiler::ZTDBC_Error(std::int32_t nType, const std::string& bstrObject,
                            std::int32_t nErrorCode, std::int32_t /*nInfo*/, std::int32_t nRow,
                            std::int32_t nColumn) {
  const std::optional<std::string> line =
      compile_texts::ErrorLine(ctx_.gLCID, nType, bstrObject, nErrorCode, nRow, nColumn);
  // Events of an unknown kind are neither counted nor logged. An unlisted code of a known kind is
  // counted and leaves a blank line.
  if (!line)
    return;
  if (nType == platform::kCompileError) {
    ++Fehler;
  } else {
    ++Warnungen;
  }
  WriteLog(*line);
}

int FCompiler::BarWidth(int percent) const {
  const int inner = Get<PictureBox>("picStatus").ScaleWidth();
  // Multiplied in 64 bits before dividing, so the product cannot overflow and the fraction is cut
  // only once: a width of 333 at 50 percent gives 166.
  return static_cast<int>(static_cast<long long>(inner) * percent / 100);
}

void FCompiler::ZTDBC_Progress(std::int32_t nPercent) {
  auto& bar = Get<Shape>("shpProzent");
  bar.SetWidth(BarWidth(nPercent));
  // The percentage is kept as well as the width, because the width has to be worked out again
  // whenever the strip changes size.
  SetTagPercent(bar, nPercent);
  Get<Label>("lblStatus").SetCaption(compile_texts::ProgressText(ctx_.gLCID, nPercent));
}

void FCompiler::ZTDBC_Ready(std::int32_t nObjects, std::int32_t nDrivers, std::int32_t nVars,
                            std::int32_t nAlarms, std::int32_t nFormulas, std::int32_t nTrends) {
  // The driver count of the event fills the structures column, and the error and warning totals
  // are those counted by ZTDBC_Error up to now.
  WriteLog(compile_texts::Statistics(ctx_.gLCID, nObjects, nDrivers, nVars, nAlarms, nFormulas,
                                     nTrends, Fehler, Warnungen));
}

void FCompiler::Resized(platform::WindowState state, int /*width*/, int /*height*/) {
  // A minimized window has no useful inner area, so the layout is left as it is until the next
  // resize.
  if (state == platform::WindowState::kMinimized)
    return;
  if (ScaleHeight() <= kStatusStripHeight) {
    // Adds what the inner area lacks: with a strip of 300 and an inner height of 200 the window
    // grows by 100. The log's height below then cannot become negative.
    SetHeight(Height() + (kStatusStripHeight - ScaleHeight()));
    if (ScaleHeight() < kStatusStripHeight)
      return;  // the height change raised a resize of its own, which did the layout
  }
  Get<platform::CustomControl>("txtDokument")
      .Move(0, 0, ScaleWidth(), ScaleHeight() - kStatusStripHeight);
  LayoutStrip();
}

void FCompiler::LayoutStrip() {
  auto& strip = Get<PictureBox>("picStatus");
  strip.Move(0, ScaleHeight() - kStatusStripHeight, ScaleWidth(), kStatusStripHeight);
  Get<Label>("lblStatus").SetWidth(strip.ScaleWidth());
  auto& bar = Get<Shape>("shpProzent");
  // Derived from the stored percentage, not from the old width, so the bar keeps its share of the
  // strip at any window size.
  bar.SetWidth(BarWidth(TagPercent(bar)));
}

void FCompiler::LogDblClick() {
  int column = 0;
  std::int32_t line = 0;
  log_->GetCaretPos(column, line);
  // The search starts at the beginning of the clicked line, wherever in it the click fell.
  log_->SetCaretPos(0, line);
  log_->Search(platform::kSearchBase, kLineWord, false);
  std::int32_t foundLine = 0;
  log_->GetCaretPos(column, foundLine);
  // Only the column of the search result is used. The line is the clicked one, so a match further
  // down does not carry the caret away from it.
  log_->SetCaretPos(column, line);
}

// Indexes 2 and 4 are the separators and fall through to the default, which does nothing.
void FCompiler::MenuFile(int index) {
  switch (index) {
    case 0:
      DokumentSpeichern(ctx_, *this);
      break;
    case 3:
      DokumentDrucken(ctx_, *this);
      break;
    case 5:
      Unload(platform::UnloadMode::kCode);
      break;
    default:
      break;
  }
}

}  // namespace ve::editor
