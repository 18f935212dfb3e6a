#include "shell/documents_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/host/host_paths.h"
#include "platform/host/native_path.h"

namespace ve::shell {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
    s.remove_prefix(1);
  }
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

}  // namespace

std::string DocumentsFolderFromUserDirs(std::string_view file_content, std::string_view home) {
  constexpr std::string_view kName = "XDG_DOCUMENTS_DIR=";
  std::string found;
  while (!file_content.empty()) {
    const std::size_t end = file_content.find('\n');
    std::string_view line = Trim(file_content.substr(0, end));
    file_content =
        end == std::string_view::npos ? std::string_view() : file_content.substr(end + 1);
    if (line.substr(0, kName.size()) != kName) {
      continue;
    }
    std::string_view value = line.substr(kName.size());
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
      continue;
    }
    value = value.substr(1, value.size() - 2);
    constexpr std::string_view kHome = "$HOME";
    if (value.substr(0, kHome.size()) == kHome &&
        (value.size() == kHome.size() || value[kHome.size()] == '/')) {
      if (home.empty()) {
        continue;
      }
      found = std::string(home) + std::string(value.substr(kHome.size()));
    } else if (!value.empty() && value.front() == '/') {
      found = std::string(value);
    }
    // The last valid line wins, as when the file is sourced by a shell.
  }
  while (found.size() > 1 && found.back() == '/') {
    found.pop_back();
  }
  return found;
}

std::string UserDocumentsFolder() {
  const std::string home = platform::HomeFolder().string();
  std::string config = Environment("XDG_CONFIG_HOME");
  if (config.empty() && !home.empty()) {
    config = home + "/.config";
  }
  if (!config.empty()) {
    std::ifstream in(std::filesystem::path(config) / "user-dirs.dirs", std::ios::binary);
    if (in) {
      const std::string content((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
      const std::string folder = DocumentsFolderFromUserDirs(content, home);
      if (!folder.empty()) {
        return platform::FromNativePath(folder);
      }
    }
  }
  if (home.empty()) {
    return {};
  }
  return platform::FromNativePath(std::filesystem::path(home) / "Documents");
}

}  // namespace ve::shell
