#include "platform/host/native_path.h"

#include <algorithm>

#include "platform/host/text_encoding.h"

namespace ve::platform {

std::filesystem::path ToNativePath(std::string_view path) {
  std::string utf8 = Windows1252ToUtf8(path);
  std::replace(utf8.begin(), utf8.end(), '\\', '/');
  return std::filesystem::path(utf8);
}

std::string FromNativePath(const std::filesystem::path& path) {
  return Utf8ToWindows1252(path.native());
}

}  // namespace ve::platform
