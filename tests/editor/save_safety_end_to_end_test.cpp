// Saving the document where it cannot be written, through a link, and after a save was killed
// half way, with the add-in started by the headless host as on the user's road. Rights checks
// that root passes by run in a child process as a user without root rights.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "editor/editor_texts.h"
#include "editor/editor_window.h"
#include "platform/clipboard.h"
#include "platform/headless/form_driver.h"
#include "platform/host/linux_tools.h"
#include "platform/host/tools.h"
#include "platform/text/buffer_text_control.h"
#include "shell/addin_context.h"
#include "shell/text/get_text.h"
#include "support/headless_host.h"
#include "support/unprivileged_child.h"

namespace ve::editor {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

mode_t Mode(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// The studio with the project Anlage, its document holding kOld, and the editor open.
class Studio {
 public:
  static constexpr const char* kOld = "$F0 Alt \"\" \"1\" #\r\n";

  Studio() {
    // Every box is answered with OK; the tests check the boxes' texts, in order.
    host.Runtime().SetLenient(true);
    host.RegisterProject("Anlage");
    WriteFile(Document(), kOld);
    host.Start("Anlage");
    host.DblClick("VAREditor");
  }

  fs::path Folder() { return host.ProjectFolder("Anlage"); }
  fs::path Document() { return Folder() / "Anlage.dxt"; }
  fs::path Backup() { return Folder() / "Anlage.dx~"; }
  fs::path TempFolder() { return host.Root() / "temp"; }
  fs::path Fallback(const std::string& name) { return TempFolder() / name; }
  FDOEditor& Editor() { return *host.Context().editor.gfrmEditor; }
  platform::TextControl& Doc() { return Editor().txtDokument(); }
  platform::FormDriver Drive() { return host.Runtime().Drive(Editor()); }
  void Save() { Drive().ClickTool(kToolBarName, kStandardBand, "cmdSave"); }

  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& box : host.Runtime().MessageBoxes())
      texts.push_back(box.request.text);
    return texts;
  }
  std::string SavedElsewhere(const fs::path& fallback) {
    return shell::GetText(host.Context().gLCID, texts::kSavedToFallback, Document().string(),
                          fallback.string());
  }

  test::HeadlessHost host;
};

// Gives a folder's or file's rights back when the test ends, so that it can be removed.
class RightsBack {
 public:
  RightsBack(fs::path path, mode_t mode) : path_(std::move(path)), mode_(mode) {}
  ~RightsBack() { ::chmod(path_.c_str(), mode_); }
  RightsBack(const RightsBack&) = delete;
  RightsBack& operator=(const RightsBack&) = delete;

 private:
  fs::path path_;
  mode_t mode_;
};

#define RUN_UNPRIVILEGED(body)                                   \
  do {                                                           \
    const test::ChildRun run = test::RunUnprivileged(body);      \
    if (!run.not_run.empty()) {                                  \
      GTEST_SKIP() << run.not_run;                               \
    }                                                            \
    EXPECT_TRUE(run.passed) << "see the child's failures above"; \
  } while (false)

// --- A save that fails: the text is kept in the window and in a new fallback copy each time ---

