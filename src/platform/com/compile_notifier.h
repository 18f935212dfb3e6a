#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/component_registry.h"

namespace ve::platform {

inline constexpr std::string_view kCompileNotifierProgId = "CompileNotifier.Notifier";

// Tells the studio that a project's database was created anew.
class CompileNotifier : public Component {
 public:
  virtual void BeginNotify() = 0;
  virtual std::int32_t NotifyDatabase(const std::string& projectName) = 0;
};

}  // namespace ve::platform
