#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "definitions/definition_exchange.h"
#include "definitions/object_dialog.h"

namespace ve::platform {
class FormsRuntime;
class TextControl;
}  // namespace ve::platform

namespace ve::definitions {

inline constexpr int kTypeGroups = 5;
inline constexpr int kTypesPerGroup = 8;

// One object type: where it stands in the table, its code and its dialog form.
struct TypeEntry {
  int group;
  int index;
  std::string_view code;
  std::string_view formName;
  int captionId;  // the form's tag
  int helpId;
};

// Text ids of the names the chooser lists.
constexpr int GroupNameId(int group) {
  return 30 + group;
}
constexpr int TypeNameId(int group, int index) {
  return 3500 + 10 * group + index;
}

// The 27 object types in table order.
std::span<const TypeEntry> TypeEntries();

// Message shown for a selected definition whose type has no dialog.
inline constexpr int kUnknownDefinitionMessage = 2503;
// Message for a selected definition longer than the reader takes (kMaxDefinitionLength).
inline constexpr int kDefinitionTooLongMessage = 2504;

// The object type table: codes and dialogs by group and index.
struct TypeTable {
  std::array<std::array<std::string_view, kTypesPerGroup>, kTypeGroups> gsTypCode{};
  // The form's single instance; nullptr when no dialog is registered for it.
  std::array<std::array<ObjectDialog*, kTypesPerGroup>, kTypeGroups> gfrmDialog{};
  // Highest used index of each group.
  std::array<int, kTypeGroups> giMaxTyp{};
  // Owns the dialog instances, one per form name, for the add-in's lifetime.
  std::map<std::string, std::unique_ptr<ObjectDialog>, std::less<>> dialogs;
};

// Fills the table and creates each registered form once (created, not shown).
void InitTypTabelle(TypeTable& table, const DialogRegistry& registry);

// Looks up the type code in characters 2 and 3 of exchange.gsDefinition, ignoring letter case;
// on success group and index name the first matching entry.
bool SucheTypCode(const TypeTable& table, const DefinitionExchange& exchange, int& group,
                  int& index);

// Selects the definition around the caret of the editor's document and sets giAuswahl: 1 with
// the definition selected, 2 when the caret stands on an empty line (it goes to the line's
// start), 0 otherwise (the caret is put back). The definition ends at its first "#"; that "#" is
// looked for only in the definition's block, up to the next empty line or header line. The
// selection runs from the start of the header line through the "#" and takes the CR LF behind
// it when the "#" ends its line; text behind the "#", and any other line end, stay outside.
// Without a "#" the header line is selected whole.
void MarkiereDefinition(DefinitionExchange& exchange, platform::TextControl& document);

// Writes a definition built as "...#" CR LF over the selected definition (replace) or at the
// caret. Over a selection that does not end with CR LF (text behind the "#", another line end,
// the end of the text) the CR LF is left out, so that what stood behind the definition stays
// as it was. Returns true when the CR LF was left out.
bool WriteOverDefinition(platform::TextControl& document, const std::string& definition,
                         bool replace);

// Puts the caret at the start of the line below the caret's line; behind the last line, at the
// end of the text, with exchange.endLineFirst set when that last line holds text. So what is
// written next starts a line of its own.
void CaretToNextLine(DefinitionExchange& exchange, platform::TextControl& document);

// What ZeigeObjektDialog needs besides the table.
struct ObjectDialogHost {
  // The new-object chooser; nullptr when there is none.
  ObjectDialog* chooser = nullptr;
  // Where the message for a definition without a dialog is shown, in the language lcid; no
  // message without a runtime.
  platform::FormsRuntime* runtime = nullptr;
  std::int32_t lcid = 1031;
};

// Opens the dialog for the state MarkiereDefinition left: the selected definition's dialog
// (giAuswahl 1), the new-object chooser (2), or nothing. A selected definition longer than
// kMaxDefinitionLength opens no dialog: message kDefinitionTooLongMessage, the document and the
// selection stay.
void ZeigeObjektDialog(DefinitionExchange& exchange, const TypeTable& table,
                       platform::TextControl& document, const ObjectDialogHost& host);

}  // namespace ve::definitions
