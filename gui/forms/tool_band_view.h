#pragma once

#include <QWidget>

#include "platform/toolbar/tool_bar.h"

namespace ve::gui {

// The widget of one tool bar band: its tools in groups that begin at the separators, and the
// groups in rows that wrap at the band's width, so that every tool stays on the screen however
// narrow the window is. Clicks, combo edits and combo choices go to the tool bar's User*
// operations. The tools' actions carry the tools' names.
QWidget* MakeToolBandWidget(platform::ToolBar& bar, platform::Band& band, QWidget* parent);

}  // namespace ve::gui
