/*
 * Connects form names with the functions that build their field tables. One constant table,
 * kDialogSpecs, serves both ways in: RegisterObjectDialogs turns each entry into a factory in the
 * registry, and FindDialogSpec builds the field table alone, without a form. A dialog added to
 * that table is therefore known to both. The new-object chooser is not in it; it is created
 * separately and stored with the type table's dialogs.
 */
#include "definitions/dialogs/dialog_registration.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "definitions/dialogs/coupling_dialogs.h"
#include "definitions/dialogs/direct_variable_dialogs.h"
#include "definitions/dialogs/formula_dialogs.h"
#include "definitions/dialogs/new_object_chooser.h"
#include "definitions/dialogs/object_dialog_form.h"
#include "definitions/dialogs/recipe_dialog.h"
#include "definitions/dialogs/structure_dialogs.h"
#include "definitions/dialogs/structure_variable_dialogs.h"

namespace ve::definitions::dialogs {
namespace {

void RegisterSpec(DialogRegistry& registry, std::string formName, std::function<DialogSpec()> spec,
                  const DialogEnvironment& environment) {
  // The factory holds its own copies of the spec function and the environment, so it does not
  // depend on the caller's objects. spec() runs inside it, which gives each form a newly built
  // field table.
  registry.Register(std::move(formName),
                    [spec = std::move(spec), environment](const DialogForm& form) {
                      return std::make_unique<ObjectDialogForm>(form, spec(), environment);
                    });
}

struct NamedSpec {
  std::string_view formName;
  // A plain function pointer, unlike std::function, allows the table of entries to be constexpr.
  DialogSpec (*spec)();
};

// Every object dialog that is built, by form name.
constexpr std::array kDialogSpecs{
    NamedSpec{"FDOTrbStandard", StandardStructureDialog},
    NamedSpec{"FDOTrbBild", ScreenStructureDialog},
    NamedSpec{"FDOTrbMultiplex", MultiplexStructureDialog},
    NamedSpec{"FDOTrbAbtast", ScanStructureDialog},
    NamedSpec{"FDOTrbRezept", RecipeStructureDialog},
    NamedSpec{"FDOVarDigital", StructureDigitalDialog},
    NamedSpec{"FDOVarWort", StructureWordDialog},
    NamedSpec{"FDOVarLangwort", StructureLongWordDialog},
    NamedSpec{"FDOVarGleitkomma", StructureFloatDialog},
    NamedSpec{"FDOVarBCD", StructureBcdDialog},
    NamedSpec{"FDOVarText", StructureTextDialog},
    NamedSpec{"FDOExtDigital", DirectDigitalDialog},
    NamedSpec{"FDOExtWort", DirectWordDialog},
    NamedSpec{"FDOExtLangwort", DirectLongWordDialog},
    NamedSpec{"FDOExtGleitkomma", DirectFloatDialog},
    NamedSpec{"FDOExtBCD", DirectBcdDialog},
    NamedSpec{"FDOExtText", DirectTextDialog},
    NamedSpec{"FDOForAllgemein", FormulaDialog},
    NamedSpec{"FDOForBedingung", ConditionDialog},
    NamedSpec{"FDOForSprungobjekt", JumpDialog},
    NamedSpec{"FDOTrbKoppel", CouplingStructureDialog},
    NamedSpec{"FDOVarKoppelobjekt", CouplingObjectDialog},
    NamedSpec{"FDODivRezept", RecipeDialog},
};

}  // namespace

void RegisterObjectDialogs(DialogRegistry& registry, const DialogEnvironment& environment) {
  if (environment.runtime == nullptr)
    return;
  for (const NamedSpec& named : kDialogSpecs)
    RegisterSpec(registry, std::string(named.formName), named.spec, environment);
}

std::optional<DialogSpec> FindDialogSpec(std::string_view formName) {
  for (const NamedSpec& named : kDialogSpecs) {
    // The match is exact, including case, and only the matching entry's field table is built.
    if (named.formName == formName)
      return named.spec();
  }
  return std::nullopt;
}

std::unique_ptr<ObjectDialog> CreateNewObjectChooser(const TypeTable& table,
                                                     const DialogEnvironment& environment) {
  return std::make_unique<NewObjectChooser>(table, environment);
}

ObjectDialog* InstallNewObjectChooser(TypeTable& table, const DialogEnvironment& environment) {
  // Tested before the slot is touched, so the table stays unchanged without a runtime.
  if (environment.runtime == nullptr)
    return nullptr;
  // A second call would replace the chooser in this slot, and a pointer returned earlier must not
  // be used after that.
  auto& slot = table.dialogs[kNewObjectChooserName];
  slot = CreateNewObjectChooser(table, environment);
  return slot.get();
}

}  // namespace ve::definitions::dialogs
