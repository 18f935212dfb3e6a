#pragma once

// The configuration tools of the channels: the program of a driver, found through the registry
// key of installed drivers, and the configurator of an OPC server, named by the device browser.

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/process_runner.h"

namespace ve::platform {
class Tools;
}  // namespace ve::platform

namespace ve::shell {
struct AddInContext;
}  // namespace ve::shell

namespace ve::channels {

// Machine key with one subkey per installed driver, named by the driver's identifier.
inline constexpr std::string_view kInstalledDriversKey =
    "Software\\Kalmera GmbH\\Zentaro\\4.0\\Drivers";

// Message ids of the configuration.
inline constexpr int kDriverNotConfigurable = 755;
inline constexpr int kMessageTitle = 2500;
inline constexpr int kNoConfigurator = 2514;
inline constexpr int kConfiguratorNotCreated = 2515;

// How long one wait for a configuration program lasts before the host's window messages are
// handled again.
inline constexpr std::chrono::milliseconds kProgramWaitStep{1000};

// What a driver's configuration program is started with.
struct DriverProgramCall {
  // Path, "\", the base name of Name and "k.exe", as the registry's texts give it.
  std::string program;
  std::string project_name;
  // "Device" and the channel number.
  std::string section;
};

// The call of the configuration program of the driver `identifier` for channel n: its Name and
// Path below the installed drivers' key (missing values are empty texts).
DriverProgramCall DriverProgramCallOf(platform::Tools& tools, std::string_view identifier,
                                      std::string_view project_name, int n);

// The call as one command line: the program and the project in double quotes, then the section:
// "C:\Drv\Simu\SIMU32k.exe" "Anlage1" Device2.
std::string CommandLineOf(const DriverProgramCall& call);

// The call as the argument vector the program is started with: its path in the file system's
// form, the project name and the section name, each one argument whatever characters it holds.
std::vector<std::string> ArgumentsOf(const DriverProgramCall& call);

// The active identifier of channel n: ProgID of its section, empty for a switched-off channel.
std::string ActiveChannelIdentifier(shell::AddInContext& ctx, int n);

// ConfigureDriverChannel with the programs started by `starter`.
void ConfigureDriverChannelWith(shell::AddInContext& ctx, int n, platform::ProgramStarter& starter);

// The computer and the server of an OPC channel identifier: "<PC7>Vendor.Server.3" gives PC7 and
// Vendor.Server.3 (the version stays); without ">" the computer is empty.
struct OpcServerAddress {
  std::string computer;
  std::string progId;
  bool operator==(const OpcServerAddress&) const = default;
};
OpcServerAddress OpcServerAddressOf(std::string_view identifier);

}  // namespace ve::channels
