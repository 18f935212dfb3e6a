/*
 * Exports the C-named functions through which a host reads the interface version and creates a
 * Connect, which the caller then owns and must delete.
 */
#include "shell/addin_entry.h"

#include <memory>

#include "platform/error.h"
#include "shell/connect.h"

extern "C" {

int VeAddInInterfaceVersion(void) {
  return kVeAddInInterfaceVersion;
}

ve::shell::CZT4Extensibility* VeCreateConnect(const ve::shell::AddInServices* services) {
  if (services == nullptr) {
    throw ve::platform::PlatformError(ve::platform::errors::kInvalidArgument);
  }
  return std::make_unique<ve::shell::Connect>(*services).release();
}

}  // extern "C"
