/*
 * Works out the folders for configuration, cache, registry, settings and temporary files from
 * environment variables, with the password database as the last source of a home. Nothing is
 * cached or created here, so a changed variable takes effect at the next call. An empty path means
 * that there is no such folder and is handed up unchanged through each step, since appending a
 * name to it would give a path relative to the current directory.
 */
#include "platform/host/host_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace ve::platform {

namespace {

constexpr const char* kOurFolder = "variable-editor";

std::filesystem::path EnvironmentPath(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as not set.
  if (value == nullptr || *value == '\0')
    return {};
  return std::filesystem::path(value);
}

// An XDG base folder: the variable when it holds an absolute path, else the home's fallback.
std::filesystem::path XdgFolder(const char* variable, const char* fallback) {
  std::filesystem::path base = EnvironmentPath(variable);
  if (base.empty() || !base.is_absolute()) {
    std::filesystem::path home = HomeFolder();
    if (home.empty())
      return {};
    base = home / fallback;
  }
  return base / kOurFolder;
}

std::filesystem::path OverrideOr(const char* variable, const std::filesystem::path& base,
                                 const char* leaf) {
  // The override is used as it stands, without the leaf: VE_TEMP_DIR=/x gives /x, not /x/temp. It
  // also works for a user without a home.
  std::filesystem::path chosen = EnvironmentPath(variable);
  if (!chosen.empty())
    return chosen;
  if (base.empty())
    return {};
  return base / leaf;
}

}  // namespace

std::filesystem::path HomeFolder() {
  std::filesystem::path home = EnvironmentPath("HOME");
  if (!home.empty())
    return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system names no limit; 16384 bytes are used then.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // Service users name a home that is not there ("/nonexistent"): that is no home either.
  std::error_code error;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && *found->pw_dir && std::filesystem::is_directory(found->pw_dir, error)) {
    // pw_dir points into the local buffer, so the path has to take its copy before returning.
    return std::filesystem::path(found->pw_dir);
  }
  return {};
}

std::filesystem::path ConfigFolder() {
  return XdgFolder("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path CacheFolder() {
  return XdgFolder("XDG_CACHE_HOME", ".cache");
}

std::filesystem::path DefaultRegistryFolder() {
  return OverrideOr(kRegistryDirVariable, ConfigFolder(), "registry");
}

std::filesystem::path DefaultSettingsFolder() {
  return OverrideOr(kSettingsDirVariable, ConfigFolder(), "projects");
}

std::filesystem::path DefaultTempFolder() {
  return OverrideOr(kTempDirVariable, CacheFolder(), "temp");
}

}  // namespace ve::platform
