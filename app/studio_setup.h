#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/host/registry.h"

namespace ve::app {

// A project as the studio knows it: its name and folder.
struct ProjectRef {
  std::string name;
  std::filesystem::path folder;
  std::filesystem::path ProjectFile() const;
  std::filesystem::path Document() const;
};

inline constexpr const char* kDemoProjectName = "Demo";

// The studio stand-in's installation: the values the add-in reads back at its start (language
// id, installation, main and common folders). On the first start (no installation folder
// registered, or the registered one is gone) they are written, and the folders made.
void RegisterInstallation(platform::Registry& registry, const std::filesystem::path& install);
// Offers the stand-in of the studio's OPC item browser: a link named ZTOPCBrowser.exe to
// `program` in the registered installation folder, unless that holds such a file already or
// `program` is empty. StandInOpcBrowser is the stand-in this build made (empty without one).
void OfferOpcBrowser(platform::Registry& registry, const std::filesystem::path& program);
std::filesystem::path StandInOpcBrowser();
// The studio's language id (1031 when none is registered) and the choice of another one.
std::int32_t StudioLanguage(platform::Registry& registry);
void SetStudioLanguage(platform::Registry& registry, std::int32_t lcid);

// The user's default projects folder as the add-in registered it; empty when none is.
std::filesystem::path DefaultProjectsFolder(platform::Registry& registry);
// Makes the demo project in the folder when it is not there: its project file and a small
// definition document with an object of every group. An existing document is never touched.
ProjectRef CreateDemoProject(const std::filesystem::path& projects_folder);
// The project named on the command line: a project folder (named like the project) or a
// project file; nothing when there is no such folder or file.
std::optional<ProjectRef> ProjectFromArgument(const std::string& argument);
// Registers the project's folder under the studio's key of registered projects.
void RegisterProject(platform::Registry& registry, const ProjectRef& project);

// The demo document's text (Windows-1252, CR LF).
std::string DemoDocument();

}  // namespace ve::app
