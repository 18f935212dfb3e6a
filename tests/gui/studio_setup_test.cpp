/*
 * Checks the start-up helpers of the desktop program: command line parsing, registering the
 * installation, linking the OPC browser, creating and opening projects, detecting a display and
 * turning failures into text. The setup tests share a fixture whose file-backed registry and
 * folders lie in one temporary directory, so each test begins without a registered installation.
 * Command lines and unreadable hives are tables of cases, each run through one parameterised test
 * body.
 */
#ifdef VE_HAVE_APP

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>

#include "app/display_check.h"
#include "app/start_failures.h"
#include "app/studio_options.h"
#include "app/studio_setup.h"
#include "definitions/type_table.h"
#include "platform/host/atomic_file.h"
#include "platform/host/file_registry.h"
#include "shell/connect.h"
#include "shell/studio_paths.h"

namespace ve::test {
namespace {

namespace fs = std::filesystem;
using platform::kHkeyLocalMachine;
using platform::Variant;

// One command line and what parsing must make of it. An empty lcid means that no language was
// asked for, and error only tells whether a message is expected, not its wording.
struct OptionsCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string project;
  std::optional<int> lcid;
  bool help;
  bool error;
};

class OptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(OptionsTest, CommandLineIsUnderstood) {
  const app::StudioOptions options = app::ParseOptions(GetParam().arguments);
  EXPECT_EQ(options.project, GetParam().project);
  EXPECT_EQ(options.lcid, GetParam().lcid);
  EXPECT_EQ(options.help, GetParam().help);
  EXPECT_EQ(!options.error.empty(), GetParam().error) << options.error;
}

// The language may follow an equals sign or be the next argument. In GermanWord "de" is taken as
// the value, giving 1031, and "x.zts" is left over as the project. TwoProjects keeps the first
// path, "a", even though it reports an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsTest,
    ::testing::Values(
        OptionsCase{"Nothing", {}, "", std::nullopt, false, false},
        OptionsCase{"Project", {"/p/Anlage"}, "/p/Anlage", std::nullopt, false, false},
        OptionsCase{"English", {"--lang=1033"}, "", 1033, false, false},
        OptionsCase{"GermanWord", {"--lang", "de", "x.zts"}, "x.zts", 1031, false, false},
        OptionsCase{"EnglishWord", {"--lang=en"}, "", 1033, false, false},
        OptionsCase{"Help", {"--help"}, "", std::nullopt, true, false},
        OptionsCase{"UnknownLanguage", {"--lang=1034"}, "", std::nullopt, false, true},
        OptionsCase{"LanguageMissing", {"--lang"}, "", std::nullopt, false, true},
        OptionsCase{"UnknownOption", {"--fast"}, "", std::nullopt, false, true},
        OptionsCase{"TwoProjects", {"a", "b"}, "a", std::nullopt, false, true}),
    [](const ::testing::TestParamInfo<OptionsCase>& option) {
      // The name becomes part of the test's name, so it must be unique and hold only letters,
      // digits and underscores.
      return std::string(option.param.name);
    });

