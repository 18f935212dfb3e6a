// Stored channel sections through the properties command: what the section holds afterwards,
// key for key, what the tree shows at once and what it shows when the studio starts again.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "channel_fixture.h"
#include "platform/error.h"
#include "platform/host/atomic_file.h"
#include "platform/host/settings_store.h"
#include "shell/addin_context.h"

namespace ve::channels {
namespace {

namespace dc = device_controls;
using platform::FormDriver;
using platform::TreeNode;
using Edit = std::function<void(FormDriver&)>;

class ChannelKeepingTest : public ChannelTest {
 protected:
  // The entries are written one by one, so their order here becomes the order in the file, which
  // Section later compares. The tests call this before host.Start, so that the studio finds the
  // channel when it starts.
  void Store(int n, const Entries& entries) {
    for (const platform::SettingsEntry& entry : entries) {
      Write(n, entry.key, entry.value);
    }
  }
  // The channel nodes below the root: key, text and tag.
  std::vector<std::vector<std::string>> ChannelNodes() {
    std::vector<std::vector<std::string>> nodes;
    // The nodes come in tree order and are copied as texts, so a list taken earlier can still be
    // compared after the tree has changed.
    for (const TreeNode* node : host.Tree().ChildrenOf(kRootNodeKey)) {
      nodes.push_back({node->key, node->text, node->tag});
    }
    return nodes;
  }
  // The properties command on the one channel node, as the popup menu runs it; the edit ends
  // with OK.
  void EditTheChannel(const Edit& edit) {
    const std::vector<const TreeNode*> nodes = host.Tree().ChildrenOf(kRootNodeKey);
    // A failed ASSERT leaves only this helper and the calling test goes on, so its later checks
    // may fail as well.
    ASSERT_EQ(nodes.size(), 1u);
    // The script holds a reference to the edit, so the dialog has to open before this method
    // returns. OK is clicked behind the edit, which therefore must leave the dialog open.
    Runtime().OnModal("FDevice", [&edit](FormDriver& d) {
      edit(d);
      d.Click(dc::kOk);
    });
    // The script and the popup answer are both set before the right click, because the command
    // that needs them is started by that click.
    Runtime().AnswerPopup("btnChaProperties");
    host.RightClick(nodes.front()->key);
    host.Wait(100);
  }
};

// Even without a change the dialog is closed with OK, so this edit tests that saving alone alters
// nothing.
const Edit kNoChange = [](FormDriver&) {};
const Edit kSwitchOff = [](FormDriver& d) { d.Tick(dc::kEnabled, false); };
const Edit kSwitchOn = [](FormDriver& d) { d.Tick(dc::kEnabled); };
Edit MoveTo(const char* slot) {
  // Only the pointer is captured. Pass a string literal or a text that outlives the edit, as the
  // edit runs much later than this call.
  return [slot](FormDriver& d) { d.PickText(dc::kSlot, slot); };
}
Edit Rename(const char* name) {
  // The selection covers the whole old name, as 99 is longer than the names used here, so the
  // typed text replaces it and is not inserted into it.
  return [name](FormDriver& d) { d.Select(dc::kName, 0, 99).Type(name); };
}

// Keys that the dialog does not know: the line settings a driver's configuration program keeps
// in the channel's section.
const Entries kProgramKeys{Entry("Baud", "19200"), Entry("Stationen", Int16(4)),
                           Entry("Telegramm", Variant(std::int32_t{70000}))};

// The first list is taken by value, so the caller's list stays as it is and the result keeps the
// order of both.
Entries Concat(Entries first, const Entries& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A driver channel with every key the dialog writes and the program's keys in between.
Entries DriverSection(const char* active, const char* inactive) {
  // An active channel has its identifier in ProgID and an empty ProgID_Inactive; a switched-off
  // one has them the other way round. Switching a channel must swap these two values and leave the
  // other keys and their order alone.
  return Concat(Concat({Entry("ProgID", active), Entry("OPCServer", Variant(false)),
                        Entry("Description", "Linienbus")},
                       kProgramKeys),
                {Entry("Comment", "Halle 2"), Entry("ProgID_Inactive", inactive)});
}

// An OPC server channel with every key the dialog writes, the given times and a foreign key.
Entries OpcSection(const char* identifier, Variant scan_time, Variant start_time_out) {
  // The times are passed as Variant because a section may hold them as text or as a number, and
  // the comparison of entries tells the two kinds apart.
  return {Entry("ProgID", identifier),
          Entry("OPCServer", Variant(true)),
          Entry("Description", "Prozessleitserver"),
          Entry("AsyncRead", Int16(1)),
          Entry("ScanTime", std::move(scan_time)),
          Entry("Baud", "9600"),
          Entry("StaticItems", Int16(1)),
          Entry("DirectRead", Int16(1)),
          Entry("StartTimeOut", std::move(start_time_out)),
          Entry("Comment", ""),
          Entry("ProgID_Inactive", "")};
}

struct KeepCase {
  const char* name;
  int slot;
  // Gives the expected tag of the node, "1" or "0". It is not stored by itself, so it has to agree
  // with the OPCServer entry in the stored section.
  bool opc;
  Entries stored;
  std::vector<Edit> edits;  // one opening of the dialog each, ended by OK
  int slot_after;
  // Compared with order and kinds, so a key that was deleted and written again at the end does not
  // pass as unchanged.
  Entries section_after;
  // The slot and the bare name, without computer and version: "<PC7>Vendor.Server.3" in slot 1 is
  // shown as "U1: Vendor.Server".
  const char* node_text_after;
};

// GoogleTest finds this overload through the namespace of its argument and prints the name of a
// failing case instead of its raw bytes.
void PrintTo(const KeepCase& c, std::ostream* out) {
  *out << c.name;
}

class StoredSections : public ChannelKeepingTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(StoredSections, KeepTheirKeysAndTheTreeFollows) {
  const KeepCase& c = GetParam();
  // The section has to be in the file before the studio starts, since the edits work on the node
  // that the start creates from it.
  Store(c.slot, c.stored);
  host.Start("Demo");
  for (const Edit& edit : c.edits) {
    // Each round takes the one node that is there at that moment, so an edit after a move opens
    // the channel in its new slot.
    EditTheChannel(edit);
  }
  EXPECT_EQ(Section(c.slot_after), c.section_after);
  if (c.slot_after != c.slot) {
    // After a move the former section must be gone, or the channel would exist twice. Section
    // gives an empty list for a section that does not exist.
    EXPECT_TRUE(Section(c.slot).empty());
  }
  // The full list is compared, so a node left behind in the former slot fails the test as well.
  const std::vector<std::vector<std::string>> nodes{
      {ChannelNodeKey(c.slot_after), c.node_text_after, c.opc ? "1" : "0"}};
  EXPECT_EQ(ChannelNodes(), nodes);
  // Each handle opened by the command has to be closed again, whichever way the save went.
  EXPECT_EQ(host.AddInSettingsStore()->OpenHandleCount(), 0u);

  // The first check saw the tree as the command changed it; after the restart it is built from the
  // store. Both must agree, and the start itself must not alter the section.
  host.Restart("Demo");
  EXPECT_EQ(ChannelNodes(), nodes);
  EXPECT_EQ(Section(c.slot_after), c.section_after);
}

// These lists and the cases below are built from kProgramKeys when the program starts. Objects of
// one source file are initialised in the order of their definition, so they have to stay below it.
const Entries kActiveDriver = DriverSection("SIMU", "");
const Entries kSwitchedOffDriver = DriverSection("", "SIMU");

// With an unchanged identifier the section keeps all keys in place, also through a move. A new
// name or version starts afresh: the program's keys such as "Baud" are dropped and ProgID now
// stands behind Comment. ">Vendor.Server" must come back with its ">", although building it from
// an empty computer and the name would give "Vendor.Server". In LargeNumbers, 40000 exceeds a
// signed 16-bit integer and the thirty digits exceed 64 bits, so the times have to pass through as
// text; two openings show that nothing drifts.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredSections,
    ::testing::Values(
        KeepCase{"ActiveDriverUnchanged",
                 2,
                 false,
                 kActiveDriver,
                 {kNoChange},
                 2,
                 kActiveDriver,
                 "U2: SIMU"},
        KeepCase{"SwitchedOffDriverUnchanged",
                 3,
                 false,
                 kSwitchedOffDriver,
                 {kNoChange},
                 3,
                 kSwitchedOffDriver,
                 "U3: SIMU"},
        KeepCase{
            "SwitchedOn", 3, false, kSwitchedOffDriver, {kSwitchOn}, 3, kActiveDriver, "U3: SIMU"},
        KeepCase{"SwitchedOff",
                 1,
                 false,
                 kActiveDriver,
                 {kSwitchOff},
                 1,
                 kSwitchedOffDriver,
                 "U1: SIMU"},
        KeepCase{"SwitchedOffAndOnAgain",
                 1,
                 false,
                 kActiveDriver,
                 {kSwitchOff, kSwitchOn},
                 1,
                 kActiveDriver,
                 "U1: SIMU"},
        KeepCase{"MovedWithEveryKey",
                 2,
                 false,
                 kActiveDriver,
                 {MoveTo("Universal  4")},
                 4,
                 kActiveDriver,
                 "U4: SIMU"},
        KeepCase{"SwitchedOffAndMoved",
                 5,
                 false,
                 kSwitchedOffDriver,
                 {MoveTo("Universal  1"), kNoChange},
                 1,
                 kSwitchedOffDriver,
                 "U1: SIMU"},
        KeepCase{
            "RenamedStartsAfresh",
            2,
            false,
            kActiveDriver,
            {Rename("TRIVAN")},
            2,
            {Entry("OPCServer", Variant(false)), Entry("Description", "Linienbus"),
             Entry("Comment", "Halle 2"), Entry("ProgID", "TRIVAN"), Entry("ProgID_Inactive", "")},
            "U2: TRIVAN"},
        KeepCase{"MovedAndRenamedStartsAfresh",
                 2,
                 false,
                 kActiveDriver,
                 {[](FormDriver& d) {
                   // MoveTo and Rename only build an edit, so each is called with the driver at
                   // once. Both changes fall into one opening of the dialog and are saved by a
                   // single OK.
                   MoveTo("Universal  5")(d);
                   Rename("TRIVAN.2")(d);
                 }},
                 5,
                 {Entry("OPCServer", Variant(false)), Entry("Description", "Linienbus"),
                  Entry("Comment", "Halle 2"), Entry("ProgID", "TRIVAN.2"),
                  Entry("ProgID_Inactive", "")},
                 "U5: TRIVAN"},
        KeepCase{"OpcServerWithComputerAndVersion",
                 1,
                 true,
                 OpcSection("<PC7>Vendor.Server.3", "250", "3000"),
                 {kNoChange},
                 1,
                 OpcSection("<PC7>Vendor.Server.3", "250", "3000"),
                 "U1: Vendor.Server"},
        KeepCase{"LargeNumbers",
                 4,
                 true,
                 OpcSection("Vendor.Server", "40000", "123456789012345678901234567890"),
                 {kNoChange, kNoChange},
                 4,
                 OpcSection("Vendor.Server", "40000", "123456789012345678901234567890"),
                 "U4: Vendor.Server"},
        KeepCase{"GreaterSignFirst",
                 2,
                 true,
                 OpcSection(">Vendor.Server", "0", "1000"),
                 {kNoChange},
                 2,
                 OpcSection(">Vendor.Server", "0", "1000"),
                 "U2: Vendor.Server"},
        KeepCase{"GreaterSignFirstMoved",
                 2,
                 true,
                 OpcSection(">Vendor.Server", "0", "1000"),
                 {MoveTo("Universal  3")},
                 3,
                 OpcSection(">Vendor.Server", "0", "1000"),
                 "U3: Vendor.Server"},
        KeepCase{
            "VersionRenamedAtOnce",
            1,
            true,
            OpcSection("Vendor.Server.3", "0", "1000"),
            {[](FormDriver& d) { d.Select(dc::kVersion, 0, 1).Type("4"); }},
            1,
            {Entry("OPCServer", Variant(true)), Entry("Description", "Prozessleitserver"),
             Entry("AsyncRead", Int16(1)), Entry("ScanTime", "0"), Entry("StaticItems", Int16(1)),
             Entry("DirectRead", Int16(1)), Entry("StartTimeOut", "1000"), Entry("Comment", ""),
             Entry("ProgID", "Vendor.Server.4"), Entry("ProgID_Inactive", "")},
            "U1: Vendor.Server"},
        KeepCase{
            "NameShortenedAtOnce",
            3,
            true,
            OpcSection("Vendor.Server", "0", "1000"),
            {Rename("Vendor.Other.7")},
            3,
            {Entry("OPCServer", Variant(true)), Entry("Description", "Prozessleitserver"),
             Entry("AsyncRead", Int16(1)), Entry("ScanTime", "0"), Entry("StaticItems", Int16(1)),
             Entry("DirectRead", Int16(1)), Entry("StartTimeOut", "1000"), Entry("Comment", ""),
             Entry("ProgID", "Vendor.Other.7"), Entry("ProgID_Inactive", "")},
            "U3: Vendor.Other"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// Numbers stored as numbers show their value and go back as the digits shown.
TEST_F(ChannelKeepingTest, TimesStoredAsNumbersKeepTheirValue) {
  // Both values are too large for a signed 16-bit integer, so a conversion to that type would show
  // here.
  Store(1, OpcSection("Vendor.Server", Variant(std::int32_t{40000}), Variant(std::int32_t{60000})));
  host.Start("Demo");
  EditTheChannel([](FormDriver& d) {
    // This runs while the dialog is open, before EditTheChannel clicks OK, so it sees the texts as
    // loaded.
    EXPECT_EQ(d.Get<platform::TextBox>(dc::kScanTime).Text(), "40000");
    EXPECT_EQ(d.Get<platform::TextBox>(dc::kStartTimeOut).Text(), "60000");
  });
  // The digits are the same but the kind has changed from number to text, even though nobody
  // touched the boxes.
  EXPECT_EQ(Section(1), OpcSection("Vendor.Server", "40000", "60000"));
}

// A store that fails from one write or delete on, as a full disk does.
class FailingStore final : public platform::SettingsStore {
 public:
  // The inner store is held by reference and must outlive this object. The number of writes has no
  // effect when on_delete is true.
  FailingStore(platform::SettingsStore& inner, std::string section, bool on_delete, int writes)
      : inner_(inner), section_(std::move(section)), on_delete_(on_delete), writes_(writes) {}
  std::int32_t Open(std::string_view project) override { return inner_.Open(project); }
  void Close(std::int32_t handle) override { inner_.Close(handle); }
  Variant Read(std::int32_t handle, std::string_view section, std::string_view key,
               const Variant& default_value) override {
    return inner_.Read(handle, section, key, default_value);
  }
  void Write(std::int32_t handle, std::string_view section, std::string_view key,
             const Variant& value) override {
    // The order of the conditions matters: only writes to the chosen section count down. With 0
    // the very first one throws, with 10 the eleventh does. The counter then goes on below zero,
    // so later writes to that section fail too.
    if (!on_delete_ && section == section_ && writes_-- <= 0) {
      throw platform::PlatformError(platform::errors::kPermissionDenied);
    }
    inner_.Write(handle, section, key, value);
  }
  void DeleteSection(std::int32_t handle, std::string_view section) override {
    // Only the deletion of the chosen section fails. Other sections can still be deleted, which
    // lets a half-finished move be cleared away.
    if (on_delete_ && section == section_) {
      throw platform::PlatformError(platform::errors::kPermissionDenied);
    }
    inner_.DeleteSection(handle, section);
  }
  // This has to be passed on: a store that does not override it refuses a move before the failure
  // under test is reached.
  std::vector<std::string> SectionKeys(std::int32_t handle, std::string_view section) override {
    return inner_.SectionKeys(handle, section);
  }

 private:
  platform::SettingsStore& inner_;
  std::string section_;
  bool on_delete_;
  int writes_;
};

struct FailCase {
  const char* name;
  // The move goes from slot 2 to slot 4, so "Device4" is the section being filled and "Device2"
  // the one being left.
  const char* section;  // the section whose write or delete fails
  bool on_delete;
  int good_writes;  // writes that pass before the first failing one
};

void PrintTo(const FailCase& c, std::ostream* out) {
  *out << c.name;
}

class FailingMove : public ChannelKeepingTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(FailingMove, LeavesTheChannelWhereItWasAndSaysWhy) {
  Store(2, kActiveDriver);
  host.Start("Demo");
  // Taken before the attempt, as the failed move must leave the tree exactly like this.
  const std::vector<std::vector<std::string>> nodes = ChannelNodes();
  shell::AddInContext& ctx = host.Context();
  platform::SettingsStore* const real = ctx.settings;
  FailingStore failing(*real, GetParam().section, GetParam().on_delete, GetParam().good_writes);
  // The store is exchanged after the start, so that only the properties command meets the failure.
  ctx.settings = &failing;
  // The error message is a message box and needs its answer before the command runs.
  Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  EditTheChannel(MoveTo("Universal  4"));
  // The failing store is a local object, so the context must get the real one back before the test
  // ends and the host is torn down.
  ctx.settings = real;

  // Section reads the project file itself and not the store in the context, so these checks show
  // what is really on disk.
  EXPECT_EQ(Section(2), kActiveDriver);
  // Whatever had reached the new section before the error must be removed again, even a complete
  // copy whose former section could not be deleted.
  EXPECT_TRUE(Section(4).empty());
  EXPECT_EQ(ChannelNodes(), nodes);
  ASSERT_EQ(Runtime().MessageBoxes().size(), 1u);
  EXPECT_EQ(Runtime().MessageBoxes()[0].request.text, "70: Permission denied");
  EXPECT_EQ(Runtime().MessageBoxes()[0].request.icon, platform::MsgIcon::kCritical);
  EXPECT_EQ(host.AddInSettingsStore()->OpenHandleCount(), 0u);
}

// The cases stop the move at its first write, late in the writing and at the deletion. The stored
// section has eight keys, so ten passing writes go beyond one write per key.
INSTANTIATE_TEST_SUITE_P(Steps, FailingMove,
                         ::testing::Values(FailCase{"FirstWrite", "Device4", false, 0},
                                           FailCase{"WriteOfTheIdentifier", "Device4", false, 10},
                                           FailCase{"DeleteOfTheFormerSection", "Device2", true,
                                                    0}),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

// A value of a kind this store does not know cannot be carried along: the channel stays.
TEST_F(ChannelKeepingTest, ValueOfAnUnknownKindKeepsTheChannelInItsSlot) {
  Store(2, kActiveDriver);
  const std::filesystem::path file = host.SettingsStore().ProjectFile("Demo");
  std::string bytes = platform::ReadWholeFile(file).bytes;
  // The kind is changed in the bytes of the file, as the store offers no way here to write an
  // unknown one. The first "text" behind the key "Baud" is the kind of that entry.
  const std::size_t baud = bytes.find("\"Baud\"");
  ASSERT_NE(baud, std::string::npos);
  const std::size_t kind = bytes.find("\"text\"", baud);
  // Without these two checks a changed file format would let replace throw at npos instead of
  // failing with a clear message.
  ASSERT_NE(kind, std::string::npos);
  // The 6 covers the four letters and both quotation marks.
  bytes.replace(kind, 6, "\"line-setup\"");
  platform::WriteFileAtomically(file, bytes);
  // Read after the change and before the start, so it holds the entry with its unknown kind as the
  // command will find it.
  const Entries stored = Section(2);
  host.Start("Demo");
  Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  EditTheChannel(MoveTo("Universal  4"));
  EXPECT_EQ(Section(2), stored);
  EXPECT_TRUE(Section(4).empty());
  EXPECT_NE(host.Tree().FindNode("VARChannel2"), nullptr);
  ASSERT_EQ(Runtime().MessageBoxes().size(), 1u);
  EXPECT_EQ(Runtime().MessageBoxes()[0].request.text, "13: Type mismatch");
}

// A store without a list of its keys cannot move a channel: nothing is moved on a guess.
TEST_F(ChannelKeepingTest, StoreThatCannotListKeysRefusesTheMove) {
  // SectionKeys is deliberately not overridden, so the answer of the base class applies; the other
  // calls reach the real store.
  class Unlisted final : public platform::SettingsStore {
   public:
    explicit Unlisted(platform::SettingsStore& inner) : inner_(inner) {}
    std::int32_t Open(std::string_view project) override { return inner_.Open(project); }
    void Close(std::int32_t handle) override { inner_.Close(handle); }
    Variant Read(std::int32_t handle, std::string_view section, std::string_view key,
                 const Variant& default_value) override {
      return inner_.Read(handle, section, key, default_value);
    }
    void Write(std::int32_t handle, std::string_view section, std::string_view key,
               const Variant& value) override {
      inner_.Write(handle, section, key, value);
    }
    void DeleteSection(std::int32_t handle, std::string_view section) override {
      inner_.DeleteSection(handle, section);
    }

   private:
    platform::SettingsStore& inner_;
  };
  Store(2, kActiveDriver);
  host.Start("Demo");
  shell::AddInContext& ctx = host.Context();
  platform::SettingsStore* const real = ctx.settings;
  Unlisted unlisted(*real);
  ctx.settings = &unlisted;
  Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  // Without the list of keys, those of the driver's program could be lost unnoticed, so the move
  // has to end in an error before either section changes.
  EditTheChannel(MoveTo("Universal  4"));
  ctx.settings = real;
  EXPECT_EQ(Section(2), kActiveDriver);
  EXPECT_TRUE(Section(4).empty());
  ASSERT_EQ(Runtime().MessageBoxes().size(), 1u);
  EXPECT_EQ(Runtime().MessageBoxes()[0].request.text,
            "438: Object doesn't support this property or method");
}

}  // namespace
}  // namespace ve::channels
