#pragma once

#include <string>

#include "platform/forms/form.h"

namespace ve::shell {
struct AddInContext;
}

namespace ve::editor {

// Names of the about box's controls.
namespace about_controls {
inline constexpr const char* kIcon = "imgZentaro";
inline constexpr const char* kLabel = "lblZentaro";
inline constexpr const char* kFileVersion = "lblFileVersion";
inline constexpr const char* kInstallation = "lblZentaroInstallation";
inline constexpr const char* kLine = "linZentaro";
inline constexpr const char* kOk = "cmdOk";
}  // namespace about_controls

// The maker's notice below the separator.
inline constexpr const char* kMakerNotice =
    "Copyright \xA9 Kalmera GmbH. Alle Rechte vorbehalten. All rights reserved.";

// The about box: the names of the add-in and the studio, the version of the add-in's library
// file and the version of the installed studio. Modal; OK (Enter or Esc) closes it.
class FZentaroInfo : public platform::Form {
 public:
  // library_path: the add-in's library file, whose folder and base name give the file whose
  // version is shown.
  FZentaroInfo(shell::AddInContext& ctx, std::string library_path);

 private:
  void Loaded();

  shell::AddInContext& ctx_;
  std::string library_path_;
};

// The file the add-in's code was loaded from, as the loader names it; empty when unknown.
std::string AddInLibraryPath();

// Shows the about box modally.
void ZeigeInfo(shell::AddInContext& ctx);

}  // namespace ve::editor
