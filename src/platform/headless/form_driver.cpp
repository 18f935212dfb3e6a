/*
 * Plays a user's actions on a form and fails as soon as one could not be done. Most actions first
 * resolve their control through Target, which checks the form and then the control, and then call
 * the form's matching User operation. A false answer from such an operation goes to Require, which
 * ends in the runtime's Fail and throws. Handlers run inside these calls and may hide, disable or
 * unload things, so several actions check again midway.
 */
#include "platform/headless/form_driver.h"

#include "platform/headless/headless_runtime.h"
#include "platform/toolbar/tool_bar.h"

namespace ve::platform {

// Does not return when ok is false, because Fail throws; callers rely on this when they use a
// pointer right after requiring it. The message is built on every call, even when ok is true, so
// building it must not follow a null pointer.
void FormDriver::Require(bool ok, const std::string& what) const {
  if (!ok)
    runtime_.Fail("form " + form_.Name() + ": " + what);
}

void FormDriver::CheckForm(const char* action) const {
  Require(form_.IsLoaded() && form_.Visible(),
          std::string("cannot ") + action + ": the form is not shown");
  Form* top = runtime_.TopModal();
  // Only the topmost modal form takes input; with none shown, every visible form does. The name is
  // picked by a null test because this text is put together even when there is no modal form.
  Require(top == nullptr || top == &form_, std::string("cannot ") + action +
                                               ": the form is behind the modal form " +
                                               (top != nullptr ? top->Name() : std::string()));
}

Control& FormDriver::Target(const ControlRef& ref, const char* action) const {
  CheckForm(action);
  Control* control = form_.Find(ref);
  // Existence comes first, since the next two checks already use the control. A control that is
  // both hidden and disabled is reported as not visible.
  Require(control != nullptr, std::string("cannot ") + action + ": no control " + ref.ToString());
  Require(control->IsEffectivelyVisible(),
          std::string("cannot ") + action + ": " + ref.ToString() + " is not visible");
  Require(control->IsEffectivelyEnabled(),
          std::string("cannot ") + action + ": " + ref.ToString() + " is disabled");
  return *control;
}

namespace {

// One press and release of the mouse.
class Gesture {
 public:
  // Begins the gesture here and ends it in the destructor, so the form sees the end even when a
  // Require throws in between.
  explicit Gesture(Form& form) : form_(form) { form_.BeginUserGesture(); }
  ~Gesture() { form_.EndUserGesture(); }
  Gesture(const Gesture&) = delete;
  Gesture& operator=(const Gesture&) = delete;

