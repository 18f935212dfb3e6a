#include "shell/resource_form.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "channels/channel_name.h"
#include "platform/forms/forms_runtime.h"
#include "platform/host/project_tree.h"
#include "shell/addin_calls.h"
#include "shell/addin_context.h"
#include "shell/connect.h"
#include "shell/text/get_text.h"
#include "shell/tree_images.h"

namespace ve::shell {

namespace {

struct ToolDesign {
  const char* name;
  platform::ToolKind kind;
  const char* tag;  // id of the caption text; empty for plain separators
};

constexpr ToolDesign kRootTools[] = {
    {.name = "btnShowEditor", .kind = platform::ToolKind::kButton, .tag = "301"},
    {.name = "sepRoot1", .kind = platform::ToolKind::kSeparator, .tag = ""},
    {.name = "btnAddOPCServer", .kind = platform::ToolKind::kButton, .tag = "311"},
    {.name = "btnAddDriver", .kind = platform::ToolKind::kButton, .tag = "312"},
    {.name = "sepRoot2", .kind = platform::ToolKind::kSeparator, .tag = ""},
    {.name = "btnRuntimeConfiguration", .kind = platform::ToolKind::kButton, .tag = "303"},
};

constexpr ToolDesign kChannelTools[] = {
    {.name = "btnShowEditor", .kind = platform::ToolKind::kButton, .tag = "301"},
    {.name = "sepChannel", .kind = platform::ToolKind::kSeparator, .tag = "310"},
    {.name = "btnChaProperties", .kind = platform::ToolKind::kButton, .tag = "313"},
    {.name = "btnChaConfiguration", .kind = platform::ToolKind::kButton, .tag = "314"},
    {.name = "btnChaRemove", .kind = platform::ToolKind::kButton, .tag = "315"},
};

template <std::size_t N>
void AddPopupBand(platform::ToolBar& bar, std::string_view name, const ToolDesign (&tools)[N]) {
  platform::Band& band = bar.AddBand(std::string(name), platform::BandType::kPopup);
  band.caption = "VariablenEditor";
  for (const ToolDesign& design : tools) {
    platform::Tool& tool = design.kind == platform::ToolKind::kSeparator
                               ? band.AddSeparator(design.name)
                               : band.AddTool(design.name, design.kind);
    tool.category = std::string(kToolCategory);
    tool.tag = design.tag;
  }
}

// A tool's tag read as a 16-bit number; 0 for an empty tag or one that is no number.
std::int16_t TagNumber(const std::string& tag) {
  std::int16_t number = 0;
  const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), number);
  if (error != std::errc() || end != tag.data() + tag.size()) {
    return 0;
  }
  return number;
}

// The channel popup belongs to the add-in's channel nodes only: VARChannel1 to VARChannel5.
bool IsChannelNodeKey(std::string_view key) {
  for (int n = channels::kFirstChannel; n <= channels::kLastChannel; ++n) {
    if (key == channels::ChannelNodeKey(n)) {
      return true;
    }
  }
  return false;
}

}  // namespace

FResource::FResource(AddInContext& ctx)
    : platform::Form(*ctx.runtime, "FResource"),
      ctx_(ctx),
      timer_(Add<platform::Timer>("Timer1")),
      bar_(Add<platform::ToolBar>("ActiveBar1")),
      images_(Add<platform::ImageList>("imlTreeView")) {
  timer_.SetInterval(kPopupDelayMs);
  timer_.SetEnabled(false);
  timer_.OnTimer += [this] { ShowPopupForSelection(); };

  AddPopupBand(bar_, kRootPopup, kRootTools);
  AddPopupBand(bar_, kChannelPopup, kChannelTools);
  bar_.OnToolClick += [this](platform::Tool& tool) { ToolClicked(tool); };

  for (TreeImage& image : TreeImages()) {
    images_.Add(std::string(image.key), std::move(image.picture));
  }

  OnLoad += [this] { SetToolCaptions(); };
}

void FResource::StartTimer() {
  timer_.SetEnabled(true);
}

void FResource::ShowEditor() {
  // Without a registered project folder the document would lie at the root of the file
  // system, with a name that is no file name somewhere else: nothing is opened, read or
  // written then.
  if (const int refusal = ProjectDocumentRefusal(ctx_); refusal != 0) {
    const std::string project = refusal == kProjectNameNoFileName ? ctx_.gsProjektName
                                : mConnect != nullptr             ? mConnect->ProjectFile()
                                                                  : std::string();
    Runtime().MsgBox(GetText(ctx_.gLCID, refusal, project), platform::MsgButtons::kOk,
                     platform::MsgIcon::kExclamation);
    return;
  }
  ctx_.calls.show_editor_window(ctx_, kNoInterfacePreset);
}

void FResource::SetToolCaptions() {
  for (platform::Band& band : bar_.Bands()) {
    for (platform::Tool& tool : band.Tools()) {
      const std::int16_t id = TagNumber(tool.tag);
      if (id != 0) {
        tool.caption = GetText(ctx_.gLCID, id);
      }
    }
  }
}

void FResource::ShowPopupForSelection() {
  // Off first, so that nothing below can leave the timer firing.
  timer_.SetEnabled(false);
  if (mConnect == nullptr || mConnect->AddIn() == nullptr) {
    return;
  }
  std::string text;
  std::string key;
  std::string tag;
  mConnect->AddIn()->GetSelectedNode(text, key, tag);
  std::string_view band_name;
  if (key == channels::kRootNodeKey) {
    band_name = kRootPopup;
  } else if (IsChannelNodeKey(key)) {
    band_name = kChannelPopup;
  } else {
    return;  // another add-in's node, or none selected
  }
  platform::Band* band = bar_.FindBand(std::string(band_name));
  if (band != nullptr) {
    Runtime().ShowPopup(bar_, *band);
  }
}

void FResource::ToolClicked(platform::Tool& tool) {
  if (tool.category != kToolCategory) {
    return;
  }
  const std::string& name = tool.Name();
  if (name == "btnShowEditor") {
    ShowEditor();
  } else if (name == "btnRuntimeConfiguration") {
    ctx_.calls.show_runtime_configuration(ctx_);
  } else if (mConnect == nullptr) {
    return;
  } else if (name == "btnChaProperties") {
    ctx_.calls.edit_channel_properties(*mConnect);
  } else if (name == "btnChaConfiguration") {
    ctx_.calls.configure_channel(*mConnect);
  } else if (name == "btnAddOPCServer") {
    ctx_.calls.add_opc_channel(*mConnect);
  } else if (name == "btnAddDriver") {
    ctx_.calls.add_driver_channel(*mConnect);
  } else if (name == "btnChaRemove") {
    ctx_.calls.remove_channel(*mConnect);
  }
}

}  // namespace ve::shell
