/*
 * Checks a registry store that keeps each of its two hives in a JSON file, from single reads and
 * writes down to the text of the file. Tests on the fixture go through a FileRegistry on a
 * temporary folder: WriteValue changes the hive file, and ReadValue, ReadAllValues or a second
 * instance on the same folder show what arrived. The format tests call ParseRegistryFile and
 * SerializeRegistryFile on strings and need no folder. The two directions fail differently: a read
 * that finds nothing usable hands back the caller's default, while a write that cannot be done
 * raises PlatformError.
 */
#include "platform/host/file_registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/host/host_paths.h"
#include "platform_host/temp_folder.h"

namespace ve::platform {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Shared by tests that need some key and do not care which one. Googletest builds a new fixture
// object with its own TempFolder for each test, so the tests do not meet in it.
constexpr const char* kEditorKey = "Software\\Maker\\Studio\\VarEditor";

class FileRegistryTest : public testing::Test {
 protected:
  TempFolder folder_;
  // Declared after folder_ because the initializer reads folder_.path(), and members are built in
  // the order of declaration.
  FileRegistry registry_{folder_.path()};
};

// One value addressed in two ways: the write_ members give the spelling that creates it, the read_
// members the spelling that must find it again. The name becomes part of the test's name, so it
// has to be unique in the table and free of spaces and punctuation.
struct SpellingCase {
  const char* name;
  const char* write_key;
  const char* write_value_name;
  const char* read_key;
  const char* read_value_name;
};

class RegistrySpellingTest : public FileRegistryTest,
                             public testing::WithParamInterface<SpellingCase> {};

// Reading back is not enough here. The second write uses the other spelling, and listing the key
// under the first one must still show a single value with the new data. A store that compared
// names exactly would keep the two writes apart.
TEST_P(RegistrySpellingTest, KeysAndValueNamesIgnoreLetterCase) {
  const SpellingCase& c = GetParam();
  registry_.WriteValue(kHkeyCurrentUser, c.write_key, Variant(c.write_value_name), Variant("x"),
                       kRegSz);
  EXPECT_EQ(registry_.ReadValue(kHkeyCurrentUser, c.read_key, c.read_value_name, Variant("")),
            Variant("x"));
  // One key and one value, whatever the spelling of the second access.
  registry_.WriteValue(kHkeyCurrentUser, c.read_key, Variant(c.read_value_name), Variant("y"),
                       kRegSz);
  std::vector<RegistryValue> values = registry_.ReadAllValues(kHkeyCurrentUser, c.write_key);
  // An assertion rather than an expectation, because values[0] below must not be touched when the
  // list is empty.
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].name, c.write_value_name);  // the first spelling stays
  EXPECT_EQ(values[0].data, Variant("y"));
}

// AccentedLetters shows that folding covers more than ASCII: in Windows-1252 the bytes C4 and E4
// are the capital and small A with umlaut, D6 and F6 the same for O. DF, the sharp s, is alike in
// both spellings. The literals are split before the last e because a hex escape swallows the hex
// digits after it, so DF and e would be read as one number. In the last case empty path parts, at
// the ends or in the middle, do not count.
INSTANTIATE_TEST_SUITE_P(
    Table, RegistrySpellingTest,
    testing::Values(SpellingCase{"SameSpelling", "Software\\A", "Path", "Software\\A", "Path"},
                    SpellingCase{"KeyCase", "SOFTWARE\\Maker", "Path", "Software\\maker", "Path"},
                    SpellingCase{"ValueNameCase", "Software\\A", "DefaultProjectsPath",
                                 "Software\\A", "defaultprojectspath"},
                    SpellingCase{"AccentedLetters", "Software\\\xC4nderung",
                                 "Gr\xD6\xDF"
                                 "e",
                                 "software\\\xE4nderung",
                                 "gr\xF6\xDF"
                                 "e"},
                    SpellingCase{"DoubledAndOuterSeparators", "\\Software\\\\A\\", "Path",
                                 "Software\\A", "Path"}),
    [](const testing::TestParamInfo<SpellingCase>& param_info) { return param_info.param.name; });

