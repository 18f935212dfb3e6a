#pragma once

#include <string>
#include <string_view>

namespace ve::shell {
struct AddInContext;
class CPageSetup;
}  // namespace ve::shell

namespace ve::editor {

class PrintableWindow;

// Printing of a window's text control with a header and a footer on every page. The header and
// footer texts hold control codes ("&" and one character, any letter case):
//   &N the window's file name without folder   &P the project name
//   &S the page counter                        &G the number of pages
//   &D the short date   &T the short time      &L the left section (nothing)
//   &Z a TAB to the middle section             &R TABs to the right section
// Any other "&" with its character, and a final "&", vanish.

// Prepares the header and footer parts of frm's control, counts the pages and, when the user
// confirms the print dialog, prints under the project name. frm.PageSetup becomes a fresh
// record of the stored page setup, its counters 0 and TotalPages the counted pages.
void DokumentDrucken(shell::AddInContext& ctx, PrintableWindow& frm);
// The control's header request during a run: raises the page counter, then writes the
// expanded header into the header part, so that a page's header and footer show its number.
void SetzeKopfzeile(shell::AddInContext& ctx, PrintableWindow& frm);
// The control's footer request: writes the expanded footer into the footer part.
void SetzeFusszeile(shell::AddInContext& ctx, PrintableWindow& frm);
// sText with its control codes expanded, in one pass; expanded values are not scanned again.
std::string ErsetzeSteuerzeichen(shell::AddInContext& ctx, const PrintableWindow& frm,
                                 std::string_view sText);

// The header and footer part texts of a page setup with an expanded headline and footline.
std::string HeaderPartText(const shell::CPageSetup& setup, std::string_view headline);
std::string FooterPartText(const shell::CPageSetup& setup, std::string_view footline);

// The stored page setup (a fresh record, counters 0); the defaults without a settings object.
shell::CPageSetup StoredPageSetup(shell::AddInContext& ctx);

}  // namespace ve::editor
