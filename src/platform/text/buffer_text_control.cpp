/*
 * Edits, searches and prints a text held in memory as three parts: body, header and footer. Most
 * editing, caret and search methods work on the part chosen by SetEditPart, while loading, saving
 * and page breaking use the body. Cut, Paste, DeleteSel and ReplaceSel end in Edit, which also
 * moves the remembered search match and marks the page layout stale by raising the body revision.
 * Printing measures the page, breaks the body into pages and hands them one by one to the sink,
 * calling the header and footer handlers before each page.
 */
#include "platform/text/buffer_text_control.h"

#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "platform/host/atomic_file.h"

namespace ve::platform {

namespace {

// Saved documents are made like any new file of the user (the umask applies); an existing file
// keeps its mode.
constexpr mode_t kDocumentMode = 0666;

}  // namespace

// The print area starts as the paper less the default margins on both sides. SetPrintOffset and
// SetPrintArea replace the values later, without adjusting each other.
BufferTextControl::BufferTextControl(Clipboard& clipboard, PrinterGeometry printer)
    : clipboard_(clipboard),
      printer_(printer),
      print_left_(printer.default_left),
      print_top_(printer.default_top),
      print_width_(printer.paper_width - printer.default_left - printer.default_right),
      print_height_(printer.paper_height - printer.default_top - printer.default_bottom) {}

// --- Document ---

void BufferTextControl::BodyReplaced() {
  // Run after the body text has been exchanged as a whole. The old offsets may lie beyond the new
  // text, so the caret returns to the start and a match in the body is forgotten. The new revision
  // makes PrintDocument lay out the pages again. The search pattern stays, so SearchContinue still
  // works.
  Part& body = parts_[kEditPartBody];
  body.caret = body.anchor = 0;
  ++body_revision_;
  if (search_.part == kEditPartBody)
    search_.has_match = false;
}

// Empties the body alone; the header and footer texts, the attributes and the current part stay as
// they are.
void BufferTextControl::ResetDoc() {
  parts_[kEditPartBody].text.Clear();
  after_load_flag_ = false;
  BodyReplaced();
}

LoadResult BufferTextControl::LoadDoc(const std::string& path, int /*format*/) {
  const FileContent file = ReadWholeFile(path, std::numeric_limits<std::size_t>::max());
  // Both failures return before the body is touched, so the present document survives a failed
  // load.
  if (!file.exists)
    return LoadResult::kMissing;
  if (!file.readable)
    return LoadResult::kUnreadable;
  parts_[kEditPartBody].text.Assign(file.bytes);
  after_load_flag_ = true;
  BodyReplaced();
  return LoadResult::kLoaded;
}

bool BufferTextControl::SaveDoc(const std::string& path, int /*format*/) {
  if (path.empty())
    return false;
  const TextBuffer& text = parts_[kEditPartBody].text;
  // The buffer's two runs are written in order, front then back, which avoids joining a large text
  // into one copy first.
  const int error = ReplaceFileAtomically(
      path,
      [&text](int fd) { return WriteAllBytes(fd, text.Front()) && WriteAllBytes(fd, text.Back()); },
      {kDocumentMode, false});
  return error == 0;
}

// Replaces the body whichever part is current. Unlike LoadDoc it clears the after-load flag.
void BufferTextControl::SetText(const std::string& text) {
  parts_[kEditPartBody].text.Assign(text);
  after_load_flag_ = false;
  BodyReplaced();
}

int32_t BufferTextControl::GetLineCount() const {
  // Counts the lines of the current part, not always the body, and caps the result at the largest
  // 32-bit value.
  return static_cast<int32_t>(std::min<size_t>(Current().text.LineCount(), INT32_MAX));
}

// --- Editing ---

void BufferTextControl::Edit(size_t pos, size_t len, std::string_view text) {
  // The range pos to pos + len must lie within the current part; the callers pass its selection.
  // The caret ends behind the inserted text with nothing selected.
  Part& part = Current();
  part.text.Replace(pos, len, text);
  part.caret = part.anchor = pos + text.size();
  if (search_.has_match && search_.part == edit_part_) {
    const size_t end = pos + len;
    size_t& a = search_.match_begin;
    size_t& b = search_.match_end;
    // An insertion right at the end of the match counts as behind it and does not widen it.
    if (pos >= b) {
      // behind the match: nothing moves
    } else if (end <= a && pos < a) {
      // The edit lies wholly before the match, so both ends shift: with a match at 10 to 13,
      // inserting 2 bytes at 4 gives 12 to 15. Subtracting len first cannot wrap, because a is at
      // least pos + len here.
      a = a - len + text.size();
      b = b - len + text.size();
    } else {
      // The edit touches the match, so the range grows to cover the new text: replacing a match at
      // 10 to 13 by 5 bytes gives 10 to 15. RunSearch relies on this to step over a replacement
      // when searching upwards.
      a = std::min(a, pos);
      b = std::max(b, end) - len + text.size();
    }
  }
  // Edits in the header or footer leave the flag and the body revision alone.
  if (edit_part_ == kEditPartBody) {
    after_load_flag_ = false;
    ++body_revision_;
  }
}

void BufferTextControl::Cut() {
  std::string text;
  // With nothing selected the clipboard keeps its content.
  if (!GetSelectedText(text))
    return;
  clipboard_.SetText(text);
  DeleteSel();
}

void BufferTextControl::Copy() {
  std::string text;
  if (GetSelectedText(text))
    clipboard_.SetText(text);
}

void BufferTextControl::Paste() {
  // A length of 0 inserts the whole text. If the clipboard gives no text, the selection stays.
  if (const auto text = clipboard_.GetText())
    ReplaceSel(*text, 0);
}

void BufferTextControl::SelectAll() {
  Part& part = Current();
  part.anchor = 0;
  part.caret = part.text.size();
}

void BufferTextControl::DeleteSel() {
  const Part& part = Current();
  // Returning early matters: an empty Edit would still clear the after-load flag and raise the
  // body revision.
  if (part.caret == part.anchor)
    return;
  Edit(part.SelBegin(), part.SelEnd() - part.SelBegin(), {});
}

bool BufferTextControl::ReplaceSel(const std::string& text, int length) {
  std::string_view insert = text;
  // Just a positive length shorter than the text cuts it: "abcdef" with 3 inserts "abc". Zero,
  // negative or larger lengths insert everything.
  if (length > 0 && static_cast<size_t>(length) < insert.size()) {
    insert = insert.substr(0, static_cast<size_t>(length));
  }
  const Part& part = Current();
  Edit(part.SelBegin(), part.SelEnd() - part.SelBegin(), insert);
  return true;
}

bool BufferTextControl::GetSelectedText(std::string& text) const {
  const Part& part = Current();
  text = part.text.Substr(part.SelBegin(), part.SelEnd() - part.SelBegin());
  return !text.empty();
}

// --- Caret and selection ---

size_t BufferTextControl::PositionOf(const Part& part, int column, int32_t line) const {
  const TextBuffer& text = part.text;
  if (line < 0)
    line = 0;
  if (static_cast<size_t>(line) >= text.LineCount())
    return text.size();
  const size_t start = text.LineStart(static_cast<size_t>(line));
  const size_t length = text.LineEnd(static_cast<size_t>(line)) - start;
  return start + std::min(static_cast<size_t>(std::max(column, 0)), length);
}

// The reverse of PositionOf. Line and column are capped at the largest value their types hold
// instead of wrapping to negative numbers.
void BufferTextControl::ColumnLineOf(const Part& part, size_t pos, int& column,
                                     int32_t& line) const {
  const size_t found = part.text.LineOf(pos);
  line = static_cast<int32_t>(std::min<size_t>(found, INT32_MAX));
  column = static_cast<int>(std::min<size_t>(pos - part.text.LineStart(found), INT_MAX));
}

void BufferTextControl::GetCaretPos(int& column, int32_t& line) const {
  ColumnLineOf(Current(), Current().caret, column, line);
}

void BufferTextControl::GetSelAnchor(int& column, int32_t& line) const {
  ColumnLineOf(Current(), Current().anchor, column, line);
}

// The position is filled in either way; the result tells whether anything is selected. Without a
// selection the position is the caret's.
bool BufferTextControl::GetSelStart(int& column, int32_t& line) const {
  const Part& part = Current();
  ColumnLineOf(part, part.SelBegin(), column, line);
  return part.caret != part.anchor;
}

void BufferTextControl::SetCaretPos(int column, int32_t line) {
  Part& part = Current();
  part.caret = part.anchor = PositionOf(part, column, line);
}

void BufferTextControl::SetSelection(size_t anchor, size_t caret) {
  Part& part = Current();
  // The anchor may lie behind the caret; SelBegin and SelEnd put the two in order where a range is
  // needed.
  part.anchor = std::min(anchor, part.text.size());
  part.caret = std::min(caret, part.text.size());
}

void BufferTextControl::SelectLines(int columns, int32_t lines) {
  Part& part = Current();
  const TextBuffer& text = part.text;
  const size_t caret_line = text.LineOf(part.caret);
  // Computed in 64 bits so that a large or negative line count cannot overflow.
  const int64_t target = static_cast<int64_t>(caret_line) + lines;
  size_t to = 0;
  if (target < 0) {
    to = 0;
  } else if (static_cast<uint64_t>(target) >= text.LineCount()) {
    to = text.size();
  } else {
    const auto line = static_cast<size_t>(target);
    const auto caret_column = static_cast<int64_t>(part.caret - text.LineStart(caret_line));
    const int64_t column =
        std::clamp<int64_t>(caret_column + columns, 0, static_cast<int64_t>(text.LineLength(line)));
    to = text.LineStart(line) + static_cast<size_t>(column);
  }
  // The anchor must take the old caret before the caret moves.
  part.anchor = part.caret;
  part.caret = to;
}

int BufferTextControl::GetLineLength(int32_t line) const {
  const TextBuffer& text = Current().text;
  // A line that does not exist gives 0, the same as an empty line.
  if (line < 0 || static_cast<size_t>(line) >= text.LineCount())
    return 0;
  return static_cast<int>(std::min<size_t>(text.LineLength(static_cast<size_t>(line)), INT_MAX));
}

// Reads the line that holds the caret, whatever the request. A negative count is taken as 0, and
// the result is the number of bytes copied.
int BufferTextControl::GetLineText(int /*request*/, int count, std::string& buffer) const {
  const Part& part = Current();
  const size_t line = part.text.LineOf(part.caret);
  const size_t length =
      std::min(part.text.LineLength(line), static_cast<size_t>(std::max(count, 0)));
  buffer = part.text.Substr(part.text.LineStart(line), length);
  return static_cast<int>(length);
}

void BufferTextControl::SetRedraw(bool redraw, bool /*repaint*/, bool /*show_caret*/) {
  // There is no screen here, so the flag is just kept for RedrawEnabled.
  redraw_ = redraw;
}

void BufferTextControl::UserDoubleClick(int column, int32_t line) {
  SetCaretPos(column, line);
  Part& part = Current();
  size_t begin = part.caret;
  size_t end = part.caret;
  // Both scans start at the clicked position: in "one two", column 5 widens to 4 and 7. Between
  // two non-word bytes nothing is selected. The cast keeps bytes from 0x80 up from turning
  // negative where char is signed.
  while (begin > 0 && IsWordChar1252(static_cast<unsigned char>(part.text[begin - 1])))
    --begin;
  while (end < part.text.size() && IsWordChar1252(static_cast<unsigned char>(part.text[end]))) {
    ++end;
  }
  part.anchor = begin;
  part.caret = end;
  // Raised last, so the handler already finds the word selected.
  if (events.DblClick)
    events.DblClick();
}

// --- Search ---

int BufferTextControl::Search(int options, const std::string& text, bool wrap) {
  search_.options = options;
  search_.pattern.emplace(text, (options & kSearchIgnoreCase) != 0,
                          (options & kSearchWholeWord) != 0);
  // Forgetting the old match makes a new search start from the selection. Options and pattern are
  // kept for SearchContinue.
  search_.has_match = false;
  return RunSearch(false, wrap);
}

int BufferTextControl::SearchContinue(bool wrap) {
  if (!search_.pattern)
    return 0;
  return RunSearch(true, wrap);
}

int BufferTextControl::RunSearch(bool continuing, bool wrap) {
  const SearchPattern& pattern = *search_.pattern;
  // Besides having nothing to find, an empty pattern would make m - 1 below wrap around.
  if (pattern.empty())
    return 0;
  Part& part = Current();
  const TextBuffer& text = part.text;
  const size_t m = pattern.length();
  std::optional<size_t> hit;
  if ((search_.options & kSearchUp) != 0) {
    size_t origin = part.SelBegin();
    // After a replacement the caret stands behind the new text, and searching upwards from there
    // could find that text again. While the selection is still inside the tracked range, the
    // search therefore starts at its beginning, 10 for a range of 10 to 15.
    if (continuing && search_.has_match && search_.part == edit_part_ &&
        part.SelBegin() >= search_.match_begin && part.SelEnd() <= search_.match_end) {
      origin = search_.match_begin;
    }
    hit = pattern.FindBackward(text, 0, origin);
    // The wrapped range reaches m - 1 bytes back over the origin, so that an occurrence lying
    // across it is not missed: with 3 bytes and origin 10 it begins at 8. The forward search
    // widens its range in the same way.
    if (!hit && wrap)
      hit = pattern.FindBackward(text, origin - std::min(origin, m - 1), text.size());
  } else {
    const size_t origin = part.caret;
    hit = pattern.FindForward(text, origin, text.size());
    if (!hit && wrap)
      hit = pattern.FindForward(text, 0, std::min(text.size(), origin + m - 1));
  }
  if (!hit)
    return 0;
  // The caret goes to the end of the match in both directions, so a forward search continues
  // behind it, while an upward one uses the start of the selection.
  part.anchor = *hit;
  part.caret = *hit + m;
  search_.has_match = true;
  search_.part = edit_part_;
  search_.match_begin = *hit;
  search_.match_end = *hit + m;
  return 1;
}

// --- Printing ---

void BufferTextControl::SetEditPart(int part) {
  // Other values are ignored, which keeps edit_part_ a valid index into parts_ for Current.
  if (part >= kEditPartBody && part <= kEditPartFooter)
    edit_part_ = part;
}

void BufferTextControl::GetPrintWidth(int32_t& width, int32_t& height) const {
  // Measured with no header or footer lines and into a local layout, so a layout already made for
  // printing stays untouched.
  const PageLayout page =
      MeasurePage(printer_, print_left_, print_top_, print_width_, print_height_, font_, 0, 0);
  width = page.width;
  height = page.height;
}

bool BufferTextControl::SetParagraphAttributes(int count, const std::vector<int16_t>& ids,
                                               const std::vector<int32_t>& values) {
  // Checked before anything is written, so a refused call changes no attribute. If an id occurs
  // twice, the later value wins.
  if (count < 0 || static_cast<size_t>(count) > ids.size() ||
      static_cast<size_t>(count) > values.size()) {
    return false;
  }
  Part& part = Current();
  for (size_t i = 0; i < static_cast<size_t>(count); ++i)
    part.attributes[ids[i]] = values[i];
  return true;
}

ParagraphAttributes BufferTextControl::GetParagraphAttributes() const {
  return Current().attributes;
}

// Measures the page with the room that the present header and footer lines need. Earlier page
// breaks are dropped, so GetPageInfo reports nothing until LayoutPages has run.
void BufferTextControl::BeginPrintLayout() {
  layout_ = MeasurePage(printer_, print_left_, print_top_, print_width_, print_height_, font_,
                        PartLineCount(parts_[kEditPartHeader].text.ToString()),
                        PartLineCount(parts_[kEditPartFooter].text.ToString()));
  layout_begun_ = true;
  laid_out_ = false;
}

void BufferTextControl::LayoutPages() {
  // Once begun, later calls reuse the last measures until BeginPrintLayout runs again. The
  // revision stored below lets PrintDocument notice that the body has changed since.
  if (!layout_begun_)
    BeginPrintLayout();
  BreakPages(parts_[kEditPartBody].text, layout_);
  layout_revision_ = body_revision_;
  laid_out_ = true;
}

bool BufferTextControl::GetPageInfo(int32_t& lines_per_page, int32_t& pages) const {
  if (!laid_out_) {
    lines_per_page = 0;
    pages = 0;
    return false;
  }
  lines_per_page = layout_.lines_per_page;
  pages = layout_.pages();
  return true;
}

bool BufferTextControl::PrintDialog() {
  return print_dialog_ ? print_dialog_() : sink_ != nullptr;
}

bool BufferTextControl::PrintDocument(const std::string& title, int copies) {
  // The handlers called during a run may call back into this object; a nested print is refused.
  if (sink_ == nullptr || printing_)
    return false;
  if (!laid_out_ || layout_revision_ != body_revision_) {
    BeginPrintLayout();
    LayoutPages();
  }
  printing_ = true;
  // The request handlers run between the pages; the run keeps its own copy of the breaks.
  const PageLayout layout = layout_;
  PrintJob job{title, std::max(copies, 1), printer_, font_, {}};
  job.layout = layout;
  // The sink gets the page measures with the job; the lines follow page by page, so the breaks are
  // left out.
  job.layout.lines.clear();
  job.layout.page_starts.clear();

  if (!sink_->BeginJob(job)) {
    printing_ = false;
    return false;
  }
  // The handlers may switch the current part to fill the header or footer, so it is restored after
  // the run.
  const int saved_part = edit_part_;
  bool ok = true;
  const size_t pages = layout.page_starts.size();
  for (size_t page = 0; ok && page < pages; ++page) {
    // The handlers run before the header and footer are read, so what they write appears on this
    // very page.
    if (events.RequestHeader)
      events.RequestHeader();
    if (events.RequestFooter)
      events.RequestFooter();
    PrintedPage printed;
    printed.number = static_cast<int32_t>(page + 1);
    printed.header = PartPrintText(parts_[kEditPartHeader].text.ToString());
    printed.footer = PartPrintText(parts_[kEditPartFooter].text.ToString());
    printed.header_attributes = parts_[kEditPartHeader].attributes;
    printed.footer_attributes = parts_[kEditPartFooter].attributes;
    const size_t first = layout.page_starts[page];
    const size_t last = page + 1 < pages ? layout.page_starts[page + 1] : layout.lines.size();
    const TextBuffer& body = parts_[kEditPartBody].text;
    for (size_t i = first; i < last; ++i) {
      printed.lines.push_back(body.Substr(layout.lines[i].start, layout.lines[i].length));
    }
    ok = sink_->AddPage(printed);
  }
  edit_part_ = saved_part;
  // EndJob stands first so that a begun job is ended even when a page failed; the other order
  // would skip the call.
  ok = sink_->EndJob() && ok;
  printing_ = false;
  return ok;
}

void BufferTextControl::GetPaperSize(int32_t& width, int32_t& height) const {
  width = printer_.paper_width;
  height = printer_.paper_height;
}

void BufferTextControl::GetPrintableArea(int32_t& width, int32_t& height) const {
  width = printer_.printable_width;
  height = printer_.printable_height;
}

void BufferTextControl::GetPrinterOffset(int32_t& left, int32_t& top) const {
  left = printer_.printer_left;
  top = printer_.printer_top;
}

// The offset is read at the next measuring, by GetPrintWidth or BeginPrintLayout; the same holds
// for SetPrintArea.
void BufferTextControl::SetPrintOffset(int32_t left, int32_t top) {
  print_left_ = left;
  print_top_ = top;
}

void BufferTextControl::SetPrintArea(int32_t width, int32_t height) {
  print_width_ = width;
  print_height_ = height;
}

}  // namespace ve::platform