// Values are listed in the order in which their names were first written. Code that replays a
// history from the list depends on this, so neither sorting nor moving a rewritten value to the
// end is acceptable.
TEST_F(FileRegistryTest, ReadAllValuesKeepsTheWriteOrderOfAHistory) {
  // Written 1 to 10 by number, as the histories are: a sorted store would give 1, 10, 2, ...
  for (std::int32_t i = 1; i <= 10; ++i) {
    // The name goes in as a number and is listed as text: i = 10 gives the name "10" with the data
    // "entry10".
    registry_.WriteValue(kHkeyCurrentUser, kEditorKey, Variant(i),
                         Variant("entry" + std::to_string(i)), kRegSz);
  }
  // Writing a value again keeps its place.
  registry_.WriteValue(kHkeyCurrentUser, kEditorKey, Variant("3"), Variant("again"), kRegSz);
  std::vector<RegistryValue> values = registry_.ReadAllValues(kHkeyCurrentUser, kEditorKey);
  // Ten and not eleven: the text "3" addresses the value that was written under the number 3. The
  // assertion also keeps the fixed indexes 2 and 9 below in range.
  ASSERT_EQ(values.size(), 10u);
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(values[i].name, std::to_string(i + 1));
    EXPECT_EQ(values[i].type, kRegSz);
  }
  // Index 2 is the value named 3, with new data in its old place. Index 9 shows that the values
  // after it did not move.
  EXPECT_EQ(values[2].data, Variant("again"));
  EXPECT_EQ(values[9].data, Variant("entry10"));
  // A fresh instance on the same folder reads the same order from the file.
  EXPECT_EQ(FileRegistry(folder_.path()).ReadAllValues(kHkeyCurrentUser, kEditorKey), values);
}

// A value name may come as an int16 or a double, and a lookup by text must find both. For 10.0 the
// name is "10", without a decimal point.
TEST_F(FileRegistryTest, NumberValueNamesAreTheirDecimalDigits) {
  registry_.WriteValue(kHkeyCurrentUser, kEditorKey, Variant(std::int16_t{7}), Variant("a"),
                       kRegSz);
  registry_.WriteValue(kHkeyCurrentUser, kEditorKey, Variant(10.0), Variant("b"), kRegSz);
  EXPECT_EQ(registry_.ReadValue(kHkeyCurrentUser, kEditorKey, "7", Variant("")), Variant("a"));
  EXPECT_EQ(registry_.ReadValue(kHkeyCurrentUser, kEditorKey, "10", Variant("")), Variant("b"));
}

// Here type is what the caller asks for, while stored_type and stored are what the listing must
// show afterwards. Writing may change the kind of the value, as when the number 1031 is stored as
// text.
struct WriteCase {
  const char* name;
  Variant value;
  std::int32_t type;
  std::int32_t stored_type;
  Variant stored;
};

class RegistryWriteTest : public FileRegistryTest, public testing::WithParamInterface<WriteCase> {};

// Lists the key instead of calling ReadValue, because ReadValue converts to the type of its
// default and would hide the stored type.
TEST_P(RegistryWriteTest, StoresTextsAnd32BitNumbers) {
  const WriteCase& c = GetParam();
  registry_.WriteValue(kHkeyLocalMachine, kEditorKey, Variant("V"), c.value, c.type);
  std::vector<RegistryValue> values = registry_.ReadAllValues(kHkeyLocalMachine, kEditorKey);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].type, c.stored_type);
  EXPECT_EQ(values[0].data, c.stored);
  // The kind is checked apart from the value, so the case does not depend on how Variant equality
  // treats different kinds.
  EXPECT_EQ(values[0].data.type(), c.stored.type());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegistryWriteTest,
    testing::Values(
        WriteCase{"Text", Variant("C:\\Projekte"), kRegSz, kRegSz, Variant("C:\\Projekte")},
        WriteCase{"NumberAsText", Variant(1031), kRegSz, kRegSz, Variant("1031")},
        WriteCase{"TruthAsText", Variant(true), kRegSz, kRegSz, Variant("True")},
        WriteCase{"Number", Variant(1031), kRegDword, kRegDword, Variant(std::int32_t{1031})},
        WriteCase{"TrueIsOne", Variant(true), kRegDword, kRegDword, Variant(std::int32_t{1})},
        WriteCase{"FalseIsZero", Variant(false), kRegDword, kRegDword, Variant(std::int32_t{0})},
        WriteCase{"DigitsInText", Variant("42"), kRegDword, kRegDword, Variant(std::int32_t{42})},
        WriteCase{"Negative", Variant(-5), kRegDword, kRegDword, Variant(std::int32_t{-5})},
        WriteCase{"AllBitsReadNegative", Variant(4294967295.0), kRegDword, kRegDword,
                  Variant(std::int32_t{-1})},
        WriteCase{"HalfRoundsToEven", Variant(2.5), kRegDword, kRegDword,
                  Variant(std::int32_t{2})}),
    [](const testing::TestParamInfo<WriteCase>& param_info) { return param_info.param.name; });

