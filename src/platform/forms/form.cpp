/*
 * Carries out what a form does: its life cycle, its keyboard focus and the user input it receives.
 * Input enters through the User functions, which check that the target can take it, move the
 * focus, and then raise events or change the control. Keys pass the menu shortcuts, KeyDown, the
 * key's own action and KeyUp, and characters pass KeyPress before they are typed. Handlers run in
 * the middle of these steps and may unload the form or move the focus, so loaded_, visible_ and
 * active_ are read again after many of the raises. Changes to the form and its controls go out
 * through OnChanged, and to the runtime while the form is loaded.
 */
#include "platform/forms/form.h"

#include <atomic>

namespace ve::platform {

namespace {

long NextHandle() {
  // One counter serves all forms, and it is atomic, so two forms built on different threads still
  // get different numbers. The first handles are 0x10000, 0x10010 and 0x10020. Counting starts
  // above 0 because a parent handle of 0 stands for the desktop.
  static std::atomic<long> next{0x10000};
  return next.fetch_add(0x10);
}

bool TabBefore(const Control* a, const Control* b, const std::vector<Control*>& order) {
  if (a->TabIndex() != b->TabIndex())
    return a->TabIndex() < b->TabIndex();
  // Equal tab indexes are decided by the place in the collection, the same tie rule that the
  // stable sort in TabOrder gives. A control compared with itself is not before itself.
  auto pa = std::find(order.begin(), order.end(), a);
  auto pb = std::find(order.begin(), order.end(), b);
  return pa < pb;
}

// The access key of a caption: the character after the first single "&", upper case.
int AccessKeyOf(const std::string& caption) {
  // The bound leaves out a "&" at the very end, which has no character after it. In "Save &&
  // E&xit" the pair at 5 and 6 is stepped over as a literal ampersand, and the "&" at 9 yields
  // 'X', 88.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&')
      continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    char c = caption[i + 1];
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
    // The cast keeps characters above 127 positive where char is signed. Only a to z are raised to
    // upper case.
    return static_cast<unsigned char>(c);
  }
  return 0;
}

}  // namespace

Form::Form(FormsRuntime& runtime, std::string name)
    : runtime_(runtime), name_(std::move(name)), handle_(NextHandle()) {}

// Destroying a loaded form raises neither QueryUnload nor Unload, so no handler can stop it. The
// flags drop before the timers are synced and the runtime is told, so both find the form already
// unloaded.
Form::~Form() {
  if (loaded_) {
    loaded_ = false;
    visible_ = false;
    SyncTimers();
    runtime_.FormUnloaded(*this);
  }
  SetOwner(nullptr);
  // The owner link is cleared directly because SetOwner would erase from the list this loop is
  // walking.
  for (Form* owned : owned_forms_)
    owned->owner_ = nullptr;
  owned_forms_.clear();
  active_ = nullptr;
  // The plain pointers go before the objects they point to, so controls_ holds no dangling pointer
  // while owned_ destroys the controls.
  controls_.clear();
  owned_.clear();
}

void Form::SetCaption(std::string caption) {
  if (caption == props_.caption)
    return;
  props_.caption = std::move(caption);
  FormChanged(Property::kCaption);
}

void Form::SetBorderStyle(BorderStyle style) {
  if (style == props_.border_style)
    return;
  props_.border_style = style;
  FormChanged(Property::kOther);
}

void Form::SetControlBox(bool control_box) {
  if (control_box == props_.control_box)
    return;
  props_.control_box = control_box;
  FormChanged(Property::kOther);
}

int Form::ScaleWidth() const {
  // Never negative: a width of 400 with an inset of 8 gives 392, and a width of 5 gives 0.
  return std::max(0, props_.width - props_.inset_width);
}

int Form::ScaleHeight() const {
  return std::max(0, props_.height - props_.inset_height);
}

void Form::Move(int left, int top, int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  // Compared after the clamping, so a negative size on a form that is already 0 wide or high is no
  // change. A pure move is reported as geometry but raises no Resize.
  const bool resized = width != props_.width || height != props_.height;
  if (!resized && left == props_.left && top == props_.top)
    return;
  props_.left = left;
  props_.top = top;
  props_.width = width;
  props_.height = height;
  FormChanged(Property::kGeometry);
  if (resized && visible_)
    RaiseResize();
}

void Form::SetWindowState(WindowState state) {
  if (state == props_.window_state)
    return;
  props_.window_state = state;
  FormChanged(Property::kGeometry);
  if (visible_)
    RaiseResize();
}

void Form::SetFrameInsets(int width, int height) {
  props_.inset_width = std::max(0, width);
  props_.inset_height = std::max(0, height);
}

void Form::SetWindowStyle(long style) {
  if (style == props_.window_style)
    return;
  props_.window_style = style;
  FormChanged(Property::kOther);
}

