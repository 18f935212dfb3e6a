#include "definitions/dialogs/new_object_chooser.h"

#include <string>
#include <utility>

#include "definitions/input_helpers.h"
#include "shell/text/form_texts.h"

namespace ve::definitions::dialogs {
namespace {

// lstDOTyp(5) and lstDOTyp(6) exist but are never filled or shown.
constexpr int kTypeLists = 7;

constexpr int kCaption = 600;
constexpr int kHelpTopic = 625;

}  // namespace

NewObjectChooser::NewObjectChooser(const TypeTable& table, DialogEnvironment environment)
    : ExchangeForm(environment, "FDOneu", kCaption, kHelpTopic),
      table_(table),
      environment_(std::move(environment)) {
  Add<platform::Label>("lblObjektNeu", 0).SetTag("601");
  auto& groups = Add<platform::ListBox>("lstDOGruppe");
  groups.OnClick += [this] { ShowGroupList(); };
  Add<platform::Label>("lblObjektNeu", 1).SetTag("602");
  for (int g = 0; g < kTypeLists; ++g) {
    auto& types = Add<platform::ListBox>("lstDOTyp", g);
    types.SetVisible(false);
    types.OnDblClick += [this] { Ok(); };
  }
  AddDialogButtons([this] { Ok(); }, {}, [this] { Cancel(); });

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
  if (dialog == nullptr || Exchange() == nullptr)
    return;
  DefinitionExchange& exchange = *Exchange();
  exchange.gsDefinition = "$" + std::string(table_.gsTypCode[group][type]) + " ";
  exchange.giPosition = 4;
  Hide();
  dialog->ShowModal(exchange);
}

void NewObjectChooser::Cancel() {
  if (DefinitionExchange* exchange = Exchange())
    exchange->gsDefinition = std::string(1, '\0');
  Hide();
}

}  // namespace ve::definitions::dialogs
