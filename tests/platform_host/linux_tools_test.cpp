/*
 * Checks the Linux versions of the file, folder and numeric helpers against real files in a
 * temporary folder. The path-splitting tests work on text alone, while the copy, existence,
 * version and folder tests first put files on disk, make one call and then look at both the
 * returned value and the disk. Failures come in two forms that callers must tell apart: a copy
 * that cannot be done returns a result code, while an unsupported operation or a folder that
 * cannot be made raises PlatformError. The last tests reach the same helpers through LinuxTools,
 * which is handed its registry and temporary folder.
 */
#include "platform/host/linux_tools.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/host/file_registry.h"
#include "platform/host/host_paths.h"
#include "platform_host/temp_folder.h"

namespace ve::platform {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

constexpr std::int32_t kSilentCopyFlags = kCopySilent | kCopyNoConfirmation | kCopyNoErrorUi;

struct NameCase {
  const char* path;
  const char* base_name;
  const char* file_name;
  const char* folder;
};

// No temporary folder is needed here, because the three functions split the text of a path and the
// paths in the table need not exist.
class FileNameFunctionsTest : public testing::TestWithParam<NameCase> {
 protected:
  LinuxFiles files_;
};

TEST_P(FileNameFunctionsTest, SplitThePathText) {
  const NameCase& c = GetParam();
  EXPECT_EQ(files_.BaseName(c.path), c.base_name);
  EXPECT_EQ(files_.FileName(c.path), c.file_name);
  EXPECT_EQ(files_.FolderOf(c.path), c.folder);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileNameFunctionsTest,
    testing::Values(NameCase{"C:\\Projekte\\Demo\\Demo.dxt", "Demo", "Demo.dxt",
                             "C:\\Projekte\\Demo"},
                    NameCase{"/home/u/Demo/Demo.dxt", "Demo", "Demo.dxt", "/home/u/Demo"},
                    NameCase{"/home/u\\mixed/a.b.c", "a.b", "a.b.c", "/home/u\\mixed"},
                    NameCase{"Demo.dxt", "Demo", "Demo.dxt", ""},
                    NameCase{"folder\\", "folder", "folder", ""},
                    NameCase{"a\\b\\\\c.txt", "c", "c.txt", "a\\b"},
                    NameCase{"/x/.hidden", ".hidden", ".hidden", "/x"},
                    NameCase{"/x/noext", "noext", "noext", "/x"},
                    NameCase{"/file", "file", "file", ""}, NameCase{"", "", "", ""}));

class LinuxFilesTest : public testing::Test {
 protected:
  TempFolder folder_;
  LinuxFiles files_;
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
};

// A folder is not a file here, so an existing path alone is not enough for a true result.
TEST_F(LinuxFilesTest, FileExistsOnlyForFiles) {
  WriteBytes(folder_ / "a.dxt", "x");
  EXPECT_TRUE(files_.FileExists(Path("a.dxt")));
  EXPECT_FALSE(files_.FileExists(Path("b.dxt")));
  EXPECT_FALSE(files_.FileExists(folder_.path().string()));
  EXPECT_FALSE(files_.FileExists(""));
}

TEST_F(LinuxFilesTest, PathsWithBackslashesAreUnderstood) {
  std::filesystem::create_directories(folder_ / "sub");
  WriteBytes(folder_ / "sub" / "a.dxt", "x");
  // The front of this path has slashes and the tail backslashes. A backslash is an ordinary name
  // character on Linux, so without translation the lookup would seek one oddly named entry instead
  // of sub/a.dxt. The copy below needs the same translation for its target.
  std::string path = folder_.path().string() + "\\sub\\a.dxt";
  EXPECT_TRUE(files_.FileExists(path));
  EXPECT_EQ(files_.CopyFile(path, folder_.path().string() + "\\sub\\b.dxt", kFileOperationCopy,
                            kSilentCopyFlags, 0),
            kCopyDone);
  EXPECT_EQ(ReadBytes(folder_ / "sub" / "b.dxt"), "x");
}

TEST_F(LinuxFilesTest, CopyFileOverwritesSilently) {
  // The carriage return and the byte 0x80 show that the copy is made byte for byte, with no line
  // end or character conversion. The old backup is 26 bytes and the new content 13, so a target
  // that was overwritten without being cut would still show the old tail.
  WriteBytes(folder_ / "doc.dxt", "new\r\ncontent\x80");
  WriteBytes(folder_ / "doc.bak", "old content that is longer");
  EXPECT_EQ(
      files_.CopyFile(Path("doc.dxt"), Path("doc.bak"), kFileOperationCopy, kSilentCopyFlags, 0),
      kCopyDone);
  EXPECT_EQ(ReadBytes(folder_ / "doc.bak"), "new\r\ncontent\x80");
  EXPECT_EQ(ReadBytes(folder_ / "doc.dxt"), "new\r\ncontent\x80");
  // No temporary file is left behind.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
    ++entries;
  }
  EXPECT_EQ(entries, 2);
}

