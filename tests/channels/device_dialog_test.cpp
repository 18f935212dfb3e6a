// The channel properties dialog: what it shows for a channel section, what OK writes, the
// device browser, the key filter and the page switch.

#include <gtest/gtest.h>

#include <stdexcept>

#include "channel_fixture.h"
#include "channels/device_browser.h"
#include "platform/error.h"
#include "platform/forms/layout.h"

namespace ve::channels {
namespace {

namespace dc = device_controls;
using platform::CheckBox;
using platform::ComboBox;
using platform::CommandButton;
using platform::FormDriver;
using platform::TabbedPages;
using platform::TextBox;

// The result is a reference, meant for comparing on the spot. A test that needs the text after the
// dialog has closed copies it first, as StoredTimes does into its own vector.
const std::string& TextOf(FormDriver& d, const char* box) {
  return d.Get<TextBox>(box).Text();
}
// Any state other than kChecked counts as unticked.
bool Ticked(FormDriver& d, const char* box) {
  return d.Get<CheckBox>(box).Value() == CheckBox::kChecked;
}

// Passing 0 to ShowConfig opens the dialog for a new channel. It returns the slot the channel was
// saved to, and prog_id receives the name.
TEST_F(ChannelTest, NewOpcChannelOffersTheFreeSlotsAndWritesTheWholeSection) {
  host.ConfigureChannel("Demo", 1, "SIMU", false);
  host.ConfigureChannel("Demo", 3, "Vendor.Server", true);
  host.ConfigureChannel("Demo", 4, "Other.Server", true, /*inactive=*/true);
  // Slot 2 holds an entry but no identifier, so it must still be offered as free. The entry has to
  // be gone after OK, which the comparison of the whole section below proves.
  Write(2, "Extra", Variant("stale"));
  std::string prog_id = "unchanged";
  const std::int16_t n = ShowConfig(0, true, prog_id, [](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Kanaleigenschaften (OPC-Server)");
    const auto& slot = d.Get<ComboBox>(dc::kSlot);
    // A switched-off channel occupies its slot as much as an active one: with 1, 3 and 4 taken,
    // only 2 and 5 are offered.
    EXPECT_EQ(Items(slot), (std::vector<std::string>{"Universal  2", "Universal  5"}));
    // The item data carries the slot number, which is not the row: row 0 stands for slot 2 and row
    // 1 for slot 5.
    EXPECT_EQ(slot.ItemData(0), 2);
    EXPECT_EQ(slot.ItemData(1), 5);
    // Nothing is preselected, and OK stays disabled until a slot is picked and a name is typed;
    // the steps below do one after the other to show that the slot alone is not enough.
    EXPECT_EQ(slot.ListIndex(), -1);
    EXPECT_FALSE(d.Get<CommandButton>(dc::kOk).Enabled());
    EXPECT_EQ(d.Get<TabbedPages>(dc::kTabs).Tab(), kStandardPage);
    EXPECT_TRUE(Ticked(d, dc::kAsyncRead));
    EXPECT_TRUE(d.Get<TextBox>(dc::kScanTime).Enabled());
    EXPECT_EQ(TextOf(d, dc::kScanTime), "0");
    // This box is the reverse of the stored StaticItems: ticked is written as 0, and a stored 1
    // shows it unticked.
    EXPECT_TRUE(Ticked(d, dc::kUnregisterUnused));
    EXPECT_FALSE(Ticked(d, dc::kReadFromHardware));
    EXPECT_EQ(TextOf(d, dc::kStartTimeOut), "1000");
    EXPECT_TRUE(Ticked(d, dc::kEnabled));
    EXPECT_EQ(TextOf(d, dc::kName), "");
    d.PickText(dc::kSlot, "Universal  2");
    EXPECT_FALSE(d.Get<CommandButton>(dc::kOk).Enabled());
    d.Type(dc::kName, "Vendor.Server");
    EXPECT_TRUE(d.Get<CommandButton>(dc::kOk).Enabled());
    d.Click(dc::kOk);
  });
  EXPECT_EQ(n, 2);
  EXPECT_EQ(prog_id, "Vendor.Server");
  // Entries are compared in order, so this also fixes the sequence in which a fresh section is
  // written. Ticks are stored as 16-bit numbers, times as text, and ProgID_Inactive is written
  // even when it is empty.
  EXPECT_EQ(Section(2), (Entries{Entry("OPCServer", Variant(true)), Entry("Description", ""),
                                 Entry("AsyncRead", Int16(1)), Entry("ScanTime", "0"),
                                 Entry("StaticItems", Int16(0)), Entry("DirectRead", Int16(0)),
                                 Entry("StartTimeOut", "1000"), Entry("Comment", ""),
                                 Entry("ProgID", "Vendor.Server"), Entry("ProgID_Inactive", "")}));
  // Once the dialog has returned, no settings handle may still be open and the form may not stay
  // loaded.
  EXPECT_EQ(host.AddInSettingsStore()->OpenHandleCount(), 0u);
  EXPECT_EQ(Runtime().FindLoaded("FDevice"), nullptr);
}

TEST_F(ChannelTest, EnglishCaptionsOfTheDialog) {
  host.SetLanguage(1033);
  std::string prog_id;
  // The second argument selects the kind of channel: false opens the dialog for a driver, true for
  // an OPC server.
  ShowConfig(0, false, prog_id, [](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Channel Properties (ZT32 Driver)");
    EXPECT_EQ(d.Get<CommandButton>(dc::kCancel).Caption(), "Cancel");
    d.Esc();
  });
}

// Every caption of the dialog in both languages; the labels and check boxes have no English
// texts, so they stay German in the English interface, and the page captions are fixed.
struct CaptionCase {
  // Windows language id, 1031 for German and 1033 for English; it also names the test case.
  std::int32_t lcid;
  // In the order in which the test body collects them, so list and body have to be changed
  // together.
  std::vector<std::string> captions;
};

class DialogCaptions : public ChannelTest, public ::testing::WithParamInterface<CaptionCase> {};

// The captions are copied out while the form exists and compared as one list after it has closed.
TEST_P(DialogCaptions, ComeFromTheStringTable) {
  host.SetLanguage(GetParam().lcid);
  std::vector<std::string> captions;
  std::string prog_id;
  ShowConfig(0, true, prog_id, [&captions](FormDriver& d) {
    const platform::Form& form = d.form();
    const auto& tabs = form.Get<TabbedPages>(dc::kTabs);
    captions = {tabs.TabCaption(kStandardPage), tabs.TabCaption(kOpcPage)};
    // The indices follow the expected list, not the numbering of the controls. Index 5 is not read
    // here, and further down caption label 3, the waiting time, comes before 2, the unit that
    // belongs to it.
    for (int index : {0, 1, 2, 3, 4, 6}) {
      captions.push_back(form.Get<platform::Label>({dc::kLabel, index}).Caption());
    }
    captions.push_back(form.Get<CheckBox>(dc::kAsyncRead).Caption());
    for (int index : {0, 1, 3, 2}) {
      captions.push_back(form.Get<platform::Label>({dc::kCaptionLabel, index}).Caption());
    }
    for (const char* box : {dc::kUnregisterUnused, dc::kReadFromHardware, dc::kEnabled}) {
      captions.push_back(form.Get<CheckBox>(box).Caption());
    }
    for (const char* button : {dc::kOk, dc::kCancel, dc::kHelp}) {
      captions.push_back(form.Get<CommandButton>(button).Caption());
    }
    d.Esc();
  });
  EXPECT_EQ(captions, GetParam().captions);
}

// Puts the button texts of one language behind the texts that are the same in both, so a case
// states only what can differ.
std::vector<std::string> CaptionsWithButtons(std::vector<std::string> buttons) {
  std::vector<std::string> captions{"Standard",
                                    "OPC-Parameter",
                                    "&Schnittstelle",
                                    "&Name",
                                    "&Version",
                                    "&Beschreibung",
                                    "&Rechnername",
                                    "&Kommentar",
                                    "&asynchrones Lesen",
                                    "Abtast&zeit",
                                    "[ ms ]",
                                    "&Wartezeit auf OPC-Server",
                                    "[ ms ]",
                                    "nicht benutzte &Variablen/Items abmelden",
                                    "Daten direkt aus der &Hardware lesen",
                                    "Definition &aktiv"};
  captions.insert(captions.end(), buttons.begin(), buttons.end());
  return captions;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, DialogCaptions,
    ::testing::Values(CaptionCase{1031, CaptionsWithButtons({"OK", "Abbrechen", "&Hilfe"})},
                      CaptionCase{1033, CaptionsWithButtons({"OK", "Cancel", "&Help"})}),
    [](const auto& test_info) { return std::to_string(test_info.param.lcid); });

TEST_F(ChannelTest, ExistingChannelOpensSplitAndSavesUnchangedWithoutDeleting) {
  host.ConfigureChannel("Demo", 2, "<PC7>Vendor.Server.3", true);
  Write(2, "Extra", Variant("kept"));
  std::string prog_id;
  const std::int16_t n = ShowConfig(2, true, prog_id, [](FormDriver& d) {
    EXPECT_EQ(TextOf(d, dc::kComputer), "PC7");
    EXPECT_EQ(TextOf(d, dc::kVersion), "3");
    EXPECT_EQ(TextOf(d, dc::kName), "Vendor.Server");
    const auto& slot = d.Get<ComboBox>(dc::kSlot);
    // The channel's own slot is listed and selected although it is taken.
    EXPECT_EQ(slot.Text(), "Universal  2");
    EXPECT_TRUE(d.Get<CommandButton>(dc::kOk).Enabled());
    d.Enter();
  });
  EXPECT_EQ(n, 2);
  // The caller gets the name alone, without computer and version; the full identifier is found in
  // the section.
  EXPECT_EQ(prog_id, "Vendor.Server");
  const Entries section = Section(2);
  ASSERT_FALSE(section.empty());
  // ProgID still in front shows that the section was kept: one written from scratch begins with
  // OPCServer, as in the test of the new channel.
  EXPECT_EQ(section.front(), Entry("ProgID", "<PC7>Vendor.Server.3"));
  EXPECT_NE(std::find(section.begin(), section.end(), Entry("Extra", "kept")), section.end());
}

// A new version makes a different identifier, so the old section is dropped as a whole and Extra
// goes with it.
TEST_F(ChannelTest, ChangedIdentifierDeletesTheSectionBeforeWriting) {
  host.ConfigureChannel("Demo", 2, "<PC7>Vendor.Server.3", true);
  Write(2, "Extra", Variant("stale"));
  std::string prog_id;
  // Marking the single digit 3 lets the typed 4 replace it.
  ShowConfig(2, true, prog_id,
             [](FormDriver& d) { d.Select(dc::kVersion, 0, 1).Type("4").Click(dc::kOk); });
  const Entries section = Section(2);
  EXPECT_EQ(std::find(section.begin(), section.end(), Entry("Extra", "stale")), section.end());
  EXPECT_NE(std::find(section.begin(), section.end(), Entry("ProgID", "<PC7>Vendor.Server.4")),
            section.end());
}

// With the boxes empty their punctuation must go too: <PC7>Vendor.Server.3 becomes plain
// Vendor.Server, with no brackets in front and no dot behind.
TEST_F(ChannelTest, EmptyComputerAndVersionSaveTheNameAlone) {
  host.ConfigureChannel("Demo", 2, "<PC7>Vendor.Server.3", true);
  std::string prog_id;
  ShowConfig(2, true, prog_id, [](FormDriver& d) {
    d.Get<TextBox>(dc::kComputer).SetText("");
    d.Get<TextBox>(dc::kVersion).SetText("");
    d.Click(dc::kOk);
  });
  const Entries section = Section(2);
  EXPECT_NE(std::find(section.begin(), section.end(), Entry("ProgID", "Vendor.Server")),
            section.end());
}

struct OpenCase {
  // Becomes part of the test name, so it may hold only letters, digits and underscores.
  const char* name;
  const char* identifier;
  const char* computer;
  const char* shown_name;
  const char* version;
};

class OpeningIdentifiers : public ChannelTest, public ::testing::WithParamInterface<OpenCase> {};

// Leaves through Cancel, so only the splitting on opening is tested, not what would be written.
TEST_P(OpeningIdentifiers, FillTheThreeBoxes) {
  const OpenCase& c = GetParam();
  host.ConfigureChannel("Demo", 1, c.identifier, true);
  std::string prog_id;
  ShowConfig(1, true, prog_id, [&c](FormDriver& d) {
    EXPECT_EQ(TextOf(d, dc::kComputer), c.computer);
    EXPECT_EQ(TextOf(d, dc::kName), c.shown_name);
    EXPECT_EQ(TextOf(d, dc::kVersion), c.version);
    d.Click(dc::kCancel);
  });
}

// The last part counts as a version only when it is a number, of one digit or more: Beta stays in
// the name, while 10 moves to the version box. A leading > is dropped from the name without giving
// a computer, and <PC7> alone leaves the name empty.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, OpeningIdentifiers,
    ::testing::Values(OpenCase{"VersionNotNumeric", "Vendor.Server.Beta", "", "Vendor.Server.Beta",
                               ""},
                      OpenCase{"VersionTen", "Vendor.Server.10", "", "Vendor.Server", "10"},
                      OpenCase{"GreaterSignFirst", ">Vendor.Server", "", "Vendor.Server", ""},
                      OpenCase{"ComputerOnly", "<PC7>", "PC7", "", ""}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// A switched-off channel has its name in ProgID_Inactive instead of ProgID. The dialog must read
// it from there and, while the box stays unticked, put it back there.
TEST_F(ChannelTest, SwitchedOffChannelOpensUntickedAndKeepsItsSection) {
  host.ConfigureChannel("Demo", 3, "SIMU", false, /*inactive=*/true);
  Write(3, "Extra", Variant("kept"));
  std::string prog_id;
  ShowConfig(3, false, prog_id, [](FormDriver& d) {
    EXPECT_FALSE(Ticked(d, dc::kEnabled));
    EXPECT_EQ(TextOf(d, dc::kName), "SIMU");
    d.Click(dc::kOk);
  });
  // Entries that existed keep their position and new ones are added behind, so ProgID comes last
  // here: this section had none before.
  EXPECT_EQ(Section(3),
            (Entries{Entry("ProgID_Inactive", "SIMU"), Entry("OPCServer", Variant(false)),
                     Entry("Extra", "kept"), Entry("Description", ""), Entry("Comment", ""),
                     Entry("ProgID", "")}));
}

// Ticking only moves the name from ProgID_Inactive to ProgID. The identifier itself is the same,
// so nothing is deleted and Extra stays.
TEST_F(ChannelTest, TickingASwitchedOffChannelMakesItActive) {
  host.ConfigureChannel("Demo", 3, "SIMU", false, /*inactive=*/true);
  Write(3, "Extra", Variant("kept"));
  std::string prog_id;
  ShowConfig(3, false, prog_id, [](FormDriver& d) { d.Tick(dc::kEnabled).Click(dc::kOk); });
  EXPECT_EQ(Section(3), (Entries{Entry("ProgID_Inactive", ""), Entry("OPCServer", Variant(false)),
                                 Entry("Extra", "kept"), Entry("Description", ""),
                                 Entry("Comment", ""), Entry("ProgID", "SIMU")}));
}

// The name box shows Vendor.Server, so an identifier made of the boxes would lose the > and count
// as changed, which would delete the section. With no box touched, the stored text is written
// instead.
TEST_F(ChannelTest, IdentifierBeginningWithGreaterSignGoesBackAsItWasRead) {
  host.ConfigureChannel("Demo", 2, ">Vendor.Server", true);
  Write(2, "Extra", Variant("kept"));
  std::string prog_id;
  ShowConfig(2, true, prog_id, [](FormDriver& d) { d.Click(dc::kOk); });
  const Entries section = Section(2);
  ASSERT_FALSE(section.empty());
  EXPECT_EQ(section.front(), Entry("ProgID", ">Vendor.Server"));
  EXPECT_NE(std::find(section.begin(), section.end(), Entry("Extra", "kept")), section.end());
  // Once a box is changed, the identifier is made of the boxes.
  ShowConfig(2, true, prog_id, [](FormDriver& d) { d.Type(dc::kVersion, "2").Click(dc::kOk); });
  // The boxes now give Vendor.Server.2, which differs from the stored identifier, so this time the
  // section is deleted and Extra is lost.
  const Entries changed = Section(2);
  EXPECT_NE(std::find(changed.begin(), changed.end(), Entry("ProgID", "Vendor.Server.2")),
            changed.end());
  EXPECT_EQ(std::find(changed.begin(), changed.end(), Entry("Extra", "kept")), changed.end());
}

// ProgID is emptied rather than removed, so it keeps its place at the front, and the name moves to
// ProgID_Inactive.
TEST_F(ChannelTest, UntickingAnActiveChannelSwitchesItOffWithoutDeleting) {
  host.ConfigureChannel("Demo", 1, "Vendor.Server", true);
  Write(1, "Extra", Variant("kept"));
  std::string prog_id;
  ShowConfig(1, true, prog_id, [](FormDriver& d) { d.Tick(dc::kEnabled, false).Click(dc::kOk); });
  const Entries section = Section(1);
  EXPECT_EQ(section.front(), Entry("ProgID", ""));
  EXPECT_NE(std::find(section.begin(), section.end(), Entry("Extra", "kept")), section.end());
  EXPECT_NE(std::find(section.begin(), section.end(), Entry("ProgID_Inactive", "Vendor.Server")),
            section.end());
}

// Driver names are not split: SIMU.2 stays whole in the name box, whereas an OPC identifier would
// pass its 2 to the version box.
TEST_F(ChannelTest, DriverChannelHasNoOpcPageNorComputerAndVersion) {
  host.ConfigureChannel("Demo", 4, "SIMU.2", false);
  // An OPC parameter inside a driver's section: it must come through OK exactly as stored.
  Write(4, "AsyncRead", Int16(0));
  std::string prog_id;
  const std::int16_t n = ShowConfig(4, false, prog_id, [](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Kanaleigenschaften (ZT32-Treiber)");
    auto& tabs = d.Get<TabbedPages>(dc::kTabs);
    EXPECT_FALSE(tabs.TabEnabled(kOpcPage));
    // SetTab returns false when the page cannot be shown.
    EXPECT_FALSE(tabs.SetTab(kOpcPage));
    EXPECT_EQ(TextOf(d, dc::kName), "SIMU.2");
    for (const char* box : {dc::kComputer, dc::kVersion}) {
      EXPECT_FALSE(d.Get<TextBox>(box).Enabled());
      EXPECT_EQ(d.Get<TextBox>(box).BackColor(), platform::kColorButtonFace);
    }
    // Ctrl+Tab turns the page for an OPC channel. Here the other page is disabled, so the key must
    // leave the first one showing.
    d.Focus(dc::kName).Key(platform::keys::kTab, platform::shift::kCtrl);
    EXPECT_EQ(tabs.Tab(), kStandardPage);
    d.Type(dc::kComment, "Linie 1").Click(dc::kOk);
  });
  EXPECT_EQ(n, 4);
  EXPECT_EQ(prog_id, "SIMU.2");
  // The section was not deleted (same identifier) and no OPC key was written.
  EXPECT_EQ(Section(4), (Entries{Entry("ProgID", "SIMU.2"), Entry("OPCServer", Variant(false)),
                                 Entry("AsyncRead", Int16(0)), Entry("Description", ""),
                                 Entry("Comment", "Linie 1"), Entry("ProgID_Inactive", "")}));
}

// The scan time box follows the tick on opening, where the stored 0 disables it, and again on each
// click.
TEST_F(ChannelTest, AsyncReadSwitchesTheScanTimeBox) {
  host.ConfigureChannel("Demo", 1, "Vendor.Server", true);
  Write(1, "AsyncRead", Int16(0));
  std::string prog_id;
  ShowConfig(1, true, prog_id, [](FormDriver& d) {
    EXPECT_FALSE(Ticked(d, dc::kAsyncRead));
    EXPECT_FALSE(d.Get<TextBox>(dc::kScanTime).Enabled());
    // The check box lies on the OPC page, so that page is brought to the front before the click.
    d.SelectTab(dc::kTabs, kOpcPage).Click(dc::kAsyncRead);
    EXPECT_TRUE(d.Get<TextBox>(dc::kScanTime).Enabled());
    d.Click(dc::kAsyncRead);
    EXPECT_FALSE(d.Get<TextBox>(dc::kScanTime).Enabled());
    d.Click(dc::kCancel);
  });
}

// The four stored values all differ from the defaults, so a box that was not filled from the
// section would be noticed.
TEST_F(ChannelTest, StoredOpcParametersAreShownAndWrittenBack) {
  host.ConfigureChannel("Demo", 1, "Vendor.Server", true);
  Write(1, "StaticItems", Int16(1));
  Write(1, "DirectRead", Int16(1));
  Write(1, "ScanTime", Variant("250"));
  Write(1, "StartTimeOut", Variant("3000"));
  std::string prog_id;
  ShowConfig(1, true, prog_id, [](FormDriver& d) {
    EXPECT_FALSE(Ticked(d, dc::kUnregisterUnused));
    EXPECT_TRUE(Ticked(d, dc::kReadFromHardware));
    EXPECT_EQ(TextOf(d, dc::kScanTime), "250");
    EXPECT_EQ(TextOf(d, dc::kStartTimeOut), "3000");
    d.SelectTab(dc::kTabs, kOpcPage).Tick(dc::kUnregisterUnused).Click(dc::kOk);
  });
  const Entries section = Section(1);
  EXPECT_NE(std::find(section.begin(), section.end(), Entry("StaticItems", Int16(0))),
            section.end());
  EXPECT_NE(std::find(section.begin(), section.end(), Entry("ScanTime", "250")), section.end());
}

TEST_F(ChannelTest, TimeBoxesTakeDigitsOnly) {
  host.ConfigureChannel("Demo", 1, "Vendor.Server", true);
  std::string prog_id;
  ShowConfig(1, true, prog_id, [](FormDriver& d) {
    d.SelectTab(dc::kTabs, kOpcPage);
    // The default 0 is marked first so that typing replaces it; of 1a2-5 only the digits 125 get
    // through.
    d.Select(dc::kScanTime, 0, 1).Type("1a2-5");
    // Backspace has to pass the filter: x is refused, 9 is entered and deleted again, and 8
    // remains.
    d.Select(dc::kStartTimeOut, 0, 4).Type("x9\b8");
    EXPECT_EQ(TextOf(d, dc::kScanTime), "125");
    EXPECT_EQ(TextOf(d, dc::kStartTimeOut), "8");
    // The filter belongs to the time boxes; the comment box takes letters and the minus sign.
    d.SelectTab(dc::kTabs, kStandardPage).Select(dc::kComment, 0, 0).Type("a-1");
    EXPECT_EQ(TextOf(d, dc::kComment), "a-1");
    d.Click(dc::kCancel);
  });
}

TEST_F(ChannelTest, CtrlTabSwitchesThePageFromAnyControl) {
  std::string prog_id;
  ShowConfig(0, true, prog_id, [](FormDriver& d) {
    auto& tabs = d.Get<TabbedPages>(dc::kTabs);
    // The focus starts in the comment box, since the key must work from a control on the page and
    // not just from the tabs.
    d.Focus(dc::kComment).Key(platform::keys::kTab, platform::shift::kCtrl);
    EXPECT_EQ(tabs.Tab(), kOpcPage);
    // Turning the page also moves the focus to a control of the new page. The addresses are
    // compared, so it must be this very check box.
    EXPECT_EQ(d.form().ActiveControl(), &d.Get<CheckBox>(dc::kAsyncRead));
    d.Key(platform::keys::kTab, platform::shift::kCtrl);
    EXPECT_EQ(tabs.Tab(), kStandardPage);
    d.Esc();
  });
}

// One round leaves through Cancel, the other through Esc. Both must return 0, leave the caller's
// prog_id alone and keep the store byte for byte, although a comment was typed.
TEST_F(ChannelTest, CancelEscAndTheCloseBoxWriteNothing) {
  host.ConfigureChannel("Demo", 1, "Vendor.Server", true);
  const std::string before = StoreBytes();
  for (bool escape : {false, true}) {
    std::string prog_id = "unchanged";
    const std::int16_t n = ShowConfig(1, true, prog_id, [escape](FormDriver& d) {
      d.Type(dc::kComment, "changed");
      // The close box does not end the dialog: the form is still visible, and the script needs Esc
      // or Cancel to get out.
      d.CloseBox();
      EXPECT_TRUE(d.form().Visible());
      if (escape) {
        d.Esc();
      } else {
        d.Click(dc::kCancel);
      }
    });
    EXPECT_EQ(n, 0);
    EXPECT_EQ(prog_id, "unchanged");
  }
  EXPECT_EQ(StoreBytes(), before);
}

// Here the identifier stays and the slot changes. The entries of section 2 go to 5 and leave 2
// empty, and what 5 held before is dropped: Extra must read moved, not stale.
TEST_F(ChannelTest, ChoosingAnotherSlotMovesTheWholeSectionThere) {
  host.ConfigureChannel("Demo", 2, "Vendor.Server", true);
  Write(2, "Extra", Variant("moved"));
  Write(5, "Extra", Variant("stale"));
  std::string prog_id;
  const std::int16_t n = ShowConfig(2, true, prog_id, [](FormDriver& d) {
    d.Type(dc::kComment, "neu").PickText(dc::kSlot, "Universal  5").Click(dc::kOk);
  });
  EXPECT_EQ(n, 5);
  EXPECT_EQ(prog_id, "Vendor.Server");
  EXPECT_TRUE(Section(2).empty());
  // The moved entries ProgID, OPCServer and Extra stand first. The dialog's own values then
  // overwrite those already there in place and add the rest behind.
  EXPECT_EQ(Section(5), (Entries{Entry("ProgID", "Vendor.Server"),
                                 Entry("OPCServer", Variant(true)), Entry("Extra", "moved"),
                                 Entry("Description", ""), Entry("AsyncRead", Int16(1)),
                                 Entry("ScanTime", "0"), Entry("StaticItems", Int16(0)),
                                 Entry("DirectRead", Int16(0)), Entry("StartTimeOut", "1000"),
                                 Entry("Comment", "neu"), Entry("ProgID_Inactive", "")}));
}

// Whole numbers show as stored, of any size; what is no number shows the default.
struct NumberCase {
  const char* name;
  Variant stored;
  // Null stands for the default, which differs between the boxes: 0 for the scan time and 1000 for
  // the start time-out.
  const char* shown;
};

class StoredTimes : public ChannelTest, public ::testing::WithParamInterface<NumberCase> {};

// The same value goes into both entries. What the boxes show is expected back in the section as
// text, so a stored number 100000 returns as the string 100000.
TEST_P(StoredTimes, ShowTheStoredNumberAndGoBackAsShown) {
  host.ConfigureChannel("Demo", 1, "Vendor.Server", true);
  Write(1, "ScanTime", GetParam().stored);
  Write(1, "StartTimeOut", GetParam().stored);
  std::string prog_id;
  std::vector<std::string> shown;
  ShowConfig(1, true, prog_id, [&shown](FormDriver& d) {
    shown = {TextOf(d, dc::kScanTime), TextOf(d, dc::kStartTimeOut)};
    d.Click(dc::kOk);
  });
  const std::string scan_time = GetParam().shown != nullptr ? GetParam().shown : "0";
  const std::string start_time_out = GetParam().shown != nullptr ? GetParam().shown : "1000";
  EXPECT_EQ(shown, (std::vector<std::string>{scan_time, start_time_out}));
  const Entries section = Section(1);
  EXPECT_NE(std::find(section.begin(), section.end(), Entry("ScanTime", Variant(scan_time))),
            section.end());
  EXPECT_NE(
      std::find(section.begin(), section.end(), Entry("StartTimeOut", Variant(start_time_out))),
      section.end());
}

// 99999999999 does not fit into 32 bits, so the value must not pass through such a type on its way
// to the box and back. Leading zeros are lost: 040000 is shown and saved as 40000.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredTimes,
    ::testing::Values(NumberCase{"SixteenBits", Variant("32767"), "32767"},
                      NumberCase{"AboveSixteenBits", Variant("60000"), "60000"},
                      NumberCase{"AboveThirtyTwoBits", Variant("99999999999"), "99999999999"},
                      NumberCase{"AsNumber", Variant(std::int32_t{100000}), "100000"},
                      NumberCase{"LeadingZeros", Variant("040000"), "40000"},
                      NumberCase{"Letters", Variant("x"), nullptr},
                      NumberCase{"Empty", Variant(""), nullptr}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST_F(ChannelTest, HelpButtonOpensTheHelp) {
  std::string prog_id;
  ShowConfig(0, true, prog_id, [this](FormDriver& d) {
    // Counting before and after the click keeps the check independent of earlier requests.
    const std::size_t before = Runtime().HelpRecord().Requests().size();
    d.Click(dc::kHelp);
    EXPECT_EQ(Runtime().HelpRecord().Requests().size(), before + 1);
    d.Esc();
  });
}

// The form is built without being shown. Comparing with an empty list instead of testing for
// emptiness makes a failure print the problems found.
TEST_F(ChannelTest, DialogLayoutIsSound) {
  host.Start("Demo");
  FDevice dialog(host.Context());
  EXPECT_EQ(platform::LayoutProblems(dialog), std::vector<std::string>{});
}

// The device browser.

TEST_F(ChannelTest, BrowsingAnOpcServerFillsNameVersionComputerAndDescription) {
  // The fields are computer, name, version, description and the configurator's program id; the
  // first server has no computer, version or configurator.
  catalogue->servers = {{"", "Other.Server", "", "Anderer", ""},
                        {"PC7", "Vendor.Server", "3", "Vendor OPC server", "Vendor.Config"}};
  std::string prog_id;
  ShowConfig(0, true, prog_id, [this](FormDriver& d) {
    d.Type(dc::kName, "vendor.server");
    // The script for the browser has to be set before the click that opens it, because the checks
    // right after Click already rely on the browser's result.
    Runtime().OnModal(components::kOpcBrowseForm, [](FormDriver& b) {
      // The name typed in lower case finds row 1, Vendor.Server, so the preselection ignores case.
      EXPECT_EQ(b.Get<platform::ListBox>(components::kBrowseList).ListIndex(), 1);
      b.Click(components::kBrowseOk);
    });
    d.Click(dc::kBrowse);
    EXPECT_EQ(TextOf(d, dc::kName), "Vendor.Server");
    EXPECT_EQ(TextOf(d, dc::kVersion), "3");
    EXPECT_EQ(TextOf(d, dc::kComputer), "PC7");
    EXPECT_EQ(TextOf(d, dc::kDescription), "Vendor OPC server");

    // A server without a numeric version leaves the version box as it was.
    Runtime().OnModal(components::kOpcBrowseForm, [](FormDriver& b) {
      b.Pick(components::kBrowseList, 0).Click(components::kBrowseOk);
    });
    d.Click(dc::kBrowse);
    EXPECT_EQ(TextOf(d, dc::kName), "Other.Server");
    EXPECT_EQ(TextOf(d, dc::kVersion), "3");
    // Unlike the version, the computer is cleared when the chosen server has none.
    EXPECT_EQ(TextOf(d, dc::kComputer), "");

    // Cancelled: nothing changes.
    Runtime().OnModal(components::kOpcBrowseForm,
                      [](FormDriver& b) { b.Click(components::kBrowseCancel); });
    d.Click(dc::kBrowse);
    EXPECT_EQ(TextOf(d, dc::kName), "Other.Server");
    d.PickText(dc::kSlot, "Universal  1").Click(dc::kOk);
  });
  EXPECT_EQ(prog_id, "Other.Server");
  const Entries section = Section(1);
  // The version 3 kept from the first choice is joined to the second server's name on saving.
  EXPECT_NE(std::find(section.begin(), section.end(), Entry("ProgID", "Other.Server.3")),
            section.end());
  EXPECT_NE(std::find(section.begin(), section.end(), Entry("Description", "Anderer")),
            section.end());
}

TEST_F(ChannelTest, BrowsingADriverTakesItsTitleWhenItHasNoDescription) {
  // The fields are name, title and description. SIMU has an empty description, so its title
  // Simulation must fill the box; the other driver has both, and there the description wins.
  catalogue->drivers = {{"SIMU", "Simulation", ""}, {"TRIVAN", "Trivano", "Trivan ueber TCP"}};
  std::string prog_id;
  ShowConfig(0, false, prog_id, [this](FormDriver& d) {
    Runtime().OnModal(components::kDriverBrowseForm, [](FormDriver& b) {
      // No name was typed, so nothing is chosen yet and OK stays disabled until a row is picked.
      EXPECT_FALSE(b.Get<CommandButton>(components::kBrowseOk).Enabled());
      b.Pick(components::kBrowseList, 0).Click(components::kBrowseOk);
    });
    d.Click(dc::kBrowse);
    EXPECT_EQ(TextOf(d, dc::kName), "SIMU");
    EXPECT_EQ(TextOf(d, dc::kDescription), "Simulation");
    Runtime().OnModal(components::kDriverBrowseForm, [](FormDriver& b) {
      // A double click on the picked row accepts it just as OK does.
      b.Pick(components::kBrowseList, 1).DblClick(components::kBrowseList);
    });
    d.Click(dc::kBrowse);
    EXPECT_EQ(TextOf(d, dc::kName), "TRIVAN");
    EXPECT_EQ(TextOf(d, dc::kDescription), "Trivan ueber TCP");
    d.Esc();
  });
}

// Fails as soon as it is asked to browse. Other methods return telltale texts, such as PC9, that
// would turn up in the boxes if the dialog read them after the failure.
class FailingOpcBrowser final : public channels::OpcServerBrowser {
 public:
  void SetBrowseOption(bool) override {}
  void SetSelectedProgID(const std::string&) override {}
  std::string SelectedProgID() override { return "Never.Used.1"; }
  bool Browse() override { throw platform::PlatformError(70, "Zugriff verweigert"); }
  std::string Computer() override { return "PC9"; }
  std::string ServerDescription() override { return "never"; }
  bool SelectServer(const std::string&, const std::string&) override { return false; }
  std::string ConfigProgID() override { return {}; }
};

// Throws a standard exception instead of a PlatformError, so the dialog has to cope with that kind
// as well.
class FailingDriverBrowser final : public channels::DriverBrowser {
 public:
  bool Browse() override { throw std::runtime_error("no driver list"); }
  std::string DriverName() override { return "never"; }
  std::string DriverDescription() override { return {}; }
  std::string DriverTitle() override { return {}; }
};

TEST_F(ChannelTest, FailingOpcBrowserIsReportedAndLeavesTheFields) {
  host.Components().Register(channels::kOpcServerBrowserProgId,
                             [] { return std::make_unique<FailingOpcBrowser>(); });
  // The answer is laid ready before the dialog opens, since the message box comes up in the middle
  // of Click.
  Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  std::string prog_id;
  ShowConfig(0, true, prog_id, [](FormDriver& d) {
    d.Type(dc::kName, "Typed.Name");
    d.Click(dc::kBrowse);
    EXPECT_EQ(TextOf(d, dc::kName), "Typed.Name");
    EXPECT_EQ(TextOf(d, dc::kComputer), "");
    d.Esc();
  });
  // The error is reported once, with the text of the exception, a lone OK button and no icon.
  ASSERT_EQ(Runtime().MessageBoxes().size(), 1u);
  const auto& box = Runtime().MessageBoxes()[0];
  EXPECT_EQ(box.request.text, "Zugriff verweigert");
  EXPECT_EQ(box.title, "VORAvarodOrodura");
  EXPECT_EQ(box.request.buttons, platform::MsgButtons::kOk);
  EXPECT_EQ(box.request.icon, platform::MsgIcon::kNone);
}

// Here there is no browser to create at all. Only the title is checked; the wording of the message
// is left open.
TEST_F(ChannelTest, MissingOpcBrowserIsReported) {
  host.Components().Unregister(channels::kOpcServerBrowserProgId);
  Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  std::string prog_id;
  ShowConfig(0, true, prog_id, [](FormDriver& d) { d.Click(dc::kBrowse).Esc(); });
  ASSERT_EQ(Runtime().MessageBoxes().size(), 1u);
  EXPECT_EQ(Runtime().MessageBoxes()[0].title, "VORAvarodOrodura");
}

// Unlike the OPC browser, a driver browser that fails or is missing must not raise a message box.
// The failing one is tried first, because the second round unregisters what the first registered.
TEST_F(ChannelTest, FailingOrMissingDriverBrowserIsPassedOverSilently) {
  for (bool missing : {false, true}) {
    if (missing) {
      host.Components().Unregister(channels::kDriverBrowserProgId);
    } else {
      host.Components().Register(channels::kDriverBrowserProgId,
                                 [] { return std::make_unique<FailingDriverBrowser>(); });
    }
    std::string prog_id;
    ShowConfig(0, false, prog_id, [](FormDriver& d) {
      d.Type(dc::kName, "SIMU").Click(dc::kBrowse);
      EXPECT_EQ(TextOf(d, dc::kName), "SIMU");
      d.Esc();
    });
  }
  EXPECT_TRUE(Runtime().MessageBoxes().empty());
}

}  // namespace
}  // namespace ve::channels