TEST(SaveFailure, CloseBoxReopenAndShutDownKeepTheUsersTextInNewFallbackCopies) {
  RUN_UNPRIVILEGED([] {
    Studio studio;
    studio.Doc().SetText("Neu 1\r\n");
    RightsBack back(studio.Folder(), 0755);
    ASSERT_EQ(::chmod(studio.Folder().c_str(), 0555), 0);

    // The close box: the save fails, the window hides, the document stays open.
    studio.Drive().CloseBox();
    EXPECT_FALSE(studio.Editor().Visible());
    EXPECT_TRUE(studio.Editor().DokumentOffen());
    EXPECT_EQ(ReadFile(studio.Document()), Studio::kOld);
    EXPECT_EQ(ReadFile(studio.Fallback("Anlage.dxt")), "Neu 1\r\n");

    // Reopening shows the user's text, not the file, and the next fallback goes elsewhere.
    studio.host.DblClick("VAREditor");
    EXPECT_TRUE(studio.Editor().Visible());
    EXPECT_EQ(studio.Doc().GetText(), "Neu 1\r\n");
    EXPECT_EQ(ReadFile(studio.Fallback("Anlage (2).dxt")), "Neu 1\r\n");

    // Shut-down writes a third copy; no copy was written over.
    studio.Doc().SetText("Neu 2\r\n");
    studio.host.Terminate();
    EXPECT_EQ(ReadFile(studio.Fallback("Anlage.dxt")), "Neu 1\r\n");
    EXPECT_EQ(ReadFile(studio.Fallback("Anlage (2).dxt")), "Neu 1\r\n");
    EXPECT_EQ(ReadFile(studio.Fallback("Anlage (3).dxt")), "Neu 2\r\n");
    EXPECT_EQ(ReadFile(studio.Document()), Studio::kOld);
    EXPECT_EQ(studio.Messages(),
              (std::vector<std::string>{studio.SavedElsewhere(studio.Fallback("Anlage.dxt")),
                                        studio.SavedElsewhere(studio.Fallback("Anlage (2).dxt")),
                                        studio.SavedElsewhere(studio.Fallback("Anlage (3).dxt"))}));
  });
}

TEST(SaveFailure, AfterExitWithAFailedSaveOpeningAgainShowsTheUsersText) {
  RUN_UNPRIVILEGED([] {
    Studio studio;
    studio.Doc().SetText("Neu\r\n");
    RightsBack back(studio.Folder(), 0755);
    ASSERT_EQ(::chmod(studio.Folder().c_str(), 0555), 0);
    studio.Drive().Menu({"mnuDBeenden", 1});
    EXPECT_FALSE(studio.Editor().IsLoaded());
    EXPECT_EQ(ReadFile(studio.Fallback("Anlage.dxt")), "Neu\r\n");

    ASSERT_EQ(::chmod(studio.Folder().c_str(), 0755), 0);
    studio.host.DblClick("VAREditor");
    EXPECT_EQ(studio.Doc().GetText(), "Neu\r\n");
    EXPECT_EQ(ReadFile(studio.Document()), "Neu\r\n");
    EXPECT_EQ(studio.Messages().size(), 1u);
  });
}

TEST(SaveFailure, WhenTheFallbackFailsTooTheMessageNamesBothAndTheTextStaysInTheWindow) {
  RUN_UNPRIVILEGED([] {
    Studio studio;
    studio.Doc().SetText("Neu\r\n");
    RightsBack folder_back(studio.Folder(), 0755);
    RightsBack temp_back(studio.TempFolder(), 0700);
    ASSERT_EQ(::chmod(studio.Folder().c_str(), 0555), 0);
    ASSERT_EQ(::chmod(studio.TempFolder().c_str(), 0555), 0);

    studio.Drive().CloseBox();
    EXPECT_EQ(studio.Messages(),
              std::vector<std::string>{shell::GetText(
                  studio.host.Context().gLCID, texts::kNotSavedAnywhere, studio.Document().string(),
                  studio.Fallback("Anlage.dxt").string())});
    EXPECT_FALSE(fs::exists(studio.Fallback("Anlage.dxt")));

    // Once the folder may be written again, reopening saves the user's text.
    ASSERT_EQ(::chmod(studio.Folder().c_str(), 0755), 0);
    studio.host.DblClick("VAREditor");
    EXPECT_EQ(studio.Doc().GetText(), "Neu\r\n");
    EXPECT_EQ(ReadFile(studio.Document()), "Neu\r\n");
  });
}

// --- A document the user may not write ---

struct ReadOnlyCase {
  const char* name;
  bool file_read_only;
  bool folder_read_only;
};

