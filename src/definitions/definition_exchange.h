#pragma once

#include <string>

namespace ve::platform {
class TextControl;
}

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
};

// Values of DefinitionExchange::giAuswahl.
struct Auswahl {
  static constexpr int kNone = 0;        // nothing selected
  static constexpr int kDefinition = 1;  // a whole definition is selected in the document
  static constexpr int kEmptyLine = 2;   // the caret stands on an empty line
};

}  // namespace ve::definitions
