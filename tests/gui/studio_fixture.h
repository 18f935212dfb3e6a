#pragma once

#ifdef VE_HAVE_APP

// The desktop program on Qt's offscreen platform: a fresh user and studio in a temporary
// folder, in German or English, and the steps a test takes on its windows. Screenshots go to
// the build folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/studio_setup.h"
#include "app/studio_window.h"
#include "gui/forms/form_window.h"
#include "gui/forms/qt_runtime.h"
#include "platform/host/file_registry.h"
#include "scoped_environment.h"

namespace ve::test {

inline QWidget* ShownTopLevel(const QString& name) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->objectName() == name)
      return top;
  }
  return nullptr;
}

// Runs a step on a window once it is on the screen (polling the event loop, so it also runs
// inside the modal loops of the program). The steps stop with the test's context object.
inline void WhenShown(QObject* context, std::function<QWidget*()> find,
                      std::function<void(QWidget*)> step, int attempts = 500) {
  QTimer::singleShot(10, context,
                     [context, find = std::move(find), step = std::move(step), attempts] {
                       if (QWidget* w = find()) {
                         step(w);
                       } else if (attempts > 0) {
                         WhenShown(context, find, step, attempts - 1);
                       } else {
                         ADD_FAILURE() << "a window the road expects did not appear";
                       }
                     });
}

inline void ClickButton(QWidget* window, const char* name) {
  auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
  ASSERT_NE(button, nullptr) << name;
  QTest::mouseClick(button, Qt::LeftButton);
}

inline void TriggerAction(QWidget* window, const char* name) {
  auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
  ASSERT_NE(action, nullptr) << name;
  action->trigger();
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The parameter is the studio's language id (1031 German, 1033 English).
class StudioFixture : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    const std::string root = home_.path().toStdString();
    env_.Set("HOME", root);
    env_.Set("XDG_CONFIG_HOME", root + "/config");
    env_.Set("XDG_CACHE_HOME", root + "/cache");
    env_.Set("VE_REGISTRY_DIR", root + "/registry");
    env_.Set("VE_SETTINGS_DIR", root + "/settings");
    env_.Set("VE_TEMP_DIR", root + "/temp");
    std::filesystem::create_directories(root + "/temp");
    std::filesystem::create_directories(root + "/Documents");
    QDir().mkpath(VE_SCREENSHOT_DIR);

    platform::FileRegistry registry;
    app::RegisterInstallation(registry, std::filesystem::path(root) / "studio");
    app::SetStudioLanguage(registry, GetParam());
    project_ = app::CreateDemoProject(std::filesystem::path(root) / "Documents" / "ZentaroStudio" /
                                      "Projects");
    app::RegisterProject(registry, project_);
    runtime_.QtHelpService().SetShowWindow(false);
  }

  void Shot(QWidget* widget, const char* what) {
    QCoreApplication::processEvents();
    const QString file = QStringLiteral("%1/%2-%3.png").arg(VE_SCREENSHOT_DIR, what, Language());
    EXPECT_TRUE(widget->grab().save(file)) << file.toStdString();
  }
  QString Language() const { return GetParam() == 1033 ? "en" : "de"; }
  bool English() const { return GetParam() == 1033; }
  void WhenFormShown(const char* name, std::function<void(QWidget*)> step) {
    WhenShown(
        &steps_, [name] { return ShownTopLevel(QString::fromLatin1(name)); }, std::move(step));
  }
  void WhenMessageBoxShown(std::function<void(QWidget*)> step) {
    WhenShown(
        &steps_, [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
        std::move(step));
  }

  // The studio window on the screen with the add-in started.
  void StartStudio(app::StudioWindow& studio) {
    studio.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&studio));
    studio.Host().SetFailureReporter([](const std::string& message) { ADD_FAILURE() << message; });
    ASSERT_TRUE(studio.StartAddIn());
  }
  // The editor's window on the screen: inside the studio after the start, a window of its own
  // after it was closed with "Beenden" and opened again.
  static gui::FormWindow* ShownEditor(app::StudioWindow& studio) {
    for (auto* window : studio.EditorArea()->findChildren<gui::FormWindow*>("FDOEditor")) {
      if (window->isVisible() && !window->Detached())
        return window;
    }
    return dynamic_cast<gui::FormWindow*>(ShownTopLevel("FDOEditor"));
  }
  // Opens the editor by a double-click on the root node; nullptr when it does not come up.
  gui::FormWindow* OpenEditor(app::StudioWindow& studio) {
    QTreeWidgetItem* root = studio.ItemOf("VAREditor");
    if (root == nullptr)
      return nullptr;
    QTreeWidget* tree = studio.TreeView();
    const QPoint at = tree->visualItemRect(root).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    gui::FormWindow* editor = nullptr;
    if (!QTest::qWaitFor([&] { return (editor = ShownEditor(studio)) != nullptr; }))
      return nullptr;
    return editor;
  }

  QTemporaryDir home_;
  Environment env_;
  app::ProjectRef project_;
  gui::QtRuntime runtime_;
  QObject steps_;
};

inline std::string LanguageName(const ::testing::TestParamInfo<int>& language) {
  return language.param == 1033 ? std::string("English") : std::string("German");
}

}  // namespace ve::test

#endif  // VE_HAVE_APP
