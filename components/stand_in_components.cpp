/*
 * Fills a component registry with factories, each of which builds a new component when it is
 * called.
 */
#include "components/stand_in_components.h"

#include "components/dbc/ztdbc.h"
#include "components/tools2/host_tools2_stand_in.h"
#include "platform/com/compile_notifier.h"
#include "platform/com/database_compiler.h"
#include "platform/com/host_tools2.h"

namespace ve::components {

std::shared_ptr<NotificationJournal> RegisterCompileComponents(
    platform::ComponentRegistry& registry) {
  auto journal = std::make_shared<NotificationJournal>();
  registry.Register(platform::kDatabaseCompilerProgId, [] { return std::make_unique<Ztdbc>(); });
  // The factory holds its own reference to the journal, so its notifiers all write to the same
  // one, which stays alive even if the caller drops the returned pointer.
  registry.Register(platform::kCompileNotifierProgId,
                    [journal] { return std::make_unique<CompileNotifierStandIn>(journal); });
  return journal;
}

void RegisterHostUtilityComponents(platform::ComponentRegistry& registry) {
  registry.Register(platform::kHostTools2ProgId,
                    [] { return std::make_unique<HostTools2StandIn>(kHostTools2Prefix); });
}

}  // namespace ve::components
