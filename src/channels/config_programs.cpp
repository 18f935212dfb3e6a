/*
 * Starts a driver's configuration program for a channel and waits for it to end, and takes an OPC
 * identifier apart into computer and server. For a driver channel the path runs from the channel's
 * stored ProgID to the driver's registry key, from there to a program call, and then to a child
 * process. The identifier is read afresh from the settings store at each call. The host's runtime
 * and tools may both be null, and the steps allow for that.
 */
#include "channels/config_programs.h"

#include <memory>
#include <string>

#include "channels/channel_name.h"
#include "channels/channel_settings.h"
#include "channels/config_programs_components.h"
#include "editor/editor_state.h"
#include "platform/forms/forms_runtime.h"
#include "platform/forms/wait.h"
#include "platform/host/native_path.h"
#include "platform/host/registry.h"
#include "platform/host/tools.h"
#include "shell/addin_context.h"
#include "shell/settings_session.h"
#include "shell/text/get_text.h"

namespace ve::channels {

namespace {

// ProgID_Inactive is not read here, so a switched-off channel yields an empty identifier and is
// skipped.
constexpr std::string_view kProgIdKey = "ProgID";

// A missing value falls back to the empty text, so callers cannot tell it from a stored empty one.
std::string ReadDriverValue(platform::Tools* tools, const std::string& key,
                            std::string_view value_name) {
  if (tools == nullptr) {
    return {};
  }
  return tools->Registry()
      .ReadValue(platform::kHkeyLocalMachine, key, value_name, platform::Variant(std::string()))
      .ToText();
}

void ShowExclamation(shell::AddInContext& ctx, const std::string& text,
                     std::optional<std::string> title = {}) {
  if (ctx.runtime != nullptr) {
    ctx.runtime->MsgBox(text, platform::MsgButtons::kOk, platform::MsgIcon::kExclamation,
                        std::move(title));
  }
}

}  // namespace

// The result is never an empty program, even for an unknown driver: the "\" and "k.exe" are added
// regardless. Such a driver shows up only when the start fails.
DriverProgramCall DriverProgramCallOf(platform::Tools& tools, std::string_view identifier,
                                      std::string_view project_name, int n) {
  std::string key(kInstalledDriversKey);
  key += '\\';
  key += identifier;
  const std::string name = ReadDriverValue(&tools, key, "Name");
  const std::string folder = ReadDriverValue(&tools, key, "Path");
  DriverProgramCall call;
  call.program = folder + "\\" + tools.Files().BaseName(name) + "k.exe";
  call.project_name = std::string(project_name);
  call.section = ChannelSectionName(n);
  return call;
}

std::string CommandLineOf(const DriverProgramCall& call) {
  return "\"" + call.program + "\" \"" + call.project_name + "\" " + call.section;
}

std::vector<std::string> ArgumentsOf(const DriverProgramCall& call) {
  return {platform::ToNativePath(call.program).string(), call.project_name, call.section};
}

// The session is closed before the program starts, so it is not held open during the wait.
std::string ActiveChannelIdentifier(shell::AddInContext& ctx, int n) {
  shell::SettingsSession session(ctx.settings, ctx.gsProjektName);
  std::string identifier =
      session.Read(ChannelSectionName(n), kProgIdKey, platform::Variant(std::string())).ToText();
  session.Close();
  return identifier;
}

void ConfigureDriverChannelWith(shell::AddInContext& ctx, int n,
                                platform::ProgramStarter& starter) {
  // The same text marks the wait below and is looked up here, one per channel: channel 2 gives
  // "driver configuration 2", so programs of different channels may run side by side.
  const std::string command = "driver configuration " + std::to_string(n);
  // Chosen again while the channel's program still runs: that one stays the only one.
  if (ctx.runtime != nullptr && ctx.runtime->CommandWaiting(command))
    return;
  const std::string identifier = ActiveChannelIdentifier(ctx, n);
  if (identifier.empty()) {
    return;
  }
  platform::Tools* const tools = ctx.tools;
  DriverProgramCall call;
  if (tools != nullptr) {
    call = DriverProgramCallOf(*tools, identifier, ctx.gsProjektName, n);
  }
  // An empty program means that there were no tools to look it up with; it ends in the same
  // message as a failed start.
  std::unique_ptr<platform::ChildProcess> program =
      call.program.empty() ? nullptr : starter.Start(ArgumentsOf(call));
  if (!program) {
    ShowExclamation(ctx, shell::GetText(ctx.gLCID, kDriverNotConfigurable, identifier),
                    shell::GetText(ctx.gLCID, kMessageTitle, kDriverNotConfigurable));
    return;
  }
  if (ctx.runtime == nullptr) {
    platform::WaitUntilEnded(*program, kProgramWaitStep, {});
    return;
  }
  // Nothing is touched after the wait; the studio's shut-down waits for its end.
  const platform::WaitScope wait(*ctx.runtime, command, {});
  // Between steps of one second the host handles its messages, so the command can be chosen again
  // during this wait.
  platform::WaitUntilEnded(*program, kProgramWaitStep, [&ctx] { ctx.runtime->DoEvents(); });
}

// Copies both parts, because the prefix only holds views into the caller's text.
OpcServerAddress OpcServerAddressOf(std::string_view identifier) {
  const ComputerPrefix prefix = SplitComputerPrefix(identifier);
  return {std::string(prefix.computer), std::string(prefix.rest)};
}

}  // namespace ve::channels
