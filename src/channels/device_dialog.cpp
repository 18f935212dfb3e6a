/*
 * Shows the modal properties dialog of one channel and stores what the user entered in the
 * channel's settings section. ShowConfig loads the form, fills it from the store, waits for it to
 * be hidden and then saves if OK was pressed, all through one settings session. The buttons
 * therefore only note the outcome and hide the form; the controls must stay loaded until saving is
 * done. The texts shown at the start are remembered, so that an untouched identifier goes back
 * exactly as it was stored. The browse button fills the same boxes from a device browser
 * component, and nothing reaches the store before OK.
 */
#include "channels/device_dialog.h"

#include <exception>
#include <memory>

#include "channels/channel_name.h"
#include "channels/channel_settings.h"
#include "channels/channel_texts.h"
#include "channels/device_browser.h"
#include "channels/stored_values.h"
#include "definitions/input_helpers.h"
#include "platform/error.h"
#include "shell/addin_context.h"
#include "shell/settings_session.h"
#include "shell/text/form_texts.h"
#include "shell/text/get_text.h"

namespace ve::channels {

namespace dc = device_controls;
using platform::CheckBox;
using platform::ComboBox;
using platform::CommandButton;
using platform::ControlRef;
using platform::Label;
using platform::TabbedPages;
using platform::TextBox;
using platform::Variant;

namespace {

// The error of a component the registry cannot create, as creating an unregistered component
// object reports it.
constexpr std::int32_t kCannotCreateComponent = 429;

// Never returns null: a missing registry and a component that cannot be created both end in the
// same error, so callers need just one failure path.
template <typename Interface>
std::unique_ptr<Interface> CreateBrowser(const shell::AddInContext& ctx, std::string_view prog_id) {
  std::unique_ptr<Interface> browser;
  if (ctx.services.components != nullptr) {
    browser = ctx.services.components->CreateAs<Interface>(prog_id);
  }
  if (browser == nullptr) {
    throw platform::PlatformError(kCannotCreateComponent, "Component can't create object");
  }
  return browser;
}

// A PlatformError carries its own description, which is preferred to the general what() text.
std::string DescriptionOf(const std::exception& error) {
  if (const auto* platform_error = dynamic_cast<const platform::PlatformError*>(&error)) {
    return platform_error->description();
  }
  return error.what();
}

// A 16-bit 0 or 1.
Variant Flag(bool on) {
  return Variant(static_cast<std::int16_t>(on ? 1 : 0));
}

int CheckValue(bool ticked) {
  return ticked ? CheckBox::kChecked : CheckBox::kUnchecked;
}

// Unloads the dialog however ShowConfig ends.
class UnloadAtEnd {
 public:
  explicit UnloadAtEnd(platform::Form& form) : form_(form) {}
  // Unloading from code uses a mode that the OnQueryUnload handler lets through; a user's close
  // would be cancelled there.
  ~UnloadAtEnd() { form_.Unload(platform::UnloadMode::kCode); }
  UnloadAtEnd(const UnloadAtEnd&) = delete;
  UnloadAtEnd& operator=(const UnloadAtEnd&) = delete;