long Form::SetParentHandle(long handle) {
  // The former handle is returned even when nothing changed, so a caller can put it back later.
  const long former = props_.parent_handle;
  props_.parent_handle = handle;
  if (former != handle)
    FormChanged(Property::kOther);
  return former;
}

Control* Form::Find(const ControlRef& ref) const {
  for (Control* c : controls_) {
    if (c->Index() == ref.index && c->Name() == ref.name)
      return c;
  }
  return nullptr;
}

void Form::AddControl(std::unique_ptr<Control> control) {
  // controls_ keeps the collection order for lookup and tab ties, while owned_ keeps the controls
  // alive. Both grow together here.
  controls_.push_back(control.get());
  owned_.push_back(std::move(control));
  if (loaded_)
    FormChanged(Property::kOther);
}

// Life cycle

void Form::Load() {
  if (loaded_)
    return;
  // The design state of the form is taken once, at the first Load. A caption set before that Load
  // comes back after every Unload, while one set between an Unload and the next Load lasts only
  // until the following Unload.
  if (!design_saved_) {
    design_ = props_;
    design_saved_ = true;
  }
  // Controls added since the last Load take their design state now.
  for (size_t i = design_count_; i < controls_.size(); ++i)
    controls_[i]->SaveDesign();
  design_count_ = controls_.size();
  // Set before the handler runs, so a Load call from inside OnLoad returns at once and an Unload
  // from there works.
  loaded_ = true;
  shown_since_load_ = false;
  runtime_.FormLoaded(*this);
  OnLoad.Emit();
  // The timers wait until the Load handler is done, and are left alone when that handler unloaded
  // the form.
  if (loaded_)
    SyncTimers();
}

void Form::Show(ShowMode mode, Form* owner) {
  if (!loaded_)
    Load();
  if (!loaded_)
    return;  // the Load handler unloaded the form again
  // Checked after Load, since the Load handler may itself have shown the form.
  if (mode == ShowMode::kModal && visible_) {
    throw std::logic_error("form " + name_ + " is already shown and cannot be shown modally");
  }
  if (owner != nullptr && owner != this)
    SetOwner(owner);
  const bool was_visible = visible_;
  visible_ = true;
  if (!was_visible)
    runtime_.FormShown(*this, mode, owner);
  else
    runtime_.FormBroughtToFront(*this);
  // The first Show after a Load raises Resize even though the size did not change, so handlers
  // that arrange the controls run at least once.
  if (!shown_since_load_) {
    shown_since_load_ = true;
    RaiseResize();
  }
  // The Resize handler may have hidden or unloaded the form; it is then not activated.
  if (!visible_)
    return;
  // Raised at every Show, also for a form that was already visible and only comes to the front.
  OnActivate.Emit();
  // A control that got the focus earlier, for example in the Load handler, keeps it as long as it
  // can still hold it.
  if (active_ == nullptr || !active_->CanFocus())
    SetFirstFocus();
  // A handler that hid the form during activation ends a modal Show here, without entering the
  // modal loop.
  if (mode != ShowMode::kModal || !visible_)
    return;
  // Counts the modal loops running for this form and counts down even when RunModal throws. It is
  // a counter and not a flag because a handler can hide the form and show it modally again before
  // the outer loop has returned.
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
  } depth(modal_depth_);
  runtime_.RunModal(*this);
}

void Form::Hide() {
  if (!loaded_ || !visible_)
    return;
  // Cleared before the event, so a Hide call inside the Deactivate handler does nothing. The form
  // stays loaded and keeps its values.
  visible_ = false;
  OnDeactivate.Emit();
  runtime_.FormHidden(*this);
}

// Returns true when the form is unloaded at the end, also when it was not loaded to begin with.
// Everything up to the second event can still be refused; after it the unload runs through.
bool Form::Unload(UnloadMode mode) {
  if (!loaded_)
    return true;
  if (unload_holds_ > 0) {
    // A command waits on this form: the first request is carried out when the wait ends.
    if (!pending_unload_)
      pending_unload_ = mode;
    return false;
  }
  bool cancel = false;
  OnQueryUnload.Emit(cancel, mode);
  // The handler may have unloaded the form through a nested call. The result therefore follows
  // loaded_ and not the flag: true when the form is gone, false when it was kept.
  if (cancel || !loaded_)
    return !loaded_;
  OnUnload.Emit(cancel);
  if (cancel || !loaded_)
    return !loaded_;
  // Owned forms go first; one that refuses stays loaded without its owner.
  const std::vector<Form*> owned = owned_forms_;
  // Walks a copy, because each owned form that unloads takes itself out of owned_forms_ through
  // SetOwner.
  for (Form* form : owned) {
    if (!form->Unload(UnloadMode::kOwnerClosing))
      form->SetOwner(nullptr);
  }
  if (visible_) {
    visible_ = false;
    runtime_.FormHidden(*this);
  }
  // Cleared directly and not through MoveFocus, so no LostFocus is raised while the form goes
  // away.
  active_ = nullptr;
  gesture_ = Gesture{};
  loaded_ = false;
  shown_since_load_ = false;
  SyncTimers();
  runtime_.FormUnloaded(*this);
  SetOwner(nullptr);
  // Controls added since the last Load have no saved design state and are skipped. A form with 5
  // controls at Load and 2 added later restores the first 5.
  for (size_t i = 0; i < design_count_ && i < controls_.size(); ++i)
    controls_[i]->RestoreDesign();
  // Assigned as a whole without the setters, so restoring the design raises no change events.
  props_ = design_;
  return true;
}

