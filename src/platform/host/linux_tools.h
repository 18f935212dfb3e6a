#pragma once

#include <filesystem>
#include <memory>

#include "platform/host/tools.h"

namespace ve::platform {

class LinuxFolders final : public Folders {
 public:
  // The temporary folder of DefaultTempFolder() ($VE_TEMP_DIR or the user's cache folder).
  LinuxFolders();
  explicit LinuxFolders(std::filesystem::path temporary_folder);

  std::string GetSpecialFolder(std::int32_t folder) override;
  void CreateFolder(std::string_view path) override;
  bool FolderExists(std::string_view path) override;

 private:
  std::filesystem::path temporary_folder_;
};

// FileVersion: Linux keeps a library's version in its file name, so the version text is the
// numbers after ".so." in the name of the file that the path leads to through its links
// ("libx.so" -> "libx.so.1.4.2" gives "1.4.2"); a file without such numbers has none.
class LinuxFiles final : public Files {
 public:
  std::string BaseName(std::string_view path) override;
  std::string FileName(std::string_view path) override;
  std::string FolderOf(std::string_view path) override;
  bool FileExists(std::string_view path) override;
  std::int32_t CopyFile(std::string_view source, std::string_view target, std::int32_t operation,
                        std::int32_t flags, std::int32_t owner_window) override;
  std::string FileVersion(std::string_view path, std::string_view prefix) override;
};

// The tools component with the Linux folder and file functions and a registry of one's choice
// (by default a FileRegistry in its default folder).
class LinuxTools final : public Tools {
 public:
  LinuxTools();
  explicit LinuxTools(std::unique_ptr<platform::Registry> registry,
                      std::filesystem::path temporary_folder = {});

  platform::Folders& Folders() override { return *folders_; }
  platform::Files& Files() override { return files_; }
  platform::Registry& Registry() override { return *registry_; }

 private:
  std::unique_ptr<platform::Registry> registry_;
  std::unique_ptr<LinuxFolders> folders_;
  LinuxFiles files_;
};

}  // namespace ve::platform
