#pragma once

#include <QPainter>
#include <QPrinter>
#include <memory>
#include <vector>

#include "platform/text/print_layout.h"

namespace ve::gui {

// Prints the text control's pages on a Qt printer (a real printer or a PDF file): the header
// part's lines at the top of the print area, the body lines below them and the footer part's
// lines at the bottom, in the control's font. A tab in a header or footer line moves to the
// centred tab stop and then to the right-aligned one when the part sets them. What the user
// chose in the print dialog (copies, collation, page order, a page range) is what is printed.
class QtPrintSink final : public platform::PrintSink {
 public:
  QtPrintSink();
  ~QtPrintSink() override;

  QPrinter& Printer() { return *printer_; }
  // Prints into a PDF file instead of the system's printer.
  void PrintToPdf(const QString& path);
  // The print dialog on this sink's printer for a document of `pages` pages; true to print.
  // The next job keeps the choices made there.
  bool ShowDialog(QWidget* parent, int pages);

  bool BeginJob(const platform::PrintJob& job) override;
  bool AddPage(const platform::PrintedPage& page) override;
  bool EndJob() override;

 private:
  double ToDevice(int32_t length) const;
  void DrawPartLine(const std::string& line, const platform::ParagraphAttributes& attributes,
                    double y);
  void DrawPage(const platform::PrintedPage& page);
  bool Chosen(int32_t number) const;

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  platform::PrintJob job_;
  // The pages of the job that the user chose, drawn when the job ends in the order and number
  // of copies asked for.
  std::vector<platform::PrintedPage> pages_;
  bool dialog_choices_ = false;
};

}  // namespace ve::gui
