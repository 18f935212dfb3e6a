/*
 * Sets up a compile test without the studio: the constructor makes a temporary folder, registers
 * the compile components and fills the add-in context with pointers to the fixture's own members.
 * A test then calls OpenDocument to write the project's document and open the editor, or goes
 * straight to Window() and its log. The destructor drops the windows before the members they
 * depend on and removes the folder.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "components/dbc/ztdbc.h"
#include "components/stand_in_components.h"
#include "editor/compile/compile_window.h"
#include "editor/compile/compilieren.h"
#include "editor/editor_window.h"
#include "platform/com/component_registry.h"
#include "platform/headless/form_driver.h"
#include "platform/headless/headless_runtime.h"
#include "platform/host/file_registry.h"
#include "platform/host/linux_tools.h"
#include "platform/text/text_control.h"
#include "shell/addin_context.h"

namespace ve::test {

// An add-in context on the headless runtime with the compile components registered, a project
// "Anlage" in a fresh folder and the editor window open on its document.
class CompileFixture : public testing::Test {
 protected:
  CompileFixture() {
    std::string pattern =
        (std::filesystem::path(testing::TempDir()) / "ve-compile-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, so the folder is taken from
    // pattern afterwards. A constructor cannot use ASSERT, hence ADD_FAILURE.
    if (mkdtemp(pattern.data()) == nullptr)
      ADD_FAILURE() << "mkdtemp failed";
    folder = pattern;
    std::filesystem::create_directories(folder / "project");
    tools = std::make_unique<platform::LinuxTools>(
        std::make_unique<platform::FileRegistry>(folder / "registry"), folder / "temp");
    journal = components::RegisterCompileComponents(registry);
    ctx.runtime = &runtime;
    ctx.services.components = &registry;
    ctx.tools = tools.get();
    ctx.gsMainDir = (folder / "main").string();
    ctx.gsProjektPfad = (folder / "project").string();
    ctx.gsProjektName = "Anlage";
    ctx.editor.glEditorHwnd = 4711;
    ctx.editor.fallbackSettings.backup = false;
  }
  ~CompileFixture() override {
    ctx.editor.gfrmCompiler.reset();
    ctx.editor.gfrmEditor.reset();
    // The overload with an error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::filesystem::path ProjectFile(const std::string& extension) const {
    return folder / "project" / ("Anlage" + extension);
  }

  // Writes the document and opens the editor window on it.
  void OpenDocument(const std::string& text) {
    std::ofstream(ProjectFile(".dxt"), std::ios::binary) << text;
    ctx.editor.gfrmEditor = std::make_shared<editor::FDOEditor>(ctx);
    ctx.editor.gfrmEditor->ShowEditor(-1);
  }

  editor::FCompiler& Window() { return editor::CompileWindow(ctx); }
  std::string Log() { return Window().txtDokument().GetText(); }

  // A file that cannot be opened gives an empty string, the same as an empty file.
  static std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Members are destroyed in reverse order, so ctx, which points at runtime, registry and tools,
  // must stay last.
  std::filesystem::path folder;
  platform::HeadlessRuntime runtime;
  platform::ComponentRegistry registry;
  std::shared_ptr<components::NotificationJournal> journal;
  std::unique_ptr<platform::LinuxTools> tools;
  shell::AddInContext ctx;
};

}  // namespace ve::test
