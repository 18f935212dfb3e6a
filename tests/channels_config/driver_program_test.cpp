// The driver's configuration program started for real: the stand-in program of components/,
// placed where the installed drivers' key says.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "channels/channel_configuration.h"
#include "channels/config_programs.h"
#include "config_fixture.h"
#include "platform/host/native_path.h"

namespace ve::channels::test {
namespace {

namespace fs = std::filesystem;

class DriverProgramTest : public ConfigFixture {
 protected:
  DriverProgramTest() {
    journal_ = Root() / "journal.txt";
    // The path travels in the environment, which the started program inherits, so it must be set
    // before the start. The file itself is not created here: no program run means no lines.
    setenv("VE_DRIVER_CONFIG_JOURNAL", journal_.c_str(), 1);
    unsetenv("VE_DRIVER_CONFIG_EXIT");
  }
  ~DriverProgramTest() override {
    // The environment belongs to the whole test process, so later tests would see these values.
    unsetenv("VE_DRIVER_CONFIG_JOURNAL");
    unsetenv("VE_DRIVER_CONFIG_EXIT");
  }

  // <root>/Drv/Simu/SIMU32k.exe, a copy of the stand-in, registered as driver SIMU.
  fs::path InstallDriver() {
    const fs::path folder = Root() / "Drv" / "Simu";
    fs::create_directories(folder);
    const fs::path program = folder / "SIMU32k.exe";
    // EXPECT, because ASSERT needs a function returning void. The streamed path tells which file
    // is missing from the build.
    EXPECT_TRUE(fs::exists(StandInProgram())) << StandInProgram();
    fs::copy_file(StandInProgram(), program);
    // The registered name SIMU32.DLL leads to SIMU32k.exe, the file name used for the copy above.
    // The folder is converted from its native form for the registry.
    RegisterDriver("SIMU", "SIMU32.DLL", platform::FromNativePath(folder));
    return program;
  }

  // With WNOHANG waitpid returns 0 while a child still runs and its id when it has ended unreaped.
  // Only -1 with ECHILD proves that this process has no child at all, running or zombie.
  static bool NoChildLeft() {
    int status = 0;
    return waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD;
  }

