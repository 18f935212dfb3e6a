#include "platform/com/component_registry.h"

#include <gtest/gtest.h>

#include "components/stand_in_components.h"
#include "platform/com/compile_notifier.h"
#include "platform/com/database_compiler.h"

namespace ve::platform {
namespace {

struct Counter : Component {
  int value = 0;
};

TEST(ComponentRegistryTest, CreatesAFreshInstancePerCallByIdInAnyCase) {
  ComponentRegistry registry;
  int made = 0;
  registry.Register("Lib.Counter", [&made] {
    ++made;
    return std::make_unique<Counter>();
  });
  auto first = registry.CreateAs<Counter>("lib.counter");
  auto second = registry.CreateAs<Counter>("LIB.COUNTER");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(made, 2);
  EXPECT_TRUE(registry.IsRegistered("Lib.Counter"));
}

TEST(ComponentRegistryTest, UnknownIdsAndOtherInterfacesGiveNothing) {
  ComponentRegistry registry;
  registry.Register("Lib.Counter", [] { return std::make_unique<Counter>(); });
  registry.Register("Lib.Empty", [] { return std::unique_ptr<Component>(); });
  EXPECT_EQ(registry.CreateObject("Lib.Missing"), nullptr);
  EXPECT_EQ(registry.CreateObject("Lib.Empty"), nullptr);
  EXPECT_EQ(registry.CreateAs<DatabaseCompiler>("Lib.Counter"), nullptr);
  registry.Unregister("LIB.counter");
  EXPECT_FALSE(registry.IsRegistered("Lib.Counter"));
}

TEST(ComponentRegistryTest, StandInsAreRegisteredUnderTheirIds) {
  ComponentRegistry registry;
  auto journal = components::RegisterCompileComponents(registry);
  EXPECT_NE(registry.CreateAs<DatabaseCompiler>(kDatabaseCompilerProgId), nullptr);
  auto notifier = registry.CreateAs<CompileNotifier>(kCompileNotifierProgId);
  ASSERT_NE(notifier, nullptr);
  notifier->BeginNotify();
  notifier->NotifyDatabase("Anlage");
  auto another = registry.CreateAs<CompileNotifier>(kCompileNotifierProgId);
  another->BeginNotify();
  another->NotifyDatabase("Kessel");
  EXPECT_EQ(journal->beginCount, 2);
  EXPECT_EQ(journal->projects, (std::vector<std::string>{"Anlage", "Kessel"}));
}

}  // namespace
}  // namespace ve::platform
