/*
 * Runs one set of tests on every text control whose factory is registered, so that all of them
 * behave alike. The suite at the end takes the factories as its parameters. Each test gets a new
 * control on its own clipboard, and a temporary folder that goes when it ends. Text goes in
 * through Load or SetText; the tests then move the caret, select, edit, search or print and
 * compare the outcome. Positions are a column and a line, both counted from 0.
 */
#include "support/text_control_contract.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace ve::test {

using namespace std::string_literals;
using platform::LoadResult;
using platform::TextControl;

namespace {

// The list is made on the first call. Factories register from static initialisers in other source
// files, whose order is not fixed, so a plain global could still be unbuilt when the first one
// arrives.
std::vector<TextControlFactory>& Registry() {
  static std::vector<TextControlFactory> factories;
  return factories;
}

// Lines l0 .. l(n-1), each ended by CR LF.
std::string NumberedLines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "l" + std::to_string(i) + "\r\n";
  return text;
}

}  // namespace

bool RegisterTextControlFactory(TextControlFactory factory) {
  Registry().push_back(std::move(factory));
  return true;
}

const std::vector<TextControlFactory>& RegisteredTextControlFactories() {
  return Registry();
}

void TextControlContract::SetUp() {
  // mkdtemp writes the real name over the six X, so it needs a string it may change. folder_ is
  // set only once the folder exists. A failed ASSERT here skips the test body, but TearDown still
  // runs.
  std::string pattern =
      (std::filesystem::temp_directory_path() / "ve-text-contract-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  folder_ = pattern;
  control_ = GetParam().create(clipboard_);
  ASSERT_NE(control_, nullptr);
}

void TextControlContract::TearDown() {
  // The control goes first, so that the folder is still there while it is destroyed. The error
  // code keeps remove_all from throwing; a folder that cannot be removed does not fail the test.
  control_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string TextControlContract::PathOf(const std::string& name) const {
  return (std::filesystem::path(folder_) / name).string();
}

void TextControlContract::WriteFile(const std::string& path, const std::string& bytes) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // A failed ASSERT leaves only this helper: the caller goes on, though the test counts as failed.
  ASSERT_TRUE(out.good()) << path;
}

std::string TextControlContract::ReadFile(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TextControlContract::Load(const std::string& text) {
  const std::string path = PathOf("load.dxt");
  WriteFile(path, text);
  ASSERT_EQ(control_->LoadDoc(path, platform::kFormatPlainText), LoadResult::kLoaded);
}

void TextControlContract::ExpectCaret(int column, int32_t line) const {
  // The values start at -1, which no caret position has, so a control that leaves them alone fails
  // here.
  int c = -1;
  int32_t l = -1;
  control_->GetCaretPos(c, l);
  EXPECT_EQ(c, column);
  EXPECT_EQ(l, line);
}

std::string TextControlContract::Selected() const {
  std::string text;
  control_->GetSelectedText(text);
  return text;
}

// --- Document ---

TEST_P(TextControlContract, LoadAndSaveKeepEveryByte) {
  std::string all_bytes;
  for (int b = 0; b < 256; ++b)
    all_bytes.push_back(static_cast<char>(b));
  // Between them the documents hold no text, missing final breaks, lone CR and LF, and all 256
  // byte values with NUL among them. The literal is split after \xDF because the e that follows
  // would be read as another hex digit.
  const std::vector<std::string> documents = {
      "",
      "$T0 Kessel1 \"Kesselhaus\" 3 #\r\n\r\n",
      "no line break at the end",
      "\r\n\r\n\r\n",
      "lone\nline feed, lone\rreturn, ending in return\r",
      "Gr\xF6\xDF"
      "e \x80 \x9F \xFF\r\n",
      all_bytes,
  };
  for (size_t i = 0; i < documents.size(); ++i) {
    SCOPED_TRACE(i);
    Load(documents[i]);
    EXPECT_EQ(control_->GetText(), documents[i]);
    EXPECT_TRUE(control_->AfterLoadFlag());
    const std::string saved = PathOf("saved.dxt");
    ASSERT_TRUE(control_->SaveDoc(saved, platform::kFormatPlainText));
    EXPECT_EQ(ReadFile(saved), documents[i]);
  }
}

TEST_P(TextControlContract, LoadTellsMissingFromUnreadableAndKeepsTheText) {
  control_->SetText("kept\r\n");
  EXPECT_EQ(control_->LoadDoc(PathOf("absent.dxt"), 1), LoadResult::kMissing);
  EXPECT_EQ(control_->GetText(), "kept\r\n");

  // Tests may run as root, who reads any file: a folder at the path cannot be read as text.
  const std::string folder = PathOf("folder.dxt");
  std::filesystem::create_directory(folder);
  EXPECT_EQ(control_->LoadDoc(folder, 1), LoadResult::kUnreadable);
  EXPECT_EQ(control_->GetText(), "kept\r\n");
  EXPECT_FALSE(control_->AfterLoadFlag());

  // A pipe at the path is no document either, and waiting for a writer would hang the editor.
  const std::string pipe = PathOf("pipe.dxt");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(control_->LoadDoc(pipe, 1), LoadResult::kUnreadable);
  EXPECT_EQ(control_->GetText(), "kept\r\n");

  // A file without read permission is unreadable too, for everyone but root.
  if (::geteuid() != 0) {
    const std::string locked = PathOf("locked.dxt");
    WriteFile(locked, "secret\r\n");
    // Mode 0 shuts the file itself, but deleting it needs rights on the folder only, so TearDown
    // can still remove it.
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    EXPECT_EQ(control_->LoadDoc(locked, 1), LoadResult::kUnreadable);
    EXPECT_EQ(control_->GetText(), "kept\r\n");
  }
}

TEST_P(TextControlContract, SaveFailsWhereNoFileCanBeWritten) {
  control_->SetText("text\r\n");
  const std::string folder = PathOf("folder.dxt");
  std::filesystem::create_directory(folder);
  EXPECT_FALSE(control_->SaveDoc(folder, 1));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_FALSE(control_->SaveDoc(PathOf("no/such/folder.dxt"), 1));
}

TEST_P(TextControlContract, SaveReplacesALongerFileWhole) {
  const std::string path = PathOf("doc.dxt");
  WriteFile(path, std::string(5000, 'x'));
  control_->SetText("short\r\n");
  ASSERT_TRUE(control_->SaveDoc(path, 1));
  EXPECT_EQ(ReadFile(path), "short\r\n");
}

TEST_P(TextControlContract, AfterLoadFlagFollowsLoadsAndChanges) {
  Load("a\r\n");
  EXPECT_TRUE(control_->AfterLoadFlag());
  control_->SetAfterLoadFlag(false);
  EXPECT_FALSE(control_->AfterLoadFlag());
  Load("b\r\n");
  EXPECT_TRUE(control_->AfterLoadFlag());
  control_->ReplaceSel("x", 0);
  EXPECT_FALSE(control_->AfterLoadFlag());
}

TEST_P(TextControlContract, ResetDocEmptiesTheText) {
  Load("a\r\nb\r\n");
  control_->SetCaretPos(0, 1);
  control_->ResetDoc();
  EXPECT_EQ(control_->GetText(), "");
  EXPECT_EQ(control_->GetLineCount(), 1);
  ExpectCaret(0, 0);
}

TEST_P(TextControlContract, TextAndFontProperties) {
  control_->SetText("x\r\ny");
  EXPECT_EQ(control_->GetText(), "x\r\ny");
  ExpectCaret(0, 0);
  const platform::Font font{"Arial", 12.5, true, false};
  control_->SetFont(font);
  EXPECT_EQ(control_->GetFont(), font);
}

// --- Lines and caret ---

TEST_P(TextControlContract, LineLengthsLeaveOutTheLineBreak) {
  Load("abc\r\n\r\nxy\n1234\r\n");
  EXPECT_EQ(control_->GetLineCount(), 5);
  const std::vector<std::pair<int32_t, int>> cases = {{0, 3}, {1, 0}, {2, 2}, {3, 4},
                                                      {4, 0}, {5, 0}, {-1, 0}};
  for (const auto& [line, length] : cases) {
    EXPECT_EQ(control_->GetLineLength(line), length) << "line " << line;
  }
}

TEST_P(TextControlContract, SetCaretPosClampsToTheText) {
  Load("abc\r\n\r\nxy");
  struct Case {
    int column;
    int32_t line;
    int want_column;
    int32_t want_line;
  };
  // Past the last line the asked column is dropped, so (0, 3) becomes (2, 2), the end of xy. A
  // column that is too large stops at the end of its own line and does not run on to the next: (9,
  // 0) gives (3, 0).
  const std::vector<Case> cases = {
      {0, 0, 0, 0},
      {2, 0, 2, 0},
      {9, 0, 3, 0},
      {5, 1, 0, 1},
      {1, 2, 1, 2},
      {0, 3, 2, 2},  // behind the last line: end of the last line, another line than
                     // asked
      {0, 99, 2, 2},
      {-4, 2, 0, 2},
      {0, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "SetCaretPos(" << c.column << ", " << c.line << ")");
    control_->SetCaretPos(c.column, c.line);
    ExpectCaret(c.want_column, c.want_line);
    int column = -1;
    int32_t line = -1;
    EXPECT_FALSE(control_->GetSelStart(column, line));
  }
}

TEST_P(TextControlContract, LineAfterTheFinalBreakIsALine) {
  Load("a\r\nb\r\n");
  EXPECT_EQ(control_->GetLineCount(), 3);
  control_->SetCaretPos(0, 2);
  ExpectCaret(0, 2);
  control_->SetCaretPos(0, 3);
  ExpectCaret(0, 2);
}

TEST_P(TextControlContract, SelectLinesSelectsWholeLinesWithTheirBreaks) {
  Load("l0\r\nl1\r\nl2\r\nl3");
  struct Case {
    int32_t from_line;
    int32_t lines;
    std::string selected;
    int caret_column;
    int32_t caret_line;
  };
  const std::vector<Case> cases = {
      {1, 1, "l1\r\n", 0, 2},
      {1, 2, "l1\r\nl2\r\n", 0, 3},
      {3, 1, "l3", 2, 3},        // the last line has no break: up to the end of the text
      {2, 5, "l2\r\nl3", 2, 3},  // more lines than there are
      {0, 4, "l0\r\nl1\r\nl2\r\nl3", 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "SelectLines from line " << c.from_line << " over " << c.lines);
    control_->SetCaretPos(0, c.from_line);
    control_->SelectLines(0, c.lines);
    EXPECT_EQ(Selected(), c.selected);
    ExpectCaret(c.caret_column, c.caret_line);
    int column = -1;
    int32_t line = -1;
    EXPECT_TRUE(control_->GetSelStart(column, line));
    EXPECT_EQ(column, 0);
    EXPECT_EQ(line, c.from_line);
    control_->GetSelAnchor(column, line);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(line, c.from_line);
  }
}

TEST_P(TextControlContract, SelectLinesOverNoLinesCollapses) {
  Load("l0\r\nl1\r\n");
  control_->SelectAll();
  // A goal of no columns and no lines is the caret itself, and the old anchor is dropped. So this
  // call clears a selection without moving the caret.
  control_->SelectLines(0, 0);
  int column = -1;
  int32_t line = -1;
  EXPECT_FALSE(control_->GetSelStart(column, line));
  EXPECT_EQ(Selected(), "");
  ExpectCaret(0, 2);  // where the caret stood, at the end of the text
}

TEST_P(TextControlContract, SelectLinesSpansLinesAndColumnsFromTheCaret) {
  Load("$T0 Kessel1 \"K\" 3\r\n    20 2 1 # rest\r\nab\r\n");
  struct Case {
    int from_column;
    int32_t from_line;
    int columns;
    int32_t lines;
    std::string selected;
    int caret_column;
    int32_t caret_line;
  };
  // The goal is the start column plus columns, on the start line plus lines, then clamped. From
  // (4, 0) over 0 columns and 2 lines it is (4, 2), but ab has only two columns, so the caret
  // stops at (2, 2). The selected text is in document order, whichever way the caret went.
  const std::vector<Case> cases = {
      {0, 0, 12, 1, "$T0 Kessel1 \"K\" 3\r\n    20 2 1 #", 12, 1},  // header to "#"
      {4, 0, 3, 0, "Kes", 7, 0},
      {4, 0, 0, 2, "Kessel1 \"K\" 3\r\n    20 2 1 # rest\r\nab", 2, 2},  // column 4 of "ab"
      {7, 0, -3, 0, "Kes", 4, 0},                                        // leftward
      {2, 2, 0, -1, "  20 2 1 # rest\r\nab", 2, 1},
      {0, 1, 99, 0, "    20 2 1 # rest", 17, 1},  // not beyond the end of the line
      {0, 1, -5, 0, "", 0, 1},
      {1, 2, 0, 5, "b\r\n", 0, 3},  // behind the last line: the end of the text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from (" << c.from_column << ", " << c.from_line << ") over "
                                    << c.columns << " columns, " << c.lines << " lines");
    control_->SetCaretPos(c.from_column, c.from_line);
    control_->SelectLines(c.columns, c.lines);
    EXPECT_EQ(Selected(), c.selected);
    ExpectCaret(c.caret_column, c.caret_line);
    int column = -1;
    int32_t line = -1;
    // The anchor stays where the caret stood before the call, even when the selection runs left or
    // up or is empty.
    control_->GetSelAnchor(column, line);
    EXPECT_EQ(column, c.from_column);
    EXPECT_EQ(line, c.from_line);
  }
}

TEST_P(TextControlContract, SelectLinesRestoresASavedSelection) {
  Load("alpha beta\r\ngamma delta\r\n");
  control_->SetCaretPos(6, 0);
  control_->SelectLines(3, 1);  // "beta\r\ngamma d"
  int caret_column = -1;
  int32_t caret_line = -1;
  int anchor_column = -1;
  int32_t anchor_line = -1;
  control_->GetCaretPos(caret_column, caret_line);
  control_->GetSelAnchor(anchor_column, anchor_line);
  const std::string saved = Selected();

  control_->SetCaretPos(0, 0);
  // A selection is saved as two points and put back as the distance between them: the anchor is
  // (6, 0) and the caret (9, 1), so SelectLines gets 3 columns and 1 line. The caret must be set
  // to the anchor first, as SelectLines counts from there.
  control_->SetCaretPos(anchor_column, anchor_line);
  control_->SelectLines(caret_column - anchor_column, caret_line - anchor_line);
  EXPECT_EQ(Selected(), saved);
  ExpectCaret(caret_column, caret_line);
}

TEST_P(TextControlContract, SelectLinesUpwardStartsAtTheTop) {
  Load("l0\r\nl1\r\nl2\r\n");
  control_->SetCaretPos(0, 2);
  control_->SelectLines(0, -2);
  EXPECT_EQ(Selected(), "l0\r\nl1\r\n");
  ExpectCaret(0, 0);
  int column = -1;
  int32_t line = -1;
  EXPECT_TRUE(control_->GetSelStart(column, line));
  EXPECT_EQ(line, 0);
  control_->GetSelAnchor(column, line);
  EXPECT_EQ(line, 2);
}

TEST_P(TextControlContract, GetSelStartIsFalseWithoutSelection) {
  Load("abc\r\ndef");
  control_->SetCaretPos(2, 1);
  int column = -1;
  int32_t line = -1;
  EXPECT_FALSE(control_->GetSelStart(column, line));
  std::string text = "left over";
  EXPECT_FALSE(control_->GetSelectedText(text));
  EXPECT_EQ(text, "");
}

TEST_P(TextControlContract, GetLineTextCopiesAtMostWhatTheCaretLineHolds) {
  Load("$T0 Name #\r\nab\r\n\r\n");
  struct Case {
    int32_t line;
    int column;
    int count;
    std::string text;
  };
  // Copying starts at column 0 wherever the caret is on the line: with the caret at column 7 the
  // five characters are still "$T0 N". The count is an upper bound, so ab gives 2 for a count of
  // 5, and the line break is not copied.
  const std::vector<Case> cases = {
      {0, 0, 5, "$T0 N"}, {0, 7, 5, "$T0 N"}, {1, 0, 5, "ab"},
      {2, 0, 5, ""},      {0, 0, 0, ""},      {3, 0, 5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    control_->SetCaretPos(c.column, c.line);
    std::string buffer = "stale";
    EXPECT_EQ(control_->GetLineText(1128, c.count, buffer), static_cast<int>(c.text.size()));
    EXPECT_EQ(buffer, c.text);
  }
}

// --- Editing ---

TEST_P(TextControlContract, ReplaceSelReplacesTheSelectionOrInsertsAtTheCaret) {
  Load("one two three");
  ASSERT_EQ(control_->Search(platform::kSearchBase, "two", false), 1);
  EXPECT_TRUE(control_->ReplaceSel("2", 0));
  EXPECT_EQ(control_->GetText(), "one 2 three");
  ExpectCaret(5, 0);
  EXPECT_EQ(Selected(), "");

  control_->SetCaretPos(3, 0);
  control_->ReplaceSel(",", 0);
  EXPECT_EQ(control_->GetText(), "one, 2 three");
  ExpectCaret(4, 0);

  // The second argument limits how much of the text is used, 0 meaning all of it: 3 takes abc from
  // abcdef.
  control_->ReplaceSel("abcdef", 3);
  EXPECT_EQ(control_->GetText(), "one,abc 2 three");

  control_->ReplaceSel("x\r\ny", 0);
  EXPECT_EQ(control_->GetText(), "one,abcx\r\ny 2 three");
  ExpectCaret(1, 1);
  EXPECT_EQ(control_->GetLineCount(), 2);
}

TEST_P(TextControlContract, SelectedTextAndReplacementKeepLineBreaksAndBytes) {
  // The s suffix keeps the full length of the literal; as a plain C string it would end at the NUL
  // and lose the z.
  const std::string text = "a\r\n\x80\xE4\r\n\0z"s;
  Load(text);
  control_->SelectAll();
  std::string selected;
  EXPECT_TRUE(control_->GetSelectedText(selected));
  EXPECT_EQ(selected, text);
  control_->ReplaceSel("\xFF\r\n\x01"s, 0);
  EXPECT_EQ(control_->GetText(), "\xFF\r\n\x01"s);
}

TEST_P(TextControlContract, DeleteSelRemovesOnlyASelection) {
  Load("l0\r\nl1\r\n");
  control_->SetCaretPos(1, 0);
  // With only a caret this must not act like the Delete key, which would take the character after
  // it.
  control_->DeleteSel();
  EXPECT_EQ(control_->GetText(), "l0\r\nl1\r\n");
  control_->SetCaretPos(0, 0);
  control_->SelectLines(0, 1);
  control_->DeleteSel();
  EXPECT_EQ(control_->GetText(), "l1\r\n");
  ExpectCaret(0, 0);
  control_->SelectAll();
  control_->DeleteSel();
  EXPECT_EQ(control_->GetText(), "");
}

TEST_P(TextControlContract, CutCopyAndPasteGoThroughTheClipboard) {
  Load("alpha beta");
  ASSERT_EQ(control_->Search(platform::kSearchBase, "beta", false), 1);
  control_->Copy();
  EXPECT_EQ(clipboard_.GetText(), "beta");
  control_->SetCaretPos(0, 0);
  control_->Copy();  // nothing selected: the clipboard keeps its text
  EXPECT_EQ(clipboard_.GetText(), "beta");
  control_->Paste();
  EXPECT_EQ(control_->GetText(), "betaalpha beta");
  ExpectCaret(4, 0);
  // Pasting left the caret at column 4, right where alpha now starts, and a downward search
  // accepts a match that begins at the caret.
  ASSERT_EQ(control_->Search(platform::kSearchBase, "alpha", false), 1);
  control_->Cut();
  EXPECT_EQ(clipboard_.GetText(), "alpha");
  EXPECT_EQ(control_->GetText(), "beta beta");
  clipboard_.Clear();
  control_->Paste();
  EXPECT_EQ(control_->GetText(), "beta beta");
}

TEST_P(TextControlContract, EditsWhileRedrawIsOffTakeEffect) {
  Load("a\r\n");
  control_->SetRedraw(false, false, false);
  control_->SetCaretPos(1, 0);
  control_->ReplaceSel("b", 0);
  control_->SetRedraw(true, true, false);
  EXPECT_EQ(control_->GetText(), "ab\r\n");
  ExpectCaret(2, 0);
}

// --- Search ---

struct SearchCase {
  const char* name;
  int options;
  std::string text;
  int from_column;
  int32_t from_line;
  bool found;
  // The positions are read only when found is true, so cases without a match leave them out. The
  // end is also where the caret must stand.
  int begin_column = 0;
  int32_t begin_line = 0;
  int end_column = 0;
  int32_t end_line = 0;
};

TEST_P(TextControlContract, SearchHonoursTheOptionWord) {
  // Lines: "ab Kessel kessel", "Kesselhaus x", "Ärger ärger", "".
  const std::string document = "ab Kessel kessel\r\nKesselhaus x\r\n\xC4rger \xE4rger\r\n";
  const std::vector<SearchCase> cases = {
      {"down", 40, "Kessel", 0, 0, true, 3, 0, 9, 0},
      {"match at the caret", 40, "Kessel", 3, 0, true, 3, 0, 9, 0},
      {"case counts", 40, "Kessel", 4, 0, true, 0, 1, 6, 1},
      {"ignore case", 42, "Kessel", 4, 0, true, 10, 0, 16, 0},
      {"ignore case upper", 42, "KESSEL", 4, 0, true, 10, 0, 16, 0},
      {"whole word", 46, "KESSEL", 11, 0, false},
      {"whole word found", 46, "kessel", 4, 0, true, 10, 0, 16, 0},
      {"up", 56, "Kessel", 0, 2, true, 0, 1, 6, 1},
      {"up ignore case", 58, "kessel", 0, 1, true, 10, 0, 16, 0},
      {"up before the caret only", 56, "Kessel", 5, 0, false},
      {"Windows-1252 case sensitive", 40, "\xE4rger", 0, 0, true, 6, 2, 11, 2},
      {"Windows-1252 folding", 42, "\xE4RGER", 0, 0, true, 0, 2, 5, 2},
      {"across a line break", 40, "x\r\n\xC4", 0, 0, true, 11, 1, 1, 2},
      {"absent", 40, "zzz", 0, 0, false},
      {"no wrap down", 40, "Kessel", 0, 2, false},
      {"no wrap up", 56, "Kessel", 2, 0, false},
      {"empty text", 40, "", 0, 0, false},
  };
  Load(document);
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    control_->SetCaretPos(c.from_column, c.from_line);
    const int result = control_->Search(c.options, c.text, false);
    int column = -1;
    int32_t line = -1;
    if (!c.found) {
      EXPECT_EQ(result, 0);
      ExpectCaret(c.from_column, c.from_line);
      EXPECT_FALSE(control_->GetSelStart(column, line));
      continue;
    }
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(control_->GetSelStart(column, line));
    EXPECT_EQ(column, c.begin_column);
    EXPECT_EQ(line, c.begin_line);
    ExpectCaret(c.end_column, c.end_line);
  }
}

TEST_P(TextControlContract, FailedSearchLeavesTheSelection) {
  Load("l0\r\nl1\r\n");
  control_->SetCaretPos(0, 1);
  control_->SelectLines(0, 1);
  EXPECT_EQ(control_->Search(40, "zzz", false), 0);
  EXPECT_EQ(Selected(), "l1\r\n");
  ExpectCaret(0, 2);
}

TEST_P(TextControlContract, SearchContinueFindsTheFollowingMatchesThenStops) {
  Load("x a\r\na a");
  EXPECT_EQ(control_->SearchContinue(false), 0);  // no search yet
  control_->SetCaretPos(0, 0);
  ASSERT_EQ(control_->Search(40, "a", false), 1);
  ExpectCaret(3, 0);
  ASSERT_EQ(control_->SearchContinue(false), 1);
  ExpectCaret(1, 1);
  ASSERT_EQ(control_->SearchContinue(false), 1);
  ExpectCaret(3, 1);
  // No match is left and the search does not wrap to the top; the last match stays selected.
  EXPECT_EQ(control_->SearchContinue(false), 0);
  EXPECT_EQ(Selected(), "a");
  ExpectCaret(3, 1);

  // Upward, the search must start before the selection, not at the caret behind it, or it would
  // find the selected match again.
  ASSERT_EQ(control_->Search(56, "a", false), 1);  // upward from the selected last match
  ExpectCaret(1, 1);
  ASSERT_EQ(control_->SearchContinue(false), 1);
  ExpectCaret(3, 0);
  EXPECT_EQ(control_->SearchContinue(false), 0);
}

struct ReplaceAllCase {
  const char* name;
  int options;
  std::string find;
  std::string replacement;
  std::string document;
  std::string result;
};

TEST_P(TextControlContract, ReplaceAllLoopEndsAndReplacesEveryMatchOnce) {
  // Two cases show where the next search may begin. In abb, replacing ab by a leaves ab; going on
  // behind the new a finds only b, while starting at column 0 would match again. Upward in aab,
  // the match at column 1 becomes b, which leaves ab with the caret at 2; the search must go on
  // before the new b, or it would match ab at 0.
  const std::vector<ReplaceAllCase> cases = {
      {"grows the text", 40, "a", "aa", "a b a", "aa b aa"},
      {"grows upward", 56, "a", "aa", "a b a", "aa b aa"},
      {"deletes, ignoring case", 42, "ab", "", "AB ab Ab", "  "},
      {"line breaks", 40, "\r\n", "\n", "a\r\nb\r\n", "a\nb\n"},
      {"no new match from the replacement", 40, "ab", "a", "abb", "ab"},
      {"no new match upward", 56, "ab", "b", "aab", "ab"},
      {"whole words", 44, "ab", "x", "ab abc ab", "x abc x"},
  };
  for (const ReplaceAllCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.document);
    if ((c.options & platform::kSearchUp) != 0) {
      control_->SetCaretPos(0, 1000);
    } else {
      control_->SetCaretPos(0, 0);
    }
    int rounds = 0;
    // None of the cases needs more than three rounds; the limit of 100 turns a loop that finds its
    // own replacements into a failure instead of a hang.
    for (int found = control_->Search(c.options, c.find, false); found == 1 && rounds < 100;
         found = control_->SearchContinue(false)) {
      ASSERT_TRUE(control_->ReplaceSel(c.replacement, 0));
      ++rounds;
    }
    EXPECT_LT(rounds, 100);
    EXPECT_EQ(control_->GetText(), c.result);
  }
}

