#include "channels/channel_configuration.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "channels/config_programs.h"
#include "channels/config_programs_components.h"
#include "platform/com/component_registry.h"
#include "platform/forms/forms_runtime.h"
#include "shell/addin_context.h"
#include "shell/text/get_text.h"

namespace ve::channels {

namespace {

void ShowExclamation(shell::AddInContext& ctx, int message) {
  if (ctx.runtime != nullptr) {
    ctx.runtime->MsgBox(shell::GetText(ctx.gLCID, message), platform::MsgButtons::kOk,
                        platform::MsgIcon::kExclamation);
  }
}

}  // namespace

void ConfigureDriverChannel(shell::AddInContext& ctx, int n) {
  platform::SystemProgramStarter starter;
  ConfigureDriverChannelWith(ctx, n, starter);
}

void ConfigureOPCChannel(shell::AddInContext& ctx, int n) {
  const OpcServerAddress server = OpcServerAddressOf(ActiveChannelIdentifier(ctx, n));
  platform::ComponentRegistry* const components = ctx.services.components;
  std::unique_ptr<OpcServerSelection> browser =
      components != nullptr ? components->CreateAs<OpcServerSelection>(kOpcServerBrowserProgId)
                            : nullptr;
  if (!browser) {
    // Without the device browser no server names a configurator.
    ShowExclamation(ctx, kNoConfigurator);
    return;
  }
  browser->SelectServer(server.computer, server.progId);
  const std::string configurator_id = browser->ConfigProgID();
  if (configurator_id.empty()) {
    ShowExclamation(ctx, kNoConfigurator);
    return;
  }
  // From here on nothing ends the command with an error: a configurator whose creation fails
  // is one that could not be created.
  std::unique_ptr<platform::Component> configurator;
  try {
    configurator = components->CreateObject(configurator_id);
  } catch (const std::exception&) {
    configurator.reset();
  }
  if (!configurator) {
    ShowExclamation(ctx, kConfiguratorNotCreated);
    return;
  }
  // Show is called by name: an object without it, like an error inside it, is passed over.
  if (auto* shown = dynamic_cast<OpcServerConfigurator*>(configurator.get())) {
    std::string project_name = ctx.gsProjektName;
    std::vector<platform::Variant> reserved_values(2);
    try {
      shown->Show(static_cast<std::int32_t>(ctx.editor.glEditorHwnd), project_name, std::string(),
                  reserved_values);
    } catch (const std::exception&) {
      // The configurator reports its own errors.
    }
  }
}

}  // namespace ve::channels
