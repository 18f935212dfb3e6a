#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/clipboard.h"
#include "platform/font.h"
#include "platform/text/print_layout.h"
#include "platform/text/text_buffer.h"
#include "platform/text/text_control.h"
#include "platform/text/text_search.h"

namespace ve::platform {

// The text control without a screen: the text lives in gap buffers (body, header and footer
// part), printing goes to a PrintSink. Used headless, in tests and as the model of the desktop
// program's control.
class BufferTextControl final : public TextControl {
 public:
  explicit BufferTextControl(Clipboard& clipboard,
                             PrinterGeometry printer = PrinterGeometry::A4Centimetres());

  void ResetDoc() override;
  LoadResult LoadDoc(const std::string& path, int format) override;
  bool SaveDoc(const std::string& path, int format) override;
  bool AfterLoadFlag() const override { return after_load_flag_; }
  void SetAfterLoadFlag(bool value) override { after_load_flag_ = value; }

  void Cut() override;
  void Copy() override;
  void Paste() override;
  void SelectAll() override;
  void DeleteSel() override;
  bool ReplaceSel(const std::string& text, int length) override;
  bool GetSelectedText(std::string& text) const override;

  void GetCaretPos(int& column, int32_t& line) const override;
  void GetSelAnchor(int& column, int32_t& line) const override;
  bool GetSelStart(int& column, int32_t& line) const override;
  void SetCaretPos(int column, int32_t line) override;
  void SelectLines(int columns, int32_t lines) override;
  int GetLineLength(int32_t line) const override;
  int GetLineText(int request, int count, std::string& buffer) const override;
  void SetRedraw(bool redraw, bool repaint, bool show_caret) override;

  int Search(int options, const std::string& text, bool wrap) override;
  int SearchContinue(bool wrap) override;

  void SetEditPart(int part) override;
  int GetEditPart() const override { return edit_part_; }
  void GetPrintWidth(int32_t& width, int32_t& height) const override;
  bool SetParagraphAttributes(int count, const std::vector<int16_t>& ids,
                              const std::vector<int32_t>& values) override;
  ParagraphAttributes GetParagraphAttributes() const override;
  void BeginPrintLayout() override;
  void LayoutPages() override;
  bool GetPageInfo(int32_t& lines_per_page, int32_t& pages) const override;
  bool PrintDialog() override;
  bool PrintDocument(const std::string& title, int copies) override;
  bool UnitIsInch() const override { return printer_.unit_is_inch; }
  void GetPaperSize(int32_t& width, int32_t& height) const override;
  void GetPrintableArea(int32_t& width, int32_t& height) const override;
  void GetPrinterOffset(int32_t& left, int32_t& top) const override;
  void SetPrintOffset(int32_t left, int32_t top) override;
  void SetPrintArea(int32_t width, int32_t height) override;

  Font GetFont() const override { return font_; }
  void SetFont(const Font& font) override { font_ = font; }
  std::string GetText() const override { return parts_[kEditPartBody].text.ToString(); }
  void SetText(const std::string& text) override;
  int32_t GetLineCount() const override;

  // Where PrintDocument sends its pages; none by default. Not owned.
  void SetPrintSink(PrintSink* sink) { sink_ = sink; }
  // Answers PrintDialog; without one, PrintDialog is true when a sink is set.
  void SetPrintDialogHandler(std::function<bool()> handler) { print_dialog_ = std::move(handler); }
  // Selects the current part's bytes between anchor and caret (byte offsets, kept inside the
  // part), as a mouse selection of the user does; the caret stands at caret.
  void SetSelection(size_t anchor, size_t caret);
  // A double-click of the user: the caret goes to (column, line), the word there is selected
  // and DblClick is raised.
  void UserDoubleClick(int column, int32_t line);
  bool RedrawEnabled() const { return redraw_; }
  // The current part's bytes, for callers that read large texts without copying them.
  const TextBuffer& Buffer() const { return Current().text; }
  const PageLayout& Layout() const { return layout_; }

 private:
  struct Part {
    TextBuffer text;
    size_t caret = 0;
    size_t anchor = 0;
    ParagraphAttributes attributes;

    size_t SelBegin() const { return std::min(caret, anchor); }
    size_t SelEnd() const { return std::max(caret, anchor); }
  };
  struct LastSearch {
    int options = 0;
    std::optional<SearchPattern> pattern;
    // Where the last match (or what replaced it) stands in its part, so that a continued
    // search never finds the replacement text again.
    bool has_match = false;
    int part = kEditPartBody;
    size_t match_begin = 0;
    size_t match_end = 0;
  };

  Part& Current() { return parts_[static_cast<size_t>(edit_part_)]; }
  const Part& Current() const { return parts_[static_cast<size_t>(edit_part_)]; }
  void Edit(size_t pos, size_t len, std::string_view text);
  void BodyReplaced();
  size_t PositionOf(const Part& part, int column, int32_t line) const;
  void ColumnLineOf(const Part& part, size_t pos, int& column, int32_t& line) const;
  int RunSearch(bool continuing, bool wrap);

  Clipboard& clipboard_;
  PrinterGeometry printer_;
  std::array<Part, 3> parts_;
  int edit_part_ = kEditPartBody;
  bool after_load_flag_ = false;
  bool redraw_ = true;
  Font font_;
  LastSearch search_;

  int32_t print_left_;
  int32_t print_top_;
  int32_t print_width_;
  int32_t print_height_;
  PageLayout layout_;
  bool layout_begun_ = false;
  bool laid_out_ = false;
  uint64_t body_revision_ = 0;
  uint64_t layout_revision_ = 0;
  bool printing_ = false;
  PrintSink* sink_ = nullptr;
  std::function<bool()> print_dialog_;
};

}  // namespace ve::platform
