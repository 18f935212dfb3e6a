/*
 * Builds the modal about box and fills in two versions when it loads: that of the add-in's library
 * file and that of the installed studio. ZeigeInfo asks the loader where this code came from and
 * hands the path to the form. The constructor only creates and arranges the controls, with text
 * ids in their tags; Loaded then sets the texts in the user's language and reads the versions
 * through the context's tools. Where a source is not available, its label is left empty.
 */
#include "editor/about/about_box.h"

#include <dlfcn.h>

#include <memory>
#include <utility>

#include "platform/com/component_registry.h"
#include "platform/com/host_tools2.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/label.h"
#include "platform/host/variant.h"
#include "shell/addin_context.h"
#include "shell/studio_paths.h"
#include "shell/text/form_texts.h"
#include "shell/tree_images.h"

namespace ve::editor {
namespace {

namespace ac = about_controls;
using platform::Label;

// The add-in library's file extension on this system.
constexpr const char* kLibraryExtension = ".so";

// The studio's second utility component, made on first use and kept for the add-in's life.
platform::HostTools2* Tools2(shell::AddInContext& ctx) {
  // If there is no component registry or the component cannot be made, goTools2 stays empty and
  // the next call tries again, so callers must be ready for nullptr.
  if (!ctx.editor.goTools2 && ctx.services.components != nullptr)
    ctx.editor.goTools2 =
        ctx.services.components->CreateAs<platform::HostTools2>(platform::kHostTools2ProgId);
  return ctx.editor.goTools2.get();
}

// The library's name without its extension and version: the loader names the versioned file
// ("libx.so.4.0.12"), whose base name is "libx" as for "libx.so".
std::string LibraryBaseName(platform::Files& files, const std::string& path) {
  const std::string name = files.FileName(path);
  const std::string extension = kLibraryExtension;
  // An extension at position 0 ends the loop, since nothing would be left as the name; the plain
  // BaseName is used then.
  for (std::size_t at = name.find(extension); at != std::string::npos && at > 0;
       at = name.find(extension, at + 1)) {
    const std::size_t behind = at + extension.size();
    // The extension counts only at the end or before a dot. In "libx.sound.so" the first ".so" is
    // followed by "u" and is passed over, which gives "libx.sound".
    if (behind == name.size() || name[behind] == '.')
      return name.substr(0, at);
  }
  return files.BaseName(path);
}

platform::ControlRef LabelRef(int index) {
  return {ac::kLabel, index};
}

}  // namespace

std::string AddInLibraryPath() {
  Dl_info info{};
  // The function passes its own address, so dladdr reports the library that contains this code,
  // not the host program. dladdr returns 0 when it finds no match.
  if (dladdr(reinterpret_cast<void*>(&AddInLibraryPath), &info) == 0 || info.dli_fname == nullptr)
    return {};
  return info.dli_fname;
}

// The runtime is dereferenced for the base class, so ctx.runtime must not be null; ZeigeInfo
// checks that beforehand. ctx is kept by reference and must outlive the form.
FZentaroInfo::FZentaroInfo(shell::AddInContext& ctx, std::string library_path)
    : Form(*ctx.runtime, "FZentaroInfo"), ctx_(ctx), library_path_(std::move(library_path)) {
  SetTag("2000");
  SetBorderStyle(platform::BorderStyle::kFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);

  auto& icon = Add<platform::PictureBox>(ac::kIcon);
  const std::vector<shell::TreeImage> images = shell::TreeImages();
  if (!images.empty())
    icon.SetPicture(images.front().picture);
  const platform::Font normal{"MS Sans Serif", 8.25, false, false};
  // The order here is the order of creation, not of the indexes. Label 1 has no tag because its
  // caption is the fixed maker's notice, the same in every language.
  const std::pair<int, const char*> labels[] = {{3, "2001"}, {0, "2002"}, {4, "2003"},
                                                {2, "2005"}, {6, "2004"}, {1, nullptr}};
  for (const auto& [index, tag] : labels) {
    auto& label = Add<Label>(ac::kLabel, index);
    label.SetFont(normal);
    if (tag != nullptr)
      label.SetTag(tag);
  }
  // Must follow the loop, which gives each label the normal font; only the title in label 3
  // becomes larger and bold.
  Get<Label>(LabelRef(3)).SetFont({"MS Sans Serif", 9.75, true, false});
  Get<Label>(LabelRef(1)).SetCaption(kMakerNotice);
  Get<Label>(LabelRef(1)).SetWordWrap(true);
  Add<Label>(ac::kFileVersion).SetFont(normal);
  Add<Label>(ac::kInstallation).SetFont(normal);
  auto& line = Add<platform::Shape>(ac::kLine);
  // A rectangle one unit high serves as the separator line.
  line.SetShapeKind(platform::ShapeKind::kRectangle);
  line.SetHeight(1);
  auto& ok = Add<platform::CommandButton>(ac::kOk);
  ok.SetTag("10");
  ok.SetDefault(true);
  ok.SetCancel(true);
  ok.OnClick += [this] { Unload(platform::UnloadMode::kCode); };
  OnLoad += [this] { Loaded(); };

  using platform::Column;
  using platform::Ctl;
  using platform::Field;
  using platform::Row;
  // The versions stand beside their labels in one column; the notice has room for its line.
  SetLayout(Column({Row({Column({Ctl(ac::kIcon).Chars(4).Lines(2), platform::Spacer()}),
                         Column({Ctl(LabelRef(3)), Ctl(LabelRef(0)),
                                 Field(LabelRef(4), ac::kFileVersion).Chars(24), Ctl(LabelRef(2)),
                                 Field(LabelRef(6), ac::kInstallation).Chars(24)})
                             .Stretch(1)}),
                    Ctl(ac::kLine), Ctl(LabelRef(1)).Chars(76),
                    Row({platform::Spacer(), Ctl(ac::kOk)})}));
}

// Runs on the form's load event. Both strings start empty, so without ctx_.tools the two version
// labels are simply blank.
void FZentaroInfo::Loaded() {
  shell::SetzeFormTexte(ctx_.gLCID, *this);
  std::string version;
  std::string installed;
  if (ctx_.tools != nullptr) {
    platform::HostTools2* tools2 = Tools2(ctx_);
    // Without the second utility component the file version is read with an empty prefix.
    const std::string prefix = tools2 != nullptr ? tools2->FileVersionPrefix() : std::string();
    platform::Files& files = ctx_.tools->Files();
    if (!library_path_.empty()) {
      const std::string folder = files.FolderOf(library_path_);
      // Puts the plain extension back: "libx.so.4.0.12" is looked up as "libx.so" in the same
      // folder. With an empty folder the bare name is used, as a leading "/" would point to the
      // root directory.
      const std::string file = LibraryBaseName(files, library_path_) + kLibraryExtension;
      version = files.FileVersion(folder.empty() ? file : folder + "/" + file, prefix);
    }
    installed = ctx_.tools->Registry()
                    .ReadValue(platform::kHkeyLocalMachine, shell::kStudioKey, "Version",
                               platform::Variant(""))
                    .ToText();
  }
  Get<Label>(ac::kFileVersion).SetCaption(version);
  Get<Label>(ac::kInstallation).SetCaption(installed);
}

void ZeigeInfo(shell::AddInContext& ctx) {
  if (ctx.runtime == nullptr)
    return;
  // The box lives until this function returns, which is enough because the modal Show comes back
  // only after it is closed.
  auto box = std::make_unique<FZentaroInfo>(ctx, AddInLibraryPath());
  box->Show(platform::ShowMode::kModal);
}

}  // namespace ve::editor
