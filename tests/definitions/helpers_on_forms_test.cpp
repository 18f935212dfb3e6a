// The input helpers and the edit command's message on the forms model.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "definitions/definition_syntax.h"
#include "definitions/input_helpers.h"
#include "definitions/type_table.h"
#include "platform/clipboard.h"
#include "platform/forms/form.h"
#include "platform/headless/headless_runtime.h"
#include "platform/text/buffer_text_control.h"

namespace ve::definitions {
namespace {

std::vector<std::string> Items(const platform::ComboBox& combo) {
  std::vector<std::string> items;
  // List() counts from 0, so the last valid index is ListCount() - 1, and an empty combo gives an
  // empty vector.
  for (int k = 0; k < combo.ListCount(); ++k)
    items.push_back(combo.List(k));
  return items;
}

class OnForms : public ::testing::Test {
 protected:
  // Must be declared before the form, which is built with it: members are constructed in this
  // order and destroyed in reverse, so the runtime outlives the form.
  platform::HeadlessRuntime runtime;
  platform::Form form{runtime, "FTest"};
};

TEST_F(OnForms, FuelleComboReplacesTheItemsByTheTextRange) {
  auto& combo = form.Add<platform::ComboBox>("cboDO", 6);
  combo.AddItem("alt");
  // The arguments after the control are the number of the first text, the count and the language.
  // The earlier item "alt" must be gone afterwards.
  FuelleCombo(combo, 3430, 4, 1031);
  EXPECT_EQ(Items(combo), (std::vector<std::string>{"Nur lesen", "Nur schreiben", "Kombiniert",
                                                    "1 x lesen, dann schreiben"}));
  // A shorter range over the four items leaves two, so nothing of the previous filling remains.
  FuelleCombo(combo, 3430, 2, 1033);
  EXPECT_EQ(Items(combo), (std::vector<std::string>{"Read Only", "Write Only"}));

  auto& list = form.Add<platform::ListBox>("lstDOGruppe");
  FuelleCombo(list, 30, 5, 1031);
  ASSERT_EQ(list.ListCount(), 5);
  EXPECT_EQ(list.List(0), "Struktur");
  EXPECT_EQ(list.List(4), "Diverse");
  // A count of 0 simply empties the list.
  FuelleCombo(list, 30, 0, 1031);
  EXPECT_EQ(list.ListCount(), 0);
}

TEST_F(OnForms, PruefeTasteReadsTagSelectionAndTextOfTheBox) {
  auto& box = form.Add<platform::TextBox>("txtDO", 4);
  // The tag names the character class of the box. The result is the key itself if it may pass and
  // 0 if it is dropped.
  box.SetTag("9");
  EXPECT_EQ(PruefeTaste(box, '5'), '5');
  EXPECT_EQ(PruefeTaste(box, 'a'), 0);
  EXPECT_EQ(PruefeTaste(box, 8), 8);
  // 22 is Ctrl+V, which a box for digits refuses, while Backspace (8) passes.
  EXPECT_EQ(PruefeTaste(box, 22), 0);

  box.SetTag("p");
  // Class "p" takes one colon: it is refused once the text holds "C:" and accepted after "C"
  // alone.
  box.SetText("C:");
  EXPECT_EQ(PruefeTaste(box, ':'), 0);
  box.SetText("C");
  EXPECT_EQ(PruefeTaste(box, ':'), ':');

  // With several characters in the tag, the caret position picks the class: position 0 takes a
  // digit, position 1 a letter or digit, and position 3 lies behind the pattern, so nothing more
  // fits.
  box.SetTag("9a9");
  box.SetText("1x");
  box.SetSelStart(1);
  EXPECT_EQ(PruefeTaste(box, 'x'), 'x');
  EXPECT_EQ(PruefeTaste(box, '1'), '1');
  box.SetSelStart(0);
  EXPECT_EQ(PruefeTaste(box, 'x'), 0);
  box.SetText("1x2");
  box.SetSelStart(3);
  EXPECT_EQ(PruefeTaste(box, '3'), 0);
}

// The editor's edit command on a document, with a type table without dialogs.
class EditCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime.SetApplicationTitle("Variablen-Editor");
    // An empty registry gives a table that knows the types but has no dialog for them, so each
    // edit of a definition here ends in a message.
    InitTypTabelle(table, DialogRegistry());
  }
  void TearDown() override { runtime.Verify(); }

  void EditAtTheTop(const std::string& text, std::int32_t lcid) {
    document.SetText(text);
    // Marking comes first: it finds the definition at the caret, selects it and records the kind
    // of selection in the exchange, from which the dialog call then goes on.
    MarkiereDefinition(exchange, document);
    ZeigeObjektDialog(exchange, table, document,
                      ObjectDialogHost{.chooser = nullptr, .runtime = &runtime, .lcid = lcid});
  }

  std::string Selected() const {
    std::string selected;
    document.GetSelectedText(selected);
    return selected;
  }