// Keeps both sides of the link in step: the form leaves the former owner's list before it enters
// the new one, so it stands in one list at most.
void Form::SetOwner(Form* owner) {
  if (owner == owner_)
    return;
  if (owner_ != nullptr) {
    auto& list = owner_->owned_forms_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  owner_ = owner;
  if (owner_ != nullptr)
    owner_->owned_forms_.push_back(this);
}

void Form::SyncTimers() {
  for (Control* c : controls_) {
    if (auto* timer = dynamic_cast<Timer*>(c))
      timer->Sync();
  }
}

// Focus

CommandButton* Form::DefaultButton() const {
  // The first match in collection order wins, even when it is disabled or hidden; EnterKey checks
  // whether it can be pressed.
  for (Control* c : controls_) {
    auto* button = dynamic_cast<CommandButton*>(c);
    if (button != nullptr && button->IsDefault())
      return button;
  }
  return nullptr;
}

CommandButton* Form::CancelButton() const {
  // Like DefaultButton, this ignores whether the button can be used; the Esc branch of UserKey
  // checks that.
  for (Control* c : controls_) {
    auto* button = dynamic_cast<CommandButton*>(c);
    if (button != nullptr && button->IsCancel())
      return button;
  }
  return nullptr;
}

std::vector<Control*> Form::TabOrder() const {
  std::vector<Control*> order;
  for (Control* c : controls_) {
    if (c->TabStop() && c->CanFocus())
      order.push_back(c);
  }
  // The sort must be stable: controls with equal tab indexes keep their collection order, which
  // TabBefore relies on too.
  std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
    return a->TabIndex() < b->TabIndex();
  });
  return order;
}

void Form::MoveFocus(Control* control) {
  if (control == active_)
    return;
  Control* old = active_;
  // No control has the focus while LostFocus runs. That is how the check after the event can tell
  // that the handler chose a new focus, which then wins over the requested one.
  active_ = nullptr;
  if (old != nullptr) {
    ControlChanged(*old, Property::kFocus);
    old->OnLostFocus.Emit();
    // The handler moved the focus itself.
    if (active_ != nullptr)
      return;
  }
  // Tested only now because the LostFocus handler may have disabled or hidden the target. The form
  // is then left without a focused control.
  if (control == nullptr || !control->CanFocus())
    return;
  // Set before the notification and GotFocus, so listeners already see the new control as the
  // active one.
  active_ = control;
  ControlChanged(*control, Property::kFocus);
  control->OnGotFocus.Emit();
}

void Form::ForgetControlFocus(Control& control) {
  // Drops the pointer without LostFocus or a change notice, unlike MoveFocus.
  if (active_ == &control)
    active_ = nullptr;
}

void Form::SetFirstFocus() {
  const std::vector<Control*> order = TabOrder();
  if (!order.empty()) {
    MoveFocus(order.front());
    return;
  }
  // With no tab stop available, a control that can take the focus but is skipped by Tab is good
  // enough.
  for (Control* c : controls_) {
    if (c->CanFocus()) {
      MoveFocus(c);
      return;
    }
  }
}

void Form::CheckFocus() {
  if (!loaded_ || active_ == nullptr || active_->CanFocus())
    return;
  Control* old = active_;
  Control* next = nullptr;
  // The old control is missing from this list because it can no longer take the focus, so its
  // successor is found by comparing places. With tab indexes 0, 1 and 2, losing 1 moves the focus
  // to 2, and losing 2 wraps to 0.
  const std::vector<Control*> order = TabOrder();
  for (Control* c : order) {
    if (TabBefore(old, c, controls_)) {
      next = c;
      break;
    }
  }
  if (next == nullptr && !order.empty())
    next = order.front();
  // With no tab stop left, next is null: the old control gets its LostFocus and nothing takes
  // over.
  MoveFocus(next);
}

