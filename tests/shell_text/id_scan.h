#pragma once

// Finds the string-table ids that source code asks for: as literals (the second argument of
// GetText calls, the id ranges of FuelleCombo calls and the numeric tags of controls) and as
// named constants (GetText(lcid, kRootNodeText)), with the constants' definitions.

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

// A GetText or GetTextFromList call whose id is a named constant (kName, or texts::kName).
struct NamedIdUse {
  int line = 0;      // 1-based
  std::string name;  // without its namespace
  std::string what;
};

std::vector<NamedIdUse> FindNamedTextIds(std::string_view source);

// The whole-number constants "constexpr <type> kName = <decimal>;" that a source defines.
struct IntegerConstant {
  std::string name;
  int value = 0;
};

std::vector<IntegerConstant> FindIntegerConstants(std::string_view source);

}  // namespace ve::test
