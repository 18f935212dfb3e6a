#pragma once

#include <string>

#include "platform/text/text_control.h"

namespace ve::definitions {

// What the editor commands, the new-object chooser, the object dialogs and the recipe editor
// hand each other when a definition is edited. One instance per add-in.
struct DefinitionExchange {
  // The definition being read or built: the selected definition when editing, "$", a type
  // code and a blank for a new object, a dialog's output afterwards; "\0" after the chooser
  // was cancelled.
  std::string gsDefinition;
  // 1-based read position in gsDefinition; 4 (the blank after the type code) when a dialog
  // starts reading.
  int giPosition = 0;
  // The document control the dialogs write into (not owned).
  platform::TextControl* goDokument = nullptr;
  // One of the Auswahl values below.
  int giAuswahl = 0;
  // The insertion point is the end of the document's last line, which holds text: a line break
  // goes in first, but only once something is inserted, so that a cancelled insert leaves the
  // document as it was.
  bool endLineFirst = false;
};

// Ends the last line when an insertion there is pending (endLineFirst), right before text goes
// in at the caret.
inline void EndLineIfPending(DefinitionExchange& exchange, platform::TextControl& document) {
  if (!exchange.endLineFirst)
    return;
  exchange.endLineFirst = false;
  document.ReplaceSel("\r\n", 0);
}

// Values of DefinitionExchange::giAuswahl.
struct Auswahl {
  static constexpr int kNone = 0;        // nothing selected
  static constexpr int kDefinition = 1;  // a whole definition is selected in the document
  static constexpr int kEmptyLine = 2;   // the caret stands on an empty line
};

}  // namespace ve::definitions
