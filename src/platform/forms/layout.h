#pragma once

#include <string>
#include <vector>

#include "platform/forms/types.h"

namespace ve::platform {

class Form;

// A light description of how a form's controls are arranged, from which a renderer lays the
// form out without code of its own per form. Build it with the functions below, e.g.
//
//   form.SetLayout(Row({Column({Field({"lblDO", 1}, {"txtDO", 1}),
//                               Field({"lblDO", 2}, {"txtDO", 2}).Chars(28)}).Stretch(1),
//                       Buttons({"cmdOk", "cmdEinfügen", "cmdAbbrechen", "cmdHilfe"})}));
//
// Rendering contract, per element:
// - Control: the control at its preferred size (Chars wide in average characters of its font,
//   Lines high for multi-line boxes and lists); Stretch > 0 lets it take spare room along its
//   parent's direction, in proportion to the stretch of its siblings.
// - Field: a label and its control side by side; consecutive fields of one column line their
//   labels up in one column, their controls in a second.
// - Row / Column: children left to right / top to bottom with the standard spacing.
// - Frame: the frame control's border and caption around its children (laid out as a column).
//   Its controls should have the frame as container, so that hiding or disabling the frame
//   hides or disables them; controls of the form itself are accepted there as well.
// - Tabs: the tabbed control; its Page children are its pages, each laid out as a column, only
//   the current page shown.
// - Buttons: a column of command buttons of equal width, at the top, with the rest of the
//   column empty (the dialog's button column).
// - Spacer: empty room that takes spare space (Stretch, default 1).
// - Fill: the control takes all spare room in both directions (a document or log window).
// Controls that are not visible leave no gap. Menus, timers, image lists and tool bars are not
// placed by the layout (menu bar and docked bands go above it); controls inside a picture box
// are placed by their own geometry, and a docked picture box (Align) takes the full width or
// height of its edge with its own Height or Width across it.
// The layout decides where its controls stand; their Left/Top/Width/Height are not used for
// them. The window opens at the form's Width and Height (grown when the layout needs more
// room, reported through Form::UserResize) and lays out again on every size change.
// LayoutProblems lists what a renderer could not honour; a form's test should expect none.
struct LayoutItem {
  enum class Kind {
    kControl,
    kField,
    kRow,
    kColumn,
    kFrame,
    kTabs,
    kPage,
    kButtons,
    kSpacer,
    kFill
  };

  Kind kind = Kind::kColumn;
  ControlRef control;  // kControl, kField (the field), kFrame, kTabs, kFill
  ControlRef label;    // kField
  int page = -1;       // kPage
  int stretch = 0;
  int chars = 0;  // preferred width in average characters, 0: the renderer's default
  int lines = 0;  // preferred height in lines, 0: the renderer's default
  std::vector<LayoutItem> children;

  LayoutItem& Stretch(int factor) {
    stretch = factor;
    return *this;
  }
  LayoutItem& Chars(int count) {
    chars = count;
    return *this;
  }
  LayoutItem& Lines(int count) {
    lines = count;
    return *this;
  }
  // Every control the element and its children name, in order.
  void CollectRefs(std::vector<ControlRef>& refs) const;
};

LayoutItem Ctl(ControlRef control);
LayoutItem Field(ControlRef label, ControlRef control);
LayoutItem Row(std::vector<LayoutItem> children);
LayoutItem Column(std::vector<LayoutItem> children);
LayoutItem FrameBox(ControlRef frame, std::vector<LayoutItem> children);
LayoutItem Tabs(ControlRef tabbed_pages, std::vector<LayoutItem> pages);
LayoutItem Page(int page, std::vector<LayoutItem> children);
LayoutItem Buttons(std::vector<ControlRef> buttons);
LayoutItem Spacer(int stretch = 1);
LayoutItem Fill(ControlRef control);

// Problems of a form's layout: names of missing controls, controls placed twice, controls
// that should be placed but are not. Empty when the layout is sound.
std::vector<std::string> LayoutProblems(const Form& form);

}  // namespace ve::platform