// A write that must be refused, with the error number it has to raise. The hive is part of the
// case because an unknown hive is one of the reasons.
struct BadWriteCase {
  const char* name;
  std::uint32_t hive;
  Variant value;
  std::int32_t type;
  std::int32_t error;
};

class RegistryBadWriteTest : public FileRegistryTest,
                             public testing::WithParamInterface<BadWriteCase> {};

// Uses try and catch because the error number matters, not just the exception type. FAIL leaves
// the test at once if the write goes through.
TEST_P(RegistryBadWriteTest, RaisesAndStoresNothing) {
  const BadWriteCase& c = GetParam();
  try {
    registry_.WriteValue(c.hive, kEditorKey, Variant("V"), c.value, c.type);
    FAIL() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), c.error);
  }
  // Looks in the current-user hive in the OtherHive case too, so a write to an unknown hive must
  // not land there instead.
  EXPECT_TRUE(registry_.ReadAllValues(kHkeyCurrentUser, kEditorKey).empty());
}

// 4294967296 is one more than 32 bits can hold, so it overflows, while 4294967295 is accepted in
// the table of good writes. A date does not count as a number. Type 3 is refused by WriteValue
// although the file reader keeps such values when they are already in a hive.
INSTANTIATE_TEST_SUITE_P(
    Table, RegistryBadWriteTest,
    testing::Values(
        BadWriteCase{"LettersAsNumber", kHkeyCurrentUser, Variant("abc"), kRegDword,
                     errors::kTypeMismatch},
        BadWriteCase{"NumberTooLarge", kHkeyCurrentUser, Variant(4294967296.0), kRegDword,
                     errors::kOverflow},
        BadWriteCase{"DateAsNumber", kHkeyCurrentUser, Variant(DateTime{}), kRegDword,
                     errors::kTypeMismatch},
        BadWriteCase{"OtherType", kHkeyCurrentUser, Variant("x"), 3, errors::kInvalidArgument},
        BadWriteCase{"OtherHive", 0x80000003, Variant("x"), kRegSz, errors::kInvalidArgument}),
    [](const testing::TestParamInfo<BadWriteCase>& param_info) { return param_info.param.name; });

// The default does two jobs: it is the answer when nothing fits, and its type is the one the
// answer must have.
struct ReadCase {
  const char* name;
  std::uint32_t hive;
  const char* key;
  const char* value_name;
  Variant default_value;
  Variant expected;
};

class RegistryReadTest : public FileRegistryTest, public testing::WithParamInterface<ReadCase> {
 protected:
  // Runs before each case and fills one key of the local-machine hive with a number, a text that
  // is no number and a text made of digits. The current-user hive stays empty, which
  // OtherHiveIsSeparate needs.
  void SetUp() override {
    registry_.WriteValue(kHkeyLocalMachine, "Software\\Studio", Variant("LCID"), Variant(1033),
                         kRegDword);
    registry_.WriteValue(kHkeyLocalMachine, "Software\\Studio", Variant("Path"),
                         Variant("/opt/studio"), kRegSz);
    registry_.WriteValue(kHkeyLocalMachine, "Software\\Studio", Variant("Digits"), Variant("77"),
                         kRegSz);
  }
};

// The type is compared as well, since callers rely on getting the kind of value they passed as the
// default.
TEST_P(RegistryReadTest, GivesTheValueInTheDefaultsTypeOrTheDefault) {
  const ReadCase& c = GetParam();
  Variant result = registry_.ReadValue(c.hive, c.key, c.value_name, c.default_value);
  EXPECT_EQ(result, c.expected);
  EXPECT_EQ(result.type(), c.expected.type());
}

