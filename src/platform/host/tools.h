#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/registry.h"

namespace ve::platform {

// GetSpecialFolder's folder numbers.
inline constexpr std::int32_t kTemporaryFolder = 2;

// CopyFile's operation and flag numbers.
inline constexpr std::int32_t kFileOperationCopy = 2;
inline constexpr std::int32_t kCopySilent = 4;
inline constexpr std::int32_t kCopyNoConfirmation = 16;
inline constexpr std::int32_t kCopyNoErrorUi = 1024;

// CopyFile's results: 0 when the copy was made, else why not.
inline constexpr std::int32_t kCopyDone = 0;
inline constexpr std::int32_t kCopyFailed = 1;
inline constexpr std::int32_t kCopySourceMissing = 2;
inline constexpr std::int32_t kCopyTargetFolderMissing = 3;
inline constexpr std::int32_t kCopyAccessDenied = 5;

// Folder functions of the tools component. Paths may separate folders with "\" or "/".
class Folders {
 public:
  virtual ~Folders() = default;
  // kTemporaryFolder gives the user's own temporary folder (created when missing; named also
  // when it cannot be made), without a final separator. Raises a PlatformError for other
  // numbers and when the user has no such folder at all.
  virtual std::string GetSpecialFolder(std::int32_t folder) = 0;
  // Creates the folder and any missing parents; an existing folder is no error. Raises a
  // PlatformError when it cannot.
  virtual void CreateFolder(std::string_view path) = 0;
  virtual bool FolderExists(std::string_view path) = 0;
};

// File functions of the tools component. The name functions work on the text alone, with "\" or
// "/" between folders; a separator at the end of the path is passed over.
class Files {
 public:
  virtual ~Files() = default;
  // "a\b\c.txt" gives "c"; only the last extension goes; a name starting with "." keeps it.
  virtual std::string BaseName(std::string_view path) = 0;
  // "a\b\c.txt" gives "c.txt".
  virtual std::string FileName(std::string_view path) = 0;
  // "a\b\c.txt" gives "a\b", without the final separator; "" for a bare name.
  virtual std::string FolderOf(std::string_view path) = 0;
  virtual bool FileExists(std::string_view path) = 0;
  // Copies `source` over `target` silently, whatever the flags, with no boxes: the target is
  // replaced in one step only once the copy is complete. Failures, a missing source included,
  // are the result (kCopyDone or another kCopy... number), never an error. Raises a
  // PlatformError only for an operation other than kFileOperationCopy.
  virtual std::int32_t CopyFile(std::string_view source, std::string_view target,
                                std::int32_t operation, std::int32_t flags,
                                std::int32_t owner_window) = 0;
  // The version text of a file; see the implementation for where it comes from. `prefix` is put
  // in front of a version found. The empty text when the file has none or does not exist.
  virtual std::string FileVersion(std::string_view path, std::string_view prefix) = 0;
};

// The host's tools component: three groups of functions and two numeric ones.
class Tools {
 public:
  virtual ~Tools() = default;
  virtual platform::Folders& Folders() = 0;
  virtual platform::Files& Files() = 0;
  virtual platform::Registry& Registry() = 0;
  // The largest and the smallest element; raise a PlatformError for an empty array.
  virtual double Max(const std::vector<double>& values);
  virtual double Min(const std::vector<double>& values);
};

}  // namespace ve::platform
