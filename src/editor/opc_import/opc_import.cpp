#include "editor/opc_import/opc_import.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>

#include "channels/channel_name.h"
#include "channels/channel_settings.h"
#include "definitions/definition_exchange.h"
#include "editor/document/document_commands.h"
#include "platform/forms/forms_runtime.h"
#include "platform/host/native_path.h"
#include "platform/host/process_runner.h"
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
  std::unique_ptr<platform::ChildProcess> browser;
  // Without a registered installation folder the path would lead to the file system's root.
  if (!ctx.gsInstallPath.empty() && platform::IsExecutableProgram(arguments.front()))
    browser = starter.Start(arguments);
  if (!browser) {
    // Pasting now would put whatever the clipboard happens to hold into the document.
    ShowMessage(ctx,
                shell::GetText(ctx.gLCID, opc_texts::kBrowserNotStarted,
                               platform::FromNativePath(arguments.front())),
                platform::MsgIcon::kExclamation);
    return;
  }
  platform::WaitUntilEnded(*browser, kBrowserWaitStep, [&ctx] {
    if (ctx.runtime != nullptr)
      ctx.runtime->DoEvents();
  });
  browser.reset();

  // The user may have moved the caret while the browser ran: the search starts from there.
  FindInsertionPoint(ctx.exchange, txtDokument);
  txtDokument.Paste();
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
