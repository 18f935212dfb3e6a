#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ve::components {

// What an object becomes in the project database.
enum class ObjectCategory {
  kStructure,  // a row of TpdbStruct
  kVariable,   // a row of TpdbVars
  kFormula,    // counted, not stored
  kOther,      // counted, not stored
};

// One field of a definition after its header, in definition order (line breaks are not
// fields). Kind, width, range and default are those the object's dialog reads the field with.
struct FieldSpec {
  std::string_view column;  // database column; empty for a reserved field that is not stored
  int kind;                 // definitions::FieldKind
  int width;                // longest accepted text of a required or quoted field
  double min = 0;           // range of integer and number fields
  double max = 0;
  std::string defaultValue;
  // A reserved place: any single token is taken there, and nothing is stored.
  bool reserved = false;
};

struct ObjectSpec {
  std::string_view code;
  ObjectCategory category;
  std::span<const FieldSpec> fields;
};

// Every object type the compiler knows, in type table order.
std::span<const ObjectSpec> ObjectSpecs();

// The description of a type code, compared without regard to letter case; nullptr when unknown.
const ObjectSpec* FindObjectSpec(std::string_view code);

}  // namespace ve::components