class ReadOnlyDocument : public testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlyDocument, CountsAsAFailedSaveAndStaysAsItWas) {
  const ReadOnlyCase c = GetParam();
  RUN_UNPRIVILEGED([c] {
    Studio studio;
    RightsBack folder_back(studio.Folder(), 0755);
    RightsBack file_back(studio.Document(), 0644);
    if (c.file_read_only) {
      ASSERT_EQ(::chmod(studio.Document().c_str(), 0444), 0);
    }
    if (c.folder_read_only) {
      ASSERT_EQ(::chmod(studio.Folder().c_str(), 0555), 0);
    }
    const mode_t before = Mode(studio.Document());

    studio.Doc().SetText("Neu\r\n");
    studio.Save();
    EXPECT_EQ(ReadFile(studio.Document()), Studio::kOld);
    EXPECT_EQ(Mode(studio.Document()), before);
    EXPECT_EQ(ReadFile(studio.Fallback("Anlage.dxt")), "Neu\r\n");
    EXPECT_EQ(studio.Messages(),
              std::vector<std::string>{studio.SavedElsewhere(studio.Fallback("Anlage.dxt"))});
    EXPECT_EQ(studio.Doc().GetText(), "Neu\r\n");
    // Nothing is left beside the document.
    for (const auto& entry : fs::directory_iterator(studio.Folder()))
      EXPECT_TRUE(entry.path().filename() == "Anlage.dxt" ||
                  entry.path().filename() == "Anlage.dx~")
          << entry.path();
  });
}

INSTANTIATE_TEST_SUITE_P(Table, ReadOnlyDocument,
                         testing::Values(ReadOnlyCase{"FileMode0444", true, false},
                                         ReadOnlyCase{"FolderNotWritable", false, true},
                                         ReadOnlyCase{"Both", true, true}),
                         [](const testing::TestParamInfo<ReadOnlyCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

// --- A document reached through a symbolic link ---

TEST(LinkedDocument, SavingWritesTheLinksTargetAndKeepsTheLink) {
  test::HeadlessHost host;
  host.RegisterProject("Anlage");
  const fs::path elsewhere = host.Root() / "elsewhere";
  fs::create_directories(elsewhere);
  WriteFile(elsewhere / "Wirklich.dxt", Studio::kOld);
  const fs::path link = host.ProjectFolder("Anlage") / "Anlage.dxt";
  fs::create_symlink(fs::path("..") / ".." / "elsewhere" / "Wirklich.dxt", link);
  host.Start("Anlage");
  host.DblClick("VAREditor");
  FDOEditor& editor = *host.Context().editor.gfrmEditor;
  EXPECT_EQ(editor.txtDokument().GetText(), Studio::kOld);

  editor.txtDokument().SetText("Neu\r\n");
  host.Runtime().Drive(editor).ClickTool(kToolBarName, kStandardBand, "cmdSave");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(ReadFile(elsewhere / "Wirklich.dxt"), "Neu\r\n");
  EXPECT_EQ(ReadFile(host.ProjectFolder("Anlage") / "Anlage.dx~"), Studio::kOld);
  EXPECT_TRUE(host.Runtime().MessageBoxes().empty());
  // Closing saves again through the link.
  editor.txtDokument().SetText("Zuletzt\r\n");
  host.Terminate();
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(ReadFile(elsewhere / "Wirklich.dxt"), "Zuletzt\r\n");
}

TEST(LinkedDocument, ALinkToAFileNotMadeYetGetsItsTargetWritten) {
  test::HeadlessHost host;
  host.RegisterProject("Anlage");
  const fs::path target = host.Root() / "elsewhere" / "Neu.dxt";
  fs::create_directories(target.parent_path());
  const fs::path link = host.ProjectFolder("Anlage") / "Anlage.dxt";
  fs::create_symlink(target, link);
  host.Start("Anlage");
  host.DblClick("VAREditor");
  FDOEditor& editor = *host.Context().editor.gfrmEditor;
  EXPECT_EQ(editor.txtDokument().GetText(), "");
  editor.txtDokument().SetText("Neu\r\n");
  host.Runtime().Drive(editor).ClickTool(kToolBarName, kStandardBand, "cmdSave");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(ReadFile(target), "Neu\r\n");
  EXPECT_TRUE(host.Runtime().MessageBoxes().empty());
}

// --- A save killed half way ---

bool IsTempFileOf(const fs::path& entry, const std::string& file, pid_t pid) {
  const std::string prefix = "." + file + ".tmp-" + std::to_string(pid) + "-";
  return entry.filename().string().rfind(prefix, 0) == 0;
}

std::vector<fs::path> TempFilesOf(const fs::path& folder, const std::string& file, pid_t pid) {
  std::vector<fs::path> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (IsTempFileOf(entry.path(), file, pid))
      found.push_back(entry.path());
  }
  return found;
}

// A process that saves the document and its backup copy over and over, as the editor does,
// until it is killed.
[[noreturn]] void SaveForever(const fs::path& document, const std::string& text) {
  platform::MemoryClipboard clipboard;
  platform::BufferTextControl control(clipboard);
  control.SetText(text);
  platform::LinuxFiles files;
  while (true) {
    files.CopyFile(document.string(), (document.parent_path() / "Anlage.dx~").string(),
                   platform::kFileOperationCopy, 0, 0);
    control.SaveDoc(document.string(), platform::kFormatPlainText);
  }
}

// Kills saving processes until each of the document and its backup copy has a temporary file of
// a killed save beside it.
void LeaveKilledSaves(const fs::path& document, const std::string& text) {
  bool document_left = false;
  bool backup_left = false;
  for (int attempt = 0; attempt < 200 && !(document_left && backup_left); ++attempt) {
    std::fflush(stdout);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
      SaveForever(document, text);
    // Kill it while one of its temporary files exists: the one still missing, when possible.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
      const bool on_document = !TempFilesOf(document.parent_path(), "Anlage.dxt", child).empty();
      const bool on_backup = !TempFilesOf(document.parent_path(), "Anlage.dx~", child).empty();
      if ((on_document && !document_left) || (on_backup && !backup_left) ||
          (on_document && on_backup))
        break;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    document_left =
        document_left || !TempFilesOf(document.parent_path(), "Anlage.dxt", child).empty();
    backup_left = backup_left || !TempFilesOf(document.parent_path(), "Anlage.dx~", child).empty();
  }
  ASSERT_TRUE(document_left && backup_left) << "no save was killed half way";
}

// Temporary files of saves of the document and its backup copy: ".Anlage.dx?.tmp-<pid>-<n>".
std::vector<fs::path> TempFilesOfTheDocument(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(".Anlage.dx", 0) == 0 && name.find(".tmp-") != std::string::npos)
      found.push_back(entry.path());
  }
  return found;
}