  platform::HeadlessRuntime runtime;
  // Must stand before the document, which is built with it.
  platform::MemoryClipboard clipboard;
  platform::BufferTextControl document{clipboard};
  TypeTable table;
  DefinitionExchange exchange;
};

struct UnknownCase {
  const char* definition;
  std::int32_t lcid;
  const char* message;
};

class UnknownDefinition : public EditCommand, public ::testing::WithParamInterface<UnknownCase> {};

// A foreign type code, and a known type whose dialog the add-in has not got, show message 2503
// in the studio's language and leave the definition selected.
TEST_P(UnknownDefinition, ShowsMessage2503AndKeepsTheSelection) {
  const UnknownCase& c = GetParam();
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  EditAtTheTop(c.definition, c.lcid);

  // The rest makes sense just when a definition was found, so the test stops here otherwise.
  ASSERT_EQ(exchange.giAuswahl, Auswahl::kDefinition);
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  const auto& box = runtime.MessageBoxes().front();
  EXPECT_EQ(box.request.text, c.message);
  EXPECT_EQ(box.request.icon, platform::MsgIcon::kExclamation);
  EXPECT_EQ(box.title, "Variablen-Editor");
  EXPECT_EQ(exchange.goDokument, &document);
  EXPECT_EQ(exchange.gsDefinition, c.definition);
  // The selection takes in the line break after the "#", so the whole lines stay marked.
  EXPECT_EQ(Selected(), c.definition);
}

// The two cases differ in language as well as in cause, so both wordings of the message are
// covered.
INSTANTIATE_TEST_SUITE_P(Cases, UnknownDefinition,
                         ::testing::Values(UnknownCase{"$X1 Fremd #\r\n", 1031,
                                                       "Objektdefinition ist nicht bekannt!"},
                                           UnknownCase{"$T0 Kessel1 \"\" 0 \"\" 1 2 1 #\r\n", 1033,
                                                       "Unknown Object Definition!"}));

// A definition whose text from its header through its "#" is longer than the reader takes
// opens no dialog: a message of its own, and the document, the selection and the definition
// text stay. One of the longest length still goes on to its dialog (here: none, so 2503).
TEST_F(EditCommand, DefinitionTooLongToEditShowsItsOwnMessage) {
  const std::string head = "$F0 Lang \"K\" \"";
  // One character over the limit, and far over it.
  for (const std::size_t length : {kMaxDefinitionLength + 1, kMaxDefinitionLength + 5000}) {
    for (const std::int32_t lcid : {1031, 1033}) {
      // The 3 stands for the closing quote, the blank and the "#"; the line break does not count
      // towards the length. With the limit of 32767 named in the message, the first round needs
      // 32768: 14 for the head, 32751 times "x" and 3 for the end.
      const std::string definition = head + std::string(length - head.size() - 3, 'x') + "\" #\r\n";
      const std::string text = definition + "Ende\r\n";
      // A marker that shows whether the call wrote to the field; a definition that is too long
      // must leave it alone.
      exchange.gsDefinition = "vorher";
      runtime.AnswerMessageBox(platform::MsgResult::kOk);
      // The runtime keeps its messages over all four rounds, so each round checks that exactly one
      // was added and reads the last.
      const std::size_t shown = runtime.MessageBoxes().size();
      EditAtTheTop(text, lcid);
      ASSERT_EQ(runtime.MessageBoxes().size(), shown + 1);
      const auto& box = runtime.MessageBoxes().back();
      EXPECT_EQ(box.request.text,
                lcid == 1031
                    ? "Die Objektdefinition ist l\xE4nger als 32767 Zeichen und kann nicht "
                      "im Dialog bearbeitet werden!"
                    : "The object definition is longer than 32767 characters and cannot "
                      "be edited in its dialog!");
      EXPECT_EQ(box.request.icon, platform::MsgIcon::kExclamation);
      EXPECT_EQ(document.GetText(), text);
      EXPECT_EQ(Selected(), definition);
      EXPECT_EQ(exchange.gsDefinition, "vorher");
    }
  }
  // Exactly at the limit the definition is accepted: its text reaches the exchange, and the
  // message is the one for a missing dialog.
  const std::string longest =
      head + std::string(kMaxDefinitionLength - head.size() - 3, 'x') + "\" #\r\n";
  runtime.AnswerMessageBox(platform::MsgResult::kOk);
  EditAtTheTop(longest, 1031);
  EXPECT_EQ(runtime.MessageBoxes().back().request.text, "Objektdefinition ist nicht bekannt!");
  EXPECT_EQ(exchange.gsDefinition, longest);
}

TEST_F(EditCommand, NothingHappensOutsideADefinition) {
  // Outside a definition the marker must survive too. No answer is queued, as no message box may
  // open.
  exchange.gsDefinition = "vorher";
  EditAtTheTop("Text\r\n", 1031);
  EXPECT_EQ(exchange.giAuswahl, Auswahl::kNone);
  EXPECT_EQ(exchange.gsDefinition, "vorher");
  EXPECT_TRUE(runtime.MessageBoxes().empty());
}

}  // namespace
}  // namespace ve::definitions
