/*
 * Answers a configurator call by noting its arguments and then throwing, showing a small modal
 * window, or simply returning true. All objects made by the registered factory share one journal,
 * through which the registering code reads the calls and switches failure on or off.
 */
#include "components/configurator/opc_configurator_stand_in.h"

#include "platform/error.h"
#include "platform/forms/form.h"

namespace ve::components {

namespace {

// The stand-in's window: the project it configures and OK.
class ConfiguratorForm final : public platform::Form {
 public:
  ConfiguratorForm(platform::FormsRuntime& runtime, const std::string& project_name)
      : Form(runtime, kConfiguratorForm) {
    SetCaption("OPC-Server-Konfigurator");
    SetBorderStyle(platform::BorderStyle::kFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    Add<platform::Label>(kConfiguratorProject).SetCaption("Projekt: " + project_name);
    auto& ok = Add<platform::CommandButton>(kConfiguratorOk);
    ok.SetCaption("OK");
    ok.SetDefault(true);
    ok.SetCancel(true);
    // Only hides the window; Show unloads it once the modal call has returned.
    ok.OnClick += [this] { Hide(); };
    SetLayout(platform::Row({platform::Ctl(kConfiguratorProject).Chars(40).Stretch(1),
                             platform::Buttons({kConfiguratorOk})}));
  }
};

}  // namespace

platform::Variant OpcConfiguratorStandIn::Show(std::int32_t owner, std::string& project_name,
                                               std::string reserved_text,
                                               std::vector<platform::Variant>& reserved_values) {
  // The project name and the reserved values are copied, so the caller's own variables stay
  // unchanged.
  journal_->calls.push_back({owner, project_name, std::move(reserved_text), reserved_values});
  if (journal_->fail) {
    throw platform::PlatformError(platform::errors::kInvalidArgument,
                                  "the configurator could not read the project");
  }
  if (runtime_ != nullptr) {
    ConfiguratorForm form(*runtime_, project_name);
    form.Show(platform::ShowMode::kModal);
    form.Unload();
  }
  // The result does not depend on how the window was closed.
  return platform::Variant(true);
}

std::shared_ptr<ConfiguratorJournal> RegisterOpcConfigurator(platform::ComponentRegistry& registry,
                                                             platform::FormsRuntime* runtime) {
  auto journal = std::make_shared<ConfiguratorJournal>();
  // The factory holds its own reference to the journal, so the journal lives on even if the caller
  // drops the returned pointer. The runtime is held as a plain pointer.
  registry.Register(kOpcConfiguratorStandInProgId, [journal, runtime] {
    return std::make_unique<OpcConfiguratorStandIn>(journal, runtime);
  });
  return journal;
}

}  // namespace ve::components
