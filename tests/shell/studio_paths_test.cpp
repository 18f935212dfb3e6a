/*
 * Runs InitStudioPaths and CreateSettingsStore against a headless host and checks what they leave
 * in the context, the per-user registry, the disk and the list of message boxes. The fixture wires
 * a new context to the host for each test. A test then adjusts the language, the install folder,
 * the documents folder or the store factory before the call, because the call picks these up. A
 * successful start also makes and registers the default projects folder, so several tests look at
 * disk and registry together.
 */
#include "shell/studio_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "platform/host/file_registry.h"
#include "platform/host/file_settings_store.h"
#include "platform/host/linux_tools.h"
#include "platform/host/native_path.h"
#include "shell/addin_context.h"
#include "shell/text/get_text.h"
#include "support/headless_host.h"

namespace ve::shell {
namespace {

namespace fs = std::filesystem;
using platform::kHkeyCurrentUser;
using platform::Variant;

class StudioPathsTest : public ::testing::Test {
 protected:
  // The tools get a registry object of their own, opened on the folder of the host's registry.
  // What a test writes through host_ and what the code under test reads through ctx_ therefore
  // meet in the same place. goTools owns the tools, while tools is a plain pointer to the same
  // object.
  StudioPathsTest() {
    ctx_.runtime = &host_.Runtime();
    ctx_.goTools = std::make_unique<platform::LinuxTools>(
        std::make_unique<platform::FileRegistry>(host_.Registry().folder()), host_.Root() / "temp");
    ctx_.tools = ctx_.goTools.get();
    documents_ = platform::FromNativePath(host_.DocumentsFolder());
    // Reads documents_ at the time of the call, so a test can still clear or replace it after the
    // fixture is built.
    ctx_.services.documents_folder = [this] { return documents_; };
  }

  // An empty Variant is the default for the read, so a value that is not there comes back as
  // nullopt and cannot be mistaken for a stored text.
  std::optional<std::string> DefaultProjectsPath() {
    const Variant value =
        host_.Registry().ReadValue(kHkeyCurrentUser, kStudioKey, "DefaultProjectsPath", Variant());
    if (value.IsEmpty()) {
      return std::nullopt;
    }
    return value.ToText();
  }
  fs::path DefaultProjectsFolder() const {
    return host_.DocumentsFolder() / "ZentaroStudio" / "Projects";
  }

