/*
 * Checks the reader HoleParameter and the writer AddParameter, which turn the fields of a
 * definition into text and back. Both work on a DefinitionExchange: the writer appends to
 * gsDefinition, while the reader starts at giPosition and moves it on with each field. Fields
 * carry no names, so they must be read in the order in which they were written, and a field that
 * is rejected must still be passed over. Tables cover single fields by kind, separate tests cover
 * positions, length limit, locale and the closing "#", and the last tests send a whole structure
 * through the three layouts.
 */
#include "definitions/definition_syntax.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <locale>
#include <ostream>
#include <string>
#include <vector>

namespace ve::definitions {

// GoogleTest finds this by argument-dependent lookup, so it stands outside the anonymous
// namespace. The quotes keep the text "5" apart from the integer 5 in a failure message.
void PrintTo(const FieldValue& v, std::ostream* os) {
  if (v.IsEmpty()) {
    *os << "(nothing)";
  } else if (v.IsInteger()) {
    *os << v.Integer();
  } else {
    *os << '"' << v.Text() << '"';
  }
}

namespace {

// Position 4 is the first character behind a header such as "$T0 ", which is where the first field
// may begin.
DefinitionExchange Reading(std::string text, int position = 4) {
  DefinitionExchange ex;
  ex.gsDefinition = std::move(text);
  ex.giPosition = position;
  return ex;
}

// ---------------------------------------------------------------------------------------------
// Reader: one field of each kind

struct IntegerCase {
  const char* token;
  const char* defaultValue;
  // The bounds are doubles so that a row can set them beyond 32 bits. With a maximum of 1e12, the
  // token 99999999999 is inside the range and is refused only because it does not fit the integer.
  double min;
  double max;
  std::int32_t expected;
};

class IntegerField : public ::testing::TestWithParam<IntegerCase> {};

// The second read must deliver "next", which proves that the whole token was consumed even when
// only its start was used, as in "12abc", or when the default was returned. The length argument is
// 0 here and does not limit an integer field.
TEST_P(IntegerField, ReadsWholeNumberInRange) {
  const IntegerCase& c = GetParam();
  DefinitionExchange ex = Reading(std::string("$T0 ") + c.token + " next");
  FieldValue v = HoleParameter(ex, FieldKind::kInteger, 0, c.defaultValue, c.min, c.max);
  ASSERT_TRUE(v.IsInteger());
  EXPECT_EQ(v.Integer(), c.expected);
  EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0).Text(), "next");
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 2.51 gives 3. A token without a
// leading number counts as 0 and is then checked against the range, so "abc" gives 0 for 0 to 9
// but the default 5 for 1 to 9. 2147483647.5 would round up past the 32-bit limit and gives the
// default. An exponent may be written with D, and &H and &O introduce hexadecimal and octal
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerField,
    ::testing::Values(IntegerCase{"20", "1", 0, 32767, 20}, IntegerCase{"2.5", "7", 0, 9, 2},
                      IntegerCase{"3.5", "7", 0, 9, 4}, IntegerCase{"-2.5", "7", -9, 9, -2},
                      IntegerCase{"0.5", "7", -9, 9, 0}, IntegerCase{"2.51", "7", 0, 9, 3},
                      IntegerCase{"12abc", "1", 0, 99, 12}, IntegerCase{"abc", "5", 0, 9, 0},
                      IntegerCase{"abc", "5", 1, 9, 5}, IntegerCase{"99999999999", "3", 0, 1e12, 3},
                      IntegerCase{"2147483647", "3", 0, 1e12, 2147483647},
                      IntegerCase{"2147483647.5", "3", 0, 1e12, 3},
                      IntegerCase{"-2147483648", "3", -1e12, 0, -2147483647 - 1},
                      IntegerCase{"1e3", "0", 0, 32767, 1000},
                      IntegerCase{"1D2", "0", 0, 32767, 100}, IntegerCase{"+15", "0", 0, 32767, 15},
                      IntegerCase{"1.5e9", "0", 0, 2147483647, 1500000000},
                      IntegerCase{"1e400", "6", 0, 9, 6}, IntegerCase{"&H1F", "0", 0, 99, 31},
                      IntegerCase{"&hff", "0", 0, 999, 255}, IntegerCase{"&O17", "0", 0, 99, 15},
                      IntegerCase{"8", "2", 0, 7, 2}, IntegerCase{"-1", "2", 0, 7, 2},
                      IntegerCase{"1e", "0", 0, 9, 1}, IntegerCase{"\"5\"", "4", 0, 9, 0}));

struct NumberCase {
  const char* token;
  const char* defaultValue;
  double min;
  double max;
  const char* expected;
};

class NumberField : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberField, ReadsDecimalNumberAsText) {
  const NumberCase& c = GetParam();
  // The line break behind the token has to end the number just as a blank does.
  DefinitionExchange ex = Reading(std::string("$V2 ") + c.token + "\r\n#");
  FieldValue v = HoleParameter(ex, FieldKind::kNumber, 0, c.defaultValue, c.min, c.max);
  // A number field comes back as text in its normal form, so "1.50" is expected as "1.5" and ".5"
  // as "0.5".
  ASSERT_TRUE(v.IsText());
  EXPECT_EQ(v.Text(), c.expected);
}

