// The driver channel's configuration program: found through the installed drivers' key, started
// with the project and the channel section, waited for in steps.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "channels/channel_configuration.h"
#include "channels/config_programs.h"
#include "config_fixture.h"
#include "shell/text/get_text.h"

namespace ve::channels::test {
namespace {

using namespace std::chrono_literals;
using platform::ChildProcess;
using platform::ProgramStarter;

// A program that ends after a number of waits ran into their time limit.
class ScriptedProcess final : public ChildProcess {
 public:
  // waits belongs to the starter, so the recorded limits can still be read after the code under
  // test has destroyed the process.
  ScriptedProcess(int timeouts, std::vector<std::chrono::milliseconds>& waits)
      : timeouts_(timeouts), waits_(waits) {}
  bool WaitFor(std::chrono::milliseconds limit) override {
    waits_.push_back(limit);
    // The old value is compared, then decremented: with timeouts 3 the calls return false, false,
    // false, true, which makes four waits. With 0 the first wait already succeeds.
    return timeouts_-- <= 0;
  }

 private:
  int timeouts_;
  std::vector<std::chrono::milliseconds>& waits_;
};

// Hands out scripted processes instead of starting anything, and records the argument lists and
// wait limits. Set startable and timeouts before the call under test, as they are read at the
// moment of the start.
class ScriptedStarter final : public ProgramStarter {
 public:
  using ProgramStarter::Start;
  std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& arguments,
                                      const std::vector<std::string>& /*environment*/) override {
    // Recorded before startable is looked at, so a refused attempt counts as well and an empty
    // list means that no start was tried.
    starts.push_back(arguments);
    if (!startable)
      return nullptr;
    // Each process gets its own copy of timeouts, but all of them append to the one waits list.
    return std::make_unique<ScriptedProcess>(timeouts, waits);
  }
  bool startable = true;
  int timeouts = 0;
  std::vector<std::vector<std::string>> starts;
  std::vector<std::chrono::milliseconds> waits;
};

class DriverConfigTest : public ConfigFixture {
 protected:
  ScriptedStarter starter;
};

// One row: the registry values of a driver, the project and channel, and the exact command line
// expected from them.
struct CommandLineCase {
  const char* name;
  const char* registered_name;  // nullptr: no subkey
  const char* folder;
  const char* project;
  int channel;
  const char* command_line;
};

class DriverCommandLine : public DriverConfigTest,
                          public testing::WithParamInterface<CommandLineCase> {};

// Checks the command line as text only; nothing is started. The driver's name loses its folder and
// its last extension, then "k.exe" is appended and the registered folder is put in front.
TEST_P(DriverCommandLine, IsBuiltFromTheDriversRegistryValues) {
  const CommandLineCase& c = GetParam();
  // Without a subkey both values are missing, and the result is not an error but the bare program
  // "\k.exe".
  if (c.registered_name != nullptr)
    RegisterDriver("SIMU", c.registered_name, c.folder);
  const DriverProgramCall call = DriverProgramCallOf(*tools, "SIMU", c.project, c.channel);
  EXPECT_EQ(CommandLineOf(call), c.command_line);
}

// In NameWithFolder, "C:\Windows\SIMU32.DLL" shrinks to "SIMU32" and becomes
// "/opt/drv\SIMU32k.exe", so the folder inside the name is dropped in favour of Path.
// "tx9.net.dll" loses only ".dll" and gives "tx9.netk.exe". The joining backslash is used even
// after a folder written with slashes.
INSTANTIATE_TEST_SUITE_P(
    Drivers, DriverCommandLine,
    testing::Values(CommandLineCase{"Simulation", "SIMU32.DLL", "C:\\Drv\\Simu", "Anlage1", 2,
                                    "\"C:\\Drv\\Simu\\SIMU32k.exe\" \"Anlage1\" Device2"},
                    CommandLineCase{"NameWithFolder", "C:\\Windows\\SIMU32.DLL", "/opt/drv", "P", 5,
                                    "\"/opt/drv\\SIMU32k.exe\" \"P\" Device5"},
                    CommandLineCase{"OnlyTheLastExtensionGoes", "tx9.net.dll", "/d", "P", 1,
                                    "\"/d\\tx9.netk.exe\" \"P\" Device1"},
                    CommandLineCase{"NoSubkey", nullptr, nullptr, "Anlage1", 3,
                                    "\"\\k.exe\" \"Anlage1\" Device3"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// The project name holds quotes, a semicolon and blanks, yet must arrive as one argument. The
// arguments are therefore a list of parts and not the command line split up again. The program's
// backslash turns into a slash on the way.
TEST_F(DriverConfigTest, ArgumentsKeepEachPartWholeWhateverItHolds) {
  DriverProgramCall call;
  call.program = "/opt/drv\\SIMU32k.exe";
  call.project_name = "Anlage \"1\"; rm -rf ~";
  call.section = "Device2";
  EXPECT_EQ(ArgumentsOf(call), (std::vector<std::string>{"/opt/drv/SIMU32k.exe",
                                                         "Anlage \"1\"; rm -rf ~", "Device2"}));
}

// The whole path with a scripted starter: the channel's identifier comes from the store, the
// program from the registry, and the three arguments reach the starter in one call.
TEST_F(DriverConfigTest, ChannelIsHandedToItsDriversProgram) {
  SetChannel(2, "SIMU", false);
  RegisterDriver("SIMU", "SIMU32.DLL", "/opt/drv/simu");
  ConfigureDriverChannelWith(ctx, 2, starter);
  ASSERT_EQ(starter.starts.size(), 1u);
  EXPECT_EQ(starter.starts[0],
            (std::vector<std::string>{"/opt/drv/simu/SIMU32k.exe", "Anlage1", "Device2"}));
  EXPECT_TRUE(runtime.MessageBoxes().empty());
  // The add-in shares this store object, so a handle it forgot to close would show up here.
  EXPECT_EQ(store->OpenHandleCount(), 0u);
}

// waits is always timeouts + 1 in the rows, because the wait that sees the program end is counted
// too.
struct PollCase {
  const char* name;
  int timeouts;
  std::size_t waits;
};

class WaitingForTheProgram : public DriverConfigTest,
                             public testing::WithParamInterface<PollCase> {};

TEST_P(WaitingForTheProgram, WaitsASecondAtATimeAndLetsTheHostWorkBetween) {
  SetChannel(1, "SIMU", false);
  RegisterDriver("SIMU", "SIMU32.DLL", "/opt/drv/simu");
  starter.timeouts = GetParam().timeouts;
  ConfigureDriverChannelWith(ctx, 1, starter);
  // Parentheses choose the constructor taking a count and a value: waits 4 means four entries of
  // 1000 ms. This pins the number of waits as well as each limit.
  EXPECT_EQ(starter.waits, std::vector<std::chrono::milliseconds>(GetParam().waits,
                                                                  std::chrono::milliseconds(1000)));
  // Equal counts mean that the host gets its turn once for each wait, even when the program ends
  // within the first one.
  EXPECT_EQ(runtime.DoEventsCount(), static_cast<int>(GetParam().waits));
}

INSTANTIATE_TEST_SUITE_P(Durations, WaitingForTheProgram,
                         testing::Values(PollCase{"EndsWithinTheFirstSecond", 0, 1},
                                         PollCase{"RunsThreeAndAHalfSeconds", 3, 4},
                                         PollCase{"RunsAMinute", 60, 61}),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

struct MessageCase {
  std::int32_t lcid;
  const char* text;
  const char* title;
};

// Runs once for each interface language; the identifier SIMU must appear inside the message text.
class ProgramNotStarted : public DriverConfigTest,
                          public testing::WithParamInterface<MessageCase> {};

TEST_P(ProgramNotStarted, IsReportedWithMessage755) {
  ctx.gLCID = GetParam().lcid;
  SetChannel(4, "SIMU", false);
  RegisterDriver("SIMU", "SIMU32.DLL", "/opt/drv/simu");
  starter.startable = false;
  // The answer is queued before the call, since the box is answered while the command is still
  // running; Verify afterwards checks the script.
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  ConfigureDriverChannelWith(ctx, 4, starter);
  runtime.Verify();
  // ASSERT rather than EXPECT, because the next line indexes the first box.
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  const auto& box = runtime.MessageBoxes()[0];
  EXPECT_EQ(box.request.text, GetParam().text);
  EXPECT_EQ(box.title, GetParam().title);
  EXPECT_EQ(box.request.icon, platform::MsgIcon::kExclamation);
  EXPECT_EQ(box.request.buttons, platform::MsgButtons::kOk);
  // A null process from the starter must end the command before any waiting.
  EXPECT_TRUE(starter.waits.empty());
}

// Texts are compared byte for byte, line break \r\n included. \xF6 is a single byte for the o
// umlaut, not UTF-8; the escape ends at the g, which is no hex digit.
INSTANTIATE_TEST_SUITE_P(
    Languages, ProgramNotStarted,
    testing::Values(MessageCase{1031,
                                "Der Treiber 'SIMU' kann nicht konfiguriert werden!\r\n"
                                "M\xF6glicherweise fehlt das Konfigurationsprogramm!",
                                "ZentaroStudio Variableneditor   (Meldung 755)"},
                    MessageCase{1033,
                                "It is not possible to configure the driver 'SIMU'!\r\n"
                                "Maybe the configuration program is missing!",
                                "ZentaroStudio Variable Editor   (Message 755)"}));

// When configured is false no section is written at all, and inactive has no effect.
struct InactiveCase {
  const char* name;
  bool configured;
  bool inactive;
};

class ChannelWithoutActiveIdentifier : public DriverConfigTest,
                                       public testing::WithParamInterface<InactiveCase> {};

// The driver is registered in both rows, so the missing start can only come from the channel and
// not from an unknown driver.
TEST_P(ChannelWithoutActiveIdentifier, StartsNothingAndSaysNothing) {
  RegisterDriver("SIMU", "SIMU32.DLL", "/opt/drv/simu");
  if (GetParam().configured)
    SetChannel(3, "SIMU", false, GetParam().inactive);
  ConfigureDriverChannelWith(ctx, 3, starter);
  EXPECT_TRUE(starter.starts.empty());
  EXPECT_TRUE(runtime.MessageBoxes().empty());
  EXPECT_EQ(store->OpenHandleCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Channels, ChannelWithoutActiveIdentifier,
                         testing::Values(InactiveCase{"SwitchedOff", true, true},
                                         InactiveCase{"NoSection", false, false}),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

}  // namespace
}  // namespace ve::channels::test
