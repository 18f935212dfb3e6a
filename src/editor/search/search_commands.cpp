/*
 * Runs text searches for the toolbar and keeps the search histories and open search dialogs in
 * step. Two pieces of shared editor state steer it: gbNeueSuche tells whether the next search
 * starts anew, and lastSearch holds the text and options that a continuation repeats. A new search
 * first enters its text in the history, which refreshes the toolbar list and the loaded dialogs,
 * and then searches.
 */
#include "editor/search/search_commands.h"

#include <algorithm>
#include <memory>

#include "editor/editor_state.h"
#include "editor/editor_texts.h"
#include "editor/editor_window.h"
#include "editor/search/search_dialogs.h"
#include "platform/text/text_control.h"
#include "platform/toolbar/tool_bar.h"
#include "shell/addin_context.h"
#include "shell/text/get_text.h"

namespace ve::editor {

int SearchOptions(bool upward, bool match_case, bool whole_word) {
  int options = platform::kSearchBase;
  if (upward)
    options += platform::kSearchUp;
  // The sense is reversed: the flag is added when case does not matter.
  if (!match_case)
    options += platform::kSearchIgnoreCase;
  if (whole_word)
    options += platform::kSearchWholeWord;
  return options;
}

int StartUserSearch(EditorState& state, platform::TextControl& document, int options,
                    const std::string& text) {
  // Recorded before the search runs, so even a text that is not found becomes the last search.
  state.lastSearch = UserSearch{true, text, options};
  return document.Search(options, text, false);
}

int ContinueUserSearch(EditorState& state, platform::TextControl& document) {
  // With nothing to continue the result is 0, which SucheText reports as not found.
  if (!state.lastSearch.valid)
    return 0;
  // A new search with the same text and options from where the last match left the caret
  // (downward: behind it; upward: before its start) is that search's continuation, and it
  // does not depend on what else was searched on the control since.
  return document.Search(state.lastSearch.options, state.lastSearch.text, false);
}

void ShowHistoryInToolbar(shell::AddInContext& ctx) {
  if (!ctx.editor.gfrmEditor)
    return;
  FDOEditor& editor = *ctx.editor.gfrmEditor;
  platform::Tool& combo = editor.SearchCombo();
  combo.Clear();
  for (const std::string& item : ctx.editor.Settings().SearchMRU().Items())
    combo.AddItem(item);
  editor.ActiveBar1().Refresh();
}

namespace {

void ShowHistoriesInDialogs(shell::AddInContext& ctx) {
  for (const auto& dialog : ctx.editor.searchDialogs) {
    // A closed dialog can stay in the list until the next one is opened, so unloaded ones are
    // skipped.
    if (dialog && dialog->IsLoaded())
      dialog->ShowHistories();
  }
}

}  // namespace

void UseSearchText(shell::AddInContext& ctx, const std::string& text) {
  // If the history rule reports false, the lists on screen are left as they are.
  if (!ApplyHistoryRule(ctx.editor.Settings().SearchMRU(), text))
    return;
  ShowHistoryInToolbar(ctx);
  ShowHistoriesInDialogs(ctx);
}

void UseReplaceText(shell::AddInContext& ctx, const std::string& text) {
  if (!ApplyHistoryRule(ctx.editor.Settings().ReplaceMRU(), text))
    return;
  ShowHistoriesInDialogs(ctx);
}

// In a continuation the given text and options are ignored in favour of the recorded ones, so a
// caller whose input has changed must set gbNeueSuche first.
int SearchAnewOrContinue(shell::AddInContext& ctx, platform::TextControl& document, int options,
                         const std::string& text) {
  if (!ctx.editor.gbNeueSuche)
    return ContinueUserSearch(ctx.editor, document);
  UseSearchText(ctx, text);
  return StartUserSearch(ctx.editor, document, options, text);
}

void SucheText(shell::AddInContext& ctx, int nOptionen) {
  if (!ctx.editor.gfrmEditor)
    return;
  FDOEditor& editor = *ctx.editor.gfrmEditor;
  platform::TextControl& document = editor.txtDokument();
  platform::Tool& combo = editor.SearchCombo();
  // Copied before the search, because a new one may clear and refill this very combo.
  const std::string text = combo.Text();
  const bool anew = ctx.editor.gbNeueSuche;
  const int result = SearchAnewOrContinue(ctx, document, nOptionen + kToolbarSearchOptions, text);
  // Refilling the combo's list from the history keeps the text that was searched for.
  if (anew)
    combo.SetText(text);
  // A result of 1 counts as a match, and the next call then continues from it. Anything else makes
  // the next call start anew with the combo's text.
  if (result == 1) {
    ctx.editor.gbNeueSuche = false;
    return;
  }
  ctx.editor.gbNeueSuche = true;
  editor.Runtime().MsgBox(shell::GetText(ctx.gLCID, texts::kSearchTextNotFound),
                          platform::MsgButtons::kOkCancel, platform::MsgIcon::kExclamation);
}

// Opening one kind of dialog closes the other kind. One of the same kind is not unloaded here; its
// pointer in the state passes to the new dialog, while the list keeps the old one alive as long as
// it is loaded.
void OpenSearchOrReplaceDialog(shell::AddInContext& ctx, FDOEditor& editor, bool replace) {
  EditorState& state = ctx.editor;
  if (replace) {
    if (state.gfrmSuchen) {
      // The reset gives up this pointer alone; the list still shares the dialog until the clean-up
      // below removes it.
      state.gfrmSuchen->Unload();
      state.gfrmSuchen.reset();
    }
  } else if (state.gfrmErsetzen) {
    state.gfrmErsetzen->Unload();
    state.gfrmErsetzen.reset();
  }
  // Dialogs that were closed are released now, outside their own handlers.
  std::erase_if(state.searchDialogs, [](const std::shared_ptr<SearchDialog>& dialog) {
    return !dialog || !dialog->IsLoaded();
  });
  std::shared_ptr<SearchDialog> dialog;
  if (replace) {
    auto made = std::make_shared<FErsetzen>(ctx, editor);
    state.gfrmErsetzen = made;
    dialog = made;
  } else {
    auto made = std::make_shared<FSuchen>(ctx, editor);
    state.gfrmSuchen = made;
    dialog = made;
  }
  // A modeless Show returns while the dialog is open, so the shared pointers in the state and in
  // this list have to keep it alive.
  state.searchDialogs.push_back(dialog);
  dialog->Show(platform::ShowMode::kModeless, &editor);
}

}  // namespace ve::editor