// Has fifteen significant digits, as many as NumberText writes, so a value exactly on the limit is
// accepted and comes back unchanged.
constexpr double kLimit = 9999999999.99999;

// Too large and too small are treated differently: 1e400 gives the default "2.5", while 1e-400 and
// even 2.2250738585072014e-308 become "0". The value -1.5e-300 is still kept. Digits after the
// fifteenth are rounded away, which turns 1.23456789012345678 into 1.23456789012346.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberField,
    ::testing::Values(NumberCase{"0.5", "0", -kLimit, kLimit, "0.5"},
                      NumberCase{"1e3", "0", -kLimit, kLimit, "1000"},
                      NumberCase{"20000000000", "7", -kLimit, kLimit, "7"},
                      NumberCase{"-12.25", "0", -kLimit, kLimit, "-12.25"},
                      NumberCase{"1.50", "0", -kLimit, kLimit, "1.5"},
                      NumberCase{".5", "0", -kLimit, kLimit, "0.5"},
                      NumberCase{"5.", "0", -kLimit, kLimit, "5"},
                      NumberCase{"1.5e-3", "0", -kLimit, kLimit, "0.0015"},
                      NumberCase{"-0", "0", -kLimit, kLimit, "0"},
                      NumberCase{"0.1", "0", -kLimit, kLimit, "0.1"},
                      NumberCase{"1.23456789012345678", "0", -kLimit, kLimit, "1.23456789012346"},
                      NumberCase{"9999999999.99999", "0", -kLimit, kLimit, "9999999999.99999"},
                      NumberCase{"1e400", "2.5", -kLimit, kLimit, "2.5"},
                      NumberCase{"1e-400", "2.5", -kLimit, kLimit, "0"},
                      NumberCase{"4.9e-324", "2.5", -kLimit, kLimit, "0"},
                      NumberCase{"2.2250738585072014e-308", "2.5", -kLimit, kLimit, "0"},
                      NumberCase{"-1.5e-300", "2.5", -kLimit, kLimit, "-1.5e-300"},
                      NumberCase{"x", "2.5", -kLimit, kLimit, "0"},
                      NumberCase{"x", "2.5", 1, 9, "2.5"}, NumberCase{"", "2.5", 1, 9, "2.5"}));

struct TextCase {
  const char* text;  // definition text after the header
  // A plain int, so that the last row can pass 7, a kind the reader does not know.
  int kind;
  int maxLen;
  const char* expected;  // nullptr: no value
  const char* rest;      // the next field, read as required
};

class TextField : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextField, ReadsTextAndKeepsTheNextFieldInStep) {
  const TextCase& c = GetParam();
  DefinitionExchange ex = Reading(std::string("$T0 ") + c.text);
  // Compares whole FieldValue objects, because Text() is "" for an empty value too and would hide
  // the difference between no value and empty text.
  EXPECT_EQ(HoleParameter(ex, c.kind, c.maxLen, "dflt", 0, 0),
            c.expected ? FieldValue(c.expected) : FieldValue());
  EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0).Text(), c.rest);
}

// A text over the limit is replaced by the default and not shortened: 32 characters pass, 33 give
// "dflt", and "B" follows in both cases. Between quotes, nothing at all gives the default, while
// blanks alone are trimmed to an empty text that counts as a value. A closing quote ends the field
// without a separator, so "def" is the next field after "abc". An optional field or one of unknown
// kind yields no value but still uses up its token.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextField,
    ::testing::Values(
        TextCase{"Kessel1 B", FieldKind::kRequired, 32, "Kessel1", "B"},
        TextCase{"\t\r\n  Kessel1\r\nB", FieldKind::kRequired, 32, "Kessel1", "B"},
        TextCase{"abcdefghijklmnopqrstuvwxyz0123456 B", FieldKind::kRequired, 32, "dflt", "B"},
        TextCase{"abcdefghijklmnopqrstuvwxyz012345 B", FieldKind::kRequired, 32,
                 "abcdefghijklmnopqrstuvwxyz012345", "B"},
        TextCase{"\"Kesselhaus\" B", FieldKind::kQuoted, 28, "Kesselhaus", "B"},
        TextCase{"\"  mit Blanks \" B", FieldKind::kQuoted, 28, "mit Blanks", "B"},
        TextCase{"\"zwei\r\nZeilen\" B", FieldKind::kQuoted, 28, "zwei\r\nZeilen", "B"},
        TextCase{"\"\" B", FieldKind::kQuoted, 28, "dflt", "B"},
        TextCase{"\"   \" B", FieldKind::kQuoted, 28, "", "B"},
        TextCase{"\"abc\"def B", FieldKind::kQuoted, 28, "abc", "def"},
        TextCase{"ohneQuote B", FieldKind::kQuoted, 28, "ohneQuote", "B"},
        TextCase{"\"12345\" B", FieldKind::kQuoted, 4, "dflt", "B"},
        TextCase{"\"offen", FieldKind::kQuoted, 28, "offen", ""},
        TextCase{"\"", FieldKind::kQuoted, 28, "dflt", ""},
        TextCase{"\"ab#cd\" B", FieldKind::kQuoted, 28, "ab", ""},
        TextCase{"", FieldKind::kRequired, 32, "dflt", ""},
        TextCase{"x B", FieldKind::kOptional, 32, nullptr, "B"},
        TextCase{"x B", 7, 32, nullptr, "B"}));

