#include "components/dbc/document_compiler.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "compiler_fixture.h"
#include "components/dbc/object_fields.h"
#include "definitions/definition_syntax.h"
#include "definitions/type_table.h"

namespace ve::components {
namespace {

using platform::CompileCode;
using test::EventRecorder;
using test::ReportedError;

constexpr std::int32_t E = platform::kCompileError;
constexpr std::int32_t W = platform::kCompileWarning;

struct Case {
  const char* what;
  std::string document;
  std::vector<ReportedError> expected;
};

class DiagnosticsTest : public testing::TestWithParam<Case> {};

TEST_P(DiagnosticsTest, ReportsWhatTheDocumentHolds) {
  EventRecorder recorder;
  platform::DatabaseCompiler::Events events;
  recorder.Attach(events);
  const CompileOutcome outcome = CompileDocument(GetParam().document, events);
  EXPECT_EQ(recorder.errors, GetParam().expected);
  int errors = 0;
  int warnings = 0;
  for (const ReportedError& e : GetParam().expected)
    (e.kind == E ? errors : warnings)++;
  EXPECT_EQ(outcome.errors, errors);
  EXPECT_EQ(outcome.warnings, warnings);
}

const std::string kLongName(33, 'N');
const std::string kContinued = "\r\n" + std::string(23, ' ');

INSTANTIATE_TEST_SUITE_P(
    Codes, DiagnosticsTest,
    testing::Values(
        Case{"clean formula", "$F0 Alpha \"Kessel\" \"x+1\" #\r\n", {}},
        Case{"type code in lower case", "$f0 Alpha \"\" \"x\" #\r\n", {}},
        Case{"unknown type", "$X9 Foo \"c\" #\r\n", {{E, "Foo", CompileCode::kUnknownType, 0, 0}}},
        Case{"name defined twice, letter case ignored",
             "$F0 Alpha #\r\n\r\n$I2 ALPHA \"\" T1 #\r\n",
             {{E, "ALPHA", CompileCode::kDuplicateName, 2, 1}}},
        Case{"header with no # before the empty line",
             "$F0 Alpha \"c\"\r\n\r\n$F0 Beta #\r\n",
             {{E, "Alpha", CompileCode::kMalformedDefinition, 0, 3}}},
        Case{"header with no # before the next header",
             "$F0 Alpha\r\n$F0 Beta #\r\n",
             {{E, "Alpha", CompileCode::kMalformedDefinition, 0, 2}}},
        Case{"header with no # at the end of the text",
             "$F0 A",
             {{E, "A", CompileCode::kMalformedDefinition, 0, 2}}},
        Case{"active line without the blank of a header",
             "text\r\n$F0Alpha #\r\n",
             {{E, "", CompileCode::kMalformedDefinition, 1, 0}}},
        Case{"name longer than its width",
             "$F0 " + kLongName + " #\r\n",
             {{E, kLongName, CompileCode::kEntryTooLong, 0, 1}}},
        Case{"too many entries",
             "$F0 A \"c\" \"f\" extra more #\r\n",
             {{E, "A", CompileCode::kTooManyEntries, 0, 4}}},
        Case{"comment cut to its width",
             "$F0 A \"" + std::string(29, 'k') + "\" #\r\n",
             {{W, "A", CompileCode::kTextCut, 0, 2}}},
        Case{"quantity out of range on the second line",
             "$T0 K \"c\" 3 \"A1\"" + kContinued + "40000 2 1 #\r\n",
             {{W, "K", CompileCode::kValueOutOfRange, 1, 5}}},
        Case{"interface out of range",
             "$E0 A \"c\" 9 \"a\" #\r\n",
             {{W, "A", CompileCode::kValueOutOfRange, 0, 3}}},
        Case{"reserved entry of E0 holding a number other than 0",
             "$E0 A \"c\" 0 \"a\" 0 5 #\r\n",
             {}},
        Case{"reserved entry of E2 holding a word", "$E2 A \"\" 0 \"a\" 1 1 x 2 1 #\r\n", {}},
        Case{"reserved entry of E3 holding a decimal", "$E3 A \"\" 0 \"a\" 1 1 1.5 2 1 #\r\n", {}},
        Case{"reserved entry of E9 out of any range",
             "$E9 A \"\" 0 \"a\" 1 1 99999999999 2 1 #\r\n",
             {}},
        Case{"reserved entry of E6 holding signs", "$E6 A \"\" 0 \"a\" 1 ?& 2 1 #\r\n", {}},
        Case{"conversion beyond its range",
             "$V2 A \"c\" S 0 1 1 1e11 #\r\n",
             {{W, "A", CompileCode::kValueOutOfRange, 0, 7}}},
        Case{"integer entry that is no number",
             "$T0 K \"c\" x #\r\n",
             {{E, "K", CompileCode::kMalformedDefinition, 0, 3}}},
        Case{"missing required entry",
             "$V0 A \"c\" #\r\n",
             {{E, "A", CompileCode::kMalformedDefinition, 0, 3}}},
        Case{"quote not closed before #",
             "$F0 A \"open #\r\n",
             {{E, "A", CompileCode::kMalformedDefinition, 0, 2}}},
        Case{"inactive definitions are not compiled",
             ";X9 Foo\r\n;F0 A extra extra extra #\r\n;F0 A #\r\n$F0 A #\r\n",
             {}},
        Case{"other lines are passed over",
             "Kommentarzeile\r\n; Bemerkung\r\n$F0 A #  rest\r\n",
             {}},
        Case{"several problems in one document",
             "$F0 A #\r\n$F0 A #\r\n\r\n$Q1 B #\r\n$T0 C \"c\" 0 \"\"" + kContinued + "1 7 1 #\r\n",
             {{E, "A", CompileCode::kDuplicateName, 1, 1},
              {E, "B", CompileCode::kUnknownType, 3, 0},
              {W, "C", CompileCode::kValueOutOfRange, 5, 6}}}),
    [](const testing::TestParamInfo<Case>& param) {
      std::string name;
      for (const char* c = param.param.what; *c != 0; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

TEST(DocumentCompilerTest, EveryTypeOfTheTableHasItsFields) {
  for (const definitions::TypeEntry& entry : definitions::TypeEntries()) {
    const ObjectSpec* spec = FindObjectSpec(entry.code);
    ASSERT_NE(spec, nullptr) << entry.code;
    ASSERT_GE(spec->fields.size(), 2u);
    EXPECT_EQ(spec->fields[0].column, "Name");
    EXPECT_EQ(spec->fields[1].column, "Kommentar");
  }
  EXPECT_EQ(ObjectSpecs().size(), definitions::TypeEntries().size());
}

// The compiler reads each field as the object's dialog does: a few fields that differ between
// types, as the dialogs' tables give them.
TEST(DocumentCompilerTest, FieldsAreReadAsTheDialogsReadThem) {
  struct Expected {
    const char* code;
    std::size_t field;
    std::string_view column;
    int kind;
    int width;
    double min, max;
    const char* defaultValue;
  };
  using definitions::FieldKind;
  for (const Expected& e : std::vector<Expected>{
           {"T0", 2, "Schnittstelle", FieldKind::kInteger, 1, 0, 7, "0"},
           {"T2", 7, "Bildname", FieldKind::kRequired, 40, 0, 0, ""},
           {"T5", 19, "Adresse15", FieldKind::kQuoted, 98, 0, 0, ""},
           {"V5", 4, "Anzahl", FieldKind::kInteger, 4, 1, 1, "1"},
           {"E5", 4, "Anzahl", FieldKind::kInteger, 5, 1, 32767, "1"},
           {"E1", 4, "Anzahl", FieldKind::kInteger, 5, 0, 32767, "1"},
           {"E0", 5, "", FieldKind::kInteger, 1, 0, 0, "0"},
           {"V6", 4, "Laenge", FieldKind::kInteger, 2, 0, 49, "1"},
           {"V9", 6, "Umrechnung", FieldKind::kNumber, 8, -9999999999.99999, 9999999999.99999, "1"},
           {"I2", 3, "Sprungweite", FieldKind::kInteger, 5, 0, 32767, "1"},
           {"O5", 5, "Steuerdatei", FieldKind::kRequired, 12, 0, 0, ""},
           {"O5", 7, "", FieldKind::kInteger, 2, 0, 31, "0"},
           {"O5", 14, "", FieldKind::kInteger, 1, 0, 1, "0"},
       }) {
    const ObjectSpec* spec = FindObjectSpec(e.code);
    ASSERT_NE(spec, nullptr) << e.code;
    ASSERT_LT(e.field, spec->fields.size()) << e.code;
    const FieldSpec& f = spec->fields[e.field];
    EXPECT_EQ(f.column, e.column) << e.code << " " << e.field;
    EXPECT_EQ(f.kind, e.kind) << e.code << " " << e.field;
    EXPECT_EQ(f.width, e.width) << e.code << " " << e.field;
    EXPECT_EQ(f.min, e.min) << e.code << " " << e.field;
    EXPECT_EQ(f.max, e.max) << e.code << " " << e.field;
    EXPECT_EQ(f.defaultValue, e.defaultValue) << e.code << " " << e.field;
  }
}

TEST(DocumentCompilerTest, ReadyCountsByKindAndProgressRisesToHundred) {
  std::string document;
  for (const char* line :
       {"$T0 S1 \"\" 0 \"A\" 1 2 1 #", "$T2 S2 \"\" 0 \"A\" 1 2 1 Bild #", "$V0 V1 \"\" S1 0 0 1 #",
        "$E1 V2 \"\" 0 \"A\" 1 1 0 2 1 #", "$F0 F1 \"\" \"x\" #", "$I0 F2 \"\" \"a\" \"b\" \"c\" #",
        "$I2 J1 \"\" T 1 #", "$V7 K1 \"\" A B T #", ";T0 Off #"}) {
    document += std::string(line) + "\r\nfiller line to give progress some room\r\n";
  }
  EventRecorder recorder;
  platform::DatabaseCompiler::Events events;
  recorder.Attach(events);
  const CompileOutcome outcome = CompileDocument(document, events);
  EXPECT_TRUE(recorder.errors.empty());
  EXPECT_EQ(outcome.counts.objects, 8);
  EXPECT_EQ(outcome.counts.structures, 2);
  EXPECT_EQ(outcome.counts.variables, 2);
  EXPECT_EQ(outcome.counts.formulas, 2);
  EXPECT_EQ(outcome.counts.alarms, 0);
  EXPECT_EQ(outcome.counts.trends, 0);
  EXPECT_EQ(outcome.objects.size(), 4u);  // structures and variables only

  ASSERT_GE(recorder.progress.size(), 3u);
  EXPECT_EQ(recorder.progress.front(), 0);
  EXPECT_EQ(recorder.progress.back(), 100);
  for (std::size_t k = 1; k < recorder.progress.size(); ++k)
    EXPECT_GT(recorder.progress[k], recorder.progress[k - 1]);
}

TEST(DocumentCompilerTest, NoObjectsAreKeptOnceAnErrorIsFound) {
  platform::DatabaseCompiler::Events events;
  const CompileOutcome outcome =
      CompileDocument("$T0 S1 \"\" 0 \"A\" 1 2 1 #\r\n$X1 Bad #\r\n$T0 S2 #\r\n", events);
  EXPECT_EQ(outcome.errors, 1);
  EXPECT_TRUE(outcome.objects.empty());
}

// What the dialogs write reads back without a complaint in every layout.
class WrittenLayoutTest : public testing::TestWithParam<int> {};

TEST_P(WrittenLayoutTest, StandardStructureOfTheWriterCompilesClean) {
  using definitions::FieldKind;
  definitions::DefinitionExchange exchange;
  exchange.gsDefinition = "$T0 ";
  const int format = GetParam();
  auto add = [&](definitions::FieldValue value, int width, int kind, const char* fallback) {
    EXPECT_EQ(definitions::AddParameter(exchange, value, width, kind, fallback, 1, format).error,
              0);
  };
  add("Kessel1", 32, FieldKind::kRequired, "");
  add("Kesselhaus", 28, FieldKind::kQuoted, "");
  add("3", 1, FieldKind::kInteger, "0");
  add("A100", 98, FieldKind::kQuoted, "");
  add(std::string(definitions::kLineBreakText), definitions::kLineBreakWidth, FieldKind::kOptional,
      "");
  add("20", 5, FieldKind::kInteger, "1");
  add("2", 1, FieldKind::kInteger, "2");
  add("1", 3, FieldKind::kInteger, "1");
  exchange.gsDefinition += "#\r\n";

  EventRecorder recorder;
  platform::DatabaseCompiler::Events events;
  recorder.Attach(events);
  const CompileOutcome outcome = CompileDocument(exchange.gsDefinition, events);
  EXPECT_TRUE(recorder.errors.empty());
  ASSERT_EQ(outcome.objects.size(), 1u);
  const std::vector<StoredValue> expected{
      std::string("Kessel1"), std::string("Kesselhaus"), 3, std::string("A100"), 20, 2, 1};
  EXPECT_EQ(outcome.objects[0].values, expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, WrittenLayoutTest, testing::Values(0, 1, 2));

TEST(DocumentCompilerTest, NumberTextsAsDefinitionsWriteThem) {
  for (const char* good : {"0", "-12.25", "+3", ".5", "5.", "1e3", "1D-2", "&HFF", "&o17"})
    EXPECT_TRUE(IsNumberText(good)) << good;
  for (const char* bad : {"", "-", ".", "12abc", "1e", "&H", "&O8", "&X1", "abc", "1.2.3"})
    EXPECT_FALSE(IsNumberText(bad)) << bad;
}

}  // namespace
}  // namespace ve::components