 private:
  platform::Form& form_;
};

}  // namespace

// Needs a runtime in ctx, which is dereferenced at once. Controls get their starting values before
// the handlers are connected, so these first settings run none of them.
FDevice::FDevice(shell::AddInContext& ctx) : Form(*ctx.runtime, "FDevice"), ctx_(ctx) {
  SetBorderStyle(platform::BorderStyle::kFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  // Lets the form see keys before the focused control does, which the Ctrl+Tab handling in KeyDown
  // depends on.
  SetKeyPreview(true);

  auto& tabs = Add<TabbedPages>(dc::kTabs);
  tabs.SetTabs(2);
  tabs.SetTabsPerRow(2);
  tabs.SetTabCaption(kStandardPage, "Standard");
  tabs.SetTabCaption(kOpcPage, "OPC-Parameter");

  Add<Label>(dc::kLabel, 0, &tabs, kStandardPage).SetTag("1302");
  auto& slot = Add<ComboBox>(dc::kSlot, platform::kNoIndex, &tabs, kStandardPage);
  slot.SetStyle(platform::ComboStyle::kDropDownList);
  Add<Label>(dc::kLabel, 1, &tabs, kStandardPage).SetTag("1303");
  auto& name = Add<TextBox>(dc::kName, platform::kNoIndex, &tabs, kStandardPage);
  auto& browse = Add<CommandButton>(dc::kBrowse, platform::kNoIndex, &tabs, kStandardPage);
  browse.SetGraphical(true);
  browse.SetCaption("...");
  Add<Label>(dc::kLabel, 2, &tabs, kStandardPage).SetTag("1304");
  Add<TextBox>(dc::kVersion, platform::kNoIndex, &tabs, kStandardPage);
  Add<Label>(dc::kLabel, 3, &tabs, kStandardPage).SetTag("1305");
  auto& description = Add<TextBox>(dc::kDescription, platform::kNoIndex, &tabs, kStandardPage);
  // The user cannot type here; the text comes from the store or from a browser.
  description.SetLocked(true);
  description.SetBackColor(platform::kColorButtonFace);
  Add<Label>(dc::kLabel, 4, &tabs, kStandardPage).SetTag("1306");
  Add<TextBox>(dc::kComputer, platform::kNoIndex, &tabs, kStandardPage);
  Add<Label>(dc::kLabel, 6, &tabs, kStandardPage).SetTag("1307");
  Add<TextBox>(dc::kComment, platform::kNoIndex, &tabs, kStandardPage);

  auto& async_read = Add<CheckBox>(dc::kAsyncRead, platform::kNoIndex, &tabs, kOpcPage);
  async_read.SetTag("801");
  async_read.SetValue(CheckBox::kChecked);
  Add<Label>(dc::kCaptionLabel, 0, &tabs, kOpcPage).SetTag("802");
  auto& scan_time = Add<TextBox>(dc::kScanTime, platform::kNoIndex, &tabs, kOpcPage);
  scan_time.SetTag("9");
  scan_time.SetText("0");
  Add<Label>(dc::kCaptionLabel, 1, &tabs, kOpcPage).SetTag("803");
  auto& unregister = Add<CheckBox>(dc::kUnregisterUnused, platform::kNoIndex, &tabs, kOpcPage);
  unregister.SetTag("804");
  unregister.SetValue(CheckBox::kChecked);
  Add<CheckBox>(dc::kReadFromHardware, platform::kNoIndex, &tabs, kOpcPage).SetTag("805");
  Add<Label>(dc::kCaptionLabel, 3, &tabs, kOpcPage).SetTag("806");
  auto& time_out = Add<TextBox>(dc::kStartTimeOut, platform::kNoIndex, &tabs, kOpcPage);
  time_out.SetTag("9");
  time_out.SetText("1000");
  Add<Label>(dc::kCaptionLabel, 2, &tabs, kOpcPage).SetTag("803");

  Add<CheckBox>(dc::kEnabled).SetTag("24");
  auto& ok = Add<CommandButton>(dc::kOk);
  ok.SetTag("10");
  ok.SetDefault(true);
  // Stays disabled until UpdateOk finds both a slot and a name.
  ok.SetEnabled(false);
  auto& cancel = Add<CommandButton>(dc::kCancel);
  cancel.SetTag("11");
  cancel.SetCancel(true);
  Add<CommandButton>(dc::kHelp).SetTag("12");

  using platform::Ctl;
  using platform::Field;
  using platform::Row;
  SetLayout(platform::Column(
      {platform::Tabs(
           dc::kTabs,
           {platform::Page(kStandardPage,
                           {Field({dc::kLabel, 0}, dc::kSlot).Chars(16),
                            Row({Field({dc::kLabel, 1}, dc::kName).Chars(32).Stretch(1),
                                 Ctl(dc::kBrowse).Chars(3)}),
                            Field({dc::kLabel, 2}, dc::kVersion).Chars(6),
                            Field({dc::kLabel, 3}, dc::kDescription).Chars(36),
                            Field({dc::kLabel, 4}, dc::kComputer).Chars(36),
                            Field({dc::kLabel, 6}, dc::kComment).Chars(36)}),
            platform::Page(kOpcPage,
                           {Ctl(dc::kAsyncRead),
                            Row({Field({dc::kCaptionLabel, 0}, dc::kScanTime).Chars(8),
                                 Ctl({dc::kCaptionLabel, 1})}),
                            Ctl(dc::kUnregisterUnused), Ctl(dc::kReadFromHardware),
                            Row({Field({dc::kCaptionLabel, 3}, dc::kStartTimeOut).Chars(8),
                                 Ctl({dc::kCaptionLabel, 2})})})}),
       Ctl(dc::kEnabled),
       Row({platform::Spacer(), Ctl(dc::kOk), Ctl(dc::kCancel), Ctl(dc::kHelp)})}));

  slot.OnClick += [this] { UpdateOk(); };
  name.OnChange += [this] { UpdateOk(); };
  browse.OnClick += [this] { Browse(); };
  async_read.OnClick += [this] { UpdateScanTime(); };
  // The capture refers to the control itself, not to the constructor's local name for it, so it
  // stays valid as long as the form keeps the control.
  scan_time.OnKeyPress +=
      [&scan_time](int& key) { key = definitions::PruefeTaste(scan_time, key); };
  time_out.OnKeyPress += [&time_out](int& key) { key = definitions::PruefeTaste(time_out, key); };
  // Nothing is saved here. Hiding ends the modal Show, and ShowConfig then reads the controls.
  ok.OnClick += [this] {
    ok_ = true;
    Hide();
  };
  // Leaves ok_ false, which ShowConfig takes as cancelled.
  cancel.OnClick += [this] { Hide(); };
  Get<CommandButton>(dc::kHelp).OnClick += [this] { SendKey(platform::keys::kF1); };
  OnKeyDown += [this](int& key, int shift) { KeyDown(key, shift); };
  // Only ShowConfig closes the dialog; its close box and system menu do not.
  OnQueryUnload += [](bool& cancel_unload, platform::UnloadMode mode) {
    if (mode == platform::UnloadMode::kUserClose) {
      cancel_unload = true;
    }
  };
  // Runs during Load and so before Fill, which sets the caption for the channel's kind afterwards.
  OnLoad += [this] { shell::SetzeFormTexte(ctx_.gLCID, *this); };
}

// Returns the number of the slot saved to, or 0 when nothing was saved; ProgID is changed only in
// the first case. It receives the text of the name box, not the full identifier: for an OPC
// channel "<PC7>Vendor.Server.3" the caller gets "Vendor.Server".
std::int16_t FDevice::ShowConfig(std::string_view ProjectName, std::int16_t Universal, bool OPC,
                                 std::string& ProgID) {
  ok_ = false;
  universal_ = Universal;
  opc_ = OPC;
  stored_identifier_.clear();
  shown_computer_.clear();
  shown_name_.clear();
  shown_version_.clear();
  Load();
  // Declared after Load, so only a loaded form is unloaded, and before the session, so the form
  // outlives it.
  const UnloadAtEnd unload(*this);
  shell::SettingsSession store(ctx_.settings, ProjectName);
  Fill(store);
  Show(platform::ShowMode::kModal);
  std::int16_t result = 0;
  // OK is enabled only with a chosen slot; a press from code without one saves nothing.
  if (ok_ && Get<ComboBox>(dc::kSlot).ListIndex() >= 0) {
    Save(store);
    // Save has set universal_ to the chosen slot by now, which may differ from the one passed in.
    result = universal_;
    ProgID = Get<TextBox>(dc::kName).Text();
  }
  store.Close();
  return result;
}

// Offers the channel's own slot and the free ones. With channel 2 being edited and 1 and 4 in use,
// the list holds 2, 3 and 5.
void FDevice::Fill(const shell::SettingsSession& store) {
  namespace keys = channel_keys;
  auto& slot = Get<ComboBox>(dc::kSlot);
  for (int i = kFirstChannel; i <= kLastChannel; ++i) {
    const std::string section = ChannelSectionName(i);
    // A switched-off channel keeps its slot: either of the two identifiers being set makes it
    // taken.
    if (i != universal_ &&
        (!store.Read(section, keys::kProgID, Variant("")).ToText().empty() ||
         !store.Read(section, keys::kProgIDInactive, Variant("")).ToText().empty())) {
      continue;
    }
    slot.AddItem(shell::GetText(ctx_.gLCID, texts::kSlotNameBase + i));
    // List positions do not match channel numbers once slots are left out, so each entry carries
    // its number for Save to read.
    slot.SetItemData(slot.NewIndex(), i);
    // A channel number outside 1 to 5 matches no entry, so nothing is preselected here and the
    // user has to pick a slot.
    if (i == universal_) {
      slot.SetListIndex(slot.NewIndex());
    }
  }

  const std::string section = ChannelSectionName(universal_);
  const std::string identifier = ReadChannelIdentifier(store, universal_);
  stored_identifier_ = identifier;
  // Switched off when only ProgID_Inactive holds it.
  const bool active =
      identifier.empty() || !store.Read(section, keys::kProgID, Variant("")).ToText().empty();
  Get<CheckBox>(dc::kEnabled).SetValue(CheckValue(active));
  Get<TextBox>(dc::kDescription)
      .SetText(store.Read(section, keys::kDescription, Variant("")).ToText());

  auto& name = Get<TextBox>(dc::kName);
  if (opc_) {
    SetCaption(shell::GetText(ctx_.gLCID, texts::kCaptionOpcChannel));
    // "<PC7>Vendor.Server.3" fills the boxes with PC7, Vendor.Server and 3; parts that are not
    // found leave their boxes alone.
    const OpcIdentifier parts = SplitOpcIdentifier(identifier);
    if (parts.has_computer) {
      Get<TextBox>(dc::kComputer).SetText(parts.computer);
    }
    if (parts.has_version) {
      Get<TextBox>(dc::kVersion).SetText(parts.version);
    }
    name.SetText(parts.name);
    const auto number = [&store, &section](std::string_view key, std::int16_t fallback) {
      return store.Read(section, key, Variant(fallback)).ToInt16();
    };
    Get<CheckBox>(dc::kAsyncRead)
        .SetValue(CheckValue(number(keys::kAsyncRead, kDefaultAsyncRead) != 0));
    // Brings the scan time box in line with the tick just set from the store.
    UpdateScanTime();
    Get<TextBox>(dc::kScanTime)
        .SetText(ReadWholeNumberText(store, section, keys::kScanTime, kDefaultScanTime));
    // The box says the opposite of the key: StaticItems 0 shows as ticked, and WriteSection turns
    // it round again.
    Get<CheckBox>(dc::kUnregisterUnused)
        .SetValue(CheckValue(number(keys::kStaticItems, kDefaultStaticItems) == 0));
    Get<CheckBox>(dc::kReadFromHardware)
        .SetValue(CheckValue(number(keys::kDirectRead, kDefaultDirectRead) != 0));
    Get<TextBox>(dc::kStartTimeOut)
        .SetText(ReadWholeNumberText(store, section, keys::kStartTimeOut, kDefaultStartTimeOut));
  } else {
    SetCaption(shell::GetText(ctx_.gLCID, texts::kCaptionDriverChannel));
    Get<TabbedPages>(dc::kTabs).SetTabEnabled(kOpcPage, false);
    name.SetText(identifier);
    // A driver's identifier is kept whole in the name box, so these two have no part in it.
    for (const char* box : {dc::kComputer, dc::kVersion}) {
      auto& text_box = Get<TextBox>(box);
      text_box.SetEnabled(false);
      text_box.SetBackColor(platform::kColorButtonFace);
    }
  }
  Get<TextBox>(dc::kComment).SetText(store.Read(section, keys::kComment, Variant("")).ToText());
  // Taken from the boxes rather than from the split parts, so that IdentifierOfBoxes later
  // compares like with like.
  shown_computer_ = Get<TextBox>(dc::kComputer).Text();
  shown_name_ = name.Text();
  shown_version_ = Get<TextBox>(dc::kVersion).Text();
}

// The case depends on slot and identifier. With both unchanged, the section is written over and
// keys unknown to the dialog survive. A new identifier starts from an empty section. A move from
// slot 2 to 4 with the same identifier copies Device2 to Device4, writes the edited values over
// the copy and then deletes Device2.
void FDevice::Save(const shell::SettingsSession& store) {
  const auto& slot = Get<ComboBox>(dc::kSlot);
  const auto n = static_cast<std::int16_t>(slot.ItemData(slot.ListIndex()));
  const std::string section = ChannelSectionName(n);
  // A new channel comes with a number below 1 and has no former section to take along or delete.
  const bool moving = universal_ >= kFirstChannel && n != universal_;
  const std::string former = moving ? ChannelSectionName(universal_) : std::string();
  // A slot counts as free when its two identifiers are empty, yet its section may hold other
  // values; these must not mix with the new channel's.
  if (n != universal_) {
    store.DeleteSection(section);
  }
  const std::string identifier = IdentifierOfBoxes();
  const bool changed = identifier != stored_identifier_;
  // Settings that belonged to the former server or driver must not carry over to another one.
  if (changed) {
    store.DeleteSection(section);
  }
  try {
    // A moved channel takes its whole section along, then is edited there as in its own slot:
    // with another identifier it starts afresh.
    if (moving && !changed) {
      // Copies every key, including those the dialog does not show; WriteSection then replaces the
      // ones it does.
      for (const std::string& key : store.SectionKeys(former)) {
        // A value of a kind the store cannot hand out reads as nothing: rather than leave it
        // behind, the channel does not move.
        const Variant value = store.Read(former, key, Variant());
        if (value.IsEmpty()) {
          throw platform::PlatformError(platform::errors::kTypeMismatch);
        }
        store.Write(section, key, value);
      }
    }
    WriteSection(store, section, identifier);
    // The former section goes last, so that a failure in copying or writing still finds it
    // complete.
    if (moving) {
      store.DeleteSection(former);
    }
  } catch (...) {
    // The channel stays where it was, not in two slots.
    if (moving) {
      // A failure while clearing up is swallowed, so that the caller gets the error that stopped
      // the move.
      try {
        store.DeleteSection(section);
      } catch (...) {
      }
    }
    throw;
  }
  // Reached only when everything was written; ShowConfig returns this number.
  universal_ = n;
}

// Gives the identifier to store. Changing only the version box from 3 to 4 turns
// "<PC7>Vendor.Server.3" into "<PC7>Vendor.Server.4". Save compares the result with the stored
// identifier to decide whether the section starts afresh.
std::string FDevice::IdentifierOfBoxes() const {
  const std::string& name = Get<TextBox>(dc::kName).Text();
  if (!opc_) {
    return name;
  }
  const std::string& computer = Get<TextBox>(dc::kComputer).Text();
  const std::string& version = Get<TextBox>(dc::kVersion).Text();
  // Boxes as they were show the stored identifier, also one the parts do not rebuild (such as
  // ">Vendor.Server"), and it goes back as it was read.
  if (computer == shown_computer_ && name == shown_name_ && version == shown_version_) {
    return stored_identifier_;
  }
  return BuildOpcIdentifier(computer, name, version);
}

// Writes the dialog's values over whatever the section holds; other keys are not touched, so any
// clearing must be done beforehand by Save. The OPC parameters are left out for a driver channel.
void FDevice::WriteSection(const shell::SettingsSession& store, const std::string& section,
                           const std::string& identifier) {
  namespace keys = channel_keys;
  const auto ticked = [this](const char* box) {
    return Get<CheckBox>(box).Value() == CheckBox::kChecked;
  };
  store.Write(section, keys::kOPCServer, Variant(opc_));
  store.Write(section, keys::kDescription, Variant(Get<TextBox>(dc::kDescription).Text()));
  if (opc_) {
    store.Write(section, keys::kAsyncRead, Flag(ticked(dc::kAsyncRead)));
    // Stored as the text in the box, even while the box is disabled because asynchronous reading
    // is off.
    store.Write(section, keys::kScanTime, Variant(Get<TextBox>(dc::kScanTime).Text()));
    store.Write(section, keys::kStaticItems, Flag(!ticked(dc::kUnregisterUnused)));
    store.Write(section, keys::kDirectRead, Flag(ticked(dc::kReadFromHardware)));
    store.Write(section, keys::kStartTimeOut, Variant(Get<TextBox>(dc::kStartTimeOut).Text()));
  }
  store.Write(section, keys::kComment, Variant(Get<TextBox>(dc::kComment).Text()));
  // One key takes the identifier and the other is emptied, so the two never both hold one.
  // Emptying ProgID is what switches the channel off for ActiveChannelIdentifier, while the
  // identifier stays available for switching it on again.
  if (ticked(dc::kEnabled)) {
    store.Write(section, keys::kProgID, Variant(identifier));
    store.Write(section, keys::kProgIDInactive, Variant(""));
  } else {
    store.Write(section, keys::kProgID, Variant(""));
    store.Write(section, keys::kProgIDInactive, Variant(identifier));
  }
}

// Runs on each slot click and name change. The slot condition also protects Save, which uses the
// list index without checking it.
void FDevice::UpdateOk() {
  Get<CommandButton>(dc::kOk).SetEnabled(Get<ComboBox>(dc::kSlot).ListIndex() >= 0 &&
                                         !Get<TextBox>(dc::kName).Text().empty());
}

// The scan time can be edited only while asynchronous reading is ticked; its text is kept when the
// box is disabled.
void FDevice::UpdateScanTime() {
  Get<TextBox>(dc::kScanTime)
      .SetEnabled(Get<CheckBox>(dc::kAsyncRead).Value() == CheckBox::kChecked);
}

void FDevice::Browse() {
  if (opc_) {
    BrowseOpcServer();
  } else {
    BrowseDriver();
  }
}

// Works in two stages with different failure handling: an error in creating or running the browser
// is shown to the user, one in reading its results is not. Cancelling ends silently.
void FDevice::BrowseOpcServer() {
  std::unique_ptr<OpcServerBrowser> browser;
  bool chosen = false;
  try {
    browser = CreateBrowser<OpcServerBrowser>(ctx_, kOpcServerBrowserProgId);
    browser->SetBrowseOption(true);
    // Preselects by the name box alone, without the version box's text.
    browser->SetSelectedProgID(Get<TextBox>(dc::kName).Text());
    chosen = browser->Browse();
  } catch (const std::exception& error) {
    Runtime().MsgBox(DescriptionOf(error), platform::MsgButtons::kOk, platform::MsgIcon::kNone,
                     std::string(kDeviceBrowserName));
  }
  if (!chosen || browser == nullptr) {
    return;
  }
  // The fields take what the browser reports; a report that fails leaves them as they are.
  try {
    std::string prog_id = browser->SelectedProgID();
    std::string name;
    std::string version;
    // "Vendor.Server.3" puts 3 in the version box and leaves "Vendor.Server" for the name box, the
    // same division that Fill makes.
    if (SplitVersion(prog_id, name, version)) {
      Get<TextBox>(dc::kVersion).SetText(version);
      prog_id = name;
    }
    Get<TextBox>(dc::kName).SetText(prog_id);
    Get<TextBox>(dc::kComputer).SetText(browser->Computer());
    Get<TextBox>(dc::kDescription).SetText(browser->ServerDescription());
  } catch (const std::exception&) {
  }
}

void FDevice::BrowseDriver() {
  // A driver browser that cannot be made or run leaves the fields as they are, unannounced.
  try {
    const auto browser = CreateBrowser<DriverBrowser>(ctx_, kDriverBrowserProgId);
    if (!browser->Browse()) {
      return;
    }
    Get<TextBox>(dc::kName).SetText(browser->DriverName());
    auto& description = Get<TextBox>(dc::kDescription);
    description.SetText(browser->DriverDescription());
    // The title stands in for a driver that has no description.
    if (description.Text().empty()) {
      description.SetText(browser->DriverTitle());
    }
  } catch (const std::exception&) {
  }
}

void FDevice::KeyDown(int& key, int shift) {
  // Ctrl+Tab switches the page from wherever the focus is: through the tab control, which
  // then hands the focus on into its page.
  if (key != platform::keys::kTab || shift != platform::shift::kCtrl) {
    return;
  }
  auto& tabs = Get<TabbedPages>(dc::kTabs);
  // With the focus already on the tab control, the key is left to it. This also stops the Ctrl+Tab
  // sent below from being caught here again and sent round endlessly. A tab control that refuses
  // the focus leaves the key as it was.
  if (ActiveControl() == &tabs || !tabs.SetFocus()) {
    return;
  }
  // Swallows the original key, so that the control that had the focus does not act on it as well.
  key = 0;
  // The order matters: Ctrl+Tab reaches the tab control and turns the page, then the plain Tab
  // moves the focus from it into the new page.
  SendKey(platform::keys::kTab, platform::shift::kCtrl);
  SendKey(platform::keys::kTab);
}

// Builds a new dialog for each call, so control states such as the disabled OPC page do not carry
// over to the next channel. ctx must have a runtime.
std::int16_t ShowChannelProperties(shell::AddInContext& ctx, std::string_view project_name,
                                   std::int16_t universal, bool opc, std::string& prog_id) {
  FDevice dialog(ctx);
  return dialog.ShowConfig(project_name, universal, opc, prog_id);
}

}  // namespace ve::channels
