#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"
#include "platform/text/text_buffer.h"
#include "platform/text/text_control.h"

namespace ve::platform {

// What a printer reports about its paper, in thousandths of the unit, and the print area a
// text control uses until it is given another.
struct PrinterGeometry {
  bool unit_is_inch = false;
  int32_t paper_width = 21000;
  int32_t paper_height = 29700;
  int32_t printable_width = 20160;
  int32_t printable_height = 28860;
  int32_t printer_left = 420;
  int32_t printer_top = 420;
  int32_t default_left = 2500;
  int32_t default_top = 2000;
  int32_t default_right = 2000;
  int32_t default_bottom = 2000;

  static PrinterGeometry A4Centimetres() { return {}; }
  static PrinterGeometry LetterInches() {
    return {true, 8500, 11000, 8000, 10500, 250, 250, 1000, 750, 750, 750};
  }
  bool operator==(const PrinterGeometry&) const = default;
};

// One printed line of the body: a run of bytes of the body text, without its line break.
struct LayoutLine {
  size_t start = 0;
  size_t length = 0;
};

// The geometry and page breaks of one layout. The body's print area (the offset and size the
// owner set) is clipped to what the printer can print; a line is the font's size plus a fifth,
// and a character is three fifths of the font's size wide (a fixed-pitch estimate).
struct PageLayout {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t line_height = 1;
  int32_t char_width = 1;
  int32_t header_lines = 0;
  int32_t footer_lines = 0;
  int32_t lines_per_page = 1;
  int32_t chars_per_line = 1;
  std::vector<LayoutLine> lines;
  // Index into lines of each page's first line; one page even for an empty body.
  std::vector<size_t> page_starts;

  int32_t pages() const { return static_cast<int32_t>(page_starts.size()); }
};

// Length of one typographic point in thousandths of the unit.
double PointLength(bool unit_is_inch);

// Number of lines a header or footer part prints: its text up to the first NUL, where a final
// line break begins another (empty) line, as a paragraph mark does. So the reserved blank lines
// of a part and the part with its headline or footline take the same height.
int32_t PartLineCount(std::string_view text);
// A header or footer part's text as printed: everything before the first NUL.
std::string PartPrintText(std::string_view text);

// Geometry of a layout: the print area clipped to the printable area and the paper.
PageLayout MeasurePage(const PrinterGeometry& printer, int32_t offset_left, int32_t offset_top,
                       int32_t area_width, int32_t area_height, const Font& font,
                       int32_t header_lines, int32_t footer_lines);
// Breaks the body into printed lines (long lines wrap at chars_per_line) and pages. A final
// empty line behind the last line break is not printed.
void BreakPages(const TextBuffer& body, PageLayout& layout);

struct PrintJob {
  std::string title;
  int copies = 1;
  PrinterGeometry printer;
  Font font;
  PageLayout layout;  // geometry only; lines and page_starts are left empty
};

struct PrintedPage {
  int32_t number = 0;  // from 1
  std::string header;  // header part text as the header request left it, before its NUL
  std::string footer;
  ParagraphAttributes header_attributes;
  ParagraphAttributes footer_attributes;
  std::vector<std::string> lines;  // body lines of the page, without line breaks
};

// Where a text control's print run goes: a printer or PDF in the desktop program, a recorder
// in tests. Any false ends the run as failed.
class PrintSink {
 public:
  virtual ~PrintSink() = default;
  virtual bool BeginJob(const PrintJob& job) = 0;
  virtual bool AddPage(const PrintedPage& page) = 0;
  virtual bool EndJob() = 0;
};

// Keeps every job and page it receives.
class RecordingPrintSink final : public PrintSink {
 public:
  bool BeginJob(const PrintJob& job) override {
    jobs.push_back(job);
    return true;
  }
  bool AddPage(const PrintedPage& page) override {
    pages.push_back(page);
    return true;
  }
  bool EndJob() override {
    ++finished_jobs;
    return true;
  }

  std::vector<PrintJob> jobs;
  std::vector<PrintedPage> pages;
  int finished_jobs = 0;
};

}  // namespace ve::platform
