/*
 * Connects the add-in to its host from creation to shutdown. The constructor prepares the shared
 * context, Initialize stores the host's tree and the project identity, and StartupComplete loads
 * the windows and fills the tree, so it must follow Initialize. The node handlers then react only
 * to keys with the add-in's prefix and pass the work to the popup form or the editor menu.
 * Terminate takes the windows down again and forgets the tree. Calls to the editor and the type
 * table go through ctx_.calls, where they can be replaced.
 */
#include "shell/connect.h"

#include <optional>
#include <stdexcept>

#include "channels/channel_name.h"
#include "channels/stored_values.h"
#include "platform/clipboard.h"
#include "platform/error.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_runtime.h"
#include "platform/host/project_tree.h"
#include "platform/host/registry.h"
#include "shell/error_text.h"
#include "shell/project_identity.h"
#include "shell/resource_form.h"
#include "shell/settings_session.h"
#include "shell/studio_paths.h"
#include "shell/text/get_text.h"
#include "shell/var_editor.h"

namespace ve::shell {

namespace {

using platform::Variant;

constexpr std::int32_t kObjectNotSet = 91;

platform::PlatformError ObjectNotSet(const char* what) {
  return platform::PlatformError(kObjectNotSet, std::string("Object variable not set: ") + what);
}

// The screen and the tools component, which everything after needs.
void TakeServices(AddInContext& ctx, AddInServices services) {
  // Defaults go in first, so create_tools can be called below without testing it for empty.
  ctx.services = WithDefaults(std::move(services));
  ctx.runtime = ctx.services.runtime;
  if (ctx.runtime == nullptr) {
    throw ObjectNotSet("forms runtime");
  }
  ctx.goTools = ctx.services.create_tools();
  if (ctx.goTools == nullptr) {
    throw ObjectNotSet("tools component");
  }
  ctx.tools = ctx.goTools.get();
  ctx.editor.MakeTextControl = ctx.services.create_text_control;
}

// Keeps what the clipboard held while the tree images travel through it, and puts it back.
class ClipboardKeeper {
 public:
  explicit ClipboardKeeper(platform::Clipboard& clipboard)
      : clipboard_(clipboard), text_(clipboard.GetText()), picture_(clipboard.GetPicture()) {}
  // Destructors are noexcept, so an exception leaving this one would end the process; hence the
  // catch. Only one form is put back: text if there was any, else the picture. If there was
  // neither, the clipboard is cleared so that the last tree image does not stay behind.
  ~ClipboardKeeper() {
    try {
      if (text_) {
        clipboard_.SetText(*text_);
      } else if (picture_) {
        clipboard_.SetPicture(*picture_);
      } else {
        clipboard_.Clear();
      }
    } catch (const std::exception&) {
      // The clipboard belongs to the desktop; failing to restore it must not fail the start.
    }
  }
  ClipboardKeeper(const ClipboardKeeper&) = delete;
  ClipboardKeeper& operator=(const ClipboardKeeper&) = delete;

