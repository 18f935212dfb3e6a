#pragma once

#include <filesystem>

namespace ve::platform {

// Environment variables that move the host components' files, so that tests and several
// installations can use folders of their own.
inline constexpr const char* kRegistryDirVariable = "VE_REGISTRY_DIR";
inline constexpr const char* kSettingsDirVariable = "VE_SETTINGS_DIR";
inline constexpr const char* kTempDirVariable = "VE_TEMP_DIR";

// The user's home folder: $HOME, else the home of the password database when that folder
// exists; empty when the user has none.
std::filesystem::path HomeFolder();

// Our folder below the user's configuration folder ($XDG_CONFIG_HOME, else ~/.config);
// empty when the user has no home folder.
std::filesystem::path ConfigFolder();
// Our folder below the user's cache folder ($XDG_CACHE_HOME, else ~/.cache); empty likewise.
std::filesystem::path CacheFolder();

// $VE_REGISTRY_DIR, else ConfigFolder()/registry.
std::filesystem::path DefaultRegistryFolder();
// $VE_SETTINGS_DIR, else ConfigFolder()/projects.
std::filesystem::path DefaultSettingsFolder();
// $VE_TEMP_DIR, else CacheFolder()/temp: a folder of the user's own, not a shared one.
std::filesystem::path DefaultTempFolder();

}  // namespace ve::platform
