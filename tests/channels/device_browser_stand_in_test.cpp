// The device browser stand-in: how it selects servers and what it reports.

#include <gtest/gtest.h>

#include <memory>

#include "components/configurator/opc_configurator_stand_in.h"
#include "components/device_browser/device_browser_stand_in.h"
#include "platform/headless/form_driver.h"
#include "platform/headless/headless_runtime.h"

namespace ve::components {
namespace {

class DeviceBrowserStandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fields are computer, name, version, description and configuration program. Both servers
    // share one name, so only the computer tells them apart when no version is given.
    catalogue->servers = {{"", "Vendor.Server", "3", "Lokal", "Vendor.Config"},
                          {"PC7", "Vendor.Server", "", "Entfernt", ""}};
    RegisterDeviceBrowser(registry, runtime, catalogue);
  }
  void TearDown() override { runtime.Verify(); }

  std::unique_ptr<channels::OpcServerBrowser> Opc() {
    // Each call creates a new browser, so no option or selection carries over from an earlier one.
    return registry.CreateAs<channels::OpcServerBrowser>(channels::kOpcServerBrowserProgId);
  }

  platform::HeadlessRuntime runtime;
  platform::ComponentRegistry registry;
  std::shared_ptr<DeviceCatalogue> catalogue = std::make_shared<DeviceCatalogue>();
};

struct SelectCase {
  const char* computer;
  const char* prog_id;
  bool found;
  const char* description;
  const char* config;
};

class SelectServer : public DeviceBrowserStandIn,
                     public ::testing::WithParamInterface<SelectCase> {};

TEST_P(SelectServer, FindsTheServerByComputerAndProgIdWithOrWithoutVersion) {
  const SelectCase& c = GetParam();
  const auto browser = Opc();
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->SelectServer(c.computer, c.prog_id), c.found);
  // Checked for misses too: a server that is not found has to leave both texts empty.
  EXPECT_EQ(browser->ServerDescription(), c.description);
  EXPECT_EQ(browser->ConfigProgID(), c.config);
}

// Upper and lower case do not matter for computer or name. Without a version the name alone is
// enough, so "vendor.server" finds version 3, but a version that is given must match:
// "Vendor.Server.4" finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Servers, SelectServer,
    ::testing::Values(SelectCase{"", "Vendor.Server.3", true, "Lokal", "Vendor.Config"},
                      SelectCase{"", "vendor.server", true, "Lokal", "Vendor.Config"},
                      SelectCase{"pc7", "Vendor.Server", true, "Entfernt", ""},
                      SelectCase{"PC8", "Vendor.Server", false, "", ""},
                      SelectCase{"", "Vendor.Server.4", false, "", ""},
                      SelectCase{"", "", false, "", ""}));

TEST_F(DeviceBrowserStandIn, BrowseOptionDecidesWhetherTheVersionIsReported) {
  for (bool option : {true, false}) {
    const auto browser = Opc();
    browser->SetBrowseOption(option);
    browser->SetSelectedProgID("Vendor.Server.3");
    runtime.OnModal(kOpcBrowseForm, [](platform::FormDriver& d) {
      // The preset identifier has already selected its row, so Enter takes the first server
      // without a choice in the list.
      EXPECT_EQ(d.Get<platform::ListBox>(kBrowseList).ListIndex(), 0);
      d.Enter();
    });
    EXPECT_TRUE(browser->Browse());
    // The same row is reported as "Vendor.Server.3" or as "Vendor.Server"; the option changes the
    // report and not the selection.
    EXPECT_EQ(browser->SelectedProgID(), option ? "Vendor.Server.3" : "Vendor.Server");
    EXPECT_EQ(browser->Computer(), "");
  }
}

TEST_F(DeviceBrowserStandIn, NothingChosenReportsThePresetAndEmptyTexts) {
  const auto browser = Opc();
  // This name is not in the catalogue, so getting it back shows that the preset is returned as
  // typed and not looked up.
  browser->SetSelectedProgID("Typed.Name");
  runtime.OnModal(kOpcBrowseForm, [](platform::FormDriver& d) { d.Esc(); });
  // The result tells the caller that nothing was chosen, which the identifier alone would not
  // show.
  EXPECT_FALSE(browser->Browse());
  EXPECT_EQ(browser->SelectedProgID(), "Typed.Name");
  EXPECT_EQ(browser->Computer(), "");
  EXPECT_EQ(browser->ConfigProgID(), "");
}

TEST_F(DeviceBrowserStandIn, DemoCatalogueNamesTheStandInConfigurator) {
  const DeviceCatalogue demo = DemoDeviceCatalogue();
  // ASSERT ends the test here if the list is empty, as reading servers[0] below would then be
  // undefined.
  ASSERT_FALSE(demo.servers.empty());
  ASSERT_FALSE(demo.drivers.empty());
  EXPECT_EQ(demo.servers[0].config_prog_id, kOpcConfiguratorStandInProgId);
}

}  // namespace
}  // namespace ve::components
