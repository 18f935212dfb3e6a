#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/font.h"

namespace ve::platform {

// Outcome of LoadDoc. A missing file and a file that exists but cannot be read are told apart,
// so that the editor starts a new document for the first and never saves over the second.
enum class LoadResult {
  kLoaded,
  kMissing,
  kUnreadable,
};

// File format argument of LoadDoc and SaveDoc. Plain text is the only format; every value is
// read and written as plain text, byte for byte.
inline constexpr int kFormatPlainText = 1;

// Bits of the Search option word.
inline constexpr int kSearchIgnoreCase = 2;
inline constexpr int kSearchWholeWord = 4;
// Bits 8 and 32 select the match and bring it into view; this control always does both, so
// they are part of every caller's base value and change nothing.
inline constexpr int kSearchSelectMatch = 8;
inline constexpr int kSearchShowMatch = 32;
inline constexpr int kSearchUp = 16;
// Base value every caller passes: select the match and bring it into view.
inline constexpr int kSearchBase = kSearchSelectMatch | kSearchShowMatch;

// Edit parts: SetEditPart redirects caret, selection, editing and search calls to one of them.
inline constexpr int kEditPartBody = 0;
inline constexpr int kEditPartHeader = 1;
inline constexpr int kEditPartFooter = 2;

// Paragraph attribute ids of SetParagraphAttributes. Lengths are in the control's length unit.
inline constexpr int16_t kParaRightTab = 1;         // position of the right-aligned tab stop
inline constexpr int16_t kParaCenterTab = 3;        // position of the centred tab stop
inline constexpr int16_t kParaLeftIndent = 6;       // indent of every line of the paragraph
inline constexpr int16_t kParaRightEdge = 7;        // width of the paragraph's lines
inline constexpr int16_t kParaFirstLineIndent = 9;  // extra indent of the first line

using ParagraphAttributes = std::map<int16_t, int32_t>;

// The rich-text control that holds a document, the compile log or a font sample.
//
// Text is single-byte Windows-1252, kept byte for byte (CR LF and every other byte). Positions
// are given as (column, line), both counted from 0. A line ends at LF; a CR directly before the
// LF belongs to the line break, so a line's length and text never include CR LF. The line after
// the last line break is a line of its own (empty when the text ends with a break).
//
// Lengths of the print operations are whole thousandths of a centimetre, or of an inch when
// UnitIsInch() is true.
//
// Events are plain callbacks the owner sets; an unset callback is not called. The control asks
// its owner no numeric questions: where a control of this kind would raise query events that
// hand over a 16-bit number, this one takes 0 as the answer itself.
class TextControl {
 public:
  struct Events {
    std::function<void()> DblClick;
    // Raised while PrintDocument runs, once per page, the header request before the footer
    // request. The handlers may rewrite the header and footer parts (SetEditPart, SelectAll,
    // ReplaceSel); the page is printed with the texts they leave.
    std::function<void()> RequestHeader;
    std::function<void()> RequestFooter;
  };
  Events events;

  virtual ~TextControl() = default;

  // --- Document (always the body part) ---
  // Empties the text; caret at 0.
  virtual void ResetDoc() = 0;
  // Reads the file byte for byte. On kMissing and kUnreadable the text stays as it was.
  virtual LoadResult LoadDoc(const std::string& path, int format) = 0;
  // Writes the text byte for byte. The file is replaced only when the new content is written
  // completely; a symbolic link's target is written and the link stays. False when it could not
  // be written, also when the user may not write the file.
  virtual bool SaveDoc(const std::string& path, int format) = 0;
  // True after a successful load until the text is changed or the owner sets it.
  virtual bool AfterLoadFlag() const = 0;
  virtual void SetAfterLoadFlag(bool value) = 0;

  // --- Editing (current edit part) ---
  // Through the Clipboard the implementation was created with. Cut and Copy do nothing
  // without a selection; Paste inserts the clipboard's text at the caret (over the selection).
  virtual void Cut() = 0;
  virtual void Copy() = 0;
  virtual void Paste() = 0;
  virtual void SelectAll() = 0;
  virtual void DeleteSel() = 0;
  // Replaces the selection by text (inserts at the caret without one); the caret ends behind
  // the new text. length 0 (or negative) takes the whole text, otherwise its first length bytes.
  virtual bool ReplaceSel(const std::string& text, int length) = 0;
  // The selected bytes, line breaks included; false and an empty text without a selection.
  virtual bool GetSelectedText(std::string& text) const = 0;

