#pragma once

// The channel commands of the tree nodes' popup menus and the editor's channel menu: add an OPC
// server or driver channel below the root node, edit a channel's properties, configure it,
// remove it. Each works on the node selected in the host tree and keeps the channel nodes in
// step with the sections Device<n> of the project settings store.
//
// The add commands act only while the add-in's root node is selected, the others only while
// one of its channel nodes is; on any other node (another add-in's, or none) they do nothing.

#include <string_view>

namespace ve::shell {
class Connect;
}

namespace ve::channels {

void AddOPCChannel(shell::Connect& connect);
void AddDriverChannel(shell::Connect& connect);
void EditChannelProperties(shell::Connect& connect);
// Hands the channel to its configuration program ("0", a driver channel) or its OPC server's
// configurator ("1"); a node with another tag is left alone.
void ConfigureChannel(shell::Connect& connect);
void RemoveChannel(shell::Connect& connect);

// The channel number of a channel node's key, "VARChannel1" to "VARChannel5"; 0 for every
// other key.
int ChannelOfNode(std::string_view key);

}  // namespace ve::channels