TEST(Reader, EverySeparatorKindIsSkipped) {
  using namespace std::string_literals;
  // The s suffix builds the string with its full length. As a plain literal it would end at the
  // first NUL character, and the test would never see the fields behind it.
  DefinitionExchange ex = Reading("$T0 \t\r\n\0 Kessel1\0\0B"s);
  EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0).Text(), "Kessel1");
  EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0).Text(), "B");
}

// An empty default still counts as text: the result is an empty string and not the empty
// FieldValue.
TEST(Reader, ReturnsTextForEmptyDefaultWithoutDefault) {
  DefinitionExchange ex = Reading("$T0 ");
  FieldValue v = HoleParameter(ex, FieldKind::kQuoted, 28, "", 0, 0);
  ASSERT_TRUE(v.IsText());
  EXPECT_EQ(v.Text(), "");
}

// A missing field is the same whether the text simply stops, closes with "#" or goes on with just
// a line break. Defaults are passed as text and converted to the kind asked for, so "0" arrives as
// the integer 0.
TEST(Reader, HeaderOnlyGivesEveryDefault) {
  for (const char* header : {"$T0 ", "$T0 #", "$T0 \r\n"}) {
    DefinitionExchange ex = Reading(header);
    EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0).Text(), "");
    EXPECT_EQ(HoleParameter(ex, FieldKind::kQuoted, 28, "", 0, 0).Text(), "");
    EXPECT_EQ(HoleParameter(ex, FieldKind::kInteger, 1, "0", 0, 7).Integer(), 0);
    EXPECT_EQ(HoleParameter(ex, FieldKind::kInteger, 5, "1", 0, 32767).Integer(), 1);
    EXPECT_EQ(HoleParameter(ex, FieldKind::kNumber, 12, "100", -1e10, 1e10).Text(), "100");
  }
}

TEST(Reader, MovesPositionBehindTheField) {
  // "abc" fills indexes 6 to 8 and the quoted field 10 to 14. The position goes one past the
  // separator behind each, to 10 and 16. The digit at 17 is the last character, so the position
  // becomes 19, one more than the length of 18, and a further read leaves it there.
  DefinitionExchange ex = Reading("$T0   abc \"q r\"  7");
  HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0);
  EXPECT_EQ(ex.giPosition, 10);
  HoleParameter(ex, FieldKind::kQuoted, 32, "", 0, 0);
  EXPECT_EQ(ex.giPosition, 16);
  HoleParameter(ex, FieldKind::kInteger, 1, "0", 0, 9);
  EXPECT_EQ(ex.giPosition, 19);
  HoleParameter(ex, FieldKind::kInteger, 1, "0", 0, 9);
  EXPECT_EQ(ex.giPosition, 19);
}

TEST(Reader, PositionOutsideTheTextIsSafe) {
  DefinitionExchange ex = Reading("abc def", 0);
  EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0).Text(), "abc");
  // A negative position is treated as the start of the text, while one past the end gives the
  // default and stays as it is.
  ex.giPosition = -5;
  EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0).Text(), "abc");
  ex.giPosition = 500;
  EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "d", 0, 0).Text(), "d");
  EXPECT_EQ(ex.giPosition, 500);
}

TEST(Reader, RejectsTooLongDefinitionText) {
  std::string text = "$T0 Name \"Kommentar\" 3";
  // Blanks fill the text up to exactly the limit. It has no "#", so its whole length counts.
  DefinitionExchange ex = Reading(text + std::string(kMaxDefinitionLength - text.size(), ' '));
  EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0).Text(), "Name");

  // One character more makes the entire text unreadable: even the name near its start gives the
  // default, and the position does not move.
  ex = Reading(text + std::string(kMaxDefinitionLength + 1 - text.size(), ' '));
  EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0).Text(), "");
  EXPECT_EQ(HoleParameter(ex, FieldKind::kInteger, 1, "5", 0, 9).Integer(), 5);
  EXPECT_EQ(ex.giPosition, 4);
}

