/*
 * Tests the timer control on a clock that moves only when a test advances it, so tick times are
 * exact numbers. The timer handler stores the clock time of a tick, which shows when it ran and
 * not just how often. The remaining tests cover the timer queue by itself, font measuring and the
 * clipboard.
 */
#include <gtest/gtest.h>

#include "test_forms.h"

namespace ve::platform {
namespace {

class TimerTest : public ::testing::Test {
 protected:
  // Members are initialized first, in the order declared, so timer is already bound here. The
  // interval and the off state are set before any load and so form the design state.
  TimerTest() {
    timer.SetInterval(100);
    timer.SetEnabled(false);
    timer.OnTimer += [this] { ticks.push_back(rt.Clock().NowMs()); };
  }
  HeadlessRuntime rt;
  Form form{rt, "FResource"};
  Timer& timer = form.Add<Timer>("Timer1");
  std::vector<long long> ticks;
};

TEST_F(TimerTest, TicksOnlyWhileEnabledAndLoaded) {
  timer.SetEnabled(true);
  rt.AdvanceClock(250);
  EXPECT_TRUE(ticks.empty());  // form not loaded
  form.Load();
  EXPECT_TRUE(timer.Running());  // switched on before the load: its design state
  // The count starts at the load, at 250: ticks fall at 350 and 450, and the next would come at
  // 550, after this advance ends at 500.
  rt.AdvanceClock(250);
  EXPECT_EQ(ticks, (std::vector<long long>{350, 450}));
  form.Unload();
  rt.AdvanceClock(500);
  EXPECT_EQ(ticks.size(), 2u);
  EXPECT_EQ(rt.Clock().RunningCount(), 0);
  form.Load();
  EXPECT_TRUE(timer.Running());
}

TEST_F(TimerTest, UnloadSwitchesBackToTheDesignState) {
  form.Load();
  // Switched on after the load, so this is not design state, and the next load starts with the
  // timer off.
  timer.SetEnabled(true);
  form.Unload();
  form.Load();
  EXPECT_FALSE(timer.Running());
  rt.AdvanceClock(1000);
  EXPECT_TRUE(ticks.empty());
}

TEST_F(TimerTest, SwitchingOnAgainDoesNotRestartTheCount) {
  form.Load();
  timer.SetEnabled(true);
  rt.AdvanceClock(60);
  // The 60 ms that have passed stay counted, so 40 more reach the first tick at 100.
  timer.SetEnabled(true);
  rt.AdvanceClock(40);
  EXPECT_EQ(ticks, (std::vector<long long>{100}));
}

TEST_F(TimerTest, ChangingTheIntervalRestartsTheCount) {
  form.Load();
  timer.SetEnabled(true);
  rt.AdvanceClock(60);
  // The new count starts at 60, which gives 110 and 160; a tick due exactly at the end of the
  // advance still runs.
  timer.SetInterval(50);
  rt.AdvanceClock(100);
  EXPECT_EQ(ticks, (std::vector<long long>{110, 160}));
}

TEST_F(TimerTest, TickMaySwitchItsTimerOff) {
  form.Load();
  // Runs beside the recording handler; ten ticks would fit into the 1000 ms if it did not stop the
  // timer.
  timer.OnTimer += [this] { timer.SetEnabled(false); };
  timer.SetEnabled(true);
  rt.AdvanceClock(1000);
  EXPECT_EQ(ticks.size(), 1u);
  EXPECT_FALSE(timer.Running());
}

TEST(ManualTimersTest, DueTicksRunInTimeOrderThenStartOrder) {
  ManualTimers clock;
  std::vector<std::string> order;
  clock.Start(30, [&] { order.push_back("a" + std::to_string(clock.NowMs())); });
  clock.Start(20, [&] { order.push_back("b" + std::to_string(clock.NowMs())); });
  // While a tick runs, NowMs gives its due time, not the target 60. At 60 both are due, and a goes
  // first because it was started first.
  clock.Advance(60);
  EXPECT_EQ(order, (std::vector<std::string>{"b20", "a30", "b40", "a60", "b60"}));
  EXPECT_EQ(clock.NowMs(), 60);
}

TEST(HeadlessFontsTest, ListsFontsAndMeasuresText) {
  HeadlessFonts fonts;
  const auto names = fonts.ScreenFonts();
  EXPECT_NE(std::find(names.begin(), names.end(), "Courier New"), names.end());
  const Font fixed{"Courier New", 10, false, false};
  const Font proportional{"Arial", 10, false, false};
  EXPECT_EQ(fonts.TextWidth(fixed, "iiii"), fonts.TextWidth(fixed, "mmmm"));
  EXPECT_LT(fonts.TextWidth(proportional, "iiii"), fonts.TextWidth(proportional, "mmmm"));
  EXPECT_EQ(fonts.TextWidth(fixed, ""), 0);
  EXPECT_LT(fonts.TextWidth(fixed, "abc"), fonts.TextWidth(Font{"Courier New", 20}, "abc"));
  EXPECT_GT(fonts.LineHeight(fixed), 0);
}

TEST(HeadlessFontsTest, AutoSizedLabelTakesTheMeasuredWidth) {
  HeadlessRuntime rt;
  Form form(rt, "FLabel");
  auto& label = form.Add<Label>("lbl");
  label.SetCaption("&Name");
  label.SetWidth(7);
  EXPECT_EQ(label.Width(), 7);
  label.SetAutoSize(true);
  // The & marks the access key and takes no width; && stands for one real &.
  EXPECT_EQ(label.Width(), rt.Fonts().TextWidth(label.GetFont(), "Name"));
  EXPECT_EQ(Label::DisplayText("A && B &x"), "A & B x");
}

TEST(ClipboardTest, HoldsTextOrAPicture) {
  MemoryClipboard clipboard;
  clipboard.SetText("abc");
  EXPECT_EQ(clipboard.GetText(), "abc");
  // The clipboard holds one kind of content at a time, so the picture replaces the text.
  clipboard.SetPicture(Picture{1, 1, {0xFF00FF00u}});
  EXPECT_EQ(clipboard.GetText(), std::nullopt);
  EXPECT_EQ(clipboard.GetPicture()->pixels.at(0), 0xFF00FF00u);
}

}  // namespace
}  // namespace ve::platform
