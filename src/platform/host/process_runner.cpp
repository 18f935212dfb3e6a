#include "platform/host/process_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

extern char** environ;

namespace ve::platform {

namespace {

// The lowest descriptor that the child closes: everything above the standard streams.
constexpr int kFirstClosedDescriptor = 3;

class SystemChildProcess : public ChildProcess {
 public:
  SystemChildProcess(pid_t pid, int pid_fd) : pid_(pid), pid_fd_(pid_fd) {}
  ~SystemChildProcess() override {
    if (!reaped_) {
      kill(pid_, SIGKILL);
      Reap(0);
    }
    if (pid_fd_ >= 0) {
      close(pid_fd_);
    }
  }
  SystemChildProcess(const SystemChildProcess&) = delete;
  SystemChildProcess& operator=(const SystemChildProcess&) = delete;

  bool WaitFor(std::chrono::milliseconds limit) override {
    if (reaped_) {
      return true;
    }
    if (pid_fd_ >= 0) {
      pollfd watched{pid_fd_, POLLIN, 0};
      const int ready = poll(&watched, 1, static_cast<int>(limit.count()));
      if (ready == 0) {
        return false;
      }
      // Ready (or interrupted): the non-blocking reap below says whether the program ended.
      return Reap(WNOHANG);
    }
    // No process descriptor on this kernel: look in steps of a few milliseconds.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!Reap(WNOHANG)) {
      if (std::chrono::steady_clock::now() >= deadline) {
        return false;
      }
      usleep(5000);
    }
    return true;
  }

 private:
  bool Reap(int options) {
    int status = 0;
    pid_t result = 0;
    do {
      result = waitpid(pid_, &status, options);
    } while (result < 0 && errno == EINTR);
    if (result == pid_ || (result < 0 && errno == ECHILD)) {
      reaped_ = true;
    }
    return reaped_;
  }

  pid_t pid_;
  int pid_fd_;
  bool reaped_ = false;
};

// The caller's environment with the entries of `changes` in place of its variables of the
// same names.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> result;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string_view variable(*entry);
    const std::string_view name = variable.substr(0, variable.find('='));
    bool changed = false;
    for (const std::string& change : changes) {
      changed = changed || std::string_view(change).substr(0, change.find('=')) == name;
    }
    if (!changed) {
      result.emplace_back(variable);
    }
  }
  result.insert(result.end(), changes.begin(), changes.end());
  return result;
}

std::vector<char*> PointersOf(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (const std::string& text : texts) {
    pointers.push_back(const_cast<char*>(text.c_str()));
  }
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

void WaitUntilEnded(ChildProcess& program, std::chrono::milliseconds step,
                    const std::function<void()>& between_steps) {
  bool ended = false;
  do {
    ended = program.WaitFor(step);
    if (between_steps) {
      between_steps();
    }
  } while (!ended);
}

bool IsExecutableProgram(const std::string& path) {
  if (path.empty() || path.front() != '/') {
    return false;
  }
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::unique_ptr<ChildProcess> SystemProgramStarter::Start(
    const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
  if (arguments.empty() || !IsExecutableProgram(arguments.front())) {
    return nullptr;
  }
  std::vector<char*> argv = PointersOf(arguments);
  const std::vector<std::string> variables = ChildEnvironment(environment);
  std::vector<char*> envp = PointersOf(variables);

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) {
    return nullptr;
  }
  pid_t pid = 0;
  // Without the closing of the other descriptors the program is not started at all.
  const int spawned =
      posix_spawn_file_actions_addclosefrom_np(&actions, kFirstClosedDescriptor) != 0
          ? -1
          : posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    return nullptr;
  }
  // The child is not reaped before we wait for it, so its id cannot be reused meanwhile.
  const int pid_fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  return std::make_unique<SystemChildProcess>(pid, pid_fd);
}

}  // namespace ve::platform
