/*
 * Checks a settings store that keeps one JSON file per project, with named sections of typed
 * entries. Fixture tests open a project to get a handle, pass it to Read, Write and DeleteSection,
 * and close it at the end; the store keeps parsed content in memory and shares it between handles
 * of one project. To see what reached the disk, tests parse the file themselves or open a second
 * store on the same folder. The format tests call ParseSettingsFile and SerializeSettingsFile on
 * strings. Reads fall back to the caller's default, while failing writes raise PlatformError.
 */
#include "platform/host/file_settings_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/error.h"
#include "platform/host/host_paths.h"
#include "platform_host/temp_folder.h"

namespace ve::platform {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Gives each test its own folder and an open handle on the project Demo.
class FileSettingsStoreTest : public testing::Test {
 protected:
  void SetUp() override { handle_ = store_.Open("Demo"); }
  // Closing a handle twice raises an error, so the count is checked first for tests that have
  // closed handle_ themselves. Such a test must either open handle_ again or leave no other handle
  // open; otherwise the count is above zero and the Close here throws.
  void TearDown() override {
    if (store_.OpenHandleCount() > 0)
      store_.Close(handle_);
  }

  TempFolder folder_;
  // Declared after folder_, whose path its initializer needs.
  FileSettingsStore store_{folder_.path()};
  std::int32_t handle_ = 0;
};

// Opening a project and reading from it must not leave a file behind; the file appears with the
// first write.
TEST_F(FileSettingsStoreTest, NeverWrittenReadsAsTheDefaultInItsType) {
  EXPECT_EQ(store_.Read(handle_, "Device1", "ProgID", Variant("")), Variant(""));
  Variant number = store_.Read(handle_, "Device1", "Port", Variant(std::int16_t{0}));
  EXPECT_EQ(number, Variant(std::int16_t{0}));
  EXPECT_EQ(number.type(), VariantType::kInt16);
  EXPECT_FALSE(std::filesystem::exists(store_.ProjectFile("Demo")));  // reads create nothing
}

// What goes in, the default handed to Read, and what must come out. The type of the default is the
// type the caller wants.
struct StoredCase {
  const char* name;
  Variant written;
  Variant default_value;
  Variant expected;
};

class SettingsConversionTest : public FileSettingsStoreTest,
                               public testing::WithParamInterface<StoredCase> {};

// Checks value and type, because a default of int16 promises an int16 even when an int32 or a text
// was stored.
TEST_P(SettingsConversionTest, ReadConvertsToTheDefaultsTypeOrGivesTheDefault) {
  const StoredCase& c = GetParam();
  store_.Write(handle_, "config", "Key", c.written);
  // Through a fresh store and handle, so the value comes from the file.
  FileSettingsStore other(folder_.path());
  // The second store has no memory of the write, so a conversion that worked just in the cache of
  // store_ would fail here.
  std::int32_t handle = other.Open("Demo");
  Variant result = other.Read(handle, "config", "Key", c.default_value);
  other.Close(handle);
  EXPECT_EQ(result, c.expected);
  EXPECT_EQ(result.type(), c.expected.type());
}

// The six fields all differ, so a mix-up of two of them on the way through the text would show.
const DateTime kChange{2026, 12, 31, 23, 59, 58};

// Where a conversion fails the default comes back unchanged: 40000 exceeds the int16 limit of
// 32767, so it gives 5, whether stored as text or as a number. 2.5 goes to the even neighbour 2.
// An empty Variant counts as a written value and reads as the empty text instead of the default
// "d", but an empty text is no number and gives 6. The text in the last case is split so that the
// e is not taken into the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsConversionTest,
    testing::Values(
        StoredCase{"Text", Variant("OPC.Server.1"), Variant(""), Variant("OPC.Server.1")},
        StoredCase{"DigitsToInt16", Variant("123"), Variant(std::int16_t{0}),
                   Variant(std::int16_t{123})},
        StoredCase{"LettersToInt16", Variant("abc"), Variant(std::int16_t{5}),
                   Variant(std::int16_t{5})},
        StoredCase{"TooLargeForInt16", Variant("40000"), Variant(std::int16_t{5}),
                   Variant(std::int16_t{5})},
        StoredCase{"Int32TooLargeForInt16", Variant(40000), Variant(std::int16_t{5}),
                   Variant(std::int16_t{5})},
        StoredCase{"TrueIsNonZero", Variant(true), Variant(std::int16_t{0}),
                   Variant(std::int16_t{1})},
        StoredCase{"FalseIsZero", Variant(false), Variant(std::int16_t{9}),
                   Variant(std::int16_t{0})},
        StoredCase{"TruthAsText", Variant(true), Variant(""), Variant("True")},
        StoredCase{"Int16AsText", Variant(std::int16_t{-3}), Variant(""), Variant("-3")},
        StoredCase{"Int32Kept", Variant(100000), Variant(0), Variant(100000)},
        StoredCase{"DoubleRoundsHalfToEven", Variant(2.5), Variant(std::int16_t{0}),
                   Variant(std::int16_t{2})},
        StoredCase{"DateTimeAsText", Variant(kChange), Variant(""), Variant("2026-12-31T23:59:58")},
        StoredCase{"DateTimeKept", Variant(kChange), Variant(DateTime{}), Variant(kChange)},
        StoredCase{"DateTimeToNumberIsDefault", Variant(kChange), Variant(std::int16_t{4}),
                   Variant(std::int16_t{4})},
        StoredCase{"EmptyIsTheEmptyText", Variant(), Variant("d"), Variant("")},
        StoredCase{"EmptyTextToInt16IsDefault", Variant(""), Variant(std::int16_t{6}),
                   Variant(std::int16_t{6})},
        StoredCase{"Windows1252Bytes",
                   Variant("Gr\xF6\xDF"
                           "e \x80 \x81"),
                   Variant(""),
                   Variant("Gr\xF6\xDF"
                           "e \x80 \x81")}),
    [](const testing::TestParamInfo<StoredCase>& param_info) { return param_info.param.name; });