bool Form::FocusStep(int step) {
  const std::vector<Control*> order = TabOrder();
  if (order.empty())
    return false;
  const int count = static_cast<int>(order.size());
  int at = -1;
  for (int i = 0; i < count; ++i) {
    if (order[static_cast<size_t>(i)] == active_)
      at = i;
  }
  int next = 0;
  if (at >= 0) {
    // The added count keeps the remainder from going negative. Stepping by -1 from place 0 of 3
    // gives (-1 + 3) % 3 = 2, the last stop.
    next = ((at + step) % count + count) % count;
  } else if (active_ != nullptr) {
    // The focused control is not a tab stop: go on from its place in the order.
    next = step > 0 ? 0 : count - 1;
    // Finds the first tab stop behind the focused control. Forward goes to it and backward to the
    // stop before it, so with i = 0 of 3 backward gives 2. When no stop lies behind, the wrap
    // values set above stay.
    for (int i = 0; i < count; ++i) {
      if (TabBefore(active_, order[static_cast<size_t>(i)], controls_)) {
        next = step > 0 ? i : (i + count - 1) % count;
        break;
      }
    }
  } else {
    next = step > 0 ? 0 : count - 1;
  }
  MoveFocus(order[static_cast<size_t>(next)]);
  return true;
}

// Input

bool Form::CanTakeInput(const Control& control) const {
  // The gate for most user input: the control must belong to this form, the form must be loaded
  // and visible, and the control and what holds it must be visible and enabled.
  return &control.Parent() == this && loaded_ && visible_ && control.IsEffectivelyVisible() &&
         control.IsEffectivelyEnabled();
}

bool Form::UserKey(int key, int shift_mask) {
  if (!loaded_ || !visible_)
    return false;
  // A shortcut uses the key up completely: neither KeyDown nor KeyUp is raised for it.
  if (ShortcutKey(key, shift_mask))
    return true;
  // Also true when a handler swallowed the key, since the form did take it. The key is passed by
  // reference, so the branches below act on whatever code the handlers left in it.
  if (!KeyDownChain(key, shift_mask))
    return true;
  const bool ctrl = (shift_mask & shift::kCtrl) != 0;
  const bool shifted = (shift_mask & shift::kShift) != 0;
  const bool alt = (shift_mask & shift::kAlt) != 0;
  if (alt) {
    AccessKey(key);
  } else if (key == keys::kF1 && shift_mask == shift::kNone) {
    OpenHelp();
  } else if (key == keys::kTab) {
    // Ctrl+Tab changes the page only when the tabbed control itself has the focus; elsewhere it
    // acts like Tab.
    auto* tabs = ctrl ? dynamic_cast<TabbedPages*>(active_) : nullptr;
    if (tabs != nullptr) {
      tabs->SetTab(tabs->NextAvailableTab(shifted ? -1 : 1));
    } else {
      FocusStep(shifted ? -1 : 1);
    }
  } else if (key == keys::kReturn) {
    EnterKey();
  } else if (key == keys::kEscape) {
    CommandButton* cancel = CancelButton();
    // When there is a cancel button, Esc belongs to it: if the button cannot be pressed the key
    // does nothing, and no KeyPress is raised.
    if (cancel != nullptr) {
      // Like Enter for the default button: the focus stays where it is.
      if (CanTakeInput(*cancel))
        cancel->Click();
    } else {
      int code = chars::kEscape;
      // The target is noted before KeyPress, because a handler may move the focus. The character
      // is then dropped and does not land in the newly focused control.
      Control* target = active_;
      if (KeyPressChain(code) && target != nullptr && target == active_)
        TypeInto(*target, code);
    }
  } else if (ctrl &&
             (key == keys::Letter('V') || key == keys::Letter('C') || key == keys::Letter('X'))) {
    // The clipboard keys travel as control characters through KeyPress, so a handler can swallow
    // or replace them like typed text.
    int code = key == keys::Letter('V')   ? chars::kPaste
               : key == keys::Letter('C') ? chars::kCopy
                                          : chars::kCut;
    Control* target = active_;
    if (KeyPressChain(code) && target != nullptr && target == active_)
      TypeInto(*target, code);
  } else if (key == keys::kBack) {
    int code = chars::kBack;
    Control* target = active_;
    if (KeyPressChain(code) && target != nullptr && target == active_)
      TypeInto(*target, code);
  } else if (active_ != nullptr) {
    EditKey(*active_, key, shift_mask);
  }
  // Goes to whichever control has the focus now: after Tab, the control that was entered gets the
  // KeyUp.
  KeyUpChain(key, shift_mask);
  return true;
}

bool Form::ShortcutKey(int key, int shift_mask) {
  for (Control* c : controls_) {
    auto* entry = dynamic_cast<MenuEntry*>(c);
    if (entry == nullptr || entry->GetShortcut().key == 0)
      continue;
    if (entry->GetShortcut() == Shortcut{key, shift_mask} && entry->IsEffectivelyVisible() &&
        entry->IsEffectivelyEnabled() && !entry->IsSeparator()) {
      entry->OnClick.Emit();
      return true;
    }
  }
  return false;
}

// False means the key goes no further, either because a handler set it to 0 or because one hid or
// unloaded the form. The focused control is looked up after the form's own handler, so a focus
// move there redirects the key.
bool Form::KeyDownChain(int& key, int shift_mask) {
  if (props_.key_preview) {
    OnKeyDown.Emit(key, shift_mask);
    if (key == 0)
      return false;
  }
  if (active_ != nullptr) {
    active_->OnKeyDown.Emit(key, shift_mask);
    if (key == 0)
      return false;
  }
  return loaded_ && visible_;
}