  fs::path journal_;
};

TEST_F(DriverProgramTest, ProgramRunsWithTheProjectAndTheSectionAndIsReaped) {
  const fs::path program = InstallDriver();
  ctx.gsProjektName = "Anlage \"1\"; x";
  // Written by hand because SetChannel writes to the project Anlage1, while the add-in opens the
  // one named in gsProjektName.
  const std::int32_t handle = store->Open(ctx.gsProjektName);
  store->Write(handle, "Device2", "ProgID", platform::Variant("SIMU"));
  store->Close(handle);
  // A descriptor the add-in holds open without close-on-exec does not reach the program.
  const int held = open("/dev/null", O_RDONLY);
  // Numbers 0 to 2 are the standard streams, which a program may rightly inherit, so the check
  // needs a higher one.
  ASSERT_GE(held, 3);

  ConfigureDriverChannel(ctx, 2);
  close(held);

  // The comparison is exact: one line for each argument, the program's own path first, and any
  // further line in the journal would fail it.
  EXPECT_EQ(Lines(journal_), (std::vector<std::string>{"arg " + program.string(),
                                                       "arg Anlage \"1\"; x", "arg Device2"}));
  EXPECT_TRUE(runtime.MessageBoxes().empty());
  EXPECT_GE(runtime.DoEventsCount(), 1);
  EXPECT_TRUE(NoChildLeft());
}

TEST_F(DriverProgramTest, ExitCodeOfTheProgramIsNotLookedAt) {
  InstallDriver();
  SetChannel(1, "SIMU", false);
  // The start succeeded, so even exit code 3 must bring no message box; message 755 is for
  // programs that could not be started.
  setenv("VE_DRIVER_CONFIG_EXIT", "3", 1);
  ConfigureDriverChannel(ctx, 1);
  EXPECT_EQ(Lines(journal_).size(), 3u);
  EXPECT_TRUE(runtime.MessageBoxes().empty());
  EXPECT_TRUE(NoChildLeft());
}

// Chosen again while its program runs, the channel's command starts no second program; the
// studio's shut-down waits for the program's end.
TEST_F(DriverProgramTest, WhileTheProgramRunsTheCommandDoesNotStartItAgain) {
  InstallDriver();
  SetChannel(2, "SIMU", false);
  bool waiting = false;
  bool shut_down = false;
  bool shut_down_during_wait = false;
  // Runs inside the outer command's wait, so the nested call below meets a program that has been
  // started and not yet seen to end.
  runtime.DuringDoEvents([&] {
    waiting = runtime.Waiting();
    ConfigureDriverChannel(ctx, 2);
    // Registered during the wait but expected to run only after it, which is why the callback
    // notes Waiting() at that moment.
    runtime.AfterWaits([&] {
      shut_down = true;
      shut_down_during_wait = runtime.Waiting();
    });
  });
  ConfigureDriverChannel(ctx, 2);
  EXPECT_TRUE(waiting);
  EXPECT_TRUE(shut_down);
  EXPECT_FALSE(shut_down_during_wait);
  EXPECT_FALSE(runtime.Waiting());
  // One run journals three arguments; a second start would have made six lines.
  EXPECT_EQ(Lines(journal_).size(), 3u);
  EXPECT_TRUE(NoChildLeft());
  runtime.Verify();
}

// What a test spoils of an installed driver.
struct Installed {
  platform::FileRegistry& registry;
  fs::path program;
  fs::path root;
};

// spoil runs after a complete installation, so each row differs from a working driver in one
// respect only.
struct RefusedCase {
  const char* name;
  std::function<void(const Installed&)> spoil;
};

class ProgramRefused : public DriverProgramTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(ProgramRefused, IsNotStartedAndReportedWithMessage755) {
  const fs::path program = InstallDriver();
  SetChannel(2, "SIMU", false);
  // The RelativeFolder row changes the current folder, which is shared by the whole process.
  const fs::path former_folder = fs::current_path();
  GetParam().spoil(Installed{Registry(), program, Root()});
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  ConfigureDriverChannel(ctx, 2);
  // Restored before the first ASSERT, which could leave the test early, and before the fixture
  // removes the folder.
  fs::current_path(former_folder);
  runtime.Verify();
  // No journal means that the program never ran, as opposed to having run and failed.
  EXPECT_TRUE(Lines(journal_).empty());
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  EXPECT_EQ(runtime.MessageBoxes()[0].title, "ZentaroStudio Variableneditor   (Meldung 755)");
  EXPECT_NE(runtime.MessageBoxes()[0].request.text.find("'SIMU'"), std::string::npos);
  EXPECT_TRUE(NoChildLeft());
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramRefused,
    testing::Values(RefusedCase{"SubkeyMissing",
                                [](const Installed& installed) {
                                  installed.registry.DeleteKey(
                                      platform::kHkeyLocalMachine,
                                      std::string(kInstalledDriversKey) + "\\SIMU");
                                }},
                    RefusedCase{"ProgramMissing",
                                [](const Installed& installed) { fs::remove(installed.program); }},
                    RefusedCase{"NotExecutable",
                                [](const Installed& installed) {
                                  // Leaves mode 0600: the file exists and is readable, but nobody
                                  // may execute it.
                                  fs::permissions(installed.program,
                                                  fs::perms::owner_read | fs::perms::owner_write);
                                }},
                    RefusedCase{"Folder",
                                [](const Installed& installed) {
                                  // A folder usually carries execute bits too, so a check of
                                  // existence and permission alone would let it pass.
                                  fs::remove(installed.program);
                                  fs::create_directory(installed.program);
                                }},
                    // The program exists below the current folder, but a folder given relative to
                    // it is not taken: programs are started by full path only.
                    RefusedCase{"RelativeFolder",
                                [](const Installed& installed) {
                                  // Overwrites the full path InstallDriver registered; joined to
                                  // the current folder it names the very same program.
                                  installed.registry.WriteValue(
                                      platform::kHkeyLocalMachine,
                                      std::string(kInstalledDriversKey) + "\\SIMU",
                                      platform::Variant("Path"), platform::Variant("Drv/Simu"),
                                      platform::kRegSz);
                                  fs::current_path(installed.root);
                                }}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

}  // namespace
}  // namespace ve::channels::test
