#pragma once

// Start-up of the add-in: the studio's installation data from the registry, the user's default
// projects folder, and the project settings store.

#include <string_view>

namespace ve::shell {

struct AddInContext;

// The studio's machine key (language id, installation folder), the maker's machine key (main
// and common folders) and the studio's user key (default projects folder).
inline constexpr std::string_view kStudioKey = "Software\\Kalmera GmbH\\Zentaro\\4.0";
inline constexpr std::string_view kMakerKey = "Software\\Kalmera GmbH";
// The default projects folder below the user's documents folder.
inline constexpr std::string_view kDefaultProjectsSubfolder = "ZentaroStudio/Projects";

// Text ids of the start-up messages: the title (with the message's id as @1@) and the texts.
inline constexpr int kStartupMessageTitle = 90;
inline constexpr int kInstallFolderNotRegistered = 91;
inline constexpr int kInstallFolderMissing = 92;
inline constexpr int kNoSettingsStore = 94;

// Reads gLCID, gsInstallPath, gsMainDir and gsCommonDir, and makes sure the user's default
// projects folder exists and is registered. A missing or non-existing installation folder is
// reported in a message box and leaves the folders empty; the result is then False. A default
// projects folder is made below the user's documents folder only when that folder is known.
bool InitStudioPaths(AddInContext& ctx);

// Creates goSettingsStore; a factory that gives none is reported (message 94), result False.
bool CreateSettingsStore(AddInContext& ctx);

}  // namespace ve::shell
