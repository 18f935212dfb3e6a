/*
 * Judges from environment variables alone whether a screen can be expected, and holds the texts
 * for a start without a display or a home folder.
 */
#include "app/display_check.h"

#include <cstdlib>

namespace ve::app {

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to an empty text counts as unset: with DISPLAY= alone there is no display.
  return value != nullptr && *value != '\0';
}

}  // namespace

bool HasDisplay() {
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

std::string NoDisplayMessage() {
  return "variable-editor: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
         "Start it on a desktop, or on a virtual display with Xvfb:\n"
         "  xvfb-run -a scripts/start.sh\n"
         "or\n"
         "  Xvfb :99 &  DISPLAY=:99 scripts/start.sh\n";
}

std::string NoHomeMessage() {
  return "variable-editor: no home folder found (HOME is not set and the password database names "
         "no existing home for this user).\n"
         "Set HOME to a folder of the user's own and start it again.\n";
}

}  // namespace ve::app
