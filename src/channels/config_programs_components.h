#pragma once

// The outside components that configure an OPC server channel: the device browser's
// OPCServerBrowser class names a server's configurator, and the configurator object shows
// itself for the project.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/component_registry.h"
#include "platform/host/variant.h"

namespace ve::channels {

// The programmatic id of the device browser's OPC server class.
inline constexpr std::string_view kOpcServerBrowserProgId = "VORAvarodOrodura.OPCServerBrowser";

// The server selection of the device browser's OPC server class: the part of it that finds a
// server's configurator.
class OpcServerSelection : public platform::Component {
 public:
  // Makes that server (computer empty for this one; the ProgID with its version suffix, if
  // stored) the one whose data the browser reports. Its result is not used.
  virtual bool SelectServer(const std::string& computer, const std::string& progId) = 0;
  // The programmatic id of the selected server's configurator object; empty when it has none.
  virtual std::string ConfigProgID() = 0;
};

// An OPC server's configurator object, reached through its method Show.
class OpcServerConfigurator : public platform::Component {
 public:
  // Shows the configurator for the project over the window `owner`. `reserved_text` is empty
  // and `reserved_values` holds two empty values; both are the configurator's to fill. The
  // result is the configurator's own.
  virtual platform::Variant Show(std::int32_t owner, std::string& project_name,
                                 std::string reserved_text,
                                 std::vector<platform::Variant>& reserved_values) = 0;
};

}  // namespace ve::channels
