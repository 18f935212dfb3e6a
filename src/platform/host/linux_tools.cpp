/*
 * Implements the folder and file functions of the tools component on top of std::filesystem and
 * POSIX calls. Paths are taken apart as text, with both "\" and "/" as separators, and go through
 * ToNativePath before they reach the file system. LinuxTools only puts the parts together and
 * fills in defaults. Failures are reported in different ways: folder functions raise a
 * PlatformError, the existence tests answer false, and CopyFile mostly returns result codes.
 */
#include "platform/host/linux_tools.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include "platform/error.h"
#include "platform/host/atomic_file.h"
#include "platform/host/file_registry.h"
#include "platform/host/host_paths.h"
#include "platform/host/native_path.h"

namespace ve::platform {

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// Cuts off all separators at the end, so "/a/b//" gives "/a/b" and a path of separators alone
// becomes empty.
std::string_view WithoutTrailingSeparators(std::string_view path) {
  while (!path.empty() && IsSeparator(path.back()))
    path.remove_suffix(1);
  return path;
}

std::size_t LastSeparator(std::string_view path) {
  return path.find_last_of("\\/");
}

// Turns the errno of a failed replacement into a copy result. By then the source is already open,
// so CopyFile does not pass on the ENOENT answer as it stands.
std::int32_t CopyResultForErrno(int error) {
  switch (error) {
    case ENOENT:
      return kCopySourceMissing;
    case ENOTDIR:
      return kCopyTargetFolderMissing;
    case EACCES:
    case EPERM:
    case EROFS:
      return kCopyAccessDenied;
    default:
      return kCopyFailed;
  }
}

// The numbers after ".so." of a library's file name, or "".
std::string SharedLibraryVersion(const std::string& name) {
  std::size_t at = name.find(".so.");
  if (at == std::string::npos)
    return {};
  // Skips the four characters of ".so.": in "libx.so.1.4.2" it is found at 4, so the version
  // starts at 8 and is "1.4.2".
  std::string version = name.substr(at + 4);
  if (version.empty() || version.front() == '.' || version.back() == '.')
    return {};
  for (std::size_t i = 0; i < version.size(); ++i) {
    char c = version[i];
    bool digit = c >= '0' && c <= '9';
    // Looking at i - 1 is in range because a leading dot was refused above. Two dots in a row, as
    // in "1..2", are refused here.
    if (!digit && !(c == '.' && version[i - 1] != '.'))
      return {};
  }
  return version;
}

}  // namespace

LinuxFolders::LinuxFolders() : LinuxFolders(DefaultTempFolder()) {}

LinuxFolders::LinuxFolders(fs::path temporary_folder)
    : temporary_folder_(std::move(temporary_folder)) {}

std::string LinuxFolders::GetSpecialFolder(std::int32_t folder) {
  // The temporary folder is the one special folder known here; another number is an invalid
  // argument.
  if (folder != kTemporaryFolder)
    throw PlatformError(errors::kInvalidArgument);
  if (temporary_folder_.empty())
    EnsurePrivateFolder(temporary_folder_);  // raises: no home folder
  // A folder that cannot be made is still named, so that a failing write into it can say where.
  try {
    EnsurePrivateFolder(temporary_folder_);
  } catch (const PlatformError&) {
  }
  return std::string(WithoutTrailingSeparators(FromNativePath(temporary_folder_)));
}

void LinuxFolders::CreateFolder(std::string_view path) {
  fs::path native = ToNativePath(WithoutTrailingSeparators(path));
  if (native.empty())
    throw PlatformError(errors::kPathNotFound);
  std::error_code error;
  fs::create_directories(native, error);
  // What counts is whether the folder is there now, not what create_directories returned: it also
  // returns false for a folder that existed before, which is a success here.
  if (fs::is_directory(native))
    return;
  int number = errors::kPathFileAccess;
  // The name is taken by something that is not a folder.
  if (fs::exists(native)) {
    number = errors::kFileAlreadyExists;
  } else if (error) {
    number = ErrorNumberForErrno(error.value());
  }
  throw PlatformError(number, StandardErrorDescription(number) + " (" + std::string(path) + ")");
}

bool LinuxFolders::FolderExists(std::string_view path) {
  if (path.empty())
    return false;
  std::error_code error;
  return fs::is_directory(ToNativePath(path), error);
}

std::string LinuxFiles::BaseName(std::string_view path) {
  std::string name = FileName(path);
  // Only the last extension goes: "a.tar.gz" gives "a.tar". A name whose only dot comes first,
  // such as ".profile", is kept whole.
  std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0)
    return name;
  return name.substr(0, dot);
}

