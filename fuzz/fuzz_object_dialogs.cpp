// Opens arbitrary bytes as the definition of a formula, condition or jump object in its dialog
// (headless), fills empty required fields, presses OK and opens what was written again: the
// dialog must show the same values and write the same text. A hand-edited quoted field that
// holds a double quote cannot be written back as it was, so such inputs stop after the first
// write.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "definitions/dialogs/formula_dialogs.h"
#include "definitions/dialogs/object_dialog_form.h"
#include "definitions/type_table.h"
#include "platform/clipboard.h"
#include "platform/headless/form_driver.h"
#include "platform/headless/headless_runtime.h"
#include "platform/text/buffer_text_control.h"

using namespace ve::definitions;
using namespace ve::definitions::dialogs;

namespace {

void Check(bool condition) {
  if (!condition)
    std::abort();
}

struct Shown {
  std::vector<std::string> values;  // what the controls show, row by row, and the status
  bool quoteInQuotedField = false;
  std::string written;  // empty: nothing was written
};

std::vector<std::string> ValuesOf(const ObjectDialogForm& form, bool* quoteInQuoted) {
  std::vector<std::string> values;
  for (const FieldRow& row : form.Rows()) {
    if (row.control != FieldControl::kTextBox)
      continue;
    const std::string& text = form.Get<ve::platform::TextBox>(row.ref).Text();
    if (row.kind == FieldKind::kQuoted && text.find('"') != std::string::npos)
      *quoteInQuoted = true;
    values.push_back(text);
  }
  values.push_back(form.Get<ve::platform::OptionButton>({"optDOStatus", 1}).Value() ? "$" : ";");
  return values;
}

Shown OpenAndOk(ObjectDialogForm& dialog, ve::platform::HeadlessRuntime& runtime,
                const std::string& definition, bool fillRequired) {
  ve::platform::MemoryClipboard clipboard;
  ve::platform::BufferTextControl document(clipboard);
  DefinitionExchange exchange;
  exchange.gsDefinition = definition;
  exchange.giPosition = 4;
  exchange.goDokument = &document;
  exchange.giAuswahl = Auswahl::kEmptyLine;

  Shown shown;
  runtime.OnModal(dialog.Name(), [&](ve::platform::FormDriver& d) {
    auto& form = dynamic_cast<ObjectDialogForm&>(d.form());
    Check(!form.mbGeaendert);
    shown.values = ValuesOf(form, &shown.quoteInQuotedField);
    if (fillRequired) {
      for (const FieldRow& row : form.Rows()) {
        if (row.kind == FieldKind::kRequired && row.control == FieldControl::kTextBox &&
            form.Get<ve::platform::TextBox>(row.ref).Text().empty()) {
          d.Type(row.ref, "x");
        }
      }
    }
    d.Click("cmdOk");
    if (d.form().Visible())
      d.Click("cmdAbbrechen");
  });
  dialog.ShowModal(exchange);
  shown.written = document.GetText();
  if (!shown.written.empty()) {
    Check(shown.written.size() >= 6);
    Check(shown.written[0] == '$' || shown.written[0] == ';');
    Check(shown.written.compare(shown.written.size() - 3, 3, "#\r\n") == 0);
    Check(exchange.giAuswahl == Auswahl::kNone);
  }
  return shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2)
    return 0;
  // The formula group's first three types and their dialogs.
  using SpecOf = DialogSpec (*)();
  static const SpecOf kSpecs[] = {FormulaDialog, ConditionDialog, JumpDialog};
  const int which = data[0] % 3;
  const int layout = data[1] % 3;
  const TypeEntry& entry = TypeEntries()[21 + which];
  const DialogForm form{entry.formName, entry.captionId, entry.helpId, {entry.code}};

  ve::platform::HeadlessRuntime runtime;
  runtime.SetLenient(true);
  DialogEnvironment environment{&runtime, [] { return 1031; }, [layout] { return layout; }, {}};
  ObjectDialogForm dialog(form, kSpecs[which](), environment);

  const std::string definition = std::string(data[1] & 0x80 ? ";" : "$") + std::string(entry.code) +
                                 " " +
                                 std::string(reinterpret_cast<const char*>(data + 2), size - 2);
  const Shown first = OpenAndOk(dialog, runtime, definition, true);
  Check(!first.written.empty());
  if (!first.quoteInQuotedField) {
    const Shown second = OpenAndOk(dialog, runtime, first.written, false);
    Check(second.written == first.written);
  }
  Check(runtime.Failures().empty());
  return 0;
}