// The stored 1033 comes back as "1033" for a text default and as an int16 for an int16 default.
// "77" converts to a number, but "/opt/studio" does not, so that read gives 1031. An unknown hive
// gives the default here, whereas writing to one raises an error. The key Software exists just as
// the parent of Software\Studio, and a lookup there must not find the values of the subkey.
INSTANTIATE_TEST_SUITE_P(
    Table, RegistryReadTest,
    testing::Values(ReadCase{"Number", kHkeyLocalMachine, "Software\\Studio", "LCID", Variant(1031),
                             Variant(1033)},
                    ReadCase{"NumberAsText", kHkeyLocalMachine, "Software\\Studio", "LCID",
                             Variant(""), Variant("1033")},
                    ReadCase{"NumberIntoInt16", kHkeyLocalMachine, "Software\\Studio", "LCID",
                             Variant(std::int16_t{0}), Variant(std::int16_t{1033})},
                    ReadCase{"DigitsAsNumber", kHkeyLocalMachine, "Software\\Studio", "Digits",
                             Variant(0), Variant(77)},
                    ReadCase{"TextNotANumber", kHkeyLocalMachine, "Software\\Studio", "Path",
                             Variant(1031), Variant(1031)},
                    ReadCase{"MissingValue", kHkeyLocalMachine, "Software\\Studio", "Language",
                             Variant(1031), Variant(1031)},
                    ReadCase{"MissingKey", kHkeyLocalMachine, "Software\\Other", "LCID",
                             Variant("none"), Variant("none")},
                    ReadCase{"OtherHiveIsSeparate", kHkeyCurrentUser, "Software\\Studio", "LCID",
                             Variant(1031), Variant(1031)},
                    ReadCase{"UnknownHive", 0x12345678, "Software\\Studio", "LCID", Variant(1031),
                             Variant(1031)},
                    ReadCase{"ParentKeyHasNoValues", kHkeyLocalMachine, "Software", "LCID",
                             Variant(1), Variant(1)}),
    [](const testing::TestParamInfo<ReadCase>& param_info) { return param_info.param.name; });

// The key A\BC begins with the same letters as A\B but is a sibling, not a subkey. Deleting by
// comparing the start of the path without the separator would remove it too.
TEST_F(FileRegistryTest, DeleteKeyRemovesTheKeyAndItsSubkeysOnly) {
  registry_.DeleteKey(kHkeyCurrentUser, "Software\\Nothing");  // missing: no error
  registry_.WriteValue(kHkeyCurrentUser, "A\\B", Variant("v"), Variant("1"), kRegSz);
  registry_.WriteValue(kHkeyCurrentUser, "A\\B\\C", Variant("v"), Variant("2"), kRegSz);
  registry_.WriteValue(kHkeyCurrentUser, "A\\BC", Variant("v"), Variant("3"), kRegSz);
  // The lower-case spelling shows that deleting finds keys without regard to letter case, as
  // reading and writing do.
  registry_.DeleteKey(kHkeyCurrentUser, "a\\b");
  EXPECT_TRUE(registry_.ReadAllValues(kHkeyCurrentUser, "A\\B").empty());
  EXPECT_TRUE(registry_.ReadAllValues(kHkeyCurrentUser, "A\\B\\C").empty());
  EXPECT_EQ(registry_.ReadValue(kHkeyCurrentUser, "A\\BC", "v", Variant("")), Variant("3"));
  registry_.DeleteKey(kHkeyCurrentUser, "A\\B");  // deleted twice: still no error

  // Written below the deleted key, the key is there again.
  registry_.WriteValue(kHkeyCurrentUser, "A\\B", Variant("w"), Variant(5), kRegDword);
  EXPECT_EQ(registry_.ReadValue(kHkeyCurrentUser, "A\\B", "w", Variant(0)), Variant(5));
  // The value from before the deletion must not come back when the key is made again.
  EXPECT_EQ(registry_.ReadValue(kHkeyCurrentUser, "A\\B", "v", Variant("gone")), Variant("gone"));
}

// Deleting from a store that does not exist yet succeeds and leaves the disk as it was: the folder
// must not be created just to find out that the key is missing.
TEST_F(FileRegistryTest, DeleteKeyWithoutAnyFileSucceeds) {
  FileRegistry nowhere(folder_ / "not-there");
  EXPECT_NO_THROW(nowhere.DeleteKey(kHkeyLocalMachine, "Software\\X"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "not-there"));
}

