#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ve::platform {

// A path as the add-in writes it (Windows-1252, "\" or "/" between folders) in the form the file
// system takes (UTF-8, "/").
std::filesystem::path ToNativePath(std::string_view path);
// A file-system path as the add-in's texts hold it (Windows-1252, "/" between folders).
std::string FromNativePath(const std::filesystem::path& path);

}  // namespace ve::platform
