// The runtime configuration dialog on the section "config" of the project settings store.

#include "channels/runtime_config.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config_fixture.h"
#include "platform/error.h"
#include "platform/headless/form_driver.h"
#include "platform/host/variant.h"
#include "shell/text/get_text.h"

namespace ve::channels::test {
namespace {

using platform::CheckBox;
using platform::FormDriver;
using platform::TextBox;
using platform::Variant;
using platform::VariantType;

class RuntimeConfigTest : public ConfigFixture {
 protected:
  // Shows the dialog with `script` acting inside it; what the dialog showed on opening is kept.
  void Run(std::function<void(FormDriver&)> script) {
    runtime.OnModal("FRuntimeConfiguration", [this, script](FormDriver& d) {
      Opened opened;
      for (const char* box : {"txtCycle", "txtIdle", "txtMaxWriteEntries", "txtWaitForDeviceEvent"})
        opened.texts.push_back(d.Get<TextBox>(box).Text());
      for (const char* check :
           {"chkReadPictureDrivers", "chkVarDialog", "chkStartStopExit", "chkConfiguration"})
        opened.ticks.push_back(d.Get<CheckBox>(check).Value() == CheckBox::kChecked);
      opened.caption = d.form().Caption();
      opened_ = opened;
      script(d);
    });
    ShowRuntimeConfiguration(ctx);
    runtime.Verify();
  }

  struct Opened {
    std::vector<std::string> texts;
    std::vector<bool> ticks;  // ReadPictureDrivers, VarDialog, StartStopExit, Configuration
    std::string caption;
  };
  std::optional<Opened> opened_;

