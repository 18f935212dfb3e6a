// The recipe control file: which names may be opened, how its bytes become entries and back,
// and reading and writing it in a folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "definitions/recipe/control_file.h"

namespace ve::definitions::recipe {
namespace {

namespace fs = std::filesystem;

struct NameCase {
  const char* name;
  bool accepted;
};

class ControlFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ControlFileName, OnlyPlainNamesInTheProjectFolder) {
  EXPECT_EQ(IsControlFileName(GetParam().name), GetParam().accepted) << GetParam().name;
  EXPECT_EQ(ControlFilePath("/p/Anlage", GetParam().name).empty(), !GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ControlFileName,
    ::testing::Values(
        NameCase{"Sorte1.rct", true}, NameCase{"a.rct", true}, NameCase{"ABCDEFGH.rct", true},
        NameCase{"a.b.rct", true}, NameCase{"Sorte1.RCT", true}, NameCase{"\xE4nderung.rct", true},
        NameCase{"ABCDEFGHI.rct", false}, NameCase{".rct", false}, NameCase{"", false},
        NameCase{"Sorte1", false}, NameCase{"Sorte1.txt", false}, NameCase{"..\\x.rct", false},
        NameCase{"../x.rct", false}, NameCase{"a\\b.rct", false}, NameCase{"a/b.rct", false},
        NameCase{"..rct", false}, NameCase{"a..b.rct", false}, NameCase{"C:x.rct", false},
        NameCase{"a*.rct", false}, NameCase{"a?.rct", false}, NameCase{"a\"b.rct", false},
        NameCase{"a<b.rct", false}, NameCase{"a|b.rct", false}, NameCase{"a\tb.rct", false},
        NameCase{"a\nb.rct", false}));

TEST(ControlFilePath, JoinsTheProjectFolderAndTheName) {
  EXPECT_EQ(ControlFilePath("/p/Anlage", "Sorte1.rct"), "/p/Anlage/Sorte1.rct");
  EXPECT_EQ(ControlFilePath("/p/Anlage/", "Sorte1.rct"), "/p/Anlage/Sorte1.rct");
  EXPECT_EQ(ControlFilePath("C:\\Anlage\\", "Sorte1.rct"), "C:\\Anlage\\Sorte1.rct");
  EXPECT_EQ(ControlFilePath("", "Sorte1.rct"), "");
  const std::string nul("a\0b.rct", 7);
  EXPECT_EQ(ControlFilePath("/p", nul), "");
}

struct SplitCase {
  std::string bytes;
  std::vector<std::string> entries;
};

class SplitControlFileBytes : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitControlFileBytes, LinesEndAtCarriageReturns) {
  EXPECT_EQ(SplitControlFile(GetParam().bytes), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitControlFileBytes,
    ::testing::Values(SplitCase{"", {}}, SplitCase{"a\r\nb\r\n", {"a", "b"}},
                      SplitCase{"a\r\nb", {"a", "b"}}, SplitCase{"\r\n", {""}},
                      SplitCase{"a\r\n\r\nb\r\n", {"a", "", "b"}}, SplitCase{"a\rb\r", {"a", "b"}},
                      SplitCase{"a\r\r\n", {"a", ""}},
                      // Lone line feeds belong to the entry.
                      SplitCase{"a\nb\n", {"a\nb\n"}}, SplitCase{"a\n\rb", {"a\n", "b"}},
                      SplitCase{"Level   \r\n", {"Level   "}},
                      SplitCase{std::string("\0\x81\xFF\r\n", 5), {std::string("\0\x81\xFF", 3)}}));

TEST(JoinControlFile, EveryEntryEndsWithCrLf) {
  EXPECT_EQ(JoinControlFile({}), "");
  EXPECT_EQ(JoinControlFile({""}), "\r\n");
  EXPECT_EQ(JoinControlFile({"a\nb", "", "c "}), "a\nb\r\n\r\nc \r\n");
}

class ControlFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("ve-control-file-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  std::string Path(const std::string& name) const { return (folder / name).string(); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path folder;
};

TEST_F(ControlFileOnDisk, AMissingFileHasNoEntries) {
  const ControlFileContent content = ReadControlFile(Path("Neu.rct"));
  EXPECT_EQ(content.state, ControlFileContent::State::kMissing);
  EXPECT_TRUE(content.entries.empty());
}

TEST_F(ControlFileOnDisk, BadBytesAndLongLinesComeBackAsTheyWere) {
  std::string bytes;
  for (int c = 0; c < 256; ++c) {
    if (c != '\r')
      bytes += static_cast<char>(c);
  }
  bytes += "\r\n" + std::string(200000, 'x') + "\r\n\r\nohne Zeilenende";
  Write("Alt.rct", bytes);
  const ControlFileContent content = ReadControlFile(Path("Alt.rct"));
  ASSERT_EQ(content.state, ControlFileContent::State::kRead);
  ASSERT_EQ(content.entries.size(), 4u);
  EXPECT_EQ(content.entries[0].size(), 255u);
  EXPECT_EQ(content.entries[1], std::string(200000, 'x'));
  EXPECT_EQ(content.entries[2], "");
  EXPECT_EQ(content.entries[3], "ohne Zeilenende");

  ASSERT_TRUE(WriteControlFile(Path("Alt.rct"), content.entries));
  EXPECT_EQ(Read("Alt.rct"), bytes + "\r\n");
}

TEST_F(ControlFileOnDisk, AFolderOfThatNameCannotBeRead) {
  fs::create_directory(folder / "Ordner.rct");
  EXPECT_EQ(ReadControlFile(Path("Ordner.rct")).state, ControlFileContent::State::kUnreadable);
  EXPECT_FALSE(WriteControlFile(Path("Ordner.rct"), {"a"}));
  EXPECT_TRUE(fs::is_directory(folder / "Ordner.rct"));
}

TEST_F(ControlFileOnDisk, AFileTooLargeToReadIsUnreadable) {
  {
    std::ofstream out(folder / "Riesig.rct", std::ios::binary);
    out.seekp((17 << 20) - 1);
    out.put('x');
  }
  EXPECT_EQ(ReadControlFile(Path("Riesig.rct")).state, ControlFileContent::State::kUnreadable);
}

TEST_F(ControlFileOnDisk, WritingReplacesTheFileAndNeverMakesTheFolder) {
  Write("Sorte1.rct", "alt\r\n");
  ASSERT_TRUE(WriteControlFile(Path("Sorte1.rct"), {"neu"}));
  EXPECT_EQ(Read("Sorte1.rct"), "neu\r\n");
  ASSERT_TRUE(WriteControlFile(Path("Sorte1.rct"), {}));
  EXPECT_EQ(Read("Sorte1.rct"), "");
  EXPECT_TRUE(fs::exists(folder / "Sorte1.rct"));

  EXPECT_FALSE(WriteControlFile((folder / "fehlt" / "Sorte1.rct").string(), {"a"}));
  EXPECT_FALSE(fs::exists(folder / "fehlt"));
}

}  // namespace
}  // namespace ve::definitions::recipe