 private:
  platform::Clipboard& clipboard_;
  std::optional<std::string> text_;
  std::optional<platform::Picture> picture_;
};

}  // namespace

bool IsAddInKey(std::string_view key) {
  // A key shorter than the prefix is compared whole and does not match; substr from 0 cannot
  // throw.
  return key.substr(0, kAddInKeyPrefix.size()) == kAddInKeyPrefix;
}

// The order matters: TakeServices supplies the runtime and tools used by the later steps,
// InitStudioPaths sets gsCommonDir for the help file, and the settings object exists before the
// type table is built. An exception from a step leaves no Connect behind.
Connect::Connect(AddInServices services) {
  TakeServices(ctx_, std::move(services));
  ctx_.runtime->SetApplicationTitle(kApplicationTitle);
  InitStudioPaths(ctx_);
  CreateSettingsStore(ctx_);
  ctx_.runtime->Help().SetHelpFile(ctx_.gsCommonDir + "/HelpFiles" + "/Variableneditor.chm");
  ctx_.gVarEditor = std::make_unique<CVarEditor>(*ctx_.goTools);
  // A second, non-owning pointer to the same object; Terminate has to clear it together with the
  // owner.
  ctx_.editor.gVarEditor = ctx_.gVarEditor.get();
  ctx_.calls.build_type_table(ctx_);
}

Connect::~Connect() = default;

std::int32_t Connect::Initialize(std::string_view zt4_project_name,
                                 std::string_view /*vb_project_name*/,
                                 platform::ProjectTree* zt4_add_in, const std::any& /*zt4_any*/) {
  project_file_ = std::string(zt4_project_name);
  if (zt4_add_in == nullptr) {
    throw platform::PlatformError(platform::errors::kTypeMismatch);
  }
  tree_ = zt4_add_in;
  // ReadCurrentProject rewrites its argument, so the copy shows whether a path was found. False
  // leaves the context's project fields untouched, an unchanged name sets the name alone, and a
  // changed one is split into name and folder.
  const std::string name = project_file_;
  if (ReadCurrentProject(project_file_)) {
    if (project_file_ == name) {
      // No folder, or a name that cannot be a file name: the project keeps its name, and with
      // it its own settings store, but no path is made of it.
      ctx_.gsProjektName = name;
      ctx_.gsProjektPfad.clear();
    } else {
      platform::Files& files = ctx_.goTools->Files();
      ctx_.gsProjektName = files.BaseName(project_file_);
      ctx_.gsProjektPfad = files.FolderOf(project_file_);
    }
  }
  return 0;
}

// Turns the project name into the full path of its project file when a folder is registered.
// "Demo" with Path "/srv/p" becomes "/srv/p/Demo.zts"; a folder already ending in a slash or
// backslash gets no second separator. True does not promise a path: it also covers a name left as
// it was. False means an empty name, or an error that has been shown to the user.
bool Connect::ReadCurrentProject(std::string& sProject) {
  if (sProject.empty()) {
    return false;
  }
  // The name becomes part of a registry key and of a file path below, so one that is not plain
  // stops here.
  if (!IsPlainProjectName(sProject)) {
    return true;
  }
  try {
    const std::string folder =
        ctx_.goTools->Registry()
            .ReadValue(platform::kHkeyLocalMachine, std::string(kProjectsKey) + sProject, "Path",
                       Variant(""))
            .ToText();
    // Without a registered folder the project would lie at the root of the file system: the
    // project file stays the bare name.
    if (folder.empty()) {
      return true;
    }
    std::string file = folder;
    if (file.back() != '/' && file.back() != '\\') {
      file += '/';
    }
    sProject = file + sProject + ".zts";
    return true;
  } catch (const std::exception& error) {
    ctx_.runtime->MsgBox(ErrorNumberAndDescription(error), platform::MsgButtons::kOk,
                         platform::MsgIcon::kNone, std::string("Connect: ReadCurrentProject"));
    return false;
  }
}

std::int32_t Connect::StartupComplete() {
  if (mResource == nullptr) {
    mResource = std::make_unique<FResource>(ctx_);
  }
  mResource->mConnect = this;
  mResource->Load();

  platform::Form* editor = ctx_.calls.load_editor_window(ctx_, *this);
  // Null before Initialize and again after Terminate.
  if (tree_ == nullptr) {
    throw ObjectNotSet("project tree");
  }
  if (editor != nullptr) {
    // Terminate needs the former parent to hand the window back before releasing it.
    former_parent_ = SetParentFromMe(*editor, *tree_);
    ctx_.editor.glEditorHwnd = editor->Handle();
  }

  // Images come first because the nodes refer to them by key, and the root node comes before the
  // channel nodes, which name it as their parent.
  AddTreeImages();
  tree_->AddNode("", GetText(ctx_.gLCID, kRootNodeText), channels::kRootNodeKey, "",
                 channels::kRootNodeKey, -1, -1, -1, 0);
  AddChannelNodes();
  return 0;
}

void Connect::AddTreeImages() {
  // Restores the user's clipboard when the function ends, also when an exception cuts the loop
  // short.
  ClipboardKeeper keeper(ctx_.runtime->GetClipboard());
  platform::Clipboard& clipboard = ctx_.runtime->GetClipboard();
  for (const platform::ImageList::Image& image : mResource->imlTreeView().Images()) {
    // The host takes each picture from the clipboard, so setting it and adding it under its key
    // must stay paired within one pass.
    clipboard.SetPicture(image.picture);
    tree_->AddClipboardImage(image.key);
  }
}

void Connect::AddChannelNodes() {
  SettingsSession store(ctx_.goSettingsStore.get(), ctx_.gsProjektName);
  for (int n = channels::kFirstChannel; n <= channels::kLastChannel; ++n) {
    const std::string section = channels::ChannelSectionName(n);
    const std::string identifier = channels::ReadChannelIdentifier(store, n);
    // An empty identifier marks an unused channel number. It is skipped without ending the loop,
    // so channels after a gap still appear under their own numbers.
    if (identifier.empty()) {
      continue;
    }
    const std::string name = channels::GetChannelName(identifier);
    // A missing value reads as 0, which makes the node a driver channel; any other number marks
    // OPC.
    const bool opc = store.Read(section, "OPCServer", Variant(std::int16_t{0})).ToInt16() != 0;
    const channels::NodeFlags flags = channels::kStartupChannelFlags;
    tree_->AddNode(channels::kRootNodeKey, channels::ChannelNodeText(n, name),
                   channels::ChannelNodeKey(n), channels::ChannelNodeTag(opc),
                   channels::kChannelImageKey, flags.flag1, flags.flag2, flags.flag3, flags.flag4);
  }
  store.Close();
}

std::int32_t Connect::Terminate() {
  if (mResource != nullptr) {
    mResource->mConnect = nullptr;
    mResource->Unload();
    mResource.reset();
  }
  // The window goes back to its former parent while it still exists. The editor is released before
  // the settings object is taken out of the context, so its unloading can still reach the
  // settings.
  if (platform::Form* editor = ctx_.calls.editor_window(ctx_)) {
    GetParentFromMe(*editor, former_parent_);
    ctx_.calls.release_editor_window(ctx_);
  }
  ctx_.calls.release_compile_window(ctx_);
  if (ctx_.gVarEditor != nullptr) {
    // The local pointer keeps the settings object alive until the block ends, after the histories
    // are stored and the dialogs released, while both context pointers are already null. A second
    // Terminate therefore skips this block.
    const std::unique_ptr<CVarEditor> settings = std::move(ctx_.gVarEditor);
    ctx_.editor.gVarEditor = nullptr;
    settings->StoreHistories();
    ctx_.calls.release_editor_dialogs(ctx_);
  }
  tree_ = nullptr;
  return 0;
}

std::int32_t Connect::NodeClick(std::string_view /*text*/, std::string_view key,
                                std::string_view /*tag*/) {
  if (IsAddInKey(key)) {
    // False for the root node, true for the add-in's other nodes, which are the channels.
    ctx_.calls.set_editor_menu(ctx_, key != channels::kRootNodeKey);
  }
  return 0;
}

std::int32_t Connect::NodeDblClick(std::string_view /*text*/, std::string_view key,
                                   std::string_view /*tag*/) {
  if (IsAddInKey(key)) {
    if (mResource == nullptr) {
      throw ObjectNotSet("popup form");
    }
    mResource->ShowEditor();
  }
  return 0;
}

std::int32_t Connect::NodeMouseUp(std::string_view /*text*/, std::string_view key,
                                  std::string_view /*tag*/, std::int16_t button,
                                  std::int16_t /*shift*/, float /*x*/, float /*y*/) {
  if (IsAddInKey(key) && button == kRightButton) {
    if (mResource == nullptr) {
      throw ObjectNotSet("popup form");
    }
    mResource->StartTimer();
  }
  return 0;
}

std::int32_t Connect::NodeKeyDown(std::string_view /*text*/, std::string_view key,
                                  std::string_view /*tag*/, std::int16_t& key_code,
                                  std::int16_t& shift) {
  // The modifiers must equal Alt exactly, so Ctrl+Alt+F6 does not match. Zeroing key_code changes
  // the host's own variable, the usual forms convention for a key that has been handled.
  if (IsAddInKey(key) && key_code == kKeyF6 && shift == kAltMask) {
    key_code = 0;
    if (mResource == nullptr) {
      throw ObjectNotSet("popup form");
    }
    mResource->ShowEditor();
  }
  return 0;
}

std::int32_t Connect::NodeKeyPress(std::string_view /*text*/, std::string_view key,
                                   std::string_view /*tag*/, std::int16_t& key_ascii) {
  if (IsAddInKey(key) && key_ascii == 0) {
    if (mResource == nullptr) {
      throw ObjectNotSet("popup form");
    }
    mResource->ShowEditor();
  }
  return 0;
}

// Adds the hosted style bits to those the window already has, then moves it into the host's
// window. The result is the earlier parent's handle, or 0 after a failure, which is shown to the
// user and does not stop the start.
long SetParentFromMe(platform::Form& frm, platform::ProjectTree& host) {
  try {
    frm.SetWindowStyle(frm.WindowStyle() | kHostedWindowStyle);
    return frm.SetParentHandle(host.GetWindowHandle());
  } catch (const std::exception& error) {
    frm.Runtime().MsgBox(ErrorDescription(error), platform::MsgButtons::kOk,
                         platform::MsgIcon::kNone, std::string("SetParentFromMe"));
    return 0;
  }
}

// Reports a failure instead of throwing, so Terminate still goes on to release the window.
bool GetParentFromMe(platform::Form& frm, long hParent) {
  try {
    frm.SetParentHandle(hParent);
    return true;
  } catch (const std::exception& error) {
    frm.Runtime().MsgBox(ErrorDescription(error), platform::MsgButtons::kOk,
                         platform::MsgIcon::kNone, std::string("GetParentFromMe"));
    return false;
  }
}

}  // namespace ve::shell
