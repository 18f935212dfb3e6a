/*
 * Prints a window's text with a header and footer whose control codes are expanded page by page.
 * DokumentDrucken puts a fresh page setup into the window, lays the pages out with blank header
 * and footer lines to count them, and starts the print. During the run SetzeKopfzeile and
 * SetzeFusszeile fill the two parts from that same record. The header has to come first on each
 * page, because it raises the page counter that both texts show.
 */
#include "editor/print/print_procedures.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "editor/document/printable_window.h"
#include "editor/print/regional_format.h"
#include "platform/text/text_control.h"
#include "shell/addin_context.h"
#include "shell/page_setup.h"
#include "shell/var_editor.h"

namespace ve::editor {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
// Appended as a character, so it counts in the string's length; appended as a C string it would
// add nothing.
constexpr char kPartEnd = '\0';

// How far the tabs written so far have moved the text; expansion moves it forward and not back.
enum class Section { kLeft, kMiddle, kRight };

// A count of 0 or less gives an empty string.
std::string BlankLines(std::int16_t count) {
  std::string lines;
  for (std::int16_t i = 0; i < count; ++i)
    lines += kLineBreak;
  return lines;
}

std::string FileNameOf(shell::AddInContext& ctx, const std::string& path) {
  if (ctx.tools != nullptr)
    return ctx.tools->Files().FileName(path);
  // Trailing separators go first, so "docs/" gives "docs" and not an empty name; "a\b.txt" gives
  // "b.txt".
  std::string_view name = path;
  while (!name.empty() && (name.back() == '/' || name.back() == '\\'))
    name.remove_suffix(1);
  const std::size_t slash = name.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

// The reference points into the record that frm.PageSetup holds, so it must not be used after that
// pointer is replaced.
shell::CPageSetup& RunSetup(PrintableWindow& frm) {
  // A request outside a run still finds a record to count on.
  if (!frm.PageSetup)
    frm.PageSetup = std::make_shared<shell::CPageSetup>();
  return *frm.PageSetup;
}

// Writes text over the whole of one part of the control and returns to the body.
void WritePart(platform::TextControl& control, int part, const std::string& text) {
  control.SetEditPart(part);
  control.SelectAll();
  control.ReplaceSel(text, 0);
  // Left out, later selections and replacements would still act on the header or footer.
  control.SetEditPart(platform::kEditPartBody);
}

// Half and full width: the middle and right sections that &Z and &R reach.
void SetSectionTabs(platform::TextControl& control, std::int32_t width) {
  const std::int32_t half =
      static_cast<std::int32_t>(RoundHalfEven(width / 2.0, std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max()));
  // Ids and values belong together by position, and the count passed on is that of the ids, so
  // both lists must grow together. The tab at half the width serves &Z, the one at full width &R.
  const std::vector<std::int16_t> ids{platform::kParaLeftIndent, platform::kParaFirstLineIndent,
                                      platform::kParaRightEdge, platform::kParaCenterTab,
                                      platform::kParaRightTab};
  const std::vector<std::int32_t> values{0, 0, width, half, width};
  control.SetParagraphAttributes(static_cast<int>(ids.size()), ids, values);
}

}  // namespace

shell::CPageSetup StoredPageSetup(shell::AddInContext& ctx) {
  if (ctx.gVarEditor)
    return ctx.gVarEditor->PageSetup();
  return shell::CPageSetup{};
}

// A line count of 0 suppresses the headline too and leaves the end character alone. With 2 lines,
// "Title" is followed by two line breaks, as many as DokumentDrucken inserts when it counts the
// pages.
std::string HeaderPartText(const shell::CPageSetup& setup, std::string_view headline) {
  std::string text;
  if (setup.HeadLineCount != 0) {
    text = headline;
    text += BlankLines(setup.HeadLineCount);
  }
  text += kPartEnd;
  return text;
}

// Mirrors the header: the line breaks come before the text, and a count of 0 drops the footline.
std::string FooterPartText(const shell::CPageSetup& setup, std::string_view footline) {
  std::string text;
  if (setup.FootlineCount != 0) {
    text = BlankLines(setup.FootlineCount);
    text += footline;
  }
  text += kPartEnd;
  return text;
}

// For page 2 of 5 of a.txt, "&N&RPage &S/&G" becomes "a.txt", two TABs and "Page 2/5". In "&&" the
// second character is taken as an unknown code, so both vanish.
std::string ErsetzeSteuerzeichen(shell::AddInContext& ctx, const PrintableWindow& frm,
                                 std::string_view sText) {
  // Stands in when the window has no record yet; it lives to the end of the call, as the reference
  // to it requires.
  const shell::CPageSetup empty;
  const shell::CPageSetup& setup = frm.PageSetup ? *frm.PageSetup : empty;
  std::string result;
  Section section = Section::kLeft;
  while (true) {
    const std::size_t amp = sText.find('&');
    if (amp == std::string_view::npos) {
      result += sText;
      return result;
    }
    result += sText.substr(0, amp);
    if (amp + 1 >= sText.size())
      return result;
    switch (sText[amp + 1]) {
      case 'N':
      case 'n':
        result += FileNameOf(ctx, frm.msDateiName);
        break;
      case 'P':
      case 'p':
        result += ctx.gsProjektName;
        break;
      case 'S':
      case 's':
        result += std::to_string(setup.ActualPage);
        break;
      case 'G':
      case 'g':
        result += std::to_string(setup.TotalPages);
        break;
      case 'D':
      case 'd':
        result += ShortDateNow();
        break;
      case 'T':
      case 't':
        result += ShortTimeNow();
        break;
      case 'Z':
      case 'z':
        // A repeated &Z, or one after &R, adds no TAB, since it would push the text beyond its
        // section.
        if (section == Section::kLeft) {
          result += '\t';
          section = Section::kMiddle;
        }
        break;
      case 'R':
      case 'r':
        // From the left section two TABs are needed to pass the middle stop, from the middle one
        // more is enough.
        if (section == Section::kLeft)
          result += "\t\t";
        else if (section == Section::kMiddle)
          result += '\t';
        section = Section::kRight;
        break;
      default:
        break;  // &L and unknown codes add nothing
    }
    sText.remove_prefix(amp + 2);
  }
}

void DokumentDrucken(shell::AddInContext& ctx, PrintableWindow& frm) {
  // The new record's page counter starts at 0, so the first header request makes it 1.
  frm.PageSetup = std::make_shared<shell::CPageSetup>(StoredPageSetup(ctx));
  shell::CPageSetup& setup = *frm.PageSetup;
  platform::TextControl& control = frm.txtDokument();

  std::int32_t width = 0;
  std::int32_t height = 0;
  control.GetPrintWidth(width, height);

  // Blank lines of the heights the run prints, so that the pages are counted as printed.
  control.SetEditPart(platform::kEditPartHeader);
  control.SelectAll();
  SetSectionTabs(control, width);
  control.ReplaceSel(BlankLines(setup.HeadLineCount) + kPartEnd, 0);
  control.SetEditPart(platform::kEditPartFooter);
  control.SelectAll();
  SetSectionTabs(control, width);
  control.ReplaceSel(BlankLines(setup.FootlineCount) + kPartEnd, 0);
  control.SetEditPart(platform::kEditPartBody);

  // Layout has to follow the filling of both parts, because their height decides how many lines
  // fit on a page.
  control.BeginPrintLayout();
  control.LayoutPages();
  std::int32_t lines_per_page = 0;
  std::int32_t pages = 0;
  control.GetPageInfo(lines_per_page, pages);
  // Must be known before printing starts, as &G reads it. Counts beyond 16 bits are held at 32767.
  setup.TotalPages =
      static_cast<std::int16_t>(RoundHalfEven(pages, 0, std::numeric_limits<std::int16_t>::max()));

  // If the user cancels, the window keeps the new record and the blank header and footer.
  if (control.PrintDialog())
    control.PrintDocument(ctx.gsProjektName, 1);
}

void SetzeKopfzeile(shell::AddInContext& ctx, PrintableWindow& frm) {
  shell::CPageSetup& setup = RunSetup(frm);
  // Stops at 32767 instead of overflowing the 16-bit counter.
  if (setup.ActualPage < std::numeric_limits<std::int16_t>::max())
    ++setup.ActualPage;
  WritePart(frm.txtDokument(), platform::kEditPartHeader,
            HeaderPartText(setup, ErsetzeSteuerzeichen(ctx, frm, setup.Headline)));
}

// Leaves the counter alone, so it shows the number the preceding header request set.
void SetzeFusszeile(shell::AddInContext& ctx, PrintableWindow& frm) {
  const shell::CPageSetup& setup = RunSetup(frm);
  WritePart(frm.txtDokument(), platform::kEditPartFooter,
            FooterPartText(setup, ErsetzeSteuerzeichen(ctx, frm, setup.Footline)));
}

}  // namespace ve::editor
