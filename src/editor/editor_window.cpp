/*
 * Builds the editor window's menus and toolbar, hosts its text control, and loads and saves the
 * project's .dxt text. Clicks and text control events lead to short handlers that call the control
 * or the editor's command functions. Menu handlers choose by the index given in BuildMenus, the
 * toolbar handler by the names in kTools, so both sides have to change together. mbDokumentOffen
 * ties loading to saving: ShowEditor sets it once the text belongs to the file, and while it is
 * set, ShowEditor and QueryUnload save before they go on.
 */
#include "editor/editor_window.h"

#include <any>
#include <exception>
#include <utility>

#include "definitions/type_table.h"
#include "editor/about/about_box.h"
#include "editor/compile/compilieren.h"
#include "editor/dialog_host.h"
#include "editor/document/document_commands.h"
#include "editor/editor_texts.h"
#include "editor/opc_import/opc_import.h"
#include "editor/page_setup/page_setup_dialog.h"
#include "editor/print/print_procedures.h"
#include "editor/search/search_commands.h"
#include "editor/search/search_dialogs.h"
#include "editor/settings_dialog/settings_dialog.h"
#include "editor/text_control_factory.h"
#include "platform/host/native_path.h"
#include "platform/host/settings_store.h"
#include "platform/host/variant.h"
#include "platform/text/text_control.h"
#include "platform/toolbar/tool_bar.h"
#include "shell/addin_context.h"
#include "shell/text/form_texts.h"
#include "shell/text/get_text.h"