// --- Edit parts and printing ---

TEST_P(TextControlContract, EditPartsHoldTheirOwnTextAndCaret) {
  Load("body\r\n");
  control_->SetCaretPos(2, 0);
  control_->SetEditPart(platform::kEditPartHeader);
  EXPECT_EQ(control_->GetEditPart(), platform::kEditPartHeader);
  control_->SelectAll();
  // The s suffix keeps the NUL at the end, which must come back as part of the header text.
  control_->ReplaceSel("head\r\n\r\n\0"s, 0);
  control_->SelectAll();
  EXPECT_EQ(Selected(), "head\r\n\r\n\0"s);

  control_->SetEditPart(platform::kEditPartFooter);
  control_->SelectAll();
  EXPECT_EQ(Selected(), "");
  control_->SetEditPart(7);  // not a part: nothing changes
  EXPECT_EQ(control_->GetEditPart(), platform::kEditPartFooter);

  control_->SetEditPart(platform::kEditPartBody);
  EXPECT_EQ(control_->GetText(), "body\r\n");
  ExpectCaret(2, 0);
}

TEST_P(TextControlContract, ParagraphAttributesBelongToTheCurrentPart) {
  const std::vector<int16_t> ids = {6, 9, 7, 3, 1};
  const std::vector<int32_t> values = {0, 0, 16500, 8250, 16500};
  control_->SetEditPart(platform::kEditPartHeader);
  // The first argument is the number of pairs, and ids[i] goes with values[i]: id 3 is fourth in
  // its list and gets 8250, id 7 is third and gets 16500. A count of 6 is more than the five
  // given, so the later call must be refused.
  EXPECT_TRUE(control_->SetParagraphAttributes(5, ids, values));
  const platform::ParagraphAttributes header = control_->GetParagraphAttributes();
  EXPECT_EQ(header.at(3), 8250);
  EXPECT_EQ(header.at(7), 16500);
  EXPECT_FALSE(control_->SetParagraphAttributes(6, ids, values));
  control_->SetEditPart(platform::kEditPartFooter);
  EXPECT_TRUE(control_->GetParagraphAttributes().empty());
}

