#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ve::platform {
class ComboBox;
class ListBox;
class TextBox;
}  // namespace ve::platform

namespace ve::definitions {

// Key filter of a text box whose tag holds a key class (one class character for the whole
// text, or one class character per position). Returns keyAscii when the key is accepted and 0
// when it is dropped. Backspace always passes.
int PruefeTaste(std::string_view tag, int selStart, std::string_view text, int keyAscii);

// The same for a text box: its Tag, SelStart and Text. Callers assign the result back to the
// key code of their KeyPress event.
int PruefeTaste(const platform::TextBox& box, int keyAscii);

// Empties the list and adds the texts first to first + count - 1 in the language lcid, so that
// item k is text first + k.
void FuelleCombo(platform::ComboBox& list, int first, int count, std::int32_t lcid);
void FuelleCombo(platform::ListBox& list, int first, int count, std::int32_t lcid);

// The name with its trailing number counted up, keeping at least as many digits ("Var09" gives
// "Var10", "A99" gives "A100"); a name without trailing digits is returned unchanged.
std::string NameHochzaehlen(std::string_view name);

// Removes the first "&" (the access-key marker) from text and returns the result.
std::string OhneKuerzel(std::string& text);

// Modes of WandleSchnittstelle.
inline constexpr int kCodeToItem = 1;
inline constexpr int kItemToCode = 2;

// Converts a stored interface code into the interface combo's item index (mode 1) or an item
// index into a stored code (any other mode).
int WandleSchnittstelle(int value, int mode);

}  // namespace ve::definitions