  // --- Caret and selection (current edit part) ---
  virtual void GetCaretPos(int& column, int32_t& line) const = 0;
  virtual void GetSelAnchor(int& column, int32_t& line) const = 0;
  // The start of the selection (the end nearer the top); false, and the caret's position,
  // when nothing is selected.
  virtual bool GetSelStart(int& column, int32_t& line) const = 0;
  // Collapses the selection at (column, line). A column beyond the line's end goes to its
  // end; a line behind the last goes to the end of the last line, so GetCaretPos then reports
  // that other line.
  virtual void SetCaretPos(int column, int32_t line) = 0;
  // Selects from the caret over `lines` lines and `columns` columns: the anchor stays where the
  // caret is, and the caret goes `lines` lines down (up when negative) and `columns` columns to
  // the right (left when negative) of where it stood, within that line. So (0, n) from column 0
  // selects n whole lines with the last one's line break and leaves the caret behind them, (0, 0)
  // collapses the selection at the caret, and (C2 - C1, L2 - L1) from (C1, L1) selects up to
  // (C2, L2). Lines behind the last end the selection at the end of the text, lines before the
  // first at its start.
  virtual void SelectLines(int columns, int32_t lines) = 0;
  // Length of a line without its line break; 0 for an empty line or a line that does not exist.
  virtual int GetLineLength(int32_t line) const = 0;
  // Copies at most count bytes from the start of the caret's line (never its line break) into
  // buffer and returns how many were copied. The request code is accepted as it comes; every
  // value gives the caret's line.
  virtual int GetLineText(int request, int count, std::string& buffer) const = 0;
  // SetRedraw(false, false, false) stops screen updates; (true, true, x) resumes them, and x
  // true brings the caret into view.
  virtual void SetRedraw(bool redraw, bool repaint, bool show_caret) = 0;

  // --- Search (current edit part) ---
  // Returns 1 when a match is found: the match is selected (anchor at its start, caret at its
  // end). Downward, the first match that starts at or behind the caret; upward (kSearchUp), the
  // last match that ends at or before the start of the selection. wrap false never wraps
  // around the end of the text. Without a match caret and selection stay and 0 is returned; an
  // empty text is never found.
  virtual int Search(int options, const std::string& text, bool wrap) = 0;
  // Continues the control's last Search with the same text and options; 0 when there was none.
  // After ReplaceSel over a match it continues behind (upward: before) the replacement.
  virtual int SearchContinue(bool wrap) = 0;

  // --- Printing ---
  // 0 body, 1 header, 2 footer; other values are ignored.
  virtual void SetEditPart(int part) = 0;
  virtual int GetEditPart() const = 0;
  // Width and height of the area the body is printed in.
  virtual void GetPrintWidth(int32_t& width, int32_t& height) const = 0;
  // Sets count (id, value) pairs on the paragraphs of the current part; false when an array is
  // shorter than count.
  virtual bool SetParagraphAttributes(int count, const std::vector<int16_t>& ids,
                                      const std::vector<int32_t>& values) = 0;
  virtual ParagraphAttributes GetParagraphAttributes() const = 0;
  // Takes the page geometry, font and the header and footer heights for the next layout.
  virtual void BeginPrintLayout() = 0;
  // Breaks the body into pages with the geometry BeginPrintLayout took.
  virtual void LayoutPages() = 0;
  // Body lines per page and the number of pages of the last layout; false before any layout.
  virtual bool GetPageInfo(int32_t& lines_per_page, int32_t& pages) const = 0;
  // Lets the user choose and set up the printer; true to print.
  virtual bool PrintDialog() = 0;
  // Prints the body under the job title, raising RequestHeader and RequestFooter for every
  // page; false when nothing could be printed.
  virtual bool PrintDocument(const std::string& title, int copies) = 0;
  virtual bool UnitIsInch() const = 0;
  virtual void GetPaperSize(int32_t& width, int32_t& height) const = 0;
  // The part of the paper the printer can print on, and where it begins.
  virtual void GetPrintableArea(int32_t& width, int32_t& height) const = 0;
  virtual void GetPrinterOffset(int32_t& left, int32_t& top) const = 0;
  // The body's print area on the paper: its top-left corner (the left and top margins) and its
  // size.
  virtual void SetPrintOffset(int32_t left, int32_t top) = 0;
  virtual void SetPrintArea(int32_t width, int32_t height) = 0;

  // --- Properties ---
  virtual Font GetFont() const = 0;
  virtual void SetFont(const Font& font) = 0;
  // The body's whole text; setting it puts the caret at 0.
  virtual std::string GetText() const = 0;
  virtual void SetText(const std::string& text) = 0;
  // Number of lines of the current part (at least 1).
  virtual int32_t GetLineCount() const = 0;
};

}  // namespace ve::platform
