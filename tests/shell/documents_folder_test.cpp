/*
 * Feeds contents of a user-dirs file and a home folder to the lookup of the documents folder,
 * where an empty result means that no usable folder is named.
 */
#include "shell/documents_folder.h"

#include <gtest/gtest.h>

namespace ve::shell {
namespace {

struct UserDirsCase {
  const char* content;
  const char* home;
  const char* folder;
};

class UserDirs : public ::testing::TestWithParam<UserDirsCase> {};

TEST_P(UserDirs, NameTheDocumentsFolder) {
  EXPECT_EQ(DocumentsFolderFromUserDirs(GetParam().content, GetParam().home), GetParam().folder);
}

// The value must be quoted and absolute, or begin with $HOME as a whole name, which "$HOMEX/x"
// does not. A closing slash is dropped, and of two entries the last wins.
INSTANTIATE_TEST_SUITE_P(
    Files, UserDirs,
    ::testing::Values(
        UserDirsCase{"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "/home/u", "/home/u/Dokumente"},
        UserDirsCase{"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\r\n"
                     "XDG_DOCUMENTS_DIR=\"/data/docs/\"\r\n",
                     "/home/u", "/data/docs"},
        UserDirsCase{"XDG_DOCUMENTS_DIR=\"$HOME\"\n", "/home/u", "/home/u"},
        UserDirsCase{"XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", "", ""},
        UserDirsCase{"XDG_DOCUMENTS_DIR=\"relative\"\n", "/home/u", ""},
        UserDirsCase{"XDG_DOCUMENTS_DIR=$HOME/unquoted\n", "/home/u", ""},
        UserDirsCase{"XDG_DOCUMENTS_DIR=\"$HOMEX/x\"\n", "/home/u", ""},
        UserDirsCase{"", "/home/u", ""},
        UserDirsCase{"XDG_DOCUMENTS_DIR=\"/a\"\nXDG_DOCUMENTS_DIR=\"/b\"\n", "/home/u", "/b"}));

}  // namespace
}  // namespace ve::shell
