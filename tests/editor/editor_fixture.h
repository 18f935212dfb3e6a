#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "definitions/object_dialog.h"
#include "editor/editor_window.h"
#include "platform/headless/form_driver.h"
#include "platform/headless/headless_runtime.h"
#include "platform/host/file_registry.h"
#include "platform/host/file_settings_store.h"
#include "platform/host/linux_tools.h"
#include "platform/text/buffer_text_control.h"
#include "shell/addin_context.h"

namespace ve::editor::test {

// A stand-in for the new-object chooser: records the exchange state and the caret when it is
// shown and writes a definition at the caret as the chooser's dialog would.
class RecordingChooser final : public definitions::ObjectDialog {
 public:
  struct Call {
    std::string definition;
    int position = 0;
    int selection = 0;
    platform::TextControl* document = nullptr;
    int column = 0;
    std::int32_t line = 0;
    bool end_line_first = false;
  };
  std::string_view FormName() const override { return "FDOneu"; }
  std::vector<std::string_view> TypeCodes() const override { return {}; }
  void ShowModal(definitions::DefinitionExchange& exchange) override;

  std::vector<Call> calls;
  // Written at the caret when not empty.
  std::string writes;
};

// One add-in's editor on a headless screen, with its project in a temporary folder.
class EditorFixture : public testing::Test {
 protected:
  EditorFixture();
  ~EditorFixture() override;

  FDOEditor& Editor() { return *ctx.editor.gfrmEditor; }
  platform::BufferTextControl& Doc();
  platform::FormDriver Drive() { return runtime.Drive(Editor()); }
  platform::FormDriver Drive(platform::Form& form) { return runtime.Drive(form); }

  std::filesystem::path ProjectFolder() const { return root_ / "project"; }
  std::filesystem::path DocumentPath() const { return ProjectFolder() / "Anlage.dxt"; }
  std::filesystem::path BackupPath() const { return ProjectFolder() / "Anlage.dx~"; }
  std::filesystem::path TempFolder() const { return root_ / "tmp"; }
  void WriteFile(const std::filesystem::path& path, const std::string& bytes);
  std::string ReadFile(const std::filesystem::path& path) const;

  // Opens the editor on a document file holding text.
  void Open(const std::string& text);
  // Messages shown so far, as their texts.
  std::vector<std::string> MessageTexts() const;
  std::string Text(int id) const;
  void ClickTool(const std::string& tool);
  void Menu(const std::string& name, int index = platform::kNoIndex);

  std::filesystem::path root_;
  platform::HeadlessRuntime runtime;
  std::unique_ptr<platform::LinuxTools> tools;
  std::unique_ptr<platform::FileSettingsStore> store;
  shell::AddInContext ctx;
  RecordingChooser* chooser = nullptr;
};

}  // namespace ve::editor::test
