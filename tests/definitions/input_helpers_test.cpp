/*
 * Checks the input helpers without a form, on plain values. The key filter gets a tag, a caret
 * position, the text so far and a key, and gives back the key or 0; the tests build the text up
 * from accepted keys, because position and earlier text decide what may follow. The other helpers
 * count a name up, take the shortcut mark out of a caption and convert between interface codes and
 * list items. Most tests run over tables of cases, so a new rule is usually a new row.
 */
#include "definitions/input_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace ve::definitions {
namespace {

// These are the control characters a text box receives as keys: 3 is Ctrl+C, 22 Ctrl+V and 24
// Ctrl+X, after the letter's place in the alphabet.
constexpr int kBackspace = 8;
constexpr int kCopy = 3;
constexpr int kPaste = 22;
constexpr int kCut = 24;

struct KeyCase {
  const char* tag;
  const char* keys;      // typed one after another at the end of the text
  const char* accepted;  // the keys that pass, in order
};

class KeyClass : public ::testing::TestWithParam<KeyCase> {};

// Types every key at the end of the text that the accepted keys built so far.
TEST_P(KeyClass, AcceptsExactlyItsCharacters) {
  const KeyCase& c = GetParam();
  std::string text;
  for (const char* k = c.keys; *k != '\0'; ++k) {
    // Where char is signed, the byte \xe4 would become a negative number and be dropped as no
    // valid key; the cast gives 228.
    const int key = static_cast<unsigned char>(*k);
    // The text's size serves as the caret position, so a refused key leaves both unchanged and the
    // next key is tried at the same place.
    const int result = PruefeTaste(c.tag, static_cast<int>(text.size()), text, key);
    EXPECT_TRUE(result == key || result == 0) << "key " << key;
    if (result != 0)
      text += *k;
  }
  EXPECT_EQ(text, c.accepted) << "tag " << c.tag;
}

// A tag of one character holds for the whole text; a longer one gives a class per position. With
// "9a#" and the keys "1ab2", "1" and "a" pass, "b" fails as part of a number and "2" takes the
// third place: "1a2". With "aa9" the "2" comes after the last position and is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyClass,
    ::testing::Values(KeyCase{"9", "a5x09-.", "509"}, KeyCase{"a", "Z\xe4-_b9 .", "Z_b9"},
                      KeyCase{"A", "Zz_", "Zz_"}, KeyCase{"#", "1.5e-3,E+", "1.5e-3E+"},
                      KeyCase{"p", "C:\\/ a:b*", "C:\\ab"}, KeyCase{"P", "x::", "x:"},
                      KeyCase{"?", "a \"#\xe4\\", "a \xe4\\"}, KeyCase{"*", "a \"#b", "ab"},
                      KeyCase{"h", "0aFgG9", "0aF9"}, KeyCase{"&", "+-1e.", "+-1"},
                      KeyCase{"b", "Bild*_1.", "Bild*_1"}, KeyCase{"c", "a.b*", "a.b"},
                      KeyCase{"d", "ab\\/:*?\"<>| c.", "abc."}, KeyCase{"x", "a1 ", ""},
                      KeyCase{"", "a1 ", ""}, KeyCase{"9a#", "1ab2", "1a2"},
                      KeyCase{"aa9", "bc12", "bc1"}));

struct ControlKeyCase {
  const char* tag;
  bool passes;
};

class ControlKeys : public ::testing::TestWithParam<ControlKeyCase> {};

// Classes that list forbidden characters let copy, paste and cut through, and those that list
// permitted ones, or an empty tag, block them. Backspace passes in both groups.
TEST_P(ControlKeys, PassOnlyInExcludingClasses) {
  const ControlKeyCase& c = GetParam();
  for (int key : {kCopy, kPaste, kCut}) {
    EXPECT_EQ(PruefeTaste(c.tag, 0, "", key), c.passes ? key : 0) << c.tag << " key " << key;
  }
  EXPECT_EQ(PruefeTaste(c.tag, 0, "", kBackspace), kBackspace);
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlKeys,
                         ::testing::Values(ControlKeyCase{"?", true}, ControlKeyCase{"*", true},
                                           ControlKeyCase{"d", true}, ControlKeyCase{"p", true},
                                           ControlKeyCase{"9", false}, ControlKeyCase{"h", false},
                                           ControlKeyCase{"&", false}, ControlKeyCase{"#", false},
                                           ControlKeyCase{"a", false}, ControlKeyCase{"b", false},
                                           ControlKeyCase{"c", false}, ControlKeyCase{"", false}));

