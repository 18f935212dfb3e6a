// Opens arbitrary bytes as the definition of any object type in the dialog the add-in registers
// for it (headless), fills empty required fields, presses OK and opens what was written again:
// the dialog must show what it held when it wrote, and write the same text again. A hand-edited
// quoted field that holds a double quote, or line breaks the writer writes otherwise (empty
// lines, lone CRs or LFs, a line beginning with "$" or ";"), cannot be written back as it was,
// so for such inputs only the third write is compared with the second.
//
// With typing (byte 1 bit 6) the user first types or pastes text into one box; the text the
// box takes must read back as it stood (blanks around a quoted text and the writer's rule for
// its line breaks aside), and the dialog's output must be stable from its second write on.
//
// A stable text then goes into a document between other text (plain lines, text behind the
// "#", lone CRs, or the end of the text): every line of the definition selects it, from its
// header through its "#" (with the CR LF behind it, when there is one), and opening it from the
// document and pressing OK, twice, leaves the whole document as it was.
//
// Input: byte 0 chooses the type table entry (and, divided by the number of entries, the text
// around the definition in the document), byte 1 the layout (bits 0-1), English (bit 2),
// the editor's interface preset (bits 3-5), typing (bit 6) and an inactive definition (bit 7);
// with typing, byte 2 chooses the box, byte 3 the length of the typed text (bit 7: paste) and
// that text follows. The rest follows the type code and its blank.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/dialogs/dialog_registration.h"
#include "definitions/dialogs/object_dialog_form.h"
#include "definitions/type_table.h"
#include "fuzz_check.h"
#include "platform/clipboard.h"
#include "platform/forms/buttons.h"
#include "platform/forms/list_controls.h"
#include "platform/headless/form_driver.h"
#include "platform/headless/headless_runtime.h"
#include "platform/text/buffer_text_control.h"

using namespace ve::definitions;
using ve::fuzzing::Check;
using namespace ve::definitions::dialogs;

