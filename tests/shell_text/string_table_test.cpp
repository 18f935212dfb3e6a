/*
 * Checks the text table through AllResourceTexts and LookupResourceText: its encoding, its order,
 * the pairing of German and English entries, and the exact wording of chosen texts. The tests that
 * loop over AllResourceTexts hold for every entry, while the others pin known ids. Text turns a
 * lookup into a string, so a missing id shows up as a readable mismatch.
 */
#include "resources/string_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "cp1252.h"

namespace ve::resources {
namespace {

using test::Cp1252;
using test::Utf8;

std::string Text(int id) {
  const auto text = LookupResourceText(id);
  return text ? std::string(*text) : std::string("<missing " + std::to_string(id) + ">");
}

TEST(StringTable, UmlautsAreSingleWindows1252Bytes) {
  struct Case {
    int id;
    const char* expected;  // bytes
  };
  // Some literals are split because a hex escape takes every hex digit that follows: in "\xDFe:"
  // the e would be read as part of the escape, so "e:" starts a new literal.
  const Case cases[] = {
      {2113, "&Einf\xFCgen"},  // ü
      {907,
       "Papiergr\xF6\xDF"
       "e:"},               // ö ß
      {913, "R\xE4nder:"},  // ä
      {2809,
       "Fehler beim \xD6"
       "ffnen der Datei @1@"},  // Ö
      {2152,
       "\xDC"
       "ber &ZentaroStudio ..."},  // Ü
      {2000,
       "Info \xFC"
       "ber Zentaro\xAEStudio"},  // ü ®
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(c.id), c.expected) << c.id;
  }
}

TEST(StringTable, NoTextHoldsUtf8Sequences) {
  for (const ResourceText& entry : AllResourceTexts()) {
    for (std::size_t i = 0; i + 1 < entry.text.size(); ++i) {
      const auto lead = static_cast<unsigned char>(entry.text[i]);
      const auto next = static_cast<unsigned char>(entry.text[i + 1]);
      // A UTF-8 ü would be stored as C3 BC and be caught here; as the single byte FC followed by g
      // it passes.
      EXPECT_FALSE(lead >= 0xC2 && lead <= 0xF4 && next >= 0x80 && next <= 0xBF)
          << "id " << entry.id << " looks like UTF-8 at " << i;
    }
    // Every byte is a character of the code page and survives the way back.
    EXPECT_EQ(Cp1252(Utf8(entry.text)), entry.text) << entry.id;
  }
}

TEST(StringTable, IdsAscendAndEveryTextHasItsGermanBase) {
  const auto texts = AllResourceTexts();
  ASSERT_FALSE(texts.empty());
  // is_sorted accepts equal neighbours; duplicates are caught by the set insertion below.
  EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end(),
                             [](const auto& a, const auto& b) { return a.id < b.id; }));
  std::set<int> ids;
  for (const ResourceText& entry : texts) {
    EXPECT_TRUE(ids.insert(entry.id).second) << "duplicate " << entry.id;
    EXPECT_FALSE(entry.text.empty()) << entry.id;
    EXPECT_GE(entry.id, 0);
    EXPECT_LT(entry.id, 20000);
  }
  for (const int id : ids) {
    if (id >= kEnglishTextOffset) {
      // An English text sits at its German id plus kEnglishTextOffset, so each one needs the entry
      // that much lower.
      EXPECT_TRUE(ids.count(id - kEnglishTextOffset)) << "English " << id << " without German";
    }
  }
}

TEST(StringTable, LookupFindsEveryStoredTextAndNothingElse) {
  for (const ResourceText& entry : AllResourceTexts()) {
    const auto found = LookupResourceText(entry.id);
    ASSERT_TRUE(found.has_value()) << entry.id;
    // Compares addresses, not characters: the lookup must refer to the stored text itself and not
    // to a copy.
    EXPECT_EQ(found->data(), entry.text.data());
  }
  for (const int id : {-1, 0, 9, 93, 97, 3611, 9999, 10504, 19999, 20000, 20100, 65535}) {
    EXPECT_FALSE(LookupResourceText(id).has_value()) << id;
  }
}

TEST(StringTable, TextsWithoutEnglishCounterpart) {
  for (const int id : {504, 506, 507, 508, 2501, 2514, 2515}) {
    EXPECT_TRUE(LookupResourceText(id).has_value()) << id;
    EXPECT_FALSE(LookupResourceText(id + kEnglishTextOffset).has_value()) << id;
  }
}

TEST(StringTable, TextsKeepTheirExactBlanksAndLineBreaks) {
  EXPECT_EQ(Text(3421), "Universal  1");
  EXPECT_EQ(Text(13425), "Universal  5");
  EXPECT_EQ(Text(2500), "ZentaroStudio Variableneditor   (Meldung @1@)");
  EXPECT_EQ(Text(12500), "ZentaroStudio Variable Editor   (Message @1@)");
  EXPECT_EQ(Text(2814), ", Fehler: @1@, ");
  EXPECT_EQ(Text(12814), ", Error: @1@, ");
  EXPECT_EQ(Text(12805), "Errors: @1@,  Warnings: @2@\r\n");
  // The blanks put the second line exactly under the first sample: "Beispieltext: " is 14
  // characters long, "Sample text: " 13.
  EXPECT_EQ(Text(1416), "Beispieltext: 1.Zeile,\r\n" + std::string(14, ' ') + "2.Zeile ...");
  EXPECT_EQ(Text(11416), "Sample text: 1.line,\r\n" + std::string(13, ' ') + "2.line ...");
  EXPECT_EQ(Text(903), "Steuerzeichen: &&N, &&P, &&S, &&G, &&D, &&T, &&L, &&Z, &&R");
  // Compares only what follows the first line break. Without a break, npos + 2 wraps to 1 and the
  // comparison fails.
  EXPECT_EQ(Text(2800).substr(Text(2800).find("\r\n") + 2), "Compiliere: @2@\r\n");
  EXPECT_EQ(Text(12800).substr(Text(12800).find("\r\n") + 2), "Compiling: @2@\r\n");
  EXPECT_NE(Text(2800).find("@1@"), std::string::npos);
}

TEST(StringTable, NoStoredTextContainsABackslash) {
  for (const ResourceText& entry : AllResourceTexts()) {
    EXPECT_EQ(entry.text.find('\\'), std::string_view::npos) << entry.id;
  }
}

}  // namespace
}  // namespace ve::resources
