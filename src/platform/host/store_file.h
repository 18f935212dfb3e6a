#pragma once

#include <filesystem>
#include <string>

namespace ve::platform::detail {

// The bytes of a store file that is about to be changed. Raises a PlatformError for a file that
// exists but cannot be read (writing over it would lose it); the caller parses the bytes and, when
// they turn out corrupt, calls SetAsideCorrupt before writing the new content.
std::string ReadStoreForChange(const std::filesystem::path& file);
void SetAsideCorrupt(const std::filesystem::path& file);

}  // namespace ve::platform::detail
