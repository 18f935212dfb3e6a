// Printing of the editor's document and the compile log: the control codes of the header and
// footer, the parts the control receives and the pages of a run.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editor/compile/compile_window.h"
#include "editor/compile/compilieren.h"
#include "editor/print/print_procedures.h"
#include "print_fixture.h"

namespace ve::editor::test {
namespace {

using namespace std::string_literals;

// Calls the code expansion directly, without a print run, so each test sets the page counters by
// hand before it expands a text.
class PrintCodes : public PrintFixture {
 protected:
  std::string Expand(const std::string& text) {
    return ErsetzeSteuerzeichen(Ctx(), Editor(), text);
  }
  // Puts a fresh CPageSetup in place of the editor's own, so nothing stored earlier leaks into the
  // expansion. &S reads ActualPage and &G reads TotalPages.
  void SetCounters(std::int16_t page, std::int16_t pages) {
    Editor().PageSetup = std::make_shared<shell::CPageSetup>();
    Editor().PageSetup->ActualPage = page;
    Editor().PageSetup->TotalPages = pages;
  }
};

// The section codes turn into tabs up to a position: &Z leaves one tab in all and &R two. So
// "&Z&R" gives two tabs and not three, "&R&Z" stays at two, and a lone &r still gives two. &L adds
// nothing. An unknown code goes together with its letter, and in "&&N" the second & is taken as
// the unknown letter, which leaves a plain N.
TEST_F(PrintCodes, ExpandsEachCodeInAnyLetterCase) {
  SetCounters(2, 5);
  const struct {
    std::string text;
    std::string expanded;
  } cases[] = {
      {"&LProjekt &P&ZSeite &S von &G&R&D", "Projekt Anlage\tSeite 2 von 5\t"s + kFixedDate},
      {"&n|&N", "Anlage.dxt|Anlage.dxt"},
      {"&p &s &g", "Anlage 2 5"},
      {"&d &T &t", kFixedDate + " "s + kFixedTime + " " + kFixedTime},
      {"a&rb", "a\t\tb"},
      {"&Z&Z", "\t"},
      {"&R&Z", "\t\t"},
      {"&z&R", "\t\t"},
      {"&R&R", "\t\t"},
      {"&l&L", ""},
      {"a&Xb&", "ab"},
      {"&&N", "N"},
      {"&", ""},
      {"ohne Codes", "ohne Codes"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Expand(c.text), c.expanded) << c.text;
}

// With both counters at 1, a second pass over the result would turn "A&S" into "A1" and "x&G.dxt"
// into "x1.dxt". Inserted values therefore have to stay as they are, whatever they contain.
TEST_F(PrintCodes, ExpandedNamesAreNotScannedAgain) {
  SetCounters(1, 1);
  // Both names belong to the open project and editor, so the old values are kept and put back at
  // the end. The check in between is an EXPECT, which lets the test run on to that point even when
  // it fails.
  const std::string project = std::exchange(Ctx().gsProjektName, "A&S");
  const std::string file = std::exchange(Editor().msDateiName, "/p/x&G.dxt");
  EXPECT_EQ(Expand("&P &N"), "A&S x&G.dxt");
  Ctx().gsProjektName = project;
  Editor().msDateiName = file;
}

TEST_F(PrintCodes, ShortDateAndTimeFollowTheUserFormats) {
  SetCounters(0, 0);
  ScopedSystemFormats us{{{'.', "%m/%d/%y", "%I:%M %p"}, {}}};
  EXPECT_EQ(Expand("&D &T"), "12/24/26 05:05 PM");
}

// The header has its line breaks behind the text and the footer has them in front, both with a
// closing NUL. A count of 0 drops the text and leaves only the NUL, while a negative count keeps
// the text without a break. The s suffix matters: without it the expected strings would end before
// the NUL.
TEST(PrintParts, HeaderAndFooterTextsFollowTheLineCounts) {
  const struct {
    std::int16_t count;
    std::string header;
    std::string footer;
  } cases[] = {
      {3, "Kopf\r\n\r\n\r\n\0"s, "\r\n\r\n\r\nKopf\0"s},
      {1, "Kopf\r\n\0"s, "\r\nKopf\0"s},
      {0, "\0"s, "\0"s},
      {-2, "Kopf\0"s, "Kopf\0"s},
  };
  for (const auto& c : cases) {
    shell::CPageSetup setup;
    setup.HeadLineCount = c.count;
    setup.FootlineCount = c.count;
    EXPECT_EQ(HeaderPartText(setup, "Kopf"), c.header) << c.count;
    EXPECT_EQ(FooterPartText(setup, "Kopf"), c.footer) << c.count;
  }
}

class PrintRun : public PrintFixture {
 protected:
  // Body lines per page with the stored header and footer heights.
  int LinesPerPage() {
    // A declined print dialog still lays out the header and footer, so the page can be measured
    // without sending a job to the sink.
    Doc().SetPrintDialogHandler([] { return false; });
    Menu("mnuDatei", 7);
    // Clearing the handler lets the test's own print run go through afterwards.
    Doc().SetPrintDialogHandler({});
    std::int32_t lines = 0;
    std::int32_t pages = 0;
    // An ASSERT cannot stand in a function that returns a value. The caller's ASSERT_GT stops the
    // test if the line count is still 0.
    EXPECT_TRUE(Doc().GetPageInfo(lines, pages));
    return lines;
  }
};

TEST_F(PrintRun, EveryPageGetsItsNumberTheCountAndTheFileName) {
  StoreHeaderFooter("&LProjekt &P&ZSeite &S von &G&R&D", 3, "&N&RSeite &S", 2);
  const int per_page = LinesPerPage();
  ASSERT_GT(per_page, 0);
  // Two full pages and one line more make three pages, the last with a single body line.
  Doc().SetText(Lines(2 * per_page + 1));
  Menu("mnuDatei", 7);

  ASSERT_EQ(sink.jobs.size(), 1u);
  EXPECT_EQ(sink.jobs[0].title, "Anlage");
  // The headline and its three line breaks, two line breaks and the footline: the footline
  // stands on the last reserved line.
  EXPECT_EQ(sink.jobs[0].layout.header_lines, 4);
  EXPECT_EQ(sink.jobs[0].layout.footer_lines, 3);
  ASSERT_EQ(sink.pages.size(), 3u);
  // Page numbers start at 1 and the sink's list at 0. The page count is already 3 in the header of
  // page 1, so it has to be known before the first page is printed.
  for (int page = 1; page <= 3; ++page) {
    const platform::PrintedPage& printed = sink.pages[static_cast<size_t>(page - 1)];
    EXPECT_EQ(platform::PartLineCount(printed.header), sink.jobs[0].layout.header_lines);
    EXPECT_EQ(platform::PartLineCount(printed.footer), sink.jobs[0].layout.footer_lines);
    EXPECT_EQ(printed.header, "Projekt Anlage\tSeite " + std::to_string(page) + " von 3\t" +
                                  kFixedDate + "\r\n\r\n\r\n");
    // The footer has no &Z, so &R brings both tabs and the page number still stands in the right
    // section.
    EXPECT_EQ(printed.footer, "\r\n\r\nAnlage.dxt\t\tSeite " + std::to_string(page));
  }
  EXPECT_EQ(sink.pages[2].lines.size(), 1u);
  // After the run the counters stay on the last page, and the control is back on the body, so
  // later text calls don't write into the header or footer.
  EXPECT_EQ(Editor().PageSetup->TotalPages, 3);
  EXPECT_EQ(Editor().PageSetup->ActualPage, 3);
  EXPECT_EQ(Doc().GetEditPart(), platform::kEditPartBody);
}

// The tabs that &Z and &R expand to need stops to land on: the centre stop at half the print width
// and the right stop at the full width. Header and footer get the same set.
TEST_F(PrintRun, HeaderAndFooterPartsGetTheSectionPositions) {
  Doc().SetText("A\r\n");
  std::int32_t width = 0;
  std::int32_t height = 0;
  Doc().GetPrintWidth(width, height);
  Menu("mnuDatei", 7);
  ASSERT_EQ(sink.pages.size(), 1u);
  const platform::ParagraphAttributes expected{{platform::kParaLeftIndent, 0},
                                               {platform::kParaFirstLineIndent, 0},
                                               {platform::kParaRightEdge, width},
                                               {platform::kParaCenterTab, width / 2},
                                               {platform::kParaRightTab, width}};
  EXPECT_EQ(sink.pages[0].header_attributes, expected);
  EXPECT_EQ(sink.pages[0].footer_attributes, expected);
}

// The two widths belong together. 16501 / 2 = 8250.5 goes down to 8250 and 16503 / 2 = 8251.5 goes
// up to 8252, so neither cutting off nor always rounding up would pass both.
TEST_F(PrintRun, HalfWidthRoundsToTheEvenNeighbour) {
  // 16501 thousandths wide: the middle section at 8250 (8250.5 to the even neighbour).
  Doc().SetPrintArea(16501, 25700);
  Menu("mnuDatei", 7);
  ASSERT_EQ(sink.pages.size(), 1u);
  EXPECT_EQ(sink.pages[0].header_attributes.at(platform::kParaCenterTab), 8250);
  Doc().SetPrintArea(16503, 25700);
  Menu("mnuDatei", 7);
  // The sink keeps the pages of both runs, so the second run's page has index 1.
  EXPECT_EQ(sink.pages[1].header_attributes.at(platform::kParaCenterTab), 8252);
}

// The sink gathers both runs, and a counter left over from the first would show in the second
// header.
TEST_F(PrintRun, EachRunCountsItsPagesFromOneAgain) {
  StoreHeaderFooter("&S/&G", 1, "", 0);
  Doc().SetText("A\r\n");
  Menu("mnuDatei", 7);
  Menu("mnuDatei", 7);
  ASSERT_EQ(sink.pages.size(), 2u);
  EXPECT_EQ(sink.pages[0].header, "1/1\r\n");
  EXPECT_EQ(sink.pages[1].header, "1/1\r\n");
}

// The line count decides, not the text: both parts have a text stored, yet nothing of it is
// printed and no line is reserved.
TEST_F(PrintRun, ZeroLineCountsPrintNeitherHeadlineNorFootline) {
  StoreHeaderFooter("Kopf &P", 0, "Fuss &N", 0);
  Doc().SetText("A\r\n");
  Menu("mnuDatei", 7);
  ASSERT_EQ(sink.pages.size(), 1u);
  EXPECT_EQ(sink.pages[0].header, "");
  EXPECT_EQ(sink.pages[0].footer, "");
  EXPECT_EQ(sink.jobs[0].layout.header_lines, 0);
}

TEST_F(PrintRun, DeclinedPrintDialogPrintsNothingAndKeepsTheReservedLines) {
  StoreHeaderFooter("Kopf", 3, "Fuss", 2);
  Doc().SetText(Lines(5));
  Doc().SetPrintDialogHandler([] { return false; });
  Menu("mnuDatei", 7);
  EXPECT_TRUE(sink.jobs.empty());
  // The page count is set although no job was printed.
  EXPECT_EQ(Editor().PageSetup->TotalPages, 1);
  // SetEditPart chooses which part Buffer() shows. Both parts hold just the reserved line breaks,
  // 3 and 2, and neither "Kopf" nor "Fuss".
  Doc().SetEditPart(platform::kEditPartHeader);
  EXPECT_EQ(Doc().Buffer().ToString(), "\r\n\r\n\r\n\0"s);
  Doc().SetEditPart(platform::kEditPartFooter);
  EXPECT_EQ(Doc().Buffer().ToString(), "\r\n\r\n\0"s);
  // Leaves the control on the body again.
  Doc().SetEditPart(platform::kEditPartBody);
}

TEST_F(PrintRun, TheCompileLogPrintsItsOwnFileName) {
  StoreHeaderFooter("", 0, "&N", 2);
  FCompiler& log = CompileWindow(Ctx());
  // The log window has a text control of its own. The cast reaches the buffer control behind it,
  // where the sink has to be attached separately, or the pages would not arrive here.
  auto* control = dynamic_cast<platform::BufferTextControl*>(&log.txtDokument());
  ASSERT_NE(control, nullptr);
  control->SetPrintSink(&sink);
  log.WriteLog("Fehler in Zeile: 3\r\n");
  log.Show();
  host.Runtime().Drive(log).Menu({"mnuFile", 3});
  ASSERT_EQ(sink.pages.size(), 1u);
  // &N gives the log's name, Anlage.err, and not the Anlage.dxt of the editor, although both
  // windows print with the same stored footer.
  EXPECT_EQ(sink.pages[0].footer, "\r\n\r\nAnlage.err");
  EXPECT_EQ(sink.pages[0].lines, std::vector<std::string>{"Fehler in Zeile: 3"});
}

}  // namespace
}  // namespace ve::editor::test
