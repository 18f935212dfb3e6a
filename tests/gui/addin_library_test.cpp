/*
 * Loads add-in libraries by path and checks that a refused one gives a null entry point and leaves
 * its reason in Error().
 */
#ifdef VE_HAVE_APP

#include <gtest/gtest.h>

#include "app/addin_library.h"

namespace ve::test {
namespace {

TEST(StudioAddInLibrary, TheProgramsLibraryGivesItsEntryPoint) {
  const app::AddInLibrary library(app::DefaultAddInLibraryPath());
  EXPECT_NE(library.CreateConnect(), nullptr) << library.Error();
  EXPECT_TRUE(library.Error().empty());
}

TEST(StudioAddInLibrary, AMissingOrForeignLibraryIsRefusedWithItsReason) {
  const app::AddInLibrary missing("/nonexistent/libaddin.so");
  EXPECT_EQ(missing.CreateConnect(), nullptr);
  EXPECT_NE(missing.Error().find("/nonexistent/libaddin.so"), std::string::npos);

  // A shared library without the entry points: the C library.
  const app::AddInLibrary foreign("libc.so.6");
  EXPECT_EQ(foreign.CreateConnect(), nullptr);
  // The C library itself can be loaded, so the reason has to concern the interface version rather
  // than a file not found.
  EXPECT_NE(foreign.Error().find("interface version"), std::string::npos);
}

}  // namespace
}  // namespace ve::test

#endif  // VE_HAVE_APP
