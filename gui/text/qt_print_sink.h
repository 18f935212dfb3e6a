#pragma once

#include <QPainter>
#include <QPrinter>
#include <memory>

#include "platform/text/print_layout.h"

namespace ve::gui {

// Prints the text control's pages on a Qt printer (a real printer or a PDF file): the header
// part's lines at the top of the print area, the body lines below them and the footer part's
// lines at the bottom, in the control's font. A tab in a header or footer line moves to the
// centred tab stop and then to the right-aligned one when the part sets them.
class QtPrintSink final : public platform::PrintSink {
 public:
  QtPrintSink();
  ~QtPrintSink() override;

  QPrinter& Printer() { return *printer_; }
  // Prints into a PDF file instead of the system's printer.
  void PrintToPdf(const QString& path);
  // The print dialog on this sink's printer; true to print.
  bool ShowDialog(QWidget* parent);

  bool BeginJob(const platform::PrintJob& job) override;
  bool AddPage(const platform::PrintedPage& page) override;
  bool EndJob() override;

 private:
  double ToDevice(int32_t length) const;
  void DrawPartLine(const std::string& line, const platform::ParagraphAttributes& attributes,
                    double y);

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  platform::PrintJob job_;
  int pages_ = 0;
};

}  // namespace ve::gui