// Both writes use the same key and value name, so a mix-up of the two hives would show as one text
// overwriting the other.
TEST_F(FileRegistryTest, HivesAreFilesThatOtherInstancesRead) {
  registry_.WriteValue(kHkeyCurrentUser, "K", Variant("n"), Variant("user"), kRegSz);
  registry_.WriteValue(kHkeyLocalMachine, "K", Variant("n"), Variant("machine"), kRegSz);
  EXPECT_TRUE(std::filesystem::exists(registry_.HiveFile(kHkeyCurrentUser)));
  EXPECT_TRUE(std::filesystem::exists(registry_.HiveFile(kHkeyLocalMachine)));
  // Built after the writes and sharing just the folder with registry_, so what it returns must
  // have come from the files.
  FileRegistry other(folder_.path());
  EXPECT_EQ(other.ReadValue(kHkeyCurrentUser, "K", "n", Variant("")), Variant("user"));
  EXPECT_EQ(other.ReadValue(kHkeyLocalMachine, "K", "n", Variant("")), Variant("machine"));
}

// Damaged content must not stop the program and must not be lost either. Reads treat it as an
// empty hive, and the first write puts the old bytes under a new name before it stores a fresh
// file.
TEST_F(FileRegistryTest, ACorruptFileReadsAsEmptyAndIsKeptAsideByTheNextWrite) {
  std::filesystem::path file = registry_.HiveFile(kHkeyCurrentUser);
  WriteBytes(file, "{ not json");
  EXPECT_EQ(registry_.ReadValue(kHkeyCurrentUser, "K", "n", Variant(7)), Variant(7));
  EXPECT_TRUE(registry_.ReadAllValues(kHkeyCurrentUser, "K").empty());
  registry_.WriteValue(kHkeyCurrentUser, "K", Variant("n"), Variant(8), kRegDword);
  EXPECT_EQ(registry_.ReadValue(kHkeyCurrentUser, "K", "n", Variant(7)), Variant(8));
  EXPECT_EQ(ReadBytes(std::filesystem::path(file.string() + ".corrupt")), "{ not json");

  // A second corrupt file gets a copy of its own.
  WriteBytes(file, "{\"keys\": [], \"other\": 1}");
  // The file is valid JSON this time, but the member "other" is not one the reader knows, which
  // counts as corrupt as well. Since .corrupt is taken, the copy goes to .corrupt.2 and the first
  // one keeps its bytes.
  registry_.WriteValue(kHkeyCurrentUser, "K", Variant("n"), Variant(9), kRegDword);
  EXPECT_EQ(ReadBytes(std::filesystem::path(file.string() + ".corrupt")), "{ not json");
  EXPECT_EQ(ReadBytes(std::filesystem::path(file.string() + ".corrupt.2")),
            "{\"keys\": [], \"other\": 1}");
  EXPECT_EQ(registry_.ReadValue(kHkeyCurrentUser, "K", "n", Variant(7)), Variant(9));
}

// Unreadable differs from corrupt. With corrupt bytes there is something to set aside before
// writing; when the content cannot be read at all, the write must fail rather than replace what
// may be a good store.
TEST_F(FileRegistryTest, AStoreThatCannotBeReadIsNotWrittenOver) {
  // A folder where the hive file belongs: no one, root included, can read it as a file.
  std::filesystem::create_directories(registry_.HiveFile(kHkeyCurrentUser));
  EXPECT_EQ(registry_.ReadValue(kHkeyCurrentUser, "K", "n", Variant("d")), Variant("d"));
  EXPECT_THROW(registry_.WriteValue(kHkeyCurrentUser, "K", Variant("n"), Variant("x"), kRegSz),
               PlatformError);
  // The obstacle is still in place after the failed write; it was neither removed nor renamed.
  EXPECT_TRUE(std::filesystem::is_directory(registry_.HiveFile(kHkeyCurrentUser)));
}

// Opening a pipe for reading normally blocks until somebody opens it for writing. A store that
// simply opened the path would hang in this test instead of failing it.
TEST_F(FileRegistryTest, APipeWhereTheHiveBelongsReadsAsMissingWithoutWaiting) {
  // The folder has to be there first, because mkfifo does not create parent folders.
  std::filesystem::create_directories(registry_.folder());
  ASSERT_EQ(::mkfifo(registry_.HiveFile(kHkeyLocalMachine).c_str(), 0600), 0);
  EXPECT_EQ(registry_.ReadValue(kHkeyLocalMachine, "K", "n", Variant(1031)), Variant(1031));
  EXPECT_TRUE(registry_.ReadAllValues(kHkeyLocalMachine, "K").empty());
  EXPECT_THROW(registry_.WriteValue(kHkeyLocalMachine, "K", Variant("n"), Variant("x"), kRegSz),
               PlatformError);
}

