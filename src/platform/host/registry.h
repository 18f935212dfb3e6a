#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/variant.h"

namespace ve::platform {

// The predefined registry roots.
inline constexpr std::uint32_t kHkeyCurrentUser = 0x80000001;
inline constexpr std::uint32_t kHkeyLocalMachine = 0x80000002;

// Value types that WriteValue takes.
inline constexpr std::int32_t kRegSz = 1;     // text
inline constexpr std::int32_t kRegDword = 4;  // 32-bit number

// Value types that the registry keeps as they were stored without writing them itself.
inline constexpr std::int32_t kRegExpandSz = 2;  // text with references to the environment
inline constexpr std::int32_t kRegQword = 11;    // 64-bit number

// One value of a key as ReadAllValues returns it. A 32-bit number's data is an Int32 (numbers
// above 0x7FFFFFFF read as negative), a text's data a Text. A value of another type keeps its
// stored data in `stored` (as the store holds it), and `data` is what a typed read gives: the
// text of a kRegExpandSz, the number of a kRegQword, nothing (reads give the default) otherwise.
struct RegistryValue {
  std::string name;
  std::int32_t type = kRegSz;
  Variant data;
  std::string stored{};
  bool operator==(const RegistryValue&) const = default;
};

// The registry functions of the tools component. Key paths are separated by "\"; key paths and
// value names compare without regard to letter case.
class Registry {
 public:
  virtual ~Registry() = default;

  // The value in the type of `default_value`; the default for a missing hive, key or value and
  // for data that does not convert. Never fails.
  virtual Variant ReadValue(std::uint32_t hive, std::string_view key, std::string_view value_name,
                            const Variant& default_value) = 0;
  // Creates missing keys. A number as `value_name` names the value by its decimal digits.
  // `type` kRegSz writes the value as text, kRegDword as a 32-bit number converted from a number,
  // a truth value (True is 1) or a text holding a number. Raises a PlatformError for another type
  // or hive, a value that does not convert, or a store that cannot be written.
  virtual void WriteValue(std::uint32_t hive, std::string_view key, const Variant& value_name,
                          const Variant& value, std::int32_t type) = 0;
  // The key's values in the order in which they were first written; empty for a missing key.
  virtual std::vector<RegistryValue> ReadAllValues(std::uint32_t hive, std::string_view key) = 0;
  // Removes the key with its values and subkeys; a missing key is no error.
  virtual void DeleteKey(std::uint32_t hive, std::string_view key) = 0;
};

}  // namespace ve::platform
