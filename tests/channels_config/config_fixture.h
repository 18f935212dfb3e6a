#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/component_registry.h"
#include "platform/headless/headless_runtime.h"
#include "platform/host/file_registry.h"
#include "platform/host/file_settings_store.h"
#include "platform/host/linux_tools.h"
#include "shell/addin_context.h"

namespace ve::channels::test {

// The stand-in of a driver's configuration program, built into <build>/components beside this
// test's <build>/tests.
std::filesystem::path StandInProgram();
// The lines of a text file; none when it does not exist.
std::vector<std::string> Lines(const std::filesystem::path& path);

// One add-in context on a headless screen with its registry, project settings store and outside
// components in a temporary folder; the project is Anlage1.
class ConfigFixture : public testing::Test {
 protected:
  ConfigFixture();
  ~ConfigFixture() override;

  std::filesystem::path Root() const { return root_; }
  platform::FileRegistry& Registry() { return *registry_; }

  // The project's store, read and written beside the add-in.
  platform::Variant Read(const std::string& section, const std::string& key,
                         const platform::Variant& default_value = platform::Variant());
  void Write(const std::string& section, const std::string& key, const platform::Variant& value);
  // Section Device<n> with ProgID (or ProgID_Inactive when switched off).
  void SetChannel(int n, const std::string& identifier, bool opc_server, bool inactive = false);
  // The Name and Path values of a driver below the installed drivers' key.
  void RegisterDriver(const std::string& identifier, const std::string& name,
                      const std::string& folder);

  std::filesystem::path root_;
  platform::HeadlessRuntime runtime;
  platform::FileRegistry* registry_ = nullptr;
  std::unique_ptr<platform::LinuxTools> tools;
  std::unique_ptr<platform::FileSettingsStore> store;
  platform::ComponentRegistry components;
  shell::AddInContext ctx;
};

}  // namespace ve::channels::test
