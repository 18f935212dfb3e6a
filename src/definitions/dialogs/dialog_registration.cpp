#include "definitions/dialogs/dialog_registration.h"

#include <functional>
#include <string>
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
  registry.Register(std::move(formName),
                    [spec = std::move(spec), environment](const DialogForm& form) {
                      return std::make_unique<ObjectDialogForm>(form, spec(), environment);
                    });
}

}  // namespace

void RegisterObjectDialogs(DialogRegistry& registry, const DialogEnvironment& environment) {
  if (environment.runtime == nullptr)
    return;
  RegisterSpec(registry, "FDOTrbStandard", StandardStructureDialog, environment);
  RegisterSpec(registry, "FDOTrbBild", ScreenStructureDialog, environment);
  RegisterSpec(registry, "FDOTrbMultiplex", MultiplexStructureDialog, environment);
  RegisterSpec(registry, "FDOTrbAbtast", ScanStructureDialog, environment);
  RegisterSpec(registry, "FDOTrbRezept", RecipeStructureDialog, environment);
  RegisterSpec(registry, "FDOVarDigital", StructureDigitalDialog, environment);
  RegisterSpec(registry, "FDOVarWort", StructureWordDialog, environment);
  RegisterSpec(registry, "FDOVarLangwort", StructureLongWordDialog, environment);
  RegisterSpec(registry, "FDOVarGleitkomma", StructureFloatDialog, environment);
  RegisterSpec(registry, "FDOVarBCD", StructureBcdDialog, environment);
  RegisterSpec(registry, "FDOVarText", StructureTextDialog, environment);
  RegisterSpec(registry, "FDOExtDigital", DirectDigitalDialog, environment);
  RegisterSpec(registry, "FDOExtWort", DirectWordDialog, environment);
  RegisterSpec(registry, "FDOExtLangwort", DirectLongWordDialog, environment);
  RegisterSpec(registry, "FDOExtGleitkomma", DirectFloatDialog, environment);
  RegisterSpec(registry, "FDOExtBCD", DirectBcdDialog, environment);
  RegisterSpec(registry, "FDOExtText", DirectTextDialog, environment);
  RegisterSpec(registry, "FDOForAllgemein", FormulaDialog, environment);
  RegisterSpec(registry, "FDOForBedingung", ConditionDialog, environment);
  RegisterSpec(registry, "FDOForSprungobjekt", JumpDialog, environment);
  RegisterSpec(registry, "FDOTrbKoppel", CouplingStructureDialog, environment);
  RegisterSpec(registry, "FDOVarKoppelobjekt", CouplingObjectDialog, environment);
  RegisterSpec(registry, "FDODivRezept", RecipeDialog, environment);
}

std::unique_ptr<ObjectDialog> CreateNewObjectChooser(const TypeTable& table,
                                                     const DialogEnvironment& environment) {
  return std::make_unique<NewObjectChooser>(table, environment);
}

ObjectDialog* InstallNewObjectChooser(TypeTable& table, const DialogEnvironment& environment) {
  if (environment.runtime == nullptr)
    return nullptr;
  auto& slot = table.dialogs[kNewObjectChooserName];
  slot = CreateNewObjectChooser(table, environment);
  return slot.get();
}

}  // namespace ve::definitions::dialogs
