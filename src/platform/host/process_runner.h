#pragma once

// Starting an outside program and waiting for it to end, in steps, so that the caller can let
// the host handle its window messages between the steps.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ve::platform {

// A started program. Destroying it while the program still runs ends the program and reaps it,
// so no child is ever left behind.
class ChildProcess {
 public:
  virtual ~ChildProcess() = default;
  // Waits at most `limit` for the program to end; true once it has ended (it is reaped then).
  virtual bool WaitFor(std::chrono::milliseconds limit) = 0;
};

// Starts programs by full path with an argument vector (the first element is the program's
// path), never through a shell, with only the standard streams inherited.
class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // The started program, or nullptr when it could not be started. `environment` holds
  // "NAME=value" entries that the program sees in place of (or beside) the caller's variables.
  virtual std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& arguments,
                                              const std::vector<std::string>& environment) = 0;
  std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& arguments) {
    return Start(arguments, {});
  }
};

// The operating system's processes. A program is started only when arguments[0] is an absolute
// path to an existing regular file that the user may execute.
class SystemProgramStarter : public ProgramStarter {
 public:
  using ProgramStarter::Start;
  std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& arguments,
                                      const std::vector<std::string>& environment) override;
};

// Waits for the program to end in steps of `step`, calling between_steps after each step (the
// host lets its window messages through there); returns once the program has ended.
void WaitUntilEnded(ChildProcess& program, std::chrono::milliseconds step,
                    const std::function<void()>& between_steps);

// True when the path is absolute and names an existing regular file the user may execute.
bool IsExecutableProgram(const std::string& path);

}  // namespace ve::platform
