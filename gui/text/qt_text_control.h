#pragma once

#include <QPointer>
#include <cstddef>
#include <memory>
#include <string>

#include "gui/text/text_view.h"
#include "platform/text/buffer_text_control.h"

namespace ve::gui {

class QtPrintSink;

// The text control on a Qt editor widget.
//
// The bytes live in the portable buffer control (the model); the widget shows them converted
// from Windows-1252 and sends the user's edits back converted to bytes, with CR LF for a line
// break. Every call of the interface goes to the model and then brings the widget up to date:
// a whole new text is set at once, an edit replaces only the lines it touched, so a large
// document costs its size once when it is loaded and little per edit.
//
// A selection the user makes with the mouse or the keyboard is kept here until the next call
// needs it (the model has no call that selects an arbitrary range); edits over it replace the
// touched lines in the model.
class QtTextControl final : public platform::TextControl {
 public:
  explicit QtTextControl(platform::Clipboard& clipboard, QWidget* parent = nullptr);
  ~QtTextControl() override;

  TextView* Widget() const { return view_; }
  platform::BufferTextControl& Model() { return model_; }
  // Where the pages go; nullptr: Qt's default printer, chosen in the print dialog.
  void SetPrintSink(platform::PrintSink* sink);
  void SetPrintDialogHandler(std::function<bool()> handler);
  // Qt's printer that the pages go to by default (to print into a PDF file, say).
  QtPrintSink& Printer();

  void ResetDoc() override;
  platform::LoadResult LoadDoc(const std::string& path, int format) override;
  bool SaveDoc(const std::string& path, int format) override;
  bool AfterLoadFlag() const override { return model_.AfterLoadFlag(); }
  void SetAfterLoadFlag(bool value) override { model_.SetAfterLoadFlag(value); }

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
  void SelectLines(int column, int32_t lines) override;
  int GetLineLength(int32_t line) const override { return model_.GetLineLength(line); }
  int GetLineText(int request, int count, std::string& buffer) const override;
  void SetRedraw(bool redraw, bool repaint, bool show_caret) override;

  int Search(int options, const std::string& text, bool wrap) override;
  int SearchContinue(bool wrap) override;

  void SetEditPart(int part) override;
  int GetEditPart() const override { return model_.GetEditPart(); }
  void GetPrintWidth(int32_t& width, int32_t& height) const override {
    model_.GetPrintWidth(width, height);
  }
  bool SetParagraphAttributes(int count, const std::vector<int16_t>& ids,
                              const std::vector<int32_t>& values) override {
    return model_.SetParagraphAttributes(count, ids, values);
  }
  platform::ParagraphAttributes GetParagraphAttributes() const override {
    return model_.GetParagraphAttributes();
  }
  void BeginPrintLayout() override { model_.BeginPrintLayout(); }
  void LayoutPages() override { model_.LayoutPages(); }
  bool GetPageInfo(int32_t& lines_per_page, int32_t& pages) const override {
    return model_.GetPageInfo(lines_per_page, pages);
  }
  bool PrintDialog() override { return model_.PrintDialog(); }
  bool PrintDocument(const std::string& title, int copies) override;
  bool UnitIsInch() const override { return model_.UnitIsInch(); }
  void GetPaperSize(int32_t& width, int32_t& height) const override {
    model_.GetPaperSize(width, height);
  }
  void GetPrintableArea(int32_t& width, int32_t& height) const override {
    model_.GetPrintableArea(width, height);
  }
  void GetPrinterOffset(int32_t& left, int32_t& top) const override {
    model_.GetPrinterOffset(left, top);
  }
  void SetPrintOffset(int32_t left, int32_t top) override { model_.SetPrintOffset(left, top); }
  void SetPrintArea(int32_t width, int32_t height) override { model_.SetPrintArea(width, height); }

  platform::Font GetFont() const override { return model_.GetFont(); }
  void SetFont(const platform::Font& font) override;
  std::string GetText() const override { return model_.GetText(); }
  void SetText(const std::string& text) override;
  int32_t GetLineCount() const override { return model_.GetLineCount(); }

 private:
  bool InBody() const { return model_.GetEditPart() == platform::kEditPartBody; }
  // Collapses the model's selection at a byte offset of the current part.
  void PlaceCaret(size_t pos);
  void PositionOf(size_t pos, int& column, int32_t& line) const;
  // Replaces [begin, end) of the body by bytes, through whole lines of the model; the caret
  // ends behind the new bytes.
  void ReplaceRange(size_t begin, size_t end, const std::string& bytes, bool show);
  size_t ModelAnchor() const;
  size_t ModelCaret() const;
  template <typename SearchFn>
  int RunSearch(SearchFn search);
  // Runs an edit of the model's current selection and shows its result.
  template <typename EditFn>
  void EditSelection(EditFn edit);

  // Model -> widget.
  void ShowWholeText();
  void ShowLines(size_t first, size_t old_last, size_t new_last);
  void ShowSelection();
  int WidgetPosition(size_t pos) const;
  // Widget -> model.
  void OnContentsChange(int position, int removed, int added);
  void OnCursorMoved();
  size_t BytePosition(int widget_position) const;
  void OnDoubleClick(QPoint point);

  platform::BufferTextControl model_;
  QPointer<TextView> view_;
  std::unique_ptr<QtPrintSink> printer_;
  int syncing_ = 0;
};

}  // namespace ve::gui
