// The memory store stands in for the file store: the same calls give the same results and leave
// the same file content.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/host/file_settings_store.h"
#include "platform/host/memory_settings_store.h"
#include "platform_host/temp_folder.h"

namespace ve::platform {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// What each call gave, in order.
class Log {
 public:
  explicit Log(SettingsStore& store) : store_(store) {}

  // Not logged, so the two stores may number their handles differently.
  std::int32_t Open(const std::string& project) { return store_.Open(project); }
  void Close(std::int32_t handle) {
    Try("close", [&] { store_.Close(handle); });
  }
  void Read(std::int32_t handle, const std::string& section, const std::string& key,
            const Variant& default_value) {
    // Read has no Try around it: the scripts expect a default rather than an error, and an
    // exception here would fail the test.
    const Variant value = store_.Read(handle, section, key, default_value);
    // The type number goes into the line too, so an int16 250 and the text "250" make different
    // lines.
    lines_.push_back("read " + section + "/" + key + " = " + value.ToText() + " (" +
                     std::to_string(static_cast<int>(value.type())) + ")");
  }
  void Write(std::int32_t handle, const std::string& section, const std::string& key,
             const Variant& value) {
    Try("write " + section + "/" + key, [&] { store_.Write(handle, section, key, value); });
  }
  void Keys(std::int32_t handle, const std::string& section) {
    std::string line = "keys " + section + ":";
    // The keys go in as the store lists them, so both stores have to agree on their order as well.
    for (const std::string& key : store_.SectionKeys(handle, section))
      line += " " + key;
    lines_.push_back(line);
  }
  void Delete(std::int32_t handle, const std::string& section) {
    Try("delete " + section, [&] { store_.DeleteSection(handle, section); });
  }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  // Runs one call and logs it either under its plain name or with the number of the PlatformError
  // it raised. A refusal thus becomes an ordinary line that both stores have to share; an
  // exception of another type passes through and fails the test.
  void Try(const std::string& what, const std::function<void()>& call) {
    try {
      call();
      lines_.push_back(what);
    } catch (const PlatformError& error) {
      lines_.push_back(what + " failed: " + std::to_string(error.number()));
    }
  }

  // A reference: the store must outlive its log.
  SettingsStore& store_;
  std::vector<std::string> lines_;
};

// One row of the table: a start state and a script of calls. It holds no expected results, because
// the memory store is measured against what the file store gives.
struct ContractCase {
  const char* name;
  const char* file;  // the project "Anlage"'s file before the calls; nullptr: none
  // Runs twice, once per store, so a script must keep its handles in locals and carry no state
  // into the next run.
  std::function<void(Log&)> calls;
};

const char* const kStoredFile = R"({"format": "ve-settings", "version": 1, "sections": [
  {"name": "Device1", "entries": [
    {"key": "ProgID", "type": "text", "value": "Muster.Treiber"},
    {"key": "ScanTime", "type": "int16", "value": 250},
    {"key": "Since", "type": "datetime", "value": "2020-02-29T08:15:00"},
    {"key": "Mask", "type": "binary", "value": [1, 2, 3]},
    {"key": "Later", "type": "currency", "value": "12.50"}]},
  {"name": "Device2", "entries": [{"key": "Flag", "type": "bool", "value": true}]}]})";