class StudioSetupTest : public ::testing::Test {
 protected:
  fs::path Root() const { return fs::path(folder_.path().toStdString()); }
  static std::string ReadFile(const fs::path& path) {
    // Binary mode keeps "\r\n" as stored, so documents compare byte for byte. A file that cannot
    // be opened reads as empty text.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Must stay declared before registry_, whose initialiser calls Root(). Destruction runs in
  // reverse, so the folder is deleted only after the registry object is gone.
  QTemporaryDir folder_;
  platform::FileRegistry registry_{Root() / "registry"};
};

TEST_F(StudioSetupTest, FirstStartRegistersTheInstallationAndLaterStartsKeepIt) {
  app::RegisterInstallation(registry_, Root() / "studio");
  const auto read = [&](std::string_view key, std::string_view name) {
    return registry_.ReadValue(kHkeyLocalMachine, key, name, Variant(std::string())).ToText();
  };
  EXPECT_TRUE(fs::is_directory(Root() / "studio" / "Common"));
  EXPECT_EQ(read(shell::kStudioKey, "Path"), (Root() / "studio").string());
  EXPECT_EQ(read(shell::kMakerKey, "MainDir"), (Root() / "studio").string());
  EXPECT_EQ(read(shell::kMakerKey, "Common"), (Root() / "studio" / "Common").string());
  // Nobody has set a language yet, so 1031 is what a first registration gives.
  EXPECT_EQ(app::StudioLanguage(registry_), 1031);

  app::SetStudioLanguage(registry_, 1033);
  // Registering again with another folder must change neither the recorded path nor the language
  // chosen in between.
  app::RegisterInstallation(registry_, Root() / "elsewhere");
  EXPECT_EQ(read(shell::kStudioKey, "Path"), (Root() / "studio").string());
  EXPECT_EQ(app::StudioLanguage(registry_), 1033);
}

TEST_F(StudioSetupTest, TheOpcBrowserStandInIsOfferedInTheInstallationFolder) {
  const fs::path browser = Root() / "studio" / "ZTOPCBrowser.exe";
  if (app::StandInOpcBrowser().empty())
    GTEST_SKIP() << "built without the stand-in components";
  app::OfferOpcBrowser(registry_, app::StandInOpcBrowser());
  // symlink_status looks at the link itself. Plain exists() would follow it and overlook a link
  // whose target is missing.
  EXPECT_FALSE(fs::exists(fs::symlink_status(browser))) << "no installation registered yet";
  app::RegisterInstallation(registry_, Root() / "studio");
  app::OfferOpcBrowser(registry_, Root() / "missing");
  EXPECT_FALSE(fs::exists(fs::symlink_status(browser)));
  app::OfferOpcBrowser(registry_, app::StandInOpcBrowser());
  ASSERT_TRUE(fs::is_symlink(browser));
  EXPECT_EQ(fs::read_symlink(browser), app::StandInOpcBrowser());
  // is_regular_file follows the link, so this also proves that the target is there.
  EXPECT_TRUE(fs::is_regular_file(browser));
  // A browser the user put there stays.
  fs::remove(browser);
  std::ofstream(browser) << "eigenes";
  app::OfferOpcBrowser(registry_, app::StandInOpcBrowser());
  EXPECT_EQ(ReadFile(browser), "eigenes");
}

TEST_F(StudioSetupTest, DemoProjectHoldsAnObjectOfEveryGroupAndIsNeverOverwritten) {
  const app::ProjectRef demo = app::CreateDemoProject(Root() / "Projects");
  EXPECT_EQ(demo.name, "Demo");
  EXPECT_TRUE(fs::is_regular_file(demo.ProjectFile()));
  const std::string document = ReadFile(demo.Document());
  EXPECT_EQ(document, app::DemoDocument());

  std::set<int> groups;
  for (const definitions::TypeEntry& entry : definitions::TypeEntries()) {
    // An object starts a line with "$", its code and a space. The space keeps a short code from
    // matching the start of a longer one: "$F0 " is not found in "$F01 ".
    if (document.find("\r\n$" + std::string(entry.code) + " ") != std::string::npos) {
      groups.insert(entry.group);
    }
  }
  // The set drops repeated groups, and comparing it whole fails on a missing group as well as on
  // an unexpected one.
  EXPECT_EQ(groups, (std::set<int>{0, 1, 2, 3, 4}));

  {
    // The enclosing block closes the stream, so the edit is on disk before the demo project is
    // requested again.
    std::ofstream out(demo.Document(), std::ios::binary | std::ios::trunc);
    out << "$F0 Mine #\r\n";
  }
  app::CreateDemoProject(Root() / "Projects");
  EXPECT_EQ(ReadFile(demo.Document()), "$F0 Mine #\r\n");
}

TEST_F(StudioSetupTest, ProjectFromTheCommandLineIsAFolderOrAProjectFile) {
  fs::create_directories(Root() / "Anlage1");
  std::ofstream(Root() / "Anlage1" / "Anlage1.zts") << "[Project]\r\n";
  std::ofstream(Root() / "notes.txt") << "x";

  // With the slash at the end, the path's filename() is empty, yet the name must still come out as
  // "Anlage1".
  const auto folder = app::ProjectFromArgument((Root() / "Anlage1").string() + "/");
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->name, "Anlage1");
  EXPECT_EQ(folder->folder, Root() / "Anlage1");
  const auto file = app::ProjectFromArgument((Root() / "Anlage1" / "Anlage1.zts").string());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->name, "Anlage1");
  EXPECT_EQ(file->folder, Root() / "Anlage1");
  // A path that does not exist and an existing file that is no project both give an empty result.
  EXPECT_FALSE(app::ProjectFromArgument((Root() / "missing").string()));
  EXPECT_FALSE(app::ProjectFromArgument((Root() / "notes.txt").string()));

  // The project's name is appended directly to kProjectsKey, and "Path" holds the folder rather
  // than the .zts file.
  app::RegisterProject(registry_, *file);
  EXPECT_EQ(registry_
                .ReadValue(kHkeyLocalMachine, std::string(shell::kProjectsKey) + "Anlage1", "Path",
                           Variant(std::string()))
                .ToText(),
            (Root() / "Anlage1").string());
}

