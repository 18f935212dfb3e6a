/*
 * Holds the fixed list of object types and opens the dialog that fits a selected definition.
 * InitTypTabelle spreads the list over arrays indexed by group and index and has the registry's
 * factories make the dialogs, one instance per form name. SucheTypCode turns the code inside a
 * definition into such a group and index, and ZeigeObjektDialog uses them to pick the dialog, so
 * the table must be filled first. DefinitionExchange carries the choice in and the definition text
 * on to the dialog.
 */
#include "definitions/type_table.h"

#include <string>

#include "definitions/definition_syntax.h"
// forms_runtime.h uses ShowMode without including its header.
#include "platform/forms/types.h"

#include "platform/forms/forms_runtime.h"
#include "platform/text/text_control.h"
#include "shell/text/get_text.h"

namespace ve::definitions {
namespace {

// Codes may share a form: "V1" and "V8" both name FDOVarWort and so get the same dialog instance.
// InitTypTabelle indexes its arrays with group and index unchecked, so they must stay below
// kTypeGroups and kTypesPerGroup.
constexpr std::array<TypeEntry, 27> kTypes = {{
    {0, 0, "T0", "FDOTrbStandard", 1024, 1110},   {0, 1, "T2", "FDOTrbBild", 1021, 1120},
    {0, 2, "T5", "FDOTrbMultiplex", 1023, 1140},  {0, 3, "T4", "FDOTrbAbtast", 1020, 1150},
    {0, 4, "T1", "FDOTrbRezept", 1025, 1130},     {1, 0, "V0", "FDOVarDigital", 1041, 1210},
    {1, 1, "V1", "FDOVarWort", 1046, 1220},       {1, 2, "V3", "FDOVarLangwort", 1044, 1230},
    {1, 3, "V2", "FDOVarGleitkomma", 1042, 1240}, {1, 4, "V5", "FDOVarBCD", 1040, 1250},
    {1, 5, "V6", "FDOVarText", 1045, 1260},       {1, 6, "V8", "FDOVarWort", 1046, 1220},
    {1, 7, "V9", "FDOVarLangwort", 1044, 1230},   {2, 0, "E0", "FDOExtDigital", 1048, 1710},
    {2, 1, "E1", "FDOExtWort", 1052, 1720},       {2, 2, "E3", "FDOExtLangwort", 1050, 1730},
    {2, 3, "E2", "FDOExtGleitkomma", 1049, 1740}, {2, 4, "E5", "FDOExtBCD", 1047, 1750},
    {2, 5, "E6", "FDOExtText", 1051, 1760},       {2, 6, "E8", "FDOExtWort", 1052, 1720},
    {2, 7, "E9", "FDOExtLangwort", 1050, 1730},   {3, 0, "F0", "FDOForAllgemein", 1010, 1310},
    {3, 1, "I0", "FDOForBedingung", 1011, 1320},  {3, 2, "I2", "FDOForSprungobjekt", 1012, 1330},
    {3, 3, "T3", "FDOTrbKoppel", 1022, 1160},     {3, 4, "V7", "FDOVarKoppelobjekt", 1043, 1270},
    {4, 0, "O5", "FDODivRezept", 1060, 1610},
}};

// Maps ASCII letters only, so the comparison does not depend on the locale.
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameCode(std::string_view a, std::string_view b) {
  // Equal lengths keep b[k] in range below, and a code cut short by the end of the text matches
  // nothing.
  if (a.size() != b.size())
    return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (Upper(a[k]) != Upper(b[k]))
      return false;
  }
  return true;
}

// Gathers the codes of every entry with the same form name, so "V3" and "V9" both yield a form
// listing "V3" and "V9".
DialogForm FormOf(const TypeEntry& entry) {
  DialogForm form{entry.formName, entry.captionId, entry.helpId, {}};
  for (const TypeEntry& other : kTypes) {
    if (other.formName == entry.formName)
      form.typeCodes.push_back(other.code);
  }
  return form;
}

}  // namespace

