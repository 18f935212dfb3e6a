#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "definitions/dialogs/dialog_registration.h"
#include "definitions/type_table.h"
#include "platform/clipboard.h"
#include "platform/forms/form.h"
#include "platform/headless/form_driver.h"
#include "platform/headless/headless_runtime.h"
#include "platform/text/buffer_text_control.h"

namespace ve::definitions::dialogs {

// An add-in's share of the object dialogs, run headless: a document, the exchange state, the
// type table with the registered dialogs and the chooser. The editor settings the dialogs ask
// for are plain members a test sets.
class DialogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime.SetApplicationTitle("Variablen-Editor");
    runtime.HelpRecord().SetHelpFile("vareditor.hlp");
    DialogRegistry registry;
    RegisterObjectDialogs(registry, environment);
    InitTypTabelle(table, registry);
    chooser = InstallNewObjectChooser(table, environment);
  }
  void TearDown() override { runtime.Verify(); }

  // The editor's edit command: select the definition at the caret and open its dialog (or the
  // chooser on an empty line).
  void EditAt(int column, int line) {
    document.SetCaretPos(column, line);
    MarkiereDefinition(exchange, document);
    ZeigeObjektDialog(exchange, table, document,
                      ObjectDialogHost{.chooser = chooser, .runtime = &runtime, .lcid = lcid});
  }

  // Runs the next modal form of that name with the script.
  void OnModal(const std::string& form, platform::HeadlessRuntime::Script script) {
    runtime.OnModal(form, std::move(script));
  }

  std::string Text() const { return document.GetText(); }

  // Members in the order they must be built; the dialogs go before the runtime they live in.
  platform::HeadlessRuntime runtime;
  platform::MemoryClipboard clipboard;
  platform::BufferTextControl document{clipboard};
  DefinitionExchange exchange;
  std::int32_t lcid = 1031;
  int objectFormat = 1;
  int editorInterface = -1;
  DialogEnvironment environment{&runtime, [this] { return lcid; }, [this] { return objectFormat; },
                                [this] { return editorInterface; }};
  TypeTable table;
  ObjectDialog* chooser = nullptr;
};

inline std::string Blanks(int count) {
  return std::string(static_cast<std::size_t>(count), ' ');
}

// text followed by blanks up to width characters.
inline std::string Padded(const std::string& text, int width) {
  return text + Blanks(width - static_cast<int>(text.size()));
}

}  // namespace ve::definitions::dialogs
