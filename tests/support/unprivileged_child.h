#pragma once

#include <functional>
#include <string>

namespace ve::test {

// Outcome of RunUnprivileged.
struct ChildRun {
  // Why the body could not run (empty when it ran).
  std::string not_run;
  // The body ran, raised nothing and no assertion in it failed.
  bool passed = false;
};

// Runs body in a forked child process as a user without root rights: the calling user when
// that is not root, else "nobody". Rights checks that root passes by (a read-only file or
// folder) then hold, as for any user. The body's assertion failures are printed by the child
// and make it fail; files it leaves behind belong to that user.
ChildRun RunUnprivileged(const std::function<void()>& body);

}  // namespace ve::test
