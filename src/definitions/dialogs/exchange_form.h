#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "definitions/dialogs/dialog_environment.h"
#include "definitions/object_dialog.h"
#include "platform/forms/form.h"

namespace ve::definitions::dialogs {

// A fixed dialog that is shown modally over the definition exchange state: the base of the
// object dialogs and the new-object chooser.
class ExchangeForm : public platform::Form, public ObjectDialog {
 public:
  // ObjectDialog.
  std::string_view FormName() const override { return Name(); }
  // Shows the form modally; Exchange() is the given state until the form is closed.
  void ShowModal(DefinitionExchange& exchange) override;

  // The exchange state while the form is shown; nullptr otherwise.
  DefinitionExchange* Exchange() const { return exchange_; }

 protected:
  // The form's caption is text captionId, its help topic helpId. Throws std::invalid_argument
  // when the environment has no runtime.
  ExchangeForm(const DialogEnvironment& environment, std::string name, int captionId, int helpId);

  // The button column's buttons: cmdOk (the default button), cmdEinfügen when insert is given,
  // cmdAbbrechen (the cancel button) and cmdHilfe, which opens the help topic of the control
  // with the focus.
  void AddDialogButtons(std::function<void()> ok, std::function<void()> insert,
                        std::function<void()> cancel);

 private:
  DefinitionExchange* exchange_ = nullptr;
};

}  // namespace ve::definitions::dialogs
