/*
 * Replaces files as a whole, reads them up to a size limit and keeps two writers of one folder
 * apart with a lock. ReplaceFileAtomically resolves links, clears out leftovers, lets the caller's
 * writer fill a temporary file beside the target, then flushes and renames it. WriteFileAtomically
 * wraps it and turns the errno into a PlatformError. Neither of them takes the lock, so a caller
 * that reads, changes and writes back must hold a FolderLock across all three steps.
 */
#include "platform/host/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <system_error>

#include "platform/error.h"
#include "platform/host/native_path.h"

namespace ve::platform {

namespace {

[[noreturn]] void RaiseForErrno(int error, const std::filesystem::path& path) {
  int number = ErrorNumberForErrno(error);
  throw PlatformError(number, StandardErrorDescription(number) + " (" + FromNativePath(path) + ")");
}

constexpr std::string_view kTempTag = "tmp";
// Longer chains are taken for loops, as the system does.
constexpr int kMaxLinkDepth = 40;
// Bounds the search for a free temporary name; when it is used up, ReplaceFileAtomically returns
// EEXIST.
constexpr int kMaxNameAttempts = 100;

// The process id in "<pid>-<n>", or 0.
pid_t ProcessOfNumberedName(std::string_view rest) {
  // "412-7" gives 412, while "-7", "412-", "412-7a" and "x12-7" give 0. The strict form keeps
  // RemoveStaleTempFiles away from files that merely start like a temporary one.
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size())
    return 0;
  for (char c : rest.substr(dash + 1)) {
    if (c < '0' || c > '9')
      return 0;
  }
  long pid = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
  if (error != std::errc() || end != rest.data() + dash || pid <= 0)
    return 0;
  return static_cast<pid_t>(pid);
}

// The process id of a temporary file of `file_name`, or 0: ".<name>.tmp-<pid>-<n>", and the
// names earlier versions wrote for a save ("<name>.~<pid>-<n>") and a copy
// (".<name>.copy-<pid>-<n>"), which stored projects may still hold.
pid_t TempFileProcess(std::string_view entry, std::string_view file_name) {
  const std::string name(file_name);
  for (const std::string& prefix :
       {"." + name + "." + std::string(kTempTag) + "-", name + ".~", "." + name + ".copy-"}) {
    // For the file "a.json" the entry ".a.json.tmp-412-7" leaves "412-7" after the prefix and
    // gives 412. An entry that is just the prefix, with nothing after it, does not match.
    if (entry.size() > prefix.size() && entry.substr(0, prefix.size()) == prefix)
      return ProcessOfNumberedName(entry.substr(prefix.size()));
  }
  return 0;
}

// Signal 0 delivers nothing and just checks that the process exists. Errors other than ESRCH count
// as running, so in doubt a temporary file is kept.
bool ProcessRuns(pid_t pid) {
  // EPERM: it runs, under another user.
  return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// Gives no result, because by now the rename has taken effect and the caller could not undo it.
void FlushFolder(const std::filesystem::path& folder) {
  int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd >= 0) {
    ::fsync(folder_fd);
    ::close(folder_fd);
  }
}

}  // namespace

int ErrorNumberForErrno(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
      return errors::kPermissionDenied;
    case ENOENT:
    case ENOTDIR:
      return errors::kPathNotFound;
    case EEXIST:
      return errors::kFileAlreadyExists;
    default:
      return errors::kPathFileAccess;
  }
}

FileContent ReadWholeFile(const std::filesystem::path& path, std::size_t max_size) {
  FileContent content;
  // Without O_NONBLOCK a pipe at the path would hold the open until a writer comes.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // Nothing is at the path only for these two errors. Any other, such as a missing right,
    // reports a file that exists but is not readable, so that a caller does not take it for a new
    // one.
    content.exists = errno != ENOENT && errno != ENOTDIR;
    return content;
  }
  content.exists = true;
  struct stat info {};
  // Only a regular file holds content; a folder, a pipe or a device at the path does not.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::size_t>(info.st_size) > max_size) {
    ::close(fd);
    return content;
  }
  std::string bytes;
  // The size from fstat is just a hint for the reservation; the loop reads until end of file.
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  bool ok = true;
  while (true) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR)
        continue;
      ok = false;
      break;
    }
    if (got == 0)
      break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    // Checked again here because the file may have grown since fstat.
    if (bytes.size() > max_size) {
      ok = false;
      break;
    }
  }
  ::close(fd);
  // Bytes read before an error or past the limit are dropped, so a caller gets the whole content
  // or none.
  if (ok) {
    content.readable = true;
    content.bytes = std::move(bytes);
  }
  return content;
}

void EnsurePrivateFolder(const std::filesystem::path& folder) {
  if (folder.empty()) {
    throw PlatformError(errors::kPathNotFound,
                        StandardErrorDescription(errors::kPathNotFound) + " (no home folder)");
  }
  std::error_code error;
  if (std::filesystem::is_directory(folder, error))
    return;
  if (folder.has_parent_path()) {
    // The parents get the default mode, and only the last level gets 0700 below. An error here is
    // not looked at, since mkdir then fails and reports its own.
    std::filesystem::create_directories(folder.parent_path(), error);
  }
  // EEXIST passes because another process may have created the folder since the check above. The
  // test after it catches something other than a folder at that path.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    RaiseForErrno(errno, folder);
  if (!std::filesystem::is_directory(folder, error))
    RaiseForErrno(ENOTDIR, folder);
}