// The limit counts the definition through its "#": a selection's line break or a rest behind the
// "#" does not make a definition of the longest length unreadable.
TEST(Reader, LimitCountsTheDefinitionThroughItsHash) {
  const std::string head = "$F0 Name \"Kommentar\" \"";
  const std::string definition =
      head + std::string(kMaxDefinitionLength - head.size() - 3, 'x') + "\" #";
  ASSERT_EQ(definition.size(), kMaxDefinitionLength);
  EXPECT_EQ(DefinitionLength(definition + "\r\n"), kMaxDefinitionLength);
  for (const std::string& behind : {std::string("\r\n"), std::string(" Rest der Zeile\r\n")}) {
    DefinitionExchange ex = Reading(definition + behind);
    EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0).Text(), "Name");
    EXPECT_EQ(HoleParameter(ex, FieldKind::kQuoted, 28, "", 0, 0).Text(), "Kommentar");
    EXPECT_EQ(HoleParameter(ex, FieldKind::kQuoted, 98, "d", 0, 0).Text(), "d");  // too long
    // The oversized field was skipped as a whole, so this read meets the "#" and has nothing left
    // to deliver.
    EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "e", 0, 0).Text(), "e");
    // The "#" is the last character within the limit, and the position ends right behind it,
    // whatever follows.
    EXPECT_EQ(ex.giPosition, static_cast<int>(kMaxDefinitionLength));
  }
  // Here the "#" itself lies beyond the limit, so the definition is refused although its name is
  // at the very start.
  DefinitionExchange ex = Reading("$F0 N" + std::string(kMaxDefinitionLength, ' ') + "#\r\n");
  EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0).Text(), "");
}

// The "#" ends the definition: nothing behind it on the same line is read as a field.
TEST(Reader, StopsAtTheEndOfTheDefinition) {
  DefinitionExchange ex = Reading("$T0 Kessel1 \"K\" 3 # Nachbar \"X\" 5 6\r\n");
  EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0).Text(), "Kessel1");
  EXPECT_EQ(HoleParameter(ex, FieldKind::kQuoted, 28, "", 0, 0).Text(), "K");
  EXPECT_EQ(HoleParameter(ex, FieldKind::kInteger, 1, "0", 0, 7).Integer(), 3);
  // The position is now on the "#". The first read from here may step over it, later ones may not
  // go further, hence end + 1 after five reads. "Nachbar" lies directly ahead by then and must
  // still not be taken for a field.
  const int end = ex.giPosition;
  EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0).Text(), "");
  EXPECT_EQ(HoleParameter(ex, FieldKind::kQuoted, 28, "", 0, 0).Text(), "");
  EXPECT_EQ(HoleParameter(ex, FieldKind::kInteger, 1, "0", 0, 7).Integer(), 0);
  EXPECT_EQ(HoleParameter(ex, FieldKind::kNumber, 9, "1.5", 0, 7).Text(), "1.5");
  EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0).Text(), "");
  EXPECT_EQ(ex.giPosition, end + 1);
}

// Quotes do not protect a "#". The comment field ends in front of it, loses its trailing blank,
// and the later fields give their defaults although text follows.
TEST(Reader, HashInsideAQuotedFieldEndsTheDefinition) {
  DefinitionExchange ex = Reading("$F0 Name \"Kommentar # mit Raute\" Formel 5");
  EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0).Text(), "Name");
  EXPECT_EQ(HoleParameter(ex, FieldKind::kQuoted, 28, "", 0, 0).Text(), "Kommentar");
  EXPECT_EQ(HoleParameter(ex, FieldKind::kQuoted, 254, "", 0, 0).Text(), "");
  EXPECT_EQ(HoleParameter(ex, FieldKind::kInteger, 1, "1", 0, 9).Integer(), 1);
}

// The character behind a field is normally a separator to step over. If the "#" were passed in
// that way and then forgotten, "B" would be read as the next field.
TEST(Reader, HashRightBehindAFieldEndsTheDefinition) {
  DefinitionExchange ex = Reading("$T0 A#B");
  EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0).Text(), "A");
  EXPECT_EQ(HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0).Text(), "");
}

// Changes the C++ and the C locale together, since number conversion may depend on either one. The
// facet makes the comma the decimal sign and the point a group sign, the opposite of what the
// definition text uses.
TEST(Reader, NumbersIgnoreTheUserLocale) {
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  // The locale object takes over the facet and deletes it, so it needs no delete here. A locale
  // built this way has no name and leaves the C locale alone, which is why setlocale is called
  // separately below.
  const std::locale oldGlobal = std::locale::global(std::locale(std::locale::classic(), new Comma));
  // Copied into a string because later setlocale calls may overwrite the text behind the returned
  // pointer.
  std::string oldC = std::setlocale(LC_ALL, nullptr);
  // The name of a German locale differs between systems. If none is installed, the test goes on
  // with only the C++ locale changed.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE@euro"}) {
    if (std::setlocale(LC_ALL, name) != nullptr)
      break;
  }
  // A comma does not continue a number: "1,5" gives 1, and its ",5" is dropped with the token, so
  // the third field is still 1.5e3.
  DefinitionExchange ex = Reading("$V2 0.5 1,5 1.5e3");
  const std::string a = HoleParameter(ex, FieldKind::kNumber, 9, "0", -9e9, 9e9).Text();
  const std::string b = HoleParameter(ex, FieldKind::kNumber, 9, "0", -9e9, 9e9).Text();
  const std::string c = HoleParameter(ex, FieldKind::kNumber, 9, "0", -9e9, 9e9).Text();
  const std::string formatted = NumberText(-1234.25);
  // Both locales are restored before the first comparison, so the results are checked and printed
  // under the usual settings.
  std::setlocale(LC_ALL, oldC.c_str());
  std::locale::global(oldGlobal);
  EXPECT_EQ(a, "0.5");
  EXPECT_EQ(b, "1");
  EXPECT_EQ(c, "1500");
  EXPECT_EQ(formatted, "-1234.25");
}

