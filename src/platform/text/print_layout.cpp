/*
 * Turns printer geometry, a font and a text buffer into printed lines and pages. MeasurePage has
 * to run before BreakPages, which steps by the chars_per_line and lines_per_page it finds in the
 * layout; both are kept at 1 or more, because a step of 0 would never end its loops. The lines are
 * byte offsets into the body, so they fit only as long as the buffer is not edited.
 */
#include "platform/text/print_layout.h"

#include <algorithm>
#include <cmath>

namespace ve::platform {

double PointLength(bool unit_is_inch) {
  // An inch is 72 points or 2.54 cm, which gives about 13.9 or 35.3 thousandths per point.
  return unit_is_inch ? 1000.0 / 72.0 : 2540.0 / 72.0;
}

std::string PartPrintText(std::string_view text) {
  return std::string(text.substr(0, std::min(text.find('\0'), text.size())));
}

int32_t PartLineCount(std::string_view text) {
  text = text.substr(0, std::min(text.find('\0'), text.size()));
  if (text.empty())
    return 0;
  return static_cast<int32_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

PageLayout MeasurePage(const PrinterGeometry& printer, int32_t offset_left, int32_t offset_top,
                       int32_t area_width, int32_t area_height, const Font& font,
                       int32_t header_lines, int32_t footer_lines) {
  PageLayout layout;
  const int64_t left = std::max<int64_t>(offset_left, printer.printer_left);
  // Sums are taken in 64 bits because offset plus size can exceed int32_t. With the default
  // geometry the printable edge is 420 + 20160 = 20580, so an area 20000 wide starting at 2500 is
  // cut to 18080.
  const int64_t right = std::min<int64_t>({int64_t{offset_left} + area_width,
                                           int64_t{printer.printer_left} + printer.printable_width,
                                           printer.paper_width});
  const int64_t top = std::max<int64_t>(offset_top, printer.printer_top);
  const int64_t bottom = std::min<int64_t>({int64_t{offset_top} + area_height,
                                            int64_t{printer.printer_top} + printer.printable_height,
                                            printer.paper_height});
  layout.left = static_cast<int32_t>(left);
  layout.top = static_cast<int32_t>(top);
  // An area wholly outside the printable part gives a negative difference, which becomes 0.
  layout.width = static_cast<int32_t>(std::max<int64_t>(0, right - left));
  layout.height = static_cast<int32_t>(std::max<int64_t>(0, bottom - top));

  const double point = PointLength(printer.unit_is_inch);
  const double size = font.size > 0 ? font.size : 10.0;
  // A 10 point font in centimetres gives 423 here and 212 for the character width. The minimum of
  // 1 keeps the divisions below valid.
  layout.line_height = std::max<int32_t>(1, static_cast<int32_t>(std::lround(size * 1.2 * point)));
  layout.char_width = std::max<int32_t>(1, static_cast<int32_t>(std::lround(size * 0.6 * point)));
  layout.header_lines = std::max<int32_t>(0, header_lines);
  layout.footer_lines = std::max<int32_t>(0, footer_lines);
  // A page always carries at least one body line, however small the area.
  layout.lines_per_page = std::max<int32_t>(
      1, layout.height / layout.line_height - layout.header_lines - layout.footer_lines);
  layout.chars_per_line = std::max<int32_t>(1, layout.width / layout.char_width);
  return layout;
}

void BreakPages(const TextBuffer& body, PageLayout& layout) {
  layout.lines.clear();
  layout.page_starts.clear();
  size_t line_count = body.LineCount();
  if (line_count > 1 && body.LineStart(line_count - 1) == body.size())
    --line_count;
  const auto width = static_cast<size_t>(layout.chars_per_line);
  for (size_t line = 0; line < line_count; ++line) {
    const size_t start = body.LineStart(line);
    const size_t length = body.LineLength(line);
    if (length == 0) {
      // The wrap loop emits nothing for length 0, so a blank line needs its own entry.
      if (!(line == 0 && body.empty()))
        layout.lines.push_back({start, 0});
      continue;
    }
    // With width 80, a line of 200 bytes becomes pieces of 80, 80 and 40.
    for (size_t done = 0; done < length; done += width) {
      layout.lines.push_back({start + done, std::min(width, length - done)});
    }
  }
  const auto per_page = static_cast<size_t>(layout.lines_per_page);
  for (size_t first = 0; first < layout.lines.size(); first += per_page) {
    layout.page_starts.push_back(first);
  }
  // Without lines this start equals lines.size(), so it must not be used to index lines unchecked.
  if (layout.page_starts.empty())
    layout.page_starts.push_back(0);
}

}  // namespace ve::platform