const ContractCase kCases[] = {
    {"ValuesReadBackInTheDefaultsType", nullptr,
     [](Log& log) {
       const std::int32_t h = log.Open("Anlage");
       // Bytes above 0x7F are single characters here, and 0x81 is one that Windows-1252 leaves
       // undefined, so the text shows whether both stores treat such bytes alike.
       log.Write(h, "Device1", "Text", Variant("Kanal \xe4\xf6\xfc \x81"));
       log.Write(h, "Device1", "Small", Variant(std::int16_t{-7}));
       log.Write(h, "Device1", "Large", Variant(std::int32_t{70000}));
       log.Write(h, "Device1", "Ratio", Variant(2.5));
       log.Write(h, "Device1", "Flag", Variant(true));
       log.Write(h, "Device1", "When", Variant(DateTime{2021, 3, 4, 5, 6, 7}));
       log.Write(h, "Device1", "Nothing", Variant());
       // Seven keys read with two defaults each give 14 lines. 70000 is above the int16 limit of
       // 32767, so one of these reads asks for a type that cannot hold the value.
       for (const char* key : {"Text", "Small", "Large", "Ratio", "Flag", "When", "Nothing"}) {
         log.Read(h, "Device1", key, Variant(""));
         log.Read(h, "Device1", key, Variant(std::int16_t{3}));
       }
       log.Read(h, "Device1", "Missing", Variant(std::int16_t{9}));
       log.Read(h, "Device9", "Text", Variant("none"));
       log.Close(h);
     }},
    {"NamesIgnoreLetterCaseAndKeepTheirFirstSpelling", nullptr,
     [](Log& log) {
       const std::int32_t h = log.Open("Anlage");
       log.Write(h, "Device1", "ProgID", Variant("Erster"));
       log.Write(h, "Device2", "ProgID", Variant("Zweiter"));
       // Names the entry of the first write in other letter case. Read lines repeat the caller's
       // spelling, so the stored spelling shows just in the file texts compared at the end of the
       // test.
       log.Write(h, "DEVICE1", "progid", Variant("Dritter"));
       log.Read(h, "device1", "PROGID", Variant(""));
       log.Close(h);
     }},
    {"DeleteSectionRemovesOnlyThatSection", nullptr,
     [](Log& log) {
       const std::int32_t h = log.Open("Anlage");
       log.Delete(h, "Device1");  // nothing stored yet
       log.Write(h, "Device1", "A", Variant("1"));
       log.Write(h, "Device2", "B", Variant("2"));
       log.Delete(h, "DEVICE1");
       log.Delete(h, "Device7");
       log.Read(h, "Device1", "A", Variant("gone"));
       log.Read(h, "Device2", "B", Variant(""));
       log.Close(h);
     }},
    {"ProjectsOfOneFileNameShareTheirStore", nullptr,
     [](Log& log) {
       const std::int32_t a = log.Open("Anlage");
       const std::int32_t b = log.Open("ANLAGE");
       const std::int32_t other = log.Open("Nebenanlage");
       log.Write(a, "Device1", "ProgID", Variant("Geteilt"));
       // Read while both handles are open: the write made through a has to be visible without
       // reopening.
       log.Read(b, "Device1", "ProgID", Variant(""));
       log.Read(other, "Device1", "ProgID", Variant("eigener"));
       log.Close(a);
       log.Close(b);
       log.Close(other);
     }},
    {"ClosedHandlesReadDefaultsAndRefuseChanges", nullptr,
     [](Log& log) {
       const std::int32_t h = log.Open("Anlage");
       log.Write(h, "Device1", "A", Variant("1"));
       log.Close(h);
       log.Close(h);
       log.Read(h, "Device1", "A", Variant("closed"));
       log.Write(h, "Device1", "A", Variant("2"));
       log.Delete(h, "Device1");
       // Reopening shows what the calls on the closed handle left of the stored "1".
       const std::int32_t again = log.Open("Anlage");
       log.Read(again, "Device1", "A", Variant(""));
       log.Close(again);
     }},
    {"NumbersNoFileHoldsAreRefused", nullptr,
     [](Log& log) {
       const std::int32_t h = log.Open("Anlage");
       // JSON has no notation for infinity or NaN, so these doubles have no number form in a
       // settings file.
       log.Write(h, "Device1", "Ratio", Variant(std::numeric_limits<double>::infinity()));
       log.Write(h, "Device1", "Ratio", Variant(std::numeric_limits<double>::quiet_NaN()));
       log.Read(h, "Device1", "Ratio", Variant(""));
       log.Close(h);
     }},
    {"AStoredFileIsReadAndChanged", kStoredFile,
     [](Log& log) {
       const std::int32_t h = log.Open("Anlage");
       log.Read(h, "Device1", "ProgID", Variant(""));
       log.Read(h, "device1", "scantime", Variant(std::int16_t{0}));
       log.Read(h, "Device1", "Since", Variant(""));
       log.Read(h, "Device2", "Flag", Variant(std::int16_t{0}));
       log.Keys(h, "device1");
       // An empty default names no type to convert to, unlike the typed defaults above.
       log.Read(h, "Device1", "ScanTime", Variant());
       log.Read(h, "Device1", "Since", Variant());
       log.Read(h, "Device1", "Mask", Variant());
       log.Read(h, "Device1", "Mask", Variant("kind unknown"));
       log.Read(h, "Device1", "Later", Variant(std::int16_t{4}));
       log.Write(h, "Device1", "MASK", Variant(std::int32_t{7}));
       log.Read(h, "Device1", "Mask", Variant(""));
       log.Write(h, "Device1", "ScanTime", Variant(std::int16_t{500}));
       log.Write(h, "Device3", "ProgID", Variant("Neu"));
       log.Delete(h, "Device2");
       log.Keys(h, "Device1");
       log.Keys(h, "Device2");
       log.Close(h);
       log.Keys(h, "Device1");
     }},
    {"ACorruptFileReadsAsEmpty", "{\"format\": \"ve-settings\", \"sections\": [",
     [](Log& log) {
       // The JSON breaks off inside its sections array. The delete comes before the first write,
       // so it still meets the unreadable content.
       const std::int32_t h = log.Open("Anlage");
       log.Read(h, "Device1", "ProgID", Variant("default"));
       log.Delete(h, "Device1");
       log.Write(h, "Device1", "ProgID", Variant("Neu"));
       log.Read(h, "Device1", "ProgID", Variant(""));
       log.Close(h);
     }},
};

