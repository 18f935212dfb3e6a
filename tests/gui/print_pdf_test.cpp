/*
 * Prints a generated document through the editor's menu and the print dialog, then checks the text
 * of the resulting PDF page by page. The fixture writes the page setup and the document before a
 * test opens the studio. A test then picks the output file, lets Print trigger the menu entry and
 * answer the dialog, and splits the file with PdfPages. The numbered body lines let FirstFormula
 * tell which part of the document a page holds.
 */
#ifdef VE_HAVE_APP

// Printing from the editor of the desktop program into a PDF file, read back with pdftotext:
// every page carries its header and its footline, and the print dialog's choices hold.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <any>
#include <fstream>
#include <string>
#include <vector>

#include "gui/text/qt_print_sink.h"
#include "gui/text/qt_text_control.h"
#include "platform/host/registry.h"
#include "platform/host/variant.h"
#include "shell/var_editor.h"
#include "studio_fixture.h"

namespace ve::test {
namespace {

// Has to fill at least three pages, because the tests ask for pages 2 and 3 and assert that many.
constexpr int kDocumentLines = 150;

// The text of each page of a PDF file, in order.
std::vector<std::string> PdfPages(const QString& path) {
  QProcess process;
  // The final "-" sends the text to standard output, and -layout keeps words in their places on
  // the page, so a footline stays on one line.
  process.start("pdftotext", {"-layout", path, "-"});
  // Also true when the program could not be started, since waitForFinished then returns false; the
  // caller gets an empty list in addition to the failure.
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  // pdftotext ends a page with a form feed, so "A\fB\f" splits into "A", "B" and an empty piece.
  // The test for blank text drops that piece, and it would drop a page without text as well.
  const QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split('\f');
  std::vector<std::string> texts;
  for (const QString& page : pages) {
    if (!page.trimmed().isEmpty())
      texts.push_back(page.toStdString());
  }
  return texts;
}

// The number of the first body line on a page ("Formel<n>"), 0 when none.
int FirstFormula(const std::string& page) {
  const std::size_t at = page.find("Formel");
  // "Formel" has 6 characters and stoi stops at the first character that is no digit: "Formel57 "
  // gives 57. Body lines count from 1, so 0 stays free for "none".
  return at == std::string::npos ? 0 : std::stoi(page.substr(at + 6));
}

// Adds a page setup and a long document to the studio fixture, and offers the steps shared by the
// print tests.
class PrintPdfTest : public StudioFixture {
 protected:
  void SetUp() override {
    StudioFixture::SetUp();
    platform::FileRegistry registry;
    const std::string key = std::string(shell::kAddInKey) + std::string(shell::kPageSetupSubkey);
    const auto write = [&](const char* name, const platform::Variant& value, std::int32_t type) {
      registry.WriteValue(platform::kHkeyCurrentUser, key, platform::Variant(name), value, type);
    };
    // The tests show what the codes become: "Kopf &P" prints as "Kopf Demo", &N as "Demo.dxt", and
    // "Seite &S von &G" as, say, "Seite 2 von 5".
    write("Headline", platform::Variant("Kopf &P"), platform::kRegSz);
    write("HeadlineCount", platform::Variant(2), platform::kRegDword);
    write("Footline", platform::Variant("&N&RSeite &S von &G"), platform::kRegSz);
    write("FootlineCount", platform::Variant(2), platform::kRegDword);
    // Binary mode keeps the written "\r\n" as it is, and trunc replaces whatever the project's
    // document held before.
    std::ofstream document(project_.Document(), std::ios::binary | std::ios::trunc);
    for (int line = 1; line <= kDocumentLines; ++line)
      document << "$F0 Formel" << line << " \"Wert " << line << "\" #\r\n";
  }

  // Prints from the editor's menu; the step answers the print dialog.
  void Print(gui::FormWindow* editor, const std::function<void(QPrintDialog*)>& answer) {
    bool seen = false;
    // Registered before the action is triggered, because a modal dialog keeps control until it is
    // answered; a step registered afterwards would come too late.
    WhenShown(
        &steps_, [] { return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()); },
        [&](QWidget* dialog) {
          // Set before the answer runs, so a failed assertion inside the answer is not also
          // reported as a dialog that never appeared.
          seen = true;
          answer(static_cast<QPrintDialog*>(dialog));
        });
    TriggerAction(editor, "mnuDatei(7)");
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }));
  }

  gui::QtTextControl* Document(gui::FormWindow* editor) {
    auto& control = editor->form().Get<platform::CustomControl>("txtDokument");
    // any_cast needs the exact stored type, so the pointer is taken out as the interface type
    // first. The dynamic_cast then yields null for another implementation, which the tests assert
    // against.
    auto* text = std::any_cast<platform::TextControl*>(control.Object());
    return dynamic_cast<gui::QtTextControl*>(text);
  }
};

