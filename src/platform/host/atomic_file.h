#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace ve::platform {

struct FileContent {
  bool exists = false;
  // False when the file exists but could not be read whole (no right, too large, I/O error).
  bool readable = false;
  std::string bytes;
};

inline constexpr std::size_t kMaxStoreFileSize = 16u << 20;

// A hidden name beside `target` for a file being written, unique within this process:
// ".<name>.<tag>-<pid>-<n>".
std::filesystem::path SiblingTempPath(const std::filesystem::path& target, std::string_view tag);

// Reads a whole regular file of at most max_size bytes; never throws.
FileContent ReadWholeFile(const std::filesystem::path& path,
                          std::size_t max_size = kMaxStoreFileSize);

// Writes the whole content to the open temporary file; false (errno set) when it cannot.
using ContentWriter = std::function<bool(int fd)>;

struct AtomicWriteOptions {
  // Mode of a file that does not exist yet (the umask applies); an existing file keeps its own.
  mode_t new_file_mode = 0600;
  // Creates a missing folder (private to the user); otherwise a missing folder fails the write.
  bool create_folder = true;
};

// The one way files are replaced: the old content stays whole until the new one is complete on
// disk. Follows a symbolic link to its target (the link stays); refuses a target that is not a
// regular file or that the user may not write; writes a temporary file beside the target
// (SiblingTempPath with the tag "tmp"), flushes it, renames it over the target and flushes the
// folder. Temporary files of the same target left by ended processes are removed first.
// Returns 0, or the errno of the step that failed (nothing is left behind then).
int ReplaceFileAtomically(const std::filesystem::path& target, const ContentWriter& write,
                          const AtomicWriteOptions& options = {});

// ReplaceFileAtomically with the bytes, a private file and folder. Raises a PlatformError naming
// the path when it cannot.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Writes all bytes to fd; false (errno set) on an error.
bool WriteAllBytes(int fd, std::string_view bytes);

// The file a write to `path` reaches: `path` itself, or the end of its chain of symbolic links
// (relative links resolved from the link's folder), also when that file does not exist yet.
std::filesystem::path ResolvedWriteTarget(const std::filesystem::path& path);

// Removes the temporary files of ReplaceFileAtomically for `target` (".<name>.tmp-<pid>-<n>"
// beside it) whose process no longer runs: what a write killed half way left. Never throws.
void RemoveStaleTempFiles(const std::filesystem::path& target);

// Creates `folder` with its parents when missing; the last level is made private to the user.
// Raises a PlatformError when it cannot.
void EnsurePrivateFolder(const std::filesystem::path& folder);

// Holds an exclusive lock on the file ".lock" of a folder while the reader-modify-writer runs,
// so that two programs writing the same store do not lose each other's changes.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

// The PlatformError number for an errno value of a file operation.
int ErrorNumberForErrno(int error);

}  // namespace ve::platform
