/*
 * Drives text search and replace as a user would, through the toolbar's search combo and the find
 * and replace dialogs, and reads the outcome from the document, the message boxes and the
 * histories in the settings. Much turns on the shared flag gbNeueSuche: while it is true the next
 * search starts anew, and a successful search clears it so that the next click goes on from the
 * last match. The toolbar can therefore continue a search begun in a dialog. Replacing all matches
 * is checked by a table of cases run through one parameterised test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_texts.h"
#include "editor/search/search_commands.h"
#include "editor/search/search_dialogs.h"
#include "editor_fixture.h"
#include "platform/toolbar/tool_bar.h"

namespace ve::editor::test {
namespace {

namespace sc = search_controls;
using platform::ComboBox;

class Search : public EditorFixture {
 protected:
  std::string Selected() {
    std::string text;
    Doc().GetSelectedText(text);
    return text;
  }
  // Lines count from 0, so a match on the first line gives 0.
  std::int32_t CaretLine() {
    int column = 0;
    std::int32_t line = 0;
    Doc().GetCaretPos(column, line);
    return line;
  }
  // Gives where the match begins, counted from 0: with the last word of "alt xyz alt" selected the
  // result is 8.
  int SelStartColumn() {
    int column = 0;
    std::int32_t line = 0;
    Doc().GetSelStart(column, line);
    return column;
  }
  // Editing the combo sets gbNeueSuche even when the text stays the same, so a call here begins a
  // new search. To continue a search, click the tool button alone.
  void ToolbarSearch(const std::string& text, bool up = false) {
    Drive().EditComboTool(kToolBarName, kStandardBand, kSearchCombo, text);
    ClickTool(up ? "cmdSearchUp" : "cmdSearchDown");
  }
  std::vector<std::string> SearchHistory() { return ctx.editor.Settings().SearchMRU().Items(); }
  // Reads the combo's own list rather than the settings, so that a test can compare it with
  // SearchHistory() and notice a list that was not refreshed.
  std::vector<std::string> ToolbarList() {
    std::vector<std::string> items;
    for (int i = 0; i < Editor().SearchCombo().ListCount(); ++i) {
      items.push_back(Editor().SearchCombo().List(i));
    }
    return items;
  }
  static std::vector<std::string> ListOf(const ComboBox& combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo.ListCount(); ++i)
      items.push_back(combo.List(i));
    return items;
  }
  // A further call opens another dialog and gfrmSuchen then refers to the new one, so keep the
  // returned reference when a test needs both.
  SearchDialog& OpenFind() {
    Menu("mnuBearbeiten", 9);
    return *ctx.editor.gfrmSuchen;
  }
  FErsetzen& OpenReplace() {
    Menu("mnuBearbeiten", 10);
    return *ctx.editor.gfrmErsetzen;
  }
  // Counts by message text, so boxes with other texts do not disturb the result. The count covers
  // the whole test, not just the last click.
  size_t NotFoundMessages() {
    size_t count = 0;
    for (const auto& box : runtime.MessageBoxes()) {
      if (box.request.text == Text(texts::kSearchTextNotFound))
        ++count;
    }
    return count;
  }
};

// The word starts at 42. The first argument adds 16 (58), the second takes away 2 (40) and the
// third adds 4 (46); all three give 42 + 16 - 2 + 4 = 60.
TEST(SearchOptionsWord, AddsTheBitsOfTheDialogControls) {
  EXPECT_EQ(SearchOptions(false, false, false), 42);
  EXPECT_EQ(SearchOptions(true, false, false), 58);
  EXPECT_EQ(SearchOptions(false, true, false), 40);
  EXPECT_EQ(SearchOptions(false, false, true), 46);
  EXPECT_EQ(SearchOptions(true, true, true), 60);
}

TEST_F(Search, ToolbarStartsAnewThenContinues) {
  Open("Wert\r\nwert\r\nWERT\r\n");
  ToolbarSearch("wert");
  EXPECT_EQ(CaretLine(), 0);
  EXPECT_EQ(Selected(), "Wert");
  EXPECT_FALSE(ctx.editor.gbNeueSuche);
  ClickTool("cmdSearchDown");
  EXPECT_EQ(CaretLine(), 1);
  EXPECT_EQ(SearchHistory(), std::vector<std::string>{"wert"});
  EXPECT_EQ(ToolbarList(), std::vector<std::string>{"wert"});
}

TEST_F(Search, ToolbarSearchUpward) {
  Open("x a\r\ny a\r\nz a\r\n");
  Doc().SetCaretPos(0, 2);
  ToolbarSearch("a", true);
  EXPECT_EQ(CaretLine(), 1);
  ClickTool("cmdSearchUp");
  EXPECT_EQ(CaretLine(), 0);
}

// The text holds a single "abc", so going on from it fails. The toolbar's message offers OK and
// Cancel, whereas the dialog's has OK alone, and the failure sets gbNeueSuche again.
TEST_F(Search, ToolbarFailureShowsMessageWithOkAndCancelAndStartsAnew) {
  Open("abc\r\n");
  ToolbarSearch("abc");
  ClickTool("cmdSearchDown");
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  const auto& box = runtime.MessageBoxes()[0].request;
  EXPECT_EQ(box.text, Text(texts::kSearchTextNotFound));
  EXPECT_EQ(box.buttons, platform::MsgButtons::kOkCancel);
  EXPECT_EQ(box.icon, platform::MsgIcon::kExclamation);
  EXPECT_TRUE(ctx.editor.gbNeueSuche);
}

// The text typed the second time is the same "abc": the edit itself resets the search, not a
// difference in the text.
TEST_F(Search, EditingTheToolbarComboStartsANewSearch) {
  Open("abc abc\r\n");
  ToolbarSearch("abc");
  EXPECT_FALSE(ctx.editor.gbNeueSuche);
  Drive().EditComboTool(kToolBarName, kStandardBand, kSearchCombo, "abc");
  EXPECT_TRUE(ctx.editor.gbNeueSuche);
}

// Ten entries fill the history, so a blank entry added by mistake would also push out an old one.
// The search still runs and fails with its one message.
TEST_F(Search, AnEmptySearchTextChangesNoHistory) {
  for (int i = 1; i <= 10; ++i)
    ctx.editor.fallbackSettings.search.Add("t" + std::to_string(i), false);
  Open("abc\r\n");
  const std::vector<std::string> before = SearchHistory();
  ToolbarSearch("");
  EXPECT_EQ(SearchHistory(), before);
  EXPECT_EQ(NotFoundMessages(), 1u);
}

TEST_F(Search, ContinuingIgnoresTheAddInsOwnSearches) {
  Open("abc #\r\nabc #\r\nabc #\r\n");
  ToolbarSearch("abc");
  EXPECT_EQ(CaretLine(), 0);
  // The add-in searches the document for its own purposes (say a definition's "#").
  Doc().Search(40, "#", false);
  ClickTool("cmdSearchDown");
  EXPECT_EQ(Selected(), "abc");
  EXPECT_EQ(CaretLine(), 1);
}

// The selection is made by a direct Search on the document, so the text in the combo can come from
// nowhere but the selection. It is marked from 0 over its 4 characters, which lets typing replace
// it at once.
TEST_F(Search, DialogTakesTheSelectionWhollySelected) {
  Open("eins zwei\r\n");
  Doc().Search(40, "zwei", false);
  SearchDialog& find = OpenFind();
  const auto& combo = find.Get<ComboBox>(sc::kFindWhat);
  EXPECT_EQ(combo.Text(), "zwei");
  EXPECT_EQ(combo.SelStart(), 0);
  EXPECT_EQ(combo.SelLength(), 4);
  EXPECT_TRUE(find.Get<platform::OptionButton>(sc::kDown).Value());
  EXPECT_FALSE(find.Get<platform::OptionButton>(sc::kUp).Value());
  EXPECT_EQ(find.Get<platform::CheckBox>(sc::kMatchCase).Value(), 0);
  EXPECT_EQ(find.Get<platform::CheckBox>(sc::kWholeWord).Value(), 0);
  EXPECT_EQ(find.Caption(), "Suchen");
  EXPECT_TRUE(ctx.editor.gbNeueSuche);
}

// The dialog takes over the editor's top, 120 here, but a top of -30 is raised to 0 so that its
// title stays on the screen.
TEST_F(Search, DialogIsPlacedAtTheEditorsTopAndNeverAbove) {
  Open("");
  Editor().Move(10, 120, 600, 400);
  EXPECT_EQ(OpenFind().Top(), 120);
  Editor().Move(10, -30, 600, 400);
  EXPECT_EQ(OpenReplace().Top(), 0);
}

TEST_F(Search, SameTextTwiceContinuesAndChangingDirectionStartsAnew) {
  Open("a\r\na\r\na\r\na\r\n");
  SearchDialog& find = OpenFind();
  Drive(find).Type(sc::kFindWhat, "a").Click(sc::kFind);
  EXPECT_EQ(CaretLine(), 0);
  Drive(find).Click(sc::kFind);
  EXPECT_EQ(CaretLine(), 1);
  Drive(find).Click(sc::kFind);
  EXPECT_EQ(CaretLine(), 2);
  Drive(find).Click(sc::kUp);
  EXPECT_TRUE(ctx.editor.gbNeueSuche);
  Drive(find).Click(sc::kFind);
  EXPECT_EQ(CaretLine(), 1);
  EXPECT_EQ(SearchHistory(), std::vector<std::string>{"a"});
}

// With both boxes ticked and the direction down the word is 42 - 2 + 4 = 44. "Abc" at column 0
// fails on case and "abcd" at column 8 on the whole word, so column 4 is the single match and the
// second find fails. The focus then returns to the combo for another text.
TEST_F(Search, OptionsReachTheControl) {
  Open("Abc abc abcd\r\n");
  SearchDialog& find = OpenFind();
  Drive(find).Type(sc::kFindWhat, "abc").Tick(sc::kMatchCase).Tick(sc::kWholeWord);
  EXPECT_EQ(find.Options(), 44);
  Drive(find).Click(sc::kFind);
  EXPECT_EQ(SelStartColumn(), 4);
  Drive(find).Click(sc::kFind);
  EXPECT_EQ(NotFoundMessages(), 1u);
  EXPECT_TRUE(ctx.editor.gbNeueSuche);
  EXPECT_TRUE(find.Get<ComboBox>(sc::kFindWhat).HasFocus());
  EXPECT_EQ(runtime.MessageBoxes().back().request.buttons, platform::MsgButtons::kOk);
}

// The history starts as zwei, eins. Searching "eins" moves it to the front, and searching "zwei"
// afterwards moves that back, hence zwei, eins at the end. Picking an entry counts as an edit, so
// it sets gbNeueSuche before any search runs.
TEST_F(Search, ChoosingAListEntryStartsANewSearchWithIt) {
  ctx.editor.fallbackSettings.search.Add("zwei", false);
  ctx.editor.fallbackSettings.search.Add("eins", false);
  Open("eins zwei eins zwei\r\n");
  SearchDialog& find = OpenFind();
  Drive(find).PickText(sc::kFindWhat, "eins").Click(sc::kFind);
  Drive(find).Click(sc::kFind);
  EXPECT_FALSE(ctx.editor.gbNeueSuche);
  Drive(find).PickText(sc::kFindWhat, "zwei");
  EXPECT_TRUE(ctx.editor.gbNeueSuche);
  Drive(find).Click(sc::kFind);
  EXPECT_EQ(Selected(), "zwei");
  EXPECT_EQ(SearchHistory(), (std::vector<std::string>{"zwei", "eins"}));
}

// The toolbar combo is not edited here: the button goes on with the dialog's text from the match
// at column 0 to the one at column 3.
TEST_F(Search, ToolbarContinuesTheDialogsSearch) {
  Open("xy xy xy\r\n");
  SearchDialog& find = OpenFind();
  Drive(find).Type(sc::kFindWhat, "xy").Click(sc::kFind);
  ClickTool("cmdSearchDown");
  EXPECT_EQ(SelStartColumn(), 3);
}

// A click on Replace changes the selected match and then searches for the next one. After the
// second replacement there is none, so the message appears and the button is disabled. The
// replacement text was used twice but is listed once.
TEST_F(Search, ReplaceIsEnabledOnlyAfterASuccessfulSearch) {
  Open("alt alt\r\n");
  FErsetzen& replace = OpenReplace();
  const auto& once = replace.Get<platform::CommandButton>(sc::kReplace);
  EXPECT_FALSE(once.Enabled());
  EXPECT_EQ(replace.miGefunden, 0);
  EXPECT_EQ(replace.Caption(), "Ersetzen");
  Drive(replace).Type(sc::kFindWhat, "alt").Type(sc::kReplaceWith, "neu").Click(sc::kFind);
  EXPECT_TRUE(once.Enabled());
  EXPECT_TRUE(once.HasFocus());
  EXPECT_EQ(replace.miGefunden, 1);
  Drive(replace).Click(sc::kReplace);
  EXPECT_EQ(Doc().GetText(), "neu alt\r\n");
  EXPECT_EQ(Selected(), "alt");
  Drive(replace).Click(sc::kReplace);
  EXPECT_EQ(Doc().GetText(), "neu neu\r\n");
  EXPECT_FALSE(once.Enabled());
  EXPECT_EQ(NotFoundMessages(), 1u);
  EXPECT_EQ(ctx.editor.Settings().ReplaceMRU().Items(), std::vector<std::string>{"neu"});
}

// An empty replacement is valid and removes the match, but is not put into the replace history.
// One click deletes just the first "-".
TEST_F(Search, ReplaceOnceWithAnEmptyTextDeletesTheMatchAndLeavesTheHistory) {
  Open("a-b-c\r\n");
  FErsetzen& replace = OpenReplace();
  Drive(replace).Type(sc::kFindWhat, "-").Click(sc::kFind).Click(sc::kReplace);
  EXPECT_EQ(Doc().GetText(), "ab-c\r\n");
  EXPECT_EQ(ctx.editor.Settings().ReplaceMRU().Count(), 0);
}

// Replace first checks that the selection is still the match. Here it is "xyz", so the click
// changes nothing and searches on from there, which selects the "alt" at column 8 for the next
// click.
TEST_F(Search, ReplaceOnceSearchesFirstWhenTheSelectionIsNoLongerTheMatch) {
  Open("alt xyz alt\r\n");
  FErsetzen& replace = OpenReplace();
  Drive(replace).Type(sc::kFindWhat, "alt").Type(sc::kReplaceWith, "neu").Click(sc::kFind);
  // The user selects other text in the document.
  Doc().SetCaretPos(4, 0);
  Doc().Search(40, "xyz", false);
  Drive(replace).Click(sc::kReplace);
  EXPECT_EQ(Doc().GetText(), "alt xyz alt\r\n");
  EXPECT_EQ(Selected(), "alt");
  EXPECT_EQ(SelStartColumn(), 8);
}

// The last "ab", at column 6, becomes "xab", which contains "ab" again at column 7. The upward
// search must go on from before the replacement to reach column 3 rather than find its own
// insertion.
TEST_F(Search, ReplaceOnceUpwardGoesOnBeforeTheReplacement) {
  Open("ab ab ab\r\n");
  Doc().SetCaretPos(8, 0);
  FErsetzen& replace = OpenReplace();
  Drive(replace).Type(sc::kFindWhat, "ab").Type(sc::kReplaceWith, "xab").Click(sc::kUp);
  Drive(replace).Click(sc::kFind).Click(sc::kReplace);
  EXPECT_EQ(Doc().GetText(), "ab ab xab\r\n");
  EXPECT_EQ(SelStartColumn(), 3);
}

// One run of Replace All. The caret column counts on the first line and is where the run starts;
// name becomes the test's suffix, so it must be unique and made of characters that gtest allows.
struct ReplaceAllCase {
  const char* name;
  std::string text;
  std::string find;
  std::string with;
  bool up;
  int caret_column;
  std::string expected;
};

class ReplaceAll : public Search, public testing::WithParamInterface<ReplaceAllCase> {};

// The caret is set before the dialog opens because the run starts from it. Afterwards the dialog
// is unloaded without a message, both histories are still empty, and redrawing is on again, also
// when nothing was found.
TEST_P(ReplaceAll, ReplacesEveryMatchOnceAndEnds) {
  const ReplaceAllCase& c = GetParam();
  Open(c.text);
  Doc().SetCaretPos(c.caret_column, 0);
  FErsetzen& replace = OpenReplace();
  Drive(replace).Type(sc::kFindWhat, c.find).Type(sc::kReplaceWith, c.with);
  if (c.up)
    Drive(replace).Click(sc::kUp);
  Drive(replace).Click(sc::kReplaceAll);
  EXPECT_EQ(Doc().GetText(), c.expected);
  EXPECT_FALSE(replace.IsLoaded());
  EXPECT_TRUE(runtime.MessageBoxes().empty());
  EXPECT_EQ(ctx.editor.Settings().ReplaceMRU().Count(), 0);
  EXPECT_EQ(ctx.editor.Settings().SearchMRU().Count(), 0);
  EXPECT_TRUE(Doc().RedrawEnabled());
}

// Several cases put the search text into the replacement: "a" to "aa" must end as "aa aa", since
// the run goes on behind the inserted text, or before it when going up. With the caret at column 2
// of "a a a" the first "a" stays, as the run does not wrap round. In the upward shrinking case
// both "xy" vanish and the space between them remains.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceAll,
    testing::Values(ReplaceAllCase{"Plain", "a b a b a", "a", "c", false, 0, "c b c b c"},
                    ReplaceAllCase{"GrowingNeverMeetsItself", "a a", "a", "aa", false, 0, "aa aa"},
                    ReplaceAllCase{"FromTheCaretOnNoWrap", "a a a", "a", "b", false, 2, "a b b"},
                    ReplaceAllCase{"UpwardGrowing", "x x", "x", "xx", true, 3, "xx xx"},
                    ReplaceAllCase{"UpwardInsideTheReplacement", "a a", "a", "bab", true, 3,
                                   "bab bab"},
                    ReplaceAllCase{"GrowingInAnotherCase", "A A", "a", "aA", false, 0, "aA aA"},
                    ReplaceAllCase{"UpwardShrinking", "xy xy", "xy", "", true, 5, " "},
                    ReplaceAllCase{"CaseIgnored", "Ab aB", "ab", "-", false, 0, "- -"},
                    ReplaceAllCase{"Deleting", "aXbXc", "X", "", false, 0, "abc"},
                    ReplaceAllCase{"NotThere", "abc", "q", "r", false, 0, "abc"}),
    [](const testing::TestParamInfo<ReplaceAllCase>& param_info) { return param_info.param.name; });

// Find has already selected the first "a". A run starting behind that selection would give "a b
// b", so the selected match has to be replaced too.
TEST_F(Search, ReplaceAllReplacesTheSelectedMatchFirst) {
  Open("a a a\r\n");
  FErsetzen& replace = OpenReplace();
  Drive(replace).Type(sc::kFindWhat, "a").Type(sc::kReplaceWith, "b").Click(sc::kFind);
  Drive(replace).Click(sc::kReplaceAll);
  EXPECT_EQ(Doc().GetText(), "b b b\r\n");
}

// Replace All closes silently even without a match, and leaves gbNeueSuche false. The toolbar
// click therefore continues the search for "q", and it is this click that reports the failure and
// sets the flag.
TEST_F(Search, ReplaceAllThatFindsNothingLeavesTheSearchToBeContinued) {
  Open("abc\r\n");
  FErsetzen& replace = OpenReplace();
  Drive(replace).Type(sc::kFindWhat, "q").Click(sc::kReplaceAll);
  EXPECT_FALSE(replace.IsLoaded());
  EXPECT_TRUE(runtime.MessageBoxes().empty());
  EXPECT_FALSE(ctx.editor.gbNeueSuche);
  ClickTool("cmdSearchDown");
  EXPECT_EQ(NotFoundMessages(), 1u);
  EXPECT_TRUE(ctx.editor.gbNeueSuche);
}

// The seeds stand as t1 to t10. "T5" replaces t5, as case is ignored, and goes to the front; "neu"
// goes before it and pushes out t10; "t1" then moves from its place to the front. The searches
// come from three places, yet all lists must show the same ten entries.
TEST_F(Search, EveryOpenListShowsTheOneHistory) {
  for (int i = 1; i <= 10; ++i)
    ctx.editor.fallbackSettings.search.Add("t" + std::to_string(i), false);
  Open("t1 t5 neu\r\n");
  SearchDialog& first = OpenFind();
  SearchDialog& second = OpenFind();
  ASSERT_NE(&first, &second);
  Drive(first).Type(sc::kFindWhat, "T5").Click(sc::kFind);
  Drive(second).Type(sc::kFindWhat, "neu").Click(sc::kFind);
  ToolbarSearch("t1");
  const std::vector<std::string> expected = {"t1", "neu", "T5", "t2", "t3",
                                             "t4", "t6",  "t7", "t8", "t9"};
  EXPECT_EQ(SearchHistory(), expected);
  EXPECT_EQ(ToolbarList(), expected);
  EXPECT_EQ(ListOf(first.Get<ComboBox>(sc::kFindWhat)), expected);
  EXPECT_EQ(ListOf(second.Get<ComboBox>(sc::kFindWhat)), expected);
  // What the users typed stays in the edit fields.
  EXPECT_EQ(first.Get<ComboBox>(sc::kFindWhat).Text(), "T5");
  EXPECT_EQ(second.Get<ComboBox>(sc::kFindWhat).Text(), "neu");
}

// From r1 to r10, "R4" takes the place of r4 at the front, then "neu" goes before it and r10 drops
// out. In the text the first dialog replaces the first "a" and selects the second; the other
// dialog starts behind that one and so changes the third.
TEST_F(Search, EveryOpenReplaceListShowsTheOneReplacementHistory) {
  for (int i = 1; i <= 10; ++i)
    ctx.editor.fallbackSettings.replace.Add("r" + std::to_string(i), false);
  Open("a a a\r\n");
  FErsetzen& first = OpenReplace();
  FErsetzen& second = OpenReplace();
  ASSERT_NE(&first, &second);
  Drive(first).Type(sc::kFindWhat, "a").Type(sc::kReplaceWith, "R4").Click(sc::kFind);
  Drive(first).Click(sc::kReplace);
  Drive(second).Type(sc::kFindWhat, "a").Type(sc::kReplaceWith, "neu").Click(sc::kFind);
  Drive(second).Click(sc::kReplace);
  const std::vector<std::string> expected = {"neu", "R4", "r1", "r2", "r3",
                                             "r5",  "r6", "r7", "r8", "r9"};
  EXPECT_EQ(ctx.editor.Settings().ReplaceMRU().Items(), expected);
  EXPECT_EQ(ListOf(first.Get<ComboBox>(sc::kReplaceWith)), expected);
  EXPECT_EQ(ListOf(second.Get<ComboBox>(sc::kReplaceWith)), expected);
  EXPECT_EQ(first.Get<ComboBox>(sc::kReplaceWith).Text(), "R4");
  // The second dialog searches anew from behind the match the first one went on to.
  EXPECT_EQ(Doc().GetText(), "R4 a neu\r\n");
}

TEST_F(Search, ClosingTheSearchDialogEmptiesItsGlobal) {
  Open("");
  SearchDialog& find = OpenFind();
  Drive(find).Click(sc::kClose);
  EXPECT_FALSE(find.IsLoaded());
  EXPECT_FALSE(ctx.editor.gfrmSuchen);
}

// The language is set before the dialog is opened, so that its captions are made in English. The
// layout check is repeated because the captions differ in length from the German ones.
TEST_F(Search, EnglishCaptions) {
  ctx.gLCID = 1033;
  Open("");
  FErsetzen& replace = OpenReplace();
  EXPECT_EQ(replace.Caption(), "Replace");
  EXPECT_EQ(replace.Get<platform::CommandButton>(sc::kReplaceAll).Caption(), "Replace &All");
  EXPECT_EQ(replace.Get<platform::CommandButton>(sc::kClose).Caption(), "&Close");
  EXPECT_TRUE(platform::LayoutProblems(replace).empty());
}

}  // namespace
}  // namespace ve::editor::test
