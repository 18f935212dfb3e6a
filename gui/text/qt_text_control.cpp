/*
 * Keeps two copies of the text in step: the model holds the Windows-1252 bytes with CR LF, the
 * widget their display form. Calls from the program change the model first, and ShowLines,
 * ShowWholeText and ShowSelection then bring the widget up to date. Typing goes the other way,
 * from the widget's signals through OnContentsChange and OnCursorMoved to the model. While the
 * code itself changes the widget, syncing_ is above 0 and those two handlers do nothing, which
 * keeps an update from echoing back. Positions are translated by line and column, because a line
 * break is two bytes but one widget character.
 */
#include "gui/text/qt_text_control.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "gui/text/cp1252_codec.h"
#include "gui/text/qt_print_sink.h"

namespace ve::gui {

using platform::kEditPartBody;
using platform::TextBuffer;

namespace {

// Keeps the model on the body part for the length of a scope (the widget shows the body).
class BodyPart {
 public:
  // The part is read before it is switched, and the destructor restores it on every way out of the
  // scope, early returns included.
  explicit BodyPart(platform::BufferTextControl& model)
      : model_(model), saved_(model.GetEditPart()) {
    model_.SetEditPart(kEditPartBody);
  }
  ~BodyPart() { model_.SetEditPart(saved_); }
  BodyPart(const BodyPart&) = delete;
  BodyPart& operator=(const BodyPart&) = delete;

