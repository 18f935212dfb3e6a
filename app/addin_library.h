#pragma once

#include <string>

#include "shell/addin_entry.h"

namespace ve::app {

// The add-in's shared library as the studio loads it: opened once with its symbols kept to
// itself, its interface version checked, its entry point looked up. The library stays loaded
// until the program ends, since windows of the add-in's forms may be deleted after the add-in.
class AddInLibrary {
 public:
  // Opens the library at path (once per path and process); a failure is kept in Error().
  explicit AddInLibrary(const std::string& path);
  AddInLibrary(const AddInLibrary&) = delete;
  AddInLibrary& operator=(const AddInLibrary&) = delete;

  // The library's VeCreateConnect; nullptr when it could not be loaded.
  VeCreateConnectFunction CreateConnect() const { return create_; }
  const std::string& Error() const { return error_; }

 private:
  VeCreateConnectFunction create_ = nullptr;
  std::string error_;
};

// Where the desktop program finds the add-in's library: beside the build of the program.
std::string DefaultAddInLibraryPath();

}  // namespace ve::app
