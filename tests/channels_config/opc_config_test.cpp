// The OPC server channel's configurator: named by the device browser for the channel's server,
// created by its programmatic id and shown for the project.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "channels/channel_configuration.h"
#include "channels/config_programs.h"
#include "channels/config_programs_components.h"
#include "components/configurator/opc_configurator_stand_in.h"
#include "config_fixture.h"
#include "platform/error.h"
#include "platform/headless/form_driver.h"
#include "shell/text/get_text.h"

namespace ve::channels::test {
namespace {

using platform::Variant;

// The device browser's server selection, answering with a configurator id for every server.
struct BrowserJournal {
  // One entry for each SelectServer call, including calls with an empty address.
  std::vector<OpcServerAddress> selected;
  // Read when it is asked for, so a test may change it up to the call; empty stands for a server
  // without a configurator.
  std::string configurator;
  int instances = 0;
};

// Keeps nothing itself: all it learns goes into the shared journal, which survives the browser
// object the command creates and drops.
class SelectionStandIn final : public OpcServerSelection {
 public:
  explicit SelectionStandIn(std::shared_ptr<BrowserJournal> journal)
      : journal_(std::move(journal)) {
    // Counts creations, which lets a test tell a reused browser from a new one.
    ++journal_->instances;
  }
  bool SelectServer(const std::string& computer, const std::string& progId) override {
    journal_->selected.push_back({computer, progId});
    return true;
  }
  std::string ConfigProgID() override { return journal_->configurator; }

 private:
  std::shared_ptr<BrowserJournal> journal_;
};

// A component that can be created but offers no way to be shown.
class NoConfigurator final : public platform::Component {};

// Registers a device browser and a configurator by their programmatic ids, so the command creates
// both through ctx as it would outside components. By default everything works; each test spoils
// one part.
class OpcConfigTest : public ConfigFixture {
 protected:
  OpcConfigTest() {
    // The journal must exist before a browser is created: the factory captures this and copies the
    // pointer at each creation.
    browser = std::make_shared<BrowserJournal>();
    components.Register(kOpcServerBrowserProgId,
                        [this] { return std::make_unique<SelectionStandIn>(browser); });
    configurator = components::RegisterOpcConfigurator(components);
    browser->configurator = std::string(components::kOpcConfiguratorStandInProgId);
    // An arbitrary window handle that the configurator must receive as its owner.
    ctx.editor.glEditorHwnd = 4711;
  }

  // Comparing the whole list checks the number and order of the boxes along with their texts.
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : runtime.MessageBoxes())
      texts.push_back(box.request.text);
    return texts;
  }

  std::shared_ptr<BrowserJournal> browser;
  std::shared_ptr<components::ConfiguratorJournal> configurator;
};

// Follows the address from the store to the browser and the browser's id to the configurator. The
// computer in angle brackets is split off on the way: "<PC7>Vendor.Server.3" is selected as PC7
// and Vendor.Server.3.
TEST_F(OpcConfigTest, ConfiguratorIsShownForTheProjectOverTheEditorWindow) {
  SetChannel(2, "<PC7>Vendor.Server.3", true);
  ConfigureOPCChannel(ctx, 2);
  EXPECT_EQ(browser->selected, (std::vector<OpcServerAddress>{{"PC7", "Vendor.Server.3"}}));
  ASSERT_EQ(configurator->calls.size(), 1u);
  const components::ConfiguratorShowCall& call = configurator->calls[0];
  EXPECT_EQ(call.owner, 4711);
  EXPECT_EQ(call.project_name, "Anlage1");
  EXPECT_EQ(call.reserved_text, "");
  // The two reserved values are passed as empty Variants, not left out.
  EXPECT_EQ(call.reserved_values, (std::vector<Variant>{Variant(), Variant()}));
  EXPECT_TRUE(runtime.MessageBoxes().empty());
  EXPECT_EQ(store->OpenHandleCount(), 0u);
}

struct AddressCase {
  const char* identifier;
  OpcServerAddress address;
};

