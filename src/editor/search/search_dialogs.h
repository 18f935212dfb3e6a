#pragma once

#include <cstdint>
#include <string>

#include "editor/history.h"
#include "platform/forms/form.h"

namespace ve::shell {
struct AddInContext;
}

namespace ve::editor {

class FDOEditor;

// Names of the dialogs' controls (Windows-1252, as every text of the add-in).
namespace search_controls {
inline constexpr const char* kFindWhatLabel = "lblSuchen";
inline constexpr const char* kFindWhat = "cboSuchen";
inline constexpr const char* kReplaceWithLabel = "lblErsetzen";
inline constexpr const char* kReplaceWith = "cboErsetzen";
inline constexpr const char* kDirection = "fraRichtung";
inline constexpr const char* kUp =
    "optAufw\xE4"
    "rts";
inline constexpr const char* kDown =
    "optAbw\xE4"
    "rts";
inline constexpr const char* kMatchCase =
    "chkGro\xDF"
    "Klein";
inline constexpr const char* kWholeWord = "chkWort";
inline constexpr const char* kFind = "cmdSuchen";
inline constexpr const char* kReplace = "cmdErsetzen";
inline constexpr const char* kReplaceAll = "cmdAllesErsetzen";
inline constexpr const char* kClose =
    "cmdSchlie\xDF"
    "en";
}  // namespace search_controls

// What the search dialog FSuchen and the replace dialog FErsetzen share: the search text with
// the search history, direction and the two options, the search button and Close. Each opening
// makes a new dialog, modeless and owned by the editor window.
class SearchDialog : public platform::Form {
 public:
  SearchDialog(shell::AddInContext& ctx, FDOEditor& editor, std::string name, bool replace);

  // The editor window whose document is searched.
  FDOEditor* frm = nullptr;

  // Refills the lists of the histories, keeping what the edit fields show.
  virtual void ShowHistories();
  // The options word of the dialog's controls.
  int Options() const;

 protected:
  shell::AddInContext& ctx_;

  void SearchButton();
  // The replace dialog keeps the result and switches its Replace button.
  virtual void SearchDone(int /*result*/) {}
  void FillCombo(platform::ComboBox& combo, const HistoryCollection& history);
  // Direction of the search that comes next: the dialog's when it starts anew, else the last
  // search's.
  bool NextSearchUpward() const;
  // Whether the document's selection is a match of the dialog's search text.
  bool SelectionIsMatch() const;
  // Replaces the match with the replacement text; an upward search goes on before it.
  bool ReplaceMatch(const std::string& replacement, bool upward);

 private:
  void Loaded();
  void NewSearch();

  bool filling_ = false;
};

// The search dialog.
class FSuchen final : public SearchDialog {
 public:
  FSuchen(shell::AddInContext& ctx, FDOEditor& editor);
};

// The replace dialog: the search dialog with the replacement text and its history, Replace
// and Replace all.
class FErsetzen final : public SearchDialog {
 public:
  FErsetzen(shell::AddInContext& ctx, FDOEditor& editor);

  // Result of the dialog's last search: 1 while a match is selected, 0 after loading and after
  // a replacement.
  std::int16_t miGefunden = 0;

  void ShowHistories() override;

 private:
  void SearchDone(int result) override;
  void ReplaceOnce();
  void ReplaceAll();
};

}  // namespace ve::editor