TEST_P(TextControlContract, PrintWidthIsTheAreaSetInsideThePrintableArea) {
  int32_t paper_width = 0, paper_height = 0, width = 0, height = 0, left = -1, top = -1;
  control_->GetPaperSize(paper_width, paper_height);
  control_->GetPrintableArea(width, height);
  control_->GetPrinterOffset(left, top);
  EXPECT_GT(width, 2000);
  EXPECT_GT(height, 2000);
  EXPECT_GE(left, 0);
  EXPECT_GE(top, 0);
  EXPECT_LE(left + width, paper_width);
  EXPECT_LE(top + height, paper_height);

  // Moving the area in by 1000 at left and top and taking 2000 off each size leaves 1000 free on
  // all four sides. The checks for more than 2000 make sure that something is left.
  control_->SetPrintOffset(left + 1000, top + 1000);
  control_->SetPrintArea(width - 2000, height - 2000);
  int32_t print_width = 0, print_height = 0;
  control_->GetPrintWidth(print_width, print_height);
  EXPECT_EQ(print_width, width - 2000);
  EXPECT_EQ(print_height, height - 2000);
}

TEST_P(TextControlContract, HeaderAndFooterLinesTakeRoomFromTheBody) {
  int32_t lines_per_page = -1, pages = -1;
  control_->BeginPrintLayout();
  control_->LayoutPages();
  ASSERT_TRUE(control_->GetPageInfo(lines_per_page, pages));
  // How many lines fit is up to the printer and font, so the first layout, without header or
  // footer text, serves as the measure for the second.
  const int32_t plain = lines_per_page;
  EXPECT_EQ(pages, 1);

  control_->SetEditPart(platform::kEditPartHeader);
  control_->SelectAll();
  control_->ReplaceSel("\r\n\r\n\0"s, 0);
  control_->SetEditPart(platform::kEditPartFooter);
  control_->SelectAll();
  control_->ReplaceSel("\r\n\0"s, 0);
  control_->SetEditPart(platform::kEditPartBody);
  control_->BeginPrintLayout();
  control_->LayoutPages();
  ASSERT_TRUE(control_->GetPageInfo(lines_per_page, pages));
  EXPECT_LT(lines_per_page, plain);
  EXPECT_GT(lines_per_page, 0);
}

