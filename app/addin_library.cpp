/*
 * Opens the add-in's library and looks up its create function in three steps: open, version check,
 * symbol lookup. The first step that fails leaves its text in error_ and create_ null.
 */
#include "app/addin_library.h"

#include <dlfcn.h>

namespace ve::app {

AddInLibrary::AddInLibrary(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // dlerror clears its text once read, so the text is fetched a single time and kept.
    const char* reason = dlerror();
    error_ = "cannot load " + path + (reason != nullptr ? std::string(": ") + reason : "");
    return;
  }
  const auto version =
      reinterpret_cast<VeAddInInterfaceVersionFunction>(dlsym(handle, kVeInterfaceVersionSymbol));
  // Compared before create_ is looked up, so a library of another version leaves create_ null.
  if (version == nullptr || version() != kVeAddInInterfaceVersion) {
    error_ =
        path + " is not an add-in of interface version " + std::to_string(kVeAddInInterfaceVersion);
    return;
  }
  create_ = reinterpret_cast<VeCreateConnectFunction>(dlsym(handle, kVeCreateConnectSymbol));
  if (create_ == nullptr)
    error_ = path + " has no " + kVeCreateConnectSymbol;
}

std::string DefaultAddInLibraryPath() {
  return VE_ADDIN_LIBRARY;
}

}  // namespace ve::app
