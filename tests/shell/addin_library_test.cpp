// The add-in library as a host loads it: only the entry points are exported, and the Connect
// they create runs the add-in's life cycle.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/headless/headless_runtime.h"
#include "platform/host/file_registry.h"
#include "platform/host/file_settings_store.h"
#include "platform/host/linux_tools.h"
#include "platform/host/memory_project_tree.h"
#include "shell/addin_entry.h"
#include "support/headless_host.h"

namespace ve::shell {
namespace {

// Owns one handle of the loaded module for the length of a test. RTLD_NOW resolves the module's
// functions while loading, so an unresolved one shows as a null handle and not as a crash later.
// RTLD_LOCAL keeps its symbols out of the global lookup. Copying is deleted because two owners
// would close the same handle twice.
class Library {
 public:
  Library() : handle_(dlopen(VE_ADDIN_MODULE, RTLD_NOW | RTLD_LOCAL)) {}
  ~Library() {
    if (handle_ != nullptr) {
      dlclose(handle_);
    }
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  void* handle() const { return handle_; }
  void* Symbol(const char* name) const { return dlsym(handle_, name); }

 private:
  void* handle_;
};

TEST(AddInLibrary, ExportsOnlyItsEntryPoints) {
  Library library;
  ASSERT_NE(library.handle(), nullptr) << dlerror();
  EXPECT_NE(library.Symbol(kVeCreateConnectSymbol), nullptr);
  EXPECT_NE(library.Symbol(kVeInterfaceVersionSymbol), nullptr);
  // This is the mangled name of the deleting destructor of ve::shell::Connect.
  EXPECT_EQ(library.Symbol("_ZN2ve5shell7ConnectD0Ev"), nullptr);
  // ve::shell::InitStudioPaths(AddInContext&): inside the library, not visible to the host.
  EXPECT_EQ(library.Symbol("_ZN2ve5shell15InitStudioPathsERNS0_12AddInContextE"), nullptr);
  const auto version =
      reinterpret_cast<VeAddInInterfaceVersionFunction>(library.Symbol(kVeInterfaceVersionSymbol));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version(), kVeAddInInterfaceVersion);
}

TEST(AddInLibrary, CreatedConnectRunsTheLifeCycle) {
  test::HeadlessHost host;  // folders, registry data and a project to open
  host.RegisterProject("Demo");
  host.ConfigureChannel("Demo", 5, "SIMU", false);

  // Declared after the host and before the services, so the module is unloaded after the services
  // are gone and before the host goes.
  Library library;
  ASSERT_NE(library.handle(), nullptr) << dlerror();
  const auto create =
      reinterpret_cast<VeCreateConnectFunction>(library.Symbol(kVeCreateConnectSymbol));
  ASSERT_NE(create, nullptr);

  AddInServices services;
  services.runtime = &host.Runtime();
  const std::filesystem::path registry = host.Registry().folder();
  const std::filesystem::path settings = host.SettingsStore().folder();
  // The lambdas hold copies of the folder paths. The add-in thus builds its own registry and store
  // over the folders the host has filled, which is how it comes to see channel 5.
  services.create_tools = [registry] {
    return std::make_unique<platform::LinuxTools>(
        std::make_unique<platform::FileRegistry>(registry));
  };
  services.create_settings_store = [settings] {
    return std::make_unique<platform::FileSettingsStore>(settings);
  };
  services.documents_folder = [] { return std::string(); };
  {
    // The inner block destroys the add-in while the module is still loaded; its destructor is code
    // of that module.
    std::unique_ptr<CZT4Extensibility> addin(create(&services));
    ASSERT_NE(addin, nullptr);
    EXPECT_EQ(addin->Initialize("Demo", "", &host.Tree(), {}), 0);
    EXPECT_EQ(addin->StartupComplete(), 0);
    // The root node and the one for channel 5.
    ASSERT_EQ(host.Tree().Nodes().size(), 2u);
    EXPECT_EQ(host.Tree().Nodes()[0].text, "Prozessvariablen");
    EXPECT_EQ(host.Tree().Nodes()[1].text, "U5: SIMU");
    EXPECT_EQ(addin->Terminate(), 0);
  }
  host.Runtime().Verify();
}

TEST(AddInLibrary, CreationWithoutServicesFails) {
  // Called directly here and not through dlsym. Missing services and services without a runtime
  // are both refused by an exception, not by a null result.
  EXPECT_THROW(VeCreateConnect(nullptr), std::exception);
  AddInServices no_runtime;
  EXPECT_THROW(VeCreateConnect(&no_runtime), std::exception);
}

}  // namespace
}  // namespace ve::shell
