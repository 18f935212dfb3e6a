// Reads arbitrary bytes as a registry hive file, checks that whatever was read writes back to a
// file that reads as the same hive, and reads every value with defaults of each kind.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_check.h"
#include "platform/host/file_registry.h"
#include "platform/host/text_encoding.h"

using namespace ve::platform;
using ve::fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  bool corrupt = false;
  RegistryHiveData hive = ParseRegistryFile(bytes, &corrupt);
  if (corrupt)
    Check(hive.keys.empty());

  for (std::size_t i = 0; i < hive.keys.size(); ++i) {
    const RegistryKeyData& key = hive.keys[i];
    Check(CanonicalKeyPath(key.path) == key.path);
    for (std::size_t j = i + 1; j < hive.keys.size(); ++j) {
      Check(!EqualsIgnoreCase(key.path, hive.keys[j].path));
    }
    for (const RegistryValue& value : key.values) {
      if (value.type == kRegSz || value.type == kRegDword) {
        Check(value.stored.empty());
        Check(value.data.type() ==
              (value.type == kRegSz ? VariantType::kText : VariantType::kInt32));
      } else {
        Check(!value.stored.empty());  // kept as read
      }
      // Reads with any default never fail.
      value.data.ConvertToTypeOf(Variant(std::int16_t{1}));
      value.data.ConvertToTypeOf(Variant(1031));
      value.data.ConvertToTypeOf(Variant(""));
      value.data.ConvertToTypeOf(Variant(true));
    }
  }

  const std::string written = SerializeRegistryFile(hive);
  RegistryHiveData again = ParseRegistryFile(written, &corrupt);
  Check(!corrupt);
  Check(again == hive);
  Check(SerializeRegistryFile(again) == written);
  return 0;
}
