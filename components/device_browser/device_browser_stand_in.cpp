#include "components/device_browser/device_browser_stand_in.h"

#include <utility>

#include "components/configurator/opc_configurator_stand_in.h"
#include "platform/forms/form.h"
#include "platform/host/text_encoding.h"

namespace ve::components {

namespace {

// The browse window: a list of devices, OK and Cancel. OK needs a chosen item; a double-click
// on an item confirms it.
class BrowseForm final : public platform::Form {
 public:
  BrowseForm(platform::FormsRuntime& runtime, std::string name, std::string caption,
             const std::vector<std::string>& items, int preselected)
      : Form(runtime, std::move(name)) {
    SetCaption(std::move(caption));
    SetBorderStyle(platform::BorderStyle::kFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    auto& list = Add<platform::ListBox>(kBrowseList);
    for (const std::string& item : items) {
      list.AddItem(item);
    }
    auto& ok = Add<platform::CommandButton>(kBrowseOk);
    ok.SetCaption("OK");
    ok.SetDefault(true);
    auto& cancel = Add<platform::CommandButton>(kBrowseCancel);
    cancel.SetCaption("Abbrechen");
    cancel.SetCancel(true);
    SetLayout(platform::Row({platform::Ctl(kBrowseList).Chars(60).Lines(10).Stretch(1),
                             platform::Buttons({kBrowseOk, kBrowseCancel})}));

    list.OnClick += [this] { EnableOk(); };
    list.OnDblClick += [this] { Confirm(); };
    ok.OnClick += [this] { Confirm(); };
    cancel.OnClick += [this] { Hide(); };
    OnLoad += [this, preselected] {
      auto& box = Get<platform::ListBox>(kBrowseList);
      if (preselected >= 0 && preselected < box.ListCount()) {
        box.SetListIndex(preselected);
      }
      EnableOk();
    };
  }

  // The confirmed item, or -1.
  int Run() {
    Show(platform::ShowMode::kModal);
    const int result = confirmed_;
    Unload();
    return result;
  }

 private:
  void EnableOk() {
    Get<platform::CommandButton>(kBrowseOk).SetEnabled(
        Get<platform::ListBox>(kBrowseList).ListIndex() >= 0);
  }
  void Confirm() {
    const int index = Get<platform::ListBox>(kBrowseList).ListIndex();
    if (index < 0) {
      return;
    }
    confirmed_ = index;
    Hide();
  }

  int confirmed_ = -1;
};

std::string ServerItem(const OpcServerEntry& server) {
  std::string item = VersionedProgId(server);
  if (!server.computer.empty()) {
    item += " (" + server.computer + ")";
  }
  if (!server.description.empty()) {
    item += " - " + server.description;
  }
  return item;
}

std::string DriverItem(const DriverEntry& driver) {
  return driver.title.empty() ? driver.name : driver.name + " - " + driver.title;
}

}  // namespace

DeviceCatalogue DemoDeviceCatalogue() {
  DeviceCatalogue catalogue;
  catalogue.servers = {
      {.computer = "",
       .prog_id = "Simulation.OPCServer",
       .version = "1",
       .description = "Simulations-OPC-Server",
       .config_prog_id = std::string(kOpcConfiguratorStandInProgId)},
      {.computer = "PC7",
       .prog_id = "Vendor.Server",
       .version = "3",
       .description = "OPC-Server auf PC7",
       .config_prog_id = ""},
  };
  catalogue.drivers = {
      {.name = "SIMU", .title = "Simulationstreiber", .description = ""},
      {.name = "SPSNET",
       .title = "SPS-Netzwerktreiber",
       .description = "SPS \xFC"
                      "ber TCP/IP"},
  };
  return catalogue;
}

std::string VersionedProgId(const OpcServerEntry& server) {
  return server.version.empty() ? server.prog_id : server.prog_id + "." + server.version;
}

OpcServerBrowserStandIn::OpcServerBrowserStandIn(platform::FormsRuntime& runtime,
                                                 std::shared_ptr<const DeviceCatalogue> catalogue)
    : runtime_(runtime), catalogue_(std::move(catalogue)) {}

void OpcServerBrowserStandIn::SetSelectedProgID(const std::string& prog_id) {
  preset_ = prog_id;
  selected_.reset();
}

const OpcServerEntry* OpcServerBrowserStandIn::Selected() const {
  if (!selected_ || *selected_ >= catalogue_->servers.size()) {
    return nullptr;
  }
  return &catalogue_->servers[*selected_];
}

std::string OpcServerBrowserStandIn::SelectedProgID() {
  const OpcServerEntry* server = Selected();
  if (server == nullptr) {
    return preset_;
  }
  return browse_option_ ? VersionedProgId(*server) : server->prog_id;
}

bool OpcServerBrowserStandIn::Browse() {
  std::vector<std::string> items;
  int preselected = -1;
  for (std::size_t i = 0; i < catalogue_->servers.size(); ++i) {
    const OpcServerEntry& server = catalogue_->servers[i];
    items.push_back(ServerItem(server));
    if (preselected < 0 && !preset_.empty() &&
        (platform::EqualsIgnoreCase(preset_, server.prog_id) ||
         platform::EqualsIgnoreCase(preset_, VersionedProgId(server)))) {
      preselected = static_cast<int>(i);
    }
  }
  BrowseForm form(runtime_, kOpcBrowseForm, "OPC-Server", items, preselected);
  const int chosen = form.Run();
  if (chosen < 0) {
    return false;
  }
  selected_ = static_cast<std::size_t>(chosen);
  return true;
}

std::string OpcServerBrowserStandIn::Computer() {
  const OpcServerEntry* server = Selected();
  return server == nullptr ? std::string() : server->computer;
}

std::string OpcServerBrowserStandIn::ServerDescription() {
  const OpcServerEntry* server = Selected();
  return server == nullptr ? std::string() : server->description;
}

bool OpcServerBrowserStandIn::SelectServer(const std::string& computer,
                                           const std::string& prog_id) {
  selected_.reset();
  for (std::size_t i = 0; i < catalogue_->servers.size(); ++i) {
    const OpcServerEntry& server = catalogue_->servers[i];
    if (platform::EqualsIgnoreCase(computer, server.computer) &&
        (platform::EqualsIgnoreCase(prog_id, server.prog_id) ||
         platform::EqualsIgnoreCase(prog_id, VersionedProgId(server)))) {
      selected_ = i;
      return true;
    }
  }
  return false;
}

std::string OpcServerBrowserStandIn::ConfigProgID() {
  const OpcServerEntry* server = Selected();
  return server == nullptr ? std::string() : server->config_prog_id;
}

DriverBrowserStandIn::DriverBrowserStandIn(platform::FormsRuntime& runtime,
                                           std::shared_ptr<const DeviceCatalogue> catalogue)
    : runtime_(runtime), catalogue_(std::move(catalogue)) {}

const DriverEntry* DriverBrowserStandIn::Selected() const {
  if (!selected_ || *selected_ >= catalogue_->drivers.size()) {
    return nullptr;
  }
  return &catalogue_->drivers[*selected_];
}

bool DriverBrowserStandIn::Browse() {
  std::vector<std::string> items;
  for (const DriverEntry& driver : catalogue_->drivers) {
    items.push_back(DriverItem(driver));
  }
  BrowseForm form(runtime_, kDriverBrowseForm, "ZT32-Treiber", items, -1);
  const int chosen = form.Run();
  if (chosen < 0) {
    return false;
  }
  selected_ = static_cast<std::size_t>(chosen);
  return true;
}

std::string DriverBrowserStandIn::DriverName() {
  const DriverEntry* driver = Selected();
  return driver == nullptr ? std::string() : driver->name;
}

std::string DriverBrowserStandIn::DriverDescription() {
  const DriverEntry* driver = Selected();
  return driver == nullptr ? std::string() : driver->description;
}

std::string DriverBrowserStandIn::DriverTitle() {
  const DriverEntry* driver = Selected();
  return driver == nullptr ? std::string() : driver->title;
}

void RegisterDeviceBrowser(platform::ComponentRegistry& registry, platform::FormsRuntime& runtime,
                           std::shared_ptr<const DeviceCatalogue> catalogue) {
  platform::FormsRuntime* const screen = &runtime;
  registry.Register(channels::kOpcServerBrowserProgId, [screen, catalogue] {
    return std::make_unique<OpcServerBrowserStandIn>(*screen, catalogue);
  });
  registry.Register(channels::kDriverBrowserProgId, [screen, catalogue] {
    return std::make_unique<DriverBrowserStandIn>(*screen, catalogue);
  });
}

}  // namespace ve::components