namespace {

struct Shown {
  // Every text box, combo box, check box and option button of the form with its value, in
  // the order of the form's controls: once as loaded, once as written.
  std::vector<std::string> loaded;
  std::vector<std::string> written;
  bool quoteInQuotedField = false;
  bool quotedTextRewritten = false;  // the quote, or line breaks written otherwise
  std::string text;                  // what OK wrote into the document; empty: nothing
};

std::vector<std::string> ValuesOf(const ObjectDialogForm& form) {
  std::vector<std::string> values;
  for (const ve::platform::Control* control : form.Controls()) {
    std::string value = control->Ref().ToString() + "=";
    if (const auto* box = dynamic_cast<const ve::platform::TextBox*>(control)) {
      value += box->Text();
    } else if (const auto* combo = dynamic_cast<const ve::platform::ComboBox*>(control)) {
      value += std::to_string(combo->ListIndex());
    } else if (const auto* check = dynamic_cast<const ve::platform::CheckBox*>(control)) {
      value += std::to_string(check->Value());
    } else if (const auto* option = dynamic_cast<const ve::platform::OptionButton*>(control)) {
      value += option->Value() ? "1" : "0";
    } else {
      continue;
    }
    values.push_back(std::move(value));
  }
  return values;
}

bool QuoteInQuotedField(const ObjectDialogForm& form) {
  for (const FieldRow& row : form.Rows()) {
    if (row.control == FieldControl::kTextBox && row.kind == FieldKind::kQuoted &&
        form.Get<ve::platform::TextBox>(row.ref).Text().find('"') != std::string::npos) {
      return true;
    }
  }
  return false;
}

// A quoted field's box holds a text that the writer does not write as it stands.
bool QuotedTextRewritten(const ObjectDialogForm& form) {
  for (const FieldRow& row : form.Rows()) {
    if (row.control != FieldControl::kTextBox || row.kind != FieldKind::kQuoted)
      continue;
    const std::string& text = form.Get<ve::platform::TextBox>(row.ref).Text();
    if (text.find('"') != std::string::npos ||
        QuotedFieldText(text).substr(0, static_cast<std::size_t>(row.width)) != text) {
      return true;
    }
  }
  return false;
}

// What the user types or pastes into one box before OK.
struct Typing {
  bool on = false;
  std::uint8_t box = 0;
  bool paste = false;
  std::string text;
};

// The typed-into row, and what its box held when the dialog wrote.
struct Typed {
  const FieldRow* row = nullptr;
  std::string held;
};

Shown OpenAndOk(ObjectDialogForm& dialog, ve::platform::HeadlessRuntime& runtime,
                const std::string& definition, const Typing& typing = {}, Typed* typed = nullptr) {
  ve::platform::MemoryClipboard clipboard;
  ve::platform::BufferTextControl document(clipboard);
  DefinitionExchange exchange;
  exchange.gsDefinition = definition;
  exchange.giPosition = 4;
  exchange.goDokument = &document;
  exchange.giAuswahl = Auswahl::kEmptyLine;

  Shown shown;
  runtime.OnModal(std::string(dialog.FormName()), [&](ve::platform::FormDriver& d) {
    auto& form = dynamic_cast<ObjectDialogForm&>(d.form());
    Check(!form.mbGeaendert);
    shown.loaded = ValuesOf(form);
    if (typing.on) {
      std::vector<const FieldRow*> boxes;
      for (const FieldRow& row : form.Rows()) {
        if (row.control == FieldControl::kTextBox && form.Find(row.ref)->CanFocus())
          boxes.push_back(&row);
      }
      if (!boxes.empty()) {
        const FieldRow& row = *boxes[typing.box % boxes.size()];
        if (typing.paste)
          d.Paste(row.ref, typing.text);
        else
          d.Type(row.ref, typing.text);
        typed->row = &row;
        typed->held = form.Get<ve::platform::TextBox>(row.ref).Text();
        Check(static_cast<int>(typed->held.size()) <= std::max(row.maxLength, row.width) ||
              typed->held.find('\n') != std::string::npos);
      }
    }
    for (const FieldRow& row : form.Rows()) {
      if (row.kind != FieldKind::kRequired || row.control != FieldControl::kTextBox)
        continue;
      auto& box = form.Get<ve::platform::TextBox>(row.ref);
      if (box.Text().find_first_not_of(' ') == std::string::npos && box.IsEffectivelyVisible() &&
          box.IsEffectivelyEnabled()) {
        box.SetText("");
        d.Type(row.ref, "x");
      }
    }
    shown.written = ValuesOf(form);
    shown.quoteInQuotedField = QuoteInQuotedField(form);
    shown.quotedTextRewritten = QuotedTextRewritten(form);
    d.Click("cmdOk");
    if (d.form().Visible())
      d.Click("cmdAbbrechen");
  });
  dialog.ShowModal(exchange);
  shown.text = document.GetText();
  if (!shown.text.empty()) {
    Check(shown.text.size() >= 6);
    Check(shown.text[0] == '$' || shown.text[0] == ';');
    Check(shown.text.compare(shown.text.size() - 3, 3, "#\r\n") == 0);
    Check(StartsDefinition(shown.text));
    Check(exchange.giAuswahl == Auswahl::kNone);
  }
  return shown;
}

// The values loaded from what `before` wrote are the values it held, except that a combo box
// without a chosen item was written as the field's default and may show that item now.
bool ReadsBackAsHeld(const Shown& before, const Shown& after) {
  if (after.loaded.size() != before.written.size())
    return false;
  bool same = true;
  for (std::size_t k = 0; k < after.loaded.size(); ++k) {
    const std::string& held = before.written[k];
    const std::string& read = after.loaded[k];
    if (read == held)
      continue;
    const std::size_t eq = held.find('=');
    if (held.starts_with("cbo") && held.compare(eq, std::string::npos, "=-1") == 0 &&
        read.compare(0, eq + 1, held, 0, eq + 1) == 0) {
      continue;
    }
    std::fprintf(stderr, "held %s, read back %s\n", held.c_str(), read.c_str());
    same = false;
  }
  if (!same)
    std::fprintf(stderr, "written: [%s]\n", before.text.c_str());
  return same;
}

// What stands around the definition in the document: the lines before it, and what follows
// its "#" (the definition's own CR LF left out).
struct Surroundings {
  const char* before;
  const char* behind;
};

constexpr Surroundings kSurroundings[] = {
    {"Kopf\r\n", "\r\nEnde\r\n"},
    {"Kopf\r\n\r\n", " Rest der Zeile\r\nEnde"},
    {"", "\r$F0 Nachbar \"\" \"y\" #\rText\r"},
    {"Kopf\r\n", ""},
};

std::int32_t LineBreaks(std::string_view text) {
  return static_cast<std::int32_t>(std::count(text.begin(), text.end(), '\n'));
}

// Selects the definition at the caret's line as the edit command does and checks the
// selection; the exchange state is then set for the dialog.
void SelectAt(ve::platform::TextControl& document, DefinitionExchange& exchange, int column,
              std::int32_t line, const std::string& expected) {
  document.SetCaretPos(column, line);
  MarkiereDefinition(exchange, document);
  Check(exchange.giAuswahl == Auswahl::kDefinition);
  std::string selected;
  document.GetSelectedText(selected);
  if (selected != expected)
    std::fprintf(stderr, "line %d selects [%s]\n", line, selected.c_str());
  Check(selected == expected);
  exchange.gsDefinition = selected;
  exchange.giPosition = 4;
  exchange.goDokument = &document;
}

// The stable text of a definition (it ends with "#" and CR LF) in a document: selectable from
// each of its lines, and two edits with OK leave the document as it was.
void CheckInDocument(ObjectDialogForm& dialog, ve::platform::HeadlessRuntime& runtime,
                     const std::string& stable, const Surroundings& around) {
  const std::string definition = stable.substr(0, stable.size() - 2);
  const std::string behind = around.behind;
  const std::string text = around.before + definition + behind;
  const std::string expected = definition + (behind.starts_with("\r\n") ? "\r\n" : "");
  ve::platform::MemoryClipboard clipboard;
  ve::platform::BufferTextControl document(clipboard);
  document.SetText(text);
  DefinitionExchange exchange;
  const std::int32_t first = LineBreaks(around.before);
  const std::int32_t last = first + LineBreaks(definition);
  for (std::int32_t line = first; line <= last; ++line)
    SelectAt(document, exchange, static_cast<int>(line - first) % 5, line, expected);
  for (int round = 0; round < 2; ++round) {
    SelectAt(document, exchange, 0, round == 0 ? last : first, expected);
    runtime.OnModal(std::string(dialog.FormName()), [](ve::platform::FormDriver& d) {
      Check(!dynamic_cast<ObjectDialogForm&>(d.form()).mbGeaendert);
      d.Click("cmdOk");
      if (d.form().Visible())
        d.Click("cmdAbbrechen");
    });
    dialog.ShowModal(exchange);
    if (document.GetText() != text)
      std::fprintf(stderr, "edited [%s]\ninto [%s]\n", text.c_str(), document.GetText().c_str());
    Check(document.GetText() == text);
    Check(exchange.giAuswahl == Auswahl::kNone);
  }
}

DialogForm FormOf(const TypeEntry& entry) {
  DialogForm form{entry.formName, entry.captionId, entry.helpId, {}};
  for (const TypeEntry& other : TypeEntries()) {
    if (other.formName == entry.formName)
      form.typeCodes.push_back(other.code);
  }
  return form;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2)
    return 0;
  const auto entries = TypeEntries();
  const TypeEntry& entry = entries[data[0] % entries.size()];
  const Surroundings& around = kSurroundings[(data[0] / entries.size()) % std::size(kSurroundings)];
  const int layout = (data[1] & 3) % 3;
  const std::int32_t language = (data[1] & 4) ? 1033 : 1031;
  const int preset = ((data[1] >> 3) & 7) % 7 - 1;

