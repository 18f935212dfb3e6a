/*
 * Builds the search and replace dialogs and runs their searches on the document of the editor
 * window they were opened for. The flag gbNeueSuche, shared through the editor state, steers them:
 * changing a text, an option or the direction sets it, a found match clears it, and SearchButton
 * then starts a search or continues the user's last one. SearchButton hands its result to
 * SearchDone, through which the replace dialog switches its Replace button, and ReplaceOnce ends
 * in SearchButton to reach the next match. ReplaceAll starts its own search, loops over the
 * matches and closes the dialog.
 */
#include "editor/search/search_dialogs.h"

#include <algorithm>

#include "editor/editor_state.h"
#include "editor/editor_texts.h"
#include "editor/editor_window.h"
#include "editor/redraw_off.h"
#include "editor/search/search_commands.h"
#include "platform/text/text_control.h"
#include "shell/addin_context.h"
#include "shell/text/form_texts.h"
#include "shell/text/get_text.h"

namespace ve::editor {

namespace sc = search_controls;
using platform::CheckBox;
using platform::ComboBox;
using platform::CommandButton;
using platform::OptionButton;

SearchDialog::SearchDialog(shell::AddInContext& ctx, FDOEditor& editor, std::string name,
                           bool replace)
    : Form(*ctx.runtime, std::move(name)), frm(&editor), ctx_(ctx) {
  SetTag(replace ? "400" : "450");
  SetBorderStyle(platform::BorderStyle::kFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);

  Add<platform::Label>(sc::kFindWhatLabel).SetTag("401");
  auto& find = Add<ComboBox>(sc::kFindWhat);
  if (replace) {
    Add<platform::Label>(sc::kReplaceWithLabel).SetTag("402");
    auto& with = Add<ComboBox>(sc::kReplaceWith);
    // Changing the replacement text also makes the next search start anew, just as changing the
    // search text does.
    with.OnChange += [this] { NewSearch(); };
    with.OnClick += [this] { NewSearch(); };
  }
  auto& direction = Add<platform::Frame>(sc::kDirection);
  direction.SetTag("403");
  auto& up = Add<OptionButton>(sc::kUp, platform::kNoIndex, &direction);
  up.SetTag("404");
  auto& down = Add<OptionButton>(sc::kDown, platform::kNoIndex, &direction);
  down.SetTag("405");
  auto& match_case = Add<CheckBox>(sc::kMatchCase);
  match_case.SetTag("406");
  auto& whole_word = Add<CheckBox>(sc::kWholeWord);
  whole_word.SetTag("407");
  auto& search = Add<CommandButton>(sc::kFind);
  search.SetTag("408");
  search.SetDefault(true);
  std::vector<platform::ControlRef> buttons{sc::kFind};
  if (replace) {
    auto& once = Add<CommandButton>(sc::kReplace);
    once.SetTag("409");
    // Replace stays disabled until SearchDone reports a match, since there is nothing to replace
    // before that.
    once.SetEnabled(false);
    Add<CommandButton>(sc::kReplaceAll).SetTag("410");
    buttons.emplace_back(sc::kReplace);
    buttons.emplace_back(sc::kReplaceAll);
  }
  auto& close = Add<CommandButton>(sc::kClose);
  close.SetTag("13");
  close.SetCancel(true);
  buttons.emplace_back(sc::kClose);

  find.OnChange += [this] { NewSearch(); };
  find.OnClick += [this] { NewSearch(); };
  up.OnClick += [this] { NewSearch(); };
  down.OnClick += [this] { NewSearch(); };
  match_case.OnClick += [this] { NewSearch(); };
  whole_word.OnClick += [this] { NewSearch(); };
  search.OnClick += [this] { SearchButton(); };
  close.OnClick += [this] { Unload(platform::UnloadMode::kCode); };
  OnLoad += [this] { Loaded(); };
  if (!replace) {
    // Closing the search dialog empties the global when it still names this dialog.
    OnUnload += [this](bool&) {
      // The comparison matters because the global may already hold a newer dialog, which the
      // unloading of an older one must not clear.
      if (ctx_.editor.gfrmSuchen.get() == this)
        ctx_.editor.gfrmSuchen.reset();
    };
  }

  std::vector<platform::LayoutItem> fields{
      platform::Field(sc::kFindWhatLabel, sc::kFindWhat).Chars(32)};
  if (replace)
    fields.push_back(platform::Field(sc::kReplaceWithLabel, sc::kReplaceWith).Chars(32));
  fields.push_back(platform::Row(
      {platform::FrameBox(sc::kDirection, {platform::Ctl(sc::kUp), platform::Ctl(sc::kDown)}),
       platform::Column({platform::Ctl(sc::kMatchCase), platform::Ctl(sc::kWholeWord)})}));
  SetLayout(platform::Row(
      {platform::Column(std::move(fields)).Stretch(1), platform::Buttons(std::move(buttons))}));
}

// The filling_ guard keeps a mere refill of a list from counting as a change by the user. Without
// it, events raised while FillCombo rewrites a combo would make the next click start a new search
// instead of continuing.
void SearchDialog::NewSearch() {
  if (!filling_)
    ctx_.editor.gbNeueSuche = true;
}

// Runs from OnLoad and not from the constructor, so the virtual ShowHistories reaches the override
// of FErsetzen and fills both of its lists.
void SearchDialog::Loaded() {
  shell::SetzeFormTexte(ctx_.gLCID, *this);
  // An editor window whose top lies above the screen gives a negative value; -8, for instance,
  // becomes 0, so the dialog's title bar stays reachable.
  SetTop(std::max(0, frm->Top()));
  ShowHistories();
  Get<OptionButton>(sc::kDown).SetValue(true);
  Get<CheckBox>(sc::kMatchCase).SetValue(CheckBox::kUnchecked);
  Get<CheckBox>(sc::kWholeWord).SetValue(CheckBox::kUnchecked);
  std::string selected;
  // Selected document text becomes the search text and is marked in full, so typing replaces it.
  // Without a selection the box stays as it is.
  if (frm->txtDokument().GetSelectedText(selected)) {
    auto& find = Get<ComboBox>(sc::kFindWhat);
    find.SetText(selected);
    find.SetSelStart(0);
    find.SetSelLength(static_cast<int>(find.Text().size()));
  }
  // Set last, so a freshly loaded dialog starts its own search and does not continue one made
  // earlier, whatever events the lines above raised.
  ctx_.editor.gbNeueSuche = true;
}

void SearchDialog::FillCombo(ComboBox& combo, const HistoryCollection& history) {
  filling_ = true;
  // Text and selection are saved before Clear and put back after the items are added. The
  // selection comes last because setting the text can move it: with "abc" typed and the caret at
  // 3, the user still finds the caret at 3.
  const std::string text = combo.Text();
  const int start = combo.SelStart();
  const int length = combo.SelLength();
  combo.Clear();
  for (const std::string& item : history.Items())
    combo.AddItem(item);
  if (combo.Text() != text)
    combo.SetText(text);
  combo.SetSelStart(start);
  combo.SetSelLength(length);
  filling_ = false;
}

void SearchDialog::ShowHistories() {
  FillCombo(Get<ComboBox>(sc::kFindWhat), ctx_.editor.Settings().SearchMRU());
}

// With the values set on loading the result is 42, the same as kToolbarSearchOptions; upward with
// both boxes checked it is 40 + 16 + 4 = 60.
int SearchDialog::Options() const {
  return SearchOptions(Get<OptionButton>(sc::kUp).Value(),
                       Get<CheckBox>(sc::kMatchCase).Value() == CheckBox::kChecked,
                       Get<CheckBox>(sc::kWholeWord).Value() == CheckBox::kChecked);
}

// Must agree with what SearchButton will do next, so call it before the search changes
// gbNeueSuche. The last search may have come from the toolbar, in which case its direction counts
// and not the dialog's option. With no valid last search the answer is downward.
bool SearchDialog::NextSearchUpward() const {
  if (ctx_.editor.gbNeueSuche)
    return Get<OptionButton>(sc::kUp).Value();
  return ctx_.editor.lastSearch.valid &&
         (ctx_.editor.lastSearch.options & platform::kSearchUp) != 0;
}

// Compares the text that is selected now, because the user may have moved the selection since the
// match was found. No selection is never a match.
bool SearchDialog::SelectionIsMatch() const {
  std::string selected;
  if (!frm->txtDokument().GetSelectedText(selected))
    return false;
  const std::string& text = Get<ComboBox>(sc::kFindWhat).Text();
  const bool match_case = Get<CheckBox>(sc::kMatchCase).Value() == CheckBox::kChecked;
  return match_case ? selected == text : EqualIgnoringCase(selected, text);
}

bool SearchDialog::ReplaceMatch(const std::string& replacement, bool upward) {
  platform::TextControl& document = frm->txtDokument();
  int column = 0;
  std::int32_t line = 0;
  // The start has to be read before ReplaceSel, which changes the selection. If the replacement
  // fails, the caret is not moved and the caller gets false.
  document.GetSelStart(column, line);
  if (!document.ReplaceSel(replacement, 0))
    return false;
  // Upward, the search goes on before the replacement, never into it.
  if (upward)
    document.SetCaretPos(column, line);
  return true;
}

void SearchDialog::SearchButton() {
  platform::TextControl& document = frm->txtDokument();
  auto& find = Get<ComboBox>(sc::kFindWhat);
  // A copy: refilling the list from the history rewrites the combo's text.
  const std::string text = find.Text();
  const int result = SearchAnewOrContinue(ctx_, document, Options(), text);
  // 1 means found, and the next click continues from there. Any other result makes the next click
  // start anew. This has to follow the search, which itself depends on the old value of the flag.
  ctx_.editor.gbNeueSuche = result != 1;
  // Called for both outcomes, so a failed search also disables the Replace button.
  SearchDone(result);
  if (result == 1)
    return;
  find.SetFocus();
  Runtime().MsgBox(shell::GetText(ctx_.gLCID, texts::kSearchTextNotFound),
                   platform::MsgButtons::kOk, platform::MsgIcon::kExclamation);
}

FSuchen::FSuchen(shell::AddInContext& ctx, FDOEditor& editor)
    : SearchDialog(ctx, editor, "FSuchen", false) {}

FErsetzen::FErsetzen(shell::AddInContext& ctx, FDOEditor& editor)
    : SearchDialog(ctx, editor, "FErsetzen", true) {
  Get<CommandButton>(sc::kReplace).OnClick += [this] { ReplaceOnce(); };
  Get<CommandButton>(sc::kReplaceAll).OnClick += [this] { ReplaceAll(); };
  OnLoad += [this] { miGefunden = 0; };
}

void FErsetzen::ShowHistories() {
  SearchDialog::ShowHistories();
  FillCombo(Get<ComboBox>(sc::kReplaceWith), ctx_.editor.Settings().ReplaceMRU());
}

// The button is enabled before it gets the focus, since a disabled control cannot take it.
void FErsetzen::SearchDone(int result) {
  miGefunden = static_cast<std::int16_t>(result);
  auto& once = Get<CommandButton>(sc::kReplace);
  once.SetEnabled(result == 1);
  if (result == 1)
    once.SetFocus();
}

// The replacement is copied first because UseReplaceText refills the combo it comes from. That
// refill happens under filling_, so in this dialog it does not turn a continued search into a new
// one.
void FErsetzen::ReplaceOnce() {
  const std::string replacement = Get<ComboBox>(sc::kReplaceWith).Text();
  UseReplaceText(ctx_, replacement);
  // Only the match itself is replaced; anything else selected since is searched past.
  if (SelectionIsMatch())
    ReplaceMatch(replacement, NextSearchUpward());
  // Back to the state without a match before searching on; if SearchButton finds another one,
  // SearchDone enables the button again.
  Get<CommandButton>(sc::kReplace).SetEnabled(false);
  miGefunden = 0;
  SearchButton();
}

// Takes texts and options from the controls once, so the whole run uses the same values. It shows
// no message when nothing is found and leaves both histories as they are.
void FErsetzen::ReplaceAll() {
  platform::TextControl& document = frm->txtDokument();
  const std::string replacement = Get<ComboBox>(sc::kReplaceWith).Text();
  const std::string text = Get<ComboBox>(sc::kFindWhat).Text();
  const int options = Options();
  const bool upward = (options & platform::kSearchUp) != 0;
  {
    // The inner block ends the life of redraw before Unload, so the document is out of this state
    // when the dialog closes.
    RedrawOff redraw(document, true);
    // The toolbar or another dialog may have searched since this dialog found its match: only
    // a selection that is still a match of this dialog's own text is replaced.
    if (miGefunden == 1 && SelectionIsMatch())
      ReplaceMatch(replacement, upward);
    // Whether the search starts anew or continues this dialog's search, it is a search for the
    // dialog's own text with its own options from the caret; it never continues a search of
    // another text. Each further search goes on behind (upward: before) the last replacement
    // and never wraps, so the loop ends and never meets a text it inserted.
    miGefunden = static_cast<std::int16_t>(StartUserSearch(ctx_.editor, document, options, text));
    ctx_.editor.gbNeueSuche = false;
    // The replacement comes first and the next search second, so a failed ReplaceSel also ends the
    // loop. With two matches ahead, the results run 1, 1 and then something other than 1, giving
    // two replacements.
    while (miGefunden == 1 && document.ReplaceSel(replacement, 0))
      miGefunden = static_cast<std::int16_t>(document.SearchContinue(false));
  }
  Unload(platform::UnloadMode::kCode);
}

}  // namespace ve::editor
