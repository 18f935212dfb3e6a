#include "platform/host/store_file.h"

#include <cerrno>
#include <cstdio>

#include "platform/error.h"
#include "platform/host/atomic_file.h"
#include "platform/host/native_path.h"

namespace ve::platform::detail {

std::string ReadStoreForChange(const std::filesystem::path& file) {
  FileContent content = ReadWholeFile(file);
  if (content.exists && !content.readable) {
    throw PlatformError(errors::kPathFileAccess, StandardErrorDescription(errors::kPathFileAccess) +
                                                     " (" + FromNativePath(file) + ")");
  }
  return std::move(content.bytes);
}

void SetAsideCorrupt(const std::filesystem::path& file) {
  std::filesystem::path aside = file;
  aside += ".corrupt";
  if (std::rename(file.c_str(), aside.c_str()) != 0 && errno != ENOENT) {
    int number = ErrorNumberForErrno(errno);
    throw PlatformError(number,
                        StandardErrorDescription(number) + " (" + FromNativePath(file) + ")");
  }
}

}  // namespace ve::platform::detail
