#include "components/stand_in_components.h"

#include "components/dbc/ztdbc.h"
#include "platform/com/compile_notifier.h"
#include "platform/com/database_compiler.h"

namespace ve::components {

std::shared_ptr<NotificationJournal> RegisterCompileComponents(
    platform::ComponentRegistry& registry) {
  auto journal = std::make_shared<NotificationJournal>();
  registry.Register(platform::kDatabaseCompilerProgId, [] { return std::make_unique<Ztdbc>(); });
  registry.Register(platform::kCompileNotifierProgId,
                    [journal] { return std::make_unique<CompileNotifierStandIn>(journal); });
  return journal;
}

}  // namespace ve::components
