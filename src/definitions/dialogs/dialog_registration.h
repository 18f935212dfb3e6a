#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "definitions/dialogs/dialog_environment.h"
#include "definitions/dialogs/field_table.h"
#include "definitions/object_dialog.h"
#include "definitions/type_table.h"

namespace ve::definitions::dialogs {

// Makes every object dialog that is built known to the registry under its form name, so that
// InitTypTabelle creates each form's single instance. Call it before InitTypTabelle; the
// environment is copied into every dialog, so what its functions refer to must outlive the
// type table. Without a runtime in the environment nothing is registered.
void RegisterObjectDialogs(DialogRegistry& registry, const DialogEnvironment& environment);

// The field table of the object dialog with that form name (as the type table names it); none
// for a form that is not built. The rows need no runtime, so the database compiler reads its
// fields' widths, ranges and defaults from the same tables as the dialogs.
std::optional<DialogSpec> FindDialogSpec(std::string_view formName);

// The new-object chooser FDOneu over a filled type table (which must outlive it). Hand it to
// ZeigeObjektDialog as ObjectDialogHost::chooser and show it for the insert command.
std::unique_ptr<ObjectDialog> CreateNewObjectChooser(const TypeTable& table,
                                                     const DialogEnvironment& environment);

// Form name of the chooser among the table's dialog instances.
inline constexpr const char* kNewObjectChooserName = "FDOneu";

// Creates the chooser and keeps it with the table's dialog instances under "FDOneu", where the
// editor's commands look for it, so it lives as long as the table. Call it once, after
// InitTypTabelle. Returns the chooser; nullptr (and no chooser) without a runtime.
//
// Start-up, in the add-in's constructor:
//   DialogEnvironment env{ctx.runtime, [&ctx] { return ctx.gLCID; },
//                         [&] { return <ObjectFormat of the settings object>; },
//                         [&ctx] { return <mnInterface of the editor window, -1 without>; }};
//   DialogRegistry registry;
//   RegisterObjectDialogs(registry, env);
//   InitTypTabelle(ctx.types, registry);
//   InstallNewObjectChooser(ctx.types, env);
ObjectDialog* InstallNewObjectChooser(TypeTable& table, const DialogEnvironment& environment);

}  // namespace ve::definitions::dialogs