TEST_P(TextControlContract, PrintDocumentRequestsHeaderAndFooterForEveryPage) {
  int32_t lines_per_page = 0, pages = 0;
  control_->BeginPrintLayout();
  control_->LayoutPages();
  ASSERT_TRUE(control_->GetPageInfo(lines_per_page, pages));
  // The number of lines on a page comes from the layout just made. With 50 lines a page this gives
  // 101 numbered lines: two full pages and a rest on the third.
  const std::string body = NumberedLines(2 * lines_per_page + 1);
  control_->SetText(body);
  control_->BeginPrintLayout();
  control_->LayoutPages();
  ASSERT_TRUE(control_->GetPageInfo(lines_per_page, pages));
  ASSERT_EQ(pages, 3);

  std::string requests;
  int header_calls = 0;
  // The handlers hold references to locals of this test, so they are usable only while its body
  // runs. This one leaves the body as the current part, as the last check expects.
  control_->events.RequestHeader = [&] {
    requests += "H";
    control_->SetEditPart(platform::kEditPartHeader);
    control_->SelectAll();
    control_->ReplaceSel("Seite " + std::to_string(++header_calls) + "\r\n\0", 0);
    control_->SetEditPart(platform::kEditPartBody);
  };
  control_->events.RequestFooter = [&] { requests += "F"; };
  ASSERT_TRUE(control_->PrintDialog());
  EXPECT_TRUE(control_->PrintDocument("Projekt", 1));
  EXPECT_EQ(requests, "HFHFHF");
  EXPECT_EQ(control_->GetText(), body);
  EXPECT_EQ(control_->GetEditPart(), platform::kEditPartBody);
}

// Without this, GoogleTest fails a program that links the suite but registers no factory.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TextControlContract);

// GoogleTest asks for the parameters in InitGoogleTest, after the static initialisers have run, so
// the order of registration across source files does not matter.
INSTANTIATE_TEST_SUITE_P(Registered, TextControlContract,
                         ::testing::ValuesIn(RegisteredTextControlFactories()),
                         [](const ::testing::TestParamInfo<TextControlFactory>& param) {
                           return param.param.name;
                         });

}  // namespace ve::test
