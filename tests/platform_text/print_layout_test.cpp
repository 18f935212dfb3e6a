/*
 * Follows a print run from its measures to the sink. MeasurePage turns printer geometry, area,
 * font and header and footer lines into lines per page and characters per line; BreakPages uses
 * these two numbers to wrap a text and to mark where pages start; PrintDocument hands the finished
 * pages over. Lengths are in thousandths of an inch or of a centimetre, depending on the printer.
 */
#include "platform/text/print_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/clipboard.h"
#include "platform/text/buffer_text_control.h"

namespace ve::platform {
namespace {

using namespace std::string_literals;

TEST(PrintLayout, PartLinesEndAtTheFirstNul) {
  EXPECT_EQ(PartLineCount(""), 0);
  // The s suffix keeps the NUL inside the string; a plain literal would end there and the tail
  // would go untested.
  EXPECT_EQ(PartLineCount("\0tail"s), 0);
  EXPECT_EQ(PartLineCount("Seite 1"), 1);
  // Lines are breaks plus one: the break before the NUL gives 2, and the two breaks in the next
  // case give 3, while the one after its NUL does not count.
  EXPECT_EQ(PartLineCount("Seite 1\r\n\0"s), 2);
  EXPECT_EQ(PartLineCount("\r\n\r\n\0\r\n"s), 3);
  EXPECT_EQ(PartLineCount("a\r\nb"), 2);
  EXPECT_EQ(PartPrintText("Kopf\r\n\0Rest"s), "Kopf\r\n");
}

TEST(PrintLayout, ReservedBlankLinesHoldTheHeadlineAndTheFootline) {
  for (const int count : {1, 2, 3}) {
    std::string blank;
    for (int i = 0; i < count; ++i)
      blank += "\r\n";
    const int32_t reserved = PartLineCount(blank + '\0');
    // Two breaks reserve three lines, and a word before or after them still makes three, so
    // filling in the blank part takes no line from the body.
    EXPECT_EQ(reserved, count + 1) << count;
    EXPECT_EQ(PartLineCount("Kopf" + blank + '\0'), reserved) << count;
    EXPECT_EQ(PartLineCount(blank + "Fuss" + '\0'), reserved) << count;
  }
}

TEST(PrintLayout, AreaIsClippedToWhatThePrinterCanPrint) {
  const PrinterGeometry a4 = PrinterGeometry::A4Centimetres();
  const Font font;
  // Inside the printable area the print area is taken as set.
  PageLayout inside = MeasurePage(a4, 2500, 2000, 16500, 25700, font, 0, 0);
  EXPECT_EQ(inside.left, 2500);
  EXPECT_EQ(inside.top, 2000);
  EXPECT_EQ(inside.width, 16500);
  EXPECT_EQ(inside.height, 25700);
  // Margins smaller than the printer's offset and an area beyond the paper are cut back.
  PageLayout outside = MeasurePage(a4, 0, 100, 40000, 40000, font, 0, 0);
  EXPECT_EQ(outside.left, a4.printer_left);
  EXPECT_EQ(outside.top, a4.printer_top);
  EXPECT_EQ(outside.width, a4.printable_width);
  EXPECT_EQ(outside.height, a4.printable_height);
  // An area left of the printable area leaves nothing, yet a page still takes one line.
  PageLayout nothing = MeasurePage(a4, 0, 0, 100, 100, font, 0, 0);
  EXPECT_EQ(nothing.width, 0);
  EXPECT_EQ(nothing.lines_per_page, 1);
  EXPECT_EQ(nothing.chars_per_line, 1);
}

struct LineHeightCase {
  const char* name;
  bool inch;
  double font_size;
  int32_t area_height;
  int32_t header_lines;
  int32_t footer_lines;
};

class PrintLayoutLines : public testing::TestWithParam<LineHeightCase> {};

TEST_P(PrintLayoutLines, LinesPerPageFollowFontUnitAndHeaderAndFooter) {
  const LineHeightCase& c = GetParam();
  const PrinterGeometry printer =
      c.inch ? PrinterGeometry::LetterInches() : PrinterGeometry::A4Centimetres();
  Font font;
  font.size = c.font_size;
  const PageLayout page = MeasurePage(printer, printer.default_left, printer.default_top, 5000,
                                      c.area_height, font, c.header_lines, c.footer_lines);
  // A point is 1/72 inch: 1000/72 thousandths of an inch or 2540/72 thousandths of a cm.
  const double point = c.inch ? 1000.0 / 72 : 2540.0 / 72;
  EXPECT_NEAR(page.line_height, c.font_size * 1.2 * point, 0.5);
  EXPECT_NEAR(page.char_width, c.font_size * 0.6 * point, 0.5);
  EXPECT_EQ(page.lines_per_page,
            c.area_height / page.line_height - c.header_lines - c.footer_lines);
  EXPECT_EQ(page.chars_per_line, 5000 / page.char_width);
}

INSTANTIATE_TEST_SUITE_P(Units, PrintLayoutLines,
                         testing::Values(LineHeightCase{"Centimetres", false, 10, 25000, 0, 0},
                                         LineHeightCase{"Inches", true, 10, 9000, 0, 0},
                                         LineHeightCase{"LargeFont", false, 20, 25000, 0, 0},
                                         LineHeightCase{"HeaderAndFooter", true, 10, 9000, 3, 2}),
                         [](const testing::TestParamInfo<LineHeightCase>& param) {
                           return param.param.name;
                         });

TEST(PrintLayout, BodyLinesWrapAndFillPages) {
  PageLayout layout;
  layout.chars_per_line = 4;
  layout.lines_per_page = 3;
  // "abcdefghij" wraps into three printed lines; the empty line stays; the final line break
  // starts no printed line.
  const TextBuffer body("abcdefghij\r\n\r\nxy\r\n");
  BreakPages(body, layout);
  ASSERT_EQ(layout.lines.size(), 5u);
  const std::vector<std::string> expected = {"abcd", "efgh", "ij", "", "xy"};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(body.Substr(layout.lines[i].start, layout.lines[i].length), expected[i]) << i;
  }
  EXPECT_EQ(layout.page_starts, (std::vector<size_t>{0, 3}));