// Looks at the bytes of the file, since a round trip alone would also pass with another notation.
// The kind is stored beside the text, which is how a date is told from a text that looks like one.
TEST_F(FileSettingsStoreTest, DateTimesAreStoredAsIsoText) {
  store_.Write(handle_, "Global", "LastChangeDate", Variant(kChange));
  std::string file = ReadBytes(store_.ProjectFile("Demo"));
  EXPECT_NE(file.find("\"datetime\""), std::string::npos) << file;
  EXPECT_NE(file.find("\"2026-12-31T23:59:58\""), std::string::npos) << file;
}

TEST_F(FileSettingsStoreTest, WriteOverwritesAndNamesIgnoreLetterCase) {
  store_.Write(handle_, "Device1", "ProgID", Variant("first"));
  store_.Write(handle_, "DEVICE1", "progid", Variant("second"));
  EXPECT_EQ(store_.Read(handle_, "device1", "PROGID", Variant("")), Variant("second"));
  // Reading back cannot show a duplicate, so the file is parsed to count sections and entries. The
  // first spelling of both names stays, with the later value.
  SettingsFileData data = ParseSettingsFile(ReadBytes(store_.ProjectFile("Demo")));
  ASSERT_EQ(data.sections.size(), 1u);
  EXPECT_EQ(data.sections[0].name, "Device1");
  ASSERT_EQ(data.sections[0].entries.size(), 1u);
  EXPECT_EQ(data.sections[0].entries[0].key, "ProgID");
}

// Deletes the middle one of five similar names and checks its neighbours on both sides.
TEST_F(FileSettingsStoreTest, DeleteSectionRemovesOnlyThatSection) {
  for (int channel = 1; channel <= 5; ++channel) {
    store_.Write(handle_, "Device" + std::to_string(channel), "ProgID",
                 Variant("Server" + std::to_string(channel)));
  }
  store_.DeleteSection(handle_, "device3");
  EXPECT_EQ(store_.Read(handle_, "Device3", "ProgID", Variant("")), Variant(""));
  EXPECT_EQ(store_.Read(handle_, "Device2", "ProgID", Variant("")), Variant("Server2"));
  EXPECT_EQ(store_.Read(handle_, "Device4", "ProgID", Variant("")), Variant("Server4"));
  store_.DeleteSection(handle_, "Device3");  // gone already: no error
  store_.DeleteSection(handle_, "NeverThere");
  store_.Write(handle_, "Device3", "ProgID", Variant("new"));
  // A deleted section can be filled again.
  EXPECT_EQ(store_.Read(handle_, "Device3", "ProgID", Variant("")), Variant("new"));
}