std::span<const TypeEntry> TypeEntries() {
  return kTypes;
}

void InitTypTabelle(TypeTable& table, const DialogRegistry& registry) {
  // The arrays start afresh, but table.dialogs is kept, so a repeated call reuses the instances
  // already made.
  table.gsTypCode = {};
  table.gfrmDialog = {};
  table.giMaxTyp = {};
  for (const TypeEntry& entry : kTypes) {
    table.gsTypCode[entry.group][entry.index] = entry.code;
    if (entry.index > table.giMaxTyp[entry.group])
      table.giMaxTyp[entry.group] = entry.index;

    auto it = table.dialogs.find(entry.formName);
    if (it == table.dialogs.end()) {
      const DialogFactory* factory = registry.Find(entry.formName);
      std::unique_ptr<ObjectDialog> dialog;
      if (factory != nullptr && *factory)
        dialog = (*factory)(FormOf(entry));
      // The cell keeps its code with a null dialog. SucheTypCode still finds the type, and
      // ZeigeObjektDialog then shows the unknown-definition message.
      if (!dialog)
        continue;
      it = table.dialogs.emplace(std::string(entry.formName), std::move(dialog)).first;
    }
    table.gfrmDialog[entry.group][entry.index] = it->second.get();
  }
}

bool SucheTypCode(const TypeTable& table, const DefinitionExchange& exchange, int& group,
                  int& index) {
  // The start is 0 for an empty definition because substr(1) on an empty view throws. A single
  // character gives an empty code.
  const std::string_view code =
      std::string_view(exchange.gsDefinition).substr(exchange.gsDefinition.empty() ? 0 : 1, 2);
  for (int g = 0; g < kTypeGroups; ++g) {
    for (int i = 0; i <= table.giMaxTyp[g] && i < kTypesPerGroup; ++i) {
      // Unfilled cells hold an empty code; without the first test an empty code from a short
      // definition would match one of them.
      if (!table.gsTypCode[g][i].empty() && SameCode(table.gsTypCode[g][i], code)) {
        group = g;
        index = i;
        return true;
      }
    }
  }
  return false;
}

void ZeigeObjektDialog(DefinitionExchange& exchange, const TypeTable& table,
                       platform::TextControl& document, const ObjectDialogHost& host) {
  exchange.goDokument = &document;
  exchange.endLineFirst = false;
  switch (exchange.giAuswahl) {
    case Auswahl::kDefinition: {
      std::string selected;
      document.GetSelectedText(selected);
      if (DefinitionLength(selected) > kMaxDefinitionLength) {
        // The reader would give every field its default, and OK would write those over it.
        if (host.runtime != nullptr) {
          host.runtime->MsgBox(shell::GetText(host.lcid, kDefinitionTooLongMessage),
                               platform::MsgButtons::kOk, platform::MsgIcon::kExclamation);
        }
        break;
      }
      // Taken over only after the length check, so a definition that is too long leaves the
      // previous gsDefinition in place.
      exchange.gsDefinition = std::move(selected);
      exchange.giPosition = 4;
      int g = 0;
      int i = 0;
      // An unknown code and a known code without a registered dialog both end as nullptr and get
      // the same message.
      ObjectDialog* dialog = SucheTypCode(table, exchange, g, i) ? table.gfrmDialog[g][i] : nullptr;
      if (dialog != nullptr) {
        dialog->ShowModal(exchange);
      } else if (host.runtime != nullptr) {
        host.runtime->MsgBox(shell::GetText(host.lcid, kUnknownDefinitionMessage),
                             platform::MsgButtons::kOk, platform::MsgIcon::kExclamation);
      }
      break;
    }
    case Auswahl::kEmptyLine:
      if (host.chooser != nullptr)
        host.chooser->ShowModal(exchange);
      break;
    default:
      break;
  }
}

}  // namespace ve::definitions
