#include "components/configurator/opc_configurator_stand_in.h"

#include "platform/error.h"

namespace ve::components {

platform::Variant OpcConfiguratorStandIn::Show(std::int32_t owner, std::string& project_name,
                                               std::string reserved_text,
                                               std::vector<platform::Variant>& reserved_values) {
  journal_->calls.push_back({owner, project_name, std::move(reserved_text), reserved_values});
  if (journal_->fail) {
    throw platform::PlatformError(platform::errors::kInvalidArgument,
                                  "the configurator could not read the project");
  }
  return platform::Variant(true);
}

std::shared_ptr<ConfiguratorJournal> RegisterOpcConfigurator(
    platform::ComponentRegistry& registry) {
  auto journal = std::make_shared<ConfiguratorJournal>();
  registry.Register(kOpcConfiguratorStandInProgId,
                    [journal] { return std::make_unique<OpcConfiguratorStandIn>(journal); });
  return journal;
}

}  // namespace ve::components
