#pragma once

#include <string>
#include <vector>

#include "definitions/dialogs/dialog_environment.h"
#include "definitions/recipe/object_scan.h"
#include "definitions/type_table.h"
#include "platform/forms/form.h"

namespace ve::platform {
class TextControl;
}

namespace ve::definitions::recipe {

// Text ids of the recipe editor.
inline constexpr int kRecipeEditorCaption = 3600;
inline constexpr int kControlFileUnreadable = 2585;
inline constexpr int kControlFileNotSaved = 3620;
inline constexpr int kControlFileNameInvalid = 3621;
inline constexpr int kNoProjectFolder = 3622;
// Help topic of the recipe editor.
inline constexpr int kRecipeEditorHelp = 3050;

// The recipe editor FRezeptSteuerelement: edits the list of variables in a recipe's control
// file. It offers the variables of the document's active definitions by structure, filtered by
// structure type and variable type; "Hin&zufügen" appends the selected ones, "Lös&chen" removes
// the selected entries, OK saves the list to the control file, Cancel and the close box leave
// the file as it was.
//
// Controls: fraRezept(0) "Prozessdatenbank" with lstTreiber (structures, sorted), lstVariablen
// (extended selection), the drop-down lists cboTreiberTyp and cboVariablenTyp with their labels
// lblRezept(0) to (3) and cmdHinzufügen; fraRezept(2) with lblRezept(4) "Steuerdatei" and
// lblSteuerdatei (the file name); fraRezept(1) "Variablen des &Rezeptes" with lstRezept
// (extended selection) and cmdLöschen; cmdOk (default), cmdAbbrechen (cancel), cmdHilfe.
class FRezeptSteuerelement final : public platform::Form {
 public:
  // The environment's runtime is required (std::invalid_argument otherwise).
  explicit FRezeptSteuerelement(dialogs::DialogEnvironment environment);

  // The control file's name with ".rct", without folder; set before ShowModal. The file is
  // this name in the project folder.
  std::string Steuerdatei;

  // Scans the document, reads the control file and shows the editor modally over owner;
  // returns when it is closed. When Steuerdatei is not a plain control file name, no project
  // folder is known or the file exists but cannot be read, the user is told and nothing is
  // shown; then false.
  bool ShowModal(platform::TextControl& document, platform::Form* owner = nullptr);

  // The records of the last scan, in document order.
  const std::vector<ObjektEintrag>& Objects() const { return maObjekte; }

 private:
  void AddControls();
  void DeclareLayout();
  void LoadEditor();
  void StructureTypeChosen();
  void FillVariables();
  void AddSelected();
  void RemoveSelected();
  void Save();
  void Tell(int textId, const std::string& argument);

  platform::ListBox& Structures() const { return Get<platform::ListBox>("lstTreiber"); }
  platform::ListBox& Variables() const { return Get<platform::ListBox>("lstVariablen"); }
  platform::ListBox& Recipe() const { return Get<platform::ListBox>("lstRezept"); }

  dialogs::DialogEnvironment environment_;
  // The type codes by group and index, as the type table has them.
  TypeTable types_;
  std::vector<ObjektEintrag> maObjekte;
  // While shown: the document scanned, the control file's path and the entries read from it.
  platform::TextControl* document_ = nullptr;
  std::string path_;
  std::vector<std::string> entries_;
};

}  // namespace ve::definitions::recipe
