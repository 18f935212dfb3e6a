#include "definitions/recipe/object_scan.h"

#include "definitions/definition_syntax.h"
#include "platform/forms/list_controls.h"
#include "platform/host/text_encoding.h"
#include "platform/text/text_control.h"

namespace ve::definitions::recipe {
namespace {

// The recipe editor's searches: forward from the caret, letter case counted, no wrap-around.
constexpr int kScanOptions = platform::kSearchBase;

std::string Padded(std::string text, std::size_t length) {
  text.resize(length, ' ');
  return text;
}

// Puts the caret and selection back and resumes screen updates when the scan ends.
class ScanGuard {
 public:
  explicit ScanGuard(platform::TextControl& document) : document_(document) {
    document_.GetCaretPos(caretColumn_, caretLine_);
    document_.GetSelAnchor(anchorColumn_, anchorLine_);
    document_.SetRedraw(false, false, false);
  }
  ~ScanGuard() {
    document_.SetCaretPos(anchorColumn_, anchorLine_);
    document_.SelectLines(caretColumn_ - anchorColumn_, caretLine_ - anchorLine_);
    document_.SetRedraw(true, true, true);
  }
  ScanGuard(const ScanGuard&) = delete;
  ScanGuard& operator=(const ScanGuard&) = delete;

 private:
  platform::TextControl& document_;
  int caretColumn_ = 0;
  std::int32_t caretLine_ = 0;
  int anchorColumn_ = 0;
  std::int32_t anchorLine_ = 0;
};

ObjektEintrag RecordOf(const std::string& definition) {
  // A reading state of its own: the shared exchange state stays as the dialog left it.
  DefinitionExchange reading;
  reading.gsDefinition = definition;
  reading.giPosition = 4;
  ObjektEintrag record;
  record.Typ = Padded(definition.size() > 1 ? definition.substr(1, kTypLength) : "", kTypLength);
  record.Name = Padded(HoleParameter(reading, FieldKind::kRequired, kNameLength, "", 0, 0).Text(),
                       kNameLength);
  record.Kommentar =
      Padded(HoleParameter(reading, FieldKind::kQuoted, kKommentarLength, "", 0, 0).Text(),
             kKommentarLength);
  record.Bezug = Padded(HoleParameter(reading, FieldKind::kRequired, kBezugLength, "", 0, 0).Text(),
                        kBezugLength);
  return record;
}

// The codes of one group a filter index stands for: one type for 0 to giMaxTyp, every type of
// the group for the index `all`, none otherwise.
std::vector<std::string_view> WantedCodes(const TypeTable& types, int group, int index, int all) {
  const int last = types.giMaxTyp[group];
  if (index >= 0 && index <= last)
    return {types.gsTypCode[group][index]};
  if (index != all)
    return {};
  return std::vector<std::string_view>(types.gsTypCode[group].begin(),
                                       types.gsTypCode[group].begin() + last + 1);
}

// Whole codes are compared, so that a made-up code cannot match across two real ones.
bool IsWanted(const std::vector<std::string_view>& codes, std::string_view typ) {
  for (std::string_view code : codes) {
    if (!code.empty() && platform::EqualsIgnoreCase(code, typ))
      return true;
  }
  return false;
}

}  // namespace

void LeseObjektDefinitionen(std::vector<ObjektEintrag>& records, platform::TextControl& document) {
  records.clear();
  ScanGuard guard(document);
  document.SetCaretPos(0, 0);
  while (document.Search(kScanOptions, "$", false) == 1) {
    int column = 0;
    std::int32_t line = 0;
    document.GetSelAnchor(column, line);
    if (column != 0) {
      // Not the start of a definition: go on behind it.
      document.SetCaretPos(column + 1, line);
      continue;
    }
    if (document.Search(kScanOptions, "#", false) != 1)
      break;
    int endColumn = 0;
    std::int32_t endLine = 0;
    document.GetCaretPos(endColumn, endLine);
    document.SetCaretPos(0, line);
    document.SelectLines(endColumn, endLine - line);
    std::string definition;
    document.GetSelectedText(definition);
    records.push_back(RecordOf(definition));
    document.SetCaretPos(0, endLine + 1);
    // Behind the last line the caret stays on that line's end, where no search finds more.
  }
}

void FuelleStrukturListe(int index, const std::vector<ObjektEintrag>& records,
                         platform::ListBox& structures, const TypeTable& types) {
  structures.Clear();
  const int directVariables = types.giMaxTyp[0] + 1;
  const int all = types.giMaxTyp[0] + 2;
  if (index == directVariables) {
    structures.AddItem(std::string(kDirectVariables));
    structures.SetListIndex(structures.NewIndex());
    return;
  }
  const std::vector<std::string_view> codes = WantedCodes(types, 0, index, all);
  for (const ObjektEintrag& record : records) {
    if (IsWanted(codes, record.Typ))
      structures.AddItem(record.Name);
  }
  if (structures.ListCount() > 0)
    structures.SetListIndex(0);
  if (index == all)
    structures.AddItem(std::string(kDirectVariables));
}

void FuelleVariablenListe(int index, const std::vector<ObjektEintrag>& records,
                          platform::ListBox& variables, const platform::ListBox& structures,
                          const TypeTable& types) {
  variables.Clear();
  const std::string structure = structures.Text();
  const bool direct = platform::EqualsIgnoreCase(structure, kDirectVariables);
  const int group = direct ? 2 : 1;
  // The variable-type filter lists the types of group 1; its last item takes every type.
  const std::vector<std::string_view> codes =
      WantedCodes(types, group, index, types.giMaxTyp[1] + 1);
  for (const ObjektEintrag& record : records) {
    if (!IsWanted(codes, record.Typ))
      continue;
    // Both texts are padded to 32 characters; without a selected structure nothing matches.
    if (direct || platform::EqualsIgnoreCase(record.Bezug, structure))
      variables.AddItem(record.Name);
  }
}

}  // namespace ve::definitions::recipe
