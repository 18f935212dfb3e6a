#pragma once

#include <cstdint>
#include <string>

namespace ve::shell {

// The page setup of a print run: margins in thousandths of the text control's length unit
// (centimetre or inch), the header and footer lines with their print control codes and line
// counts, and the page counters of the run in progress (never stored).
class CPageSetup {
 public:
  std::int32_t LeftMargin = 0;
  std::int32_t TopMargin = 0;
  std::int32_t RightMargin = 0;
  std::int32_t BottomMargin = 0;
  std::string Headline;
  std::int16_t HeadLineCount = 0;
  std::string Footline;
  std::int16_t FootlineCount = 0;
  std::int16_t TotalPages = 0;
  std::int16_t ActualPage = 0;

  bool operator==(const CPageSetup&) const = default;
};

}  // namespace ve::shell