// Covers the format without a disk: first a round trip, then the merging of names that differ in
// letter case, then a blank file.
TEST(RegistryFileFormatTest, ReadsWhatItWritesAndMergesNamesGivenTwice) {
  RegistryHiveData hive;
  // The byte 80 is the euro sign in Windows-1252 and 81 has no character there, yet both must
  // survive the way through the JSON text. The names z and a stand in unsorted order, so a sorting
  // writer would fail the comparison.
  hive.keys.push_back(
      {"Software\\\xC4",
       {{"z", kRegSz, Variant("\x80 \x81")}, {"a", kRegDword, Variant(std::int32_t{-2})}}});
  // Starts as true so that the check below proves that the parser clears the flag and does not
  // merely leave it alone.
  bool corrupt = true;
  EXPECT_EQ(ParseRegistryFile(SerializeRegistryFile(hive), &corrupt), hive);
  EXPECT_FALSE(corrupt);

  // The entry "OK" falls on "ok": the first spelling and place stay, while type and data come from
  // the later one, so the DWORD turns into a text. The key "k" adds its value "second" to "K". A
  // key without a "values" member is allowed and has no values.
  const std::string twice = R"({"keys": [
      {"path": "K", "values": [
        {"name": "ok", "type": 4, "data": 4294967295},
        {"name": "OK", "type": 1, "data": "later wins"}]},
      {"path": "k", "values": [{"name": "second", "type": 1, "data": "s"}]},
      {"path": "Empty"}]})";
  RegistryHiveData parsed = ParseRegistryFile(twice, &corrupt);
  EXPECT_FALSE(corrupt);
  // K and Empty remain of the three keys in the text.
  ASSERT_EQ(parsed.keys.size(), 2u);
  ASSERT_EQ(parsed.keys[0].values.size(), 2u);
  EXPECT_EQ(parsed.keys[0].values[0], (RegistryValue{"ok", kRegSz, Variant("later wins")}));
  EXPECT_EQ(parsed.keys[0].values[1].name, "second");
  EXPECT_TRUE(parsed.keys[1].values.empty());
  // A file with nothing but white space is an empty hive, not a corrupt one, so the next write has
  // nothing to set aside.
  EXPECT_TRUE(ParseRegistryFile(" \r\n", &corrupt).keys.empty());
  EXPECT_FALSE(corrupt);
}

// A hive may hold types that WriteValue does not produce. The parser keeps their JSON text in the
// fourth member of RegistryValue, so that the file can be written back without losing them.
TEST(RegistryFileFormatTest, ValuesOfOtherTypesAreKeptAsStored) {
  const std::string file = R"({"format": "ve-registry", "version": 1, "keys": [
      {"path": "Software\\Maker\\Drivers\\Sim", "values": [
        {"name": "Path", "type": 2, "data": "%ProgramFiles%\\Sim"},
        {"name": "Key", "type": 3, "data": [1, 2, 255]},
        {"name": "Names", "type": 7, "data": ["a", "b"]},
        {"name": "Big", "type": 11, "data": 4294967296},
        {"name": "Odd", "type": 99, "data": {"b": 1, "a": [true, null]}}]}]})";
  bool corrupt = true;
  RegistryHiveData hive = ParseRegistryFile(file, &corrupt);
  ASSERT_FALSE(corrupt);
  ASSERT_EQ(hive.keys.size(), 1u);
  const std::vector<RegistryValue>& values = hive.keys[0].values;
  ASSERT_EQ(values.size(), 5u);
  // Type 2 is understood as text and still carries its JSON form. The percent signs are left
  // alone: the variable in the path is not expanded.
  EXPECT_EQ(values[0], (RegistryValue{"Path", kRegExpandSz, Variant("%ProgramFiles%\\Sim"),
                                      "\"%ProgramFiles%\\\\Sim\""}));
  // For types without a typed form the data is an empty Variant, and the content lives in the JSON
  // text alone.
  EXPECT_EQ(values[1], (RegistryValue{"Key", 3, Variant(), "[1,2,255]"}));
  EXPECT_EQ(values[2], (RegistryValue{"Names", 7, Variant(), "[\"a\",\"b\"]"}));
  // 4294967296 does not fit into 32 bits, so the typed data is a double, which holds this number
  // exactly.
  EXPECT_EQ(values[3], (RegistryValue{"Big", kRegQword, Variant(4294967296.0), "4294967296"}));
  EXPECT_EQ(values[4], (RegistryValue{"Odd", 99, Variant(), R"({"b":1,"a":[true,null]})"}));
  // Written back unchanged, member order included.
  EXPECT_EQ(ParseRegistryFile(SerializeRegistryFile(hive), &corrupt), hive);
  EXPECT_FALSE(corrupt);
  // With "b" followed by a comma, "b" still stands before "a". A JSON library that sorts members
  // by name would have put it last.
  EXPECT_NE(SerializeRegistryFile(hive).find(R"("b": 1,)"), std::string::npos);
}

