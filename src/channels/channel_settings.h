#pragma once

// The channel section Device<n> of the project settings store: its keys with their read
// defaults, and the channel identifier with its optional computer prefix and version suffix.

#include <cstdint>
#include <string>
#include <string_view>

namespace ve::channels {

// Keys of the section Device<n>.
namespace channel_keys {
inline constexpr std::string_view kProgID = "ProgID";
inline constexpr std::string_view kProgIDInactive = "ProgID_Inactive";
inline constexpr std::string_view kOPCServer = "OPCServer";
inline constexpr std::string_view kDescription = "Description";
inline constexpr std::string_view kComment = "Comment";
inline constexpr std::string_view kAsyncRead = "AsyncRead";
inline constexpr std::string_view kScanTime = "ScanTime";
inline constexpr std::string_view kStaticItems = "StaticItems";
inline constexpr std::string_view kDirectRead = "DirectRead";
inline constexpr std::string_view kStartTimeOut = "StartTimeOut";
}  // namespace channel_keys

// Read defaults of the numeric keys. The flags read as 16-bit numbers; ScanTime and
// StartTimeOut show the whole number stored, whatever its size.
inline constexpr std::int16_t kDefaultAsyncRead = 1;
inline constexpr std::int16_t kDefaultScanTime = 0;
inline constexpr std::int16_t kDefaultStaticItems = 0;
inline constexpr std::int16_t kDefaultDirectRead = 0;
inline constexpr std::int16_t kDefaultStartTimeOut = 1000;

// An OPC server channel's identifier in its parts: "<computer>" prefix, name (the server's
// programmatic id) and "." version suffix.
struct OpcIdentifier {
  bool has_computer = false;  // a ">" was found
  std::string computer;
  std::string name;
  bool has_version = false;  // the text after the last "." is numeric
  std::string version;
  bool operator==(const OpcIdentifier&) const = default;
};

// The computer prefix of an identifier. With a ">" in it, the computer is the text from the
// second character up to the first ">" (the first character is taken to be "<"; empty when the
// ">" comes first) and the rest is the text after that ">"; otherwise there is no computer and
// the rest is the whole identifier.
struct ComputerPrefix {
  bool found = false;
  std::string_view computer;
  std::string_view rest;
};
ComputerPrefix SplitComputerPrefix(std::string_view identifier);

// Splits an identifier: the computer is the text from the second character up to the first ">"
// (the first character is taken to be "<"), the rest follows that ">"; a numeric text after the
// rest's last "." is the version. An identifier beginning with ">" has an empty computer.
OpcIdentifier SplitOpcIdentifier(std::string_view identifier);

// "<computer>" when the computer is not empty (and "<>" when it is empty but the name holds a
// ">", so that the name splits off whole again), the name, "." and the version when the version
// is not empty.
std::string BuildOpcIdentifier(std::string_view computer, std::string_view name,
                               std::string_view version);

// A ProgID whose text after the last "." is numeric, cut there: "Vendor.Server.3" gives the
// name "Vendor.Server" and the version "3". Returns false, leaving both untouched, otherwise.
bool SplitVersion(std::string_view prog_id, std::string& name, std::string& version);

}  // namespace ve::channels
