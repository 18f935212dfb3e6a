#pragma once

#include <string>

namespace ve::platform {

// A screen or printer font as the editor settings and the text control use it.
struct Font {
  std::string name = "Courier New";
  double size = 10.0;
  bool bold = false;
  bool italic = false;
  bool operator==(const Font&) const = default;
};

}  // namespace ve::platform
