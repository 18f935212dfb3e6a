/*
 * Checks the compile window on its own: the tests call its event methods ZTDBC_Error, ZTDBC_Ready
 * and ZTDBC_Progress directly, without a compiler run, and read the log, counters and status
 * strip. Further tests cover resizing, the double click in the log, the font, the menu and
 * printing. The log is shared by the event methods and the counters Fehler and Warnungen feed the
 * closing statistics, so a test sets these up before the call it checks.
 */
#include "editor/compile/compile_window.h"

#include <gtest/gtest.h>

#include <string>

#include "compile_fixture.h"
#include "platform/forms/layout.h"
#include "platform/text/buffer_text_control.h"
#include "platform/text/print_layout.h"
#include "shell/page_setup.h"

namespace ve::editor {
namespace {

using platform::Label;
using platform::PictureBox;
using platform::Shape;

class CompileWindowTest : public test::CompileFixture {
 protected:
  FCompiler& Loaded() {
    FCompiler& frm = Window();
    frm.Show(platform::ShowMode::kModeless);
    return frm;
  }
};

// One error event and its effect: type and code go into ZTDBC_Error, line is the full text
// expected in the log, and the two counts are what Fehler and Warnungen must hold afterwards.
struct EventCase {
  const char* what;
  std::int32_t lcid;
  std::int32_t type;
  std::int32_t code;
  std::string line;  // what the event writes
  int errors;
  int warnings;
};

class ErrorEventTest : public test::CompileFixture,
                       public testing::WithParamInterface<EventCase> {};

TEST_P(ErrorEventTest, WritesTheLineOfItsCodeAndCounts) {
  const EventCase& c = GetParam();
  ctx.gLCID = c.lcid;
  FCompiler& frm = Window();
  frm.Show(platform::ShowMode::kModeless);
  frm.ZTDBC_Error(c.type, "TEMP1", c.code, 99, 11, 2);
  EXPECT_EQ(frm.txtDokument().GetText(), c.line);
  EXPECT_EQ(frm.Fehler, c.errors);
  EXPECT_EQ(frm.Warnungen, c.warnings);
}

const std::string kPrefixDe = "Zeile: 12, Objekt: TEMP1, Eintrag: 3, Fehler: ";
const std::string kPrefixEn = "Line: 12, Object: TEMP1, Entry: 3, Error: ";
// The same English text is expected in both languages.
const std::string kTables =
    "DB Error: Tables 'TpdbStruct' and 'TpdbVars' are missing in project database.\r\n";

// Type 1 raises the errors, type 2 the warnings, and type 3 writes and counts nothing. A code that
// does not fit its type, such as 10 with type 1 or 5 with type 2, still counts but writes an empty
// line. Literals are split after \xD6 and \xFC because the next letter is a hex digit and would be
// read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorEventTest,
    testing::Values(
        EventCase{"open", 1031, 1, 2,
                  "Fehler beim \xD6"
                  "ffnen der Datei TEMP1\r\n",
                  1, 0},
        EventCase{"memory", 1031, 1, 4, "Speicher voll\r\n", 1, 0},
        EventCase{"duplicate", 1031, 1, 5, kPrefixDe + "5, Objektname doppelt vorhanden\r\n", 1, 0},
        EventCase{"full", 1031, 1, 6, kPrefixDe + "6, Datenbank voll\r\n", 1, 0},
        EventCase{"long", 1031, 1, 7, kPrefixDe + "7, Objekteintrag zu lang\r\n", 1, 0},
        EventCase{"many", 1031, 1, 8, kPrefixDe + "8, Zu viele Eintr\xE4ge in Objektdefinition\r\n",
                  1, 0},
        EventCase{"type", 1031, 1, 9, kPrefixDe + "9, Objekttyp unbekannt\r\n", 1, 0},
        EventCase{"malformed", 1031, 1, 12, kPrefixDe + "12, Objektdefinition fehlerhaft\r\n", 1,
                  0},
        EventCase{"tablesDe", 1031, 1, 13, kTables, 1, 0},
        EventCase{"tablesEn", 1033, 1, 13, kTables, 1, 0},
        EventCase{"lockedDe", 1031, 1, 15,
                  "Die Projektdatenbank TEMP1 ist von einem anderen Programm gesperrt.\r\n", 1, 0},
        EventCase{"lockedEn", 1033, 1, 15,
                  "The project database TEMP1 is locked by another program.\r\n", 1, 0},
        EventCase{"unreadableDe", 1031, 1, 16,
                  "Die Projektdatenbank TEMP1 kann nicht gelesen werden.\r\n", 1, 0},
        EventCase{"unreadableEn", 1033, 1, 16, "The project database TEMP1 cannot be read.\r\n", 1,
                  0},
        EventCase{"cut", 1031, 2, 10, kPrefixDe + "10, Zeichenkette zu lang\r\n", 0, 1},
        EventCase{"range", 1031, 2, 11,
                  kPrefixDe + "11, Wertebereich \xFC"
                              "berschritten\r\n",
                  0, 1},
        EventCase{"rangeEn", 1033, 2, 11, kPrefixEn + "11, Value bounds breached\r\n", 0, 1},
        EventCase{"errorWithWarningCode", 1031, 1, 10, "\r\n", 1, 0},
        EventCase{"errorWithCode11", 1031, 1, 11, "\r\n", 1, 0},
        EventCase{"errorWithCode14", 1031, 1, 14, "\r\n", 1, 0},
        EventCase{"warningWithErrorCode", 1031, 2, 5, "\r\n", 0, 1},
        EventCase{"otherType", 1031, 3, 5, "", 0, 0}),
    [](const testing::TestParamInfo<EventCase>& param) { return std::string(param.param.what); });

// The rest is the total less the five kinds: 5 - (3 + 2 + 1 + 1 + 1) = -3. It is written as it
// comes, not raised to 0. Errors and warnings are taken from the window's counters, not from the
// event.
TEST_F(CompileWindowTest, ReadyWritesStatisticsWithANegativeRestAndTheCounts) {
  FCompiler& frm = Loaded();
  frm.Fehler = 2;
  frm.Warnungen = 1;
  frm.ZTDBC_Ready(5, 3, 2, 1, 1, 1);
  EXPECT_EQ(frm.txtDokument().GetText(),
            "Objekte: 5 (Strukturen: 3, Variablen: 2, Alarme: 1, Formeln: 1, Trends: 1, andere: "
            "-3)\r\nFehler: 2, Warnungen: 1\r\n");
}

TEST_F(CompileWindowTest, ProgressMovesTheBarAndTheStatusText) {
  FCompiler& frm = Loaded();
  const int inner = frm.Get<PictureBox>("picStatus").ScaleWidth();
  // With an inner width of 0 the check of the bar's width would hold whatever the method did.
  ASSERT_GT(inner, 0);
  frm.ZTDBC_Progress(40);
  const auto& bar = frm.Get<Shape>("shpProzent");
  EXPECT_EQ(bar.Width(), inner * 40 / 100);
  EXPECT_EQ(bar.Tag(), "40");
  EXPECT_EQ(frm.Get<Label>("lblStatus").Caption(), "Compiliere: 40% fertig");
}

// The progress is set before the resize, so the bar has to be computed again from its 50 percent:
// half of the new inner width, not the old width in pixels.
TEST_F(CompileWindowTest, ResizeLaysOutLogAndStripAndKeepsTheBarsShare) {
  FCompiler& frm = Loaded();
  frm.ZTDBC_Progress(50);
  runtime.Drive(frm).Resize(600, 400);
  const auto& log = frm.Get<platform::CustomControl>("txtDokument");
  const auto& strip = frm.Get<PictureBox>("picStatus");
  EXPECT_EQ(log.Left(), 0);
  EXPECT_EQ(log.Top(), 0);
  EXPECT_EQ(log.Width(), frm.ScaleWidth());
  EXPECT_EQ(log.Height(), frm.ScaleHeight() - kStatusStripHeight);
  EXPECT_EQ(strip.Width(), frm.ScaleWidth());
  EXPECT_EQ(strip.Height(), kStatusStripHeight);
  EXPECT_EQ(frm.Get<Label>("lblStatus").Width(), strip.ScaleWidth());
  EXPECT_EQ(frm.Get<Shape>("shpProzent").Width(), strip.ScaleWidth() / 2);
}

// A height of 20 is asked for, but the inner height stops at that of the strip. The log then gets
// exactly 0 and not a negative height.
TEST_F(CompileWindowTest, WindowIsNeverLowerThanItsStrip) {
  FCompiler& frm = Loaded();
  runtime.Drive(frm).Resize(500, 20);
  EXPECT_EQ(frm.ScaleHeight(), kStatusStripHeight);
  EXPECT_EQ(frm.Get<platform::CustomControl>("txtDokument").Height(), 0);
}

// The size of 100 by 10 that comes with the minimised state must be ignored, so the log keeps the
// width from the earlier resize.
TEST_F(CompileWindowTest, MinimisedWindowIsNotLaidOut) {
  FCompiler& frm = Loaded();
  runtime.Drive(frm).Resize(600, 400);
  const int logWidth = frm.Get<platform::CustomControl>("txtDokument").Width();
  runtime.Drive(frm).Resize(100, 10, platform::WindowState::kMinimized);
  EXPECT_EQ(frm.Get<platform::CustomControl>("txtDokument").Width(), logWidth);
}

TEST_F(CompileWindowTest, DoubleClickKeepsTheLineAndMovesToWhereTheSearchStopped) {
  FCompiler& frm = Loaded();
  platform::TextControl& log = frm.txtDokument();
  log.SetText("Kopf\r\nZeile: 3, Objekt: A\r\nxx Zeile: 9\r\nEnde");
  struct Click {
    int column;
    std::int32_t line;
    int expectedColumn;
  };
  // On line 1 the match starts the line and the caret stops behind it; on line 2 behind the
  // match inside the line; on line 0 the match is on the next line, whose column is taken.
  for (const Click& click : {Click{7, 1, 6}, Click{1, 2, 9}, Click{2, 0, 4}}) {
    log.SetCaretPos(click.column, click.line);
    log.events.DblClick();
    // Starting from -1 makes the checks fail if GetCaretPos leaves the values untouched.
    int column = -1;
    std::int32_t line = -1;
    log.GetCaretPos(column, line);
    EXPECT_EQ(line, click.line);
    EXPECT_EQ(column, click.expectedColumn) << "line " << click.line;
  }
}

// The window is created but not yet loaded, and applying the font must load it without showing it.
// The last check makes sure that no text is left selected in the log.
TEST_F(CompileWindowTest, SetzeFontAppliesTheEditorFontAndLoadsAHiddenWindow) {
  ctx.editor.fallbackSettings.font = platform::Font{"DejaVu Sans Mono", 12.0, true, false};
  FCompiler& frm = Window();
  ASSERT_FALSE(frm.IsLoaded());
  frm.SetzeFont();
  EXPECT_TRUE(frm.IsLoaded());
  EXPECT_FALSE(frm.Visible());
  EXPECT_EQ(frm.txtDokument().GetFont().name, "DejaVu Sans Mono");
  EXPECT_EQ(frm.txtDokument().GetFont().size, 12.0);
  EXPECT_TRUE(frm.txtDokument().GetFont().bold);
  std::string selected;
  EXPECT_FALSE(frm.txtDokument().GetSelectedText(selected));
}

// The captions are joined with the entries' indexes, which have a gap at 1. Menu calls such as
// {"mnuFile", 3} for printing use these indexes, not positions, so renumbering would break them.
// Label and bar lie inside the strip and are therefore measured against its inner width.
TEST_F(CompileWindowTest, ControlsMenuAndLayoutAsTheRendererNeedsThem) {
  FCompiler& frm = Loaded();
  EXPECT_TRUE(platform::LayoutProblems(frm).empty());
  EXPECT_EQ(frm.Get<platform::MenuEntry>("mnuMain").Caption(), "&Datei");
  std::vector<std::string> captions;
  for (const platform::MenuEntry* entry : frm.Array<platform::MenuEntry>("mnuFile"))
    captions.push_back(std::to_string(entry->Index()) + entry->Caption());
  EXPECT_EQ(captions,
            (std::vector<std::string>{"0&Speichern", "2-", "3Drucken ...", "4-", "5&Beenden"}));
  EXPECT_EQ(frm.Get<Label>("lblStatus").Caption(), "compiliere ...");
  EXPECT_EQ(frm.Get<Label>("lblStatus").Container(), &frm.Get<PictureBox>("picStatus"));
  EXPECT_EQ(frm.Get<Shape>("shpProzent").Container(), &frm.Get<PictureBox>("picStatus"));
  EXPECT_EQ(frm.Get<PictureBox>("picStatus").Align(), platform::DockAlign::kBottom);
}

TEST_F(CompileWindowTest, PrintEntryPrintsTheLogWithItsFileNameInTheFooter) {
  FCompiler& frm = Loaded();
  // SetPrintSink belongs to the buffer control, not to the general text control, hence the cast.
  // The sink records the pages so that nothing goes to a printer.
  auto* log = dynamic_cast<platform::BufferTextControl*>(&frm.txtDokument());
  ASSERT_NE(log, nullptr);
  platform::RecordingPrintSink sink;
  log->SetPrintSink(&sink);
  frm.WriteLog("Fehler\r\n");
  runtime.Drive(frm).Menu({"mnuFile", 3});
  ASSERT_EQ(sink.pages.size(), 1u);
  // Checked with ASSERT because the page setup is dereferenced next. One short line fills one
  // page, so total and current page are both 1, and the job bears the project's name.
  ASSERT_TRUE(frm.PageSetup);
  EXPECT_EQ(frm.PageSetup->TotalPages, 1);
  EXPECT_EQ(frm.PageSetup->ActualPage, 1);
  EXPECT_EQ(sink.jobs.front().title, ctx.gsProjektName);
}

}  // namespace
}  // namespace ve::editor