void Form::KeyUpChain(int key, int shift_mask) {
  if (!loaded_)
    return;
  if (props_.key_preview) {
    OnKeyUp.Emit(key, shift_mask);
    if (key == 0)
      return;
  }
  if (active_ != nullptr)
    active_->OnKeyUp.Emit(key, shift_mask);
}

// A handler may replace the character as well as swallow it; the form's change is what the
// control's handler sees, and the final value is what gets typed.
bool Form::KeyPressChain(int& character) {
  if (props_.key_preview) {
    OnKeyPress.Emit(character);
    if (character == 0)
      return false;
  }
  if (active_ != nullptr) {
    active_->OnKeyPress.Emit(character);
    if (character == 0)
      return false;
  }
  return loaded_;
}

void Form::EnterKey() {
  if (auto* button = dynamic_cast<CommandButton*>(active_)) {
    UserClick(*button);
    return;
  }
  // A default button takes Enter ahead of the focused control, even a multi-line text box, and
  // also when it cannot be pressed at that moment.
  if (CommandButton* button = DefaultButton()) {
    // The default button is pressed without taking the focus, so the focused control sees
    // no LostFocus.
    if (CanTakeInput(*button))
      button->Click();
    return;
  }
  int code = chars::kReturn;
  Control* target = active_;
  if (KeyPressChain(code) && target != nullptr && target == active_)
    TypeInto(*target, code);
}

bool Form::AccessKey(int key) {
  if (key == 0)
    return false;
  // All controls are sorted here and not just the tab stops, because labels and frames also carry
  // access keys and pass them on.
  const std::vector<Control*> order = [this] {
    std::vector<Control*> all = controls_;
    std::stable_sort(all.begin(), all.end(), [](const Control* a, const Control* b) {
      return a->TabIndex() < b->TabIndex();
    });
    return all;
  }();
  for (size_t i = 0; i < order.size(); ++i) {
    Control* c = order[i];
    if (c->Kind() == ControlKind::kMenu || !c->HasCaption() || AccessKeyOf(c->Caption()) != key ||
        !CanTakeInput(*c)) {
      continue;
    }
    // A label or frame hands the focus to a later control: with "&Name" at tab index 0 and a text
    // box at 1, Alt+N enters the text box. Any other kind is clicked.
    switch (c->Kind()) {
      case ControlKind::kLabel:
      case ControlKind::kFrame:
        // The next control in tab order that can take the focus.
        for (size_t j = i + 1; j < order.size(); ++j) {
          if (order[j]->CanFocus() && order[j]->Kind() != ControlKind::kLabel) {
            MoveFocus(order[j]);
            return true;
          }
        }
        return false;
      default:
        return UserClick(*c);
    }
  }
  return false;
}

void Form::OpenHelp() {
  int topic = 0;
  // The nearest topic wins: the focused control first, then its containers from the inside out,
  // then the form.
  for (Control* c = active_; c != nullptr && topic == 0; c = c->Container()) {
    topic = c->HelpContextId();
  }
  if (topic == 0)
    topic = props_.help_context_id;
  runtime_.Help().OpenTopic(topic);
}

namespace {

bool Locked(Control& control) {
  auto* box = dynamic_cast<TextBox*>(&control);
  return box != nullptr && box->Locked();
}

// Null means the control has no text to edit. A combo box without an edit field falls in this
// group, and its keys are then handled like those of a list.
EditText* EditOf(Control& control) {
  if (auto* box = dynamic_cast<TextBox*>(&control))
    return &box->Edit();
  if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
    if (combo->HasEditField())
      return &combo->Edit();
  }
  return nullptr;
}

void RaiseEdited(Control& control) {
  if (auto* box = dynamic_cast<TextBox*>(&control)) {
    box->RaiseChange();
  } else if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
    combo->UserEdited();
  }
}

}  // namespace

