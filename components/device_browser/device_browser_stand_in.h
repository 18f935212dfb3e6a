#pragma once

// The device browser component as this installation offers it: the OPC servers and ZT32
// drivers it knows come from a catalogue the program fills, and each Browse shows a window of
// its own with a list to choose from.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "channels/device_browser.h"
#include "platform/com/component_registry.h"

namespace ve::platform {
class FormsRuntime;
}

namespace ve::components {

struct OpcServerEntry {
  std::string computer;  // empty: this computer
  std::string prog_id;   // without version, e.g. "Vendor.Server"
  std::string version;   // e.g. "3"; empty when the server has none
  std::string description;
  std::string config_prog_id;  // the server's configurator; empty when it has none
};

struct DriverEntry {
  std::string name;  // the driver's identifier, e.g. "SIMU"
  std::string title;
  std::string description;
};

struct DeviceCatalogue {
  std::vector<OpcServerEntry> servers;
  std::vector<DriverEntry> drivers;
};

// Names of the browse windows and their controls.
inline constexpr const char* kOpcBrowseForm = "FOPCServerBrowser";
inline constexpr const char* kDriverBrowseForm = "FDriverBrowser";
inline constexpr const char* kBrowseList = "lstDevices";
inline constexpr const char* kBrowseOk = "cmdOk";
inline constexpr const char* kBrowseCancel = "cmdCancel";

// The OPC server browser. With the browse option set, SelectedProgID reports the chosen
// server's programmatic id with its version suffix ("Vendor.Server.3"); without it, the id
// alone.
class OpcServerBrowserStandIn final : public channels::OpcServerBrowser {
 public:
  OpcServerBrowserStandIn(platform::FormsRuntime& runtime,
                          std::shared_ptr<const DeviceCatalogue> catalogue);

  void SetBrowseOption(bool option) override { browse_option_ = option; }
  void SetSelectedProgID(const std::string& prog_id) override;
  std::string SelectedProgID() override;
  bool Browse() override;
  std::string Computer() override;
  std::string ServerDescription() override;
  bool SelectServer(const std::string& computer, const std::string& prog_id) override;
  std::string ConfigProgID() override;

 private:
  const OpcServerEntry* Selected() const;

  platform::FormsRuntime& runtime_;
  std::shared_ptr<const DeviceCatalogue> catalogue_;
  bool browse_option_ = false;
  std::string preset_;
  std::optional<std::size_t> selected_;
};

class DriverBrowserStandIn final : public channels::DriverBrowser {
 public:
  DriverBrowserStandIn(platform::FormsRuntime& runtime,
                       std::shared_ptr<const DeviceCatalogue> catalogue);

  bool Browse() override;
  std::string DriverName() override;
  std::string DriverDescription() override;
  std::string DriverTitle() override;

 private:
  const DriverEntry* Selected() const;

  platform::FormsRuntime& runtime_;
  std::shared_ptr<const DeviceCatalogue> catalogue_;
  std::optional<std::size_t> selected_;
};

// What the desktop program's browser offers: a simulation OPC server with the stand-in
// configurator, a server on another computer without one, and two drivers.
DeviceCatalogue DemoDeviceCatalogue();

// The programmatic id of a server as SelectedProgID reports it with the browse option:
// "Vendor.Server" and, when it has one, "." and the version.
std::string VersionedProgId(const OpcServerEntry& server);

// Registers both classes of the device browser; their windows live on runtime, which must
// outlive the registry's objects. The catalogue is read at each call, so a test may change it.
void RegisterDeviceBrowser(platform::ComponentRegistry& registry, platform::FormsRuntime& runtime,
                           std::shared_ptr<const DeviceCatalogue> catalogue);

}  // namespace ve::components
