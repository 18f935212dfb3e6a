#include "platform/host/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include "platform/error.h"
#include "platform/host/native_path.h"

namespace ve::platform {

namespace {

[[noreturn]] void RaiseForErrno(int error, const std::filesystem::path& path) {
  int number = ErrorNumberForErrno(error);
  throw PlatformError(number, StandardErrorDescription(number) + " (" + FromNativePath(path) + ")");
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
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
    if (bytes.size() > max_size) {
      ok = false;
      break;
    }
  }
  ::close(fd);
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
    std::filesystem::create_directories(folder.parent_path(), error);
  }
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    RaiseForErrno(errno, folder);
  if (!std::filesystem::is_directory(folder, error))
    RaiseForErrno(ENOTDIR, folder);
}

std::filesystem::path SiblingTempPath(const std::filesystem::path& target, std::string_view tag) {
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

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  std::filesystem::path folder = target.parent_path();
  EnsurePrivateFolder(folder);
  std::filesystem::path temp = SiblingTempPath(target, "tmp");
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0)
    RaiseForErrno(errno, target);
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int error = errno;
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
    RaiseForErrno(error, target);
  }
  // The rename itself must reach the disk too.
  int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd >= 0) {
    ::fsync(folder_fd);
    ::close(folder_fd);
  }
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
  EnsurePrivateFolder(folder);
  std::filesystem::path lock = folder / ".lock";
  fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0)
    RaiseForErrno(errno, lock);
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno != EINTR) {
      int error = errno;
      ::close(fd_);
      RaiseForErrno(error, lock);
    }
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0)
    ::close(fd_);
}

}  // namespace ve::platform
