// Configuring a channel from the host tree's popup menu and the editor's channel menu: the
// driver's configuration program or the OPC server's configurator, as the studio has them.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "channels/config_programs.h"
#include "components/configurator/opc_configurator_stand_in.h"
#include "components/device_browser/device_browser_stand_in.h"
#include "config_fixture.h"
#include "editor/editor_window.h"
#include "platform/headless/form_driver.h"
#include "platform/host/native_path.h"
#include "shell/addin_context.h"
#include "support/headless_host.h"

namespace ve::channels::test {
namespace {

namespace fs = std::filesystem;
using platform::Variant;

// One way by which the user reaches the configuration. Each test below runs once for every way, so
// both must lead to the same result.
struct WayCase {
  const char* name;
  // Receives the tree key of the channel, such as VARChannel2, and carries out the whole gesture.
  std::function<void(ve::test::HeadlessHost&, const std::string& key)> configure;
};

class ChannelConfigRoad : public testing::TestWithParam<WayCase> {
 protected:
  ChannelConfigRoad() {
    host_.RegisterProject("Demo");
    host_.ConfigureChannel("Demo", 2, "SIMU", false);
    host_.ConfigureChannel("Demo", 3, "<PC7>Vendor.Server.3", true);
    catalogue_->servers.push_back({"PC7", "Vendor.Server", "3", "Vendor's server",
                                   std::string(components::kOpcConfiguratorStandInProgId)});
    components::RegisterDeviceBrowser(host_.Components(), host_.Runtime(), catalogue_);
    configurator_ = components::RegisterOpcConfigurator(host_.Components());

    // Nothing registers the program itself: the registry gives SIMU32.DLL and its folder, and the
    // tests expect SIMU32k.exe in that folder to run.
    const fs::path folder = host_.Root() / "drivers" / "simu";
    fs::create_directories(folder);
    program_ = folder / "SIMU32k.exe";
    fs::copy_file(StandInProgram(), program_);
    const std::string key = std::string(kInstalledDriversKey) + "\\SIMU";
    host_.Registry().WriteValue(platform::kHkeyLocalMachine, key, Variant("Name"),
                                Variant("SIMU32.DLL"), platform::kRegSz);
    host_.Registry().WriteValue(platform::kHkeyLocalMachine, key, Variant("Path"),
                                Variant(platform::FromNativePath(folder)), platform::kRegSz);
    journal_ = host_.Root() / "journal.txt";
    setenv("VE_DRIVER_CONFIG_JOURNAL", journal_.c_str(), 1);
    // Started last, when channels, components, registry entries and the environment are all in
    // place.
    host_.Start("Demo");
  }
  // The environment belongs to the whole process and would otherwise outlast the fixture.
  ~ChannelConfigRoad() override { unsetenv("VE_DRIVER_CONFIG_JOURNAL"); }

  ve::test::HeadlessHost host_;
  // Initialised before the constructor body runs, which already adds a server to it.
  std::shared_ptr<components::DeviceCatalogue> catalogue_ =
      std::make_shared<components::DeviceCatalogue>();
  std::shared_ptr<components::ConfiguratorJournal> configurator_;
  fs::path program_;
  fs::path journal_;
};

TEST_P(ChannelConfigRoad, DriverChannelRunsItsDriversProgram) {
  GetParam().configure(host_, "VARChannel2");
  host_.Runtime().Verify();
  // The program gets its own path, the project and the channel as Device2, not the tree key
  // VARChannel2.
  EXPECT_EQ(Lines(journal_),
            (std::vector<std::string>{"arg " + program_.string(), "arg Demo", "arg Device2"}));
  EXPECT_TRUE(configurator_->calls.empty());
  EXPECT_TRUE(host_.Runtime().MessageBoxes().empty());
}

TEST_P(ChannelConfigRoad, OpcChannelShowsItsServersConfigurator) {
  GetParam().configure(host_, "VARChannel3");
  host_.Runtime().Verify();
  ASSERT_EQ(configurator_->calls.size(), 1u);
  EXPECT_EQ(configurator_->calls[0].project_name, "Demo");
  // The configurator takes its owner window as a 32-bit number, so the editor's handle is narrowed
  // for the comparison.
  EXPECT_EQ(configurator_->calls[0].owner,
            static_cast<std::int32_t>(host_.Context().editor.glEditorHwnd));
  // An empty journal shows that no driver program was started along the way.
  EXPECT_TRUE(Lines(journal_).empty());
  EXPECT_TRUE(host_.Runtime().MessageBoxes().empty());
}

TEST_P(ChannelConfigRoad, OpcServerUnknownToTheBrowserHasNoConfigurator) {
  // The browser shares this catalogue, so emptying it takes effect even though the host is already
  // running.
  catalogue_->servers.clear();
  host_.Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  GetParam().configure(host_, "VARChannel3");
  host_.Runtime().Verify();
  ASSERT_EQ(host_.Runtime().MessageBoxes().size(), 1u);
  EXPECT_EQ(host_.Runtime().MessageBoxes()[0].request.text, "Es ist kein Konfigurator vorhanden!");
  EXPECT_TRUE(configurator_->calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ChannelConfigRoad,
    testing::Values(WayCase{"ChannelPopup",
                            [](ve::test::HeadlessHost& host, const std::string& key) {
                              // The choice is set before the right click, because the popup asks
                              // for it as soon as it opens.
                              host.Runtime().AnswerPopup("btnChaConfiguration");
                              host.RightClick(key);
                              host.Wait(100);
                            }},
                    WayCase{"EditorChannelMenu",
                            [](ve::test::HeadlessHost& host, const std::string& key) {
                              // The double click opens the channel in the editor, so it has to
                              // come before the editor's menu is used.
                              host.DblClick(key);
                              host.Runtime()
                                  .Drive(*host.Context().editor.gfrmEditor)
                                  .Menu("mnuChaConfiguration");
                            }}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

}  // namespace
}  // namespace ve::channels::test
