#pragma once

// The add-in started by the headless studio with the editor open on a project's document: the
// settings dialog and the OPC import are reached through the editor's menus, as the user
// reaches them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor_window.h"
#include "platform/headless/form_driver.h"
#include "platform/text/text_control.h"
#include "shell/addin_context.h"
#include "shell/var_editor.h"
#include "support/headless_host.h"

namespace ve::editor::test {

class StudioFixture : public testing::Test {
 protected:
  static constexpr const char* kProject = "Anlage";

  // Starts the add-in with the project's document holding `document` and opens the editor.
  void Open(const std::string& document);
  void TearDown() override;

  shell::AddInContext& Context() { return host.Context(); }
  shell::CVarEditor& Settings() { return *Context().gVarEditor; }
  FDOEditor& Editor() { return *Context().editor.gfrmEditor; }
  platform::TextControl& Doc() { return Editor().txtDokument(); }
  platform::HeadlessRuntime& Runtime() { return host.Runtime(); }
  platform::FormDriver Drive() { return Runtime().Drive(Editor()); }
  std::filesystem::path DocumentPath() { return host.ProjectFolder(kProject) / "Anlage.dxt"; }
  // The texts of the message boxes shown so far.
  std::vector<std::string> MessageTexts();
  std::string Text(int id);

  ve::test::HeadlessHost host;
};

}  // namespace ve::editor::test
