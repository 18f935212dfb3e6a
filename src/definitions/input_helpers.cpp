/*
 * Helpers the dialogs share for typed keys, list contents, counted names, captions and interface
 * codes. They keep no state between calls: results depend on the arguments alone, apart from the
 * texts looked up for a language. A key press runs from the box's Tag, SelStart and Text through
 * PruefeTaste to one key class test, and a result of 0 drops the key. FuelleCombo replaces a
 * list's whole contents, so an item index maps straight to a text id.
 */
#include "definitions/input_helpers.h"

#include <cstddef>

#include "platform/forms/list_controls.h"
#include "platform/forms/text_box.h"
#include "shell/text/get_text.h"

namespace ve::definitions {
namespace {

constexpr int kBackspace = 8;

// Only A to Z are folded, independent of the locale, so umlauts stay as they are and do not count
// as letters.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return Lower(c) >= 'a' && Lower(c) <= 'z';
}
bool IsOneOf(char c, std::string_view set) {
  return set.find(c) != std::string_view::npos;
}

// Judges one character by itself; text matters only to class p, which takes a single colon. An
// unknown class refuses every character.
bool Accepts(char keyClass, char c, std::string_view text) {
  switch (Lower(keyClass)) {
    case '?':
      return !IsOneOf(c, "\"#");
    case '*':
      return !IsOneOf(c, " \"#");
    case '9':
      return IsDigit(c);
    case 'h':
      return IsDigit(c) || (Lower(c) >= 'a' && Lower(c) <= 'f');
    case '&':
      return IsDigit(c) || c == '+' || c == '-';
    case '#':
      return IsDigit(c) || IsOneOf(c, "+-.eE");
    case 'a':
      return IsLetter(c) || IsDigit(c) || c == '_';
    case 'b':
      return IsLetter(c) || IsDigit(c) || c == '_' || c == '*';
    case 'c':
      return IsLetter(c) || IsDigit(c) || c == '_' || c == '.';
    case 'd':
      return !IsOneOf(c, "\\/:*?\"<>| ");
    case 'p':
      if (c == ':')
        return text.find(':') == std::string_view::npos;
      return !IsOneOf(c, "/*?<>|\" ");
    default:
      return false;
  }
}

}  // namespace

namespace {

template <typename List>
void Fill(List& list, int first, int count, std::int32_t lcid) {
  list.Clear();
  for (int k = 0; k < count; ++k)
    list.AddItem(shell::GetText(lcid, first + k));
}

}  // namespace

int PruefeTaste(const platform::TextBox& box, int keyAscii) {
  return PruefeTaste(box.Tag(), box.SelStart(), box.Text(), keyAscii);
}

void FuelleCombo(platform::ComboBox& list, int first, int count, std::int32_t lcid) {
  Fill(list, first, count, lcid);
}

void FuelleCombo(platform::ListBox& list, int first, int count, std::int32_t lcid) {
  Fill(list, first, count, lcid);
}

int PruefeTaste(std::string_view tag, int selStart, std::string_view text, int keyAscii) {
  if (keyAscii == kBackspace)
    return keyAscii;
  // Only the single-byte character set is typed into these boxes.
  if (keyAscii < 0 || keyAscii > 255)
    return 0;
  // Where char is signed, codes from 128 up turn negative here. They then fail the letter and
  // digit ranges and pass only the classes that list what is excluded.
  const char c = static_cast<char>(keyAscii);
  char keyClass;
  if (tag.size() == 1) {
    keyClass = tag[0];
  } else {
    // One class per position: with the tag "a99" a caret at 1 takes a digit and at 3 nothing. An
    // empty tag also ends here and refuses every key but backspace.
    if (selStart < 0 || static_cast<std::size_t>(selStart) >= tag.size())
      return 0;
    keyClass = tag[static_cast<std::size_t>(selStart)];
  }
  return Accepts(keyClass, c, text) ? keyAscii : 0;
}

std::string NameHochzaehlen(std::string_view name) {
  std::size_t k = 0;
  while (k < name.size() && IsDigit(name[name.size() - 1 - k]))
    ++k;
  if (k == 0)
    return std::string(name);
  const std::string_view prefix = name.substr(0, name.size() - k);
  // Decimal increment on the digits themselves: exact for any length.
  std::string digits(name.substr(name.size() - k));
  // Carries from the right: "09" becomes "00", then "10". For "99" the carry runs off the front
  // and a 1 is inserted, giving "100".
  std::size_t pos = digits.size();
  while (pos > 0) {
    --pos;
    if (digits[pos] != '9') {
      ++digits[pos];
      break;
    }
    digits[pos] = '0';
    if (pos == 0)
      digits.insert(digits.begin(), '1');
  }
  return std::string(prefix) + digits;
}

std::string OhneKuerzel(std::string& text) {
  const std::size_t amp = text.find('&');
  if (amp != std::string::npos)
    text.erase(amp, 1);
  return text;
}

// Codes 3 to 7 pair with items 1 to 5. Other values give 0 both ways, so code 9 becomes item 0 and
// comes back as 0.
int WandleSchnittstelle(int value, int mode) {
  if (mode == kCodeToItem)
    return value >= 3 && value <= 7 ? value - 2 : 0;
  return value >= 1 && value <= 5 ? value + 2 : 0;
}

}  // namespace ve::definitions
