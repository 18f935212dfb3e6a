/*
 * Prints a job in three steps: BeginJob sets up the printer and opens the painter, AddPage only
 * collects the pages the user chose, and EndJob draws them. Drawing waits until the end because
 * page order and copies need the whole list. PrintToPdf and ShowDialog come before BeginJob, since
 * they change the printer that it opens. Lengths arrive in thousandths of an inch or of a
 * centimetre and pass through ToDevice to become printer dots.
 */
#include "gui/text/qt_print_sink.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QStringList>
#include <algorithm>

#include "gui/text/cp1252_codec.h"

namespace ve::gui {

QtPrintSink::QtPrintSink() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

QtPrintSink::~QtPrintSink() {
  // A job that was never ended is closed here, while the printer it paints on still exists.
  if (painter_ && painter_->isActive())
    painter_->end();
}

void QtPrintSink::PrintToPdf(const QString& path) {
  // Set explicitly, so that the path need not end in .pdf.
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(path);
}

bool QtPrintSink::ShowDialog(QWidget* parent, int pages) {
  // Clears a page range left from an earlier dialog.
  printer_->setPrintRange(QPrinter::AllPages);
  QPrintDialog dialog(printer_.get(), parent);
  // Pages are what the dialog can choose from; the caret's page and the selection are not.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  if (pages > 0)
    dialog.setMinMax(1, pages);
  // Cancelling also drops the choices of an earlier dialog, so the next job uses its own number of
  // copies and prints all pages.
  dialog_choices_ = dialog.exec() == QDialog::Accepted;
  return dialog_choices_;
}

double QtPrintSink::ToDevice(int32_t length) const {
  // Both units give inches first: 2540 thousandths of a centimetre are 2.54 cm, or 1 inch, which
  // at 600 dots per inch is 600 dots.
  const double inches = job_.printer.unit_is_inch ? length / 1000.0 : length / 1000.0 / 2.54;
  return inches * printer_->resolution();
}

bool QtPrintSink::BeginJob(const platform::PrintJob& job) {
  job_ = job;
  pages_.clear();
  const QPageSize::Unit unit = job.printer.unit_is_inch ? QPageSize::Inch : QPageSize::Millimeter;
  // Qt has no centimetre unit, so metric sizes become millimetres: 21000 / 100 = 210 mm.
  const double scale = job.printer.unit_is_inch ? 1000.0 : 100.0;  // thousandths -> unit
  const QSizeF paper(job.printer.paper_width / scale, job.printer.paper_height / scale);
  printer_->setPageSize(QPageSize(paper, unit, QString(), QPageSize::ExactMatch));
  // Puts the painter's origin at the corner of the paper instead of the corner of the printable
  // area.
  printer_->setFullPage(true);
  printer_->setDocName(Cp1252::ToQString(job.title));
  // Copies and range from an accepted dialog win over the job's; without one, a range left on the
  // printer must not filter this job.
  if (!dialog_choices_) {
    printer_->setCopyCount(std::max(job.copies, 1));
    printer_->setPrintRange(QPrinter::AllPages);
  }
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    // Without a painter, AddPage and EndJob return false, so a job that failed to begin draws
    // nothing.
    painter_.reset();
    return false;
  }
  QFont font(QString::fromStdString(job.font.name));
  font.setPointSizeF(job.font.size > 0 ? job.font.size : 10.0);
  font.setBold(job.font.bold);
  font.setItalic(job.font.italic);
  font.setStyleHint(QFont::TypeWriter);
  // Ties the font to the printer's resolution; otherwise its point size could be worked out for
  // the screen.
  painter_->setFont(QFont(font, printer_.get()));
  return true;
}

void QtPrintSink::DrawPartLine(const std::string& line,
                               const platform::ParagraphAttributes& attributes, double y) {
  const QStringList parts = Cp1252::ToQString(line).split(QLatin1Char('\t'));
  const double left = ToDevice(job_.layout.left);
  const double width = ToDevice(job_.layout.width);
  const double height = ToDevice(job_.layout.line_height);
  const auto center = attributes.find(platform::kParaCenterTab);
  const auto right = attributes.find(platform::kParaRightTab);
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i == 0) {
      painter_->drawText(QRectF(left, y, width, height), Qt::AlignLeft | Qt::AlignTop, parts[i]);
    } else if (i == 1 && center != attributes.end()) {
      // The rectangle reaches one width to either side of the tab stop, so its middle is the stop:
      // with left 100, width 600 and the stop at 300, it runs from -200 to 1000, around 400.
      const double x = left + ToDevice(center->second);
      painter_->drawText(QRectF(x - width, y, 2 * width, height), Qt::AlignHCenter | Qt::AlignTop,
                         parts[i]);
    } else {
      // The text ends at the right tab stop, or at the edge of the print area when none is set. A
      // second piece also comes here when the part has no centre stop.
      const double x = right != attributes.end() ? left + ToDevice(right->second) : left + width;
      painter_->drawText(QRectF(x - width, y, width, height), Qt::AlignRight | Qt::AlignTop,
                         parts[i]);
    }
  }
}

