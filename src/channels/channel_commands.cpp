/*
 * Carries out the channel menu commands on the node selected in the host tree. Each command reads
 * that node first, checks its key, and then works through a dialog, the settings store or a
 * configuration program before it touches the tree. Platform errors raised on the way end the
 * command in a message box. The tree is fetched from the connection again after a dialog, so no
 * tree pointer is held across one.
 */
#include "channels/channel_commands.h"

#include <cstdint>
#include <string>

#include "channels/channel_configuration.h"
#include "channels/channel_name.h"
#include "channels/channel_texts.h"
#include "channels/device_dialog.h"
#include "channels/stored_values.h"
#include "platform/error.h"
#include "platform/forms/forms_runtime.h"
#include "platform/host/project_tree.h"
#include "shell/addin_context.h"
#include "shell/connect.h"
#include "shell/settings_session.h"
#include "shell/text/get_text.h"

namespace ve::channels {

namespace {

// A copy of the selected node's data as it was when the command began; EditChannelProperties
// compares the new key and text with it after the dialog.
struct SelectedNode {
  std::string text;
  std::string key;
  std::string tag;
};

// False only means that there is no tree. True does not promise a usable node, so callers still
// check the key.
bool GetSelected(shell::Connect& connect, SelectedNode& node) {
  platform::ProjectTree* tree = connect.AddIn();
  if (tree == nullptr) {
    return false;
  }
  tree->GetSelectedNode(node.text, node.key, node.tag);
  return true;
}

// A failing host component (settings store, tree) is told to the user instead of ending the
// menu command with an error the host would not show.
template <typename Command>
void ReportingErrors(shell::Connect& connect, Command command) {
  // Only PlatformError is caught here, any other exception passes on to the caller; without a
  // runtime the error is dropped silently.
  try {
    command();
  } catch (const platform::PlatformError& error) {
    shell::AddInContext& ctx = connect.Context();
    if (ctx.runtime != nullptr) {
      ctx.runtime->MsgBox(error.NumberAndDescription(), platform::MsgButtons::kOk,
                          platform::MsgIcon::kCritical);
    }
  }
}

// Runs command(node, n) on the selected node when it is one of the add-in's channel nodes,
// n being its channel number; any other node is left alone.
template <typename Command>
void OnSelectedChannel(shell::Connect& connect, Command command) {
  ReportingErrors(connect, [&connect, &command] {
    SelectedNode node;
    if (!GetSelected(connect, node)) {
      return;
    }
    // 0 stands for "not a channel node", which works because channel numbers start above it.
    if (const int n = ChannelOfNode(node.key); n != 0) {
      command(node, n);
    }
  });
}

void AddChannel(shell::Connect& connect, bool opc) {
  SelectedNode node;
  if (!GetSelected(connect, node) || node.key != kRootNodeKey) {
    return;
  }
  shell::AddInContext& ctx = connect.Context();
  std::int32_t children = 0;
  connect.AddIn()->GetChildCount(node.key, children);
  // Checked before the dialog opens: with a last channel of 5, four children still allow one more,
  // five end the command with the message.
  if (children >= kLastChannel) {
    ctx.runtime->MsgBox(shell::GetText(ctx.gLCID, texts::kTooManyChannels),
                        platform::MsgButtons::kOk, platform::MsgIcon::kExclamation);
    return;
  }
  std::string name;
  // The 0 stands where EditChannelProperties passes an existing channel's number. A result of 0 or
  // less ends the command with the tree unchanged.
  const std::int16_t n = ShowChannelProperties(ctx, ctx.gsProjektName, 0, opc, name);
  if (n <= 0) {
    return;
  }
  // The dialog may have kept the tree busy; the tree object is asked again.
  platform::ProjectTree* tree = connect.AddIn();
  if (tree == nullptr) {
    return;
  }
  const NodeFlags flags = kAddedChannelFlags;
  tree->AddNode(node.key, ChannelNodeText(n, name), ChannelNodeKey(n), ChannelNodeTag(opc),
                kChannelImageKey, flags.flag1, flags.flag2, flags.flag3, flags.flag4);
}

}  // namespace

// The key is rebuilt from the number and compared, so one that yields a number in range but is
// spelled differently still gives 0.
int ChannelOfNode(std::string_view key) {
  const int n = ChannelNumberOfKey(key);
  if (n < kFirstChannel || n > kLastChannel || key != ChannelNodeKey(n)) {
    return 0;
  }
  return n;
}

void AddOPCChannel(shell::Connect& connect) {
  // Not run through OnSelectedChannel, which lets only channel nodes pass, while adding needs the
  // root node.
  ReportingErrors(connect, [&connect] { AddChannel(connect, true); });
}

void AddDriverChannel(shell::Connect& connect) {
  ReportingErrors(connect, [&connect] { AddChannel(connect, false); });
}

void EditChannelProperties(shell::Connect& connect) {
  OnSelectedChannel(connect, [&connect](const SelectedNode& node, int n) {
    shell::AddInContext& ctx = connect.Context();
    std::string name;
    // The dialog may return another number than n; from here on m names the channel and node.key
    // still names the old node.
    const std::int16_t m = ShowChannelProperties(
        ctx, ctx.gsProjektName, static_cast<std::int16_t>(n), node.tag == kTagOfOpcChannel, name);
    if (m <= 0) {
      return;
    }
    // The node follows at once what the start-up would make of the stored channel.
    shell::SettingsSession store(ctx.settings, ctx.gsProjektName);
    // The node's text comes from the stored identifier, not from the name the dialog filled in.
    const std::string identifier = ReadChannelIdentifier(store, m);
    store.Close();
    const std::string key = ChannelNodeKey(m);
    const std::string text = ChannelNodeText(m, GetChannelName(identifier));
    platform::ProjectTree* tree = connect.AddIn();
    if (tree == nullptr || (key == node.key && text == node.text)) {
      return;
    }
    // The tree renames no node: it is made anew below the root, under its new key and text.
    const NodeFlags flags = kAddedChannelFlags;
    // Moving channel 2 to 4 adds the node for 4 and then removes the one for 2. With an unchanged
    // key the old node must go first, or two nodes would share one key.
    if (key != node.key) {
      tree->AddNode(kRootNodeKey, text, key, node.tag, kChannelImageKey, flags.flag1, flags.flag2,
                    flags.flag3, flags.flag4);
      tree->RemoveNode(node.key);
    } else {
      tree->RemoveNode(node.key);
      tree->AddNode(kRootNodeKey, text, key, node.tag, kChannelImageKey, flags.flag1, flags.flag2,
                    flags.flag3, flags.flag4);
    }
  });
}

void ConfigureChannel(shell::Connect& connect) {
  OnSelectedChannel(connect, [&connect](const SelectedNode& node, int n) {
    // The node's tag picks the program, the number from its key picks the channel.
    if (node.tag == kTagOfDriverChannel) {
      ConfigureDriverChannel(connect.Context(), n);
    } else if (node.tag == kTagOfOpcChannel) {
      ConfigureOPCChannel(connect.Context(), n);
    }
  });
}

void RemoveChannel(shell::Connect& connect) {
  OnSelectedChannel(connect, [&connect](const SelectedNode& node, int n) {
    shell::AddInContext& ctx = connect.Context();
    const platform::MsgResult answer =
        ctx.runtime->MsgBox(shell::GetText(ctx.gLCID, texts::kRemoveChannelQuestion, n),
                            platform::MsgButtons::kYesNo, platform::MsgIcon::kQuestion);
    if (answer != platform::MsgResult::kYes) {
      return;
    }
    shell::SettingsSession store(ctx.settings, ctx.gsProjektName);
    // The stored section goes before the node: if the store raises an error, the node stays in the
    // tree and the command can be repeated.
    store.DeleteSection(ChannelSectionName(n));
    store.Close();
    if (platform::ProjectTree* tree = connect.AddIn()) {
      tree->RemoveNode(node.key);
    }
  });
}

}  // namespace ve::channels
