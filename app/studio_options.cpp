/*
 * Reads the command line from left to right into a StudioOptions. The first mistake sets error and
 * ends the reading, so later arguments are not looked at. Run tests error before help, and an
 * empty project stands for the demo project.
 */
#include "app/studio_options.h"

namespace ve::app {

namespace {

// Compares the whole value with regard to case: "en" gives 1033, "EN" gives nothing.
std::optional<int> LanguageOf(const std::string& value) {
  if (value == "1033" || value == "en" || value == "english")
    return 1033;
  if (value == "1031" || value == "de" || value == "german" || value == "deutsch")
    return 1031;
  return std::nullopt;
}

}  // namespace

StudioOptions ParseOptions(const std::vector<std::string>& arguments) {
  StudioOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    if (arg == "--help" || arg == "-h") {
      // Reading goes on after --help, so "--help --foo" still ends as an error.
      options.help = true;
    } else if (arg.rfind("--lang=", 0) == 0 || arg == "--lang") {
      std::string value;
      if (arg == "--lang") {
        if (i + 1 >= arguments.size()) {
          options.error = "--lang needs a language: 1033 (English) or 1031 (German)";
          return options;
        }
        // Steps over the value so that the loop does not take it for the project: in "--lang de
        // Demo" i moves from 0 to 1, and the next round reads Demo.
        value = arguments[++i];
      } else {
        // "--lang=" is 7 characters long, so "--lang=en" leaves "en". A bare "--lang=" leaves an
        // empty text, which is refused as unknown.
        value = arg.substr(7);
      }
      options.lcid = LanguageOf(value);
      if (!options.lcid) {
        options.error = "unknown language \"" + value + "\": use 1033 (English) or 1031 (German)";
        return options;
      }
    } else if (arg.rfind("--", 0) == 0) {
      options.error = "unknown option " + arg;
      return options;
    } else if (options.project.empty()) {
      options.project = arg;
    } else {
      options.error = "only one project can be opened";
      return options;
    }
  }
  return options;
}

std::string UsageText() {
  return "usage: variable-editor [--lang=1033|1031] [project folder or project file (.zts)]\n"
         "  Without a project the demo project is opened (created on the first start).\n"
         "  --lang=1033 (or en) shows English texts, --lang=1031 (or de) German ones; without\n"
         "  the option the studio's language id in the registry counts.\n";
}

}  // namespace ve::app
