#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ve::app {

// The command line of the desktop program:
//   variable-editor [--lang=1033|1031|en|de] [--help] [project folder or project file]
struct StudioOptions {
  std::string project;      // empty: the demo project
  std::optional<int> lcid;  // the language chosen on the command line
  bool help = false;
  std::string error;  // not empty: the command line was not understood
};

StudioOptions ParseOptions(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace ve::app