// The same section and key are used in both projects, so a shared store would show the second text
// in both reads.
TEST_F(FileSettingsStoreTest, EachProjectHasItsOwnStore) {
  std::int32_t other = store_.Open("Other");
  EXPECT_NE(other, handle_);
  store_.Write(handle_, "config", "Key", Variant("demo"));
  store_.Write(other, "config", "Key", Variant("other"));
  EXPECT_EQ(store_.Read(handle_, "config", "Key", Variant("")), Variant("demo"));
  EXPECT_EQ(store_.Read(other, "config", "Key", Variant("")), Variant("other"));
  store_.Close(other);
  // The project name's letter case does not make another store.
  std::int32_t same = store_.Open("DEMO");
  // The handle opened as DEMO must see what was written through the one opened as Demo. Two stores
  // for one file would work against each other.
  EXPECT_EQ(store_.Read(same, "config", "Key", Variant("")), Variant("demo"));
  store_.Close(same);
}

// After Close a read still answers, with the default, while writing, deleting and closing again
// raise an error: a lost write must not go unnoticed.
TEST_F(FileSettingsStoreTest, HandlesWorkUntilClosed) {
  store_.Write(handle_, "config", "Key", Variant("v"));
  store_.Close(handle_);
  EXPECT_EQ(store_.OpenHandleCount(), 0u);
  EXPECT_EQ(store_.Read(handle_, "config", "Key", Variant("d")), Variant("d"));
  EXPECT_THROW(store_.Write(handle_, "config", "Key", Variant("x")), PlatformError);
  EXPECT_THROW(store_.DeleteSection(handle_, "config"), PlatformError);
  EXPECT_THROW(store_.Close(handle_), PlatformError);
  // What was written before Close stays.
  handle_ = store_.Open("Demo");
  // A new handle finds the old value. Assigning it to handle_ also lets TearDown close it.
  EXPECT_EQ(store_.Read(handle_, "config", "Key", Variant("d")), Variant("v"));
}

struct FileNameCase {
  const char* project;
  const char* file;
};

class SettingsFileNameTest : public testing::TestWithParam<FileNameCase> {};

// Project names are free text, so characters that could lead out of the folder have to be escaped.
TEST_P(SettingsFileNameTest, NamesStayInsideTheFolder) {
  EXPECT_EQ(SettingsFileName(GetParam().project), GetParam().file);
}

// Letters are lowered before escaping, so the byte C4 first becomes E4 and then %E4; this is what
// makes two spellings share a file. Of the two dots in ../etc/passwd the leading one becomes %2E
// and the other stays, and each slash becomes %2F. Dots and spaces inside a name are kept. An
// empty name still gives a usable file name, %.json.
INSTANTIATE_TEST_SUITE_P(Table, SettingsFileNameTest,
                         testing::Values(FileNameCase{"Demo", "demo.json"},
                                         FileNameCase{"Anlage 2.v1", "anlage 2.v1.json"},
                                         FileNameCase{"../etc/passwd", "%2E.%2Fetc%2Fpasswd.json"},
                                         FileNameCase{"a\\b", "a%5Cb.json"},
                                         FileNameCase{"\xC4nderung", "%E4nderung.json"},
                                         FileNameCase{"", "%.json"}));

// Common file systems allow 255 bytes for a file name. The two names differ in their 300th
// character alone, so merely cutting them off would put two projects into one file.
TEST(SettingsFileNameLengthTest, LongNamesAreShortenedDistinctly) {
  std::string a = SettingsFileName(std::string(300, 'a'));
  std::string b = SettingsFileName(std::string(299, 'a') + "b");
  EXPECT_LT(a.size(), 255u);
  EXPECT_NE(a, b);
}

// The damaged bytes stay where they are through reads and deletions. The first write moves them
// aside, because that is when they would otherwise be lost.
TEST_F(FileSettingsStoreTest, ACorruptFileReadsAsDefaultsAndIsKeptAside) {
  std::filesystem::path file = store_.ProjectFile("Demo");
  WriteBytes(file, "garbage");
  EXPECT_EQ(store_.Read(handle_, "config", "Key", Variant(std::int16_t{3})),
            Variant(std::int16_t{3}));
  store_.DeleteSection(handle_, "config");  // leaves the unreadable content alone
  EXPECT_EQ(ReadBytes(file), "garbage");
  store_.Write(handle_, "config", "Key", Variant(std::int16_t{4}));
  EXPECT_EQ(store_.Read(handle_, "config", "Key", Variant(std::int16_t{3})),
            Variant(std::int16_t{4}));
  EXPECT_EQ(ReadBytes(std::filesystem::path(file.string() + ".corrupt")), "garbage");

  // A second corrupt file gets a copy of its own; the first copy stays.
  WriteBytes(file, "more garbage");
  // Closing and opening again makes the store look at the file anew. Reads through an open handle
  // come from memory and would still give 4.
  store_.Close(handle_);
  handle_ = store_.Open("Demo");
  EXPECT_EQ(store_.Read(handle_, "config", "Key", Variant(std::int16_t{3})),
            Variant(std::int16_t{3}));
  store_.Write(handle_, "config", "Key", Variant(std::int16_t{5}));
  EXPECT_EQ(ReadBytes(std::filesystem::path(file.string() + ".corrupt")), "garbage");
  // The name .corrupt is taken, so the second copy gets a number.
  EXPECT_EQ(ReadBytes(std::filesystem::path(file.string() + ".corrupt.2")), "more garbage");
}