void Form::EditKey(Control& control, int key, int shift_mask) {
  const bool shifted = (shift_mask & shift::kShift) != 0;
  if (EditText* edit = EditOf(control)) {
    const int length = static_cast<int>(edit->Text().size());
    const int start = edit->SelStart();
    const int end = start + edit->SelLength();
    // Stays -1 when the key is not a caret key, which lets Up and Down reach the list handling
    // below.
    int caret = -1;
    switch (key) {
      case keys::kDelete:
        // Shift+Delete is a cut, and like Ctrl+X it passes KeyPress first.
        if (shifted) {
          int code = chars::kCut;
          if (KeyPressChain(code) && active_ == &control)
            TypeInto(control, code);
          return;
        }
        if (!Locked(control) && edit->DeleteForward())
          RaiseEdited(control);
        ControlChanged(control, Property::kSelection);
        return;
      case 45:  // Insert: Shift pastes, Ctrl copies
        if (shifted || (shift_mask & shift::kCtrl) != 0) {
          int code = shifted ? chars::kPaste : chars::kCopy;
          if (KeyPressChain(code) && active_ == &control)
            TypeInto(control, code);
        }
        return;
      case keys::kLeft:
        // Without Shift a selection collapses to its edge and the caret goes no further: with
        // characters 2 to 5 selected, Left gives 2 and Right gives 5.
        caret = edit->SelLength() > 0 && !shifted ? start : std::max(0, start - 1);
        break;
      case keys::kRight:
        caret = edit->SelLength() > 0 && !shifted ? end : std::min(length, end + 1);
        break;
      case keys::kHome:
        caret = 0;
        break;
      case keys::kEnd:
        caret = length;
        break;
      default:
        break;
    }
    if (caret >= 0) {
      if (shifted) {
        // No anchor is stored, so the end opposite to the movement is held. With 2 to 5 selected,
        // Shift+Left gives start 1 and length 4, and Shift+Right gives start 2 and length 4.
        const int anchor = key == keys::kLeft || key == keys::kHome ? end : start;
        edit->SetSelStart(std::min(anchor, caret));
        edit->SetSelLength(std::abs(anchor - caret));
      } else {
        edit->SetSelStart(caret);
      }
      ControlChanged(control, Property::kSelection);
      return;
    }
  }
  if (key != keys::kUp && key != keys::kDown)
    return;
  const int step = key == keys::kUp ? -1 : 1;
  if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
    // From -1, Down picks item 0. The ends do not wrap: a step past the first or last item is
    // ignored.
    const int next = combo->ListIndex() + step;
    if (next >= 0 && next < combo->ListCount())
      combo->ChooseFromList(next);
  } else if (auto* list = dynamic_cast<ListBox*>(&control)) {
    const int next = list->ListIndex() + step;
    if (next >= 0 && next < list->ListCount())
      list->Pick(next);
  }
}

bool Form::UserChar(int character) {
  if (!loaded_ || !visible_)
    return false;
  Control* target = active_;
  // Without a focused control the character is still of use when the form previews keys, as its
  // KeyPress can see it.
  if (target == nullptr && !props_.key_preview)
    return false;
  if (KeyPressChain(character) && target != nullptr && target == active_) {
    TypeInto(*target, character);
  }
  return true;
}

bool Form::UserType(std::string_view text) {
  bool ok = true;
  for (size_t i = 0; i < text.size() && ok; ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // The LF of a CR LF pair was already covered by its CR, so the pair makes one Enter.
      if (c == '\n' && i > 0 && text[i - 1] == '\r')
        continue;
      ok = UserKey(keys::kReturn);
    } else if (c == '\t') {
      ok = UserKey(keys::kTab);
    } else if (c == '\b') {
      ok = UserKey(keys::kBack);
    } else {
      // The cast keeps bytes from 128 to 255 positive; as a negative char they would fall outside
      // the range TypeInto accepts.
      ok = UserChar(static_cast<unsigned char>(c));
    }
  }
  return ok;
}

bool Form::TypeInto(Control& control, int character) {
  if (!loaded_)
    return false;
  if (character == chars::kCopy || character == chars::kCut || character == chars::kPaste) {
    return ClipboardChar(control, character);
  }
  if (EditText* edit = EditOf(control)) {
    bool changed = false;
    if (character == chars::kBack) {
      changed = !Locked(control) && edit->Backspace();
    } else if (character == chars::kReturn) {
      auto* box = dynamic_cast<TextBox*>(&control);
      // Enter adds text only in an unlocked multi-line box, and it is stored as CR LF.
      changed = box != nullptr && box->MultiLine() && !box->Locked() && edit->InsertTyped("\r\n");
    } else if (character >= 32 && character <= 255) {
      const char typed = static_cast<char>(character);
      changed = !Locked(control) && edit->InsertTyped(std::string_view(&typed, 1));
    }
    if (changed) {
      RaiseEdited(control);
    } else {
      // Reported even when nothing was typed, so a renderer can set its own display back to the
      // text and selection held here.
      ControlChanged(control, Property::kSelection);
    }
    return changed;
  }
  if (character == ' ' &&
      (control.Kind() == ControlKind::kCommandButton || control.Kind() == ControlKind::kCheckBox ||
       control.Kind() == ControlKind::kOptionButton)) {
    // Space presses the focused button or box.
    return UserClick(control);
  }
  // Checked before the narrowing to char below, so a larger code cannot turn into some other
  // character.
  if (character < 32 || character > 255)
    return false;
  // Lists: a typed character chooses the next item that begins with it.
  const std::string prefix(1, static_cast<char>(character));
  if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
    const int found = combo->Items().FindPrefix(prefix, combo->ListIndex());
    if (found >= 0)
      combo->ChooseFromList(found);
    return found >= 0;
  }
  if (auto* list = dynamic_cast<ListBox*>(&control)) {
    const int found = list->Items().FindPrefix(prefix, list->ListIndex());
    if (found >= 0)
      list->Pick(found);
    return found >= 0;
  }
  return false;
}

