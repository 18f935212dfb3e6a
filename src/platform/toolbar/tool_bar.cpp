/*
 * Keeps a form's tool bands in memory, lets code build and search them, and turns user actions
 * into events. Bands and their tools sit in deques, so the references that AddBand and AddTool
 * return stay valid while more are appended. Renderers report a click or a combo change through
 * the User methods; the click and combo ones first check that the band belongs to this bar and
 * that tool and bar can be used, then change the text if need be and emit the event. A refused
 * action returns false and leaves the tool unchanged.
 */
#include "platform/toolbar/tool_bar.h"

#include <stdexcept>

#include "platform/forms/form.h"

namespace ve::platform {

void Tool::RemoveItem(int position) {
  if (position < 0 || position >= ListCount()) {
    throw std::out_of_range("tool " + name_ + ": no list item " + std::to_string(position));
  }
  list_.erase(list_.begin() + position);
}

void Tool::AddItem(std::string text, int position) {
  // Anything outside 0 to ListCount() - 1 appends, including -1. With three items, position 1
  // inserts before the second item, while position 3 goes to the end.
  if (position < 0 || position >= ListCount()) {
    list_.push_back(std::move(text));
  } else {
    list_.insert(list_.begin() + position, std::move(text));
  }
}

Tool& Band::AddTool(std::string name, ToolKind kind) {
  // Names are unique within a band, but unnamed tools are exempt, so a band can hold several
  // unnamed separators. Find returns nullptr for an empty name, so such tools are reached only
  // through Tools().
  if (!name.empty() && Find(name) != nullptr) {
    throw std::logic_error("band " + name_ + " already has a tool " + name);
  }
  tools_.emplace_back(std::move(name), kind);
  return tools_.back();
}

Tool& Band::AddSeparator(std::string name, std::string separator_caption) {
  Tool& tool = AddTool(std::move(name), ToolKind::kSeparator);
  tool.caption = std::move(separator_caption);
  return tool;
}

Tool* Band::Find(const std::string& name) {
  if (name.empty())
    return nullptr;
  for (Tool& tool : tools_) {
    if (tool.Name() == name)
      return &tool;
  }
  return nullptr;
}

ToolBar::ToolBar(Form& form, std::string name, int index)
    : Control(form, ControlKind::kToolBar, std::move(name), index) {}

Band& ToolBar::AddBand(std::string name, BandType type) {
  // Unlike tools, bands have no exemption for empty names: a second unnamed band throws as well.
  if (FindBand(name) != nullptr) {
    throw std::logic_error("tool bar " + Name() + " already has a band " + name);
  }
  bands_.emplace_back(std::move(name), type);
  Changed(Property::kOther);
  return bands_.back();
}

Band* ToolBar::FindBand(const std::string& name) {
  for (Band& band : bands_) {
    if (band.Name() == name)
      return &band;
  }
  return nullptr;
}

int ToolBar::BandsHeight() const {
  if (!IsEffectivelyVisible())
    return 0;
  constexpr int kBandHeight = 26;
  int height = 0;
  for (const Band& band : bands_) {
    // Popup bands take no docked space, whatever their visible flag says. Two visible toolbars, a
    // hidden one and a popup give 2 * 26 = 52.
    if (band.visible && band.Type() != BandType::kPopup)
      height += kBandHeight;
  }
  return height;
}

bool ToolBar::PopupMenu(const std::string& band) {
  Band* popup = FindBand(band);
  if (popup == nullptr)
    return false;
  Parent().Runtime().ShowPopup(*this, *popup);
  return true;
}

namespace {

// A popup band counts as usable even with visible false, since it is shown on request and not
// docked.
bool Usable(const Band& band, const Tool& tool) {
  return !tool.IsSeparator() && tool.enabled && tool.visible &&
         (band.visible || band.Type() == BandType::kPopup);
}

// Compares addresses, not names, so a band of the same name from another bar is refused.
bool Owns(const std::deque<Band>& bands, const Band& band) {
  for (const Band& b : bands) {
    if (&b == &band)
      return true;
  }
  return false;
}

}  // namespace

bool ToolBar::UserClick(Band& band, Tool& tool) {
  if (!Owns(bands_, band) || !Usable(band, tool) || !Enabled())
    return false;
  OnToolClick.Emit(tool);
  return true;
}

bool ToolBar::UserEditCombo(Band& band, Tool& tool, std::string text) {
  if (!Owns(bands_, band) || !Usable(band, tool) || tool.Kind() != ToolKind::kCombo || !Enabled()) {
    return false;
  }
  // The text is stored before the event, so handlers already read the new value from the tool.
  // SetText itself raises nothing.
  tool.SetText(std::move(text));
  OnComboChange.Emit(tool);
  return true;
}

bool ToolBar::UserPickCombo(Band& band, Tool& tool, int position) {
  // The range test comes before List(position), which would throw for a bad position instead of
  // returning false.
  if (!Owns(bands_, band) || !Usable(band, tool) || tool.Kind() != ToolKind::kCombo || !Enabled() ||
      position < 0 || position >= tool.ListCount()) {
    return false;
  }
  tool.SetText(tool.List(position));
  OnComboChange.Emit(tool);
  return true;
}

bool ToolBar::UserCustomize(Band& band) {
  // The answer stays no unless a handler sets it. Handlers share this one variable, so the last
  // one to write it decides.
  bool allowed = false;
  OnQuery.Emit(band, allowed);
  return allowed;
}

}  // namespace ve::platform