// A folder stands where the file belongs, so its content is unknown rather than corrupt. The write
// must fail and leave it in place.
TEST_F(FileSettingsStoreTest, AFileThatCannotBeReadIsNotWrittenOver) {
  std::filesystem::create_directories(store_.ProjectFile("Demo"));
  EXPECT_EQ(store_.Read(handle_, "config", "Key", Variant("d")), Variant("d"));
  EXPECT_THROW(store_.Write(handle_, "config", "Key", Variant("x")), PlatformError);
  EXPECT_TRUE(std::filesystem::is_directory(store_.ProjectFile("Demo")));
}

// The first half sends each kind with a typed form through the text and back, and includes a
// section without entries, which must not be dropped. The second half covers names that differ in
// letter case.
TEST(SettingsFileFormatTest, ReadsWhatItWritesAndMergesNamesGivenTwice) {
  SettingsFileData data;
  data.sections.push_back({"Device1",
                           {{"ProgID", Variant("x")},
                            {"Port", Variant(std::int16_t{502})},
                            {"Big", Variant(70000)},
                            {"Rate", Variant(0.25)},
                            {"On", Variant(true)},
                            {"When", Variant(kChange)}}});
  data.sections.push_back({"Global", {}});
  // Set to true beforehand, so that the parser has to clear it.
  bool corrupt = true;
  EXPECT_EQ(ParseSettingsFile(SerializeSettingsFile(data), &corrupt), data);
  EXPECT_FALSE(corrupt);

  // "E" replaces the value of "e", and with it the kind: the int16 -7 becomes a text, while the
  // spelling "e" stays. The section "s" has no "entries" member, which is allowed, and merges into
  // "S". That leaves the two sections S and T.
  const std::string twice = R"({"sections": [
      {"name": "S", "entries": [
        {"key": "e", "type": "int16", "value": -7},
        {"key": "E", "type": "text", "value": "later wins"}]},
      {"name": "s"},
      {"name": "T", "entries": []}]})";
  SettingsFileData parsed = ParseSettingsFile(twice, &corrupt);
  EXPECT_FALSE(corrupt);
  ASSERT_EQ(parsed.sections.size(), 2u);
  ASSERT_EQ(parsed.sections[0].entries.size(), 1u);
  EXPECT_EQ(parsed.sections[0].entries[0], (SettingsEntry{"e", Variant("later wins")}));
}

// An entry of a kind the reader does not know keeps its kind and its JSON text in the last two
// members of SettingsEntry, so writing the file again loses nothing.
TEST(SettingsFileFormatTest, EntriesOfOtherKindsAreKeptAsStored) {
  const std::string file = R"({"format": "ve-settings", "version": 1, "sections": [
      {"name": "config", "entries": [
        {"key": "Colour", "type": "colour", "value": {"r": 255, "g": 0}},
        {"key": "Cycle", "type": "int16", "value": 100},
        {"key": "Blob", "type": "bytes", "value": [0, 1, 2]}]}]})";
  bool corrupt = true;
  SettingsFileData data = ParseSettingsFile(file, &corrupt);
  ASSERT_FALSE(corrupt);
  ASSERT_EQ(data.sections.size(), 1u);
  ASSERT_EQ(data.sections[0].entries.size(), 3u);
  EXPECT_EQ(data.sections[0].entries[0],
            (SettingsEntry{"Colour", Variant(), "colour", R"({"r":255,"g":0})"}));
  // A known kind leaves both of these members empty, as the shorter initializer says.
  EXPECT_EQ(data.sections[0].entries[1], (SettingsEntry{"Cycle", Variant(std::int16_t{100})}));
  EXPECT_EQ(data.sections[0].entries[2], (SettingsEntry{"Blob", Variant(), "bytes", "[0,1,2]"}));
  EXPECT_EQ(ParseSettingsFile(SerializeSettingsFile(data), &corrupt), data);
  EXPECT_FALSE(corrupt);
}