bool Form::ClipboardChar(Control& control, int character) {
  EditText* edit = EditOf(control);
  if (edit == nullptr)
    return false;
  Clipboard& clipboard = runtime_.GetClipboard();
  if (character == chars::kPaste) {
    PasteInto(control);
    return true;
  }
  // An empty selection leaves the clipboard as it was.
  if (edit->SelLength() == 0)
    return false;
  clipboard.SetText(edit->SelText());
  // Cutting from a locked box still copies, since the text was stored above; only the removal is
  // refused.
  if (character == chars::kCut && !Locked(control) && edit->ReplaceSelection({})) {
    RaiseEdited(control);
  }
  return true;
}

void Form::PasteInto(Control& control) {
  if (EditOf(control) == nullptr || Locked(control))
    return;
  const std::optional<std::string> text = runtime_.GetClipboard().GetText();
  if (!text || text->empty())
    return;
  auto* box = dynamic_cast<TextBox*>(&control);
  const bool multi_line = box != nullptr && box->MultiLine();
  bool changed = false;
  const std::string& pasted = *text;
  for (size_t i = 0; i < pasted.size(); ++i) {
    // The KeyPress handlers of earlier characters may have unloaded the form or moved the focus;
    // the rest of the text is then dropped.
    if (!loaded_ || active_ != &control)
      break;
    EditText* edit = EditOf(control);
    if (edit == nullptr)
      break;
    const int c = static_cast<unsigned char>(pasted[i]);
    const bool line_break = c == '\r' || c == '\n';
    if (line_break && !multi_line)
      break;  // a single-line box takes the first line only
    if (c == '\n' && i > 0 && pasted[i - 1] == '\r')
      continue;
    if (c < 32 && !line_break)
      continue;  // other control codes are not text
    // Each pasted character passes the key preview and the box's KeyPress like a typed one.
    int code = line_break ? chars::kReturn : c;
    // A swallowed character is left out and the paste goes on with the next one.
    if (!KeyPressChain(code) || active_ != &control)
      continue;
    bool inserted = false;
    if (code == chars::kReturn) {
      inserted = multi_line && edit->InsertTyped("\r\n");
    } else if (code >= 32 && code <= 255) {
      const char typed = static_cast<char>(code);
      inserted = edit->InsertTyped(std::string_view(&typed, 1));
    }
    changed = changed || inserted;
  }
  // The change is raised once for the whole paste and not for each character.
  if (changed) {
    RaiseEdited(control);
  } else {
    ControlChanged(control, Property::kSelection);
  }
}

bool Form::UserClick(Control& control) {
  if (!CanTakeInput(control))
    return false;
  if (auto* entry = dynamic_cast<MenuEntry*>(&control))
    return UserMenu(*entry);
  // The focus moves before the click, so the LostFocus handler of the control being left has run
  // by the time the click handler starts.
  if (control.CanFocus())
    UserMoveFocus(control);
  if (!loaded_)
    return true;
  switch (control.Kind()) {
    case ControlKind::kCommandButton:
      static_cast<CommandButton&>(control).Click();
      break;
    case ControlKind::kCheckBox: {
      auto& box = static_cast<CheckBox&>(control);
      // Any value other than unchecked goes to unchecked, so a third state is never reached by a
      // click.
      box.SetValue(box.Value() == CheckBox::kUnchecked ? CheckBox::kChecked : CheckBox::kUnchecked);
      break;
    }
    case ControlKind::kOptionButton:
      static_cast<OptionButton&>(control).Choose();
      break;
    case ControlKind::kComboBox:
    case ControlKind::kTabbedPages:
    case ControlKind::kToolBar:
      break;
    default:
      control.OnClick.Emit();
      break;
  }
  return true;
}

bool Form::UserDblClick(Control& control) {
  if (!CanTakeInput(control))
    return false;
  if (control.CanFocus())
    UserMoveFocus(control);
  if (loaded_)
    control.OnDblClick.Emit();
  return true;
}

bool Form::UserPick(Control& list, int position) {
  if (!CanTakeInput(list))
    return false;
  if (auto* combo = dynamic_cast<ComboBox*>(&list)) {
    // The position is checked before the focus moves, so a pick outside the list has no effect at
    // all.
    if (position < 0 || position >= combo->ListCount())
      return false;
    UserMoveFocus(*combo);
    if (loaded_)
      combo->ChooseFromList(position);
    return true;
  }
  if (auto* box = dynamic_cast<ListBox*>(&list)) {
    if (position < 0 || position >= box->ListCount())
      return false;
    UserMoveFocus(*box);
    if (loaded_)
      box->Pick(position);
    return true;
  }
  return false;
}

bool Form::UserToggle(ListBox& list, int position) {
  if (!CanTakeInput(list) || position < 0 || position >= list.ListCount())
    return false;
  UserMoveFocus(list);
  if (loaded_)
    list.Toggle(position);
  return true;
}

