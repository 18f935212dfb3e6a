/*
 * Checks list boxes and combo boxes: inserting, sorting, searching and choosing items, and which
 * of these steps raise Click or Change. The fixture puts one of each on a form that is not shown,
 * so tests that simulate user input call Show first. Two tests use ItemList directly, without a
 * form. Positions count from 0, and -1 stands for no choice or no match.
 */
#include <gtest/gtest.h>

#include "test_forms.h"

namespace ve::platform {
namespace {

class ListControlsTest : public ::testing::Test {
 protected:
  // The order of these members matters: form is built on rt, and the two references are bound to
  // controls added to form.
  HeadlessRuntime rt;
  Form form{rt, "FLists"};
  ComboBox& combo = form.Add<ComboBox>("cbo");
  ListBox& list = form.Add<ListBox>("lst");
};

TEST_F(ListControlsTest, AddItemWithItemDataAndPositions) {
  list.AddItem("b");
  // Inserting at 0 puts "a" before "b" and makes NewIndex 0, so the 42 goes to "a". Position 2
  // below equals the count and appends, while 9 lies beyond it and throws.
  list.AddItem("a", 0);
  list.SetItemData(list.NewIndex(), 42);
  list.AddItem("c", 2);
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.List(0), "a");
  EXPECT_EQ(list.ItemData(0), 42);
  EXPECT_EQ(list.List(2), "c");
  EXPECT_THROW(list.AddItem("x", 9), std::out_of_range);
}

TEST_F(ListControlsTest, SortedListsInsertIgnoringCase) {
  combo.SetSorted(true);
  for (const char* item : {"delta", "Alpha", "charlie", "Bravo"})
    combo.AddItem(item);
  std::vector<std::string> items;
  for (int i = 0; i < combo.ListCount(); ++i)
    items.push_back(combo.List(i));
  EXPECT_EQ(items, (std::vector<std::string>{"Alpha", "Bravo", "charlie", "delta"}));
  combo.AddItem("ALPHA");
  // "ALPHA" equals "Alpha" when case is ignored, and an equal item goes behind the one already
  // there, at index 1.
  EXPECT_EQ(combo.NewIndex(), 1);
}

// The search begins after start, so -1 means from the top; found is the expected index.
struct FindCase {
  const char* text;
  int start;
  int found;
};

class FindExactTest : public ListControlsTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindExactTest, FindsExactTextIgnoringCase) {
  for (const char* item : {"Motor", "Pumpe", "motor", "Ventil"})
    list.AddItem(item);
  EXPECT_EQ(list.FindExact(GetParam().text, GetParam().start), GetParam().found);
}

// The items are Motor 0, Pumpe 1, motor 2 and Ventil 3. Starting at 0 finds 2, and starting at 2
// wraps round to 0. "Mot" is just a prefix and the empty text equals no item, so both give -1.
INSTANTIATE_TEST_SUITE_P(Cases, FindExactTest,
                         ::testing::Values(FindCase{"MOTOR", -1, 0}, FindCase{"motor", 0, 2},
                                           FindCase{"motor", 2, 0}, FindCase{"ventil", -1, 3},
                                           FindCase{"Mot", -1, -1}, FindCase{"", -1, -1}));

TEST_F(ListControlsTest, ClearEmptiesTheListAndTheChoice) {
  for (const char* item : {"a", "b"})
    combo.AddItem(item);
  combo.SetListIndex(1);
  int clicks = 0;
  combo.OnClick += [&] { ++clicks; };
  // Clear drops the choice without a Click.
  combo.Clear();
  EXPECT_EQ(combo.ListCount(), 0);
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
  EXPECT_EQ(clicks, 0);
  list.AddItem("x");
  list.SetListIndex(0);
  list.Clear();
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.Text(), "");
}

TEST_F(ListControlsTest, ListIndexOutOfRangeThrows) {
  list.AddItem("a");
  EXPECT_THROW(list.SetListIndex(1), std::out_of_range);
  EXPECT_THROW(combo.SetListIndex(-2), std::out_of_range);
}

TEST_F(ListControlsTest, RemovingItemsKeepsTheChosenItem) {
  for (const char* item : {"a", "b", "c"})
    list.AddItem(item);
  list.SetListIndex(2);
  // Removing the first item shifts the chosen "c" from index 2 to 1, and the choice follows it.
  // Removing index 1 then takes away the chosen item itself, which leaves -1.
  list.RemoveItem(0);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(list.Text(), "c");
  list.RemoveItem(1);
  EXPECT_EQ(list.ListIndex(), -1);
}

TEST_F(ListControlsTest, DropDownListTextChoosesTheItem) {
  combo.SetStyle(ComboStyle::kDropDownList);
  for (const char* item : {"Bit", "Byte"})
    combo.AddItem(item);
  int clicks = 0;
  combo.OnClick += [&] { ++clicks; };
  // In this style the text has to be one of the items: "byte" is matched ignoring case, the item's
  // own spelling is shown, and the choice raises Click.
  combo.SetText("byte");
  EXPECT_EQ(combo.ListIndex(), 1);
  EXPECT_EQ(combo.Text(), "Byte");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ListControlsTest, TypingIntoComboEditFieldRaisesChangeAndClearsTheChoice) {
  for (const char* item : {"one", "two"})
    combo.AddItem(item);
  form.Show();
  combo.SetListIndex(0);
  int changes = 0;
  combo.OnChange += [&] { ++changes; };
  // The typed "x" replaces the whole text "one" and matches no item, so the choice is cleared. The
  // handler is connected after SetListIndex and counts just the typing.
  rt.Drive(form).Type("cbo", "x");
  EXPECT_EQ(combo.Text(), "x");
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(changes, 1);
}

