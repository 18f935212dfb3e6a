#include "components/dbc/object_fields.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "definitions/dialogs/dialog_registration.h"
#include "definitions/dialogs/field_table.h"
#include "definitions/type_table.h"

namespace ve::components {
namespace {

// The database columns of a type's fields in definition order; empty for a field that is not
// stored. How each field is read (kind, width, range, default) comes from the type's dialog.
using Columns = std::span<const std::string_view>;

constexpr std::array<std::string_view, 7> kStandard{
    "Name", "Kommentar", "Schnittstelle", "Adresse", "Anzahl", "Attribut", "Abtastzyklus"};
constexpr std::array<std::string_view, 8> kScreen{"Name",         "Kommentar", "Schnittstelle",
                                                  "Adresse",      "Anzahl",    "Attribut",
                                                  "Abtastzyklus", "Bildname"};
constexpr std::array<std::string_view, 7> kScan{"Name",   "Kommentar", "Schnittstelle", "Adresse",
                                                "Anzahl", "Attribut",  "Trigger"};
constexpr std::array<std::string_view, 6> kRecipeStructure{
    "Name", "Kommentar", "Schnittstelle", "Adresse", "Anzahl", "Kopierstruktur"};
constexpr std::array<std::string_view, 24> kMultiplex{
    "Name",      "Kommentar", "Schnittstelle", "Datenquelle", "Adresse",      "Adresse1",
    "Adresse2",  "Adresse3",  "Adresse4",      "Adresse5",    "Adresse6",     "Adresse7",
    "Adresse8",  "Adresse9",  "Adresse10",     "Adresse11",   "Adresse12",    "Adresse13",
    "Adresse14", "Adresse15", "Anzahl",        "Attribut",    "Abtastzyklus", "Trigger"};
constexpr std::array<std::string_view, 5> kLinkStructure{"Name", "Kommentar", "Quellstruktur",
                                                         "Zielstruktur", "Trigger"};
constexpr std::array<std::string_view, 5> kLinkObject{"Name", "Kommentar", "Quellobjekt",
                                                      "Zielobjekt", "Trigger"};

constexpr std::array<std::string_view, 6> kVarDigital{"Name",        "Kommentar", "Struktur",
                                                      "Datenoffset", "Bitnummer", "Abtastzyklus"};
constexpr std::array<std::string_view, 8> kVarWord{"Name",        "Kommentar", "Struktur",
                                                   "Datenoffset", "Anzahl",    "Abtastzyklus",
                                                   "Umrechnung",  "Abbild"};
constexpr std::array<std::string_view, 7> kVarLong{
    "Name", "Kommentar", "Struktur", "Datenoffset", "Anzahl", "Abtastzyklus", "Umrechnung"};
constexpr std::array<std::string_view, 7> kVarBcd{
    "Name", "Kommentar", "Struktur", "Datenoffset", "Anzahl", "Abtastzyklus", "Modus"};
constexpr std::array<std::string_view, 6> kVarText{"Name",        "Kommentar", "Struktur",
                                                   "Datenoffset", "Laenge",    "Abtastzyklus"};

constexpr std::array<std::string_view, 8> kExtDigital{
    "Name", "Kommentar", "Schnittstelle", "Adresse", "Bitnummer", {}, "Attribut", "Abtastzyklus"};
constexpr std::array<std::string_view, 9> kExtWord{"Name",    "Kommentar", "Schnittstelle",
                                                   "Adresse", "Anzahl",    "Umrechnung",
                                                   "Abbild",  "Attribut",  "Abtastzyklus"};
constexpr std::array<std::string_view, 9> kExtLong{"Name",    "Kommentar", "Schnittstelle",
                                                   "Adresse", "Anzahl",    "Umrechnung",
                                                   {},        "Attribut",  "Abtastzyklus"};
constexpr std::array<std::string_view, 9> kExtBcd{"Name",    "Kommentar", "Schnittstelle",
                                                  "Adresse", "Anzahl",    "Umrechnung",
                                                  "Modus",   "Attribut",  "Abtastzyklus"};
constexpr std::array<std::string_view, 8> kExtText{
    "Name", "Kommentar", "Schnittstelle", "Adresse", "Laenge", {}, "Attribut", "Abtastzyklus"};

constexpr std::array<std::string_view, 3> kFormula{"Name", "Kommentar", "Formel"};
constexpr std::array<std::string_view, 5> kCondition{"Name", "Kommentar", "IF", "THEN", "ELSE"};
constexpr std::array<std::string_view, 4> kJump{"Name", "Kommentar", "Trigger", "Sprungweite"};
// The triggers, their bit numbers and the automatic load are not stored.
constexpr std::array<std::string_view, 15> kRecipe{"Name",         "Kommentar",    "Rezeptname",
                                                   "Beschreibung", "Dateikennung", "Steuerdatei"};

using C = ObjectCategory;
struct TypeColumns {
  std::string_view code;
  ObjectCategory category;
  Columns columns;
};
constexpr std::array<TypeColumns, 27> kTypes{{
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

std::string_view FormOf(std::string_view code) {
  for (const definitions::TypeEntry& entry : definitions::TypeEntries()) {
    if (entry.code == code)
      return entry.formName;
  }
  return {};
}

// The fields of a type as its dialog reads them, under the type's columns.
std::vector<FieldSpec> FieldsOf(const TypeColumns& type) {
  const auto spec = definitions::dialogs::FindDialogSpec(FormOf(type.code));
  if (!spec)
    throw std::logic_error("no dialog for object type " + std::string(type.code));
  const std::vector<definitions::dialogs::FieldRow> rows =
      definitions::dialogs::DefinitionFields(*spec);
  if (rows.size() != type.columns.size())
    throw std::logic_error("columns do not match the fields of object type " +
                           std::string(type.code));
  std::vector<FieldSpec> fields;
  fields.reserve(rows.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const definitions::dialogs::FieldRow& row = rows[k];
    fields.push_back({type.columns[k], row.kind, row.ReadLength(), row.min, row.max,
                      row.readDefault, row.row == definitions::dialogs::RowKind::kLiteral});
  }
  return fields;
}

struct Table {
  std::vector<std::vector<FieldSpec>> fields;
  std::vector<ObjectSpec> specs;
};

const Table& TheTable() {
  static const Table table = [] {
    Table t;
    t.fields.reserve(kTypes.size());
    for (const TypeColumns& type : kTypes)
      t.fields.push_back(FieldsOf(type));
    for (std::size_t k = 0; k < kTypes.size(); ++k)
      t.specs.push_back({kTypes[k].code, kTypes[k].category, t.fields[k]});
    return t;
  }();
  return table;
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::span<const ObjectSpec> ObjectSpecs() {
  return TheTable().specs;
}

const ObjectSpec* FindObjectSpec(std::string_view code) {
  if (code.size() != 2)
    return nullptr;
  for (const ObjectSpec& spec : ObjectSpecs()) {
    if (spec.code[0] == Upper(code[0]) && spec.code[1] == Upper(code[1]))
      return &spec;
  }
  return nullptr;
}

}  // namespace ve::components