// Follows foreign types through the public interface: typed reads where a conversion exists, the
// default where none does, and no loss when a neighbouring value is written.
TEST_F(FileRegistryTest, ValuesOfOtherTypesReadTypedAndSurviveWrites) {
  WriteBytes(registry_.HiveFile(kHkeyLocalMachine), R"({"keys": [{"path": "K", "values": [
      {"name": "Path", "type": 2, "data": "C:\\Sim"},
      {"name": "Key", "type": 3, "data": "0a0b"},
      {"name": "Big", "type": 11, "data": 70000}]}]})");
  EXPECT_EQ(registry_.ReadValue(kHkeyLocalMachine, "K", "Path", Variant("")), Variant("C:\\Sim"));
  // The data looks like plain text in the file, but the type is 3, so a read with a text default
  // gets that default and not "0a0b".
  EXPECT_EQ(registry_.ReadValue(kHkeyLocalMachine, "K", "Key", Variant("d")), Variant("d"));
  EXPECT_EQ(registry_.ReadValue(kHkeyLocalMachine, "K", "Key", Variant(5)), Variant(5));
  EXPECT_EQ(registry_.ReadValue(kHkeyLocalMachine, "K", "Big", Variant(0)), Variant(70000));
  registry_.WriteValue(kHkeyLocalMachine, "K", Variant("New"), Variant(1), kRegDword);
  std::vector<RegistryValue> values = registry_.ReadAllValues(kHkeyLocalMachine, "K");
  ASSERT_EQ(values.size(), 4u);
  // The write of "New" rewrote the hive, and this value kept its place, its type and its JSON
  // text, quotes included.
  EXPECT_EQ(values[1], (RegistryValue{"Key", 3, Variant(), "\"0a0b\""}));
  EXPECT_EQ(values[3], (RegistryValue{"New", kRegDword, Variant(1)}));
  // Written again through the typed API, the value takes the new type and data.
  registry_.WriteValue(kHkeyLocalMachine, "K", Variant("key"), Variant("text"), kRegSz);
  values = registry_.ReadAllValues(kHkeyLocalMachine, "K");
  // The name keeps its first spelling although the write said "key", and the JSON text is empty
  // again. Left behind, it would contradict the new data.
  EXPECT_EQ(values[1], (RegistryValue{"Key", kRegSz, Variant("text")}));
}

struct UnknownHiveCase {
  const char* name;
  const char* bytes;
};

// Needs no folder, because the parser works on a string.
class UnknownHiveTest : public testing::TestWithParam<UnknownHiveCase> {};

// Anything the reader would not write back as it stands makes the whole file corrupt.
TEST_P(UnknownHiveTest, ReadsAsCorrupt) {
  // Starts as false, the opposite of the expected result, so the parser has to set it.
  bool corrupt = false;
  EXPECT_TRUE(ParseRegistryFile(GetParam().bytes, &corrupt).keys.empty());
  EXPECT_TRUE(corrupt);
}