struct CopyFailureCase {
  const char* name;
  const char* source;
  const char* target;
  std::int32_t result;
};

// Deriving from the fixture as well as the parameter interface gives each table row its own
// temporary folder together with the file helper.
class CopyFileFailureTest : public LinuxFilesTest,
                            public testing::WithParamInterface<CopyFailureCase> {};

TEST_P(CopyFileFailureTest, IsAResultNotAnError) {
  const CopyFailureCase& c = GetParam();
  WriteBytes(folder_ / "doc.dxt", "x");
  WriteBytes(folder_ / "doc.bak", "old");
  std::filesystem::create_directories(folder_ / "dir");
  // If CopyFile threw, nothing would be assigned and this start value would remain for the
  // comparison below.
  std::int32_t result = -1;
  EXPECT_NO_THROW(result = files_.CopyFile(Path(c.source), Path(c.target), kFileOperationCopy,
                                           kSilentCopyFlags, 0));
  EXPECT_EQ(result, c.result);
  // The existing backup must survive each failure. This matters most when a file is copied onto
  // itself, where opening the target for writing first would empty the source too.
  EXPECT_EQ(ReadBytes(folder_ / "doc.bak"), "old");
}

// A missing target folder is reported, not created, and has its own code apart from a missing
// source. A folder given as source and a file copied onto itself share the general failure code.
INSTANTIATE_TEST_SUITE_P(
    Table, CopyFileFailureTest,
    testing::Values(CopyFailureCase{"MissingSource", "missing.dxt", "doc.bak", kCopySourceMissing},
                    CopyFailureCase{"MissingTargetFolder", "doc.dxt", "no/such/doc.bak",
                                    kCopyTargetFolderMissing},
                    CopyFailureCase{"SourceIsAFolder", "dir", "doc.bak", kCopyFailed},
                    CopyFailureCase{"OntoItself", "doc.bak", "doc.bak", kCopyFailed}),
    [](const testing::TestParamInfo<CopyFailureCase>& param_info) {
      return param_info.param.name;
    });

// An operation code other than copy is a wrong call, not a failed copy, so it raises instead of
// returning a result.
TEST_F(LinuxFilesTest, CopyFileTakesOnlyTheCopyOperation) {
  WriteBytes(folder_ / "doc.dxt", "x");
  EXPECT_THROW(files_.CopyFile(Path("doc.dxt"), Path("b"), 1, kSilentCopyFlags, 0), PlatformError);
}

TEST_F(LinuxFilesTest, FileVersionComesFromTheLibraryName) {
  WriteBytes(folder_ / "libzt.so.1.4.2", "elf");
  std::filesystem::create_symlink(folder_ / "libzt.so.1.4.2", folder_ / "libzt.so");
  WriteBytes(folder_ / "plain.bin", "x");
  WriteBytes(folder_ / "libodd.so.1..2", "x");
  EXPECT_EQ(files_.FileVersion(Path("libzt.so"), "Version "), "Version 1.4.2");
  EXPECT_EQ(files_.FileVersion(Path("libzt.so.1.4.2"), ""), "1.4.2");
  EXPECT_EQ(files_.FileVersion(Path("plain.bin"), "Version "), "");
  EXPECT_EQ(files_.FileVersion(Path("libodd.so.1..2"), ""), "");
  EXPECT_EQ(files_.FileVersion(Path("missing.so.1"), ""), "");
}

class LinuxFoldersTest : public testing::Test {
 protected:
  TempFolder folder_;
};

TEST_F(LinuxFoldersTest, CreateFolderMakesMissingParentsAndAcceptsAnExistingFolder) {
  LinuxFolders folders(folder_ / "temp");
  // None of a, b and c exists yet, and the text mixes both separators and ends in one, so a single
  // call has to normalize the path and create three levels.
  std::string deep = folder_.path().string() + "\\a\\b/c\\";
  EXPECT_FALSE(folders.FolderExists(deep));
  folders.CreateFolder(deep);
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "a" / "b" / "c"));
  EXPECT_TRUE(folders.FolderExists(deep));
  EXPECT_NO_THROW(folders.CreateFolder(deep));
}

// A regular file blocks folder creation both at its own path and as a parent of the path. The
// error matters to callers because CreateFolder accepts an existing folder silently, so returning
// normally means that the folder is there.
TEST_F(LinuxFoldersTest, CreateFolderRaisesWhenItCannot) {
  LinuxFolders folders(folder_ / "temp");
  WriteBytes(folder_ / "file", "x");
  EXPECT_FALSE(folders.FolderExists((folder_ / "file").string()));
  EXPECT_THROW(folders.CreateFolder((folder_ / "file").string()), PlatformError);
  EXPECT_THROW(folders.CreateFolder((folder_ / "file" / "below").string()), PlatformError);
  EXPECT_THROW(folders.CreateFolder(""), PlatformError);
  EXPECT_FALSE(folders.FolderExists(""));
}

