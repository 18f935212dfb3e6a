/*
 * Tests writing a file through a temporary one that then takes the target's place, so that a
 * failure leaves the old content. ReplaceFileAtomically returns 0 or an errno value, while
 * WriteFileAtomically throws a PlatformError. The tests work in a TempFolder of their own, and
 * several list it afterwards with Names, which would also show a temporary file left behind.
 * RemoveStaleTempFiles clears what ended processes left.
 */
#include "platform/host/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/error.h"
#include "temp_folder.h"

namespace ve::platform {
namespace {

namespace fs = std::filesystem;

// The writer owns its copy of the text, so it does not depend on the caller's string staying
// alive.
ContentWriter Bytes(std::string text) {
  return [text = std::move(text)](int fd) { return WriteAllBytes(fd, text); };
}

// Keeps the permission bits and drops the file type; links are followed, and 0 is returned if stat
// fails.
mode_t Mode(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // directory_iterator gives no fixed order, so the names are sorted to be comparable.
  std::sort(names.begin(), names.end());
  return names;
}

// A process id that runs no more: a child that has ended and was reaped.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  // _exit ends the child at once, without running exit handlers or flushing buffers copied from
  // the test program.
  if (child == 0)
    ::_exit(0);
  // Until waitpid reaps it, the ended child would still hold its process id.
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST(ReplaceFileAtomically, ANewFileFollowsTheUmaskAndAnExistingOneKeepsItsMode) {
  test::TempFolder folder;
  // With mask 022 the requested 0666 becomes 0644. The mask belongs to the whole process, so it is
  // put back right after the call.
  const mode_t old_mask = ::umask(022);
  EXPECT_EQ(ReplaceFileAtomically(folder / "neu.dxt", Bytes("a"), {0666, false}), 0);
  ::umask(old_mask);
  EXPECT_EQ(Mode(folder / "neu.dxt"), 0644u);

  test::WriteBytes(folder / "alt.dxt", "old");
  ASSERT_EQ(::chmod((folder / "alt.dxt").c_str(), 0640), 0);
  // The file exists with mode 0640, so the 0600 asked for is not used.
  EXPECT_EQ(ReplaceFileAtomically(folder / "alt.dxt", Bytes("new"), {0600, false}), 0);
  EXPECT_EQ(test::ReadBytes(folder / "alt.dxt"), "new");
  EXPECT_EQ(Mode(folder / "alt.dxt"), 0640u);
  EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"alt.dxt", "neu.dxt"}));
}

TEST(ReplaceFileAtomically, AChainOfLinksIsFollowedAndEveryLinkStays) {
  test::TempFolder folder;
  fs::create_directories(folder / "a" / "b");
  test::WriteBytes(folder / "a" / "b" / "ziel.dxt", "old");
  // A relative link counts from its own folder, so this one leads from a to a/b/ziel.dxt.
  fs::create_symlink("b/ziel.dxt", folder / "a" / "mitte.dxt");
  fs::create_symlink("a/mitte.dxt", folder / "Anlage.dxt");
  EXPECT_EQ(ResolvedWriteTarget(folder / "Anlage.dxt"), folder / "a" / "b" / "ziel.dxt");
  EXPECT_EQ(ReplaceFileAtomically(folder / "Anlage.dxt", Bytes("new")), 0);
  EXPECT_TRUE(fs::is_symlink(folder / "Anlage.dxt"));
  EXPECT_TRUE(fs::is_symlink(folder / "a" / "mitte.dxt"));
  EXPECT_EQ(test::ReadBytes(folder / "a" / "b" / "ziel.dxt"), "new");
  EXPECT_EQ(Names(folder / "a" / "b"), std::vector<std::string>{"ziel.dxt"});
}

TEST(ReplaceFileAtomically, FailuresLeaveTheTargetAndNoTemporaryFile) {
  test::TempFolder folder;
  fs::create_directories(folder / "ordner.dxt");
  EXPECT_EQ(ReplaceFileAtomically(folder / "ordner.dxt", Bytes("x")), EISDIR);
  // With false a missing folder is an error and is not created; the default creates it.
  EXPECT_EQ(ReplaceFileAtomically(folder / "fehlt" / "a.dxt", Bytes("x"), {0666, false}), ENOENT);
  EXPECT_FALSE(fs::exists(folder / "fehlt"));

  test::WriteBytes(folder / "alt.dxt", "old");
  // Cleared so that ENOSPC can only come from the writer, which reports failure by returning false
  // with errno set.
  errno = 0;
  const int error = ReplaceFileAtomically(folder / "alt.dxt", [](int) {
    errno = ENOSPC;
    return false;
  });
  EXPECT_EQ(error, ENOSPC);
  EXPECT_EQ(test::ReadBytes(folder / "alt.dxt"), "old");
  EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"alt.dxt", "ordner.dxt"}));
}

TEST(ReplaceFileAtomically, AMissingFolderIsMadeWhenAsked) {
  test::TempFolder folder;
  EXPECT_EQ(ReplaceFileAtomically(folder / "neu" / "a.reg", Bytes("x")), 0);
  EXPECT_EQ(Mode(folder / "neu"), 0700u);
  EXPECT_EQ(test::ReadBytes(folder / "neu" / "a.reg"), "x");
}

TEST(RemoveStaleTempFiles, RemovesOnlyTheTargetsFilesOfEndedProcesses) {
  test::TempFolder folder;
  // The file names carry the process id of their writer; a file is stale only once that process
  // has ended.
  const std::string dead = std::to_string(EndedProcess());
  const std::string self = std::to_string(::getpid());
  const std::vector<std::string> stale = {
      ".Anlage.dxt.tmp-" + dead + "-0", ".Anlage.dxt.tmp-" + dead + "-17",
      "Anlage.dxt.~" + dead + "-0",       // a save of an earlier version
      ".Anlage.dxt.copy-" + dead + "-2",  // a copy of an earlier version
  };
  // Process 1 runs as long as the system does, so names with it stand for a live writer.
  const std::vector<std::string> kept = {
      "Anlage.dxt",
      ".Anlage.dxt.tmp-1-0",               // a running process
      ".Anlage.dxt.tmp-" + self + "-3",    // this process, maybe still writing
      ".Anlage.dxt.kept-" + dead + "-0",   // another kind of file
      ".Anlage.dxt.tmp-" + dead + "-x",    // not our name
      ".Anlage.dxt.tmp--0",                // no process
      ".Andere.dxt.tmp-" + dead + "-0",    // another document
      ".Anlage.dxt.tmp-" + dead + "-0.x",  // not our name
      "Anlage.dxt.~1-0",                   // an earlier version's save, still running
      ".Anlage.dxt.copy-" + dead + "-x",   // not our name
  };
  for (const std::string& name : stale)
    test::WriteBytes(folder / name, "x");
  for (const std::string& name : kept)
    test::WriteBytes(folder / name, "x");
  RemoveStaleTempFiles(folder / "Anlage.dxt");
  // Names returns a sorted list, so the expected names are sorted too.
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(folder.path()), expected);
}

TEST(WriteFileAtomically, RaisesAnErrorNamingThePath) {
  test::TempFolder folder;
  fs::create_directories(folder / "ordner");
  try {
    WriteFileAtomically(folder / "ordner", "x");
    // Reached only if nothing was thrown; the catch is there to look at the message.
    ADD_FAILURE() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_NE(std::string(error.what()).find((folder / "ordner").string()), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace ve::platform
