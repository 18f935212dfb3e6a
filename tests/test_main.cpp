#include <gtest/gtest.h>

#include "support/user_folders.h"

// Every test program runs with a home of its own, never the user's.
int main(int argc, char** argv) {
  ve::test::TemporaryUserFolders user_folders;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