// The value "red" would pass as text, but its kind is "colour". The reader does not guess, so both
// reads give their default.
TEST_F(FileSettingsStoreTest, EntriesOfOtherKindsReadAsTheDefaultAndSurviveWrites) {
  WriteBytes(store_.ProjectFile("Demo"), R"({"sections": [{"name": "config", "entries": [
      {"key": "Colour", "type": "colour", "value": "red"}]}]})");
  EXPECT_EQ(store_.Read(handle_, "config", "Colour", Variant("d")), Variant("d"));
  EXPECT_EQ(store_.Read(handle_, "config", "Colour", Variant(std::int16_t{2})),
            Variant(std::int16_t{2}));
  store_.Write(handle_, "config", "Other", Variant("x"));
  SettingsFileData data = ParseSettingsFile(ReadBytes(store_.ProjectFile("Demo")));
  ASSERT_EQ(data.sections.size(), 1u);
  // Writing a neighbour rewrote the file, and the foreign entry kept its place and content.
  EXPECT_EQ(data.sections[0].entries,
            (std::vector<SettingsEntry>{{"Colour", Variant(), "colour", "\"red\""},
                                        {"Other", Variant("x")}}));
  store_.Write(handle_, "config", "colour", Variant("blue"));
  // A typed write under the same name replaces the foreign entry, and from then on it reads as an
  // ordinary text.
  EXPECT_EQ(store_.Read(handle_, "config", "Colour", Variant("d")), Variant("blue"));
}

struct UnknownSettingsCase {
  const char* name;
  const char* bytes;
};

// Works on strings alone, without a store or a folder.
class UnknownSettingsTest : public testing::TestWithParam<UnknownSettingsCase> {};

// Anything the reader would not write back as it stands makes the whole file corrupt.
TEST_P(UnknownSettingsTest, ReadsAsCorrupt) {
  // Starts as the opposite of the expected result, so the parser has to set it.
  bool corrupt = false;
  EXPECT_TRUE(ParseSettingsFile(GetParam().bytes, &corrupt).sections.empty());
  EXPECT_TRUE(corrupt);
}

// A known kind must have a fitting value: 40000 is too large for int16, 2023 has no 29th of
// February, and 1 is not a bool. This is stricter than Read, where a stored int32 of 40000 asked
// for as int16 just gives the default. Unknown kinds are kept, but the kind must be a text and
// must not be empty.
INSTANTIATE_TEST_SUITE_P(
    Table, UnknownSettingsTest,
    testing::Values(
        UnknownSettingsCase{"Array", "[]"},
        UnknownSettingsCase{"SectionsNoArray", "{\"sections\": {}}"},
        UnknownSettingsCase{"Nonsense", "nonsense"},
        UnknownSettingsCase{"OtherMember", R"({"projects": {"Demo": {"sections": []}}})"},
        UnknownSettingsCase{"OtherFormat", R"({"format": "ve-registry", "sections": []})"},
        UnknownSettingsCase{"LaterVersion", R"({"version": 3, "sections": []})"},
        UnknownSettingsCase{"SectionNoObject", R"({"sections": [3]})"},
        UnknownSettingsCase{"NameMissing", R"({"sections": [{"name": null}]})"},
        UnknownSettingsCase{"SectionMember", R"({"sections": [{"name": "S", "hidden": true}]})"},
        UnknownSettingsCase{"EntriesNoArray", R"({"sections": [{"name": "S", "entries": 1}]})"},
        UnknownSettingsCase{"Int16TooBig", R"({"sections": [{"name": "S", "entries": [
            {"key": "a", "type": "int16", "value": 40000}]}]})"},
        UnknownSettingsCase{"NoDate", R"({"sections": [{"name": "S", "entries": [
            {"key": "b", "type": "datetime", "value": "2023-02-29T00:00:00"}]}]})"},
        UnknownSettingsCase{"BoolAsNumber", R"({"sections": [{"name": "S", "entries": [
            {"key": "c", "type": "bool", "value": 1}]}]})"},
        UnknownSettingsCase{"KindNoText", R"({"sections": [{"name": "S", "entries": [
            {"key": "c", "type": 1, "value": 1}]}]})"},
        UnknownSettingsCase{"KindEmpty", R"({"sections": [{"name": "S", "entries": [
            {"key": "c", "type": "", "value": "v"}]}]})"},
        UnknownSettingsCase{"EntryMember", R"({"sections": [{"name": "S", "entries": [
            {"key": "c", "type": "text", "value": "v", "since": 2}]}]})"}),
    [](const testing::TestParamInfo<UnknownSettingsCase>& param) { return param.param.name; });