 private:
  Form& form_;
};

}  // namespace

FormDriver& FormDriver::Click(const ControlRef& control) {
  Control& target = Target(control, "click");
  // Created after Target, so a control that cannot be clicked starts no gesture. It lasts until
  // the method returns and so spans the handlers the click runs.
  const Gesture gesture(form_);
  Require(form_.UserClick(target), "click on " + control.ToString() + " failed");
  return *this;
}

FormDriver& FormDriver::ClickInto(const ControlRef& box, int caret) {
  Control& target = Target(box, "click into");
  // Other controls are refused before the gesture begins, as only a text box is given a caret
  // here.
  Require(target.Kind() == ControlKind::kTextBox, box.ToString() + " is not a text box");
  const Gesture gesture(form_);
  Require(form_.UserClick(target), "click into " + box.ToString() + " failed");
  // The press places the caret where it went down.
  if (form_.IsLoaded())
    form_.UserSelect(target, caret, 0);
  return *this;
}

FormDriver& FormDriver::DblClick(const ControlRef& control) {
  Control& target = Target(control, "double-click");
  const Gesture gesture(form_);
  Require(form_.UserDblClick(target), "double-click on " + control.ToString() + " failed");
  return *this;
}

FormDriver& FormDriver::Focus(const ControlRef& control) {
  Control& target = Target(control, "focus");
  Require(target.CanFocus(), "cannot focus " + control.ToString());
  // Only the ability to take the focus is required; whether the control still has it after the
  // handlers have run is not checked here.
  form_.UserFocus(target);
  return *this;
}

FormDriver& FormDriver::Type(const ControlRef& box, std::string_view text) {
  Control& target = Target(box, "type");
  Require(target.CanFocus(), "cannot type into " + box.ToString());
  // A box that already has the focus is not focused again, so its caret and selection stay where
  // they are.
  if (!target.HasFocus())
    form_.UserFocus(target);
  // Focus handlers may have sent the focus elsewhere, and the characters would then land in
  // another control.
  Require(target.HasFocus(), "cannot type into " + box.ToString() + ": it did not keep the focus");
  return Type(text);
}

FormDriver& FormDriver::Type(std::string_view text) {
  CheckForm("type");
  // A form with key preview can take characters even when no control has the focus.
  Require(form_.ActiveControl() != nullptr || form_.KeyPreview(),
          "cannot type: no control has the focus");
  Require(form_.UserType(text), "typing \"" + std::string(text) + "\" failed");
  return *this;
}

FormDriver& FormDriver::Paste(const ControlRef& box, std::string_view text) {
  Control& target = Target(box, "paste");
  // Set only after Target has accepted the box, so a refused paste leaves the clipboard as it was.
  // The text stays there afterwards.
  runtime_.Clipboard().SetText(std::string(text));
  Require(form_.UserPaste(target), "cannot paste into " + box.ToString());
  return *this;
}

FormDriver& FormDriver::PasteWithKeys(const ControlRef& box, std::string_view text) {
  Control& target = Target(box, "paste");
  Require(target.CanFocus(), "cannot paste into " + box.ToString());
  if (!target.HasFocus())
    form_.UserFocus(target);
  // Filled after the focus move, so handlers run by that move cannot replace the text before
  // Ctrl+V reads it.
  runtime_.Clipboard().SetText(std::string(text));
  Require(form_.UserKey(keys::Letter('V'), shift::kCtrl), "Ctrl+V failed");
  return *this;
}

FormDriver& FormDriver::Select(const ControlRef& box, int start, int length) {
  Require(form_.UserSelect(Target(box, "select"), start, length),
          "cannot select in " + box.ToString());
  return *this;
}

namespace {

// Gives -1 for a control that is neither kind of list, which keeps it apart from an empty list
// with 0 items.
int ListCountOf(const Control& control) {
  if (const auto* combo = dynamic_cast<const ComboBox*>(&control))
    return combo->ListCount();
  if (const auto* list = dynamic_cast<const ListBox*>(&control))
    return list->ListCount();
  return -1;
}

}  // namespace

FormDriver& FormDriver::Pick(const ControlRef& list, int position) {
  Control& target = Target(list, "pick");
  const int count = ListCountOf(target);
  Require(count >= 0, list.ToString() + " is not a list");
  // Positions count from 0: a list of three items takes 0 to 2, and an empty list takes none.
  Require(position >= 0 && position < count,
          list.ToString() + " has no item " + std::to_string(position));
  Require(form_.UserPick(target, position), "cannot pick in " + list.ToString());
  return *this;
}

FormDriver& FormDriver::PickText(const ControlRef& list, std::string_view item) {
  Control& target = Target(list, "pick");
  const ItemList* items = nullptr;
  if (const auto* combo = dynamic_cast<const ComboBox*>(&target))
    items = &combo->Items();
  if (const auto* box = dynamic_cast<const ListBox*>(&target))
    items = &box->Items();
  Require(items != nullptr, list.ToString() + " is not a list");
  int position = -1;
  // Stops at the first exact match, so with the items A, B, B the text B gives position 1.
  for (int i = 0; i < items->Count() && position < 0; ++i) {
    if (items->Text(i) == item)
      position = i;
  }
  Require(position >= 0, list.ToString() + " has no item \"" + std::string(item) + "\"");
  // Goes through Pick, which checks the form and control once more and does the choosing.
  return Pick(list, position);
}

FormDriver& FormDriver::Toggle(const ControlRef& list, int position) {
  // Target returns a reference, so a null result here means the control is of another kind, not
  // that it is missing. Combo boxes are refused as well.
  auto* box = dynamic_cast<ListBox*>(&Target(list, "toggle"));
  Require(box != nullptr, list.ToString() + " is not a list box");
  Require(position >= 0 && position < box->ListCount(),
          list.ToString() + " has no item " + std::to_string(position));
  Require(form_.UserToggle(*box, position), "cannot toggle in " + list.ToString());
  return *this;
}

FormDriver& FormDriver::Tick(const ControlRef& check_box, bool ticked) {
  auto* box = dynamic_cast<CheckBox*>(&Target(check_box, "tick"));
  Require(box != nullptr, check_box.ToString() + " is not a check box");
  const int wanted = ticked ? CheckBox::kChecked : CheckBox::kUnchecked;
  // Makes no click when the box already shows the wanted state, and gives up after three, so a
  // handler that keeps resetting the value cannot loop for ever. Target is asked before each click
  // because the previous one may have hidden or disabled the box.
  for (int k = 0; k < 3 && box->Value() != wanted; ++k) {
    Require(form_.UserClick(Target(check_box, "tick")), "cannot tick " + check_box.ToString());
  }
  Require(box->Value() == wanted, check_box.ToString() + " does not take the wanted state");
  return *this;
}

FormDriver& FormDriver::Key(int key, int shift_mask) {
  CheckForm("press a key");
  Require(form_.UserKey(key, shift_mask), "key " + std::to_string(key) + " failed");
  return *this;
}

FormDriver& FormDriver::Enter() {
  return Key(keys::kReturn);
}
FormDriver& FormDriver::Esc() {
  return Key(keys::kEscape);
}
FormDriver& FormDriver::F1() {
  return Key(keys::kF1);
}
FormDriver& FormDriver::Tab() {
  return Key(keys::kTab);
}

FormDriver& FormDriver::Menu(const ControlRef& entry) {
  CheckForm("choose a menu entry");
  // Looked up without Target, so whether the entry can be chosen at the moment is left to the
  // answer of UserMenu.
  auto* menu = form_.FindAs<MenuEntry>(entry);
  Require(menu != nullptr, "no menu entry " + entry.ToString());
  Require(form_.UserMenu(*menu), "menu entry " + entry.ToString() + " cannot be chosen");
  return *this;
}

FormDriver& FormDriver::SelectTab(const ControlRef& tabs, int page) {
  auto* pages = dynamic_cast<TabbedPages*>(&Target(tabs, "select a tab"));
  Require(pages != nullptr, tabs.ToString() + " is not a tabbed control");
  // The page number is not checked here; a false answer from the form is what turns it into a
  // failure.
  Require(form_.UserSelectTab(*pages, page),
          "page " + std::to_string(page) + " of " + tabs.ToString() + " is not available");
  return *this;
}

FormDriver& FormDriver::CloseBox() {
  CheckForm("close");
  Require(form_.ControlBox(), "the form has no close box");
  // The result is not checked, so a form that stays open after its close box was used is not a
  // failure here.
  form_.UserClose();
  return *this;
}

FormDriver& FormDriver::Resize(int width, int height, WindowState state) {
  CheckForm("resize");
  form_.UserResize(width, height, state);
  return *this;
}

ToolBar& FormDriver::Bar(const ControlRef& ref) const {
  auto* bar = dynamic_cast<ToolBar*>(&Target(ref, "use the tool bar"));
  Require(bar != nullptr, ref.ToString() + " is not a tool bar");
  return *bar;
}

namespace {

// Both pointers are null when the band is missing; only tool is null when the band exists without
// that tool. Testing tool alone therefore covers both cases, and a tool that was found implies a
// band.
struct ToolAt {
  Band* band = nullptr;
  Tool* tool = nullptr;
};

ToolAt FindTool(ToolBar& bar, const std::string& band, const std::string& tool) {
  ToolAt at;
  at.band = bar.FindBand(band);
  if (at.band != nullptr)
    at.tool = at.band->Find(tool);
  return at;
}

}  // namespace

FormDriver& FormDriver::ClickTool(const ControlRef& bar, const std::string& band,
                                  const std::string& tool) {
  ToolBar& tools = Bar(bar);
  ToolAt at = FindTool(tools, band, tool);
  // One message serves a missing band and a missing tool; past this line both pointers can be
  // followed.
  Require(at.tool != nullptr, "no tool " + tool + " in band " + band);
  Require(tools.UserClick(*at.band, *at.tool), "tool " + tool + " cannot be clicked");
  return *this;
}

FormDriver& FormDriver::EditComboTool(const ControlRef& bar, const std::string& band,
                                      const std::string& tool, std::string text) {
  ToolBar& tools = Bar(bar);
  ToolAt at = FindTool(tools, band, tool);
  Require(at.tool != nullptr, "no tool " + tool + " in band " + band);
  Require(tools.UserEditCombo(*at.band, *at.tool, std::move(text)),
          "combo tool " + tool + " cannot be edited");
  return *this;
}

FormDriver& FormDriver::PickComboTool(const ControlRef& bar, const std::string& band,
                                      const std::string& tool, int position) {
  ToolBar& tools = Bar(bar);
  ToolAt at = FindTool(tools, band, tool);
  Require(at.tool != nullptr, "no tool " + tool + " in band " + band);
  Require(tools.UserPickCombo(*at.band, *at.tool, position),
          "combo tool " + tool + " has no item " + std::to_string(position));
  return *this;
}

}  // namespace ve::platform