// The cases go from the outside in: the text as a whole, the top-level members, keys, then values.
// Missing "format" and "version" members are accepted elsewhere, but a wrong format or version 2
// is refused. The DWORD limit lies between 4294967295, which the merging test reads, and
// 4294967296 here. Types 1 and 4 must have data of their own kind; "1" is not taken as a number.
INSTANTIATE_TEST_SUITE_P(
    Table, UnknownHiveTest,
    testing::Values(
        UnknownHiveCase{"NotAnObject", "[1, 2]"}, UnknownHiveCase{"KeysNoArray", "{\"keys\": 3}"},
        UnknownHiveCase{"NotUtf8", "\xFF\xFE"}, UnknownHiveCase{"Cut", "{"},
        UnknownHiveCase{"OtherMember", R"({"hive": {"keys": [{"path": "K"}]}})"},
        UnknownHiveCase{"MemberBeside", R"({"keys": [], "default": {}})"},
        UnknownHiveCase{"OtherFormat", R"({"format": "ve-settings", "keys": []})"},
        UnknownHiveCase{"LaterVersion", R"({"format": "ve-registry", "version": 2, "keys": []})"},
        UnknownHiveCase{"KeyNoObject", R"({"keys": [3]})"},
        UnknownHiveCase{"PathNoText", R"({"keys": [{"path": 5}]})"},
        UnknownHiveCase{"KeyMember", R"({"keys": [{"path": "K", "class": "x"}]})"},
        UnknownHiveCase{"ValuesNoArray", R"({"keys": [{"path": "K", "values": {}}]})"},
        UnknownHiveCase{"ValueNoObject", R"({"keys": [{"path": "K", "values": ["v"]}]})"},
        UnknownHiveCase{"ValueMember",
                        R"({"keys": [{"path": "K", "values": [
                            {"name": "n", "type": 1, "data": "d", "note": 1}]}]})"},
        UnknownHiveCase{"NoData",
                        R"({"keys": [{"path": "K", "values": [{"name": "n", "type": 1}]}]})"},
        UnknownHiveCase{
            "TypeNoNumber",
            R"({"keys": [{"path": "K", "values": [{"name": "n", "type": "1", "data": "d"}]}]})"},
        UnknownHiveCase{
            "NegativeType",
            R"({"keys": [{"path": "K", "values": [{"name": "n", "type": -1, "data": 0}]}]})"},
        UnknownHiveCase{
            "DwordTooBig",
            R"({"keys": [{"path": "K", "values": [{"name": "n", "type": 4, "data": 4294967296}]}]})"},
        UnknownHiveCase{
            "DwordAsText",
            R"({"keys": [{"path": "K", "values": [{"name": "n", "type": 4, "data": "1"}]}]})"},
        UnknownHiveCase{
            "TextAsNumber",
            R"({"keys": [{"path": "K", "values": [{"name": "n", "type": 1, "data": 1}]}]})"}),
    [](const testing::TestParamInfo<UnknownHiveCase>& param) { return param.param.name; });

// Type 3 accepts data of whatever shape, so a million nested arrays would be well-formed here. A
// parser that calls itself for each level could run out of stack, hence the depth is checked
// before parsing begins.
TEST(RegistryFileFormatTest, DeepNestingIsRefusedBeforeParsing) {
  const std::string deep =
      "{\"keys\": [{\"path\": \"K\", \"values\": [{\"name\": \"n\", "
      "\"type\": 3, \"data\": " +
      std::string(1000000, '[') + std::string(1000000, ']') + "}]}]}";
  bool corrupt = false;
  EXPECT_TRUE(ParseRegistryFile(deep, &corrupt).keys.empty());
  EXPECT_TRUE(corrupt);
  // Brackets inside texts are no nesting.
  const std::string brackets = R"({"keys": [{"path": "K[[[[", "values": [
      {"name": "\"{{{{", "type": 1, "data": ")" +
                               std::string(100, '[') + R"("}]}]})";
  // The name begins with an escaped quote. A depth check that took it for the end of the text
  // would count the braces after it, and the 100 brackets in the data, as nesting.
  EXPECT_EQ(ParseRegistryFile(brackets, &corrupt).keys.size(), 1u);
  EXPECT_FALSE(corrupt);
}

// The variable must be set before the registry is built, because a FileRegistry without an
// argument takes its folder from the environment.
TEST(RegistryFolderTest, TheEnvironmentMovesTheDefaultFolder) {
  TempFolder folder;
  test::ScopedEnv moved(kRegistryDirVariable, folder.path().string());
  FileRegistry registry;
  EXPECT_EQ(registry.folder(), folder.path());
  registry.WriteValue(kHkeyCurrentUser, "K", Variant("n"), Variant("v"), kRegSz);
  // Pins the file name as well, which existing stores depend on to be found again.
  EXPECT_TRUE(std::filesystem::exists(folder / "HKEY_CURRENT_USER.json"));
}

}  // namespace
}  // namespace ve::platform
