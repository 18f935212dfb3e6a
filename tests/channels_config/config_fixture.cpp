/*
 * Builds the temporary world the channel tests run in: a registry, a project settings store and
 * the add-in context wired to both. The constructor creates one fresh folder for each fixture
 * object and the destructor removes it. The helpers then write channels and drivers where the
 * add-in will look them up, so tests call them before the command under test.
 */
#include "config_fixture.h"

#include <stdlib.h>

#include <fstream>

#include "channels/config_programs.h"

namespace ve::channels::test {

std::filesystem::path StandInProgram() {
  // Two steps up from the running binary: <build>/tests/x gives <build>, whatever the current
  // folder is.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
         "components" / "ve_driver_config_program";
}

std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

ConfigFixture::ConfigFixture() {
  std::string pattern = (std::filesystem::path(testing::TempDir()) / "ve-channels-XXXXXX").string();
  // mkdtemp replaces the X characters inside pattern itself, which is why pattern is a mutable
  // local string.
  root_ = ::mkdtemp(pattern.data());
  auto registry = std::make_unique<platform::FileRegistry>(root_ / "registry");
  // Taken before the move below, which hands the registry to tools and leaves the local pointer
  // null.
  registry_ = registry.get();
  std::filesystem::create_directories(root_ / "tmp");
  tools = std::make_unique<platform::LinuxTools>(std::move(registry), root_ / "tmp");
  store = std::make_unique<platform::FileSettingsStore>(root_ / "store");
  runtime.SetApplicationTitle("Variableneditor");
  ctx.runtime = &runtime;
  ctx.tools = tools.get();
  ctx.settings = store.get();
  ctx.services.components = &components;
  ctx.gsProjektName = "Anlage1";
}

ConfigFixture::~ConfigFixture() {
  // With an error_code remove_all reports a failure here instead of throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

platform::Variant ConfigFixture::Read(const std::string& section, const std::string& key,
                                      const platform::Variant& default_value) {
  // The project is fixed, whatever ctx.gsProjektName holds. The handle is closed again so that
  // tests can expect an open handle count of 0.
  const std::int32_t handle = store->Open("Anlage1");
  platform::Variant value = store->Read(handle, section, key, default_value);
  store->Close(handle);
  return value;
}

void ConfigFixture::Write(const std::string& section, const std::string& key,
                          const platform::Variant& value) {
  const std::int32_t handle = store->Open("Anlage1");
  store->Write(handle, section, key, value);
  store->Close(handle);
}

void ConfigFixture::SetChannel(int n, const std::string& identifier, bool opc_server,
                               bool inactive) {
  const std::string section = "Device" + std::to_string(n);
  // Just one of the two keys is written; an existing value under the other one stays.
  Write(section, inactive ? "ProgID_Inactive" : "ProgID", platform::Variant(identifier));
  Write(section, "OPCServer", platform::Variant(opc_server));
}

void ConfigFixture::RegisterDriver(const std::string& identifier, const std::string& name,
                                   const std::string& folder) {
  const std::string key = std::string(kInstalledDriversKey) + "\\" + identifier;
  registry_->WriteValue(platform::kHkeyLocalMachine, key, platform::Variant("Name"),
                        platform::Variant(name), platform::kRegSz);
  registry_->WriteValue(platform::kHkeyLocalMachine, key, platform::Variant("Path"),
                        platform::Variant(folder), platform::kRegSz);
}

}  // namespace ve::channels::test
