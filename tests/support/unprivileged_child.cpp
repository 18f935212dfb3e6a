/*
 * Runs a test body in a forked child that first gives up root if it has it. The child reports
 * through its exit status, which the parent waits for and turns into a ChildRun. A child that
 * could not drop root counts as not run, not as failed.
 */
#include "support/unprivileged_child.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>

namespace ve::test {

namespace {

constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kRaised = 2;
constexpr int kCannotDrop = 3;

bool DropRoot(uid_t uid, gid_t gid) {
  // Groups go before the user id, since setuid takes away the right to change them. The last call
  // must fail: it proves that root cannot be regained.
  return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 &&
         ::geteuid() == uid && ::setuid(0) != 0;
}

}  // namespace

ChildRun RunUnprivileged(const std::function<void()>& body) {
  ChildRun run;
  uid_t uid = ::geteuid();
  gid_t gid = ::getegid();
  if (uid == 0) {
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr || nobody->pw_uid == 0) {
      run.not_run = "runs as root and there is no user \"nobody\" to drop to";
      return run;
    }
    uid = nobody->pw_uid;
    gid = nobody->pw_gid;
  }
  // Text still buffered at the fork would be printed by both processes.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = ::fork();
  if (child < 0) {
    run.not_run = "cannot fork";
    return run;
  }
  if (child == 0) {
    if (::geteuid() == 0 && !DropRoot(uid, gid))
      ::_exit(kCannotDrop);
    int status = kPassed;
    try {
      body();
      if (testing::Test::HasFailure())
        status = kFailed;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "unprivileged child raised: %s\n", error.what());
      status = kRaised;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(status);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrop) {
    run.not_run = "runs as root and may not drop to the user \"nobody\"";
    return run;
  }
  run.passed = WIFEXITED(status) && WEXITSTATUS(status) == kPassed;
  return run;
}

}  // namespace ve::test
