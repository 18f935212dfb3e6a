#ifdef VE_HAVE_APP

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/display_check.h"
#include "platform/host/host_paths.h"
#include "support/unprivileged_child.h"

namespace ve::test {
namespace {

struct ProgramRun {
  int status = -1;
  std::string errors;
};

// Starts the desktop program with only the given environment and collects what it says on its
// error stream.
ProgramRun RunProgram(std::vector<std::string> environment) {
  ProgramRun run;
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0)
    return run;
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipe_fds[1], STDERR_FILENO);
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
    std::vector<char*> env;
    for (std::string& entry : environment)
      env.push_back(entry.data());
    env.push_back(nullptr);
    char program[] = VE_PROGRAM;
    char* argv[] = {program, nullptr};
    ::execve(program, argv, env.data());
    ::_exit(127);
  }
  ::close(pipe_fds[1]);
  char buffer[4096];
  ssize_t got = 0;
  while ((got = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0)
    run.errors.append(buffer, static_cast<std::size_t>(got));
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The user "nobody" has no home folder that exists; the program must say so rather than build
// paths from nothing.
TEST(NoHome, WithoutAnyHomeFolderTheProgramSaysSoAndEndsWithAnError) {
  // A build below a folder only its owner may enter (root's home, say) cannot be started as
  // another user; that says nothing about the program.
  const ChildRun reach = RunUnprivileged([] {
    if (::access(VE_PROGRAM, X_OK) != 0)
      throw std::runtime_error("cannot run " VE_PROGRAM);
  });
  if (!reach.not_run.empty()) {
    GTEST_SKIP() << reach.not_run;
  }
  if (!reach.passed) {
    GTEST_SKIP() << "an unprivileged user may not run " VE_PROGRAM " from where it was built";
  }
  const ChildRun child = RunUnprivileged([] {
    ::unsetenv("HOME");
    if (!platform::HomeFolder().empty()) {
      ADD_FAILURE() << "this user has a home folder: " << platform::HomeFolder();
      return;
    }
    const ProgramRun run = RunProgram({"QT_QPA_PLATFORM=offscreen"});
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.errors, app::NoHomeMessage());
  });
  if (!child.not_run.empty()) {
    GTEST_SKIP() << child.not_run;
  }
  EXPECT_TRUE(child.passed) << "see the child's failures above";
}

TEST(NoHome, HomeComesFromThePasswordDatabaseWhenHomeIsUnset) {
  const char* saved = ::getenv("HOME");
  const std::string home = saved != nullptr ? saved : "";
  ::unsetenv("HOME");
  const std::filesystem::path from_database = platform::HomeFolder();
  ::setenv("HOME", home.c_str(), 1);
  const passwd* entry = ::getpwuid(::getuid());
  const bool has_home =
      entry != nullptr && entry->pw_dir != nullptr && std::filesystem::is_directory(entry->pw_dir);
  EXPECT_EQ(from_database,
            has_home ? std::filesystem::path(entry->pw_dir) : std::filesystem::path());
  EXPECT_EQ(platform::HomeFolder(), std::filesystem::path(home));
}

}  // namespace
}  // namespace ve::test

#endif  // VE_HAVE_APP