// Fifteen digits hide the binary rounding error: 0.1 + 0.2 would show as 0.30000000000000004 with
// seventeen digits and is written as "0.3". Negative zero loses its sign.
TEST(NumberText, ShortestFormUpToFifteenDigits) {
  EXPECT_EQ(NumberText(0.5), "0.5");
  EXPECT_EQ(NumberText(1), "1");
  EXPECT_EQ(NumberText(-12.25), "-12.25");
  EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");
  EXPECT_EQ(NumberText(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(NumberText(-0.0), "0");
  EXPECT_EQ(NumberText(9999999999.99999), "9999999999.99999");
}

TEST(FieldValue, ConvertsBetweenTextAndNumber) {
  EXPECT_EQ(FieldValue(42).Text(), "42");
  EXPECT_EQ(FieldValue(-7).Text(), "-7");
  // Text is turned into an integer by the reader's rule, with halves going to the even neighbour.
  EXPECT_EQ(FieldValue("2.5").Integer(), 2);
  EXPECT_EQ(FieldValue("x").Integer(), 0);
  EXPECT_EQ(FieldValue().Text(), "");
  EXPECT_TRUE(FieldValue().IsEmpty());
}

// The accepted lines have the mark "$" or ";", a letter in either case, a digit and a blank,
// starting in the first column. The blank is required, and ";; Bemerkung" shows that a semicolon
// alone does not make a header.
TEST(Syntax, HeaderLines) {
  EXPECT_TRUE(StartsDefinition("$T0 Kessel1"));
  EXPECT_TRUE(StartsDefinition(";t0 "));
  EXPECT_FALSE(StartsDefinition(";; Bemerkung"));
  EXPECT_FALSE(StartsDefinition("$T0"));
  EXPECT_FALSE(StartsDefinition(" $T0 "));
  EXPECT_FALSE(StartsDefinition(""));
}

// ---------------------------------------------------------------------------------------------
// Writer

struct WriteCase {
  // FieldValue accepts both text and integers, so a row can pass the number as "20" or as 3.
  FieldValue value;
  int width;
  int kind;
  FieldValue defaultValue;
  const char* formatted;    // layout 0
  const char* singleLine;   // layout 1
  const char* unformatted;  // layout 2
};

class Writer : public ::testing::TestWithParam<WriteCase> {};

TEST_P(Writer, AppendsTheFieldInEachLayout) {
  const WriteCase& c = GetParam();
  const char* expected[] = {c.formatted, c.singleLine, c.unformatted};
  for (int format = 0; format < 3; ++format) {
    DefinitionExchange ex;
    ex.gsDefinition = "$T0 ";
    AddResult r = AddParameter(ex, c.value, c.width, c.kind, c.defaultValue, 1, format);
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(ex.gsDefinition, std::string("$T0 ") + expected[format]) << "layout " << format;
  }
}

// The formatted layout pads to the width and adds one separator: "Kessel1" with width 10 takes 11
// characters. For quoted fields the padding goes behind the closing quote, and the quotes do not
// count towards the width. Text is cut to the width, numbers are not. A blank integer or number is
// replaced by its default, whereas a blank quoted field stays "". The line break field adds CR LF
// and 23 blanks, except in the single-line layout, where it writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Writer,
    ::testing::Values(
        WriteCase{"Kessel1", 10, FieldKind::kRequired, "", "Kessel1    ", "Kessel1 ", "Kessel1 "},
        WriteCase{"  a  ", 4, FieldKind::kRequired, "", "  a  ", "a ", "a "},
        WriteCase{"Abcdefgh", 4, FieldKind::kRequired, "", "Abcd ", "Abcd ", "Abcd "},
        WriteCase{"Haus", 6, FieldKind::kQuoted, "x", "\"Haus\"   ", "\"Haus\" ", "\"Haus\" "},
        WriteCase{"", 3, FieldKind::kQuoted, "x", "\"\"    ", "\"\" ", "\"\" "},
        WriteCase{"Kesselhaus", 4, FieldKind::kQuoted, "", "\"Kess\" ", "\"Kess\" ", "\"Kess\" "},
        WriteCase{"20", 5, FieldKind::kInteger, 1, "20    ", "20 ", "20 "},
        WriteCase{"", 5, FieldKind::kInteger, 1, "1     ", "1 ", "1 "},
        WriteCase{"   ", 2, FieldKind::kInteger, "7", "7  ", "7 ", "7 "},
        WriteCase{3, 1, FieldKind::kInteger, 0, "3 ", "3 ", "3 "},
        WriteCase{"1500000000", 8, FieldKind::kInteger, 0, "1500000000 ", "1500000000 ",
                  "1500000000 "},
        WriteCase{"12345", 5, FieldKind::kInteger, 0, "12345 ", "12345 ", "12345 "},
        WriteCase{"-1.2345e-7", 6, FieldKind::kNumber, "0", "-1.2345e-7 ", "-1.2345e-7 ",
                  "-1.2345e-7 "},
        WriteCase{"", 4, FieldKind::kNumber, "123456", "123456 ", "123456 ", "123456 "},
        WriteCase{"0.5", 6, FieldKind::kNumber, "0", "0.5    ", "0.5 ", "0.5 "},
        WriteCase{"", 3, FieldKind::kOptional, "ABCDE", "ABC ", "ABC ", "ABC "},
        WriteCase{"\r\n", kLineBreakWidth, FieldKind::kOptional, "", "\r\n                       ",
                  "", "\r\n                       "},
        WriteCase{"x", 3, 9, "y", "", " ", " "}));

struct QuotedTextCase {
  const char* what;
  std::string value;
  std::string written;  // between the quotes
};

class QuotedLineBreaks : public ::testing::TestWithParam<QuotedTextCase> {};

// A quoted field written with line breaks holds no empty line and no line that begins like a
// header, reads back as written and is written the same again.
TEST_P(QuotedLineBreaks, WriteNoEmptyLineAndNoHeaderLine) {
  const QuotedTextCase& c = GetParam();
  EXPECT_EQ(QuotedFieldText(c.value), c.written);
  for (int format = 0; format < 3; ++format) {
    DefinitionExchange ex;
    ex.gsDefinition = "$F0 ";
    ASSERT_EQ(AddParameter(ex, c.value, 98, FieldKind::kQuoted, "", 3, format).error, 0);
    // Checks only the beginning, because the formatted layout has padding behind the closing
    // quote.
    EXPECT_TRUE(ex.gsDefinition.starts_with("$F0 \"" + c.written + "\"")) << format;
    ex.gsDefinition += "#\r\n";
    EXPECT_EQ(ex.gsDefinition.find("\n\r\n"), std::string::npos);
    EXPECT_EQ(ex.gsDefinition.find("\n\n"), std::string::npos);
    EXPECT_EQ(ex.gsDefinition.find("\n$"), std::string::npos);
    EXPECT_EQ(ex.gsDefinition.find("\n;"), std::string::npos);
    ex.giPosition = 4;
    // The reader trims blanks at the ends of a quoted field but not line breaks, so the row with
    // breaks at both ends comes back complete.
    const std::string read = HoleParameter(ex, FieldKind::kQuoted, 98, "", 0, 0).Text();
    EXPECT_EQ(read, c.written) << format;
    DefinitionExchange again;
    again.gsDefinition = "$F0 ";
    ASSERT_EQ(AddParameter(again, read, 98, FieldKind::kQuoted, "", 3, format).error, 0);
    EXPECT_EQ(again.gsDefinition + "#\r\n", ex.gsDefinition) << format;
  }
}

// An empty line or a line starting like a header would break up the definition when it is searched
// for in a document. Runs of breaks therefore shrink to one CR LF, and a "$" or ";" right after a
// break gets a blank in front. At the very start of the text neither needs one, since the opening
// quote comes before it on the line.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuotedLineBreaks,
    ::testing::Values(
        QuotedTextCase{"single line breaks stay", "a:=1\r\nb:=2", "a:=1\r\nb:=2"},
        QuotedTextCase{"an empty line goes", "a:=1\r\n\r\nb:=2", "a:=1\r\nb:=2"},
        QuotedTextCase{"breaks of every kind become one CR LF", "a\n\n\r\r\nb\rc\nd",
                       "a\r\nb\r\nc\r\nd"},
        QuotedTextCase{"a line beginning with dollar gets a blank", "A\r\n$T0 X", "A\r\n $T0 X"},
        QuotedTextCase{"a line beginning with semicolon gets a blank", "x\r\n\r\n;kommentar",
                       "x\r\n ;kommentar"},
        QuotedTextCase{"dollar and semicolon inside a line stay", "$a;b\r\n c$", "$a;b\r\n c$"},
        QuotedTextCase{"a blank line is no empty line", "a\r\n  \r\nb", "a\r\n  \r\nb"},
        QuotedTextCase{"breaks at both ends", "\r\n\r\nmitte\r\n", "\r\nmitte\r\n"}),
    [](const ::testing::TestParamInfo<QuotedTextCase>& param) {
      // GoogleTest allows only letters, digits and underscores in test names, while these
      // descriptions contain blanks.
      std::string name = param.param.what;
      for (char& ch : name)
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

// The width cuts the text as written, so a cut never gives a field longer than the reader takes.
TEST(Writer, QuotedLineBreaksAreCutToTheWidth) {
  DefinitionExchange ex;
  // The text is first written as "ab", CR LF, "cd", which is six characters. A width of 5 then
  // drops the "d", whereas cutting the original first would have kept a different part.
  ASSERT_EQ(AddParameter(ex, "ab\n\ncd", 5, FieldKind::kQuoted, "", 3, 1).error, 0);
  EXPECT_EQ(ex.gsDefinition, "\"ab\r\nc\" ");
  ex.gsDefinition.clear();
  // The cut can fall inside a line break: from "abcd", CR LF, " $e" the first five characters
  // leave a single CR at the end.
  ASSERT_EQ(AddParameter(ex, "abcd\n$e", 5, FieldKind::kQuoted, "", 3, 1).error, 0);
  EXPECT_EQ(ex.gsDefinition, "\"abcd\r\" ");
}

TEST(Writer, BlankRequiredFieldReportsItsIndexAndAppendsNothing) {
  for (const char* blank : {"", "   "}) {
    DefinitionExchange ex;
    ex.gsDefinition = "$T0 ";
    AddResult r = AddParameter(ex, blank, 32, FieldKind::kRequired, "Vorgabe", 8, 0);
    // The error is 10000 plus the index passed in, here 8, which tells the caller which field is
    // blank. The default "Vorgabe" does not stand in for a required value, and the text so far
    // stays as it was.
    EXPECT_EQ(r.error, 10008);
    EXPECT_EQ(ex.gsDefinition, "$T0 ");
  }
}

// The result reports the width really used: 0 becomes 4 for "Wert" and for 1234, while a given
// width of 3 stays 3 and pads "x".
TEST(Writer, WidthZeroBecomesTheValueLength) {
  DefinitionExchange ex;
  AddResult r = AddParameter(ex, "Wert", 0, FieldKind::kRequired, "", 1, 0);
  EXPECT_EQ(r.width, 4);
  EXPECT_EQ(ex.gsDefinition, "Wert ");
  r = AddParameter(ex, 1234, 0, FieldKind::kInteger, 0, 1, 0);
  EXPECT_EQ(r.width, 4);
  r = AddParameter(ex, "x", 3, FieldKind::kRequired, "", 1, 0);
  EXPECT_EQ(r.width, 3);
  EXPECT_EQ(ex.gsDefinition, "Wert 1234 x   ");
}

// A value read from a hand-edited definition and written back keeps its value even when it is
// longer than the field's width.
TEST(Writer, NeverCutsIntegerOrNumberFields) {
  // Read as an integer, 1.5e9 becomes the ten digits 1500000000, more than its width of 8. The
  // second number has twelve characters for a width of 6. Cutting either one would silently change
  // the value.
  DefinitionExchange ex = Reading("$V1 1.5e9 12345.678901 #");
  const FieldValue whole = HoleParameter(ex, FieldKind::kInteger, 8, "0", 0, 2147483647);
  const FieldValue number = HoleParameter(ex, FieldKind::kNumber, 6, "0", -1e10, 1e10);
  ASSERT_EQ(whole.Integer(), 1500000000);
  ASSERT_EQ(number.Text(), "12345.678901");

  for (int format = 0; format < 3; ++format) {
    DefinitionExchange out;
    out.gsDefinition = "$V1 ";
    ASSERT_EQ(AddParameter(out, whole.Text(), 8, FieldKind::kInteger, 0, 1, format).error, 0);
    ASSERT_EQ(AddParameter(out, number, 6, FieldKind::kNumber, 0, 2, format).error, 0);
    out.gsDefinition += "#\r\n";
    out.giPosition = 4;
    EXPECT_EQ(HoleParameter(out, FieldKind::kInteger, 8, "0", 0, 2147483647).Integer(), 1500000000);
    EXPECT_EQ(HoleParameter(out, FieldKind::kNumber, 6, "0", -1e10, 1e10).Text(), "12345.678901");
  }
}

// ---------------------------------------------------------------------------------------------
// A standard structure written in each layout and read back.

struct Kessel {
  std::string name = "Kessel1";
  std::string kommentar = "Kesselhaus";
  std::int32_t schnittstelle = 3;
  std::string adresse = "A100";
  std::int32_t anzahl = 20;
  std::int32_t attribut = 2;
  std::int32_t abtastzyklus = 1;
};

// Writes the fields in the fixed order that ReadKessel expects. It uses EXPECT and not ASSERT
// because a fatal assertion needs a function that returns void.
std::string WriteKessel(const Kessel& k, int format) {
  DefinitionExchange ex;
  ex.gsDefinition = "$T0 ";
  EXPECT_EQ(AddParameter(ex, k.name, 32, FieldKind::kRequired, "", 1, format).error, 0);
  EXPECT_EQ(AddParameter(ex, k.kommentar, 28, FieldKind::kQuoted, "", 2, format).error, 0);
  EXPECT_EQ(AddParameter(ex, k.schnittstelle, 1, FieldKind::kInteger, 0, 3, format).error, 0);
  EXPECT_EQ(AddParameter(ex, k.adresse, 98, FieldKind::kQuoted, "", 4, format).error, 0);
  // This is layout, not data: it has no counterpart in ReadKessel, because the reader skips the CR
  // LF and the blanks like any other separators.
  EXPECT_EQ(
      AddParameter(ex, kLineBreakText, kLineBreakWidth, FieldKind::kOptional, "", 0, format).error,
      0);
  EXPECT_EQ(AddParameter(ex, k.anzahl, 5, FieldKind::kInteger, 1, 5, format).error, 0);
  EXPECT_EQ(AddParameter(ex, k.attribut, 1, FieldKind::kInteger, 2, 6, format).error, 0);
  EXPECT_EQ(AddParameter(ex, k.abtastzyklus, 3, FieldKind::kInteger, 1, 7, format).error, 0);
  // AddParameter appends only fields, so the caller has to close the definition and its line.
  ex.gsDefinition += "#\r\n";
  return ex.gsDefinition;
}

// Assigns the fields one statement at a time, since each call moves the shared position. The
// length limits match the widths in WriteKessel, so nothing the writer produced is refused as too
// long.
Kessel ReadKessel(const std::string& text) {
  DefinitionExchange ex = Reading(text);
  Kessel k;
  k.name = HoleParameter(ex, FieldKind::kRequired, 32, "", 0, 0).Text();
  k.kommentar = HoleParameter(ex, FieldKind::kQuoted, 28, "", 0, 0).Text();
  k.schnittstelle = HoleParameter(ex, FieldKind::kInteger, 1, "0", 0, 7).Integer();
  k.adresse = HoleParameter(ex, FieldKind::kQuoted, 98, "", 0, 0).Text();
  k.anzahl = HoleParameter(ex, FieldKind::kInteger, 5, "1", 0, 32767).Integer();
  k.attribut = HoleParameter(ex, FieldKind::kInteger, 1, "2", 0, 3).Integer();
  k.abtastzyklus = HoleParameter(ex, FieldKind::kInteger, 3, "1", 0, 999).Integer();
  return k;
}

std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

TEST(Golden, StandardStructureInTheThreeLayouts) {
  // The gaps follow from width minus text plus one separator: 32 - 7 + 1 = 26 behind the name, 28
  // - 10 + 1 = 19 behind the comment and 98 - 4 + 1 = 95 behind the address.
  const std::string formatted = "$T0 Kessel1" + Blanks(26) + "\"Kesselhaus\"" + Blanks(19) +
                                "3 \"A100\"" + Blanks(95) + "\r\n" + Blanks(23) + "20" + Blanks(4) +
                                "2 1   #\r\n";
  const std::string singleLine = "$T0 Kessel1 \"Kesselhaus\" 3 \"A100\" 20 2 1 #\r\n";
  // Differs from the single line only in the line break field. The blank in front of CR LF is the
  // separator of the address.
  const std::string unformatted =
      "$T0 Kessel1 \"Kesselhaus\" 3 \"A100\" \r\n" + Blanks(23) + "20 2 1 #\r\n";
  const std::vector<std::string> expected = {formatted, singleLine, unformatted};

  for (int format = 0; format < 3; ++format) {
    const std::string text = WriteKessel(Kessel{}, format);
    EXPECT_EQ(text, expected[format]) << "layout " << format;
    // The layout must not matter to the reader, so each of the three texts has to give back the
    // same structure.
    const Kessel back = ReadKessel(text);
    EXPECT_EQ(back.name, "Kessel1");
    EXPECT_EQ(back.kommentar, "Kesselhaus");
    EXPECT_EQ(back.schnittstelle, 3);
    EXPECT_EQ(back.adresse, "A100");
    EXPECT_EQ(back.anzahl, 20);
    EXPECT_EQ(back.attribut, 2);
    EXPECT_EQ(back.abtastzyklus, 1);
  }
  // Columns of the formatted layout.
  EXPECT_EQ(formatted.find("\"Kesselhaus\""), 37u);  // column 38
  EXPECT_EQ(formatted.find("3 \"A100\""), 68u);      // column 69
  // Later searches start at the second line, and subtracting its offset turns the results into
  // columns within that line.
  const std::size_t line2 = formatted.find("\r\n") + 2;
  EXPECT_EQ(formatted.find("20", line2) - line2, 23u);  // column 24
  EXPECT_EQ(formatted.find('#', line2) - line2, 35u);   // column 36
  // 42 characters of text plus the CR LF.
  EXPECT_EQ(singleLine.size(), 42u + 2u);
}

// A bare header stands for an object that has no fields yet. The values must be the reader's
// defaults, for instance 1 for anzahl and not the 20 set in Kessel.
TEST(Golden, NewObjectReadsEveryDefault) {
  const Kessel k = ReadKessel("$T0 ");
  EXPECT_EQ(k.name, "");
  EXPECT_EQ(k.kommentar, "");
  EXPECT_EQ(k.schnittstelle, 0);
  EXPECT_EQ(k.adresse, "");
  EXPECT_EQ(k.anzahl, 1);
  EXPECT_EQ(k.attribut, 2);
  EXPECT_EQ(k.abtastzyklus, 1);
}

}  // namespace
}  // namespace ve::definitions
