/*
 * Builds the element tree that describes a form's layout and checks such a tree against the form's
 * real controls. The builder functions nest elements by value, so a finished tree owns all its
 * parts and names controls only by reference. LayoutProblems first flattens the tree into a list
 * of references to find missing, docked, repeated and unplaced controls. It then walks the tree
 * itself to compare nesting with the containers in the model. Problems are gathered as texts and
 * do not stop the check.
 */
#include "platform/forms/layout.h"

#include <algorithm>

#include "platform/forms/form.h"

namespace ve::platform {

// Appends to refs depth first, an element's own references before those of its children and a
// field's label before its control. The caller's vector is not cleared.
void LayoutItem::CollectRefs(std::vector<ControlRef>& refs) const {
  switch (kind) {
    case Kind::kField:
      refs.push_back(label);
      refs.push_back(control);
      break;
    case Kind::kControl:
    case Kind::kFrame:
    case Kind::kTabs:
    case Kind::kFill:
      refs.push_back(control);
      break;
    // Rows, columns, pages, button columns and spacers name no control themselves; only their
    // children can add references.
    default:
      break;
  }
  for (const LayoutItem& child : children)
    child.CollectRefs(refs);
}

namespace {

// Fields not set here keep their defaults, such as page -1 and stretch 0, so each builder fills in
// just what its kind needs.
LayoutItem Make(LayoutItem::Kind kind, std::vector<LayoutItem> children = {}) {
  LayoutItem item;
  item.kind = kind;
  item.children = std::move(children);
  return item;
}

}  // namespace

LayoutItem Ctl(ControlRef control) {
  LayoutItem item = Make(LayoutItem::Kind::kControl);
  item.control = std::move(control);
  return item;
}

LayoutItem Field(ControlRef label, ControlRef control) {
  LayoutItem item = Make(LayoutItem::Kind::kField);
  item.label = std::move(label);
  item.control = std::move(control);
  return item;
}

LayoutItem Row(std::vector<LayoutItem> children) {
  return Make(LayoutItem::Kind::kRow, std::move(children));
}

LayoutItem Column(std::vector<LayoutItem> children) {
  return Make(LayoutItem::Kind::kColumn, std::move(children));
}

LayoutItem FrameBox(ControlRef frame, std::vector<LayoutItem> children) {
  LayoutItem item = Make(LayoutItem::Kind::kFrame, std::move(children));
  item.control = std::move(frame);
  return item;
}

LayoutItem Tabs(ControlRef tabbed_pages, std::vector<LayoutItem> pages) {
  LayoutItem item = Make(LayoutItem::Kind::kTabs, std::move(pages));
  item.control = std::move(tabbed_pages);
  return item;
}

LayoutItem Page(int page, std::vector<LayoutItem> children) {
  LayoutItem item = Make(LayoutItem::Kind::kPage, std::move(children));
  item.page = page;
  return item;
}

LayoutItem Buttons(std::vector<ControlRef> buttons) {
  std::vector<LayoutItem> children;
  children.reserve(buttons.size());
  for (ControlRef& ref : buttons)
    children.push_back(Ctl(std::move(ref)));
  return Make(LayoutItem::Kind::kButtons, std::move(children));
}

LayoutItem Spacer(int stretch) {
  LayoutItem item = Make(LayoutItem::Kind::kSpacer);
  item.stretch = stretch;
  return item;
}

LayoutItem Fill(ControlRef control) {
  LayoutItem item = Make(LayoutItem::Kind::kFill);
  item.control = std::move(control);
  // Gives the element a share of spare room without a call to Stretch.
  item.stretch = 1;
  return item;
}

namespace {

// Controls that the layout does not place: menus, timers, image lists, tool bars, and what a
// picture box holds or a docked picture box itself.
bool PlacedByLayout(const Control& control) {
  switch (control.Kind()) {
    case ControlKind::kMenu:
    case ControlKind::kTimer:
    case ControlKind::kImageList:
    case ControlKind::kToolBar:
      return false;
    default:
      break;
  }
  // An undocked picture box passes this test and must still be placed, unless an outer picture box
  // holds it.
  if (const auto* box = dynamic_cast<const PictureBox*>(&control)) {
    if (box->Align() != DockAlign::kNone)
      return false;
  }
  // Walks the whole container chain, so a control in a frame that stands in a picture box is left
  // out too.
  for (const Control* c = control.Container(); c != nullptr; c = c->Container()) {
    if (c->Kind() == ControlKind::kPictureBox)
      return false;
  }
  return true;
}

// Checks that each element names a control of the right kind and that each placed control
// stands in the container (and tab page) whose element holds it.
void CheckElement(const Form& form, const LayoutItem& item, const Control* container, int page,
                  std::vector<std::string>& problems) {
  using Kind = LayoutItem::Kind;
  // Compares where the model keeps a control with where the layout draws it. A name that is not
  // found is skipped, since LayoutProblems has already reported it.
  auto check_container = [&](const ControlRef& ref) {
    const Control* c = form.Find(ref);
    if (c == nullptr)
      return;
    // A control of the form itself may be drawn inside a frame element; one that stands in
    // another frame, or on other tabs or another page, would be shown where the model does
    // not hide or disable it.
    const bool loose_in_frame = c->Container() == nullptr && container != nullptr &&
                                container->Kind() == ControlKind::kFrame;
    // A negative page switches off the page test. For a control on page 0 that the layout puts on
    // page 1 of its own tabs, the containers match but the pages differ, so it is reported.
    if (!loose_in_frame && (c->Container() != container || (page >= 0 && c->Page() != page))) {
      std::string where =
          container == nullptr ? std::string("the form") : container->Ref().ToString();
      if (page >= 0)
        where += " page " + std::to_string(page);
      problems.push_back("control " + ref.ToString() + " is placed in " + where +
                         " but stands in another container");
    }
  };
  switch (item.kind) {
    case Kind::kControl:
    case Kind::kFill:
      check_container(item.control);
      break;
    case Kind::kField:
      check_container(item.label);
      check_container(item.control);
      break;
    case Kind::kFrame: {
      check_container(item.control);
      const Control* frame = form.Find(item.control);
      if (frame != nullptr && frame->Kind() != ControlKind::kFrame) {
        problems.push_back(item.control.ToString() + " is not a frame");
      }
      // The frame becomes the container for its children, and page goes back to -1 because the tab
      // page concerns the frame itself, not what stands inside it. Returning here keeps the common
      // loop below from checking the children again against the outer container.
      for (const LayoutItem& child : item.children)
        CheckElement(form, child, frame, -1, problems);
      return;
    }
    case Kind::kTabs: {
      check_container(item.control);
      const Control* c = form.Find(item.control);
      const auto* tabs = dynamic_cast<const TabbedPages*>(c);
      if (c != nullptr && tabs == nullptr) {
        problems.push_back(item.control.ToString() + " is not a tabbed control");
      }
      for (const LayoutItem& child : item.children) {
        // Pages are handled in this loop and not by recursion, so the kPage case below is reached
        // only by pages that are not direct children of a tabs element.
        if (child.kind != Kind::kPage) {
          problems.push_back("tabs " + item.control.ToString() +
                             " hold an element that is no page");
          continue;
        }
        // With three tabs, pages 0 to 2 are valid and 3 is reported. The page's children are
        // checked either way.
        if (tabs != nullptr && (child.page < 0 || child.page >= tabs->Tabs())) {
          problems.push_back("tabs " + item.control.ToString() + " have no page " +
                             std::to_string(child.page));
        }
        for (const LayoutItem& grandchild : child.children)
          CheckElement(form, grandchild, c, child.page, problems);
      }
      return;
    }
    case Kind::kPage:
      problems.push_back("page " + std::to_string(item.page) + " outside a tabs element");
      break;
    default:
      break;
  }
  // Rows, columns and button columns are not containers in the model, so their children are
  // checked against the same container and page as the element itself.
  for (const LayoutItem& child : item.children)
    CheckElement(form, child, container, page, problems);
}

}  // namespace

// Reports in three passes: the references in tree order, then controls of the form that the tree
// leaves out, then wrong nesting. One control can therefore appear under more than one problem.
std::vector<std::string> LayoutProblems(const Form& form) {
  std::vector<std::string> problems;
  std::vector<ControlRef> refs;
  form.Layout().CollectRefs(refs);
  std::vector<ControlRef> seen;
  for (const ControlRef& ref : refs) {
    if (form.Find(ref) == nullptr) {
      problems.push_back("no control " + ref.ToString());
    } else if (const auto* box = dynamic_cast<const PictureBox*>(form.Find(ref));
               box != nullptr && box->Align() != DockAlign::kNone) {
      problems.push_back("control " + ref.ToString() + " docks at an edge of the window");
    } else if (std::find(seen.begin(), seen.end(), ref) != seen.end()) {
      problems.push_back("control " + ref.ToString() + " placed twice");
    } else {
      // Only references that exist and are not docked get here. For the references a, b, a the
      // list holds a and b when the third arrives, which is then reported as placed twice.
      seen.push_back(ref);
    }
  }
  for (const Control* control : form.Controls()) {
    // Controls that PlacedByLayout rules out may be absent from the tree without a report.
    if (PlacedByLayout(*control) &&
        std::find(seen.begin(), seen.end(), control->Ref()) == seen.end()) {
      problems.push_back("control " + control->Ref().ToString() + " is not placed");
    }
  }
  // The walk starts with a null container, which stands for the form itself, and with -1 for no
  // tab page.
  CheckElement(form, form.Layout(), nullptr, -1, problems);
  return problems;
}

}  // namespace ve::platform
