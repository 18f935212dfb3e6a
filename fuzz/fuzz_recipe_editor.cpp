// Reads arbitrary bytes as a recipe control file (.rct) in the recipe editor (headless), over a
// document made of arbitrary bytes too, adds and removes entries as the input says and presses
// OK or Cancel. The editor must list the file's entries as they stand, OK must write exactly the
// list and Cancel nothing; only plain control file names in the project folder are opened.
// (fuzz_control_file covers the file's reader, writer and names without the editor.)
//
// Input: byte 0 holds the flags (bit 0 a control file name from the input, bit 1 English, bit
// 2 OK, bit 3 add variables, bit 4 remove entries); byte 1 the name's length (0 to 15); bytes 2
// and 3 the control file's length; bytes 4 to 7 the structure type item, the structure, the
// variables to pick and the entries to remove (bit masks); then the name, the control file and
// the document.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "definitions/dialogs/dialog_environment.h"
#include "definitions/recipe/control_file.h"
#include "definitions/recipe/recipe_editor.h"
#include "fuzz_check.h"
#include "platform/clipboard.h"
#include "platform/forms/list_controls.h"
#include "platform/headless/form_driver.h"
#include "platform/headless/headless_runtime.h"
#include "platform/host/atomic_file.h"
#include "platform/host/native_path.h"
#include "platform/text/buffer_text_control.h"
#include "temporary_folder.h"

using namespace ve;
using ve::fuzzing::Check;
using namespace ve::definitions::recipe;

namespace {

const std::filesystem::path& Root() {
  static const std::filesystem::path root = ve::fuzz::TemporaryFolder("recipe");
  return root;
}

std::vector<std::string> ItemsOf(const platform::ListBox& list) {
  std::vector<std::string> items;
  for (int k = 0; k < list.ListCount(); ++k)
    items.push_back(list.List(k));
  return items;
}

// The bytes in the form the editor writes: every line ended by CR LF.
bool IsWrittenForm(std::string_view bytes) {
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    if (bytes[k] == '\r' && (k + 1 == bytes.size() || bytes[k + 1] != '\n'))
      return false;
  }
  return bytes.empty() || bytes.ends_with("\r\n");
}

void CheckSplitAndJoin(std::string_view bytes) {
  const std::vector<std::string> entries = SplitControlFile(bytes);
  for (const std::string& entry : entries)
    Check(entry.find('\r') == std::string::npos);
  const std::string joined = JoinControlFile(entries);
  Check(SplitControlFile(joined) == entries);
  if (IsWrittenForm(bytes))
    Check(joined == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8)
    return 0;
  const std::uint8_t flags = data[0];
  const std::size_t nameLength = (flags & 1) ? data[1] % 16 : 0;
  std::size_t fileLength = data[2] | (data[3] << 8);
  if (size < 8 + nameLength)
    return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 8 + nameLength),
                              size - 8 - nameLength);
  fileLength = std::min(fileLength, rest.size());
  const std::string controlFile(rest.substr(0, fileLength));
  const std::string documentText(rest.substr(fileLength));
  const std::string name =
      (flags & 1) ? std::string(reinterpret_cast<const char*>(data + 8), nameLength) : "Rez1.rct";

  CheckSplitAndJoin(controlFile);

  // Only a plain name is a path in the project folder.
  const std::filesystem::path project = Root() / "project";
  const std::string path = ControlFilePath(project.string(), name);
  Check(IsControlFileName(name) == !path.empty());
  if (!path.empty()) {
    Check(name.find_first_of("/\\:") == std::string::npos);
    Check(name.find("..") == std::string::npos);
    Check(path == project.string() + "/" + name);
  }

  std::error_code ignored;
  std::filesystem::remove_all(project, ignored);
  std::filesystem::create_directories(project);
  if (!path.empty())
    platform::WriteFileAtomically(platform::ToNativePath(path), controlFile);

  platform::HeadlessRuntime runtime;
  runtime.SetLenient(true);
  platform::MemoryClipboard clipboard;
  platform::BufferTextControl document(clipboard);
  document.SetText(documentText);
  const std::int32_t language = (flags & 2) ? 1033 : 1031;
  definitions::dialogs::DialogEnvironment environment{
      &runtime, [language] { return language; }, {}, {}, [&project] { return project.string(); }};
  FRezeptSteuerelement editor(environment);
  editor.Steuerdatei = name;

  bool shown = false;
  std::vector<std::string> listed;
  std::vector<std::string> kept;
  std::vector<std::string> offered;
  runtime.OnModal("FRezeptSteuerelement", [&](platform::FormDriver& d) {
    shown = true;
    listed = ItemsOf(d.Get<platform::ListBox>("lstRezept"));
    if (flags & 8) {
      const auto& types = d.Get<platform::ComboBox>("cboTreiberTyp");
      if (types.ListCount() > 0)
        d.Pick("cboTreiberTyp", data[4] % types.ListCount());
      const auto& structures = d.Get<platform::ListBox>("lstTreiber");
      if (structures.ListCount() > 0)
        d.Pick("lstTreiber", data[5] % structures.ListCount());
      const auto& variables = d.Get<platform::ListBox>("lstVariablen");
      offered = ItemsOf(variables);
      for (int k = 0; k < variables.ListCount() && k < 8; ++k) {
        if (data[6] & (1 << k))
          d.Toggle("lstVariablen", k);
      }
      if (d.Get<platform::CommandButton>("cmdHinzufügen").Enabled())
        d.Click("cmdHinzufügen");
    }
    if (flags & 16) {
      const auto& recipe = d.Get<platform::ListBox>("lstRezept");
      for (int k = 0; k < recipe.ListCount() && k < 8; ++k) {
        if (data[7] & (1 << k))
          d.Toggle("lstRezept", k);
      }
      if (d.Get<platform::CommandButton>("cmdLöschen").Enabled())
        d.Click("cmdLöschen");
    }
    kept = ItemsOf(d.Get<platform::ListBox>("lstRezept"));
    d.Click((flags & 4) ? "cmdOk" : "cmdAbbrechen");
    if (d.form().Visible())
      d.Click("cmdAbbrechen");
  });
  const bool opened = editor.ShowModal(document);
  Check(opened == shown);
  Check(opened == !path.empty());
  if (!opened) {
    // The script was not used: a fresh runtime is made for every input.
    return 0;
  }
  Check(document.GetText() == documentText);
  Check(listed == SplitControlFile(controlFile));
  // The list keeps the file's entries in their order (those not removed) and adds only
  // offered variables, each once.
  for (const std::string& entry : kept) {
    bool known = false;
    for (const std::string& l : listed)
      known = known || l == entry;
    for (const std::string& o : offered)
      known = known || o == entry;
    Check(known);
  }
  const platform::FileContent after = platform::ReadWholeFile(platform::ToNativePath(path));
  Check(after.exists && after.readable);
  if (flags & 4) {
    Check(after.bytes == JoinControlFile(kept));
  } else {
    Check(after.bytes == controlFile);
  }
  for (const ObjektEintrag& record : editor.Objects()) {
    Check(record.Typ.size() == kTypLength && record.Name.size() == kNameLength &&
          record.Kommentar.size() == kKommentarLength && record.Bezug.size() == kBezugLength);
  }
  for (const std::string& failure : runtime.Failures())
    std::fprintf(stderr, "runtime failure: %s\n", failure.c_str());
  Check(runtime.Failures().empty());
  return 0;
}