  std::vector<std::string> StoredKeys() {
    std::vector<std::string> present;
    for (const char* key : {"cycle", "idle", "MaxWriteEntries", "WaitForDeviceEvent",
                            "ReadPictureDrivers", "ZIDOvaruvo"}) {
      if (!Read("config", key).IsEmpty())
        present.emplace_back(key);
    }
    return present;
  }
};

TEST_F(RuntimeConfigTest, EmptySectionOpensWithTheDefaultsAndEveryBoxUnticked) {
  Run([](FormDriver& d) { d.Click("cmdCancel"); });
  ASSERT_TRUE(opened_);
  EXPECT_EQ(opened_->texts, (std::vector<std::string>{"100", "10", "500", "0"}));
  EXPECT_EQ(opened_->ticks, (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(opened_->caption, "ZentaroStudio - Laufzeitkonfiguration");
}

TEST_F(RuntimeConfigTest, OkWithoutChangesWritesEveryKeyInItsType) {
  Write("config", "ZIDOvaruvo", Variant(std::int32_t{5}));
  Run([](FormDriver& d) { d.Click("cmdOk"); });
  EXPECT_EQ(opened_->ticks, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(Read("config", "cycle"), Variant("100"));
  EXPECT_EQ(Read("config", "idle"), Variant("10"));
  EXPECT_EQ(Read("config", "MaxWriteEntries"), Variant("500"));
  EXPECT_EQ(Read("config", "WaitForDeviceEvent"), Variant("0"));
  EXPECT_EQ(Read("config", "ReadPictureDrivers"), Variant(std::int16_t{0}));
  EXPECT_EQ(Read("config", "ZIDOvaruvo"), Variant(std::int32_t{5}));
  EXPECT_EQ(runtime.FindLoaded("FRuntimeConfiguration"), nullptr);
}

struct TickCase {
  const char* name;
  std::vector<const char*> ticked;
  std::int32_t written;
};

class RuntimeManagerBits : public RuntimeConfigTest,
                           public testing::WithParamInterface<TickCase> {};

TEST_P(RuntimeManagerBits, TickedBoxesMakeTheBitSet) {
  Run([](FormDriver& d) {
    for (const char* box : GetParam().ticked)
      d.Tick(box);
    d.Click("cmdOk");
  });
  EXPECT_EQ(Read("config", "ZIDOvaruvo"), Variant(GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, RuntimeManagerBits,
    testing::Values(TickCase{"None", {}, 0}, TickCase{"VarDialog", {"chkVarDialog"}, 1},
                    TickCase{"StartStopExit", {"chkStartStopExit"}, 2},
                    TickCase{"Configuration", {"chkConfiguration"}, 4},
                    TickCase{"All", {"chkVarDialog", "chkStartStopExit", "chkConfiguration"}, 7}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

struct StoredBitsCase {
  const char* name;
  Variant stored;
  std::vector<bool> ticks;  // VarDialog, StartStopExit, Configuration
  std::int32_t written;
};

class StoredRuntimeManagerBits : public RuntimeConfigTest,
                                 public testing::WithParamInterface<StoredBitsCase> {};

TEST_P(StoredRuntimeManagerBits, ShowOnlyTheThreeBitsAndWriteNoOther) {
  Write("config", "ZIDOvaruvo", GetParam().stored);
  Run([](FormDriver& d) { d.Enter(); });
  const std::vector<bool> ticks(opened_->ticks.begin() + 1, opened_->ticks.end());
  EXPECT_EQ(ticks, GetParam().ticks);
  EXPECT_EQ(Read("config", "ZIDOvaruvo"), Variant(GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredRuntimeManagerBits,
    testing::Values(
        StoredBitsCase{"Five", Variant(std::int32_t{5}), {true, false, true}, 5},
        StoredBitsCase{"OtherBitOnly", Variant(std::int32_t{8}), {false, false, false}, 0},
        StoredBitsCase{
            "BeyondSixteenBits", Variant(std::int32_t{65536 + 6}), {false, true, true}, 6},
        StoredBitsCase{"AllBits", Variant(std::int32_t{-1}), {true, true, true}, 7},
        StoredBitsCase{"AsText", Variant("3"), {true, true, false}, 3},
        StoredBitsCase{"NotANumber", Variant("x"), {false, false, false}, 0}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST_F(RuntimeConfigTest, ChangedCycleIsWrittenAsTypedAndTheOthersAsShown) {
  Write("config", "idle", Variant("20"));
  Write("config", "ReadPictureDrivers", Variant(std::int16_t{1}));
  Run([](FormDriver& d) { d.Select("txtCycle", 0, 3).Type("txtCycle", "250").Click("cmdOk"); });
  EXPECT_EQ(opened_->ticks[0], true);
  EXPECT_EQ(Read("config", "cycle"), Variant("250"));
  EXPECT_EQ(Read("config", "idle"), Variant("20"));
  EXPECT_EQ(Read("config", "MaxWriteEntries"), Variant("500"));
  EXPECT_EQ(Read("config", "WaitForDeviceEvent"), Variant("0"));
  EXPECT_EQ(Read("config", "ReadPictureDrivers"), Variant(std::int16_t{1}));
  EXPECT_EQ(Read("config", "ZIDOvaruvo"), Variant(std::int32_t{0}));
}

TEST_F(RuntimeConfigTest, WhateverIsTypedIsWrittenAsText) {
  Run([](FormDriver& d) {
    d.Select("txtCycle", 0, 3).Type("txtCycle", "\b");
    d.Select("txtIdle", 0, 2).Type("txtIdle", "abc");
    d.Select("txtMaxWriteEntries", 3, 0).Type("txtMaxWriteEntries", "0");
    d.Tick("chkReadPictureDrivers");
    d.Click("cmdOk");
  });
  EXPECT_EQ(Read("config", "cycle"), Variant(""));
  EXPECT_EQ(Read("config", "idle"), Variant("abc"));
  EXPECT_EQ(Read("config", "MaxWriteEntries").ToText(), "5000");
  EXPECT_EQ(Read("config", "ReadPictureDrivers"), Variant(std::int16_t{1}));
}

struct StoredTimingCase {
  const char* name;
  Variant stored;
  std::string shown;
};

class StoredCycle : public RuntimeConfigTest,
                    public testing::WithParamInterface<StoredTimingCase> {};

TEST_P(StoredCycle, IsShownAsTheWholeNumberStoredOrTheDefault) {
  Write("config", "cycle", GetParam().stored);
  Run([](FormDriver& d) { d.Esc(); });
  EXPECT_EQ(opened_->texts[0], GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredCycle,
    testing::Values(StoredTimingCase{"Text", Variant("250"), "250"},
                    StoredTimingCase{"Number", Variant(std::int16_t{40}), "40"},
                    StoredTimingCase{"Empty", Variant(""), "100"},
                    StoredTimingCase{"Letters", Variant("abc"), "100"},
                    StoredTimingCase{"AboveSixteenBits", Variant("70000"), "70000"},
                    StoredTimingCase{"AboveThirtyTwoBits", Variant("5000000000"), "5000000000"},
                    StoredTimingCase{"ThirtyTwoBitNumber", Variant(std::int32_t{100000}), "100000"},
                    StoredTimingCase{"Negative", Variant("-40000"), "-40000"},
                    StoredTimingCase{"BlanksAndZeros", Variant(" 0070000 "), "70000"},
                    StoredTimingCase{"HalfRoundsToEven", Variant("70000.5"), "70000"},
                    StoredTimingCase{"Fraction", Variant(2.75), "3"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST_F(RuntimeConfigTest, LargeNumbersGoBackUnchanged) {
  Write("config", "cycle", Variant("70000"));
  Write("config", "idle", Variant(std::int32_t{100000}));
  Write("config", "MaxWriteEntries", Variant("100000"));
  Write("config", "WaitForDeviceEvent", Variant("40000"));
  Run([](FormDriver& d) { d.Click("cmdOk"); });
  EXPECT_EQ(opened_->texts, (std::vector<std::string>{"70000", "100000", "100000", "40000"}));
  EXPECT_EQ(Read("config", "cycle"), Variant("70000"));
  EXPECT_EQ(Read("config", "idle"), Variant("100000"));
  EXPECT_EQ(Read("config", "MaxWriteEntries"), Variant("100000"));
  EXPECT_EQ(Read("config", "WaitForDeviceEvent"), Variant("40000"));
}

struct PictureDriversCase {
  const char* name;
  std::int16_t stored;
  bool ticked;
  std::int16_t written;
};

class StoredPictureDrivers : public RuntimeConfigTest,
                             public testing::WithParamInterface<PictureDriversCase> {};

TEST_P(StoredPictureDrivers, OpensTickedForEveryValueButZeroAndWritesZeroOrOne) {
  Write("config", "ReadPictureDrivers", Variant(GetParam().stored));
  Run([](FormDriver& d) { d.Click("cmdOk"); });
  EXPECT_EQ(opened_->ticks[0], GetParam().ticked);
  EXPECT_EQ(Read("config", "ReadPictureDrivers"), Variant(GetParam().written));
}

INSTANTIATE_TEST_SUITE_P(Values, StoredPictureDrivers,
                         testing::Values(PictureDriversCase{"Zero", 0, false, 0},
                                         PictureDriversCase{"One", 1, true, 1},
                                         PictureDriversCase{"Two", 2, true, 1},
                                         PictureDriversCase{"Negative", -1, true, 1}),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

struct LeaveCase {
  const char* name;
  std::function<void(FormDriver&)> leave;
};

class LeavingWithoutOk : public RuntimeConfigTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingWithoutOk, WritesNothingAndUnloads) {
  Run([](FormDriver& d) {
    d.Select("txtCycle", 0, 3).Type("txtCycle", "250").Tick("chkVarDialog");
    GetParam().leave(d);
  });
  EXPECT_TRUE(StoredKeys().empty());
  EXPECT_EQ(runtime.FindLoaded("FRuntimeConfiguration"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingWithoutOk,
    testing::Values(LeaveCase{"Cancel", [](FormDriver& d) { d.Click("cmdCancel"); }},
                    LeaveCase{"Esc", [](FormDriver& d) { d.Esc(); }},
                    LeaveCase{"CloseBox", [](FormDriver& d) { d.CloseBox(); }}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST_F(RuntimeConfigTest, EnterInATextBoxPressesOk) {
  Run([](FormDriver& d) { d.Select("txtIdle", 0, 2).Type("txtIdle", "15").Enter(); });
  EXPECT_EQ(Read("config", "idle"), Variant("15"));
}

TEST_F(RuntimeConfigTest, EachOpeningReadsTheSectionAfresh) {
  Run([](FormDriver& d) { d.Select("txtCycle", 0, 3).Type("txtCycle", "250").Click("cmdOk"); });
  Write("config", "cycle", Variant("300"));
  Run([](FormDriver& d) { d.Click("cmdCancel"); });
  EXPECT_EQ(opened_->texts[0], "300");
}

struct CaptionCase {
  std::int32_t lcid;
  const char* form;
  const char* cycle_label;
  const char* idle_label;
  const char* cancel;
};

class Captions : public RuntimeConfigTest, public testing::WithParamInterface<CaptionCase> {};

TEST_P(Captions, ComeFromTheStringTableAndTheFramesKeepTheirNames) {
  ctx.gLCID = GetParam().lcid;
  std::vector<std::string> captions;
  runtime.OnModal("FRuntimeConfiguration", [&captions](FormDriver& d) {
    const platform::Form& form = d.form();
    captions = {form.Caption(),
                form.Get<platform::Label>({"lbl", 0}).Caption(),
                form.Get<platform::Label>({"lbl", 1}).Caption(),
                form.Get<platform::Label>({"lbl", 2}).Caption(),
                form.Get<platform::Frame>("fra").Caption(),
                form.Get<platform::Frame>("Frame1").Caption(),
                form.Get<platform::CommandButton>("cmdCancel").Caption()};
    d.Esc();
  });
  ShowRuntimeConfiguration(ctx);
  runtime.Verify();
  EXPECT_EQ(captions, (std::vector<std::string>{GetParam().form, GetParam().cycle_label, "[ ms ]",
                                                GetParam().idle_label, "DUREvedir", "ZIDOvaruvo",
                                                GetParam().cancel}));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Captions,
    testing::Values(CaptionCase{1031, "ZentaroStudio - Laufzeitkonfiguration", "&Zykluszeit",
                                "Zyklusz&wischenzeit", "Abbrechen"},
                    CaptionCase{1033, "ZentaroStudio - Runtime Configuration", "&Cycle Time",
                                "Zyklusz&wischenzeit", "Cancel"}));

TEST_F(RuntimeConfigTest, FrameOfTheRuntimeManagerHoldsItsBoxesTopToBottom) {
  FRuntimeConfiguration form(ctx);
  std::vector<std::string> in_frame;
  for (const platform::Control* control : form.Controls()) {
    if (control->Container() == form.FindAs<platform::Frame>({"Frame1"}))
      in_frame.push_back(control->Name());
  }
  EXPECT_EQ(in_frame,
            (std::vector<std::string>{"chkConfiguration", "chkVarDialog", "chkStartStopExit"}));
  EXPECT_TRUE(platform::LayoutProblems(form).empty());
  EXPECT_TRUE(form.Get<platform::CommandButton>("cmdOk").IsDefault());
  EXPECT_TRUE(form.Get<platform::CommandButton>("cmdCancel").IsCancel());
}

TEST_F(RuntimeConfigTest, HelpButtonOpensTheHelp) {
  runtime.Help().SetHelpFile("vareditor.chm");
  Run([](FormDriver& d) { d.Click("cmdHelp").Esc(); });
  EXPECT_EQ(runtime.HelpRecord().Requests().size(), 1u);
}

// A store that takes no writes, as a read-only or full disk gives.
class ReadOnlyStore final : public platform::SettingsStore {
 public:
  explicit ReadOnlyStore(platform::SettingsStore& inner) : inner_(inner) {}
  std::int32_t Open(std::string_view project) override { return inner_.Open(project); }
  void Close(std::int32_t handle) override { inner_.Close(handle); }
  Variant Read(std::int32_t handle, std::string_view section, std::string_view key,
               const Variant& default_value) override {
    return inner_.Read(handle, section, key, default_value);
  }
  void Write(std::int32_t, std::string_view, std::string_view, const Variant&) override {
    throw platform::PlatformError(platform::errors::kPermissionDenied);
  }
  void DeleteSection(std::int32_t handle, std::string_view section) override {
    inner_.DeleteSection(handle, section);
  }

 private:
  platform::SettingsStore& inner_;
};

TEST_F(RuntimeConfigTest, FailedWriteIsReportedAndTheDialogStaysOpen) {
  ReadOnlyStore read_only(*store);
  ctx.settings = &read_only;
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  bool open_after_ok = false;
  Run([&open_after_ok](FormDriver& d) {
    d.Click("cmdOk");
    open_after_ok = d.form().Visible();
    d.Click("cmdCancel");
  });
  EXPECT_TRUE(open_after_ok);
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  EXPECT_EQ(runtime.MessageBoxes()[0].request.icon, platform::MsgIcon::kCritical);
  EXPECT_NE(runtime.MessageBoxes()[0].request.text.find("70"), std::string::npos);
  EXPECT_EQ(store->OpenHandleCount(), 0u);
}

TEST_F(RuntimeConfigTest, WithoutASettingsStoreNothingOpens) {
  ctx.settings = nullptr;
  ShowRuntimeConfiguration(ctx);
  EXPECT_TRUE(runtime.ShownForms().empty());
}

TEST_F(RuntimeConfigTest, StoreIsClosedWhileTheDialogIsOpen) {
  std::size_t open_handles = 99;
  Run([this, &open_handles](FormDriver& d) {
    open_handles = store->OpenHandleCount();
    d.Click("cmdOk");
  });
  EXPECT_EQ(open_handles, 0u);
  EXPECT_EQ(store->OpenHandleCount(), 0u);
}

}  // namespace
}  // namespace ve::channels::test
