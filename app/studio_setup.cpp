/*
 * Prepares what the add-in finds at its start: registry values for the installation, the language
 * and the project, and the files of the demo project. RegisterInstallation has to run before
 * OfferOpcBrowser, which reads the path it wrote. File-system calls take an error_code and do not
 * stop the set-up, whereas an exception from the registry passes through to the caller, who
 * reports it.
 */
#include "app/studio_setup.h"

#include <fstream>
#include <system_error>

#include "platform/host/native_path.h"
#include "shell/connect.h"
#include "shell/studio_paths.h"

namespace ve::app {

namespace fs = std::filesystem;
using platform::kHkeyCurrentUser;
using platform::kHkeyLocalMachine;
using platform::Variant;

namespace {

std::string Text(const fs::path& path) {
  return platform::FromNativePath(path);
}

// A missing value reads as an empty text, which the callers take as "not registered".
std::string ReadText(platform::Registry& registry, std::uint32_t hive, std::string_view key,
                     std::string_view name) {
  return registry.ReadValue(hive, key, name, Variant(std::string())).ToText();
}

void WriteText(platform::Registry& registry, std::uint32_t hive, std::string_view key,
               std::string_view name, const std::string& value) {
  registry.WriteValue(hive, key, Variant(std::string(name)), Variant(value), platform::kRegSz);
}

// Writes a new file only; false when it could not be written.
bool WriteNewFile(const fs::path& path, const std::string& bytes) {
  std::error_code error;
  if (fs::exists(path, error))
    return true;
  // Binary mode keeps the CR LF line ends and the Windows-1252 bytes as they are given.
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

}  // namespace

// The name is kept in the registry's text form and has to be converted before it joins a path:
// Demo becomes Demo.zts in the project's folder.
fs::path ProjectRef::ProjectFile() const {
  return folder / platform::ToNativePath(name + ".zts");
}
fs::path ProjectRef::Document() const {
  return folder / platform::ToNativePath(name + ".dxt");
}

void RegisterInstallation(platform::Registry& registry, const fs::path& install) {
  const std::string registered = ReadText(registry, kHkeyLocalMachine, shell::kStudioKey, "Path");
  std::error_code error;
  // A registered folder that exists ends the set-up here, including the language default below;
  // StudioLanguage covers a missing LCID with its own default.
  if (!registered.empty() && fs::is_directory(platform::ToNativePath(registered), error))
    return;
  // One call makes the installation folder and both levels below it.
  fs::create_directories(install / "Common" / "HelpFiles", error);
  WriteText(registry, kHkeyLocalMachine, shell::kStudioKey, "Path", Text(install));
  WriteText(registry, kHkeyLocalMachine, shell::kMakerKey, "MainDir", Text(install));
  WriteText(registry, kHkeyLocalMachine, shell::kMakerKey, "Common", Text(install / "Common"));
  // The default 0 marks a missing language, so a stored 1033 survives when the installation is
  // registered anew.
  if (registry.ReadValue(kHkeyLocalMachine, shell::kStudioKey, "LCID", Variant(std::int32_t{0}))
          .ToInt32() == 0) {
    SetStudioLanguage(registry, 1031);
  }
}

void OfferOpcBrowser(platform::Registry& registry, const fs::path& program) {
  const std::string install = ReadText(registry, kHkeyLocalMachine, shell::kStudioKey, "Path");
  std::error_code error;
  if (program.empty() || install.empty() || !fs::is_regular_file(program, error))
    return;
  const fs::path link = platform::ToNativePath(install) / "ZTOPCBrowser.exe";
  // symlink_status looks at the link itself, not at its target. A link whose target is gone still
  // occupies the name and is left alone; following it would report nothing there, and creating the
  // link would then fail.
  if (!fs::exists(fs::symlink_status(link, error)))
    fs::create_symlink(program, link, error);
}

fs::path StandInOpcBrowser() {
#ifdef VE_OPC_BROWSER_PROGRAM
  return VE_OPC_BROWSER_PROGRAM;
#else
  return {};
#endif
}

// The default is 1031 here, not 0 as in RegisterInstallation, because the caller needs a usable
// language rather than a sign that none is stored.
std::int32_t StudioLanguage(platform::Registry& registry) {
  return registry
      .ReadValue(kHkeyLocalMachine, shell::kStudioKey, "LCID", Variant(std::int32_t{1031}))
      .ToInt32();
}

void SetStudioLanguage(platform::Registry& registry, std::int32_t lcid) {
  registry.WriteValue(kHkeyLocalMachine, shell::kStudioKey, Variant("LCID"), Variant(lcid),
                      platform::kRegDword);
}

// Read from the current user's hive, unlike the installation values, which are in the local
// machine's.
fs::path DefaultProjectsFolder(platform::Registry& registry) {
  const std::string folder =
      ReadText(registry, kHkeyCurrentUser, shell::kStudioKey, "DefaultProjectsPath");
  return folder.empty() ? fs::path() : platform::ToNativePath(folder);
}

std::string DemoDocument() {
  // The literal is split after \xFC because a hex escape takes in all hex digits that follow: the
  // c of "cke" would become part of the number.
  return "Demoprojekt des Variableneditors: ein Objekt jeder Gruppe\r\n"
         "\r\n"
         "$T0 Kessel \"Struktur Kessel\" 0 \"A\" 1 2 1 #\r\n"
         "$V0 Pumpe \"Pumpe ein\" Kessel 0 0 1 #\r\n"
         "$E1 Druck \"Druck in bar\" 0 \"A\" 1 1 0 2 1 #\r\n"
         "$F0 Summe \"Summe der Dr\xFC"
         "cke\" \"Druck+1\" #\r\n"
         "$I0 Grenze \"Grenzwert\" \"a\" \"b\" \"c\" #\r\n"
         "$I2 Sprung \"\" T 1 #\r\n"
         "$O5 Rezept1 \"Rezept\" Rezepte \"Sollwerte\" R1 rezept1.rct\r\n"
         " \"\" 1 \"\" 1 \"\" 1 \"\" 1 1 #\r\n";
}

ProjectRef CreateDemoProject(const fs::path& projects_folder) {
  ProjectRef project{kDemoProjectName, projects_folder / kDemoProjectName};
  std::error_code error;
  fs::create_directories(project.folder, error);
  // The two files are checked separately, so a deleted project file is written again while an
  // edited document stays. The project is returned whether or not the writing worked.
  WriteNewFile(project.ProjectFile(), "[Project]\r\nName=" + project.name + "\r\n");
  WriteNewFile(project.Document(), DemoDocument());
  return project;
}

std::optional<ProjectRef> ProjectFromArgument(const std::string& argument) {
  std::error_code error;
  const fs::path path = fs::absolute(fs::path(argument), error).lexically_normal();
  if (error)
    return std::nullopt;
  if (fs::is_directory(path, error)) {
    fs::path folder = path;
    // A path with a slash at its end has an empty file name: /p/Demo/ is cut to /p/Demo, which
    // gives the name Demo.
    if (folder.filename().empty())
      folder = folder.parent_path();
    // A folder is accepted without a look for a project file in it.
    return ProjectRef{platform::FromNativePath(folder.filename()), folder};
  }
  // The extension is compared with regard to case, so Demo.ZTS is not accepted.
  if (fs::is_regular_file(path, error) && path.extension() == ".zts") {
    return ProjectRef{platform::FromNativePath(path.stem()), path.parent_path()};
  }
  return std::nullopt;
}

void RegisterProject(platform::Registry& registry, const ProjectRef& project) {
  // The key is formed from the project's name, so a second project of the same name replaces the
  // folder of the first.
  WriteText(registry, kHkeyLocalMachine, std::string(shell::kProjectsKey) + project.name, "Path",
            Text(project.folder));
}

}  // namespace ve::app