TEST_F(LinuxFoldersTest, TheTemporaryFolderIsTheUsersOwn) {
  // Neither cache nor temp exists at this point, so the path returned below must have been created
  // along the way, parent included.
  LinuxFolders folders(folder_ / "cache" / "temp");
  std::string temp = folders.GetSpecialFolder(kTemporaryFolder);
  EXPECT_EQ(temp, (folder_ / "cache" / "temp").string());
  struct stat info {};
  ASSERT_EQ(::stat(temp.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  // The mask drops the file type bits and keeps the permissions. Only the owner may read, write or
  // enter the folder, and the next check ties that owner to the current user.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(info.st_uid, ::getuid());
  EXPECT_THROW(folders.GetSpecialFolder(0), PlatformError);
}

TEST_F(LinuxFoldersTest, TheDefaultTemporaryFolderIsBelowTheUsersCache) {
  test::ScopedEnv no_override(kTempDirVariable, "");
  test::ScopedEnv cache("XDG_CACHE_HOME", (folder_ / "xdg-cache").string());
  LinuxFolders folders;
  std::string temp = folders.GetSpecialFolder(kTemporaryFolder);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the path begins with the cache folder.
  EXPECT_EQ(temp.rfind((folder_ / "xdg-cache").string(), 0), 0u) << temp;
  EXPECT_NE(temp, "/tmp");
  EXPECT_NE(temp.back(), '/');
  EXPECT_TRUE(std::filesystem::is_directory(temp));

  test::ScopedEnv moved(kTempDirVariable, (folder_ / "moved").string());
  // A new LinuxFolders is built after the variable changed, so the override is seen to win over
  // XDG_CACHE_HOME, which is still set.
  EXPECT_EQ(LinuxFolders().GetSpecialFolder(kTemporaryFolder), (folder_ / "moved").string());
}

struct ExtremeCase {
  const char* name;
  std::vector<double> values;
  double min;
  double max;
};

class MinMaxTest : public testing::TestWithParam<ExtremeCase> {};

TEST_P(MinMaxTest, GiveTheSmallestAndLargestElement) {
  // The constructor takes ownership of a registry, but Min and Max work on the list alone, so an
  // empty registry path will do here.
  LinuxTools tools(std::make_unique<FileRegistry>(std::filesystem::path()));
  EXPECT_EQ(tools.Min(GetParam().values), GetParam().min);
  EXPECT_EQ(tools.Max(GetParam().values), GetParam().max);
}

// The rows cover a list whose maximum is 0 beside a negative value, a single element that is both
// extremes, and a repeated maximum: 4, -2, 9, 9, 0.5 gives -2 and 9. Exact comparison of doubles
// works because the result is one of the elements, not a computed value.
INSTANTIATE_TEST_SUITE_P(
    Table, MinMaxTest,
    testing::Values(ExtremeCase{"TenAndThree", {10, 3}, 3, 10},
                    ExtremeCase{"ZeroAndNegativeWindowPosition", {0, -1200}, -1200, 0},
                    ExtremeCase{"One", {7.5}, 7.5, 7.5},
                    ExtremeCase{"Several", {4, -2, 9, 9, 0.5}, -2, 9}),
    [](const testing::TestParamInfo<ExtremeCase>& param_info) { return param_info.param.name; });

// An empty list has no extreme, and 0 could be mistaken for a real one, so both functions raise.
TEST(ToolsTest, MinAndMaxOfNothingRaise) {
  LinuxTools tools(std::make_unique<FileRegistry>(std::filesystem::path()));
  EXPECT_THROW(tools.Min({}), PlatformError);
  EXPECT_THROW(tools.Max({}), PlatformError);
}

// The registry write must show up as a file named after its root key inside the folder given,
// which proves that LinuxTools passes calls on to the registry it was handed.
TEST(ToolsTest, GroupsReachTheRegistryAndFolderGiven) {
  TempFolder folder;
  LinuxTools tools(std::make_unique<FileRegistry>(folder / "registry"), folder / "temp");
  tools.Registry().WriteValue(kHkeyCurrentUser, "K", Variant("n"), Variant("v"), kRegSz);
  EXPECT_TRUE(std::filesystem::exists(folder / "registry" / "HKEY_CURRENT_USER.json"));
  EXPECT_EQ(tools.Folders().GetSpecialFolder(kTemporaryFolder), (folder / "temp").string());
  EXPECT_EQ(tools.Files().FileName("a\\b.c"), "b.c");
}

}  // namespace
}  // namespace ve::platform
