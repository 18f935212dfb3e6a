#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/forms/form.h"

namespace ve::platform {
class TextBox;
class TextControl;
}  // namespace ve::platform
namespace ve::shell {
struct AddInContext;
}

namespace ve::editor {

// Names of the page setup dialog's controls.
namespace page_setup_controls {
inline constexpr const char* kLabel = "lblKnfAusdruck";
inline constexpr const char* kFrame = "fraKnfAusdruck";
inline constexpr const char* kUnit =
    "lblMa\xDF"
    "einheit";
inline constexpr const char* kPaperWidth = "lblBreite";
inline constexpr const char* kPaperHeight =
    "lblH\xF6"
    "he";
inline constexpr const char* kWidth = "txtBreite";
inline constexpr const char* kHeight =
    "txtH\xF6"
    "he";
inline constexpr const char* kTop = "txtOben";
inline constexpr const char* kLeft = "txtLinks";
inline constexpr const char* kRight = "txtRechts";
inline constexpr const char* kBottom = "txtUnten";
inline constexpr const char* kHeadline = "txtKopfzeile";
inline constexpr const char* kFootline =
    "txtFu\xDF"
    "zeile";
inline constexpr const char* kHeadCount = "txtKopf";
inline constexpr const char* kFootCount = "txtFu\xDF";
inline constexpr const char* kMinimum = "cmdMinimum";
inline constexpr const char* kOk = "cmdOk";
inline constexpr const char* kCancel = "cmdAbbrechen";
inline constexpr const char* kHelp = "cmdHilfe";
}  // namespace page_setup_controls

// The largest length a box keeps, in thousandths: the largest 16-bit number, which the text
// control's print operations take.
inline constexpr std::int32_t kMaxPageLength = 32767;

// The page setup dialog: margins, print area, header and footer texts and line counts. Shown
// modally; OK stores the page setup and hands margins and print area to `control` (the
// editor's text control), Cancel and the close box change nothing.
//
// Lengths are shown in the control's unit with three decimals in the user's number format. A
// length box that loses the focus keeps at most 32.767, is shown again with three decimals and
// recomputes the box linked to it (paper size = margin + print area + margin). A box whose
// text is no number goes back to the last number it showed, on leaving it and on OK.
class FSeiteEinrichten : public platform::Form {
 public:
  FSeiteEinrichten(shell::AddInContext& ctx, platform::TextControl& control);

 private:
  void Loaded();
  void ShowPaperSize();
  void SetLength(const char* box, std::int64_t thousandths);
  // The box's length in thousandths: its number cut to 32.767, or its last shown one.
  std::int64_t Length(const char* box);
  void LengthLeft(const char* box);
  void Minimum();
  void Ok();

  shell::AddInContext& ctx_;
  platform::TextControl& control_;
  std::int32_t paper_width_ = 0;
  std::int32_t paper_height_ = 0;
  std::map<std::string, std::int64_t> shown_;
};

// Shows the page setup dialog for the editor's text control; nothing without an editor.
void ZeigeSeiteEinrichten(shell::AddInContext& ctx);

// The leading decimal number of a text (blanks, a sign, digits, a "." and digits), rounded to
// a 16-bit whole number, a half to the even neighbour; 0 without one.
std::int16_t LeadingLineCount(const std::string& text);

}  // namespace ve::editor
