#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "gui/text/qt_print_sink.h"
#include "gui/text/qt_text_control.h"
#include "support/text_control_contract.h"

namespace ve::test {
namespace {

// The contract suite prints without asking: every control prints into one PDF file in a
// folder of this test program, and the print dialog answers yes.
QString PdfPath() {
  static QTemporaryDir folder;
  return folder.filePath("contract.pdf");
}

const bool registered = RegisterTextControlFactory(
    {"Qt", [](platform::Clipboard& clipboard) -> std::unique_ptr<platform::TextControl> {
       auto control = std::make_unique<gui::QtTextControl>(clipboard);
       control->Printer().PrintToPdf(PdfPath());
       control->SetPrintDialogHandler([] { return true; });
       return control;
     }});

TEST(QtContractRegistration, FactoryIsRegistered) {
  EXPECT_TRUE(registered);
  bool found = false;
  for (const auto& factory : RegisteredTextControlFactories())
    found |= factory.name == "Qt";
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace ve::test
