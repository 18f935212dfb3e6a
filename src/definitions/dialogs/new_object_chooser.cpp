#include "definitions/dialogs/new_object_chooser.h"

#include <stdexcept>
#include <string>

#include "definitions/input_helpers.h"
#include "shell/text/form_texts.h"

namespace ve::definitions::dialogs {
namespace {

// lstDOTyp(5) and lstDOTyp(6) exist but are never filled or shown.
constexpr int kTypeLists = 7;

platform::FormsRuntime& RuntimeOf(const DialogEnvironment& environment) {
  if (environment.runtime == nullptr)
    throw std::invalid_argument("the new-object chooser needs a forms runtime");
  return *environment.runtime;
}

}  // namespace

NewObjectChooser::NewObjectChooser(const TypeTable& table, DialogEnvironment environment)
    : Form(RuntimeOf(environment), "FDOneu"), table_(table), environment_(std::move(environment)) {
  SetTag("600");
  SetHelpContextId(625);
  SetBorderStyle(platform::BorderStyle::kFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);

  Add<platform::Label>("lblObjektNeu", 0).SetTag("601");
  auto& groups = Add<platform::ListBox>("lstDOGruppe");
  groups.OnClick += [this] { ShowGroupList(); };
  Add<platform::Label>("lblObjektNeu", 1).SetTag("602");
  for (int g = 0; g < kTypeLists; ++g) {
    auto& types = Add<platform::ListBox>("lstDOTyp", g);
    types.SetVisible(false);
    types.OnDblClick += [this] { Ok(); };
  }
  auto& ok = Add<platform::CommandButton>("cmdOk");
  ok.SetTag("10");
  ok.SetDefault(true);
  ok.OnClick += [this] { Ok(); };
  auto& cancel = Add<platform::CommandButton>("cmdAbbrechen");
  cancel.SetTag("11");
  cancel.SetCancel(true);
  cancel.OnClick += [this] { Cancel(); };
  auto& help = Add<platform::CommandButton>("cmdHilfe");
  help.SetTag("12");
  help.OnClick += [this] { SendKey(platform::keys::kF1); };

  OnLoad += [this] { LoadChooser(); };
  // The close box counts as Cancel: the chooser is kept, not unloaded.
  OnQueryUnload += [this](bool& keep, platform::UnloadMode mode) {
    if (mode == platform::UnloadMode::kUserClose) {
      keep = true;
      Cancel();
    }
  };

  std::vector<platform::LayoutItem> typeLists;
  for (int g = 0; g < kTypeLists; ++g)
    typeLists.push_back(platform::Ctl({"lstDOTyp", g}).Chars(24).Lines(8).Stretch(1));
  std::vector<platform::LayoutItem> typeColumn = {platform::Ctl({"lblObjektNeu", 1})};
  typeColumn.insert(typeColumn.end(), typeLists.begin(), typeLists.end());
  SetLayout(
      platform::Row({platform::Column({platform::Ctl({"lblObjektNeu", 0}),
                                       platform::Ctl("lstDOGruppe").Chars(24).Lines(8).Stretch(1)})
                         .Stretch(1),
                     platform::Column(std::move(typeColumn)).Stretch(1),
                     platform::Buttons({"cmdOk", "cmdAbbrechen", "cmdHilfe"})}));
}

void NewObjectChooser::ShowModal(DefinitionExchange& exchange) {
  struct Reset {
    DefinitionExchange*& exchange;
    ~Reset() { exchange = nullptr; }
  } reset{exchange_};
  exchange_ = &exchange;
  Show(platform::ShowMode::kModal);
}

void NewObjectChooser::LoadChooser() {
  const std::int32_t lcid = environment_.Language();
  shell::SetzeFormTexte(lcid, *this);
  FuelleCombo(Get<platform::ListBox>("lstDOGruppe"), GroupNameId(0), kTypeGroups, lcid);
  for (int g = 0; g < kTypeGroups; ++g) {
    FuelleCombo(Get<platform::ListBox>({"lstDOTyp", g}), TypeNameId(g, 0), table_.giMaxTyp[g] + 1,
                lcid);
  }
  Get<platform::ListBox>("lstDOGruppe").SetListIndex(0);
  auto& first = Get<platform::ListBox>({"lstDOTyp", 0});
  first.SetVisible(true);
  first.SetListIndex(0);
}

void NewObjectChooser::ShowGroupList() {
  for (int g = 0; g < kTypeGroups; ++g)
    Get<platform::ListBox>({"lstDOTyp", g}).SetVisible(false);
  const int group = Get<platform::ListBox>("lstDOGruppe").ListIndex();
  if (group >= 0 && group < kTypeGroups)
    Get<platform::ListBox>({"lstDOTyp", group}).SetVisible(true);
}

void NewObjectChooser::Ok() {
  const int group = Get<platform::ListBox>("lstDOGruppe").ListIndex();
  if (group < 0 || group >= kTypeGroups)
    return;
  const int type = Get<platform::ListBox>({"lstDOTyp", group}).ListIndex();
  if (type < 0 || type > table_.giMaxTyp[group])
    return;
  // A type whose dialog is not there cannot be inserted: the chooser stays open.
  ObjectDialog* dialog = table_.gfrmDialog[group][type];
  if (dialog == nullptr || exchange_ == nullptr)
    return;
  DefinitionExchange& exchange = *exchange_;
  exchange.gsDefinition = "$" + std::string(table_.gsTypCode[group][type]) + " ";
  exchange.giPosition = 4;
  Hide();
  dialog->ShowModal(exchange);
}

void NewObjectChooser::Cancel() {
  if (exchange_ != nullptr)
    exchange_->gsDefinition = std::string(1, '\0');
  Hide();
}

}  // namespace ve::definitions::dialogs
