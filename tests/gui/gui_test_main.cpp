#include <gtest/gtest.h>

#include <QApplication>

#include "support/user_folders.h"

// The widgets need an application object; the tests run on Qt's offscreen platform unless the
// environment names another one, and with a home of their own, never the user's.
int main(int argc, char** argv) {
  ve::test::TemporaryUserFolders user_folders;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
