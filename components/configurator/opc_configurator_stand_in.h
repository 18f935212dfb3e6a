#pragma once

// Stand-in of an OPC server's configurator object: records each Show call in a journal shared
// with the program that registered it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "channels/config_programs_components.h"
#include "platform/com/component_registry.h"

namespace ve::platform {
class FormsRuntime;
}  // namespace ve::platform

namespace ve::components {

// The programmatic id of the stand-in configurator.
inline constexpr std::string_view kOpcConfiguratorStandInProgId = "Simulation.OPCConfigurator";

struct ConfiguratorShowCall {
  std::int32_t owner = 0;
  std::string project_name;
  std::string reserved_text;
  std::vector<platform::Variant> reserved_values;
};

struct ConfiguratorJournal {
  std::vector<ConfiguratorShowCall> calls;
  // When set, Show raises an error after recording the call, as a failing configurator does.
  bool fail = false;
};

class OpcConfiguratorStandIn final : public channels::OpcServerConfigurator {
 public:
  // With a runtime, Show also shows a window naming the project until the user closes it.
  OpcConfiguratorStandIn(std::shared_ptr<ConfiguratorJournal> journal,
                         platform::FormsRuntime* runtime)
      : journal_(std::move(journal)), runtime_(runtime) {}

  platform::Variant Show(std::int32_t owner, std::string& project_name, std::string reserved_text,
                         std::vector<platform::Variant>& reserved_values) override;

 private:
  std::shared_ptr<ConfiguratorJournal> journal_;
  platform::FormsRuntime* runtime_;
};

// Names of the stand-in's window and its controls.
inline constexpr const char* kConfiguratorForm = "FOPCConfigurator";
inline constexpr const char* kConfiguratorProject = "lblProject";
inline constexpr const char* kConfiguratorOk = "cmdOk";

// Registers the stand-in configurator under its programmatic id; its calls go to the returned
// journal. With a runtime (which must outlive the registry's objects) each Show shows the
// stand-in's window modally.
std::shared_ptr<ConfiguratorJournal> RegisterOpcConfigurator(
    platform::ComponentRegistry& registry, platform::FormsRuntime* runtime = nullptr);

}  // namespace ve::components
