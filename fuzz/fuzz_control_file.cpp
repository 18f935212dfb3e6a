// Reads arbitrary bytes as a recipe control file, as a control file name and as a document that
// the recipe editor scans: entries must survive a write and a read, an accepted name must stay
// inside the project folder, and the scan must end with the caret and selection put back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/recipe/control_file.h"
#include "definitions/recipe/object_scan.h"
#include "fuzz_check.h"
#include "platform/clipboard.h"
#include "platform/text/buffer_text_control.h"

using namespace ve::definitions::recipe;
using ve::fuzzing::Check;

namespace {

void CheckEntries(std::string_view bytes) {
  const std::vector<std::string> entries = SplitControlFile(bytes);
  for (const std::string& entry : entries)
    Check(entry.find('\r') == std::string::npos);
  Check(SplitControlFile(JoinControlFile(entries)) == entries);
}

void CheckName(std::string_view bytes) {
  const std::string_view name = bytes.substr(0, 16);
  if (!IsControlFileName(name))
    return;
  Check(name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos);
  Check(name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos);
  Check(ControlFilePath("/p", name) == "/p/" + std::string(name));
}

void CheckScan(std::string_view bytes) {
  ve::platform::MemoryClipboard clipboard;
  ve::platform::BufferTextControl document(clipboard);
  document.SetText(std::string(bytes));
  const int line = static_cast<int>(bytes.size() % 5);
  document.SetCaretPos(1, line);
  document.SelectLines(2, 1);
  int anchorColumn = 0, caretColumn = 0;
  std::int32_t anchorLine = 0, caretLine = 0;
  document.GetSelAnchor(anchorColumn, anchorLine);
  document.GetCaretPos(caretColumn, caretLine);

  std::vector<ObjektEintrag> records;
  LeseObjektDefinitionen(records, document);
  for (const ObjektEintrag& record : records) {
    Check(record.Typ.size() == kTypLength && record.Name.size() == kNameLength);
    Check(record.Kommentar.size() == kKommentarLength && record.Bezug.size() == kBezugLength);
  }
  int column = 0;
  std::int32_t at = 0;
  document.GetSelAnchor(column, at);
  Check(column == anchorColumn && at == anchorLine);
  document.GetCaretPos(column, at);
  Check(column == caretColumn && at == caretLine);
  Check(document.GetText() == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckEntries(bytes);
  CheckName(bytes);
  CheckScan(bytes);
  return 0;
}
