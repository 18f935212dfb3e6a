// Outside programs started by full path with an argument vector, never through a shell, with only
// the standard streams inherited, waited for in steps and always reaped.

#include "platform/host/process_runner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace ve::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// With WNOHANG, waitpid returns 0 while a child still runs and its process id if it ended without
// being reaped. Only a failure with ECHILD means that the process has no children at all, so a
// child started elsewhere in the test process would also make this false.
bool NoChildLeft() {
  int status = 0;
  return waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD;
}

// A script that the test runs as a program (the starter itself never uses a shell): it writes
// its arguments, one a line, and whether descriptor 3 or higher reached it.
class ProcessRunner : public testing::Test {
 protected:
  // The script takes its first argument as the output file and shifts it away, so the rest are the
  // arguments under test. It adds an env line only if VE_PROBE is not empty, and an inherited line
  // only for a descriptor above 2, other than 255, whose link target contains "held".
  ProcessRunner() {
    program_ = folder_ / "probe";
    std::ofstream(program_) << "#!/bin/sh\n"
                               "out=\"$1\"; shift\n"
                               ": > \"$out\"\n"
                               "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out\"; done\n"
                               "[ -n \"$VE_PROBE\" ] && echo \"env $VE_PROBE\" >> \"$out\"\n"
                               "for fd in /proc/$$/fd/*; do\n"
                               "  n=${fd##*/}; [ \"$n\" -gt 2 ] && [ \"$n\" != 255 ] && "
                               "[ -e \"$fd\" ] && readlink \"$fd\" | grep -q held && "
                               "echo inherited >> \"$out\"\n"
                               "done\n"
                               "exit 0\n";
    // The stream above is a temporary object and closes at the end of its statement. Linux refuses
    // to execute a file that is still open for writing, so that has to happen before the start.
    fs::permissions(program_, fs::perms::owner_all);
  }

  // Runs the probe to its end and returns what it wrote.
  std::string Run(const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment = {}) {
    std::vector<std::string> argv{program_.string(), (folder_ / "out.txt").string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    SystemProgramStarter starter;
    std::unique_ptr<ChildProcess> child = starter.Start(argv, environment);
    EXPECT_NE(child, nullptr);
    if (child == nullptr)
      return {};
    int steps = 0;
    WaitUntilEnded(*child, 50ms, [&steps] { ++steps; });
    // Even a program that ends quickly must give the caller at least one step.
    EXPECT_GE(steps, 1);
    return test::ReadBytes(folder_ / "out.txt");
  }

  test::TempFolder folder_;
  fs::path program_;
};

// A shell on the way would split "a b", run what follows the semicolon and expand $HOME. The empty
// argument must arrive as well, which is why the expected text ends in two line ends.
TEST_F(ProcessRunner, EachArgumentReachesTheProgramAsItIs) {
  EXPECT_EQ(Run({"a b", "\"q\"; rm -rf x", "$HOME", ""}), "a b\n\"q\"; rm -rf x\n$HOME\n\n");
  EXPECT_TRUE(NoChildLeft());
}

TEST_F(ProcessRunner, TheGivenVariablesReplaceTheCallersOfTheSameName) {
  setenv("VE_PROBE", "alt", 1);
  EXPECT_EQ(Run({"a"}), "a\nenv alt\n");
  // The passed value wins over the one set in the calling process, and its semicolon arrives as
  // plain text.
  EXPECT_EQ(Run({"a"}, {"VE_PROBE=neu; x"}), "a\nenv neu; x\n");
  unsetenv("VE_PROBE");
  EXPECT_EQ(Run({"a"}), "a\n");
}

TEST_F(ProcessRunner, OnlyTheStandardStreamsAreInherited) {
  // Opened without O_CLOEXEC, so it would pass to the child unless the starter prevents that. The
  // file name is the word the script searches for.
  const int held = open((folder_ / "held").c_str(), O_CREAT | O_RDWR, 0600);
  ASSERT_GE(held, 3);
  const std::string written = Run({"x"});
  close(held);
  EXPECT_EQ(written, "x\n");
}

TEST_F(ProcessRunner, ARunningProgramIsEndedAndReapedWhenItsHandleGoes) {
  SystemProgramStarter starter;
  std::unique_ptr<ChildProcess> child = starter.Start({"/bin/sleep", "30"});
  ASSERT_NE(child, nullptr);
  // The program sleeps for 30 seconds, so a wait of 10 ms must run out and report that it has not
  // ended.
  EXPECT_FALSE(child->WaitFor(10ms));
  // Destroying the handle has to end the program and collect it too; killing alone would leave a
  // zombie that NoChildLeft notices.
  child.reset();
  EXPECT_TRUE(NoChildLeft());
}

TEST_F(ProcessRunner, AnEndedProgramStaysEnded) {
  SystemProgramStarter starter;
  std::unique_ptr<ChildProcess> child = starter.Start({"/bin/true"});
  ASSERT_NE(child, nullptr);
  WaitUntilEnded(*child, 20ms, nullptr);
  // The child is already reaped, so this answer must come from a remembered state, as a process
  // can be waited for only once. The null callback above shows that the steps are optional.
  EXPECT_TRUE(child->WaitFor(0ms));
  EXPECT_TRUE(NoChildLeft());
}

TEST_F(ProcessRunner, OnlyAbsolutePathsOfExecutableRegularFilesAreStarted) {
  const fs::path plain = folder_ / "plain.txt";
  std::ofstream(plain) << "x";
  struct Case {
    std::string path;
    bool executable;
  };
  // The folder carries an execute bit but is no regular file, and plain.txt is a regular file
  // without that bit. Relative names fail whatever they point to, since no search path is used.
  const Case cases[] = {
      {program_.string(), true},
      {program_.filename().string(), false},
      {"", false},
      {folder_.path().string(), false},
      {plain.string(), false},
      {(folder_ / "missing").string(), false},
      {"probe", false},
      {"./probe", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsExecutableProgram(c.path), c.executable) << c.path;
  SystemProgramStarter starter;
  // A refused start gives a null handle and not an exception, also for an empty argument vector,
  // so callers must check the pointer.
  EXPECT_EQ(starter.Start({}), nullptr);
  EXPECT_EQ(starter.Start({plain.string()}), nullptr);
  EXPECT_EQ(starter.Start({"probe"}), nullptr);
}

}  // namespace
}  // namespace ve::platform