TEST_F(ListControlsTest, MultiSelectListTracksEachItem) {
  list.SetMultiSelect(MultiSelect::kSimple);
  for (const char* item : {"a", "b", "c"})
    list.AddItem(item);
  form.Show();
  // In this mode a pick toggles the item: picking 0 and 2 selects two, and picking 0 again below
  // leaves one.
  rt.Drive(form).Pick("lst", 0).Pick("lst", 2);
  EXPECT_TRUE(list.Selected(0));
  EXPECT_FALSE(list.Selected(1));
  EXPECT_EQ(list.SelCount(), 2);
  rt.Drive(form).Pick("lst", 0);
  EXPECT_EQ(list.SelCount(), 1);
}

TEST_F(ListControlsTest, UserPickAlwaysFiresClick) {
  for (const char* item : {"a", "b"})
    list.AddItem(item);
  form.Show();
  int clicks = 0;
  list.OnClick += [&] { ++clicks; };
  // The second pick names the item that is already chosen and still raises Click.
  rt.Drive(form).Pick("lst", 1).PickText("lst", "b");
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(list.ListIndex(), 1);
}

}  // namespace
}  // namespace ve::platform

namespace ve::platform {
namespace {

TEST(ItemListTest, FindPrefixSearchesOnFromStartAndWrapsRound) {
  ItemList items;
  for (const char* text : {"Bit", "byte", "Wort", "BCD"})
    items.Insert(text, kNoIndex, false);
  EXPECT_EQ(items.FindPrefix("b"), 0);
  // The search starts behind the given index: after 0 comes "byte" at 1, after 1 "BCD" at 3, and
  // after 3 it wraps to "Bit" at 0.
  EXPECT_EQ(items.FindPrefix("b", 0), 1);
  EXPECT_EQ(items.FindPrefix("b", 1), 3);
  EXPECT_EQ(items.FindPrefix("b", 3), 0);
  EXPECT_EQ(items.FindPrefix("x"), -1);
  EXPECT_EQ(ItemList().FindExact("a"), -1);
}

TEST(ItemListTest, FindExactFoldsAccentedLettersToo) {
  ItemList items;
  items.Insert("\xC4nderung", kNoIndex, false);  // Änderung in Windows-1252
  // \xE4 is the lower-case form of \xC4 in that code page, so case folding has to reach beyond
  // ASCII.
  EXPECT_EQ(items.FindExact("\xE4nderung"), 0);
}

TEST(SortingTest, SortingAListKeepsDataAndTheChosenItem) {
  HeadlessRuntime rt;
  Form form(rt, "FSort");
  auto& list = form.Add<ListBox>("lst");
  for (const char* text : {"gamma", "Alpha", "beta"}) {
    list.AddItem(text);
    list.SetItemData(list.NewIndex(), static_cast<long>(std::string(text).size()));
  }
  list.SetListIndex(0);
  list.SetSorted(true);
  EXPECT_EQ(list.List(0), "Alpha");
  EXPECT_EQ(list.ItemData(0), 5);
  // Sorting gives Alpha, beta, gamma. The choice belongs to the item and not to the position, so
  // it moves with "gamma" from 0 to 2, and the item data travels along too.
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_EQ(list.Text(), "gamma");
  EXPECT_TRUE(list.Selected(2));
}

TEST(SortingTest, SetSelectedOnASingleSelectionListMovesTheChoice) {
  HeadlessRuntime rt;
  Form form(rt, "FSel");
  auto& list = form.Add<ListBox>("lst");
  for (const char* text : {"a", "b"})
    list.AddItem(text);
  int clicks = 0;
  list.OnClick += [&] { ++clicks; };
  list.SetSelected(1, true);
  EXPECT_EQ(list.ListIndex(), 1);
  // Deselecting an item that is not the chosen one changes nothing; deselecting the chosen one
  // clears the choice. The two Clicks come from moving to 1 and back to -1.
  list.SetSelected(0, false);
  EXPECT_EQ(list.ListIndex(), 1);
  list.SetSelected(1, false);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(clicks, 2);
  EXPECT_THROW(list.Selected(2), std::out_of_range);
}

TEST(SortingTest, EditComboTextFromCodeFindsItsItemSilently) {
  HeadlessRuntime rt;
  Form form(rt, "FCombo");
  auto& combo = form.Add<ComboBox>("cboSize");
  for (const char* text : {"8", "10", "12"})
    combo.AddItem(text);
  int clicks = 0;
  int changes = 0;
  combo.OnClick += [&] { ++clicks; };
  combo.OnChange += [&] { ++changes; };
  // In an edit combo, text from code that equals an item selects it without a Click, and text such
  // as "13" that matches none clears the choice. Both assignments raise Change.
  combo.SetText("10");
  EXPECT_EQ(combo.ListIndex(), 1);
  combo.SetText("13");
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace ve::platform
