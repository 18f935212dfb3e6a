#include "definitions/dialogs/exchange_form.h"

#include <stdexcept>
#include <utility>

namespace ve::definitions::dialogs {
namespace {

platform::FormsRuntime& RuntimeOf(const DialogEnvironment& environment) {
  if (environment.runtime == nullptr)
    throw std::invalid_argument("object dialogs and the new-object chooser need a forms runtime");
  return *environment.runtime;
}

platform::CommandButton& AddButton(platform::Form& form, std::string name, int captionId,
                                   std::function<void()> click) {
  auto& button = form.Add<platform::CommandButton>(std::move(name));
  button.SetTag(std::to_string(captionId));
  button.OnClick += std::move(click);
  return button;
}

}  // namespace

ExchangeForm::ExchangeForm(const DialogEnvironment& environment, std::string name, int captionId,
                           int helpId)
    : Form(RuntimeOf(environment), std::move(name)) {
  SetTag(std::to_string(captionId));
  SetHelpContextId(helpId);
  SetBorderStyle(platform::BorderStyle::kFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
}

void ExchangeForm::ShowModal(DefinitionExchange& exchange) {
  struct Reset {
    DefinitionExchange*& exchange;
    ~Reset() { exchange = nullptr; }
  } reset{exchange_};
  exchange_ = &exchange;
  Show(platform::ShowMode::kModal);
}

void ExchangeForm::AddDialogButtons(std::function<void()> ok, std::function<void()> insert,
                                    std::function<void()> cancel) {
  AddButton(*this, "cmdOk", 10, std::move(ok)).SetDefault(true);
  if (insert)
    AddButton(*this, "cmdEinfügen", 20, std::move(insert));
  AddButton(*this, "cmdAbbrechen", 11, std::move(cancel)).SetCancel(true);
  AddButton(*this, "cmdHilfe", 12, [this] { SendKey(platform::keys::kF1); });
}

}  // namespace ve::definitions::dialogs
