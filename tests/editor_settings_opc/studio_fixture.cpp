/*
 * Writes the project's document, starts the add-in on it and opens the editor; teardown ends the
 * add-in before verifying the runtime.
 */
#include "studio_fixture.h"

#include <fstream>

#include "shell/text/get_text.h"

namespace ve::editor::test {

void StudioFixture::Open(const std::string& document) {
  host.RegisterProject(kProject);
  {
    // The block's end closes the stream, so the whole document is on disk before the host starts.
    std::ofstream out(DocumentPath(), std::ios::binary | std::ios::trunc);
    out << document;
  }
  host.Start(kProject);
  host.DblClick("VAREditor");
  ASSERT_TRUE(Editor().Visible());
}

void StudioFixture::TearDown() {
  if (host.Created())
    host.Terminate();
  Runtime().Verify();
}

std::vector<std::string> StudioFixture::MessageTexts() {
  std::vector<std::string> texts;
  for (const auto& box : host.Runtime().MessageBoxes())
    texts.push_back(box.request.text);
  return texts;
}

std::string StudioFixture::Text(int id) {
  return shell::GetText(host.Context().gLCID, id);
}

}  // namespace ve::editor::test
