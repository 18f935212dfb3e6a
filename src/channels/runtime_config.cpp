/*
 * Builds a modal form over one settings record, fills it on load and stores it again on OK. The
 * constructor creates the controls, hooks up the handlers and lays the form out; Loaded then
 * copies the record from ReadRuntimeSettings into the controls, and Ok gathers the controls into a
 * new record for WriteRuntimeSettings. Loaded and Ok each open their own SettingsSession, so none
 * is held while the user edits. Nothing is kept in the form besides the context: the controls
 * themselves hold the values between load and OK.
 */
#include "channels/runtime_config.h"

#include <exception>
#include <string>

#include "channels/runtime_config_settings.h"
#include "platform/forms/keys.h"
#include "shell/addin_context.h"
#include "shell/error_text.h"
#include "shell/settings_session.h"
#include "shell/text/form_texts.h"

namespace ve::channels {

namespace {

using platform::CheckBox;
using platform::CommandButton;
using platform::ControlRef;
using platform::Label;
using platform::TextBox;

// The text boxes of the kernel's timing and limits with their design texts.
struct TimingBox {
  const char* name;
  const char* design_text;
};
// The design texts stand only until Loaded replaces them. They equal the defaults that
// ReadRuntimeSettings passes, so a change of default belongs in both places.
constexpr TimingBox kCycle{"txtCycle", "100"};
constexpr TimingBox kIdle{"txtIdle", "10"};
constexpr TimingBox kMaxWriteEntries{"txtMaxWriteEntries", "500"};
constexpr TimingBox kWaitForDeviceEvent{"txtWaitForDeviceEvent", "0"};

// The constructor, the layout, Loaded and Ok all find the check boxes by these names.
constexpr const char* kReadPictureDrivers = "chkReadPictureDrivers";
constexpr const char* kVarDialog = "chkVarDialog";
constexpr const char* kStartStopExit = "chkStartStopExit";
constexpr const char* kConfiguration = "chkConfiguration";

int CheckValue(bool ticked) {
  return ticked ? CheckBox::kChecked : CheckBox::kUnchecked;
}

}  // namespace

FRuntimeConfiguration::FRuntimeConfiguration(shell::AddInContext& ctx)
    : Form(*ctx.runtime, "FRuntimeConfiguration"), ctx_(ctx) {
  SetTag("500");
  SetBorderStyle(platform::BorderStyle::kFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);

  auto& kernel = Add<platform::Frame>("fra");
  kernel.SetCaption("DUREvedir");
  // All labels share the name "lbl" and differ by index, which the layout below uses to place
  // them. Labels 1, 3 and 6 stand behind a box and share the tag "510".
  const auto add_label = [this, &kernel](int index, const char* tag) {
    Add<Label>("lbl", index, &kernel).SetTag(tag);
  };
  const auto add_box = [this, &kernel](const TimingBox& box) {
    Add<TextBox>(box.name, platform::kNoIndex, &kernel).SetText(box.design_text);
  };
  add_label(0, "503");
  add_box(kCycle);
  add_label(1, "510");
  add_label(2, "504");
  add_box(kIdle);
  add_label(3, "510");
  add_label(4, "506");
  add_box(kMaxWriteEntries);
  add_label(5, "507");
  add_box(kWaitForDeviceEvent);
  add_label(6, "510");
  Add<CheckBox>(kReadPictureDrivers, platform::kNoIndex, &kernel).SetTag("508");

  auto& manager = Add<platform::Frame>("Frame1");
  manager.SetCaption("ZIDOvaruvo");
  Add<CheckBox>(kConfiguration, platform::kNoIndex, &manager).SetTag("511");
  Add<CheckBox>(kVarDialog, platform::kNoIndex, &manager).SetTag("512");
  Add<CheckBox>(kStartStopExit, platform::kNoIndex, &manager).SetTag("513");

  auto& ok = Add<CommandButton>("cmdOk");
  ok.SetTag("10");
  ok.SetDefault(true);
  ok.OnClick += [this] { Ok(); };
  auto& cancel = Add<CommandButton>("cmdCancel");
  cancel.SetTag("11");
  cancel.SetCancel(true);
  cancel.OnClick += [this] { Unload(platform::UnloadMode::kCode); };
  auto& help = Add<CommandButton>("cmdHelp");
  help.SetTag("12");
  // The button sends F1 to the form, so help takes the same path as the key.
  help.OnClick += [this] { SendKey(platform::keys::kF1); };

  OnLoad += [this] { Loaded(); };

  // One row: the label with index `label`, the box, then the label with index `unit`. A negative
  // unit puts a spacer there instead, as for kMaxWriteEntries with -1.
  const auto timing = [](int label, const TimingBox& box, int unit) {
    std::vector<platform::LayoutItem> row{platform::Field({"lbl", label}, box.name).Chars(8)};
    row.push_back(unit >= 0 ? platform::Ctl({"lbl", unit}) : platform::Spacer());
    return platform::Row(std::move(row));
  };
  SetLayout(platform::Row(
      {platform::Column(
           {platform::FrameBox(
                "fra", {timing(0, kCycle, 1), timing(2, kIdle, 3), timing(4, kMaxWriteEntries, -1),
                        timing(5, kWaitForDeviceEvent, 6), platform::Ctl(kReadPictureDrivers)}),
            platform::FrameBox("Frame1", {platform::Ctl(kConfiguration), platform::Ctl(kVarDialog),
                                          platform::Ctl(kStartStopExit)})})
           .Stretch(1),
       platform::Buttons({"cmdOk", "cmdCancel", "cmdHelp"})}));
}

// Closes the store as soon as the record is read, before any box is filled.
void FRuntimeConfiguration::Loaded() {
  shell::SetzeFormTexte(ctx_.gLCID, *this);
  shell::SettingsSession store(ctx_.settings, ctx_.gsProjektName);
  const RuntimeSettings settings = ReadRuntimeSettings(store);
  store.Close();
  Get<TextBox>(kCycle.name).SetText(settings.cycle);
  Get<TextBox>(kIdle.name).SetText(settings.idle);
  Get<TextBox>(kMaxWriteEntries.name).SetText(settings.maxWriteEntries);
  Get<TextBox>(kWaitForDeviceEvent.name).SetText(settings.waitForDeviceEvent);
  Get<CheckBox>(kReadPictureDrivers).SetValue(CheckValue(settings.readPictureDrivers));
  // A tick means switched off: a stored 5 (1 + 4) ticks kVarDialog and kConfiguration and leaves
  // kStartStopExit clear.
  Get<CheckBox>(kVarDialog).SetValue(CheckValue((settings.zidoVaruvo & kVarDialogOff) != 0));
  Get<CheckBox>(kStartStopExit)
      .SetValue(CheckValue((settings.zidoVaruvo & kStartStopExitOff) != 0));
  Get<CheckBox>(kConfiguration)
      .SetValue(CheckValue((settings.zidoVaruvo & kConfigurationOff) != 0));
}

// Takes the four texts without checking them. The form unloads only after the store has been
// written and closed.
void FRuntimeConfiguration::Ok() {
  const auto ticked = [this](const char* name) {
    return Get<CheckBox>(name).Value() == CheckBox::kChecked;
  };
  RuntimeSettings settings;
  settings.cycle = Get<TextBox>(kCycle.name).Text();
  settings.idle = Get<TextBox>(kIdle.name).Text();
  settings.maxWriteEntries = Get<TextBox>(kMaxWriteEntries.name).Text();
  settings.waitForDeviceEvent = Get<TextBox>(kWaitForDeviceEvent.name).Text();
  settings.readPictureDrivers = ticked(kReadPictureDrivers);
  // The value is built from the three boxes alone, so other bits that were stored are not carried
  // over.
  settings.zidoVaruvo = (ticked(kVarDialog) ? kVarDialogOff : 0) |
                        (ticked(kStartStopExit) ? kStartStopExitOff : 0) |
                        (ticked(kConfiguration) ? kConfigurationOff : 0);
  // The session is opened inside the try, so a failure to open is reported just like a failed
  // write or close.
  try {
    shell::SettingsSession store(ctx_.settings, ctx_.gsProjektName);
    WriteRuntimeSettings(store, settings);
    store.Close();
  } catch (const std::exception& error) {
    // Nothing typed is lost: the dialog stays open, so the user may try again or cancel.
    Runtime().MsgBox(shell::ErrorNumberAndDescription(error), platform::MsgButtons::kOk,
                     platform::MsgIcon::kCritical);
    return;
  }
  Unload(platform::UnloadMode::kCode);
}

void ShowRuntimeConfiguration(shell::AddInContext& ctx) {
  // Must come before the form is made, since its constructor dereferences ctx.runtime.
  if (ctx.runtime == nullptr || ctx.settings == nullptr) {
    return;
  }
  FRuntimeConfiguration form(ctx);
  form.Show(platform::ShowMode::kModal);
  // Ok and Cancel unload the form themselves; this covers a form still loaded when Show returns.
  if (form.IsLoaded()) {
    form.Unload(platform::UnloadMode::kCode);
  }
}

}  // namespace ve::channels
