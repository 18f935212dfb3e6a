/*
 * Compares the search in a gap buffer with a brute-force reference on 300 generated texts, then
 * pins case folding and word characters for chosen bytes. The reference lists the matches in a
 * plain string; the test narrows that list to a random range and expects its first entry from the
 * forward search and its last from the backward one. Reference and search draw on the same folding
 * and word rules, so a wrong rule could pass the comparison, and the two later tests check those
 * rules byte by byte.
 */
#include "platform/text/text_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace ve::platform {
namespace {

bool SameByte(char a, char b, bool ignore_case) {
  // Where char is signed, 0xE4 is held as -28; the cast turns it back into 228 before it is
  // folded.
  const auto x = static_cast<unsigned char>(a);
  const auto y = static_cast<unsigned char>(b);
  return ignore_case ? FoldCase1252(x) == FoldCase1252(y) : x == y;
}

// A position at or past the end is no word character, so a match that closes the text has a free
// right edge.
bool WordAt(const std::string& text, size_t pos) {
  return pos < text.size() && IsWordChar1252(static_cast<unsigned char>(text[pos]));
}

// Every start where the pattern matches under the options, by brute force.
std::vector<size_t> AllMatches(const std::string& text, const std::string& pattern,
                               bool ignore_case, bool whole_word) {
  std::vector<size_t> starts;
  // The sum is compared because text.size() - pattern.size() would wrap around for a pattern
  // longer than the text. An empty pattern gives no match.
  for (size_t s = 0; pattern.size() > 0 && s + pattern.size() <= text.size(); ++s) {
    bool equal = true;
    for (size_t j = 0; equal && j < pattern.size(); ++j) {
      equal = SameByte(text[s + j], pattern[j], ignore_case);
    }
    if (!equal)
      continue;
    // The neighbours outside the match decide: "A" is dropped in "aAb", while "b" stays in "a b".
    if (whole_word && ((s > 0 && WordAt(text, s - 1)) || WordAt(text, s + pattern.size()))) {
      continue;
    }
    // Starts advance by one, so matches may overlap: "aa" in "aaa" gives 0 and 1.
    starts.push_back(s);
  }
  return starts;
}

TEST(TextSearch, AgreesWithBruteForceWhereverTheGapStands) {
  std::mt19937 random(7);
  const std::string alphabet = "aAb \xE4\xC4";
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int length = std::uniform_int_distribution<int>(0, 40)(random);
    for (int i = 0; i < length; ++i) {
      text += alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(random)];
    }
    std::string pattern;
    const int pattern_length = std::uniform_int_distribution<int>(1, 3)(random);
    for (int i = 0; i < pattern_length; ++i) {
      pattern += alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(random)];
    }
    // Six rounds in a row go through all four combinations of the two options.
    const bool ignore_case = round % 2 == 0;
    const bool whole_word = round % 3 == 0;
    // Build the buffer so that its gap ends up at a random place.
    const size_t gap = std::uniform_int_distribution<size_t>(0, text.size())(random);
    // The tail goes in first and the head is inserted before it, which leaves the gap right behind
    // the head.
    TextBuffer buffer(text.substr(gap));
    buffer.Replace(0, 0, text.substr(0, gap));
    ASSERT_EQ(buffer.ToString(), text);
    ASSERT_EQ(buffer.Front().size(), gap);

    const SearchPattern search(pattern, ignore_case, whole_word);
    const std::vector<size_t> all = AllMatches(text, pattern, ignore_case, whole_word);
    const size_t from = std::uniform_int_distribution<size_t>(0, text.size())(random);
    const size_t to = std::uniform_int_distribution<size_t>(from, text.size())(random);
    std::optional<size_t> first;
    std::optional<size_t> last;
    for (size_t s : all) {
      // A match must lie wholly inside the range, but its word edges were judged on the whole
      // text.
      if (s >= from && s + pattern.size() <= to) {
        if (!first)
          first = s;
        last = s;
      }
    }
    SCOPED_TRACE(testing::Message() << "text '" << text << "' pattern '" << pattern << "' gap "
                                    << gap << " range " << from << ".." << to);
    EXPECT_EQ(search.FindForward(buffer, from, to), first);
    EXPECT_EQ(search.FindBackward(buffer, from, to), last);
  }
}

TEST(TextSearch, FoldsWindows1252Letters) {
  struct Case {
    unsigned char upper;
    unsigned char lower;
  };
  // The distance between the cases varies: 0x20 for 0xC4, 0x10 for 0x8A and 0x60 for 0x9F.
  const Case pairs[] = {{'A', 'a'},   {'Z', 'z'},   {0xC4, 0xE4}, {0xD6, 0xF6},
                        {0xDC, 0xFC}, {0xC0, 0xE0}, {0xDE, 0xFE}, {0x8A, 0x9A},
                        {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};
  for (const Case& c : pairs) {
    EXPECT_EQ(FoldCase1252(c.upper), c.lower) << int{c.upper};
    EXPECT_EQ(FoldCase1252(c.lower), c.lower) << int{c.lower};
  }
  // The multiplication and division signs and the sharp s have no other case.
  for (int c : {0xD7, 0xF7, 0xDF, int{'#'}, int{'@'}, 0x80}) {
    EXPECT_EQ(FoldCase1252(static_cast<unsigned char>(c)), c);
  }
}

TEST(TextSearch, WordCharactersIncludeLettersOfTheCodePage) {
  for (int c : {int{'a'}, int{'Z'}, int{'0'}, int{'_'}, 0xC4, 0xDF, 0xFF, 0x9A}) {
    EXPECT_TRUE(IsWordChar1252(static_cast<unsigned char>(c))) << c;
  }
  for (int c : {int{' '}, int{'#'}, int{'"'}, int{'$'}, int{';'}, int{'\r'}, 0xD7, 0xF7, 0xA0}) {
    EXPECT_FALSE(IsWordChar1252(static_cast<unsigned char>(c))) << c;
  }
}

}  // namespace
}  // namespace ve::platform