class KilledSave : public testing::TestWithParam<bool> {};

TEST_P(KilledSave, TheNextOpenOrSaveRemovesWhatItLeft) {
  const bool by_save = GetParam();
  test::HeadlessHost host;
  host.RegisterProject("Anlage");
  const fs::path folder = host.ProjectFolder("Anlage");
  const fs::path document = folder / "Anlage.dxt";
  // Large enough that a kill often falls into the write.
  const std::string text(16u << 20, 'x');
  WriteFile(document, Studio::kOld);
  // Files of a process that runs (the first process) and files of other names stay.
  const fs::path running = folder / ".Anlage.dxt.tmp-1-0";
  const fs::path other_document = folder / ".Anderes.dxt.tmp-999999999-0";
  const fs::path not_ours = folder / ".Anlage.dxt.kept-999999999-0";
  for (const fs::path& path : {running, other_document, not_ours})
    WriteFile(path, "x");
  host.Start("Anlage");
  if (by_save)
    host.DblClick("VAREditor");

  LeaveKilledSaves(document, text);
  if (HasFatalFailure())
    return;
  // The document is whole: the old text or a complete new one.
  const std::string now = ReadFile(document);
  EXPECT_TRUE(now == Studio::kOld || now == text) << now.size() << " bytes";

  if (by_save) {
    host.Runtime()
        .Drive(*host.Context().editor.gfrmEditor)
        .ClickTool(kToolBarName, kStandardBand, "cmdSave");
  } else {
    host.DblClick("VAREditor");
  }
  EXPECT_EQ(TempFilesOfTheDocument(folder), (std::vector<fs::path>{running}));
  EXPECT_TRUE(fs::exists(other_document));
  EXPECT_TRUE(fs::exists(not_ours));
  EXPECT_TRUE(host.Runtime().MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, KilledSave, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& param_info) {
                           return param_info.param ? std::string("ByTheNextSave")
                                                   : std::string("ByTheNextOpen");
                         });

}  // namespace
}  // namespace ve::editor