std::filesystem::path SiblingTempPath(const std::filesystem::path& target, std::string_view tag) {
  // Atomic, so that threads writing the same target draw different numbers; the process id keeps
  // processes apart. Process 412 asking first for "/d/a.json" with the tag "tmp" gets
  // "/d/.a.json.tmp-412-0".
  static std::atomic<unsigned> counter{0};
  std::string name = ".";
  name += target.filename().string();
  name += '.';
  name += tag;
  name += '-';
  name += std::to_string(::getpid());
  name += '-';
  name += std::to_string(counter.fetch_add(1));
  return target.parent_path() / name;
}

bool WriteAllBytes(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    // A write may take fewer bytes than offered; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::filesystem::path ResolvedWriteTarget(const std::filesystem::path& path) {
  std::filesystem::path current = path;
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    std::error_code error;
    // symlink_status looks at the link itself, not at what it points to. A path with nothing there
    // is no link either and is returned, which lets a write through a dangling link create its
    // target.
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, error)))
      return current;
    std::filesystem::path link = std::filesystem::read_symlink(current, error);
    if (error)
      return current;
    // With "/d/a" linked to "b/c" the next step looks at "/d/b/c". An absolute link replaces the
    // path as it is.
    current = link.is_absolute() ? link : current.parent_path() / link;
  }
  return current;
}

void RemoveStaleTempFiles(const std::filesystem::path& target) {
  const std::string file_name = target.filename().string();
  if (file_name.empty())
    return;
  std::filesystem::path folder = target.parent_path();
  if (folder.empty())
    folder = ".";
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error)
    return;
  const pid_t self = ::getpid();
  for (auto it = entries; it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (error)
      return;
    const std::filesystem::path& path = it->path();
    const pid_t pid = TempFileProcess(path.filename().string(), file_name);
    // Files of this process are passed over, since another thread may be writing one right now.
    if (pid == 0 || pid == self || ProcessRuns(pid))
      continue;
    std::error_code ignored;
    // Checked without following links, so a folder or a symbolic link that happens to have such a
    // name stays.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ignored)))
      std::filesystem::remove(path, ignored);
  }
}

int ReplaceFileAtomically(const std::filesystem::path& path, const ContentWriter& write,
                          const AtomicWriteOptions& options) {
  if (path.empty() || path.filename().empty())
    return ENOENT;
  // Everything below works on the resolved path. Renaming over the link would replace the link
  // itself, and the temporary file must lie in the real file's folder because rename does not
  // cross file systems.
  const std::filesystem::path target = ResolvedWriteTarget(path);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty())
    folder = ".";
  if (options.create_folder) {
    try {
      EnsurePrivateFolder(folder);
    } catch (const std::exception&) {
      return ENOENT;
    }
  }
  RemoveStaleTempFiles(target);

  struct stat info {};
  const bool exists = ::stat(target.c_str(), &info) == 0;
  if (exists) {
    if (!S_ISREG(info.st_mode))
      return S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    // The rename would replace a file the user may not write.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
      return errno;
  } else if (errno != ENOENT) {
    return errno;
  }

  // A name left by an earlier process that had this process's id is passed by.
  std::filesystem::path temp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < kMaxNameAttempts; ++attempt) {
    temp = SiblingTempPath(target, kTempTag);
    // O_EXCL refuses a name that is already there, a link included, so no other file is written
    // to. A replacement starts at 0600 and gets the old file's mode once its content is written.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                exists ? 0600 : options.new_file_mode);
    if (fd < 0 && errno != EEXIST)
      return errno;
  }
  if (fd < 0)
    return EEXIST;
  // Cleared so that a writer returning false without setting errno yields EIO and not a number
  // left by an earlier call.
  errno = 0;
  bool ok = write(fd);
  int error = ok ? 0 : (errno != 0 ? errno : EIO);
  // The mask keeps the permission bits and drops the file type that st_mode also holds.
  if (ok && exists && ::fchmod(fd, info.st_mode & 07777) != 0) {
    ok = false;
    error = errno;
  }
  // Must come before the rename; otherwise a crash could leave the target's name on content that
  // had not reached the disk.
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    error = errno;
  }
  // The descriptor is closed on failure too, but an earlier error is kept as the one to report.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return error;
  }
  // The rename itself must reach the disk too.
  FlushFolder(folder);
  return 0;
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  // Raises the folder's own error (no home folder, no right) rather than a bare errno.
  EnsurePrivateFolder(ResolvedWriteTarget(target).parent_path());
  // The folder exists by now, so the options leave its creation out.
  const int error = ReplaceFileAtomically(
      target, [bytes](int fd) { return WriteAllBytes(fd, bytes); }, {0600, false});
  if (error != 0)
    RaiseForErrno(error, target);
}

// Waits until the lock is free. The lock belongs to this open of the file, so a second FolderLock
// on the same folder waits even within one process: do not nest them.
FolderLock::FolderLock(const std::filesystem::path& folder) {
  EnsurePrivateFolder(folder);
  std::filesystem::path lock = folder / ".lock";
  fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0)
    RaiseForErrno(errno, lock);
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno != EINTR) {
      // Saved first, since close may change errno. The descriptor is closed here because the
      // destructor does not run when a constructor throws.
      int error = errno;
      ::close(fd_);
      RaiseForErrno(error, lock);
    }
  }
}

// Closing the descriptor gives up the lock. The ".lock" file itself stays for the next holder.
FolderLock::~FolderLock() {
  if (fd_ >= 0)
    ::close(fd_);
}

}  // namespace ve::platform
