#pragma once

#include <string>

namespace ve::platform {
class TextControl;
}
namespace ve::shell {
struct AddInContext;
}

namespace ve::editor {

class FDOEditor;
struct EditorState;

// Options word of the toolbar search: case ignored, any part of a word (plus 16 upward).
inline constexpr int kToolbarSearchOptions = 42;

// The options word of a dialog search: 40, +16 upward, +2 unless case is to be matched, +4 for
// whole words only.
int SearchOptions(bool upward, bool match_case, bool whole_word);

// Starts a search of the user anew on the document and records it as the user's last search.
int StartUserSearch(EditorState& state, platform::TextControl& document, int options,
                    const std::string& text);
// Continues the user's own last search from the caret, whatever searches the add-in made on
// the document in between; 0 when the user has not searched yet.
int ContinueUserSearch(EditorState& state, platform::TextControl& document);

// The search of the toolbar and of the dialogs' search button: continues the user's last
// search, or, when the next search starts anew, enters text into the search history and starts
// the search with text and options.
int SearchAnewOrContinue(shell::AddInContext& ctx, platform::TextControl& document, int options,
                         const std::string& text);

// Applies the history rule with text to the search (replacement) history and shows the
// history in every list that shows it: the toolbar combo and the open dialogs' combos.
void UseSearchText(shell::AddInContext& ctx, const std::string& text);
void UseReplaceText(shell::AddInContext& ctx, const std::string& text);
// Fills the toolbar combo's list from the search history.
void ShowHistoryInToolbar(shell::AddInContext& ctx);

// The toolbar's search (cmdSearchDown with 0, cmdSearchUp with 16): starts anew with the
// combo's text or continues the last search; message 2513 when nothing is found.
void SucheText(shell::AddInContext& ctx, int nOptionen);

// The Edit menu's "Suchen" (replace false) and "Ersetzen" (true): closes the dialog of the
// other kind, makes a new dialog and shows it modeless, owned by the editor.
void OpenSearchOrReplaceDialog(shell::AddInContext& ctx, FDOEditor& editor, bool replace);

}  // namespace ve::editor