TEST(PruefeTaste, PatternGivesEachPositionItsClass) {
  EXPECT_EQ(PruefeTaste("9a?", 0, "", '5'), '5');
  EXPECT_EQ(PruefeTaste("9a?", 0, "", 'x'), 0);
  EXPECT_EQ(PruefeTaste("9a?", 1, "5", 'x'), 'x');
  EXPECT_EQ(PruefeTaste("9a?", 2, "5x", ' '), ' ');
  // Three keys fill the pattern; at position 3 even paste is refused, though the last class "?"
  // would allow it, and Backspace still works so that the input can be corrected.
  for (int key : {int{'1'}, int{'a'}, int{' '}, kPaste})
    EXPECT_EQ(PruefeTaste("9a?", 3, "5x ", key), 0);
  EXPECT_EQ(PruefeTaste("9a?", 3, "5x ", kBackspace), kBackspace);
  EXPECT_EQ(PruefeTaste("9a?", -1, "", '5'), 0);
}

// Valid keys are 0 to 255. Even a class that merely excludes some characters refuses values
// outside that range.
TEST(PruefeTaste, KeysOutsideTheCharacterSetAreDropped) {
  EXPECT_EQ(PruefeTaste("?", 0, "", 256), 0);
  EXPECT_EQ(PruefeTaste("?", 0, "", -3), 0);
  EXPECT_EQ(PruefeTaste("?", 0, "", 255), 255);
}

// Leading zeros are kept as long as the number fits: "009" becomes "010", while "99" grows to
// "100". The row with twenty nines is beyond a 64-bit integer, so the count cannot go through one.
// Without digits at the very end, as in "A1B", the name stays.
TEST(NameHochzaehlen, CountsUpTheTrailingNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"Var09", "Var10"}, {"Var9", "Var10"},
      {"A99", "A100"},    {"Ventil007", "Ventil008"},
      {"12", "13"},       {"T1_9", "T1_10"},
      {"Motor", "Motor"}, {"A1B", "A1B"},
      {"", ""},           {"009", "010"},
      {"99", "100"},      {"N99999999999999999999", "N100000000000000000000"},
      {"X0", "X1"}};
  for (const auto& [name, expected] : cases)
    EXPECT_EQ(NameHochzaehlen(name), expected) << name;
}

TEST(OhneKuerzel, RemovesTheFirstAmpersandInPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"&Name", "Name"}, {"Sprung&weite", "Sprungweite"},
      {"Name", "Name"},  {"&A&B", "A&B"},
      {"&", ""},         {"", ""}};
  for (const auto& [caption, expected] : cases) {
    std::string text = caption;
    // The helper both changes its argument and returns the result, so the two are checked
    // separately.
    EXPECT_EQ(OhneKuerzel(text), expected);
    EXPECT_EQ(text, expected);
  }
}

// Codes 3 to 7 match items 1 to 5, an offset of 2, and other values give 0 in both directions.
// Codes 1 and 2 therefore do not survive the way there and back: they become item 0, which becomes
// code 0.
TEST(WandleSchnittstelle, ConvertsCodesAndItems) {
  const int codeToItem[][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2},
                               {5, 3}, {6, 4}, {7, 5}, {8, 0}, {-1, 0}};
  for (const auto& [code, item] : codeToItem) {
    EXPECT_EQ(WandleSchnittstelle(code, kCodeToItem), item) << code;
  }
  const int itemToCode[][2] = {{-1, 0}, {0, 0}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 0}};
  for (const auto& [item, code] : itemToCode) {
    EXPECT_EQ(WandleSchnittstelle(item, kItemToCode), code) << item;
    // A direction of 0 converts in the same way as kItemToCode.
    EXPECT_EQ(WandleSchnittstelle(item, 0), code) << item;
  }
}

}  // namespace
}  // namespace ve::definitions
