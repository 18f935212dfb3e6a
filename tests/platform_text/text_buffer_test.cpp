/*
 * Compares TextBuffer with a plain std::string that takes the same edits, working out the line
 * starts afresh for each check. Further tests take single edge cases: a CR LF pair split and
 * joined, positions beyond the end, an empty buffer, and the two runs of text on either side of
 * the gap.
 */
#include "platform/text/text_buffer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace ve::platform {
namespace {

// Line starts of a plain string, as the buffer must report them.
std::vector<size_t> ReferenceLineStarts(const std::string& text) {
  std::vector<size_t> starts = {0};
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n')
      starts.push_back(i + 1);
  }
  return starts;
}

void ExpectSameAs(const TextBuffer& buffer, const std::string& model) {
  ASSERT_EQ(buffer.size(), model.size());
  ASSERT_EQ(buffer.ToString(), model);
  const std::vector<size_t> starts = ReferenceLineStarts(model);
  ASSERT_EQ(buffer.LineCount(), starts.size());
  for (size_t line = 0; line < starts.size(); ++line) {
    ASSERT_EQ(buffer.LineStart(line), starts[line]) << "line " << line;
    size_t end = line + 1 < starts.size() ? starts[line + 1] - 1 : model.size();
    if (line + 1 < starts.size() && end > starts[line] && model[end - 1] == '\r')
      --end;
    ASSERT_EQ(buffer.LineEnd(line), end) << "line " << line;
  }
  // Includes the position after the last byte, which belongs to the last line.
  for (size_t pos = 0; pos <= model.size(); ++pos) {
    const size_t line = buffer.LineOf(pos);
    ASSERT_LE(starts[line], pos);
    ASSERT_TRUE(line + 1 == starts.size() || starts[line + 1] > pos) << "pos " << pos;
  }
}

TEST(TextBuffer, RandomEditsMatchAPlainString) {
  std::mt19937 random(20240517);
  // Breaks are frequent, with CR and LF drawn separately, so the edits keep splitting and forming
  // pairs.
  const std::string alphabet = "ab\r\n\n x\x80\xFF";
  std::string model = "start\r\nof the\r\ntext\r\n";
  TextBuffer buffer(model);
  for (int round = 0; round < 2000; ++round) {
    const size_t pos = std::uniform_int_distribution<size_t>(0, model.size())(random);
    const size_t len =
        std::uniform_int_distribution<size_t>(0, std::min<size_t>(8, model.size() - pos))(random);
    std::string insert;
    const int insert_length = std::uniform_int_distribution<int>(0, 9)(random);
    for (int i = 0; i < insert_length; ++i) {
      insert += alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(random)];
    }
    // Now and then a large insert, so the buffer has to grow.
    if (round % 500 == 499)
      insert.append(10000, 'y');
    model.replace(pos, len, insert);
    buffer.Replace(pos, len, insert);
    if (round % 50 == 0) {
      // An ASSERT inside the helper returns from the helper alone; this wrapper stops the loop at
      // the first mismatch.
      ASSERT_NO_FATAL_FAILURE(ExpectSameAs(buffer, model)) << "round " << round;
    }
  }
  // The last check in the loop is at round 1950, so this one covers the edits after it, among them
  // the large insert of round 1999.
  ExpectSameAs(buffer, model);
}

TEST(TextBuffer, SplittingAndJoiningCrLf) {
  TextBuffer buffer("a\r\nb");
  buffer.Replace(2, 0, "x");  // between CR and LF: the CR is now text of line 0
  EXPECT_EQ(buffer.ToString(), "a\rx\nb");
  EXPECT_EQ(buffer.LineCount(), 2u);
  EXPECT_EQ(buffer.LineLength(0), 3u);
  buffer.Replace(2, 1, "");  // joined again
  EXPECT_EQ(buffer.LineLength(0), 1u);
  EXPECT_EQ(buffer.LineStart(1), 3u);
}

TEST(TextBuffer, ClampsOutOfRangeEditsAndReads) {
  TextBuffer buffer("abc");
  // Position 10 is cut to the end at 3, where nothing is left to remove, so this appends.
  buffer.Replace(10, 5, "d");
  EXPECT_EQ(buffer.ToString(), "abcd");
  buffer.Replace(2, 100, "");
  EXPECT_EQ(buffer.ToString(), "ab");
  EXPECT_EQ(buffer.Substr(1, 100), "b");
  EXPECT_EQ(buffer.Substr(7, 1), "");
}

TEST(TextBuffer, EmptyBufferAndEmptyTextsTakeEdits) {
  TextBuffer buffer;  // holds no storage at all yet
  // A default string_view has a null data pointer, so the edit must cope with no source bytes as
  // well as no storage.
  buffer.Replace(0, 0, std::string_view());
  EXPECT_TRUE(buffer.empty());
  buffer.Replace(0, 0, "a\r\nb");
  EXPECT_EQ(buffer.ToString(), "a\r\nb");
  buffer.Replace(0, 5, std::string_view());
  EXPECT_TRUE(buffer.empty());
  EXPECT_EQ(buffer.LineCount(), 1u);
}

TEST(TextBuffer, RunsAroundTheGapHoldEveryByteOnce) {
  TextBuffer buffer("0123456789");
  buffer.Replace(4, 2, "xy");
  EXPECT_EQ(std::string(buffer.Front()) + std::string(buffer.Back()), "0123xy6789");
  // The gap sits right after the text put in last, so the front run ends with xy.
  EXPECT_EQ(buffer.Front(), "0123xy");
}

}  // namespace
}  // namespace ve::platform