// The environment belongs to the whole process, so the three variables are put back at the end for
// later tests. The checks in between are EXPECT, not ASSERT, because a failed ASSERT would return
// before that.
TEST(DisplayCheck, WithoutAnyDisplayTheProgramSaysHowToUseXvfb) {
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  std::vector<Saved> saved;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = getenv(name);
    // The text is copied because getenv's pointer may become invalid once the variable is changed.
    // An empty optional marks a variable that was unset, as opposed to one set to "".
    saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    unsetenv(name);
  }
  EXPECT_FALSE(app::HasDisplay());
  EXPECT_NE(app::NoDisplayMessage().find("xvfb-run"), std::string::npos);
  // The variable alone must be enough; the test starts no X server on :99.
  setenv("DISPLAY", ":99", 1);
  EXPECT_TRUE(app::HasDisplay());
  for (const Saved& s : saved) {
    if (s.value) {
      setenv(s.name, s.value->c_str(), 1);
    } else {
      unsetenv(s.name);
    }
  }
}

// A machine hive that cannot be read: the start goes on, names the file and leaves it as it is.
struct UnreadableHiveCase {
  const char* name;
  // Puts the unreadable thing at the hive's path before set-up runs; unchanged then inspects the
  // same path afterwards.
  std::function<void(const fs::path&)> make;
  std::function<bool(const fs::path&)> unchanged;
};

class UnreadableHiveTest : public ::testing::TestWithParam<UnreadableHiveCase> {};

TEST_P(UnreadableHiveTest, TheStartGoesOnAndNamesTheFileWithoutWritingOverIt) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const fs::path root = folder.path().toStdString();
  platform::FileRegistry registry(root / "registry");
  // An ofstream creates no folders, so the registry's folder has to exist before a case writes its
  // hive.
  fs::create_directories(root / "registry");
  const fs::path hive = registry.HiveFile(kHkeyLocalMachine);
  GetParam().make(hive);

  // Declared outside the macro, whose statement runs in a block of its own.
  app::RegistrySetUp setup;
  ASSERT_NO_THROW(setup = app::SetUpRegistry(registry, root / "studio", {}, 1033));
  // Without this the loop below would pass on an empty list.
  ASSERT_FALSE(setup.failures.empty());
  for (const std::string& failure : setup.failures)
    EXPECT_NE(failure.find(hive.string()), std::string::npos) << failure;
  const std::string text = app::StartFailureText(setup.failures);
  // Also guards the next comparison: if the path were absent, find and rfind would both return
  // npos and compare equal.
  EXPECT_NE(text.find(hive.string()), std::string::npos);
  // Named once, though every step met the same file.
  EXPECT_EQ(text.find(hive.string()), text.rfind(hive.string()));
  // The language passed in still comes back although the hive could not be read.
  EXPECT_EQ(setup.lcid, 1033);
  EXPECT_TRUE(GetParam().unchanged(hive));
}

// One byte above the limit, the smallest size that counts as too large.
const std::size_t kOversized = platform::kMaxStoreFileSize + 1;

INSTANTIATE_TEST_SUITE_P(
    Hives, UnreadableHiveTest,
    ::testing::Values(
        UnreadableHiveCase{"FolderInItsPlace",
                           [](const fs::path& hive) { fs::create_directories(hive / "inner"); },
                           [](const fs::path& hive) {
                             // The inner folder shows that the directory kept its content and was
                             // not replaced by an empty one.
                             return fs::is_directory(hive) && fs::is_directory(hive / "inner");
                           }},
        UnreadableHiveCase{"FileOverTheSizeCap",
                           [](const fs::path& hive) {
                             std::ofstream(hive, std::ios::binary) << std::string(kOversized, 'x');
                           },
                           [](const fs::path& hive) {
                             std::ifstream in(hive, std::ios::binary);
                             // The extra parentheses around the first iterator keep this from
                             // being parsed as a function declaration.
                             const std::string bytes((std::istreambuf_iterator<char>(in)),
                                                     std::istreambuf_iterator<char>());
                             return bytes == std::string(kOversized, 'x');
                           }}),
    [](const ::testing::TestParamInfo<UnreadableHiveCase>& param_info) {
      return param_info.param.name;
    });

TEST(StartFailures, AnExceptionOfAnyKindBecomesAMessageForTheUser) {
  std::vector<std::string> failures;
  EXPECT_TRUE(app::RunReportingFailure([] {}, failures));
  EXPECT_FALSE(
      app::RunReportingFailure([] { throw std::runtime_error("Datei Anlage1.zts"); }, failures));
  // An int carries no what() text, so the test only asks for some message that is not empty.
  EXPECT_FALSE(app::RunReportingFailure([] { throw 7; }, failures));
  // Two entries for three calls: the successful one added nothing. ASSERT protects the indexing
  // below.
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0], "Datei Anlage1.zts");
  EXPECT_FALSE(failures[1].empty());
}

}  // namespace
}  // namespace ve::test

#endif  // VE_HAVE_APP