std::string LinuxFiles::FileName(std::string_view path) {
  // Trailing separators go first, so that "/a/b/" gives "b" and not an empty name.
  path = WithoutTrailingSeparators(path);
  std::size_t at = LastSeparator(path);
  return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

std::string LinuxFiles::FolderOf(std::string_view path) {
  path = WithoutTrailingSeparators(path);
  // For "/a/b/" the last separator left is the one before "b", which gives "/a". A bare name has
  // no folder and gives the empty text.
  std::size_t at = LastSeparator(path);
  if (at == std::string_view::npos)
    return {};
  return std::string(WithoutTrailingSeparators(path.substr(0, at)));
}

bool LinuxFiles::FileExists(std::string_view path) {
  if (path.empty())
    return false;
  std::error_code error;
  // Links are followed, and a folder does not count as a file.
  return fs::is_regular_file(ToNativePath(path), error);
}

// Copies one regular file by way of ReplaceFileAtomically and answers with a kCopy... code. The
// checks run from source to target, so the first thing missing decides the result. The flags and
// the owner window have no effect.
std::int32_t LinuxFiles::CopyFile(std::string_view source, std::string_view target,
                                  std::int32_t operation, std::int32_t /*flags*/,
                                  std::int32_t /*owner_window*/) {
  // This stands outside the try block, so the error reaches the caller instead of becoming
  // kCopyFailed.
  if (operation != kFileOperationCopy)
    throw PlatformError(errors::kInvalidArgument);
  try {
    fs::path from = ToNativePath(source);
    fs::path to = ToNativePath(target);
    std::error_code error;
    if (from.empty() || !fs::exists(from, error))
      return kCopySourceMissing;
    if (!fs::is_regular_file(from, error) || to.empty())
      return kCopyFailed;
    // A copy onto itself would make no backup of anything.
    if (fs::exists(to, error) && fs::equivalent(from, to, error))
      return kCopyFailed;
    // A bare target name such as "x.txt" has no parent path; the current directory is meant.
    // Missing target folders are not created.
    fs::path folder = to.parent_path();
    if (folder.empty())
      folder = ".";
    if (!fs::is_directory(folder, error))
      return kCopyTargetFolderMissing;

    // Opened before the replacement starts, so an unreadable source leaves the target untouched.
    const int input = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (input < 0)
      return kCopyFailed;
    struct stat info {};
    // The copy asks for the source's permission bits without the set-id and sticky bits; 0666
    // serves when they cannot be read.
    const mode_t mode = ::fstat(input, &info) == 0 ? (info.st_mode & 0777) : 0666;
    const int failure = ReplaceFileAtomically(
        to,
        [input](int fd) {
          char buffer[1 << 16];
          while (true) {
            const ssize_t got = ::read(input, buffer, sizeof buffer);
            // A signal interrupted the read before it gave any data; it is tried again.
            if (got < 0 && errno == EINTR)
              continue;
            // Zero is the end of the source and means success; a negative count is a read error
            // and makes the replacement fail.
            if (got <= 0)
              return got == 0;
            if (!WriteAllBytes(fd, std::string_view(buffer, static_cast<std::size_t>(got))))
              return false;
          }
        },
        {mode, false});
    ::close(input);
    if (failure == 0)
      return kCopyDone;
    const std::int32_t result = CopyResultForErrno(failure);
    // The source was opened, so ENOENT cannot mean here that it is missing.
    return result == kCopySourceMissing ? kCopyFailed : result;
  } catch (const std::exception&) {
    return kCopyFailed;
  }
}

std::string LinuxFiles::FileVersion(std::string_view path, std::string_view prefix) {
  std::error_code error;
  fs::path native = ToNativePath(path);
  if (native.empty() || !fs::is_regular_file(native, error))
    return {};
  // Follows all links to the real file, since the link's own name ("libx.so") usually lacks the
  // numbers.
  fs::path resolved = fs::canonical(native, error);
  if (error)
    return {};
  std::string version = SharedLibraryVersion(FromNativePath(resolved.filename()));
  if (version.empty())
    return {};
  return std::string(prefix) + version;
}

LinuxTools::LinuxTools() : LinuxTools(std::make_unique<FileRegistry>()) {}

// An empty temporary folder selects the default one, and a null registry is replaced by a
// FileRegistry, so registry_ is set once the constructor is done.
LinuxTools::LinuxTools(std::unique_ptr<platform::Registry> registry, fs::path temporary_folder)
    : registry_(std::move(registry)),
      folders_(temporary_folder.empty() ? std::make_unique<LinuxFolders>()
                                        : std::make_unique<LinuxFolders>(temporary_folder)) {
  if (!registry_)
    registry_ = std::make_unique<FileRegistry>();
}

}  // namespace ve::platform