  const TextBuffer empty;
  // The layout still holds the five lines of the first run, so BreakPages has to drop them; an
  // empty text still counts as one page.
  BreakPages(empty, layout);
  EXPECT_TRUE(layout.lines.empty());
  EXPECT_EQ(layout.pages(), 1);
}

TEST(PrintLayout, PrintRunHandsEveryPageWithItsHeaderAndFooterToTheSink) {
  MemoryClipboard clipboard;
  BufferTextControl control(clipboard, PrinterGeometry::LetterInches());
  RecordingPrintSink sink;
  control.SetPrintSink(&sink);
  EXPECT_TRUE(control.UnitIsInch());
  int32_t width = 0;
  int32_t height = 0;
  control.GetPaperSize(width, height);
  EXPECT_EQ(width, 8500);
  EXPECT_EQ(height, 11000);

  control.SetPrintOffset(1000, 1000);
  control.SetPrintArea(6000, 1002);  // six lines of 167 thousandths of an inch
  control.SetEditPart(kEditPartHeader);
  // Header and footer are filled before printing because their lines are taken off the page, one
  // each here.
  control.ReplaceSel("Seite\0"s, 0);
  control.SetEditPart(kEditPartFooter);
  control.ReplaceSel("Fuss\0"s, 0);
  control.SetEditPart(kEditPartBody);
  control.SetText("l1\r\nl2\r\nl3\r\nl4\r\nl5\r\nl6\r\nl7\r\n");
  int page = 0;
  // Gives each page its own header through the counter. SelectAll makes ReplaceSel overwrite the
  // previous header instead of adding to it, and the body is the edit part again at the end.
  control.events.RequestHeader = [&] {
    control.SetEditPart(kEditPartHeader);
    control.SelectAll();
    control.ReplaceSel("Seite " + std::to_string(++page) + "\0"s, 0);
    control.SetEditPart(kEditPartBody);
  };
  ASSERT_TRUE(control.PrintDocument("Anlage", 2));

  // Six lines less one header and one footer line leave four body lines a page.
  ASSERT_EQ(sink.jobs.size(), 1u);
  EXPECT_EQ(sink.jobs[0].title, "Anlage");
  // Copies are handed on as a number; the pages are not repeated, so two copies of two pages still
  // make two entries.
  EXPECT_EQ(sink.jobs[0].copies, 2);
  EXPECT_EQ(sink.jobs[0].layout.lines_per_page, 4);
  ASSERT_EQ(sink.pages.size(), 2u);
  EXPECT_EQ(sink.pages[0].number, 1);
  EXPECT_EQ(sink.pages[0].header, "Seite 1");
  EXPECT_EQ(sink.pages[0].footer, "Fuss");
  EXPECT_EQ(sink.pages[0].lines, (std::vector<std::string>{"l1", "l2", "l3", "l4"}));
  EXPECT_EQ(sink.pages[1].header, "Seite 2");
  EXPECT_EQ(sink.pages[1].lines, (std::vector<std::string>{"l5", "l6", "l7"}));
  EXPECT_EQ(sink.finished_jobs, 1);
}

TEST(PrintLayout, PrintingWithoutAPrinterFails) {
  MemoryClipboard clipboard;
  BufferTextControl control(clipboard);
  control.SetText("x\r\n");
  // No print sink has been set, so both ways to print return false.
  EXPECT_FALSE(control.PrintDialog());
  EXPECT_FALSE(control.PrintDocument("Anlage", 1));
}

}  // namespace
}  // namespace ve::platform
