#pragma once

// The channel nodes of the host tree: one node per configured channel slot below the add-in's
// root node, and the display name made from a stored channel identifier.

#include <cstdint>
#include <string>
#include <string_view>

namespace ve::channels {

inline constexpr int kFirstChannel = 1;
inline constexpr int kLastChannel = 5;

inline constexpr std::string_view kRootNodeKey = "VAREditor";
inline constexpr std::string_view kChannelKeyPrefix = "VARChannel";
inline constexpr std::string_view kChannelImageKey = "VARChannel";
inline constexpr std::string_view kTagOfOpcChannel = "1";
inline constexpr std::string_view kTagOfDriverChannel = "0";

// The four last AddNode arguments of a channel node.
struct NodeFlags {
  std::int32_t flag1;
  std::int32_t flag2;
  std::int32_t flag3;
  std::int32_t flag4;
};
inline constexpr NodeFlags kStartupChannelFlags{0, -1, 0, 0};
inline constexpr NodeFlags kAddedChannelFlags{0, 0, 0, 0};

// "VARChannel" and n in decimal digits.
std::string ChannelNodeKey(int n);
// "U", n in decimal digits, ": " and the name: channel 2 named Simulation gives "U2: Simulation".
std::string ChannelNodeText(int n, std::string_view name);
// "1" for an OPC server channel, "0" for a driver channel.
std::string_view ChannelNodeTag(bool opc_server);
// The settings store section of channel n: "Device" and n in decimal digits.
std::string ChannelSectionName(int n);

// The channel number of a node key: the key from its 11th character on (after "VARChannel"),
// read as its leading decimal number and taken to the nearest whole number; 0 when it has none,
// so the root key gives 0.
int ChannelNumberOfKey(std::string_view key);

// True when the text reads as a whole or decimal number, optionally signed (blanks around it
// allowed); the empty text is not numeric.
bool IsNumericText(std::string_view text);

// The display name of a channel identifier: the part after the first ">" (the computer prefix
// "<PC7>") and before the last "." when the text after that "." is numeric (the version).
// "<PC7>Vendor.Server.3" gives "Vendor.Server"; "Vendor.Server.Beta" and "SIMU" stay whole.
std::string GetChannelName(std::string_view identifier);

}  // namespace ve::channels