bool Form::UserPaste(Control& box) {
  if (!CanTakeInput(box) || EditOf(box) == nullptr)
    return false;
  UserMoveFocus(box);
  // Pastes only when the focus really arrived; a handler or the one-move rule of a gesture can
  // keep it elsewhere.
  if (active_ == &box)
    PasteInto(box);
  return true;
}

bool Form::UserSelect(Control& box, int start, int length) {
  if (!CanTakeInput(box))
    return false;
  EditText* edit = EditOf(box);
  if (edit == nullptr)
    return false;
  if (GestureKeepsSelection(box)) {
    // The renderer shows the selection it placed: it gets the model's back.
    ControlChanged(box, Property::kSelection);
    return true;
  }
  UserMoveFocus(box);
  edit->SetSelStart(start);
  edit->SetSelLength(length);
  ControlChanged(box, Property::kSelection);
  return true;
}

bool Form::UserFocus(Control& control) {
  if (!CanTakeInput(control) || !control.CanFocus())
    return false;
  UserMoveFocus(control);
  return true;
}

bool Form::UserSelectTab(TabbedPages& tabs, int page) {
  if (!CanTakeInput(tabs))
    return false;
  // An unavailable page is refused before the focus moves.
  if (page < 0 || page >= tabs.Tabs() || !tabs.TabEnabled(page) || !tabs.TabVisible(page)) {
    return false;
  }
  UserMoveFocus(tabs);
  return tabs.SetTab(page);
}

bool Form::UserMenu(MenuEntry& entry) {
  if (&entry.Parent() != this || !loaded_ || !visible_ || entry.IsSeparator() ||
      !entry.IsEffectivelyVisible() || !entry.IsEffectivelyEnabled()) {
    return false;
  }
  entry.OnClick.Emit();
  return true;
}

void Form::ReleaseUnload() {
  if (unload_holds_ > 0)
    --unload_holds_;
  if (unload_holds_ == 0 && pending_unload_) {
    // The request is copied and cleared before Unload runs, so the stored one is used only once
    // and a new request can be kept if a handler starts another wait. With two holds, the first
    // release only counts down and the second unloads.
    const UnloadMode mode = *pending_unload_;
    pending_unload_.reset();
    Unload(mode);
  }
}

bool Form::UserClose() {
  // Without a control box the user cannot close the form, but the program still can through
  // Unload.
  if (!loaded_ || !props_.control_box)
    return false;
  return Unload(UnloadMode::kUserClose);
}

void Form::UserResize(int width, int height, WindowState state) {
  width = std::max(0, width);
  height = std::max(0, height);
  // A change of window state alone counts as a resize, even at the same size.
  if (width == props_.width && height == props_.height && state == props_.window_state)
    return;
  props_.width = width;
  props_.height = height;
  props_.window_state = state;
  FormChanged(Property::kGeometry);
  if (visible_)
    RaiseResize();
}

void Form::BeginUserGesture() {
  gesture_ = Gesture{};
  gesture_.open = loaded_;
}

void Form::EndUserGesture() {
  gesture_ = Gesture{};
}

void Form::UserMoveFocus(Control& control) {
  if (!gesture_.open) {
    MoveFocus(&control);
    return;
  }
  // Asking for the control that already has the focus does not use up the gesture's single move.
  if (gesture_.focus_moved || &control == active_)
    return;
  gesture_.focus_moved = true;
  // Watched only while MoveFocus runs, so ControlChanged counts just the selection or text changes
  // made during that move.
  gesture_.watched = &control;
  MoveFocus(&control);
  gesture_.watched = nullptr;
  // An unload in a focus handler resets the gesture, so it may no longer be open here.
  if (gesture_.open && active_ == &control)
    gesture_.entered = &control;
}

bool Form::GestureKeepsSelection(const Control& box) const {
  if (!gesture_.open || !gesture_.focus_moved)
    return false;
  if (active_ != &box)
    return true;  // the gesture's focus move did not get here
  // True only for the box this gesture entered and whose selection or text changed on entry. If
  // GotFocus selects the whole text, the caret placement of the same click is ignored.
  return gesture_.entered == &box && gesture_.selection_made;
}

void Form::RaiseResize() {
  OnResize.Emit(props_.window_state, ScaleWidth(), ScaleHeight());
}

// Renderer notifications

void Form::ControlChanged(Control& control, Property property) {
  if (gesture_.watched == &control &&
      (property == Property::kSelection || property == Property::kText)) {
    gesture_.selection_made = true;
  }
  // OnChanged is raised on an unloaded form too, while the runtime hears of changes only for
  // loaded ones.
  OnChanged.Emit(&control, property);
  if (loaded_)
    runtime_.FormChanged(*this);
}

void Form::FormChanged(Property property) {
  OnChanged.Emit(nullptr, property);
  if (loaded_)
    runtime_.FormChanged(*this);
}

}  // namespace ve::platform