TEST_P(PrintPdfTest, EveryPageShowsItsHeaderAndItsFootline) {
  app::StudioWindow studio(runtime_, GetParam(), project_.name);
  StartStudio(studio);
  gui::FormWindow* editor = OpenEditor(studio);
  ASSERT_NE(editor, nullptr);
  gui::QtTextControl* document = Document(editor);
  ASSERT_NE(document, nullptr);
  const QString pdf = home_.filePath("all.pdf");
  // Names the output file before the dialog opens; accepting the dialog then writes there.
  document->Printer().PrintToPdf(pdf);

  Print(editor, [&](QPrintDialog* dialog) {
    // Qt's print dialog speaks the add-in's language.
    EXPECT_EQ(dialog->windowTitle(), English() ? QString("Print") : QString("Drucken"));
    Shot(dialog, "print-dialog");
    dialog->accept();
  });
  const std::vector<std::string> pages = PdfPages(pdf);
  ASSERT_GE(pages.size(), 3u);
  const std::string count = std::to_string(pages.size());
  for (size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(pages[i]);
    EXPECT_NE(pages[i].find("Kopf Demo"), std::string::npos);
    EXPECT_NE(pages[i].find("Demo.dxt"), std::string::npos);
    // The index counts from 0 and the printed number from 1: with three pages, the first must read
    // "Seite 1 von 3".
    EXPECT_NE(pages[i].find("Seite " + std::to_string(i + 1) + " von " + count), std::string::npos);
  }
}

// Prints three times in one studio: the whole document as a reference, then a range with copies,
// then the whole document again to show that the range was not kept.
TEST_P(PrintPdfTest, TheCopiesAndThePageRangeChosenInTheDialogArePrinted) {
  app::StudioWindow studio(runtime_, GetParam(), project_.name);
  StartStudio(studio);
  gui::FormWindow* editor = OpenEditor(studio);
  ASSERT_NE(editor, nullptr);
  gui::QtTextControl* document = Document(editor);
  ASSERT_NE(document, nullptr);
  const QString all = home_.filePath("all.pdf");
  document->Printer().PrintToPdf(all);
  Print(editor, [](QPrintDialog* dialog) { dialog->accept(); });
  const std::vector<std::string> every = PdfPages(all);
  ASSERT_GE(every.size(), 3u);
  const std::string count = std::to_string(every.size());

  const QString chosen = home_.filePath("chosen.pdf");
  document->Printer().PrintToPdf(chosen);
  Print(editor, [](QPrintDialog* dialog) {
    auto* range = dialog->findChild<QRadioButton*>("printRange");
    auto* from = dialog->findChild<QSpinBox*>("from");
    auto* to = dialog->findChild<QSpinBox*>("to");
    auto* copies = dialog->findChild<QSpinBox*>("copies");
    auto* collate = dialog->findChild<QAbstractButton*>("collate");
    ASSERT_NE(range, nullptr);
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    ASSERT_NE(copies, nullptr);
    ASSERT_NE(collate, nullptr);
    // setChecked also works on a disabled button, so this check is what proves that a user could
    // choose the range.
    EXPECT_TRUE(range->isEnabled());
    range->setChecked(true);
    to->setValue(3);
    from->setValue(2);
    copies->setValue(2);
    // Collated copies come out as 2, 3, 2, 3; without collating the order would be 2, 2, 3, 3 and
    // the comparison below would fail.
    collate->setChecked(true);
    dialog->accept();
  });
  // Pages 2 and 3, twice, each as it is in the whole printout.
  const std::vector<std::string> pages = PdfPages(chosen);
  ASSERT_EQ(pages.size(), 4u);
  const int page_of[] = {2, 3, 2, 3};
  for (size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(pages[i]);
    const int page = page_of[i];
    // For the third printed page, i is 2, page is 2, and the reference is every[1]: the same first
    // body line must open both.
    EXPECT_EQ(FirstFormula(pages[i]), FirstFormula(every[static_cast<size_t>(page - 1)]));
    EXPECT_NE(pages[i].find("Kopf Demo"), std::string::npos);
    // Number and total are those of the whole document, so the first printed page reads "Seite 2
    // von" the full count, not "Seite 1 von 4".
    EXPECT_NE(pages[i].find("Seite " + std::to_string(page) + " von " + count), std::string::npos);
  }

  // Without a range the next printout has every page again.
  const QString again = home_.filePath("again.pdf");
  document->Printer().PrintToPdf(again);
  Print(editor, [](QPrintDialog* dialog) {
    auto* copies = dialog->findChild<QSpinBox*>("copies");
    ASSERT_NE(copies, nullptr);
    // Set outright, so the page count compared below does not depend on the number the dialog
    // opens with. The range is left alone, since its reset is what is being tested.
    copies->setValue(1);
    dialog->accept();
  });
  EXPECT_EQ(PdfPages(again).size(), every.size());
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintPdfTest, ::testing::Values(1031, 1033), LanguageName);

}  // namespace
}  // namespace ve::test

#endif  // VE_HAVE_APP