// The splitting needs neither store nor components, so this suite does without the fixture.
class ServerAddress : public testing::TestWithParam<AddressCase> {};

TEST_P(ServerAddress, SplitsTheComputerOffAndKeepsTheVersion) {
  EXPECT_EQ(OpcServerAddressOf(GetParam().identifier), GetParam().address);
}

// The first ">" decides: "<A>B>C" gives A and "B>C", so later ones stay in the server's name.
// ">Vendor.Server" has nothing before it and gives an empty computer. Without any ">" the text is
// kept whole, even with a leading "<".
INSTANTIATE_TEST_SUITE_P(
    Identifiers, ServerAddress,
    testing::Values(AddressCase{"<PC7>Vendor.Server.3", {"PC7", "Vendor.Server.3"}},
                    AddressCase{"Vendor.Server", {"", "Vendor.Server"}}, AddressCase{"", {"", ""}},
                    AddressCase{"<>Vendor.Server", {"", "Vendor.Server"}},
                    AddressCase{">Vendor.Server", {"", "Vendor.Server"}},
                    AddressCase{"<PC7>", {"PC7", ""}}, AddressCase{"<A>B>C", {"A", "B>C"}},
                    AddressCase{"<PC7Vendor.Server", {"", "<PC7Vendor.Server"}}));

// An empty id ends the command with the one message; no attempt to create a configurator follows.
TEST_F(OpcConfigTest, ServerWithoutConfiguratorIsReportedWith2514AndNothingElse) {
  SetChannel(1, "Vendor.Server", true);
  browser->configurator.clear();
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  ConfigureOPCChannel(ctx, 1);
  runtime.Verify();
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Es ist kein Konfigurator vorhanden!"}));
  const auto& box = runtime.MessageBoxes()[0];
  EXPECT_EQ(box.request.icon, platform::MsgIcon::kExclamation);
  EXPECT_EQ(box.request.buttons, platform::MsgButtons::kOk);
  EXPECT_EQ(box.title, "Variableneditor");
  EXPECT_TRUE(configurator->calls.empty());
}

// A switched-off channel is not skipped as it is for drivers: the browser is still asked once,
// with both parts empty, and the user is told that there is no configurator.
TEST_F(OpcConfigTest, SwitchedOffChannelAsksTheBrowserForNoServer) {
  SetChannel(3, "Vendor.Server", true, /*inactive=*/true);
  browser->configurator.clear();
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  ConfigureOPCChannel(ctx, 3);
  runtime.Verify();
  EXPECT_EQ(browser->selected, (std::vector<OpcServerAddress>{{"", ""}}));
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Es ist kein Konfigurator vorhanden!"}));
}

struct RefusalCase {
  const char* name;
  std::int32_t lcid;
  const char* configurator;  // what the browser names for the server
  const char* text;
};

// Covers the two ways to fail before anything is shown: no id at all, and an id that nobody
// registered.
class ConfiguratorRefused : public OpcConfigTest,
                            public testing::WithParamInterface<RefusalCase> {};

