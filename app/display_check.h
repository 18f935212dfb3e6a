#pragma once

#include <string>

namespace ve::app {

// Whether Qt can reach a screen: a display of X11 or Wayland, or a platform named through
// QT_QPA_PLATFORM (offscreen, say).
bool HasDisplay();
// What the program says when there is none: that it needs a display and how to run it on a
// virtual one.
std::string NoDisplayMessage();
// What the program says when the user has no home folder, below which it keeps its registry,
// settings and demo project.
std::string NoHomeMessage();

}  // namespace ve::app