  // Must stay ahead of ctx_: the context holds a pointer to the host's runtime, and members are
  // destroyed in reverse order.
  test::HeadlessHost host_;
  AddInContext ctx_;
  std::string documents_;
};

TEST_F(StudioPathsTest, InstalledStudioGivesItsFoldersAndGermanWithoutLanguageId) {
  EXPECT_TRUE(InitStudioPaths(ctx_));
  // No language was set on the host, so German (1031) is the default.
  EXPECT_EQ(ctx_.gLCID, 1031);
  EXPECT_EQ(ctx_.gsInstallPath, platform::FromNativePath(host_.InstallFolder()));
  EXPECT_EQ(ctx_.gsMainDir, platform::FromNativePath(host_.Root() / "main"));
  EXPECT_EQ(ctx_.gsCommonDir, platform::FromNativePath(host_.Root() / "common"));
  EXPECT_TRUE(host_.Runtime().MessageBoxes().empty());
}

TEST_F(StudioPathsTest, LanguageIdIsRead) {
  host_.SetLanguage(1033);
  InitStudioPaths(ctx_);
  EXPECT_EQ(ctx_.gLCID, 1033);
}

struct MissingInstallCase {
  const char* name;
  bool registered;  // a folder is registered, but it does not exist
  // 0 leaves the host without a language setting; the messages are then expected in German (1031).
  std::int32_t lcid;
  // Serves both as the id of the box's text and as the number shown in its title.
  int message;
};

class MissingInstallFolder : public StudioPathsTest,
                             public ::testing::WithParamInterface<MissingInstallCase> {};

TEST_P(MissingInstallFolder, IsReportedAndLeavesEverythingEmpty) {
  const MissingInstallCase& c = GetParam();
  const std::string missing = platform::FromNativePath(host_.Root() / "gone");
  host_.SetInstallFolder(c.registered ? missing : "");
  if (c.lcid != 0) {
    host_.SetLanguage(c.lcid);
  }
  // The answer has to be waiting before the call, since no user is there to close the box.
  host_.Runtime().AnswerMessageBox(platform::MsgResult::kOk);

  EXPECT_FALSE(InitStudioPaths(ctx_));

  // ASSERT rather than EXPECT, because the next line takes element 0 and would read past the end
  // of an empty list.
  ASSERT_EQ(host_.Runtime().MessageBoxes().size(), 1u);
  const auto& box = host_.Runtime().MessageBoxes()[0];
  const std::int32_t lcid = c.lcid == 0 ? 1031 : c.lcid;
  // Message 92 names the missing folder and takes it as an argument, 91 has none. NotThereEnglish
  // thus expects GetText(1033, 92, missing), NotRegistered GetText(1031, 91).
  EXPECT_EQ(box.request.text,
            c.registered ? GetText(lcid, c.message, missing) : GetText(lcid, c.message));
  EXPECT_EQ(box.title, GetText(lcid, kStartupMessageTitle, c.message));
  EXPECT_NE(box.title.find(std::to_string(c.message)), std::string::npos);
  EXPECT_EQ(box.request.icon, platform::MsgIcon::kCritical);
  EXPECT_EQ(box.request.buttons, platform::MsgButtons::kOk);
  if (c.registered) {
    EXPECT_NE(box.request.text.find(missing), std::string::npos);
  }
  EXPECT_EQ(ctx_.gsInstallPath, "");
  EXPECT_EQ(ctx_.gsMainDir, "");
  EXPECT_EQ(ctx_.gsCommonDir, "");
  // The failed start must stop before the projects step: neither the registry value nor the folder
  // may appear.
  EXPECT_EQ(DefaultProjectsPath(), std::nullopt);
  EXPECT_FALSE(fs::exists(DefaultProjectsFolder()));
  host_.Runtime().Verify();
}

// The case names become part of the test names, so they must be unique and without blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, MissingInstallFolder,
                         ::testing::Values(MissingInstallCase{"NotRegistered", false, 0, 91},
                                           MissingInstallCase{"NotThere", true, 0, 92},
                                           MissingInstallCase{"NotRegisteredEnglish", false, 1033,
                                                              91},
                                           MissingInstallCase{"NotThereEnglish", true, 1033, 92}),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

TEST_F(StudioPathsTest, MissingDefaultProjectsFolderIsMadeInTheDocumentsAndRegistered) {
  EXPECT_TRUE(InitStudioPaths(ctx_));
  EXPECT_TRUE(fs::is_directory(DefaultProjectsFolder()));
  EXPECT_EQ(DefaultProjectsPath(), platform::FromNativePath(DefaultProjectsFolder()));
}

TEST_F(StudioPathsTest, RegisteredFolderThatWasDeletedIsMadeAgainAndTheValueKept) {
  const fs::path folder = host_.Root() / "my projects";
  // The slash at the end makes the text differ from what FromNativePath gives for the folder, so a
  // value that was normalised and written back would show.
  const std::string value = platform::FromNativePath(folder) + "/";
  host_.Registry().WriteValue(kHkeyCurrentUser, kStudioKey, Variant("DefaultProjectsPath"),
                              Variant(value), platform::kRegSz);
  EXPECT_TRUE(InitStudioPaths(ctx_));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(DefaultProjectsPath(), value);
  EXPECT_FALSE(fs::exists(DefaultProjectsFolder()));
}

TEST_F(StudioPathsTest, UnknownDocumentsFolderMakesAndRegistersNothing) {
  documents_.clear();
  EXPECT_TRUE(InitStudioPaths(ctx_));
  EXPECT_EQ(DefaultProjectsPath(), std::nullopt);
  // With an empty documents folder, simply joining the parts would give a path at the root of the
  // file system; this checks that no such folder was made.
  EXPECT_FALSE(fs::exists("/ZentaroStudio"));
}

TEST_F(StudioPathsTest, FolderThatCannotBeMadeLeavesTheRegistryUnchanged) {
  // A file where the documents folder should be: nothing can be made below it.
  const fs::path blocker = host_.Root() / "blocker";
  // The temporary stream is closed at the end of this statement, so the file is in place before
  // the call.
  std::ofstream(blocker) << "x";
  documents_ = platform::FromNativePath(blocker);
  // A projects folder that cannot be made does not fail the start: the result stays true, no box
  // appears and no value is registered.
  EXPECT_TRUE(InitStudioPaths(ctx_));
  EXPECT_EQ(DefaultProjectsPath(), std::nullopt);
  EXPECT_TRUE(host_.Runtime().MessageBoxes().empty());
}

TEST_F(StudioPathsTest, SettingsStoreIsCreated) {
  ctx_.services.create_settings_store = [] {
    return std::make_unique<platform::FileSettingsStore>(fs::path(testing::TempDir()));
  };
  EXPECT_TRUE(CreateSettingsStore(ctx_));
  EXPECT_NE(ctx_.settings, nullptr);
  // settings is a plain pointer to the store that goSettingsStore owns.
  EXPECT_EQ(ctx_.settings, ctx_.goSettingsStore.get());
}

TEST_F(StudioPathsTest, MissingSettingsStoreIsReported) {
  // A factory that returns null stands for a store that cannot be created; it must lead to one
  // message and a null settings pointer.
  ctx_.services.create_settings_store = [] { return std::unique_ptr<platform::SettingsStore>(); };
  host_.Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  EXPECT_FALSE(CreateSettingsStore(ctx_));
  ASSERT_EQ(host_.Runtime().MessageBoxes().size(), 1u);
  // InitStudioPaths has not run here, so the German text must come out without a language having
  // been read.
  EXPECT_EQ(host_.Runtime().MessageBoxes()[0].request.text, GetText(1031, kNoSettingsStore));
  EXPECT_EQ(host_.Runtime().MessageBoxes()[0].title, GetText(1031, kStartupMessageTitle, 94));
  EXPECT_EQ(ctx_.settings, nullptr);
}

}  // namespace
}  // namespace ve::shell
