/*
 * Starts the desktop program: Run reads the options, checks the home folder and the display, then
 * sets up the registry, the project, the Qt runtime and the window before it enters the event
 * loop. Problems found before the QApplication exists go to standard error with an exit code;
 * later ones get a message box as well. Failures of the registry steps are collected and shown
 * together, and the start goes on after them.
 */
#include <QApplication>
#include <QMessageBox>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/display_check.h"
#include "app/start_failures.h"
#include "app/studio_application.h"
#include "app/studio_options.h"
#include "app/studio_setup.h"
#include "app/studio_window.h"
#include "gui/forms/qt_runtime.h"
#include "platform/host/file_registry.h"
#include "platform/host/host_paths.h"
#include "platform/host/native_path.h"
#include "shell/documents_folder.h"

namespace {

namespace fs = std::filesystem;

// The folder the add-in takes as the default projects folder on its first start.
fs::path ProjectsFolder(ve::platform::Registry& registry, const fs::path& home) {
  // The registered folder wins, then the documents folder, then the home folder. With neither of
  // the first two and a home of /home/u the result is /home/u/ZentaroStudio/Projects.
  fs::path folder = ve::app::DefaultProjectsFolder(registry);
  if (!folder.empty())
    return folder;
  std::string documents = ve::shell::UserDocumentsFolder();
  if (documents.empty())
    documents = ve::platform::FromNativePath(home);
  return ve::platform::ToNativePath(documents) / "ZentaroStudio" / "Projects";
}

int Run(int argc, char** argv) {
  const ve::app::StudioOptions options =
      ve::app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.error.empty()) {
    std::cerr << "variable-editor: " << options.error << "\n" << ve::app::UsageText();
    return 2;
  }
  if (options.help) {
    std::cout << ve::app::UsageText();
    return 0;
  }
  // The registry, the settings and the demo project live below it.
  const fs::path home = ve::platform::HomeFolder();
  if (home.empty()) {
    std::cerr << ve::app::NoHomeMessage();
    return 4;
  }
  // Tested before the QApplication is built, because Qt ends the process itself when it finds no
  // platform to run on.
  if (!ve::app::HasDisplay()) {
    std::cerr << ve::app::NoDisplayMessage();
    return 3;
  }

  // Stands outside the try block, so that it still exists when the catch below opens its message
  // box.
  ve::app::StudioApplication app(argc, argv);
  QApplication::setApplicationName("variable-editor");
  try {
    ve::platform::FileRegistry registry;
    ve::app::RegistrySetUp setup =
        ve::app::SetUpRegistry(registry, ve::platform::ConfigFolder() / "studio",
                               ve::app::StandInOpcBrowser(), options.lcid);

    ve::app::ProjectRef project;
    if (options.project.empty()) {
      project = ve::app::CreateDemoProject(ProjectsFolder(registry, home));
    } else if (auto named = ve::app::ProjectFromArgument(options.project)) {
      project = *named;
    } else {
      const std::string message =
          "There is no project folder or project file (.zts) \"" + options.project + "\".";
      std::cerr << "variable-editor: " << message << "\n";
      QMessageBox::critical(nullptr, "Zentaro Studio", QString::fromStdString(message));
      return 2;
    }
    // A project that cannot be registered is still opened; the failure joins those of the registry
    // set-up and is shown with them.
    ve::app::RunReportingFailure([&] { ve::app::RegisterProject(registry, project); },
                                 setup.failures);
    if (!setup.failures.empty()) {
      const std::string text = ve::app::StartFailureText(setup.failures);
      std::cerr << "variable-editor: " << text << "\n";
      ve::app::ShowFailureMessage(text);
    }

    // Declared before the window and so destroyed after it: the window and its host hold
    // references to the runtime.
    ve::gui::QtRuntime runtime;
    ve::app::StudioWindow window(runtime, setup.lcid, project.name);
    window.show();
    // The result is not needed here, as the host has already reported a failure; the window then
    // stays open.
    window.StartAddIn();
    return QApplication::exec();
  } catch (const std::exception& error) {
    // Exceptions from event handlers end in StudioApplication::notify, so this mainly sees those
    // of the set-up above.
    std::cerr << "variable-editor: " << error.what() << "\n";
    ve::app::ShowFailureMessage(std::string("The program met an error it did not expect:\n") +
                                error.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  return Run(argc, argv);
}
