/*
 * Lets the user put together a recipe's control file from the variables defined in the document.
 * ShowModal reads the file and lends the document and its entries to the form; the load handler
 * then scans the document once into maObjekte and fills the controls. Both filters and the
 * structure list only choose among those records, without another scan. Adding and removing change
 * just the recipe list box, which holds the working copy until Save writes it to the path fixed in
 * ShowModal. Steuerdatei must be set before ShowModal is called.
 */
#include "definitions/recipe/recipe_editor.h"

#include <stdexcept>
#include <utility>

#include "definitions/input_helpers.h"
#include "definitions/recipe/control_file.h"
#include "shell/text/form_texts.h"
#include "shell/text/get_text.h"

namespace ve::definitions::recipe {
namespace {

using platform::ControlRef;

// Checked while the base class is being constructed, so a missing runtime throws before any
// control exists.
platform::FormsRuntime& RuntimeOf(const dialogs::DialogEnvironment& environment) {
  if (environment.runtime == nullptr)
    throw std::invalid_argument("the recipe editor needs a forms runtime");
  return *environment.runtime;
}

// First text ids of the filter lists' type names.
constexpr int kStructureTypeNames = 3500;
// Item k of a filter is named by text base + k and stands for type k of its group, so the texts
// must follow the type table's order.
constexpr int kVariableTypeNames = 3520;
// The structure type the editor starts with: "Rezept".
constexpr int kRecipeStructureType = 4;

}  // namespace

// The base class is initialized before environment_, so RuntimeOf still sees the argument before
// it is moved from.
FRezeptSteuerelement::FRezeptSteuerelement(dialogs::DialogEnvironment environment)
    : Form(RuntimeOf(environment), "FRezeptSteuerelement"), environment_(std::move(environment)) {
  // Only the codes are needed: a table without dialogs.
  InitTypTabelle(types_, DialogRegistry{});
  SetTag(std::to_string(kRecipeEditorCaption));
  SetHelpContextId(kRecipeEditorHelp);
  SetBorderStyle(platform::BorderStyle::kFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  AddControls();
  DeclareLayout();
  OnLoad += [this] { LoadEditor(); };
}

// Creates the controls and connects their events; positions come from DeclareLayout, which refers
// to the same names. Tags hold text ids as decimal text. Controls given a frame belong to it, the
// others to the form itself.
void FRezeptSteuerelement::AddControls() {
  auto& database = Add<platform::Frame>("fraRezept", 0);
  database.SetTag("3603");
  auto label = [this](int index, int textId, platform::Control* frame) {
    Add<platform::Label>("lblRezept", index, frame).SetTag(std::to_string(textId));
  };

  label(0, 3604, &database);
  auto& structures = Add<platform::ListBox>("lstTreiber", platform::kNoIndex, &database);
  // Sorting means a position in this list says nothing about the order of the records, so
  // structures are matched by their text.
  structures.SetSorted(true);
  structures.OnClick += [this] { FillVariables(); };

  label(1, 3606, &database);
  auto& variables = Add<platform::ListBox>("lstVariablen", platform::kNoIndex, &database);
  variables.SetMultiSelect(platform::MultiSelect::kExtended);
  variables.OnClick += [this] {
    // The button follows the list's current item, while AddSelected works on the selected items.
    Get<platform::CommandButton>("cmdHinzufügen").SetEnabled(Variables().ListIndex() >= 0);
  };

  label(2, 3605, &database);
  auto& structureTypes = Add<platform::ComboBox>("cboTreiberTyp", platform::kNoIndex, &database);
  structureTypes.SetStyle(platform::ComboStyle::kDropDownList);
  structureTypes.OnClick += [this] { StructureTypeChosen(); };

  label(3, 3607, &database);
  auto& variableTypes = Add<platform::ComboBox>("cboVariablenTyp", platform::kNoIndex, &database);
  variableTypes.SetStyle(platform::ComboStyle::kDropDownList);
  variableTypes.OnClick += [this] { FillVariables(); };

  auto& add = Add<platform::CommandButton>("cmdHinzufügen", platform::kNoIndex, &database);
  add.SetTag("3608");
  add.SetEnabled(false);
  add.OnClick += [this] { AddSelected(); };

  auto& fileFrame = Add<platform::Frame>("fraRezept", 2);
  label(4, 3601, &fileFrame);
  // Has no tag, since its caption is the control file's name, set on load, and not a language
  // text.
  Add<platform::Label>("lblSteuerdatei", platform::kNoIndex, &fileFrame);

  auto& recipeFrame = Add<platform::Frame>("fraRezept", 1);
  recipeFrame.SetTag("3609");
  auto& recipe = Add<platform::ListBox>("lstRezept", platform::kNoIndex, &recipeFrame);
  recipe.SetMultiSelect(platform::MultiSelect::kExtended);
  recipe.OnClick +=
      [this] { Get<platform::CommandButton>("cmdLöschen").SetEnabled(Recipe().ListIndex() >= 0); };
  auto& remove = Add<platform::CommandButton>("cmdLöschen", platform::kNoIndex, &recipeFrame);
  remove.SetTag("3610");
  remove.SetEnabled(false);
  remove.OnClick += [this] { RemoveSelected(); };

  auto& ok = Add<platform::CommandButton>("cmdOk");
  ok.SetTag("10");
  ok.SetDefault(true);
  ok.OnClick += [this] { Save(); };
  auto& cancel = Add<platform::CommandButton>("cmdAbbrechen");
  cancel.SetTag("11");
  cancel.SetCancel(true);
  cancel.OnClick += [this] { Unload(); };
  auto& help = Add<platform::CommandButton>("cmdHilfe");
  help.SetTag("12");
  help.OnClick += [this] { SendKey(platform::keys::kF1); };
}

void FRezeptSteuerelement::DeclareLayout() {
  using namespace platform;
  // One list with its filter below it. Only the list stretches, so extra height goes to the items.
  auto listColumn = [](int label, const char* list, int filterLabel, const char* filter) {
    return Column({Ctl({"lblRezept", label}), Ctl(list).Chars(32).Lines(10).Stretch(1),
                   Ctl({"lblRezept", filterLabel}), Ctl(filter).Chars(20)});
  };
  SetLayout(Row(
      {Column(
           {FrameBox({"fraRezept", 0}, {Row({listColumn(0, "lstTreiber", 2, "cboTreiberTyp"),
                                             listColumn(1, "lstVariablen", 3, "cboVariablenTyp")}),
                                        Ctl("cmdHinzufügen")})
                .Stretch(1),
            FrameBox({"fraRezept", 2}, {Ctl({"lblRezept", 4}), Ctl("lblSteuerdatei").Chars(12)})})
           .Stretch(1),
       FrameBox({"fraRezept", 1},
                {Ctl("lstRezept").Chars(32).Lines(16).Stretch(1), Ctl("cmdLöschen")})
           .Stretch(1),
       Column({Buttons({"cmdOk", "cmdAbbrechen", "cmdHilfe"}), Spacer()})}));
}

// Returns false when the editor could not be opened, after telling the user why. True means that
// it was shown, whether the user saved or cancelled. A missing file is no obstacle: the recipe
// list then starts empty.
bool FRezeptSteuerelement::ShowModal(platform::TextControl& document, platform::Form* owner) {
  const std::string folder = environment_.ProjectFolder();
  const std::string path = ControlFilePath(folder, Steuerdatei);
  if (path.empty()) {
    // An empty path has two possible causes; the folder is tested first, because without it the
    // name does not matter.
    Tell(folder.empty() ? kNoProjectFolder : kControlFileNameInvalid, Steuerdatei);
    return false;
  }
  ControlFileContent content = ReadControlFile(path);
  if (content.state == ControlFileContent::State::kUnreadable) {
    // Saving would replace what could not be read: the editor is not opened.
    Tell(kControlFileUnreadable, path);
    return false;
  }
  // Clears the borrowed document pointer and leftover entries on every way out, including an
  // exception from Show, so the form never keeps a pointer to a document that may be gone by the
  // next call.
  struct Reset {
    FRezeptSteuerelement& form;
    ~Reset() {
      form.document_ = nullptr;
      form.entries_.clear();
    }
  } reset{*this};
  document_ = &document;
  path_ = path;
  entries_ = std::move(content.entries);
  Show(platform::ShowMode::kModal, owner);
  return true;
}

void FRezeptSteuerelement::LoadEditor() {
  const std::int32_t lcid = environment_.Language();
  shell::SetzeFormTexte(lcid, *this);
  // Without a document, as when the form is loaded other than through ShowModal, there are no
  // records to offer.
  if (document_ != nullptr)
    LeseObjektDefinitionen(maObjekte, *document_);
  else
    maObjekte.clear();

  auto& structureTypes = Get<platform::ComboBox>("cboTreiberTyp");
  FuelleCombo(structureTypes, kStructureTypeNames, types_.giMaxTyp[0] + 1, lcid);
  // The order of these two items is fixed by FuelleStrukturListe: with giMaxTyp(0) at 5, items 0
  // to 5 are types, 6 is the pseudo-structure and 7 takes every type.
  structureTypes.AddItem(std::string(kDirectVariables));
  structureTypes.AddItem(std::string(kAllTypes));
  auto& variableTypes = Get<platform::ComboBox>("cboVariablenTyp");
  FuelleCombo(variableTypes, kVariableTypeNames, types_.giMaxTyp[1] + 1, lcid);
  // Must come last, at giMaxTyp(1) + 1, the index FuelleVariablenListe reads as every type.
  variableTypes.AddItem(std::string(kAllTypes));

  structureTypes.SetListIndex(kRecipeStructureType);
  variableTypes.SetListIndex(variableTypes.ListCount() - 1);

  Get<platform::Label>("lblSteuerdatei").SetCaption(Steuerdatei);
  auto& recipe = Recipe();
  // Entries keep the file's order, and duplicates already in the file stay. The strings are moved
  // out, so the vector is emptied afterwards.
  for (std::string& entry : entries_)
    recipe.AddItem(std::move(entry));
  entries_.clear();
}

void FRezeptSteuerelement::StructureTypeChosen() {
  const int index = Get<platform::ComboBox>("cboTreiberTyp").ListIndex();
  FuelleStrukturListe(index, maObjekte, Structures(), types_);
  // FuelleStrukturListe may have selected an item. Taking that back before the refill leaves the
  // variable list empty until the user picks a structure.
  Structures().SetListIndex(-1);
  FillVariables();
}

void FRezeptSteuerelement::FillVariables() {
  FuelleVariablenListe(Get<platform::ComboBox>("cboVariablenTyp").ListIndex(), maObjekte,
                       Variables(), Structures(), types_);
}

void FRezeptSteuerelement::AddSelected() {
  auto& variables = Variables();
  auto& recipe = Recipe();
  // Goes through all items because the list allows several selections. Each one is deselected once
  // handled, even when the recipe already holds it.
  for (int k = 0; k < variables.ListCount(); ++k) {
    if (!variables.Selected(k))
      continue;
    const std::string& name = variables.List(k);
    bool present = false;
    for (const auto& item : recipe.Items().Items()) {
      // Compares exactly, blanks and letter case included. Names from the records are padded to 32
      // characters, so a shorter entry in the file counts as a different one.
      if (item.text == name) {
        present = true;
        break;
      }
    }
    if (!present)
      recipe.AddItem(name);
    variables.SetSelected(k, false);
  }
  Get<platform::CommandButton>("cmdHinzufügen").SetEnabled(false);
}

void FRezeptSteuerelement::RemoveSelected() {
  auto& recipe = Recipe();
  // Runs backwards because removing an item moves the later ones up: with items 1 and 2 selected,
  // a forward loop would remove 1 and then skip the old 2.
  for (int k = recipe.ListCount() - 1; k >= 0; --k) {
    if (recipe.Selected(k))
      recipe.RemoveItem(k);
  }
  Get<platform::CommandButton>("cmdLöschen").SetEnabled(false);
}

// Writes the entries in the order shown. An empty list is written as well and gives an empty file.
// The form closes only after the write has succeeded.
void FRezeptSteuerelement::Save() {
  std::vector<std::string> entries;
  for (const auto& item : Recipe().Items().Items())
    entries.push_back(item.text);
  if (!WriteControlFile(path_, entries)) {
    // The list stays, so the user can cancel or try again.
    Tell(kControlFileNotSaved, path_);
    return;
  }
  Unload();
}

// Shows a message text in the current language, with the file name or path as its argument.
void FRezeptSteuerelement::Tell(int textId, const std::string& argument) {
  Runtime().MsgBox(shell::GetText(environment_.Language(), textId, argument),
                   platform::MsgButtons::kOk, platform::MsgIcon::kExclamation);
}

}  // namespace ve::definitions::recipe
