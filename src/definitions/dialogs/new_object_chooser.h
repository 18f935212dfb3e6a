#pragma once

#include <string_view>
#include <vector>

#include "definitions/dialogs/dialog_environment.h"
#include "definitions/object_dialog.h"
#include "definitions/type_table.h"
#include "platform/forms/form.h"

namespace ve::definitions::dialogs {

// The new-object chooser FDOneu: the user picks an object group (lstDOGruppe) and a type of
// that group (lstDOTyp(g), one list per group at the same place, only the chosen group's list
// visible); OK prepares the exchange state for a new definition of that type and opens the
// type's dialog. The chooser loads once and then only hides, so the chosen group and each
// list's selection stay for the next show.
class NewObjectChooser final : public platform::Form, public ObjectDialog {
 public:
  NewObjectChooser(const TypeTable& table, DialogEnvironment environment);

  // ObjectDialog.
  std::string_view FormName() const override { return Name(); }
  std::vector<std::string_view> TypeCodes() const override { return {}; }
  void ShowModal(DefinitionExchange& exchange) override;

 private:
  void LoadChooser();
  void ShowGroupList();
  void Ok();
  void Cancel();

  const TypeTable& table_;
  DialogEnvironment environment_;
  DefinitionExchange* exchange_ = nullptr;
};

}  // namespace ve::definitions::dialogs
