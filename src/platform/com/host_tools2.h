#pragma once

#include <string>
#include <string_view>

#include "platform/com/component_registry.h"

namespace ve::platform {

inline constexpr std::string_view kHostTools2ProgId = "ZT4Tools2.Tools";

// The host's second utility component. The about box takes from it the text that the tools
// component's FileVersion puts in front of a version it finds.
class HostTools2 : public Component {
 public:
  virtual std::string FileVersionPrefix() = 0;
};

}  // namespace ve::platform
