/*
 * Checks how a language and a text id become a finished message. LanguageOffset turns the language
 * into a distance within the table, GetText looks the text up with its fallbacks and fills in the
 * arguments, and ExpandText does the filling by itself. The tests follow that path: first the
 * lookup, then real table texts with arguments, then the expansion rules on short texts of their
 * own, and last the length limit. Results are Windows-1252 bytes, so expectations with umlauts
 * pass through Cp1252.
 */
#include "shell/text/get_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "cp1252.h"

namespace ve::shell {
namespace {

using test::Cp1252;

// --- language offsets and fallbacks ------------------------------------------------------

struct LanguageCase {
  std::int32_t lcid;
  std::int32_t id;
  // Kept in UTF-8 for reading and converted in the test just before the comparison.
  const char* expected_utf8;
};

// GoogleTest finds this function through the namespace of the type and uses it to describe a
// failing case.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << "lcid " << c.lcid << ", id " << c.id;
}

class GetTextLanguage : public ::testing::TestWithParam<LanguageCase> {};

// The id plus the language offset is tried first, then the id itself, then "@" and the id. For
// 1033, id 100 finds 10100, while 504 has nothing at 10504 and falls back to the German text at
// 504. Id 10100 leads to 20100, which has no text, and so back to 10100. The largest 32-bit id
// plus 10000 no longer fits into 32 bits and must still end in the fallback.
TEST_P(GetTextLanguage, PicksTheLanguagesTextOrFallsBack) {
  const LanguageCase& c = GetParam();
  EXPECT_EQ(GetText(c.lcid, c.id), Cp1252(c.expected_utf8));
}

INSTANTIATE_TEST_SUITE_P(
    Table, GetTextLanguage,
    ::testing::Values(
        LanguageCase{1033, 100, "Process Variables"}, LanguageCase{1031, 100, "Prozessvariablen"},
        LanguageCase{0, 100, "Prozessvariablen"}, LanguageCase{2057, 100, "Prozessvariablen"},
        LanguageCase{-1, 100, "Prozessvariablen"},
        // 1034 looks 20000 further on, where no text lies, and falls back to German.
        LanguageCase{1034, 100, "Prozessvariablen"}, LanguageCase{1033, 2113, "&Paste"},
        LanguageCase{1031, 2113, "&Einfügen"},
        // German texts without an English one.
        LanguageCase{1033, 504, "Zyklusz&wischenzeit"},
        LanguageCase{1033, 506, "Maximale Anzahl der &Schreibaufträge"},
        LanguageCase{1033, 507, "Wartezeit auf &Treiber"},
        LanguageCase{1033, 508, "&Bildtreiber beim Start einmal einlesen"},
        LanguageCase{1033, 2514, "Es ist kein Konfigurator vorhanden!"},
        LanguageCase{1033, 2515, "Der Konfigurator konnte nicht aufgerufen werden!"},
        // An English id asked for directly is found under its own number in every language.
        LanguageCase{1031, 10100, "Process Variables"},
        LanguageCase{1033, 10100, "Process Variables"},
        // No text at all: "@" and the id, whatever the language.
        LanguageCase{1031, 93, "@93"}, LanguageCase{1033, 93, "@93"}, LanguageCase{1034, 97, "@97"},
        LanguageCase{1031, 0, "@0"}, LanguageCase{1031, -7, "@-7"},
        LanguageCase{1031, 20100, "@20100"},
        LanguageCase{1033, std::numeric_limits<std::int32_t>::max(), "@2147483647"},
        LanguageCase{1031, std::numeric_limits<std::int32_t>::min(), "@-2147483648"}));

TEST(GetText, LanguageOffsets) {
  EXPECT_EQ(LanguageOffset(1033), 10000);
  EXPECT_EQ(LanguageOffset(1034), 20000);
  // Languages without an offset of their own count as German; -1033 makes sure that the sign is
  // not ignored.
  for (const std::int32_t lcid : {1031, 0, 2057, 1036, -1033}) {
    EXPECT_EQ(LanguageOffset(lcid), 0) << lcid;
  }
}

TEST(GetText, MissingTextIgnoresItsArguments) {
  EXPECT_EQ(GetText(1031, 93, "x", 5), "@93");
  // The argument looks like a placeholder itself, yet nothing of it may show up in the fallback.
  EXPECT_EQ(GetText(1033, 97, "@1@"), "@97");
}

TEST(GetText, StartUpMessagesHaveTextsInBothLanguages) {
  // A missing German text would come out as "@" and the id. A missing English one would fall back
  // to the German text, so the two results would be equal.
  for (const std::int32_t id : {90, 91, 92, 94}) {
    EXPECT_NE(GetText(1031, id), "@" + std::to_string(id)) << id;
    EXPECT_NE(GetText(1033, id), GetText(1031, id)) << id;
  }
  EXPECT_NE(GetText(1031, 90, 92).find("92"), std::string::npos);
  EXPECT_NE(GetText(1033, 92, "/opt/studio").find("'/opt/studio'"), std::string::npos);
}

// --- placeholders on table texts -----------------------------------------------------------

TEST(GetText, FillsPlaceholdersOfTableTexts) {
  EXPECT_EQ(GetText(1031, 2537, "Name"), Cp1252("Eingabe für Parameter 'Name' fehlt!"));
  EXPECT_EQ(GetText(1033, 2537, "Name"), "Input parameter 'Name' is missing!");
  EXPECT_EQ(GetText(1031, 2602, 3), "Soll der Kanal 3 entfernt werden?");
  EXPECT_EQ(GetText(1033, 2602, 3), "Remove Channel 3?");
  EXPECT_EQ(GetText(1031, 2500, 755), "ZentaroStudio Variableneditor   (Meldung 755)");
  EXPECT_EQ(GetText(1033, 2805, 2, 1), "Errors: 2,  Warnings: 1\r\n");
  // Five table texts are joined into one line here; separators such as ", " belong to the texts
  // themselves.
  EXPECT_EQ(GetText(1031, 2812, 12) + GetText(1031, 2834, "TEMP1") + GetText(1031, 2813, 3) +
                GetText(1031, 2814, 5) + GetText(1031, 2815),
            "Zeile: 12, Objekt: TEMP1, Eintrag: 3, Fehler: 5, Objektname doppelt vorhanden");
  // Takes seven arguments, the last one negative, to show that the numbers land in their order and
  // keep their sign.
  EXPECT_EQ(GetText(1031, 2823, 10, 1, 2, 3, 4, 5, -5),
            "Objekte: 10 (Strukturen: 1, Variablen: 2, Alarme: 3, Formeln: 4, Trends: 5, "
            "andere: -5)\r\n");
}

TEST(GetText, MessageWithTwoPathsAndLineBreak) {
  EXPECT_EQ(GetText(1031, 2584, "C:\\P\\A.dxt", "C:\\Temp\\A.dxt"),
            Cp1252("Auf Grund eines internen Fehlers konnte die Datei 'C:\\P\\A.dxt' nicht "
                   "gespeichert werden!\r\nStatt dessen wurde der Inhalt in der Datei "
                   "'C:\\Temp\\A.dxt' gesichert!"));
  EXPECT_EQ(GetText(1033, 2584, "a", "b"),
            "The file 'a' could not be saved because of an internal error!\r\n"
            "The content has been saved in the file 'b' instead!");
}

TEST(GetText, MissingArgumentLeavesTwoApostrophes) {
  // The placeholder vanishes, but the apostrophes around it are part of the text and stay.
  EXPECT_EQ(GetText(1031, 2537), Cp1252("Eingabe für Parameter '' fehlt!"));
}

TEST(GetText, AcceptsTextsAndNumbersOfEveryKind) {
  const std::string owned = "own";
  const std::string_view view = "view";
  EXPECT_EQ(GetText(1031, 2602, owned), "Soll der Kanal own entfernt werden?");
  EXPECT_EQ(GetText(1031, 2602, view), "Soll der Kanal view entfernt werden?");
  EXPECT_EQ(GetText(1031, 2602, std::string("tmp")), "Soll der Kanal tmp entfernt werden?");
  EXPECT_EQ(GetText(1031, 2602, static_cast<short>(-2)), "Soll der Kanal -2 entfernt werden?");
  // The largest unsigned 64-bit number; passing it through a signed type would turn it into -1.
  EXPECT_EQ(GetText(1031, 2602, 18446744073709551615ULL),
            "Soll der Kanal 18446744073709551615 entfernt werden?");
  EXPECT_EQ(GetText(1031, 2602, 2.5), "Soll der Kanal 2.5 entfernt werden?");
}

// --- the expansion rules on texts of their own -----------------------------------------------

struct ExpandCase {
  const char* name;
  std::string text;
  std::vector<TextArg> args;
  std::string expected;
};

// Prints the name alone, since the texts hold line breaks and bytes that are not valid UTF-8.
void PrintTo(const ExpandCase& c, std::ostream* os) {
  *os << c.name;
}

// A placeholder is a number between two @ signs and counts the arguments from 1. Blanks are
// skipped even inside it, so "@1 2@" asks for argument 12. Reading stops at the first character
// that does not fit, so "@1abc@" is 1. Fractions round with halves to the even number: both
// "@2.5@" and "@1.5@" give argument 2. D marks an exponent as E does, making "@1d1@" argument 10.
class ExpandTextRules : public ::testing::TestWithParam<ExpandCase> {};

// A backslash takes the next character out of the scan: n and t in either case become line feed
// and tab, others stand for themselves. In "\@1@" the first @ is therefore plain text, 1 follows
// as it is, and the last @ finds no partner and is dropped, which leaves "@1". Inserted arguments
// are not scanned again, so an "@2@" or a backslash inside one stays.
TEST_P(ExpandTextRules, Expands) {
  const ExpandCase& c = GetParam();
  EXPECT_EQ(ExpandText(c.text, c.args), c.expected);
}

// The cases named after a memory rest on one rule: a number without a usable argument repeats the
// piece inserted last. "@1@ und @2@" with A alone gives "A und A", and "@1@@0@" gives "AA". If
// nothing was inserted before, the placeholder leaves nothing. Line feed and tab escapes count as
// inserted pieces, so "\n@5@" yields two line feeds, while an unknown escape clears the memory and
// "@1@\x@5@" ends as "Ax".
const ExpandCase kExpandCases[] = {
    {"PlainText", "Kanal", {}, "Kanal"},
    {"Empty", "", {"x"}, ""},
    {"OnePlaceholder", "a @1@ b", {"X"}, "a X b"},
    {"TwoPlaceholders", "@1@-@2@", {"A", "B"}, "A-B"},
    {"ArgumentsOutOfOrder", "@2@/@1@", {"A", "B"}, "B/A"},
    {"MissingSecondRepeatsFirst", "@1@ und @2@", {"A"}, "A und A"},
    {"NoArgumentsRemovesPlaceholders", "x@1@y@2@z", {}, "xyz"},
    {"ArgumentIsNotScannedAgain", "@1@ @2@", {"@2@", "B"}, "@2@ B"},
    {"ArgumentBackslashStays", "<@1@>", {"a\\nb"}, "<a\\nb>"},
    {"LoneAtAtEnd", "Ende@", {}, "Ende"},
    {"LoneAtInMiddle", "a@b", {}, "ab"},
    {"ThirdAtIsLone", "@1@@", {"A"}, "A"},
    {"TwoAtsSideBySideRepeatMemory", "@1@-@@", {"A"}, "A-A"},
    {"TwoAtsWithoutMemory", "x@@y", {"A"}, "xy"},
    {"ZeroRepeatsMemory", "@1@@0@", {"A", "B"}, "AA"},
    {"NoNumberRepeatsMemory", "@2@@abc@", {"A", "B"}, "BB"},
    {"LeadingNumberOnly", "@1abc@", {"A"}, "A"},
    {"BlanksBeforeNumber", "@ 2@", {"A", "B"}, "B"},
    {"BlanksInsideNumber", "@1 2@", std::vector<TextArg>(12, TextArg("z")), "z"},
    {"PlusSign", "@+2@", {"A", "B"}, "B"},
    {"NegativeNumber", "@-1@", {"A"}, ""},
    {"RoundsToNearest", "@1.6@", {"A", "B"}, "B"},
    {"HalfRoundsToEvenDown", "@2.5@", {"A", "B", "C"}, "B"},
    {"HalfRoundsToEvenUp", "@1.5@", {"A", "B"}, "B"},
    {"HalfToZero", "@0.5@", {"A"}, ""},
    {"Exponent", "@2E0@", {"A", "B"}, "B"},
    {"ExponentD", "@1d1@", std::vector<TextArg>(10, TextArg("t")), "t"},
    {"HugeNumber", "@1e400@", {"A"}, ""},
    {"NumberBeyondArguments", "@3@", {"A", "B"}, ""},
    {"NumberBeyondArgumentsKeepsMemory", "@1@ @3@", {"A", "B"}, "A A"},
    {"IntegerArgument", "@1@", {42}, "42"},
    {"NegativeIntegerArgument", "@1@", {-32768}, "-32768"},
    {"RealArgument", "@1@", {0.1}, "0.1"},
    {"LargeRealArgument", "@1@", {1e20}, "1E+20"},
    {"NotFiniteArgumentCountsAsMissing",
     "@1@ @2@",
     {"A", std::numeric_limits<double>::quiet_NaN()},
     "A A"},
    {"InfiniteArgumentAlone", "[@1@]", {std::numeric_limits<double>::infinity()}, "[]"},
    {"DoubleBackslash", "a\\\\b", {}, "a\\b"},
    {"BackslashAt", "\\@1@", {"A"}, "@1"},
    {"EscapedAtOpensNoPlaceholder", "\\@@1@", {"A"}, "@A"},
    {"LineFeed", "a\\nb", {}, "a\nb"},
    {"LineFeedUpperCase", "a\\Nb", {}, "a\nb"},
    {"Tab", "a\\tb\\Tc", {}, "a\tb\tc"},
    {"UnknownEscapeKeepsCharacter", "a\\xb", {}, "axb"},
    {"BackslashAtEnd", "ab\\", {}, "ab"},
    {"EscapeFillsMemory", "\\n@5@", {}, "\n\n"},
    {"UnknownEscapeClearsMemory", "@1@\\x@5@", {"A"}, "Ax"},
    {"EscapeAfterUnknownIsScanned", "\\x\\n", {}, "x\n"},
    {"BackslashBeforeFirstAt", "\\t@1@", {"A"}, "\tA"},
    {"AtBeforeBackslash", "@1@\\t", {"A"}, "A\t"},
    {"FallbackOfAMissingText", "\\@90", {"A"}, "@90"},
    {"RealLineBreaksStay", "a\r\nb\nc", {}, "a\r\nb\nc"},
    {"HighBytesStay", "\xE4\xF6\xFC\xDF @1@", {"\xC4"}, "\xE4\xF6\xFC\xDF \xC4"},
};

// The names become test names, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, ExpandTextRules, ::testing::ValuesIn(kExpandCases),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

TEST(ExpandText, ResultIsCutAtTheLongestText) {
  // The argument alone is longer than the limit. The cut falls inside it, so the result ends in x
  // and the closing ">" is lost.
  const std::string big(40000, 'x');
  const std::string result = ExpandText("<@1@>", std::vector<TextArg>{big});
  ASSERT_EQ(result.size(), kMaxTextLength);
  EXPECT_EQ(result.front(), '<');
  EXPECT_EQ(result.back(), 'x');
}

TEST(ExpandText, ManyLargeArgumentsStayWithinTheLimit) {
  const std::string part(20000, 'y');
  // Six insertions would add up to 120000 characters, so the limit has to hold across insertions
  // and not just for a single argument.
  const std::string result = ExpandText("@1@@1@@1@@1@@1@@1@", std::vector<TextArg>{part});
  EXPECT_EQ(result, std::string(kMaxTextLength, 'y'));
}

TEST(ExpandText, TextJustAtTheLimitIsKept) {
  // Two characters are left free for "ab". The result reaches the limit exactly, which shows that
  // the three characters of the placeholder do not count towards it.
  const std::string exact(kMaxTextLength - 2, 'z');
  EXPECT_EQ(ExpandText("@1@ab", std::vector<TextArg>{exact}).size(), kMaxTextLength);
}

}  // namespace
}  // namespace ve::shell
