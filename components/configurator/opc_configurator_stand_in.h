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
  explicit OpcConfiguratorStandIn(std::shared_ptr<ConfiguratorJournal> journal)
      : journal_(std::move(journal)) {}

  platform::Variant Show(std::int32_t owner, std::string& project_name, std::string reserved_text,
                         std::vector<platform::Variant>& reserved_values) override;

 private:
  std::shared_ptr<ConfiguratorJournal> journal_;
};

// Registers the stand-in configurator under its programmatic id; its calls go to the returned
// journal.
std::shared_ptr<ConfiguratorJournal> RegisterOpcConfigurator(platform::ComponentRegistry& registry);

}  // namespace ve::components
