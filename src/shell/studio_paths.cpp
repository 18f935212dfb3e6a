#include "shell/studio_paths.h"

#include "platform/forms/forms_runtime.h"
#include "platform/host/registry.h"
#include "platform/host/tools.h"
#include "shell/addin_context.h"
#include "shell/text/get_text.h"

namespace ve::shell {

namespace {

using platform::kHkeyCurrentUser;
using platform::kHkeyLocalMachine;
using platform::Variant;

void ShowStartupMessage(AddInContext& ctx, int message_id, std::string text) {
  ctx.runtime->MsgBox(std::move(text), platform::MsgButtons::kOk, platform::MsgIcon::kCritical,
                      GetText(ctx.gLCID, kStartupMessageTitle, message_id));
}

// Makes the default projects folder when it is missing; registers it when none was registered.
// Nothing here may stop the start-up.
void EnsureDefaultProjectsFolder(AddInContext& ctx) {
  try {
    platform::Registry& registry = ctx.goTools->Registry();
    platform::Folders& folders = ctx.goTools->Folders();
    const std::string registered =
        registry.ReadValue(kHkeyCurrentUser, kStudioKey, "DefaultProjectsPath", Variant(""))
            .ToText();
    if (!registered.empty()) {
      if (!folders.FolderExists(registered)) {
        folders.CreateFolder(registered);
      }
      return;
    }
    // Without a known documents folder the path would start at the root of the file system.
    const std::string documents = ctx.services.documents_folder();
    if (documents.empty()) {
      return;
    }
    std::string path = documents;
    if (path.back() != '/' && path.back() != '\\') {
      path += '/';
    }
    path += kDefaultProjectsSubfolder;
    folders.CreateFolder(path);
    registry.WriteValue(kHkeyCurrentUser, kStudioKey, Variant("DefaultProjectsPath"), Variant(path),
                        platform::kRegSz);
  } catch (const std::exception&) {
    // A folder that cannot be made leaves the registry as it was; it is not reported.
  }
}

}  // namespace

bool InitStudioPaths(AddInContext& ctx) {
  platform::Registry& registry = ctx.goTools->Registry();
  ctx.gLCID = registry
                  .ReadValue(kHkeyLocalMachine, kStudioKey, "LCID",
                             Variant(static_cast<std::int16_t>(1031)))
                  .ToInt32();
  std::string folder =
      registry.ReadValue(kHkeyLocalMachine, kStudioKey, "Path", Variant("")).ToText();
  if (!folder.empty() && !ctx.goTools->Folders().FolderExists(folder)) {
    ShowStartupMessage(ctx, kInstallFolderMissing,
                       GetText(ctx.gLCID, kInstallFolderMissing, folder));
    folder.clear();
  } else if (folder.empty()) {
    ShowStartupMessage(ctx, kInstallFolderNotRegistered,
                       GetText(ctx.gLCID, kInstallFolderNotRegistered));
  }
  ctx.gsInstallPath = folder;
  if (folder.empty()) {
    return false;
  }
  ctx.gsMainDir = registry.ReadValue(kHkeyLocalMachine, kMakerKey, "MainDir", Variant("")).ToText();
  ctx.gsCommonDir =
      registry.ReadValue(kHkeyLocalMachine, kMakerKey, "Common", Variant("")).ToText();
  EnsureDefaultProjectsFolder(ctx);
  return true;
}

bool CreateSettingsStore(AddInContext& ctx) {
  ctx.goSettingsStore = ctx.services.create_settings_store();
  ctx.settings = ctx.goSettingsStore.get();
  if (ctx.goSettingsStore == nullptr) {
    ctx.runtime->MsgBox(GetText(ctx.gLCID, kNoSettingsStore), platform::MsgButtons::kOk,
                        platform::MsgIcon::kCritical,
                        GetText(ctx.gLCID, kStartupMessageTitle, kNoSettingsStore));
    return false;
  }
  return true;
}

}  // namespace ve::shell