class SettingsStoreContractTest : public testing::TestWithParam<ContractCase> {};

// Plays one script against both stores from the same start state, then compares the logs, the
// stored text per project and the number of open handles.
TEST_P(SettingsStoreContractTest, MemoryStoreDoesAsTheFileStore) {
  const ContractCase& c = GetParam();
  TempFolder folder;
  FileSettingsStore files(folder.path());
  MemorySettingsStore memory;
  if (c.file != nullptr) {
    // The start content has to be in place before the first Open, byte for byte the same in both
    // stores.
    WriteBytes(files.ProjectFile("Anlage"), c.file);
    memory.Load("Anlage", c.file);
  }
  Log onFiles(files);
  Log inMemory(memory);
  c.calls(onFiles);
  c.calls(inMemory);
  EXPECT_EQ(inMemory.lines(), onFiles.lines());
  // Two empty logs would be equal as well, so a script that logs nothing must fail.
  EXPECT_FALSE(onFiles.lines().empty());
  for (const char* project : {"Anlage", "Nebenanlage"}) {
    const std::filesystem::path file = files.ProjectFile(project);
    // A missing file counts as empty text. In a case with a start file, Nebenanlage therefore
    // gives "", which differs from c.file, and the memory store must hold no text for it either.
    const std::string stored = std::filesystem::exists(file) ? ReadBytes(file) : std::string();
    // A corrupt file the file store never changed stays as it was; the memory store holds
    // nothing of it.
    if (stored == (c.file != nullptr ? c.file : ""))
      continue;
    EXPECT_EQ(memory.FileText(project), stored) << project;
  }
  EXPECT_EQ(memory.OpenHandleCount(), files.OpenHandleCount());
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsStoreContractTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ContractCase>& test) {
                           return std::string(test.param.name);
                         });

TEST(MemorySettingsStoreTest, ClearForgetsEveryStoreButKeepsHandles) {
  MemorySettingsStore store;
  store.Load("Anlage", kStoredFile);
  const std::int32_t h = store.Open("Anlage");
  EXPECT_EQ(store.Read(h, "Device1", "ProgID", Variant("")), Variant("Muster.Treiber"));
  store.Clear();
  // The handle opened before Clear still works, but now finds nothing and gives the default.
  EXPECT_EQ(store.Read(h, "Device1", "ProgID", Variant("leer")), Variant("leer"));
  EXPECT_EQ(store.FileText("Anlage"), "");
  EXPECT_EQ(store.OpenHandleCount(), 1u);
  store.Close(h);
}

}  // namespace
}  // namespace ve::platform
