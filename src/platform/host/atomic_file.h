#pragma once

#include <cstddef>
#include <filesystem>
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

// Replaces `target` only once the new content is complete on disk: writes a temporary file in
// the same folder, flushes it and renames it over the target. Creates a missing folder (private
// to the user). Raises a PlatformError naming the path when it cannot.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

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
