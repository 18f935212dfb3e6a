#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace ve::platform {

enum class ToolKind {
  kButton,
  kSeparator,  // a plain line, or a line with a caption when Caption is set
  kCombo,      // an edit field with a list
};

// One tool of a band: a named button, separator or combo with a category, a tag (free text,
// often a resource id) and a caption and description (the tooltip).
class Tool {
 public:
  Tool(std::string name, ToolKind kind) : name_(std::move(name)), kind_(kind) {}

  const std::string& Name() const { return name_; }
  ToolKind Kind() const { return kind_; }
  bool IsSeparator() const { return kind_ == ToolKind::kSeparator; }
  std::string category;
  std::string tag;
  std::string caption;
  std::string description;
  bool enabled = true;
  bool visible = true;
  bool checked = false;
  int image = -1;  // position in the bar's image list, -1 none

  // Combo tools: the edit text and the list. Changing them from code raises no notification.
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int ListCount() const { return static_cast<int>(list_.size()); }
  const std::string& List(int position) const { return list_.at(position); }
  void RemoveItem(int position);
  // Inserts at position (-1: the end); positions past the end append.
  void AddItem(std::string text, int position = -1);
  void Clear() { list_.clear(); }

 private:
  std::string name_;
  ToolKind kind_;
  std::string text_;
  std::vector<std::string> list_;
};

enum class BandType { kToolbar, kPopup, kMenuBar };

// A band: a toolbar docked at the top of the form, or a popup menu shown at the mouse pointer
// (FormsRuntime::ShowPopup).
class Band {
 public:
  Band(std::string name, BandType type) : name_(std::move(name)), type_(type) {}
  const std::string& Name() const { return name_; }
  BandType Type() const { return type_; }
  std::string caption;
  bool visible = true;

  Tool& AddTool(std::string name, ToolKind kind = ToolKind::kButton);
  Tool& AddSeparator(std::string name = {}, std::string caption = {});
  std::deque<Tool>& Tools() { return tools_; }
  const std::deque<Tool>& Tools() const { return tools_; }
  Tool* Find(const std::string& name);

 private:
  std::string name_;
  BandType type_;
  std::deque<Tool> tools_;
};

// The toolbar and popup control of a form: bands of tools and the events they raise.
//
// Rendering contract: draw each visible toolbar band docked at the top of the form, above the
// layout, tools left to right (separators as lines, a captioned separator as a line with its
// caption, combo tools as an editable combo with their list); show Description as the tooltip;
// forward a click to UserClick, edits of a combo tool's text to UserEditCombo, a choice from
// its list to UserPickCombo. Popup bands are shown only through FormsRuntime::ShowPopup: a
// menu of the visible tools at the mouse pointer (captioned separators with their caption).
class ToolBar : public Control {
 public:
  ToolBar(Form& form, std::string name, int index);

  Band& AddBand(std::string name, BandType type);
  std::deque<Band>& Bands() { return bands_; }
  const std::deque<Band>& Bands() const { return bands_; }
  Band* FindBand(const std::string& name);
  // Height of the docked toolbar bands in pixels (0 when none is visible).
  int BandsHeight() const;
  // Redraw after tools were changed from code.
  void Refresh() { Changed(Property::kOther); }
  // Shows the popup band of that name at the mouse pointer through the form's runtime; the
  // chosen tool's OnToolClick is raised before it returns. False when there is no such band.
  bool PopupMenu(const std::string& band);

  Event<Tool&> OnToolClick;
  Event<Tool&> OnComboChange;   // the user changed a combo tool's text
  Event<Band&, bool&> OnQuery;  // may the user customise this band? default no

  // User actions, forwarded by renderers and the headless driver. Each returns false when the
  // tool cannot be used (hidden, disabled, separator).
  bool UserClick(Band& band, Tool& tool);
  bool UserEditCombo(Band& band, Tool& tool, std::string text);
  bool UserPickCombo(Band& band, Tool& tool, int position);
  // The user asks to customise a band; returns the answer of the query handlers.
  bool UserCustomize(Band& band);

 private:
  std::deque<Band> bands_;
};

}  // namespace ve::platform