bool QtPrintSink::Chosen(int32_t number) const {
  // Without a page range, or with an empty one, every page counts as chosen.
  return printer_->printRange() != QPrinter::PageRange || printer_->pageRanges().isEmpty() ||
         printer_->pageRanges().contains(number);
}

bool QtPrintSink::AddPage(const platform::PrintedPage& page) {
  if (!painter_)
    return false;
  // A page outside the range is skipped but still reported as a success, so it does not look like
  // a printing error.
  if (Chosen(page.number))
    pages_.push_back(page);
  return true;
}

void QtPrintSink::DrawPage(const platform::PrintedPage& page) {
  const platform::PageLayout& layout = job_.layout;
  const double line_height = ToDevice(layout.line_height);
  const double top = ToDevice(layout.top);
  const double left = ToDevice(layout.left);
  const double width = ToDevice(layout.width);

  const auto draw_part = [&](const std::string& part, const platform::ParagraphAttributes& attrs,
                             int32_t lines, double y) {
    const QStringList texts = Cp1252::ToQString(part).split(QLatin1Char('\n'));
    // Lines beyond the height reserved for the part are dropped, so they cannot run into the body
    // or off the print area.
    for (qsizetype i = 0; i < texts.size() && i < lines; ++i) {
      std::string bytes = Cp1252::FromQString(texts[i]);
      // Splitting at LF leaves the CR of a CR LF at the end of the piece.
      if (!bytes.empty() && bytes.back() == '\r')
        bytes.pop_back();
      DrawPartLine(bytes, attrs, y + static_cast<double>(i) * line_height);
    }
  };
  draw_part(page.header, page.header_attributes, layout.header_lines, top);
  double y = top + layout.header_lines * line_height;
  for (const std::string& line : page.lines) {
    painter_->drawText(QRectF(left, y, width, line_height), Qt::AlignLeft | Qt::AlignTop,
                       Cp1252::ToQString(line));
    y += line_height;
  }
  // Counted up from the bottom: with a height of 60 lines and a footer of 2, the footer begins 58
  // lines below the top, however short the body is.
  draw_part(page.footer, page.footer_attributes, layout.footer_lines,
            top + ToDevice(layout.height) - layout.footer_lines * line_height);
}

bool QtPrintSink::EndJob() {
  if (!painter_)
    return false;
  std::vector<const platform::PrintedPage*> order;
  for (const platform::PrintedPage& page : pages_)
    order.push_back(&page);
  // Reversed before the copies are laid out, so that each collated copy runs backwards as a whole.
  if (printer_->pageOrder() == QPrinter::LastPageFirst)
    std::reverse(order.begin(), order.end());
  // A printer that makes no copies of its own (a PDF file) gets every copy drawn.
  const int copies = printer_->supportsMultipleCopies() ? 1 : std::max(printer_->copyCount(), 1);
  std::vector<const platform::PrintedPage*> sheets;
  // Pages 1 and 2 in two copies give 1 2 1 2 when collated and 1 1 2 2 when not.
  if (printer_->collateCopies()) {
    for (int copy = 0; copy < copies; ++copy)
      sheets.insert(sheets.end(), order.begin(), order.end());
  } else {
    for (const platform::PrintedPage* page : order)
      sheets.insert(sheets.end(), static_cast<size_t>(copies), page);
  }
  bool ok = true;
  for (size_t i = 0; ok && i < sheets.size(); ++i) {
    // The first sheet was opened by the painter's begin(); asking for a new page there would put
    // out a blank one.
    if (i > 0 && !printer_->newPage()) {
      ok = false;
      break;
    }
    DrawPage(*sheets[i]);
  }
  // end() stands first so that it runs even after a failed page.
  ok = painter_->end() && ok;
  painter_.reset();
  // The sheets point into this list, so it is cleared only after the drawing.
  pages_.clear();
  // The dialog's choices hold for one job only.
  dialog_choices_ = false;
  return ok;
}

}  // namespace ve::gui
