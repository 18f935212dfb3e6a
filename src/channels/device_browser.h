#pragma once

// The device browser component (library VORAvarodOrodura), as the channel properties dialog
// uses it: its OPC server class lets the user pick a server and, through the server selection
// of config_programs_components.h, names a server's configurator; its driver class lets the
// user pick a ZT32 driver. Operations raise a PlatformError when they fail.

#include <string>
#include <string_view>

#include "channels/config_programs_components.h"
#include "platform/com/component_registry.h"

namespace ve::channels {

inline constexpr std::string_view kDriverBrowserProgId = "VORAvarodOrodura.DriverBrowser";
// The title of the box that reports a failing OPC server browser.
inline constexpr std::string_view kDeviceBrowserName = "VORAvarodOrodura";

class OpcServerBrowser : public OpcServerSelection {
 public:
  // What the browse window offers; its meaning is the component's.
  virtual void SetBrowseOption(bool option) = 0;
  // The server to preselect before Browse; after Browse or SelectServer the chosen server's
  // programmatic id, possibly ending in "." and a version number.
  virtual void SetSelectedProgID(const std::string& prog_id) = 0;
  virtual std::string SelectedProgID() = 0;
  // Shows the browse window; true when the user confirmed a server.
  virtual bool Browse() = 0;
  // The computer running the chosen server (empty: this one) and its description.
  virtual std::string Computer() = 0;
  virtual std::string ServerDescription() = 0;
};

class DriverBrowser : public platform::Component {
 public:
  // Shows the driver list; true when the user confirmed a driver.
  virtual bool Browse() = 0;
  // The chosen driver's name (the driver channel's identifier), description (possibly empty)
  // and title.
  virtual std::string DriverName() = 0;
  virtual std::string DriverDescription() = 0;
  virtual std::string DriverTitle() = 0;
};

}  // namespace ve::channels
