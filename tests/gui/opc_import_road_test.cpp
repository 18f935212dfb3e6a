/*
 * Runs one variable import through the real studio window, with its home, registry, settings and
 * temporary folders all set below one temporary directory. The order matters: environment first,
 * then the registry entries, the demo project and the device settings, and only then the window
 * and its add-in. After that the test acts on the editor's widgets and compares one line of the
 * document and the clipboard with the expected definition.
 */
#ifdef VE_HAVE_APP

// The OPC variable import in the desktop program: the studio's installation folder offers the
// browser's stand-in, and the definitions it leaves reach the document through the Qt
// clipboard.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <filesystem>
#include <string>

#include "app/studio_setup.h"
#include "app/studio_window.h"
#include "gui/forms/form_window.h"
#include "gui/forms/qt_runtime.h"
#include "platform/host/file_registry.h"
#include "platform/host/file_settings_store.h"
#include "platform/host/variant.h"
#include "scoped_environment.h"

namespace ve::test {
namespace {

namespace fs = std::filesystem;

TEST(OpcImportRoad, TheStandInsDefinitionsArePastedAtTheEmptyLine) {
  if (app::StandInOpcBrowser().empty())
    GTEST_SKIP() << "built without the stand-in components";
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const std::string root = home.path().toStdString();
  // Set before the registry, the settings store and the window are created, so that none of them
  // starts out with the folders of the user who runs the tests.
  Environment env;
  env.Set("HOME", root);
  env.Set("XDG_CONFIG_HOME", root + "/config");
  env.Set("VE_REGISTRY_DIR", root + "/registry");
  env.Set("VE_SETTINGS_DIR", root + "/settings");
  env.Set("VE_TEMP_DIR", root + "/temp");
  env.Set("VE_OPC_BROWSER_ITEMS", "1");
  fs::create_directories(root + "/temp");

  platform::FileRegistry registry;
  app::RegisterInstallation(registry, fs::path(root) / "studio");
  app::OfferOpcBrowser(registry, app::StandInOpcBrowser());
  const app::ProjectRef project = app::CreateDemoProject(fs::path(root) / "Projects");
  app::RegisterProject(registry, project);
  {
    // The inner block ends the store's life before the studio starts, so the settings are written
    // and the handle closed by then.
    platform::FileSettingsStore store;
    const std::int32_t handle = store.Open(project.name);
    store.Write(handle, "Device2", "OPCServer", platform::Variant(true));
    // This value comes back twice in the expected line: as the server name and as the front part
    // of the item name.
    store.Write(handle, "Device2", "ProgID", platform::Variant(std::string("Demo.Server")));
    store.Close(handle);
  }

  gui::QtRuntime runtime;
  app::StudioWindow studio(runtime, 1031, project.name);
  studio.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&studio));
  // Installed before StartAddIn, so a failure reported while the add-in starts already fails the
  // test.
  studio.Host().SetFailureReporter([](const std::string& message) { ADD_FAILURE() << message; });
  ASSERT_TRUE(studio.StartAddIn());
  studio.Host().DblClick("VAREditor");
  auto* editor = studio.EditorArea()->findChild<gui::FormWindow*>("FDOEditor");
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor->isVisible(); }));
  auto* document = editor->findChild<QPlainTextEdit*>();
  ASSERT_NE(document, nullptr);
  // Different text is on the clipboard beforehand, so the last check cannot pass on leftovers.
  QApplication::clipboard()->setText("Vorher");

  // The caret on the empty second line.
  QTextCursor cursor(document->document()->findBlockByNumber(1));
  document->setTextCursor(cursor);
  auto* entry = editor->findChild<QAction*>("mnuObjekt(7)");
  ASSERT_NE(entry, nullptr);
  // The checks below follow without a wait, so the import has to be complete when trigger returns.
  entry->trigger();

  // Block numbers count from 0, so block 1 is the second line, where the caret was put.
  const QString pasted = "$E0 OPC_U2_Item1 \"Demo.Server\" 4 \"Demo.Server.Item1\" 0 0 2 1#";
  EXPECT_EQ(document->document()->findBlockByNumber(1).text(), pasted);
  // The text of a block excludes its line break, while clipboard text may carry one; trimming
  // makes the two comparable.
  EXPECT_EQ(QApplication::clipboard()->text().trimmed(), pasted);
}

}  // namespace
}  // namespace ve::test

#endif  // VE_HAVE_APP
