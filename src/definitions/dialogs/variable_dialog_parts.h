#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "definitions/dialogs/field_table.h"
#include "platform/forms/layout.h"
#include "platform/forms/types.h"

namespace ve::definitions::dialogs {

class ObjectDialogForm;

// What the variable dialogs, in a structure and direct, have in common.

// The unsigned word and long-word codes have no dialog of their own: the signed type's dialog
// shows the check box chkDO "&vorzeichenlos" with the note lblDO(0) below it. Loading ticks it
// when the definition's code ends in the unsigned code's digit; writing takes the unsigned code
// when it is ticked (or grayed), the signed code otherwise.
struct UnsignedChoice {
  std::string signedCode;    // "V1"
  std::string unsignedCode;  // "V8"
  int noteId = 0;            // caption of lblDO(0): "(U-Wort)" or "(U-Langwort)"
  // The check box comes disabled from the design and the load makes it usable as well.
  bool enableOnLoad = false;
  // The field the check box follows in the tab order; none: it comes last.
  platform::ControlRef tabAfter;
};

// Sets the build, beforeRead and typeCode hooks of the dialog description for the choice.
void AddUnsignedChoice(DialogSpec& spec, const UnsignedChoice& choice);
// The same, and a fields layout in the description's screen order (set it first) with the check box
// and its note below it at the right of the count box `count`.
void AddUnsignedChoiceBeside(DialogSpec& spec, const UnsignedChoice& choice,
                             const platform::ControlRef& count);

// The names of the unsigned check box and its note.
inline const platform::ControlRef kUnsignedBox{"chkDO"};
inline const platform::ControlRef kUnsignedNote{"lblDO", 0};

// Count-up frame fraDO(0): the check boxes that choose what Insert counts up, with the label
// lblEinfügen "... hochzählen bei 'Einfügen'" below them. The frame stands in the fields frame,
// the check boxes and the label in the frame.
inline const platform::ControlRef kCountUpFrame{"fraDO", 0};
inline const platform::ControlRef kCountUpLabel{"lblEinfügen"};
struct CountUpBox {
  platform::ControlRef ref;
  int captionId = 0;
  bool ticked = false;  // at design time, so every load starts with it
};
// Adds the frame; its check boxes follow tabAfter in the tab order when it is given.
void AddCountUpFrame(ObjectDialogForm& form, const std::vector<CountUpBox>& boxes,
                     const platform::ControlRef& tabAfter = {});
// The frame with its check boxes and label as a layout element.
platform::LayoutItem CountUpFrameItem(const std::vector<CountUpBox>& boxes);

// Puts the control right behind `after` in the tab order.
void TabAfter(ObjectDialogForm& form, const platform::ControlRef& control,
              const platform::ControlRef& after);

// A check box counts as ticked in any state but unticked.
bool Ticked(const ObjectDialogForm& form, const platform::ControlRef& check);

// The leading decimal number of text (its leading digits; 0 when there are none) plus the
// leading decimal number of addend, in decimal digits without leading zeros. No upper limit.
std::string AddLeadingNumbers(std::string_view text, std::string_view addend);
// Adds n to the leading decimal number of the text box's text.
void AddToBox(ObjectDialogForm& form, int index, int n);

// The fields frame's contents: the fields in the given screen order one below the other, then
// the fields of the form that the order leaves out (the invisible ones). When `beside` is not
// empty, the element `extra` stands at the right of the run of fields it names.
std::vector<platform::LayoutItem> FieldsColumn(const ObjectDialogForm& form,
                                               const std::vector<platform::ControlRef>& order,
                                               const std::vector<platform::ControlRef>& beside = {},
                                               platform::LayoutItem extra = {});

// A text box that takes more characters than its field's width: the writer keeps the first
// `width` of them (the field's width).
FieldRow& KeepFirst(FieldRow& row, int boxLength);

// Field rows both families share, with their labels, help topics and key classes.
FieldRow StructureRow();                                          // Struktur txtDO(3), required
FieldRow DataOffsetRow();                                         // Datenoffset txtDO(4)
FieldRow BitNumberRow(int index);                                 // Bitnummer
FieldRow CountRow(int index, int width, double min, double max);  // Anzahl
FieldRow ScanCycleRow(int index);                                 // Abtastzyklus
FieldRow ConversionRow(int index);                                // Umrechnung
FieldRow RepresentationRow();       // Abbild cboDO(8), items 3400-3404
FieldRow BcdModeRow(int index);     // Modus, items 3450-3452
FieldRow TextLengthRow(int index);  // Länge in Worten, box of 3 characters

}  // namespace ve::definitions::dialogs
