// Reads arbitrary bytes as a project settings file, checks that whatever was read writes back
// to a file that reads as the same sections, and reads every value with defaults of each kind.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_check.h"
#include "platform/host/file_settings_store.h"
#include "platform/host/text_encoding.h"

using namespace ve::platform;
using ve::fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  bool corrupt = false;
  SettingsFileData file = ParseSettingsFile(bytes, &corrupt);
  if (corrupt)
    Check(file.sections.empty());

  for (std::size_t i = 0; i < file.sections.size(); ++i) {
    const SettingsSection& section = file.sections[i];
    for (std::size_t j = i + 1; j < file.sections.size(); ++j) {
      Check(!EqualsIgnoreCase(section.name, file.sections[j].name));
    }
    for (const SettingsEntry& entry : section.entries) {
      // Empty only when kept in a kind the store does not know.
      Check(entry.value.IsEmpty() == !entry.stored_kind.empty());
      // Reads with any default never fail, and give the default's type.
      Check(entry.value.ConvertToTypeOf(Variant(std::int16_t{0})).type() == VariantType::kInt16);
      Check(entry.value.ConvertToTypeOf(Variant("")).type() == VariantType::kText);
      entry.value.ConvertToTypeOf(Variant(DateTime{}));
      entry.value.ConvertToTypeOf(Variant(false));
    }
  }

  const std::string written = SerializeSettingsFile(file);
  SettingsFileData again = ParseSettingsFile(written, &corrupt);
  Check(!corrupt);
  Check(again == file);
  Check(SerializeSettingsFile(again) == written);
  return 0;
}
