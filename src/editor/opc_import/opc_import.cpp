#include "editor/opc_import/opc_import.h"

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "channels/channel_name.h"
#include "channels/channel_settings.h"
#include "definitions/definition_exchange.h"
#include "editor/document/document_commands.h"
#include "editor/editor_window.h"
#include "platform/forms/forms_runtime.h"
#include "platform/forms/wait.h"
#include "platform/host/native_path.h"
#include "platform/host/process_runner.h"
#include "platform/host/tools.h"
#include "platform/host/variant.h"
#include "platform/text/text_control.h"
#include "shell/addin_context.h"
#include "shell/error_text.h"
#include "shell/settings_session.h"
#include "shell/text/get_text.h"

namespace ve::editor {

namespace {

// How long one wait for the browser lasts before window messages are let through again.
constexpr std::chrono::milliseconds kBrowserWaitStep{1000};
constexpr const char* kOpcImportCommand = "OPC variable import";

// A private, empty file in the user's temporary folder that the browser may fill with the text
// it leaves for the clipboard; removed with the object.
class ClipboardFile {
 public:
  explicit ClipboardFile(shell::AddInContext& ctx) {
    std::filesystem::path folder;
    try {
      if (ctx.tools != nullptr)
        folder = platform::ToNativePath(
            ctx.tools->Folders().GetSpecialFolder(platform::kTemporaryFolder));
    } catch (const std::exception&) {
      folder.clear();
    }
    std::error_code error;
    if (folder.empty())
      folder = std::filesystem::temp_directory_path(error);
    if (folder.empty())
      return;
    std::string pattern = (folder / "ve-opc-clipboard-XXXXXX").string();
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
      return;
    close(descriptor);
    path_ = pattern;
  }
  ~ClipboardFile() {
    std::error_code ignored;
    if (!path_.empty())
      std::filesystem::remove(path_, ignored);
  }
  ClipboardFile(const ClipboardFile&) = delete;
  ClipboardFile& operator=(const ClipboardFile&) = delete;

  // The "NAME=value" entry that tells the browser of the file; none without a file.
  std::vector<std::string> Environment() const {
    if (path_.empty())
      return {};
    return {std::string(kOpcBrowserClipboardVariable) + "=" + path_.string()};
  }
  // What the browser left in the file.
  std::string Text() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path path_;
};

void ShowMessage(shell::AddInContext& ctx, const std::string& text, platform::MsgIcon icon) {
  if (ctx.runtime != nullptr)
    ctx.runtime->MsgBox(text, platform::MsgButtons::kOk, icon);
}

}  // namespace

std::vector<OpcChannelArgument> OpcChannelsOf(shell::AddInContext& ctx) {
  std::vector<OpcChannelArgument> found;
  if (ctx.settings == nullptr)
    return found;
  shell::SettingsSession store(ctx.settings, ctx.gsProjektName);
  for (int n = channels::kFirstChannel; n <= channels::kLastChannel; ++n) {
    const std::string section = channels::ChannelSectionName(n);
    const bool opc =
        store.Read(section, channels::channel_keys::kOPCServer, platform::Variant(std::int16_t{0}))
            .ToInt16() != 0;
    if (!opc)
      continue;
    found.push_back(
        {n, store.Read(section, channels::channel_keys::kProgID, platform::Variant(std::string()))
                .ToText()});
  }
  store.Close();
  return found;
}

std::string OpcArgumentList(const std::vector<OpcChannelArgument>& channels) {
  std::string list;
  for (const OpcChannelArgument& channel : channels)
    list += " /u" + std::to_string(channel.channel) + "=" + channel.progId;
  return list;
}

std::string OpcBrowserPath(std::string_view install_path) {
  std::string path(install_path);
  path += '\\';
  path += kOpcBrowserProgram;
  return path;
}

std::string OpcBrowserCommandLine(std::string_view install_path,
                                  const std::vector<OpcChannelArgument>& channels) {
  return "\"" + OpcBrowserPath(install_path) + "\"" + OpcArgumentList(channels);
}

std::vector<std::string> OpcBrowserArguments(std::string_view install_path,
                                             const std::vector<OpcChannelArgument>& channels) {
  std::vector<std::string> arguments{platform::ToNativePath(OpcBrowserPath(install_path)).string()};
  for (const OpcChannelArgument& channel : channels)
    arguments.push_back("/u" + std::to_string(channel.channel) + "=" + channel.progId);
  return arguments;
}

void InsertOPCVariablesWith(shell::AddInContext& ctx, platform::TextControl& txtDokument,
                            platform::ProgramStarter& starter) {
  // Chosen again while the browser of an earlier choice still runs: that one pastes.
  if (ctx.runtime == nullptr || ctx.runtime->CommandWaiting(kOpcImportCommand))
    return;
  std::vector<OpcChannelArgument> opc_channels;
  try {
    opc_channels = OpcChannelsOf(ctx);
  } catch (const std::exception& error) {
    ShowMessage(ctx, shell::ErrorNumberAndDescription(error), platform::MsgIcon::kCritical);
    return;
  }
  if (opc_channels.empty()) {
    ShowMessage(ctx, shell::GetText(ctx.gLCID, opc_texts::kNoOpcServer), platform::MsgIcon::kNone);
    return;
  }

  const std::vector<std::string> arguments = OpcBrowserArguments(ctx.gsInstallPath, opc_channels);
  const ClipboardFile clipboard_file(ctx);
  std::unique_ptr<platform::ChildProcess> browser;
  // Without a registered installation folder the path would lead to the file system's root.
  if (!ctx.gsInstallPath.empty() && platform::IsExecutableProgram(arguments.front()))
    browser = starter.Start(arguments, clipboard_file.Environment());
  if (!browser) {
    // Pasting now would put whatever the clipboard happens to hold into the document.
    ShowMessage(ctx,
                shell::GetText(ctx.gLCID, opc_texts::kBrowserNotStarted,
                               platform::FromNativePath(arguments.front())),
                platform::MsgIcon::kExclamation);
    return;
  }
  {
    // Closing the editor (or the studio) while the browser runs takes effect after the paste.
    const platform::WaitScope wait(*ctx.runtime, kOpcImportCommand, {ctx.editor.gfrmEditor.get()});
    platform::WaitUntilEnded(*browser, kBrowserWaitStep, [&ctx] { ctx.runtime->DoEvents(); });
    browser.reset();
    if (const std::string text = clipboard_file.Text(); !text.empty())
      ctx.runtime->GetClipboard().SetText(text);
    if (!wait.FormsLoaded())
      return;
    // The user may have moved the caret while the browser ran: the search starts from there.
    FindInsertionPoint(ctx.exchange, txtDokument);
    if (!ctx.runtime->GetClipboard().GetText().value_or("").empty())
      definitions::EndLineIfPending(ctx.exchange, txtDokument);
    ctx.exchange.endLineFirst = false;
    txtDokument.Paste();
  }
}

void InsertOPCVariables(shell::AddInContext& ctx, platform::TextControl& txtDokument) {
  if (ctx.editor.programStarter) {
    InsertOPCVariablesWith(ctx, txtDokument, *ctx.editor.programStarter);
    return;
  }
  platform::SystemProgramStarter starter;
  InsertOPCVariablesWith(ctx, txtDokument, starter);
}

}  // namespace ve::editor