// A parser that calls itself for each level could exhaust the stack on a million of them, which
// would end the whole test program. The depth is printed with a failure to tell the two rounds
// apart.
TEST(SettingsFileFormatTest, DeepNestingIsRefusedBeforeParsing) {
  for (std::size_t depth : {std::size_t{40}, std::size_t{1000000}}) {
    const std::string deep = R"({"sections": [{"name": "S", "entries": [
        {"key": "k", "type": "other", "value": )" +
                             std::string(depth, '{') + std::string(depth, '}') + "}]}]}";
    bool corrupt = false;
    EXPECT_TRUE(ParseSettingsFile(deep, &corrupt).sections.empty()) << depth;
    EXPECT_TRUE(corrupt) << depth;
  }
}

// Covers the cache in two parts: it must spare repeated parsing, and it must not hide or destroy
// what another store writes to the same file.
TEST_F(FileSettingsStoreTest, AFileIsParsedOncePerOpenAndReadsComeFromMemory) {
  store_.Write(handle_, "Device1", "ProgID", Variant("Sim.1"));
  store_.Close(handle_);

  FileSettingsStore other(folder_.path());
  std::int32_t handle = other.Open("Demo");
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(other.Read(handle, "Device1", "ProgID", Variant("")), Variant("Sim.1"));
  // Fifty reads cost one parse.
  EXPECT_EQ(other.ParseCount(), 1u);
  // A second handle of the unchanged file reads nothing again; a write keeps what it wrote.
  std::int32_t second = other.Open("demo");
  EXPECT_EQ(other.Read(second, "device1", "progid", Variant("")), Variant("Sim.1"));
  other.Write(second, "Device1", "ProgID", Variant("Sim.2"));
  // The write went through the second handle and is seen through the first, so both share one set
  // of data. The count stays at 1 because the store keeps what it wrote instead of reading the
  // file again.
  EXPECT_EQ(other.Read(handle, "Device1", "ProgID", Variant("")), Variant("Sim.2"));
  EXPECT_EQ(other.ParseCount(), 1u);
  other.Close(second);
  other.Close(handle);

  // Another program's change is seen by the next open, and not lost by a write of a handle that
  // read the file before.
  handle = other.Open("Demo");
  handle_ = store_.Open("Demo");
  EXPECT_EQ(store_.Read(handle_, "Device1", "ProgID", Variant("")), Variant("Sim.2"));
  // The result does not matter. The read puts the content without Device2 into the memory of this
  // store, so that its copy is out of date after the next line.
  other.Read(handle, "Device1", "ProgID", Variant(""));
  store_.Write(handle_, "Device2", "ProgID", Variant("Sim.3"));
  other.Write(handle, "Device3", "ProgID", Variant("Sim.4"));
  // Writing back the old copy with Device3 added would have erased Device2. The store must take in
  // the changed file before it writes.
  EXPECT_EQ(other.Read(handle, "Device2", "ProgID", Variant("")), Variant("Sim.3"));
  other.Close(handle);
  handle = other.Open("Demo");
  // Opened again, so the value written on top of the other store's change is still there.
  EXPECT_EQ(other.Read(handle, "Device3", "ProgID", Variant("")), Variant("Sim.4"));
  other.Close(handle);
}

// The variable is set before the store is built without a folder argument, since that is when it
// has to find its default folder.
TEST(SettingsFolderTest, TheEnvironmentMovesTheDefaultFolder) {
  TempFolder folder;
  test::ScopedEnv moved(kSettingsDirVariable, folder.path().string());
  FileSettingsStore store;
  EXPECT_EQ(store.folder(), folder.path());
  std::int32_t handle = store.Open("P");
  store.Write(handle, "config", "Key", Variant(1));
  store.Close(handle);
  // The project P gives p.json, because file names are in lower case.
  EXPECT_TRUE(std::filesystem::exists(folder / "p.json"));
}

}  // namespace
}  // namespace ve::platform
