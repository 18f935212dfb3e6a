#pragma once

#include <memory>

#include "components/notifier/compile_notifier_stand_in.h"
#include "platform/com/component_registry.h"

namespace ve::components {

// Registers the database compiler and the compile notifier under their programmatic ids. The
// notifiers it creates write into the returned journal.
std::shared_ptr<NotificationJournal> RegisterCompileComponents(
    platform::ComponentRegistry& registry);

// Registers the host's second utility component (goTools2) under its programmatic id.
void RegisterHostUtilityComponents(platform::ComponentRegistry& registry);

}  // namespace ve::components