namespace ve::editor {

namespace {

using platform::MenuEntry;
using platform::Shortcut;

// One row of kTools, which BuildToolBar turns into tools in table order. For a separator the name
// is not used.
struct ToolSpec {
  // Key by which ToolClicked chooses the action and SearchCombo finds its tool; renaming a row
  // means changing it there too.
  const char* name;
  platform::ToolKind kind;
  const char* caption;
  const char* description;
};

// The toolbar from left to right. Captions and descriptions are fixed German texts in every
// language; separators have no name.
constexpr ToolSpec kTools[] = {
    {"cmdSave", platform::ToolKind::kButton, "Speichern", "Datei speichern"},
    {"", platform::ToolKind::kSeparator, "", ""},
    {"cmdCompile", platform::ToolKind::kButton, "Compilieren", "Datenbank compilieren"},
    {"N\xE4"
     "chster Fehler",
     platform::ToolKind::kButton,
     "N\xE4"
     "chster Fehler",
     "zum n\xE4"
     "chsten Fehler"},
    {"Voriger Fehler", platform::ToolKind::kButton, "Voriger Fehler", "zum vorigen Fehler"},
    {"", platform::ToolKind::kSeparator, "", ""},
    {"cmdInsertObject", platform::ToolKind::kButton,
     "Objekt einf\xFC"
     "gen",
     "Objekt an der Eingabemarke einf\xFC"
     "gen"},
    {"", platform::ToolKind::kSeparator, "", ""},
    {"cmdCut", platform::ToolKind::kButton, "Ausschneiden", "Markierten Text ausschneiden"},
    {"cmdCopy", platform::ToolKind::kButton, "Kopieren",
     "Markierten Text in die Zwischenablage kopieren"},
    {"cmdPaste", platform::ToolKind::kButton,
     "Einf\xFC"
     "gen",
     "Text aus der Zwischenablage an der Eingabemarke einf\xFC"
     "gen"},
    {"", platform::ToolKind::kSeparator, "", ""},
    {kSearchCombo, platform::ToolKind::kCombo, "Suchen", "zu suchenden Text eingeben"},
    {"cmdSearchDown", platform::ToolKind::kButton,
     "Suche abw\xE4"
     "rts",
     "Text suchen, ab Eingabemarke abw\xE4"
     "rts"},
    {"cmdSearchUp", platform::ToolKind::kButton,
     "Suche aufw\xE4"
     "rts",
     "Text suchen, ab Eingabemarke aufw\xE4"
     "rts"},
    {"", platform::ToolKind::kSeparator, "", ""},
    {"cmdHelp", platform::ToolKind::kButton, "Hilfe", "Hilfe anzeigen"},
};

}  // namespace

// The context must already have a runtime, which the base class receives, and must outlive the
// window, because the destructor still reads it.
FDOEditor::FDOEditor(shell::AddInContext& ctx)
    : Form(*ctx.runtime, "FDOEditor"), ctx_(ctx), document_(MakeWindowTextControl(ctx)) {
  BuildMenus();
  BuildToolBar();

  // The form's control receives just a raw pointer to the text control; document_ stays the owner.
  // The name is used again by the layout and by Resized.
  auto& text = Add<platform::CustomControl>("txtDokument");
  text.SetTypeName("TextControl");
  text.SetObject(std::any(document_.get()));
  SetLayout(platform::Fill("txtDokument"));

  document_->events.DblClick = [this] { EditObject(); };
  document_->events.RequestHeader = [this] { SetzeKopfzeile(ctx_, *this); };
  document_->events.RequestFooter = [this] { SetzeFusszeile(ctx_, *this); };

  OnLoad += [this] { Loaded(); };
  OnQueryUnload += [this](bool& cancel, platform::UnloadMode mode) { QueryUnload(cancel, mode); };
  OnUnload += [this](bool&) { Unloaded(); };
  OnResize +=
      [this](platform::WindowState state, int width, int height) { Resized(state, width, height); };
}

// Clears the pointer only when it is this window's own control, so one that was set to another
// control meanwhile survives.
FDOEditor::~FDOEditor() {
  // The dialogs may still point at this window's text control.
  if (ctx_.exchange.goDokument == document_.get())
    ctx_.exchange.goDokument = nullptr;
}

// Entries with a tag get no caption here; Loaded hands the form to SetzeFormTexte for its texts.
// The click handlers are attached at the end, when the entries they look up exist.
void FDOEditor::BuildMenus() {
  auto top = [this](const char* name, const char* tag) -> MenuEntry& {
    auto& entry = Add<MenuEntry>(name);
    entry.SetTag(tag);
    return entry;
  };
  // Name and index together identify an item of a menu array. A null tag makes a separator, which
  // still takes up an index, so the indices in the handlers' switches have gaps.
  auto entry = [this](MenuEntry& menu, const char* name, int index, const char* tag,
                      Shortcut shortcut = {}) -> MenuEntry& {
    auto& item = Add<MenuEntry>(name, index, &menu);
    if (tag == nullptr) {
      item.SetCaption("-");
    } else {
      item.SetTag(tag);
    }
    item.SetShortcut(shortcut);
    return item;
  };
  const int ctrl = platform::shift::kCtrl;
  using platform::keys::Letter;

  MenuEntry& datei = top("mnuMainDatei", "2100");
  entry(datei, "mnuDatei", 1, "2101");
  entry(datei, "mnuDatei", 3, nullptr);
  entry(datei, "mnuDatei", 4, "2103");
  entry(datei, "mnuDatei", 5, nullptr);
  entry(datei, "mnuDatei", 6, "2104");
  entry(datei, "mnuDatei", 7, "2105");
  // An array of its own, so that the exit entry is not routed through MenuDatei. Index 0 is the
  // separator, index 1 the command.
  entry(datei, "mnuDBeenden", 0, nullptr);
  entry(datei, "mnuDBeenden", 1, "2106");

  MenuEntry& bearbeiten = top("mnuMainBearbeiten", "2110");
  entry(bearbeiten, "mnuBearbeiten", 1, "2111", {Letter('X'), ctrl});
  entry(bearbeiten, "mnuBearbeiten", 2, "2112", {Letter('C'), ctrl});
  entry(bearbeiten, "mnuBearbeiten", 3, "2113", {Letter('V'), ctrl});
  entry(bearbeiten, "mnuBearbeiten", 4, "2114");
  entry(bearbeiten, "mnuBearbeiten", 5, nullptr);
  entry(bearbeiten, "mnuBearbeiten", 6, "2115", {Letter('A'), ctrl});
  entry(bearbeiten, "mnuBearbeiten", 7, "2116", {Letter('O'), ctrl});
  entry(bearbeiten, "mnuBearbeiten", 8, nullptr);
  entry(bearbeiten, "mnuBearbeiten", 9, "2117", {Letter('F'), ctrl});
  entry(bearbeiten, "mnuBearbeiten", 10, "2118", {Letter('R'), ctrl});

  MenuEntry& kanal = top("mnuChannel", "2120");
  // The channel entries have no index: SetMenu and the handler table below find them by name
  // alone.
  auto single = [this, &kanal](const char* name, const char* tag) -> MenuEntry& {
    auto& item = Add<MenuEntry>(name, platform::kNoIndex, &kanal);
    if (tag == nullptr) {
      item.SetCaption("-");
    } else {
      item.SetTag(tag);
    }
    return item;
  };
  single("mnuChaNewOPC", "2121");
  single("mnuChaNewZT32", "2122");
  single("mnuChaSep1", nullptr);
  single("mnuChaProperties", "2123");
  single("mnuChaConfiguration", "2124");
  single("mnuChaRemove", "2125");

  MenuEntry& objekt = top("mnuMainObjekt", "2130");
  entry(objekt, "mnuObjekt", 1, "2131", {platform::keys::kF8, 0});
  entry(objekt, "mnuObjekt", 2, "2132", {platform::keys::kF9, 0});
  entry(objekt, "mnuObjekt", 3, nullptr);
  entry(objekt, "mnuObjekt", 4, "2133");
  entry(objekt, "mnuObjekt", 5, "2134");
  entry(objekt, "mnuObjekt", 6, nullptr);
  entry(objekt, "mnuObjekt", 7, "2135");

  MenuEntry& extras = top("mnuMainExtras", "2140");
  entry(extras, "mnuExtras", 2, "2142");
  entry(extras, "mnuExtras", 3, nullptr);
  entry(extras, "mnuExtras", 4, "2144");

  MenuEntry& hilfe = top("mnuMainHilfe", "2150");
  entry(hilfe, "mnuHilfe", 1, "2151");
  entry(hilfe, "mnuHilfe", 2, nullptr);
  entry(hilfe, "mnuHilfe", 3, "2152");

  // Separators get the handler as well; their indices, 3 and 5 here, end in the default branch of
  // MenuDatei.
  for (MenuEntry* item : Array<MenuEntry>("mnuDatei")) {
    const int index = item->Index();
    item->OnClick += [this, index] { MenuDatei(index); };
  }
  // Unloads with kCode rather than kUserClose, because QueryUnload turns a user's close into
  // hiding the window.
  Get<MenuEntry>({"mnuDBeenden", 1}).OnClick += [this] { Unload(platform::UnloadMode::kCode); };
  for (MenuEntry* item : Array<MenuEntry>("mnuBearbeiten")) {
    const int index = item->Index();
    item->OnClick += [this, index] { MenuBearbeiten(index); };
  }
  for (MenuEntry* item : Array<MenuEntry>("mnuObjekt")) {
    const int index = item->Index();
    item->OnClick += [this, index] { MenuObjekt(index); };
  }
  Get<MenuEntry>({"mnuHilfe", 1}).OnClick += [this] { SendHelpKey(); };
  Get<MenuEntry>({"mnuHilfe", 3}).OnClick += [this] { ZeigeInfo(ctx_); };
  // The function is fetched from the context at the click, not now, so it may be set after the
  // window is built.
  Get<MenuEntry>({"mnuExtras", 2}).OnClick +=
      [this] { ctx_.calls.show_runtime_configuration(ctx_); };
  Get<MenuEntry>({"mnuExtras", 4}).OnClick += [this] { ZeigeEinstellungen(ctx_); };
  // The channel commands get the Connect object, as the tree's popup menus pass theirs.
  using ChannelCall = std::function<void(shell::Connect&)> shell::SubsystemCalls::*;
  // Pairs each entry with a pointer to a member of SubsystemCalls, so that one handler serves the
  // whole table.
  const std::pair<const char*, ChannelCall> channel_entries[] = {
      {"mnuChaNewOPC", &shell::SubsystemCalls::add_opc_channel},
      {"mnuChaNewZT32", &shell::SubsystemCalls::add_driver_channel},
      {"mnuChaProperties", &shell::SubsystemCalls::edit_channel_properties},
      {"mnuChaConfiguration", &shell::SubsystemCalls::configure_channel},
      {"mnuChaRemove", &shell::SubsystemCalls::remove_channel},
  };
  for (const auto& [name, call] : channel_entries) {
    // The init-capture copies the member pointer out of the structured binding, whose names C++17
    // does not let a lambda capture directly.
    Get<MenuEntry>(name).OnClick += [this, call = call] {
      // Checked at each click, since the connection may be set after the menus are built; while it
      // is null the entry does nothing.
      if (mConnect != nullptr)
        (ctx_.calls.*call)(*mConnect);
    };
  }
}

void FDOEditor::BuildToolBar() {
  auto& bar = Add<platform::ToolBar>(kToolBarName);
  platform::Band& band = bar.AddBand(kStandardBand, platform::BandType::kToolbar);
  band.caption = "Standard";
  for (const ToolSpec& spec : kTools) {
    platform::Tool& tool = spec.kind == platform::ToolKind::kSeparator
                               ? band.AddSeparator()
                               : band.AddTool(spec.name, spec.kind);
    tool.caption = spec.caption;
    tool.description = spec.description;
  }
  bar.OnToolClick += [this](platform::Tool& tool) { ToolClicked(tool); };
  // A changed search text makes the next search start anew instead of continuing the last one.
  bar.OnComboChange += [this](platform::Tool& tool) {
    if (tool.Name() == kSearchCombo)
      ctx_.editor.gbNeueSuche = true;
  };
  bar.OnQuery += [](platform::Band&, bool& answer) { answer = true; };
}

platform::ToolBar& FDOEditor::ActiveBar1() const {
  return Get<platform::ToolBar>(kToolBarName);
}

// Dereferences both lookups unchecked. This holds as long as BuildToolBar has run and kTools keeps
// its kSearchCombo row in the standard band.
platform::Tool& FDOEditor::SearchCombo() const {
  return *ActiveBar1().FindBand(kStandardBand)->Find(kSearchCombo);
}

// Done at load rather than in the constructor, so that the language and the search history of that
// moment are used.
void FDOEditor::Loaded() {
  shell::SetzeFormTexte(ctx_.gLCID, *this);
  ShowHistoryInToolbar(ctx_);
}

void FDOEditor::ShowEditor(std::int16_t Interface) {
  // A document whose save failed stays in the window rather than being replaced by the file.
  bool keep_text = false;
  // Has to come before msDateiName changes below, because the save writes to the path the window
  // has at that time.
  if (mbDokumentOffen)
    keep_text = !DokumentSpeichern(ctx_, *this);
  mnInterface = Interface;
  // Folder C:/Anlage and project Halle give C:/Anlage/Halle.dxt.
  msDateiName = ctx_.gsProjektPfad + "/" + ctx_.gsProjektName + ".dxt";
  SetCaption(msDateiName);
  if (!keep_text) {
    RemoveSaveLeftovers(msDateiName);
    const platform::LoadResult result = document_->LoadDoc(
        platform::ToNativePath(msDateiName).string(), platform::kFormatPlainText);
    // Assigned at every load, so a readable file lifts an earlier refusal.
    mbLoadRefused = result == platform::LoadResult::kUnreadable;
    // A result that is neither loaded nor unreadable also leaves an empty document, but that one
    // is marked open below and can be saved to the new path.
    if (result != platform::LoadResult::kLoaded)
      document_->ResetDoc();
    if (mbLoadRefused) {
      // Never marked open, so nothing is ever written over the file.
      mbDokumentOffen = false;
      // The window may still be visible from an earlier document, so it is hidden before the
      // message appears.
      Hide();
      ctx_.runtime->MsgBox(shell::GetText(ctx_.gLCID, texts::kDocumentUnreadable, msDateiName),
                           platform::MsgButtons::kOk, platform::MsgIcon::kExclamation);
      return;
    }
    mbDokumentOffen = true;
  }
  // Comes after loading because the font is applied to the text present now; kept text gets the
  // current font too.
  SetzeFont();
  document_->SetAfterLoadFlag(false);
  ctx_.editor.gbNeueSuche = true;
  Show(platform::ShowMode::kModeless, nullptr);
}

void FDOEditor::SetzeFont() {
  // The selection is given up; the caret stays where it was.
  int column = 0;
  std::int32_t line = 0;
  document_->GetCaretPos(column, line);
  // The whole text is selected so that the font reaches all of it. The caret is read beforehand,
  // since selecting can move it.
  document_->SelectAll();
  document_->SetFont(ctx_.editor.Settings().Font());
  document_->SetCaretPos(column, line);
}

// Enables one of two groups: with Channel false the two entries that add a channel, with true the
// three that work on an existing one. The reference is only read.
void FDOEditor::SetMenu(bool& Channel) {
  Get<MenuEntry>("mnuChaNewOPC").SetEnabled(!Channel);
  Get<MenuEntry>("mnuChaNewZT32").SetEnabled(!Channel);
  Get<MenuEntry>("mnuChaProperties").SetEnabled(Channel);
  Get<MenuEntry>("mnuChaConfiguration").SetEnabled(Channel);
  Get<MenuEntry>("mnuChaRemove").SetEnabled(Channel);
}

void FDOEditor::QueryUnload(bool& cancel, platform::UnloadMode mode) {
  // Until the text is safely in its file the document stays open: opening the editor again
  // shows the user's text, not the old file, and tries the save once more.
  if (mbDokumentOffen && DokumentSpeichern(ctx_, *this))
    mbDokumentOffen = false;
  // Closing by the user only hides the window, so the instance, its control and its menus stay for
  // the next ShowEditor. Other modes leave cancel as it came.
  if (mode == platform::UnloadMode::kUserClose) {
    cancel = true;
    Hide();
  }
}

void FDOEditor::Unloaded() {
  ctx_.exchange.goDokument = nullptr;
  // The compile window is unloaded but gfrmCompiler keeps the object, so CompileWindow finds and
  // reuses it for a later run.
  if (ctx_.editor.gfrmCompiler)
    ctx_.editor.gfrmCompiler->Unload(platform::UnloadMode::kCode);
  if (ctx_.settings == nullptr)
    return;
  // The date is a courtesy to the studio; failing to write it does not stop the unload.
  std::int32_t handle = 0;
  // Records whether there is a handle to give back: when Open throws there is none, when Write
  // throws the handle still has to be closed.
  bool open = false;
  try {
    handle = ctx_.settings->Open(ctx_.gsProjektName);
    open = true;
    ctx_.settings->Write(handle, "Global", "LastChangeDate",
                         platform::Variant(platform::DateTime::Now()));
  } catch (const std::exception&) {
  }
  if (open) {
    // Has its own try block, because a failing Close must not stop the unload either.
    try {
      ctx_.settings->Close(handle);
    } catch (const std::exception&) {
    }
  }
}

// Places the document below the toolbar. A minimized or empty window is ignored, so the last
// useful layout remains.
void FDOEditor::Resized(platform::WindowState state, int width, int height) {
  if (state == platform::WindowState::kMinimized || width <= 0 || height <= 0)
    return;
  const int bar = ActiveBar1().BandsHeight();
  // A window lower than the toolbar leaves the document where it was.
  if (height - bar < 0)
    return;
  // With a window of 800 by 600 and a toolbar 40 high, the document gets 800 by 560 starting at y
  // 40. At a height of exactly 40 it gets height 0.
  Get<platform::CustomControl>("txtDokument").Move(0, bar, width, height - bar);
}

// Names are compared exactly with those in kTools. Commands that exist in the menus too call the
// same functions there, so both ways behave alike.
void FDOEditor::ToolClicked(platform::Tool& tool) {
  const std::string& name = tool.Name();
  if (name == "cmdSave") {
    // The return value can be dropped, since DokumentSpeichern itself tells the user when the text
    // did not reach its file.
    DokumentSpeichern(ctx_, *this);
  } else if (name == "cmdCompile") {
    Compile();
  } else if (name == "cmdInsertObject") {
    ObjektEinfuegen(ctx_);
  } else if (name == "cmdCut") {
    document_->Cut();
  } else if (name == "cmdCopy") {
    document_->Copy();
  } else if (name == "cmdPaste") {
    document_->Paste();
  } else if (name == "cmdSearchDown") {
    // Options 0 leave out kSearchUp, so the search runs downwards from the caret.
    SucheText(ctx_, 0);
  } else if (name == "cmdSearchUp") {
    SucheText(ctx_, platform::kSearchUp);
  } else if (name == "cmdHelp") {
    SendHelpKey();
  }
}

void FDOEditor::MenuDatei(int index) {
  switch (index) {
    case 1:
      DokumentSpeichern(ctx_, *this);
      break;
    case 4:
      Compile();
      break;
    case 6:
      ZeigeSeiteEinrichten(ctx_);
      break;
    case 7:
      DokumentDrucken(ctx_, *this);
      break;
    default:
      break;
  }
}

// The indices follow BuildMenus; 5 and 8 are separators and fall to the default branch.
void FDOEditor::MenuBearbeiten(int index) {
  switch (index) {
    case 1:
      document_->Cut();
      break;
    case 2:
      document_->Copy();
      break;
    case 3:
      document_->Paste();
      break;
    case 4:
      document_->DeleteSel();
      break;
    case 6:
      document_->SelectAll();
      break;
    case 7:
      // Selects the definition at the caret and leaves what it found in the shared exchange, as
      // EditObject does before it opens a dialog.
      definitions::MarkiereDefinition(ctx_.exchange, *document_);
      break;
    case 9:
      // False opens the search dialog, true in the next case the replace dialog.
      OpenSearchDialog(false);
      break;
    case 10:
      OpenSearchDialog(true);
      break;
    default:
      break;
  }
}

void FDOEditor::MenuObjekt(int index) {
  switch (index) {
    case 1:
      ObjektEinfuegen(ctx_);
      break;
    case 2:
      EditObject();
      break;
    case 4:
      // True turns selected header lines from ';' to '$'; index 5 passes false for the way back.
      ObjekteAktivieren(ctx_, true);
      break;
    case 5:
      ObjekteAktivieren(ctx_, false);
      break;
    case 7:
      InsertOPCVariables(ctx_, *document_);
      break;
    default:
      break;
  }
}

// Reached by double click and by the F9 menu entry. The marking has to come first: it selects the
// definition and fills the exchange that the dialog call then works from.
void FDOEditor::EditObject() {
  definitions::MarkiereDefinition(ctx_.exchange, *document_);
  definitions::ZeigeObjektDialog(ctx_.exchange, ctx_.types, *document_, ObjectDialogs(ctx_));
}

void FDOEditor::OpenSearchDialog(bool replace) {
  OpenSearchOrReplaceDialog(ctx_, *this, replace);
}

void FDOEditor::Compile() {
  Compilieren(ctx_);
}

// Sends F1 instead of opening help itself, so the button and the menu entry do whatever the key
// does.
void FDOEditor::SendHelpKey() {
  SendKey(platform::keys::kF1);
}

}  // namespace ve::editor
