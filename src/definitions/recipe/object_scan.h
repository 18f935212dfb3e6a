#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "definitions/type_table.h"

namespace ve::platform {
class ListBox;
class TextControl;
}  // namespace ve::platform

namespace ve::definitions::recipe {

// One active definition of the document as the recipe editor offers it. Each field is padded
// with blanks on the right to its length.
struct ObjektEintrag {
  std::string Typ;        // the type code, characters 2 and 3 of the definition
  std::string Name;       // the first field
  std::string Kommentar;  // the second field (quoted)
  std::string Bezug;      // the third field as a token: a variable's structure
};

inline constexpr std::size_t kTypLength = 2;
inline constexpr std::size_t kNameLength = 32;
inline constexpr std::size_t kKommentarLength = 28;
inline constexpr std::size_t kBezugLength = 32;

// The pseudo-structure of the direct variables, which belong to no structure, and the filter
// item that takes every type; the same in both languages.
inline constexpr std::string_view kDirectVariables = "@-VAR-@";
inline constexpr std::string_view kAllTypes = "Alle";

// Fills the records with the active definitions of the document: each "$" at the start of a
// line up to the next "#". The document is searched with the control's own search (screen
// updates off meanwhile); its caret and selection are put back afterwards.
void LeseObjektDefinitionen(std::vector<ObjektEintrag>& records, platform::TextControl& document);

// Refills the structure list for the structure-type filter `index`: 0 to giMaxTyp(0) one
// structure type, the next index the direct variables' pseudo-structure alone (selected), the
// one after every structure type followed by the pseudo-structure. The first structure is
// selected.
void FuelleStrukturListe(int index, const std::vector<ObjektEintrag>& records,
                         platform::ListBox& structures, const TypeTable& types);

// Refills the variable list for the structure selected in the structure list and the
// variable-type filter `index`: 0 to giMaxTyp(1) one variable type, the next index every type.
// For the pseudo-structure it lists the direct variables, otherwise the variables in the
// selected structure (none when no structure is selected).
void FuelleVariablenListe(int index, const std::vector<ObjektEintrag>& records,
                          platform::ListBox& variables, const platform::ListBox& structures,
                          const TypeTable& types);

}  // namespace ve::definitions::recipe