  ve::platform::HeadlessRuntime runtime;
  runtime.SetLenient(true);
  // As the add-in registers its dialogs; only the chosen form is made.
  DialogEnvironment environment{&runtime, [language] { return language; },
                                [layout] { return layout; }, [preset] { return preset; }};
  DialogRegistry registry;
  RegisterObjectDialogs(registry, environment);
  const DialogFactory* factory = registry.Find(entry.formName);
  if (factory == nullptr)
    return 0;
  std::unique_ptr<ObjectDialog> made = (*factory)(FormOf(entry));
  auto* dialog = dynamic_cast<ObjectDialogForm*>(made.get());
  if (dialog == nullptr)
    return 0;

  Typing typing;
  std::size_t body = 2;
  if (data[1] & 0x40) {
    if (size < 4)
      return 0;
    typing.on = true;
    typing.box = data[2];
    typing.paste = (data[3] & 0x80) != 0;
    const std::size_t length = std::min<std::size_t>(data[3] & 0x3F, size - 4);
    typing.text.assign(reinterpret_cast<const char*>(data + 4), length);
    // Typed control keys would press buttons or move on; a paste takes line breaks as text.
    if (!typing.paste)
      std::erase_if(typing.text, [](char c) { return static_cast<unsigned char>(c) < 32; });
    body = 4 + length;
  }
  const std::string definition =
      std::string(data[1] & 0x80 ? ";" : "$") + std::string(entry.code) + " " +
      std::string(reinterpret_cast<const char*>(data + body), size - body);
  Typed typed;
  const Shown first = OpenAndOk(*dialog, runtime, definition, typing, &typed);
  Check(!first.text.empty());
  if (typing.on) {
    // What the box took reads back as it stood, for a text field read and written unchanged.
    const Shown second = OpenAndOk(*dialog, runtime, first.text);
    const FieldRow* row = typed.row;
    if (row != nullptr && !first.quoteInQuotedField && !row->toBox && !row->fromBox &&
        (row->kind == FieldKind::kRequired || row->kind == FieldKind::kQuoted) &&
        typed.held.find_first_not_of(' ') != std::string::npos) {
      std::string expected = typed.held;
      if (row->kind == FieldKind::kQuoted) {
        // A quoted text is written with its line breaks made one CR LF each, no line beginning
        // with "$" or ";", and cut to the width.
        expected = QuotedFieldText(expected).substr(0, static_cast<std::size_t>(row->width));
        expected.erase(0, expected.find_first_not_of(' '));
        expected.erase(expected.find_last_not_of(' ') + 1);
      }
      const std::string prefix = row->ref.ToString() + "=";
      bool found = false;
      for (const std::string& value : second.loaded) {
        if (value.starts_with(prefix)) {
          found = true;
          if (value != prefix + expected)
            std::fprintf(stderr, "typed [%s], read back [%s]\n", typed.held.c_str(), value.c_str());
          Check(value == prefix + expected);
        }
      }
      Check(found);
    }
    // From the second write on the output is stable.
    const Shown third = OpenAndOk(*dialog, runtime, second.text);
    if (!second.quotedTextRewritten) {
      Check(ReadsBackAsHeld(second, third));
      Check(third.text == second.text);
      CheckInDocument(*dialog, runtime, second.text, around);
    }
    for (const std::string& failure : runtime.Failures())
      std::fprintf(stderr, "runtime failure: %s\n", failure.c_str());
    Check(runtime.Failures().empty());
    return 0;
  }
  const Shown second = OpenAndOk(*dialog, runtime, first.text);
  Check(!second.text.empty());
  if (!first.quotedTextRewritten) {
    // What was written reads back as the dialog held it, and so writes the same text.
    Check(ReadsBackAsHeld(first, second));
    Check(second.text == first.text);
    CheckInDocument(*dialog, runtime, first.text, around);
  } else if (!second.quotedTextRewritten) {
    const Shown third = OpenAndOk(*dialog, runtime, second.text);
    Check(ReadsBackAsHeld(second, third));
    Check(third.text == second.text);
    CheckInDocument(*dialog, runtime, second.text, around);
  }
  for (const std::string& failure : runtime.Failures())
    std::fprintf(stderr, "runtime failure: %s\n", failure.c_str());
  Check(runtime.Failures().empty());
  return 0;
}
