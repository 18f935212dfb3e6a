#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/control.h"
#include "platform/forms/control_array.h"
#include "platform/forms/forms_runtime.h"
#include "platform/forms/label.h"
#include "platform/forms/layout.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/menu.h"
#include "platform/forms/misc_controls.h"
#include "platform/forms/tabbed_pages.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"

namespace ve::platform {

// A form: a window with controls, shown modal or modeless through its runtime.
//
// Define a form by deriving from Form, adding the controls in the constructor (the order of
// Add is the collection order and the default tab order), setting their design properties,
// connecting the handlers and declaring the layout:
//
//   class FDOneu : public Form {
//    public:
//     explicit FDOneu(FormsRuntime& rt) : Form(rt, "FDOneu") {
//       auto& ok = Add<CommandButton>("cmdOk");
//       ok.SetDefault(true);
//       ok.OnClick += [this] { Hide(); };
//       SetLayout(Row({Ctl("lstDOGruppe"), Buttons({"cmdOk"})}));
//     }
//   };
//
// Life cycle: Load (raises OnLoad once per load) -> Show (loads when needed; modal Show returns
// when the form is hidden or unloaded) -> Hide -> Unload (OnQueryUnload, which may cancel,
// then OnUnload, which may cancel too; then the owned forms are unloaded, the timers stop and
// every control returns to its design state). Members of the derived class keep their values.
// Nothing loads a form implicitly: Hide and property changes on an unloaded form load nothing.
// A form may be destroyed loaded or not (it tells the runtime), but never from inside one of
// its own or its controls' handlers: release it after the handler has returned.
//
// Keys: with KeyPreview the form's OnKeyDown/OnKeyPress/OnKeyUp see each key before the
// control with the focus; a handler that sets the code to 0 swallows it. Enter clicks the
// focused command button, else the default button; Esc clicks the cancel button; both leave
// the focus where it is, so the focused control sees no LostFocus. F1 opens the help topic of
// the focused control (or of its containers), else the form's; Tab and Shift+Tab move the
// focus in tab order; Ctrl+Tab on tabbed pages moves to the next available page; menu
// shortcuts click their entry.
//
// Rendering contract: draw the caption, the border per BorderStyle with the close box when
// ControlBox, the menu bar (menu.h), the docked tool bar bands (tool_bar.h) and below them the
// layout (layout.h); forward the close box to UserClose, size changes to UserResize, keys to
// UserKey/UserChar, focus changes to UserFocus; keep the window inside ParentHandle() when set.
class Form {
 public:
  Form(FormsRuntime& runtime, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  FormsRuntime& Runtime() const { return runtime_; }
  const std::string& Name() const { return name_; }

  const std::string& Caption() const { return props_.caption; }
  void SetCaption(std::string caption);
  const std::string& Tag() const { return props_.tag; }
  void SetTag(std::string tag) { props_.tag = std::move(tag); }
  int HelpContextId() const { return props_.help_context_id; }
  void SetHelpContextId(int id) { props_.help_context_id = id; }
  bool KeyPreview() const { return props_.key_preview; }
  void SetKeyPreview(bool preview) { props_.key_preview = preview; }
  BorderStyle GetBorderStyle() const { return props_.border_style; }
  void SetBorderStyle(BorderStyle style);
  bool ControlBox() const { return props_.control_box; }
  void SetControlBox(bool control_box);
  bool MinButton() const { return props_.min_button; }
  void SetMinButton(bool on) { props_.min_button = on; }
  bool MaxButton() const { return props_.max_button; }
  void SetMaxButton(bool on) { props_.max_button = on; }

  // Outer geometry in pixels and the inner (client) size below the menu bar.
  int Left() const { return props_.left; }
  int Top() const { return props_.top; }
  int Width() const { return props_.width; }
  int Height() const { return props_.height; }
  int ScaleWidth() const;
  int ScaleHeight() const;
  void Move(int left, int top, int width, int height);
  void SetLeft(int left) { Move(left, props_.top, props_.width, props_.height); }
  void SetTop(int top) { Move(props_.left, top, props_.width, props_.height); }
  void SetWidth(int width) { Move(props_.left, props_.top, width, props_.height); }
  void SetHeight(int height) { Move(props_.left, props_.top, props_.width, height); }
  WindowState GetWindowState() const { return props_.window_state; }
  void SetWindowState(WindowState state);
  // Size of the border and title (and menu bar) around the inner area; the renderer reports
  // the real ones, the defaults fit a sizable window with a title.
  void SetFrameInsets(int width, int height);
  // The native window this form lives in (0: the desktop); returns the former one.
  long ParentHandle() const { return props_.parent_handle; }
  long SetParentHandle(long handle);
  // Window style bits (window_style::kChild, kPopup); a child window stays inside its parent.
  long WindowStyle() const { return props_.window_style; }
  void SetWindowStyle(long style);
  // A number that identifies this form's window while the program runs.
  long Handle() const { return handle_; }

  // Controls.
  template <typename T>
  T& Add(std::string name, int index = kNoIndex, Control* container = nullptr, int page = -1) {
    if (Find({name, index}) != nullptr) {
      throw std::logic_error("control " + ControlRef(name, index).ToString() + " added twice");
    }
    auto control = std::make_unique<T>(*this, std::move(name), index);
    T& ref = *control;
    ref.SetTabIndex(static_cast<int>(controls_.size()));
    if (container != nullptr)
      ref.SetContainer(container, page);
    AddControl(std::move(control));
    return ref;
  }
  Control* Find(const ControlRef& ref) const;
  template <typename T>
  T* FindAs(const ControlRef& ref) const {
    return dynamic_cast<T*>(Find(ref));
  }
  // Throws std::out_of_range when the control is missing or of another kind.
  template <typename T>
  T& Get(const ControlRef& ref) const {
    T* control = FindAs<T>(ref);
    if (control == nullptr) {
      throw std::out_of_range("form " + name_ + " has no such control " + ref.ToString());
    }
    return *control;
  }
  template <typename T>
  ControlArray<T> Array(const std::string& name) const {
    std::vector<T*> members;
    for (Control* c : controls_) {
      if (c->Name() == name && c->Index() != kNoIndex) {
        if (T* t = dynamic_cast<T*>(c))
          members.push_back(t);
      }
    }
    std::sort(members.begin(), members.end(),
              [](const T* a, const T* b) { return a->Index() < b->Index(); });
    return ControlArray<T>(name, std::move(members));
  }
  // Every control in collection order.
  const std::vector<Control*>& Controls() const { return controls_; }

  // Life cycle.
  void Load();
  bool IsLoaded() const { return loaded_; }
  void Show(ShowMode mode = ShowMode::kModeless, Form* owner = nullptr);
  void Hide();
  // Returns false when a QueryUnload or Unload handler cancelled, or when a waiting command
  // holds the form (the unload then follows when the wait ends).
  bool Unload(UnloadMode mode = UnloadMode::kCode);
  bool Visible() const { return visible_; }
  bool IsModal() const { return modal_depth_ > 0 && visible_; }
  Form* Owner() const { return owner_; }

  // Focus and the special buttons.
  Control* ActiveControl() const { return active_; }
  CommandButton* DefaultButton() const;
  CommandButton* CancelButton() const;
  // The controls that Tab visits, in order.
  std::vector<Control*> TabOrder() const;

  void SetLayout(LayoutItem layout) { layout_ = std::move(layout); }
  const LayoutItem& Layout() const { return layout_; }

  Event<> OnLoad;
  Event<bool&, UnloadMode> OnQueryUnload;  // set the flag to keep the form
  Event<bool&> OnUnload;                   // set the flag to keep the form
  Event<WindowState, int, int> OnResize;   // window state, inner width, inner height
  Event<> OnActivate;
  Event<> OnDeactivate;
  Event<int&, int> OnKeyDown;  // with KeyPreview only
  Event<int&, int> OnKeyUp;
  Event<int&> OnKeyPress;
  // For renderers: a property of the form (control nullptr) or of a control changed.
  Event<Control*, Property> OnChanged;

  // Input from the user (renderers and the headless driver) and the program's own key strokes
  // (SendKey, for "send F1 to the window"). Each returns false when the target cannot take
  // input now (form not shown, control disabled, hidden or on an unavailable page).
  //
  // UserKey takes every key press (menu shortcuts first, then KeyDown with the key preview,
  // then the key's own action: F1, Tab, Enter, Esc, Backspace, Delete, Ctrl+C/X/V, arrows,
  // Home, End, Alt+access key), and raises KeyUp after it. Enter, Esc, Backspace and the
  // Ctrl+C/X/V codes reach KeyPress through UserKey. UserChar takes the printable character a
  // key produced (renderers send it after UserKey; control codes they leave to UserKey).
  bool UserKey(int key, int shift = shift::kNone);
  bool SendKey(int key, int shift = shift::kNone) { return UserKey(key, shift); }
  // A typed character (Windows-1252 byte or control code) for the focused control.
  bool UserChar(int character);
  // Types text: CR (or LF, or CR LF) as Enter, TAB as Tab, BS as Backspace, the rest as
  // characters.
  bool UserType(std::string_view text);
  bool UserClick(Control& control);
  bool UserDblClick(Control& control);
  bool UserPick(Control& list, int position);    // combo or list box item
  bool UserToggle(ListBox& list, int position);  // Ctrl+click in a multi-select list
  bool UserPaste(Control& box);                  // paste from the clipboard (context menu)
  bool UserSelect(Control& box, int start, int length);
  bool UserFocus(Control& control);
  bool UserSelectTab(TabbedPages& tabs, int page);
  bool UserMenu(MenuEntry& entry);
  bool UserClose();  // the close box: Unload with UnloadMode::kUserClose
  // The window's new outer size and state.
  void UserResize(int width, int height, WindowState state);
  // One mouse gesture of the user on this form, from the press to the release. A renderer
  // hears of one gesture through several inputs (the press gives the focus, the release
  // clicks, the press also places the caret); within the gesture the focus moves at most once,
  // at the first input that asks for it. A selection that the GotFocus of that move made
  // survives the caret placement and dragging of the same gesture, and a box the gesture could
  // not enter keeps its selection.
  void BeginUserGesture();
  void EndUserGesture();
  bool InUserGesture() const { return gesture_.open; }

  // Used by WaitScope: while held, Unload is put off and carried out when the last hold ends.
  void HoldUnload() { ++unload_holds_; }
  void ReleaseUnload();

  // Used by the controls.
  void ControlChanged(Control& control, Property property);
  void MoveFocus(Control* control);
  void ForgetControlFocus(Control& control);
  // A control turned invisible or disabled: the focus leaves it when it had it.
  void CheckFocus();

 private:
  void AddControl(std::unique_ptr<Control> control);
  void FormChanged(Property property);
  void RaiseResize();
  void SetFirstFocus();
  bool CanTakeInput(const Control& control) const;
  void UserMoveFocus(Control& control);
  bool GestureKeepsSelection(const Control& box) const;
  bool ShortcutKey(int key, int shift);
  bool KeyDownChain(int& key, int shift);
  void KeyUpChain(int key, int shift);
  bool KeyPressChain(int& character);
  void EditKey(Control& control, int key, int shift);
  bool TypeInto(Control& control, int character);
  void EnterKey();
  bool FocusStep(int step);
  bool AccessKey(int key);
  void OpenHelp();
  bool ClipboardChar(Control& control, int character);
  void PasteInto(Control& control);
  void SyncTimers();
  void SetOwner(Form* owner);

  struct Props {
    std::string caption;
    std::string tag;
    int help_context_id = 0;
    bool key_preview = false;
    BorderStyle border_style = BorderStyle::kSizable;
    bool control_box = true;
    bool min_button = true;
    bool max_button = true;
    int left = 0;
    int top = 0;
    int width = 400;
    int height = 300;
    int inset_width = 8;
    int inset_height = 31;
    WindowState window_state = WindowState::kNormal;
    long parent_handle = 0;
    long window_style = 0;
  };

  FormsRuntime& runtime_;
  std::string name_;
  long handle_;
  Props props_;
  Props design_;
  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<Control*> controls_;
  LayoutItem layout_;
  bool design_saved_ = false;
  size_t design_count_ = 0;  // controls_[0, design_count_) have taken their design state
  bool loaded_ = false;
  bool visible_ = false;
  bool shown_since_load_ = false;
  int modal_depth_ = 0;
  Form* owner_ = nullptr;
  std::vector<Form*> owned_forms_;
  Control* active_ = nullptr;
  struct Gesture {
    bool open = false;
    bool focus_moved = false;
    Control* entered = nullptr;   // the control the gesture's focus move went to
    Control* watched = nullptr;   // its selection changes count while GotFocus runs
    bool selection_made = false;  // GotFocus set the entered control's selection or text
  };
  Gesture gesture_;
  int unload_holds_ = 0;
  std::optional<UnloadMode> pending_unload_;
};

}  // namespace ve::platform
