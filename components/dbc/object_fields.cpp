#include "components/dbc/object_fields.h"

#include <array>

#include "definitions/definition_syntax.h"

namespace ve::components {
namespace {

using definitions::FieldKind;

constexpr double kNumberLimit = 9999999999.99999;

constexpr FieldSpec Required(std::string_view column, int width) {
  return {column, FieldKind::kRequired, width};
}
constexpr FieldSpec Quoted(std::string_view column, int width) {
  return {column, FieldKind::kQuoted, width};
}
constexpr FieldSpec Integer(std::string_view column, int width, double min, double max,
                            std::string_view defaultValue) {
  return {column, FieldKind::kInteger, width, min, max, defaultValue};
}
constexpr FieldSpec Number(std::string_view column) {
  return {column, FieldKind::kNumber, 8, -kNumberLimit, kNumberLimit, "1"};
}

// Shared fields.
constexpr FieldSpec kName = Required("Name", 32);
constexpr FieldSpec kComment = Quoted("Kommentar", 28);
constexpr FieldSpec kInterface = Integer("Schnittstelle", 1, 0, 7, "0");
constexpr FieldSpec kAddress = Quoted("Adresse", 98);
constexpr FieldSpec kQuantity = Integer("Anzahl", 5, 0, 32767, "1");
constexpr FieldSpec kAttribute = Integer("Attribut", 1, 0, 3, "2");
constexpr FieldSpec kScanCycle = Integer("Abtastzyklus", 3, 0, 999, "1");
constexpr FieldSpec kTrigger = Required("Trigger", 32);
constexpr FieldSpec kStructure = Required("Struktur", 32);
constexpr FieldSpec kDataOffset = Integer("Datenoffset", 5, 0, 32767, "0");
constexpr FieldSpec kBitNumber = Integer("Bitnummer", 2, 0, 15, "0");
constexpr FieldSpec kConversion = Number("Umrechnung");
constexpr FieldSpec kImage = Integer("Abbild", 1, 0, 4, "0");
constexpr FieldSpec kMode = Integer("Modus", 1, 0, 2, "0");
constexpr FieldSpec kLengthInWords = Integer("Laenge", 2, 0, 49, "1");
constexpr FieldSpec kReserved = Integer({}, 1, 0, 0, "0");
constexpr FieldSpec kFormulaText = Quoted("Formel", 98);
constexpr FieldSpec kRecipeTrigger = Quoted({}, 32);

constexpr std::array kStandard{kName,     kComment,   kInterface, kAddress,
                               kQuantity, kAttribute, kScanCycle};
constexpr std::array kScreen{kName,     kComment,   kInterface, kAddress,
                             kQuantity, kAttribute, kScanCycle, Required("Bildname", 40)};
constexpr std::array kScan{kName, kComment, kInterface, kAddress, kQuantity, kAttribute, kTrigger};
constexpr std::array kRecipeStructure{kName,    kComment,  kInterface,
                                      kAddress, kQuantity, Quoted("Kopierstruktur", 32)};
constexpr std::array kMultiplex{
    kName,
    kComment,
    kInterface,
    Required("Datenquelle", 32),
    Quoted("Adresse", 98),
    Quoted("Adresse1", 98),
    Quoted("Adresse2", 98),
    Quoted("Adresse3", 98),
    Quoted("Adresse4", 98),
    Quoted("Adresse5", 98),
    Quoted("Adresse6", 98),
    Quoted("Adresse7", 98),
    Quoted("Adresse8", 98),
    Quoted("Adresse9", 98),
    Quoted("Adresse10", 98),
    Quoted("Adresse11", 98),
    Quoted("Adresse12", 98),
    Quoted("Adresse13", 98),
    Quoted("Adresse14", 98),
    Quoted("Adresse15", 98),
    kQuantity,
    kAttribute,
    kScanCycle,
    kTrigger,
};
constexpr std::array kLinkStructure{kName, kComment, Required("Quellstruktur", 32),
                                    Required("Zielstruktur", 32), kTrigger};
constexpr std::array kLinkObject{kName, kComment, Required("Quellobjekt", 32),
                                 Required("Zielobjekt", 32), kTrigger};

constexpr std::array kVarDigital{kName, kComment, kStructure, kDataOffset, kBitNumber, kScanCycle};
constexpr std::array kVarWord{kName,     kComment,   kStructure,  kDataOffset,
                              kQuantity, kScanCycle, kConversion, kImage};
constexpr std::array kVarLong{kName,     kComment,   kStructure, kDataOffset,
                              kQuantity, kScanCycle, kConversion};
constexpr std::array kVarBcd{
    kName, kComment, kStructure, kDataOffset, Integer("Anzahl", 4, 1, 1, "1"), kScanCycle, kMode};
constexpr std::array kVarText{kName, kComment, kStructure, kDataOffset, kLengthInWords, kScanCycle};

constexpr std::array kExtDigital{kName,      kComment,  kInterface, kAddress,
                                 kBitNumber, kReserved, kAttribute, kScanCycle};
constexpr std::array kExtWord{kName,       kComment, kInterface, kAddress,  kQuantity,
                              kConversion, kImage,   kAttribute, kScanCycle};
constexpr std::array kExtLong{kName,       kComment,  kInterface, kAddress,  kQuantity,
                              kConversion, kReserved, kAttribute, kScanCycle};
constexpr std::array kExtBcd{
    kName,       kComment, kInterface, kAddress,  Integer("Anzahl", 5, 1, 32767, "1"),
    kConversion, kMode,    kAttribute, kScanCycle};
constexpr std::array kExtText{kName,          kComment,  kInterface, kAddress,
                              kLengthInWords, kReserved, kAttribute, kScanCycle};

constexpr std::array kFormula{kName, kComment, kFormulaText};
constexpr std::array kCondition{kName, kComment, Quoted("IF", 98), Quoted("THEN", 98),
                                Quoted("ELSE", 98)};
constexpr std::array kJump{kName, kComment, kTrigger, Integer("Sprungweite", 5, 0, 32767, "1")};
constexpr std::array kRecipe{kName,
                             kComment,
                             Required("Rezeptname", 32),
                             Quoted("Beschreibung", 32),
                             Required("Dateikennung", 2),
                             Required("Steuerdatei", 12),
                             kRecipeTrigger,
                             Integer({}, 2, 0, 31, "0"),
                             kRecipeTrigger,
                             Integer({}, 2, 0, 31, "0"),
                             kRecipeTrigger,
                             Integer({}, 2, 0, 31, "0"),
                             kRecipeTrigger,
                             Integer({}, 2, 0, 31, "0"),
                             Integer({}, 1, 0, 1, "0")};

using C = ObjectCategory;
constexpr std::array<ObjectSpec, 27> kSpecs{{
    {"T0", C::kStructure, kStandard},
    {"T2", C::kStructure, kScreen},
    {"T5", C::kStructure, kMultiplex},
    {"T4", C::kStructure, kScan},
    {"T1", C::kStructure, kRecipeStructure},
    {"V0", C::kVariable, kVarDigital},
    {"V1", C::kVariable, kVarWord},
    {"V3", C::kVariable, kVarLong},
    {"V2", C::kVariable, kVarLong},
    {"V5", C::kVariable, kVarBcd},
    {"V6", C::kVariable, kVarText},
    {"V8", C::kVariable, kVarWord},
    {"V9", C::kVariable, kVarLong},
    {"E0", C::kVariable, kExtDigital},
    {"E1", C::kVariable, kExtWord},
    {"E3", C::kVariable, kExtLong},
    {"E2", C::kVariable, kExtLong},
    {"E5", C::kVariable, kExtBcd},
    {"E6", C::kVariable, kExtText},
    {"E8", C::kVariable, kExtWord},
    {"E9", C::kVariable, kExtLong},
    {"F0", C::kFormula, kFormula},
    {"I0", C::kFormula, kCondition},
    {"I2", C::kOther, kJump},
    {"T3", C::kOther, kLinkStructure},
    {"V7", C::kOther, kLinkObject},
    {"O5", C::kOther, kRecipe},
}};

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::span<const ObjectSpec> ObjectSpecs() {
  return kSpecs;
}

const ObjectSpec* FindObjectSpec(std::string_view code) {
  if (code.size() != 2)
    return nullptr;
  for (const ObjectSpec& spec : kSpecs) {
    if (spec.code[0] == Upper(code[0]) && spec.code[1] == Upper(code[1]))
      return &spec;
  }
  return nullptr;
}

}  // namespace ve::components
