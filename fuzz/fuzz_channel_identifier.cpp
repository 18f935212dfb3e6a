// Splits arbitrary bytes as a channel identifier (computer prefix, name, version suffix) and
// builds it again: the parts of what was built are the parts split, the identifier comes back
// whole when it was in the built form, and the tree name is the split name. Also reads the
// bytes as a channel node key.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "channels/channel_name.h"
#include "channels/channel_settings.h"
#include "fuzz_check.h"

using namespace ve::channels;
using ve::fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view identifier(reinterpret_cast<const char*>(data), size);

  const OpcIdentifier parts = SplitOpcIdentifier(identifier);
  Check(parts.has_computer == (identifier.find('>') != std::string_view::npos));
  Check(parts.computer.find('>') == std::string::npos);
  Check(parts.version.find('.') == std::string::npos);
  Check(parts.has_version == !parts.version.empty());
  Check(!parts.has_version || IsNumericText(parts.version));
  Check(GetChannelName(identifier) == parts.name);

  const std::string built = BuildOpcIdentifier(parts.computer, parts.name, parts.version);
  const OpcIdentifier again = SplitOpcIdentifier(built);
  Check(again.computer == parts.computer);
  Check(again.name == parts.name);
  Check(again.version == parts.version);
  Check(again.has_computer ==
        (!parts.computer.empty() || parts.name.find('>') != std::string::npos));
  Check(BuildOpcIdentifier(again.computer, again.name, again.version) == built);
  // In the built form: "<computer>" with a computer or a ">" in the name, nothing before the
  // name otherwise.
  const bool builtForm = !parts.has_computer ||
                         (identifier.starts_with('<') &&
                          (!parts.computer.empty() || parts.name.find('>') != std::string::npos));
  if (builtForm)
    Check(built == identifier);

  std::string name;
  std::string version;
  if (SplitVersion(identifier, name, version)) {
    Check(name + "." + version == identifier);
  } else {
    Check(name.empty() && version.empty());
  }

  // Node keys: any text reads as some number; a key made of a slot reads as that slot.
  (void)ChannelNumberOfKey(identifier);
  const int n = ChannelNumberOfKey(std::string(kChannelKeyPrefix) + std::string(identifier));
  if (!identifier.empty() && identifier.size() < 10 &&
      identifier.find_first_not_of("0123456789") == std::string_view::npos) {
    Check(ChannelNodeKey(n) ==
          std::string(kChannelKeyPrefix) + std::to_string(std::stoi(std::string(identifier))));
  }
  return 0;
}
