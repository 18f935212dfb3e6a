#pragma once

#include <string_view>
#include <vector>

#include "definitions/dialogs/dialog_environment.h"
#include "definitions/dialogs/exchange_form.h"
#include "definitions/type_table.h"

namespace ve::definitions::dialogs {

// The new-object chooser FDOneu: the user picks an object group (lstDOGruppe) and a type of
// that group (lstDOTyp(g), one list per group at the same place, only the chosen group's list
// visible); OK prepares the exchange state for a new definition of that type and opens the
// type's dialog. The chooser loads once and then only hides, so the chosen group and each
// list's selection stay for the next show.
class NewObjectChooser final : public ExchangeForm {
 public:
  NewObjectChooser(const TypeTable& table, DialogEnvironment environment);

  // ObjectDialog.
  std::vector<std::string_view> TypeCodes() const override { return {}; }

 private:
  void LoadChooser();
  void ShowGroupList();
  void Ok();
  void Cancel();

  const TypeTable& table_;
  DialogEnvironment environment_;
};

}  // namespace ve::definitions::dialogs
