/*
 * Points the home and XDG variables of the test process at a new temporary folder, which the
 * destructor deletes. The old values are not put back, so the object has to outlive the code that
 * uses these folders.
 */
#include "support/user_folders.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/host/host_paths.h"

namespace ve::test {

namespace {

std::filesystem::path TemporaryBase() {
  const char* tmpdir = std::getenv("TMPDIR");
  // Only an absolute TMPDIR is taken; an unset, empty or relative one gives /tmp.
  if (tmpdir != nullptr && *tmpdir == '/')
    return tmpdir;
  return "/tmp";
}

void SetVariable(const char* name, const std::filesystem::path& value) {
  ::setenv(name, value.c_str(), 1);
}

}  // namespace

TemporaryUserFolders::TemporaryUserFolders() {
  std::string pattern = (TemporaryBase() / "ve-test-home-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    // Tests must never fall back to the real home.
    std::perror("cannot create a temporary home folder for the tests");
    std::exit(EXIT_FAILURE);
  }
  home_ = pattern;
  SetVariable("HOME", home_);
  SetVariable("XDG_CONFIG_HOME", home_ / ".config");
  SetVariable("XDG_CACHE_HOME", home_ / ".cache");
  SetVariable("XDG_DATA_HOME", home_ / ".local/share");
  SetVariable("XDG_STATE_HOME", home_ / ".local/state");
  // Values inherited from the calling environment could lead out of the new home.
  for (const char* variable : {platform::kRegistryDirVariable, platform::kSettingsDirVariable,
                               platform::kTempDirVariable}) {
    ::unsetenv(variable);
  }
}

TemporaryUserFolders::~TemporaryUserFolders() {
  std::error_code ignored;
  std::filesystem::remove_all(home_, ignored);
}

}  // namespace ve::test
