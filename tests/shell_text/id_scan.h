#pragma once

// Finds the string-table ids that source code asks for as literals: the second argument of
// GetText calls, the id ranges of FuelleCombo calls and the numeric tags of controls.

#include <string>
#include <string_view>
#include <vector>

namespace ve::test {

struct TextIdUse {
  int line = 0;  // 1-based
  int id = 0;
  std::string what;  // the construct it came from, for the failure message
};

std::vector<TextIdUse> FindTextIds(std::string_view source);

}  // namespace ve::test
