/*
 * Proves that the test programs work in a throwaway home: the default folders of the host
 * components must lie below HOME, HOME must not be the account's own folder, and the helper must
 * delete its folder when it goes out of scope.
 */
#include "support/user_folders.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/host/file_registry.h"
#include "platform/host/file_settings_store.h"
#include "platform/host/host_paths.h"

namespace ve::test {
namespace {

// True for paths strictly inside the folder, compared as normalised text. The check for '/' keeps
// /tmp/ab from counting as below /tmp/a, and the size check rules out the folder itself.
bool IsBelow(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const std::string p = path.lexically_normal().string();
  const std::string f = folder.lexically_normal().string();
  return p.size() > f.size() && p.compare(0, f.size(), f) == 0 && p[f.size()] == '/';
}

// The test programs' main gives each of them a temporary home: the host components' default
// files then land there, never in the real user's configuration.
TEST(TestUserFolders, TheHostComponentsDefaultsLieBelowATemporaryHome) {
  const char* home = std::getenv("HOME");
  ASSERT_NE(home, nullptr);
  // The account database gives the real home whatever HOME says.
  const passwd* user = ::getpwuid(::getuid());
  if (user != nullptr && user->pw_dir != nullptr) {
    EXPECT_NE(std::filesystem::path(home), std::filesystem::path(user->pw_dir));
  }
  EXPECT_NE(std::string(home).find("ve-test-home-"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(home));
  EXPECT_TRUE(IsBelow(platform::FileRegistry().folder(), home));
  EXPECT_TRUE(IsBelow(platform::FileSettingsStore().folder(), home));
  EXPECT_TRUE(IsBelow(platform::DefaultTempFolder(), home));
}

TEST(TestUserFolders, AreRemovedAtTheEnd) {
  std::filesystem::path home;
  {
    TemporaryUserFolders nested;
    // Copied, because nested is gone when the path is checked.
    home = nested.home();
    EXPECT_EQ(std::string(std::getenv("HOME")), home.string());
    // Makes the removal prove itself on a folder that is not empty.
    std::filesystem::create_directories(home / ".config/variable-editor");
  }
  EXPECT_FALSE(std::filesystem::exists(home));
}

}  // namespace
}  // namespace ve::test