// Neither message has an English text, so both stay German in the English interface.
TEST_P(ConfiguratorRefused, IsReportedInAnExclamationBox) {
  ctx.gLCID = GetParam().lcid;
  SetChannel(1, "Vendor.Server", true);
  // Replaces the working id set by the fixture; an empty text means none.
  browser->configurator = GetParam().configurator;
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  ConfigureOPCChannel(ctx, 1);
  runtime.Verify();
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{GetParam().text}));
  EXPECT_EQ(runtime.MessageBoxes()[0].request.icon, platform::MsgIcon::kExclamation);
  EXPECT_TRUE(configurator->calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ConfiguratorRefused,
    testing::Values(RefusalCase{"NoneGerman", 1031, "", "Es ist kein Konfigurator vorhanden!"},
                    RefusalCase{"NoneEnglish", 1033, "", "Es ist kein Konfigurator vorhanden!"},
                    RefusalCase{"UnregisteredGerman", 1031, "Vendor.Unregistered",
                                "Der Konfigurator konnte nicht aufgerufen werden!"},
                    RefusalCase{"UnregisteredEnglish", 1033, "Vendor.Unregistered",
                                "Der Konfigurator konnte nicht aufgerufen werden!"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// The call is journalled and then fails. Errors after a successful creation stay silent, unlike a
// failed creation, which brings a message.
TEST_F(OpcConfigTest, ErrorInsideTheConfiguratorIsPassedOver) {
  SetChannel(1, "Vendor.Server", true);
  configurator->fail = true;
  ConfigureOPCChannel(ctx, 1);
  EXPECT_EQ(configurator->calls.size(), 1u);
  EXPECT_TRUE(runtime.MessageBoxes().empty());
}

// Creation succeeds here, so the message about a configurator that could not be called must not
// appear.
TEST_F(OpcConfigTest, ObjectWithoutShowIsPassedOver) {
  components.Register("Vendor.Other", [] { return std::make_unique<NoConfigurator>(); });
  SetChannel(1, "Vendor.Server", true);
  browser->configurator = "Vendor.Other";
  ConfigureOPCChannel(ctx, 1);
  EXPECT_TRUE(configurator->calls.empty());
  EXPECT_TRUE(runtime.MessageBoxes().empty());
}

TEST_F(OpcConfigTest, ConfiguratorWhoseCreationFailsIsReportedWith2515) {
  // The return type is spelled out because a body that only throws would be deduced as void, which
  // does not fit a factory.
  components.Register("Vendor.Broken", []() -> std::unique_ptr<platform::Component> {
    throw platform::PlatformError(-2147221231, "ClassFactory cannot supply requested class");
  });
  // To the user a registered class that cannot be created looks the same as an unregistered one:
  // same text, same icon.
  SetChannel(1, "Vendor.Server", true);
  browser->configurator = "Vendor.Broken";
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  ConfigureOPCChannel(ctx, 1);
  runtime.Verify();
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"Der Konfigurator konnte nicht aufgerufen werden!"}));
  EXPECT_EQ(runtime.MessageBoxes()[0].request.icon, platform::MsgIcon::kExclamation);
}

// A missing browser is treated like a browser that names no configurator, not as an error of its
// own.
TEST_F(OpcConfigTest, WithoutTheDeviceBrowserNoServerNamesAConfigurator) {
  components.Unregister(kOpcServerBrowserProgId);
  SetChannel(1, "Vendor.Server", true);
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  ConfigureOPCChannel(ctx, 1);
  runtime.Verify();
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Es ist kein Konfigurator vorhanden!"}));
}

TEST_F(OpcConfigTest, EachCallUsesAFreshBrowser) {
  SetChannel(1, "Vendor.Server", true);
  ConfigureOPCChannel(ctx, 1);
  ConfigureOPCChannel(ctx, 1);
  // Two commands must make two browsers, so no selection is carried over from one call to the
  // next.
  EXPECT_EQ(browser->instances, 2);
  EXPECT_EQ(configurator->calls.size(), 2u);
}

TEST_F(OpcConfigTest, ConfiguratorWithAWindowReturnsWhenTheUserClosesIt) {
  // Registered again, now with the runtime so that it opens a form. The fixture's journal pointer
  // is replaced too, otherwise the count below would look at the old journal.
  configurator = components::RegisterOpcConfigurator(components, &runtime);
  SetChannel(1, "Vendor.Server", true);
  std::string shown;
  // Must be set before the command, because the modal form is driven while ConfigureOPCChannel is
  // still running.
  runtime.OnModal(components::kConfiguratorForm, [&shown](platform::FormDriver& d) {
    shown = d.Get<platform::Label>(components::kConfiguratorProject).Caption();
    d.Click(components::kConfiguratorOk);
  });
  ConfigureOPCChannel(ctx, 1);
  runtime.Verify();
  EXPECT_EQ(shown, "Projekt: Anlage1");
  EXPECT_EQ(configurator->calls.size(), 1u);
  // Closing the form must also unload it, not merely hide it.
  EXPECT_EQ(runtime.FindLoaded(components::kConfiguratorForm), nullptr);
}

}  // namespace
}  // namespace ve::channels::test
