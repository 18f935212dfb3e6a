#include "definitions/dialogs/object_dialog_form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "definitions/input_helpers.h"
#include "definitions/type_table.h"
#include "platform/text/text_control.h"
#include "shell/text/form_texts.h"
#include "shell/text/get_text.h"

namespace ve::definitions::dialogs {
namespace {

using platform::ControlRef;
using platform::LayoutItem;

// True when the definition holds a field behind its header, before the "#" that ends it.
bool HoldsMoreThanHeader(const std::string& definition) {
  for (std::size_t k = 3; k < definition.size(); ++k) {
    if (definition[k] == '#')
      return false;
    if (!IsSeparator(definition[k]))
      return true;
  }
  return false;
}

// A frame's preferred width for a field of this width, in characters.
int CharsFor(const FieldRow& row) {
  return std::clamp(row.maxLength >= 0 ? row.maxLength : row.width, 6, 50);
}

}  // namespace

ObjectDialogForm::ObjectDialogForm(const DialogForm& form, DialogSpec spec,
                                   DialogEnvironment environment)
    : ExchangeForm(environment, std::string(form.name), form.captionId, form.helpId),
      spec_(std::move(spec)),
      environment_(std::move(environment)),
      typeCodes_(form.typeCodes) {
  rows_ = HeadRows(spec_.head);
  rows_.front().countUp = spec_.countUpName;
  rows_.insert(rows_.end(), spec_.rows.begin(), spec_.rows.end());

  // The engine's load sequence runs before any Load handler a hook connects.
  OnLoad += [this] { LoadDialog(); };
  AddControls();
  if (spec_.hooks.build)
    spec_.hooks.build(*this);
  DeclareLayout();
}

// ---------------------------------------------------------------------------------------------
// Controls and layout

const FieldRow* ObjectDialogForm::RowOf(const ControlRef& control) const {
  for (const FieldRow& row : rows_) {
    if (row.row == RowKind::kField && row.control != FieldControl::kNone && row.ref == control)
      return &row;
  }
  return nullptr;
}

std::vector<ControlRef> ObjectDialogForm::ScreenOrder() const {
  std::vector<ControlRef> order;
  for (const ControlRef& ref : spec_.screenOrder) {
    if (RowOf(ref) != nullptr && std::find(order.begin(), order.end(), ref) == order.end())
      order.push_back(ref);
  }
  for (const FieldRow& row : rows_) {
    if (row.row == RowKind::kField && row.control != FieldControl::kNone &&
        std::find(order.begin(), order.end(), row.ref) == order.end()) {
      order.push_back(row.ref);
    }
  }
  return order;
}

void ObjectDialogForm::AddControls() {
  Add<platform::Frame>("fraDO", 1);
  if (spec_.hooks.containers)
    spec_.hooks.containers(*this);
  for (const ControlRef& ref : ScreenOrder())
    AddField(*RowOf(ref));

  AddDialogButtons([this] { Ok(); }, [this] { Insert(); }, [this] { Unload(); });

  auto& status = Add<platform::Frame>("fraDO", 2);
  status.SetTag("21");
  for (int index : {1, 2}) {
    auto& option = Add<platform::OptionButton>("optDOStatus", index, &status);
    option.SetTag(index == 1 ? "22" : "23");
    option.OnClick += [this] { mbGeaendert = true; };
  }
}

void ObjectDialogForm::AddField(const FieldRow& row) {
  platform::Control* frame = Find(row.container);
  if (frame == nullptr)
    throw std::logic_error("no container " + row.container.ToString() + " for " +
                           row.ref.ToString());
  const int page = row.page;
  if (row.HasLabel()) {
    auto& label = Add<platform::Label>("lblDO", row.ref.index, frame, page);
    label.SetTag(std::to_string(row.labelId));
    label.SetVisible(row.visible);
  }
  platform::Control* control = nullptr;
  switch (row.control) {
    case FieldControl::kTextBox: {
      auto& box = Add<platform::TextBox>(row.ref.name, row.ref.index, frame, page);
      box.SetTag(row.keyClass);
      box.SetMaxLength(row.maxLength >= 0 ? row.maxLength : row.width);
      box.SetMultiLine(row.multiLine);
      box.OnChange += [this] { mbGeaendert = true; };
      box.OnGotFocus += [&box] { box.SelectAll(); };
      box.OnKeyPress += [&box](int& key) { key = PruefeTaste(box, key); };
      control = &box;
      break;
    }
    case FieldControl::kComboBox: {
      auto& combo = Add<platform::ComboBox>(row.ref.name, row.ref.index, frame, page);
      combo.SetStyle(platform::ComboStyle::kDropDownList);
      if (spec_.comboSetsChanged)
        combo.OnClick += [this] { mbGeaendert = true; };
      control = &combo;
      break;
    }
    case FieldControl::kCheckBox: {
      auto& check = Add<platform::CheckBox>(row.ref.name, row.ref.index, frame, page);
      if (row.captionId != 0)
        check.SetTag(std::to_string(row.captionId));
      control = &check;
      break;
    }
    case FieldControl::kNone:
      return;
  }
  control->SetHelpContextId(row.helpId);
  control->SetVisible(row.visible);
}

LayoutItem ObjectDialogForm::FieldItem(const ControlRef& control) const {
  const FieldRow* row = RowOf(control);
  if (row == nullptr)
    return platform::Ctl(control);
  LayoutItem item = row->HasLabel() && Find(row->LabelRef()) != nullptr
                        ? platform::Field(row->LabelRef(), control)
                        : platform::Ctl(control);
  item.Chars(CharsFor(*row));
  if (row->multiLine)
    item.Lines(3);
  return item;
}

void ObjectDialogForm::DeclareLayout() {
  std::vector<LayoutItem> fields;
  if (spec_.hooks.fieldsLayout) {
    fields = spec_.hooks.fieldsLayout(*this);
  } else {
    for (const ControlRef& ref : ScreenOrder())
      fields.push_back(FieldItem(ref));
  }
  SetLayout(platform::Row(
      {platform::FrameBox({"fraDO", 1}, std::move(fields)).Stretch(1),
       platform::Column({platform::Buttons({"cmdOk", "cmdEinfügen", "cmdAbbrechen", "cmdHilfe"}),
                         platform::FrameBox({"fraDO", 2}, {platform::Ctl({"optDOStatus", 1}),
                                                           platform::Ctl({"optDOStatus", 2})}),
                         platform::Spacer()})}));
}

// ---------------------------------------------------------------------------------------------
// Loading

void ObjectDialogForm::LoadDialog() {
  shell::SetzeFormTexte(environment_.Language(), *this);
  FillCombos();
  if (spec_.hooks.beforeRead)
    spec_.hooks.beforeRead(*this);
  if (const DefinitionExchange* ex = Exchange()) {
    const bool active = !ex->gsDefinition.empty() && ex->gsDefinition[0] == '$';
    Get<platform::OptionButton>({"optDOStatus", active ? 1 : 2}).SetValue(true);
    ReadFields();
  }
  if (spec_.hooks.afterRead)
    spec_.hooks.afterRead(*this);
  mbGeaendert = false;
}

void ObjectDialogForm::FillCombos() {
  const std::int32_t lcid = environment_.Language();
  for (const FieldRow& row : rows_) {
    if (row.control != FieldControl::kComboBox || row.itemsCount <= 0)
      continue;
    auto& combo = Get<platform::ComboBox>(row.ref);
    FuelleCombo(combo, row.itemsFirst, row.itemsCount, lcid);
    if (row.interfaceCode) {
      const int preset = environment_.EditorInterface();
      if (preset >= 0 && preset < combo.ListCount()) {
        combo.SetListIndex(preset);
        combo.SetEnabled(false);
      }
    }
  }
}

void ObjectDialogForm::ReadFields() {
  DefinitionExchange& ex = *Exchange();
  // A new object (header only) reads no interface, so that the preset stays. Any other
  // definition has its interface read, whatever the Name read gave, so that the fields behind it
  // stay in step.
  const bool holdsFields = HoldsMoreThanHeader(ex.gsDefinition);
  for (const FieldRow& row : rows_) {
    if (row.row == RowKind::kLineBreak)
      continue;
    if (row.interfaceCode && !holdsFields)
      continue;
    const FieldValue value =
        HoleParameter(ex, row.kind, row.ReadLength(), row.readDefault, row.min, row.max);
    if (row.row == RowKind::kLiteral)
      continue;
    switch (row.control) {
      case FieldControl::kTextBox: {
        std::string text = value.Text();
        if (row.toBox)
          text = row.toBox(text);
        Get<platform::TextBox>(row.ref).SetText(std::move(text));
        break;
      }
      case FieldControl::kComboBox: {
        auto& combo = Get<platform::ComboBox>(row.ref);
        int item = value.Integer();
        if (row.interfaceCode)
          item = WandleSchnittstelle(item, kCodeToItem);
        combo.SetListIndex(item >= 0 && item < combo.ListCount() ? item : -1);
        break;
      }
      case FieldControl::kCheckBox:
        Get<platform::CheckBox>(row.ref).SetValue(std::clamp(
            value.Integer(), platform::CheckBox::kUnchecked, platform::CheckBox::kGrayed));
        break;
      case FieldControl::kNone:
        break;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Writing

int ObjectDialogForm::BuildDefinition() {
  DefinitionExchange& ex = *Exchange();
  const bool active = Get<platform::OptionButton>({"optDOStatus", 1}).Value();
  const std::string code = spec_.hooks.typeCode
                               ? spec_.hooks.typeCode(*this)
                               : std::string(typeCodes_.empty() ? "" : typeCodes_.front());
  ex.gsDefinition = std::string(active ? "$" : ";") + code + " ";
  const int format = environment_.ObjectFormat();

  for (const FieldRow& row : rows_) {
    if (row.row == RowKind::kLiteral) {
      ex.gsDefinition += row.literal;
      continue;
    }
    FieldValue value;
    if (row.row == RowKind::kLineBreak) {
      value = kLineBreakText;
    } else {
      switch (row.control) {
        case FieldControl::kTextBox: {
          const std::string& text = Get<platform::TextBox>(row.ref).Text();
          value = row.fromBox ? row.fromBox(text) : text;
          break;
        }
        case FieldControl::kComboBox: {
          const int item = Get<platform::ComboBox>(row.ref).ListIndex();
          value = row.interfaceCode ? WandleSchnittstelle(item, kItemToCode) : item;
          break;
        }
        case FieldControl::kCheckBox:
          value = Get<platform::CheckBox>(row.ref).Value();
          break;
        case FieldControl::kNone:
          break;
      }
    }
    const AddResult result =
        AddParameter(ex, value, row.width, row.kind, row.writeDefault, row.ErrorIndex(), format);
    if (result.error != 0)
      return result.error;
  }
  ex.gsDefinition += "#\r\n";
  return 0;
}

bool ObjectDialogForm::WriteDefinition() {
  DefinitionExchange& ex = *Exchange();
  EndLineIfPending(ex, *ex.goDokument);
  const bool cut =
      WriteOverDefinition(*ex.goDokument, ex.gsDefinition, ex.giAuswahl == Auswahl::kDefinition);
  ex.giAuswahl = Auswahl::kNone;
  return cut;
}

void ObjectDialogForm::ReportMissing(int error) {
  const int index = error - kRequiredFieldError;
  std::string caption;
  if (const auto* label = FindAs<platform::Label>({"lblDO", index}))
    caption = label->Caption();
  OhneKuerzel(caption);
  Runtime().MsgBox(shell::GetText(environment_.Language(), kMissingInputMessage, caption),
                   platform::MsgButtons::kOk, platform::MsgIcon::kExclamation);
  if (auto* box = FindAs<platform::TextBox>({"txtDO", index}))
    box->SetFocus();
}

bool ObjectDialogForm::SchreibeDefinition() {
  if (Exchange() == nullptr || Exchange()->goDokument == nullptr)
    return false;
  if (const int error = BuildDefinition(); error != 0) {
    ReportMissing(error);
    return false;
  }
  WriteDefinition();
  return true;
}

void ObjectDialogForm::Ok() {
  if (SchreibeDefinition())
    Unload();
}

void ObjectDialogForm::Insert() {
  DefinitionExchange* ex = Exchange();
  if (ex == nullptr || ex->goDokument == nullptr)
    return;
  if (const int error = BuildDefinition(); error != 0) {
    ReportMissing(error);
    return;
  }
  // A definition that was being edited is still selected: the new text takes its place (changed
  // or not, the selection is written over), and further Inserts follow it on lines of their
  // own.
  if (WriteDefinition())
    CaretToNextLine(*ex, *ex->goDokument);
  CountUp();
}

void ObjectDialogForm::CountUp() {
  for (const FieldRow& row : rows_) {
    if (row.countUp && row.control == FieldControl::kTextBox) {
      auto& box = Get<platform::TextBox>(row.ref);
      box.SetText(NameHochzaehlen(box.Text()));
    }
  }
  if (spec_.hooks.countUp)
    spec_.hooks.countUp(*this);
  Box(1).SetFocus();
}

}  // namespace ve::definitions::dialogs
