// Opens the channel properties dialog (headless) on a project settings file with arbitrary
// contents, presses OK when it can and opens the dialog again: it must show what it saved,
// the section must hold the identifier exactly as it was read, under the key of the state
// shown, with every key the dialog does not write unchanged, and the channel's tree name must
// be the name the dialog shows.
//
// Input: byte 0 chooses the slot (bits 0-2), an OPC server channel (bit 3) and English (bit
// 4); byte 1 bit 0 chooses how the rest fills the project's store: as the bytes of its file, or
// as entries built from the bytes (so that most inputs get past the file's syntax to the
// section's values).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "channels/channel_name.h"
#include "channels/channel_settings.h"
#include "channels/device_dialog.h"
#include "fuzz_check.h"
#include "platform/error.h"
#include "platform/forms/buttons.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/text_box.h"
#include "platform/headless/form_driver.h"
#include "platform/headless/headless_runtime.h"
#include "platform/host/memory_settings_store.h"
#include "platform/host/text_encoding.h"
#include "shell/addin_context.h"

using namespace ve;
using platform::Variant;
using ve::fuzzing::Check;

namespace {

constexpr const char* kProject = "Fuzz";

// Entries built from the bytes: per entry a section byte, a key byte, a kind byte, a length
// byte and that many bytes of the value. They go in through the store's writes, which keep them
// as reading a file of them would (names ignore letter case, the later value wins, a number no
// file holds is refused) without making and parsing that file; the reader gets the bytes as
// they stand in the other mode, and has its own target.
void WriteEntries(platform::SettingsStore& store, std::string_view bytes) {
  static const char* const kKeys[] = {"ProgID",     "ProgID_Inactive", "OPCServer", "Description",
                                      "Comment",    "AsyncRead",       "ScanTime",  "StaticItems",
                                      "DirectRead", "StartTimeOut",    "progid",    "Extra"};
  const std::int32_t handle = store.Open(kProject);
  std::size_t k = 0;
  while (k + 4 <= bytes.size()) {
    const auto sectionByte = static_cast<unsigned char>(bytes[k]);
    const auto keyByte = static_cast<unsigned char>(bytes[k + 1]);
    const auto kind = static_cast<unsigned char>(bytes[k + 2]) % 6;
    const std::size_t length = static_cast<unsigned char>(bytes[k + 3]) % 48;
    k += 4;
    const std::string text(bytes.substr(k, length));
    k += text.size();
    std::string section = sectionByte & 8 ? "device" : "Device";
    section += std::to_string(sectionByte % 7);
    Variant value;
    const long number = std::strtol(text.c_str(), nullptr, 10);
    switch (kind) {
      case 0:
        value = Variant(text);
        break;
      case 1:
        value = Variant(static_cast<std::int16_t>(number));
        break;
      case 2:
        value = Variant(static_cast<std::int32_t>(number));
        break;
      case 3:
        value = Variant(std::strtod(text.c_str(), nullptr));
        break;
      case 4:
        value = Variant(number != 0);
        break;
      default:
        value = Variant(platform::DateTime{1900 + static_cast<int>(number % 8100), 1 + keyByte % 12,
                                           1 + keyByte % 28, keyByte % 24, keyByte % 60, 0});
        break;
    }
    try {
      store.Write(handle, section, kKeys[keyByte % std::size(kKeys)], value);
    } catch (const platform::PlatformError&) {
      // Not kept, as the reader skips what no file can hold.
    }
  }
  store.Close(handle);
}

std::vector<std::string> ValuesOf(const platform::Form& form) {
  std::vector<std::string> values{form.Caption()};
  for (const platform::Control* control : form.Controls()) {
    std::string value = control->Ref().ToString() + (control->Enabled() ? "=" : "(off)=");
    if (const auto* box = dynamic_cast<const platform::TextBox*>(control)) {
      value += box->Text();
    } else if (const auto* combo = dynamic_cast<const platform::ComboBox*>(control)) {
      value += std::to_string(combo->ListIndex());
      for (int i = 0; i < combo->ListCount(); ++i)
        value += "|" + combo->List(i) + ":" + std::to_string(combo->ItemData(i));
    } else if (const auto* check = dynamic_cast<const platform::CheckBox*>(control)) {
      value += std::to_string(check->Value());
    } else if (const auto* button = dynamic_cast<const platform::CommandButton*>(control)) {
      value += button->Enabled() ? "1" : "0";
    } else {
      continue;
    }
    values.push_back(std::move(value));
  }
  return values;
}

struct Opened {
  std::vector<std::string> values;
  std::string name, computer, version;
  bool enabled = false;
  std::int16_t result = 0;
  std::string progId;
};

Opened Open(shell::AddInContext& ctx, platform::HeadlessRuntime& runtime, std::int16_t slot,
            bool opc) {
  namespace dc = channels::device_controls;
  Opened opened;
  runtime.OnModal("FDevice", [&](platform::FormDriver& d) {
    opened.values = ValuesOf(d.form());
    opened.name = d.Get<platform::TextBox>(dc::kName).Text();
    opened.computer = d.Get<platform::TextBox>(dc::kComputer).Text();
    opened.version = d.Get<platform::TextBox>(dc::kVersion).Text();
    opened.enabled =
        d.Get<platform::CheckBox>(dc::kEnabled).Value() == platform::CheckBox::kChecked;
    if (d.Get<platform::CommandButton>(dc::kOk).Enabled())
      d.Click(dc::kOk);
    else
      d.Click(dc::kCancel);
  });
  opened.progId = "untouched";
  opened.result = channels::ShowChannelProperties(ctx, kProject, slot, opc, opened.progId);
  return opened;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2)
    return 0;
  const auto slot = static_cast<std::int16_t>(1 + (data[0] & 7) % channels::kLastChannel);
  const bool opc = (data[0] & 8) != 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);

  // The project's store holds what its file holds; kept in memory, as files would only cost
  // time here (the store file's reader has its own target).
  platform::MemorySettingsStore store;
  if (data[1] & 1)
    WriteEntries(store, rest);
  else
    store.Load(kProject, rest);

  platform::HeadlessRuntime runtime;
  runtime.SetLenient(true);
  shell::AddInContext ctx;
  ctx.runtime = &runtime;
  ctx.settings = &store;
  ctx.gLCID = (data[0] & 16) ? 1033 : 1031;

  // The section as the dialog finds it: its identifier and the keys it does not write.
  const std::string section = channels::ChannelSectionName(slot);
  const auto written_by_dialog = [opc](const std::string& key) {
    namespace keys = channels::channel_keys;
    for (std::string_view written :
         {keys::kProgID, keys::kProgIDInactive, keys::kOPCServer, keys::kDescription,
          keys::kComment, keys::kAsyncRead, keys::kScanTime, keys::kStaticItems, keys::kDirectRead,
          keys::kStartTimeOut}) {
      if (platform::EqualsIgnoreCase(key, written))
        return true;
      if (!opc && written == keys::kComment)
        break;  // the OPC keys follow; a driver channel leaves them
    }
    return false;
  };
  std::string identifier;
  std::vector<std::pair<std::string, Variant>> kept;
  {
    const std::int32_t handle = store.Open(kProject);
    identifier = store.Read(handle, section, "ProgID", Variant("")).ToText();
    if (identifier.empty())
      identifier = store.Read(handle, section, "ProgID_Inactive", Variant("")).ToText();
    for (const std::string& key : store.SectionKeys(handle, section)) {
      if (!written_by_dialog(key))
        kept.emplace_back(key, store.Read(handle, section, key, Variant()));
    }
    store.Close(handle);
  }

  const Opened first = Open(ctx, runtime, slot, opc);
  Check(store.OpenHandleCount() == 0);
  if (first.result != 0) {
    Check(first.result == slot);
    Check(first.progId == first.name);
    // Nothing was changed: the identifier goes back as it was read, under the key of its state,
    // and the section keeps every other key.
    const std::int32_t handle = store.Open(kProject);
    const std::string active = store.Read(handle, section, "ProgID", Variant("")).ToText();
    const std::string inactive =
        store.Read(handle, section, "ProgID_Inactive", Variant("")).ToText();
    for (const auto& [key, value] : kept)
      Check(store.Read(handle, section, key, Variant()) == value);
    store.Close(handle);
    Check((first.enabled ? active : inactive) == identifier);
    Check((first.enabled ? inactive : active).empty());
    // The tree shows the name the dialog shows.
    if (opc)
      Check(channels::GetChannelName(identifier) == first.name);

    const Opened second = Open(ctx, runtime, slot, opc);
    if (second.values != first.values) {
      for (std::size_t k = 0; k < first.values.size() && k < second.values.size(); ++k) {
        if (first.values[k] != second.values[k])
          std::fprintf(stderr, "shown %s, after saving %s\n", first.values[k].c_str(),
                       second.values[k].c_str());
      }
    }
    Check(second.values == first.values);
    Check(second.result == slot);
  } else {
    Check(first.progId == "untouched");
  }
  for (const std::string& failure : runtime.Failures())
    std::fprintf(stderr, "runtime failure: %s\n", failure.c_str());
  Check(runtime.Failures().empty());
  return 0;
}
