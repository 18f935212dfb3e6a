/*
 * Starts a headless studio on an empty document for each print test and opens the editor, with
 * printing sent to a recording sink. The project and its file must exist before Start, and the
 * editor before Doc() can be used. The destructor ends the host and then lets the runtime verify
 * itself.
 */
#include "print_fixture.h"

#include <fstream>

namespace ve::editor::test {

PrintFixture::PrintFixture() {
  host.RegisterProject("Anlage");
  std::ofstream(host.ProjectFolder("Anlage") / "Anlage.dxt", std::ios::binary) << "";
  host.Start("Anlage");
  host.DblClick("VAREditor");
  Doc().SetPrintSink(&sink);
}

PrintFixture::~PrintFixture() {
  // A test may already have ended the host itself.
  if (host.Created())
    host.Terminate();
  host.Runtime().Verify();
}

platform::BufferTextControl& PrintFixture::Doc() {
  auto* control = dynamic_cast<platform::BufferTextControl*>(&Editor().txtDokument());
  if (control == nullptr)
    throw std::logic_error("the editor has no buffer text control");
  return *control;
}

void PrintFixture::StoreHeaderFooter(const std::string& headline, std::int16_t head_count,
                                     const std::string& footline, std::int16_t foot_count) {
  // Starts from the stored setup, so the margins stay unchanged.
  shell::CPageSetup setup = Ctx().gVarEditor->PageSetup();
  setup.Headline = headline;
  setup.HeadLineCount = head_count;
  setup.Footline = footline;
  setup.FootlineCount = foot_count;
  Ctx().gVarEditor->NewPageSetup(setup);
}

std::string PrintFixture::Lines(int lines) {
  std::string text;
  for (int i = 1; i <= lines; ++i)
    text += "Zeile " + std::to_string(i) + "\r\n";
  return text;
}

}  // namespace ve::editor::test