 private:
  platform::BufferTextControl& model_;
  int saved_;
};

QFont ScreenFont(const platform::Font& font) {
  QFont qfont(QString::fromStdString(font.name));
  // Without a usable size the text gets 10 points, the same fallback the print sink uses, so
  // screen and paper agree.
  qfont.setPointSizeF(font.size > 0 ? font.size : 10.0);
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  qfont.setStyleHint(QFont::TypeWriter);
  return qfont;
}

}  // namespace

QtTextControl::QtTextControl(platform::Clipboard& clipboard, QWidget* parent)
    : model_(clipboard), view_(new TextView(parent)), printer_(std::make_unique<QtPrintSink>()) {
  model_.SetPrintSink(printer_.get());
  // An empty handler installs the default one, which opens the print dialog.
  SetPrintDialogHandler({});
  // The handler is looked up when the event comes, so it can be set or replaced after
  // construction.
  model_.events.DblClick = [this] {
    if (events.DblClick)
      events.DblClick();
  };
  model_.events.RequestHeader = [this] {
    if (events.RequestHeader)
      events.RequestHeader();
  };
  model_.events.RequestFooter = [this] {
    if (events.RequestFooter)
      events.RequestFooter();
  };
  view_->setFont(ScreenFont(model_.GetFont()));
  view_->on_double_click = [this](QPoint point) { OnDoubleClick(point); };
  QObject::connect(
      view_->document(), &QTextDocument::contentsChange, view_,
      [this](int position, int removed, int added) { OnContentsChange(position, removed, added); });
  QObject::connect(view_, &QPlainTextEdit::cursorPositionChanged, view_,
                   [this] { OnCursorMoved(); });
  // The selection can change while the caret stays where it is, which cursorPositionChanged does
  // not report.
  QObject::connect(view_, &QPlainTextEdit::selectionChanged, view_, [this] { OnCursorMoved(); });
}

QtTextControl::~QtTextControl() {
  if (view_) {
    // The handlers capture this object, so they are cut off before the view is deleted; a signal
    // sent during the deletion would otherwise call into a half-destroyed control.
    view_->disconnect();
    view_->document()->disconnect(view_);
    delete view_.data();
  }
}

void QtTextControl::SetPrintSink(platform::PrintSink* sink) {
  model_.SetPrintSink(sink != nullptr ? sink : printer_.get());
}

void QtTextControl::SetPrintDialogHandler(std::function<bool()> handler) {
  if (handler) {
    model_.SetPrintDialogHandler(std::move(handler));
  } else {
    // The dialog offers the pages that the last layout counted.
    model_.SetPrintDialogHandler([this] {
      std::int32_t lines_per_page = 0;
      std::int32_t pages = 0;
      model_.GetPageInfo(lines_per_page, pages);
      return printer_->ShowDialog(view_, pages);
    });
  }
}

QtPrintSink& QtTextControl::Printer() {
  return *printer_;
}

// --- Positions ---

void QtTextControl::PositionOf(size_t pos, int& column, int32_t& line) const {
  const TextBuffer& buffer = model_.Buffer();
  const size_t l = buffer.LineOf(pos);
  line = static_cast<int32_t>(l);
  column = static_cast<int>(pos - buffer.LineStart(l));
}

void QtTextControl::PlaceCaret(size_t pos) {
  model_.SetSelection(pos, pos);
}

size_t QtTextControl::ModelAnchor() const {
  int column = 0;
  int32_t line = 0;
  model_.GetSelAnchor(column, line);
  return model_.Buffer().LineStart(static_cast<size_t>(line)) + static_cast<size_t>(column);
}

size_t QtTextControl::ModelCaret() const {
  int column = 0;
  int32_t line = 0;
  model_.GetCaretPos(column, line);
  return model_.Buffer().LineStart(static_cast<size_t>(line)) + static_cast<size_t>(column);
}

int QtTextControl::WidgetPosition(size_t pos) const {
  const TextBuffer& buffer = model_.Buffer();
  const size_t line = buffer.LineOf(pos);
  const size_t column = std::min(pos - buffer.LineStart(line), buffer.LineLength(line));
  const QTextDocument* doc = view_->document();
  const QTextBlock block = doc->findBlockByNumber(static_cast<int>(line));
  // characterCount() includes the closing separator, so one less is the last place a cursor can
  // stand.
  if (!block.isValid())
    return doc->characterCount() - 1;
  // A block's length includes its separator; the -1 keeps the position on this line.
  return block.position() + std::min(static_cast<int>(column), block.length() - 1);
}

// The reverse of WidgetPosition: in "ab CR LF cd", widget position 4 is column 1 of block 1, so
// byte 4 + 1 = 5. Positions past the last block or line give the end of the buffer.
size_t QtTextControl::BytePosition(int widget_position) const {
  const TextBuffer& buffer = model_.Buffer();
  const QTextBlock block = view_->document()->findBlock(widget_position);
  if (!block.isValid())
    return buffer.size();
  const auto line = static_cast<size_t>(block.blockNumber());
  if (line >= buffer.LineCount())
    return buffer.size();
  const auto column = static_cast<size_t>(std::max(0, widget_position - block.position()));
  return buffer.LineStart(line) + std::min(column, buffer.LineLength(line));
}

// --- Model -> widget ---

void QtTextControl::ShowWholeText() {
  // A counter rather than a flag, so that the nested call from another update does not end the
  // outer one's protection.
  ++syncing_;
  view_->setPlainText(BytesToDisplay(model_.GetText()));
  --syncing_;
}

// Replaces the blocks first to old_last, still showing the old text, by the lines first to
// new_last of the buffer, which must already be changed. This spares large texts a full rebuild
// for each edit.
void QtTextControl::ShowLines(size_t first, size_t old_last, size_t new_last) {
  QTextDocument* doc = view_->document();
  const QTextBlock from = doc->findBlockByNumber(static_cast<int>(first));
  const QTextBlock to = doc->findBlockByNumber(static_cast<int>(old_last));
  const TextBuffer& buffer = model_.Buffer();
  if (!from.isValid() || !to.isValid() || new_last >= buffer.LineCount()) {
    ShowWholeText();
    return;
  }
  const size_t start = buffer.LineStart(first);
  const size_t end = buffer.LineEnd(new_last);
  ++syncing_;
  QTextCursor cursor(doc);
  cursor.setPosition(from.position());
  // Stops before the separator of the last block; taking it in would join the next line to the
  // replaced ones.
  cursor.setPosition(to.position() + to.length() - 1, QTextCursor::KeepAnchor);
  cursor.insertText(BytesToDisplay(buffer.Substr(start, end - start)));
  --syncing_;
  // Line numbers are used as block numbers throughout, so the two counts must agree; if they do
  // not, the widget is rebuilt.
  if (static_cast<size_t>(doc->blockCount()) != buffer.LineCount())
    ShowWholeText();
}

void QtTextControl::ShowSelection() {
  // The widget shows only the body, so a selection in a header or footer has no place in it.
  if (!InBody())
    return;
  const size_t anchor = ModelAnchor();
  const size_t caret = ModelCaret();
  ++syncing_;
  QTextCursor cursor = view_->textCursor();
  cursor.setPosition(WidgetPosition(anchor));
  cursor.setPosition(WidgetPosition(caret), QTextCursor::KeepAnchor);
  view_->setTextCursor(cursor);
  // No scrolling while redraw is off; SetRedraw makes up for it when it is turned on again.
  if (model_.RedrawEnabled())
    view_->ensureCursorVisible();
  --syncing_;
}

// Runs an edit of the model's selection and then shows just the lines it touched. The selection
// and the line count are read beforehand, because the edit changes both.
template <typename EditFn>
void QtTextControl::EditSelection(EditFn edit) {
  if (!InBody()) {
    edit();
    return;
  }
  const TextBuffer& buffer = model_.Buffer();
  const size_t anchor = ModelAnchor();
  const size_t caret = ModelCaret();
  const size_t first = buffer.LineOf(std::min(anchor, caret));
  const size_t last = buffer.LineOf(std::max(anchor, caret));
  const size_t old_count = buffer.LineCount();
  edit();
  ShowLines(first, last, last + buffer.LineCount() - old_count);
  ShowSelection();
}

void QtTextControl::ReplaceRange(size_t begin, size_t end, const std::string& bytes, bool show) {
  const TextBuffer& buffer = model_.Buffer();
  const size_t first = buffer.LineOf(begin);
  const size_t last = buffer.LineOf(end);
  const size_t line_start = buffer.LineStart(first);
  // The last line has no line after it, so its text runs to the end of the buffer.
  const size_t next = last + 1 < buffer.LineCount() ? buffer.LineStart(last + 1) : buffer.size();
  const std::string lines =
      buffer.Substr(line_start, begin - line_start) + bytes + buffer.Substr(end, next - end);
  const size_t old_count = buffer.LineCount();
  model_.SetCaretPos(0, static_cast<int32_t>(first));
  model_.SelectLines(0, static_cast<int32_t>(last - first + 1));
  if (lines.empty()) {
    model_.DeleteSel();
  } else {
    model_.ReplaceSel(lines, 0);
  }
  PlaceCaret(begin + bytes.size());
  if (show) {
    ShowLines(first, last, last + buffer.LineCount() - old_count);
    ShowSelection();
  }
}

// --- Widget -> model ---

void QtTextControl::OnContentsChange(int position, int removed, int added) {
  if (syncing_ > 0 || !view_)
    return;
  // The widget's text is the body, so the edit must go there even while the model is set to a
  // header or footer.
  BodyPart body(model_);
  const TextBuffer& buffer = model_.Buffer();
  QTextDocument* doc = view_->document();
  const int doc_end = doc->characterCount() - 1;
  // The widget has already changed and the buffer has not, but the text before the change is the
  // same in both, so its start can still be translated.
  const size_t begin = BytePosition(position);
  size_t end = begin;
  // Counts widget characters but steps over bytes: in "ab CR LF cd", removing 3 characters from
  // position 1 takes b, the line break and c, so end goes from 1 to 2, 4 and 5.
  for (int i = 0; i < removed && end < buffer.size(); ++i) {
    if (buffer[end] == '\r' && end + 1 < buffer.size() && buffer[end + 1] == '\n')
      ++end;
    ++end;
  }
  QTextCursor cursor(doc);
  // Qt can count the document's closing separator in the added characters, and a cursor cannot go
  // past it.
  cursor.setPosition(std::min(position, doc_end));
  cursor.setPosition(std::min(position + added, doc_end), QTextCursor::KeepAnchor);
  const std::string bytes = DisplayToBytes(cursor.selectedText());
  // The signal also comes when only the format changed; equal bytes leave the model untouched.
  if (buffer.Substr(begin, end - begin) == bytes)
    return;
  // A pure insertion needs no line rewritten: the caret is placed and the bytes go in there.
  if (end == begin) {
    PlaceCaret(begin);
    model_.ReplaceSel(bytes, 0);
  } else {
    ReplaceRange(begin, end, bytes, false);
  }
  if (static_cast<size_t>(doc->blockCount()) != buffer.LineCount())
    ShowWholeText();
}

void QtTextControl::OnCursorMoved() {
  if (syncing_ > 0 || !view_ || !InBody())
    return;
  const QTextCursor cursor = view_->textCursor();
  // Anchor and caret are passed separately, so a selection made backwards keeps its direction.
  const size_t anchor = BytePosition(cursor.anchor());
  const size_t caret = BytePosition(cursor.position());
  model_.SetSelection(anchor, caret);
}

void QtTextControl::OnDoubleClick(QPoint point) {
  if (!InBody())
    return;
  // The point is turned into a byte column and line, and the model handles the double click; the
  // widget then takes over whatever selection the model has.
  const size_t pos = BytePosition(view_->cursorForPosition(point).position());
  int column = 0;
  int32_t line = 0;
  PositionOf(pos, column, line);
  model_.UserDoubleClick(column, line);
  ShowSelection();
}

// --- Document ---

void QtTextControl::ResetDoc() {
  model_.ResetDoc();
  ShowWholeText();
  ShowSelection();
}

platform::LoadResult QtTextControl::LoadDoc(const std::string& path, int format) {
  const platform::LoadResult result = model_.LoadDoc(path, format);
  // After a failed load the widget keeps the text and selection it shows.
  if (result == platform::LoadResult::kLoaded) {
    ShowWholeText();
    ShowSelection();
  }
  return result;
}

bool QtTextControl::SaveDoc(const std::string& path, int format) {
  return model_.SaveDoc(path, format);
}

void QtTextControl::SetText(const std::string& text) {
  model_.SetText(text);
  ShowWholeText();
  ShowSelection();
}

// --- Editing ---

void QtTextControl::Cut() {
  EditSelection([this] { model_.Cut(); });
}

void QtTextControl::Copy() {
  model_.Copy();
}

void QtTextControl::Paste() {
  EditSelection([this] { model_.Paste(); });
}

void QtTextControl::SelectAll() {
  model_.SelectAll();
  ShowSelection();
}

void QtTextControl::DeleteSel() {
  EditSelection([this] { model_.DeleteSel(); });
}

bool QtTextControl::ReplaceSel(const std::string& text, int length) {
  bool result = false;
  EditSelection([&] { result = model_.ReplaceSel(text, length); });
  return result;
}

bool QtTextControl::GetSelectedText(std::string& text) const {
  return model_.GetSelectedText(text);
}

// --- Caret and selection ---

void QtTextControl::GetCaretPos(int& column, int32_t& line) const {
  model_.GetCaretPos(column, line);
}

void QtTextControl::GetSelAnchor(int& column, int32_t& line) const {
  model_.GetSelAnchor(column, line);
}

bool QtTextControl::GetSelStart(int& column, int32_t& line) const {
  return model_.GetSelStart(column, line);
}

void QtTextControl::SetCaretPos(int column, int32_t line) {
  model_.SetCaretPos(column, line);
  ShowSelection();
}

void QtTextControl::SelectLines(int column, int32_t lines) {
  model_.SelectLines(column, lines);
  ShowSelection();
}

int QtTextControl::GetLineText(int request, int count, std::string& buffer) const {
  return model_.GetLineText(request, count, buffer);
}

void QtTextControl::SetRedraw(bool redraw, bool repaint, bool show_caret) {
  model_.SetRedraw(redraw, repaint, show_caret);
  // Only the painting stops; the widget's text and selection are still updated, so nothing has to
  // be rebuilt later.
  view_->setUpdatesEnabled(redraw);
  if (redraw && show_caret)
    view_->ensureCursorVisible();
}

// --- Search ---

template <typename SearchFn>
int QtTextControl::RunSearch(SearchFn search) {
  // The search works on the model's selection, so the widget is brought up to date only after it.
  const int found = search();
  ShowSelection();
  return found;
}

int QtTextControl::Search(int options, const std::string& text, bool wrap) {
  return RunSearch([&] { return model_.Search(options, text, wrap); });
}

int QtTextControl::SearchContinue(bool wrap) {
  return RunSearch([&] { return model_.SearchContinue(wrap); });
}

// --- Printing and properties ---

void QtTextControl::SetEditPart(int part) {
  model_.SetEditPart(part);
  // Does nothing for a header or footer; on the return to the body it restores the model's
  // selection in the widget.
  ShowSelection();
}

bool QtTextControl::PrintDocument(const std::string& title, int copies) {
  return model_.PrintDocument(title, copies);
}

void QtTextControl::SetFont(const platform::Font& font) {
  model_.SetFont(font);
  // The widget needs its own form of the font, since the model keeps the platform's.
  view_->setFont(ScreenFont(font));
}

}  // namespace ve::gui
