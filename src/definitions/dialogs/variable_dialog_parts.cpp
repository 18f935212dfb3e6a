/*
 * Builds the parts that several variable dialogs share: field rows for the table, extra check
 * boxes, the layout that sets them beside their fields, and the arithmetic that moves a variable
 * on. The row functions only describe fields, while the check boxes are added to the form by code
 * that takes the form itself, either directly or through hooks stored in the spec. The unsigned
 * choice runs through three of those hooks: one creates the box, one sets it from the definition
 * about to be read, and one turns its tick back into a type code. Counting works on the digits in
 * the text boxes, not on converted numbers.
 */
#include "definitions/dialogs/variable_dialog_parts.h"

#include <algorithm>
#include <utility>

#include "definitions/dialogs/object_dialog_form.h"

namespace ve::definitions::dialogs {
namespace {

using platform::CheckBox;
using platform::ControlRef;
using platform::LayoutItem;

// Range of the conversion factor.
constexpr double kConversionLimit = 9999999999.99999;

// Gives the digits at the start of the text without leading zeros, or "0" when there are none:
// "007x" gives "7", "000" gives "0" and "-5" gives "0". The result can point into the text passed
// in, so that text must outlive it.
std::string_view LeadingDigits(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9')
    ++end;
  text = text.substr(0, end);
  while (text.size() > 1 && text.front() == '0')
    text.remove_prefix(1);
  return text.empty() ? std::string_view("0") : text;
}

bool Contains(const std::vector<ControlRef>& refs, const ControlRef& ref) {
  return std::find(refs.begin(), refs.end(), ref) != refs.end();
}

}  // namespace

// Assigns the build, beforeRead and typeCode hooks, replacing whatever the spec held there. The
// lambdas capture by value, so the choice passed in may be a temporary.
void AddUnsignedChoice(DialogSpec& spec, const UnsignedChoice& choice) {
  spec.hooks.build = [choice](ObjectDialogForm& form) {
    auto* fields = &form.Get<platform::Frame>({"fraDO", 1});
    auto& check = form.Add<CheckBox>(kUnsignedBox.name, kUnsignedBox.index, fields);
    check.SetTag("1156");
    check.SetVisible(false);
    check.SetEnabled(!choice.enableOnLoad);
    auto& note = form.Add<platform::Label>(kUnsignedNote.name, kUnsignedNote.index, fields);
    note.SetTag(std::to_string(choice.noteId));
    if (!choice.tabAfter.name.empty())
      TabAfter(form, kUnsignedBox, choice.tabAfter);
  };
  // Only the last character of the code is compared, with the third character of the definition:
  // for "V8" the box is ticked when that character is '8'.
  const char unsignedDigit = choice.unsignedCode.back();
  spec.hooks.beforeRead = [unsignedDigit](ObjectDialogForm& form) {
    auto& check = form.Get<CheckBox>(kUnsignedBox);
    check.SetVisible(true);
    check.SetEnabled(true);
    const DefinitionExchange* exchange = form.Exchange();
    const bool isUnsigned = exchange != nullptr && exchange->gsDefinition.size() > 2 &&
                            exchange->gsDefinition[2] == unsignedDigit;
    // Set on both outcomes, so a tick left from an earlier definition does not carry over to the
    // next one.
    check.SetValue(isUnsigned ? CheckBox::kChecked : CheckBox::kUnchecked);
  };
  spec.hooks.typeCode = [choice](const ObjectDialogForm& form) {
    return Ticked(form, kUnsignedBox) ? choice.unsignedCode : choice.signedCode;
  };
}

// Call this after spec.screenOrder is filled: the layout hook takes a copy of the order here and
// does not see later changes.
void AddUnsignedChoiceBeside(DialogSpec& spec, const UnsignedChoice& choice,
                             const ControlRef& count) {
  AddUnsignedChoice(spec, choice);
  spec.hooks.fieldsLayout = [order = spec.screenOrder, count](const ObjectDialogForm& form) {
    return FieldsColumn(
        form, order, {count},
        platform::Column({platform::Ctl(kUnsignedBox), platform::Ctl(kUnsignedNote)}));
  };
}

void AddCountUpFrame(ObjectDialogForm& form, const std::vector<CountUpBox>& boxes,
                     const ControlRef& tabAfter) {
  auto& frame = form.Add<platform::Frame>(kCountUpFrame.name, kCountUpFrame.index,
                                          &form.Get<platform::Frame>({"fraDO", 1}));
  for (const CountUpBox& box : boxes) {
    auto& check = form.Add<CheckBox>(box.ref.name, box.ref.index, &frame);
    check.SetTag(std::to_string(box.captionId));
    check.SetValue(box.ticked ? CheckBox::kChecked : CheckBox::kUnchecked);
    if (!tabAfter.name.empty())
      TabAfter(form, box.ref, tabAfter);
  }
  form.Add<platform::Label>(kCountUpLabel.name, kCountUpLabel.index, &frame).SetTag("1200");
}

LayoutItem CountUpFrameItem(const std::vector<CountUpBox>& boxes) {
  std::vector<LayoutItem> items;
  for (const CountUpBox& box : boxes)
    items.push_back(platform::Ctl(box.ref));
  items.push_back(platform::Ctl(kCountUpLabel));
  return platform::FrameBox(kCountUpFrame, std::move(items));
}

void TabAfter(ObjectDialogForm& form, const ControlRef& control, const ControlRef& after) {
  // Equal tab indexes keep the collection order, and the control was added after `after`.
  form.Get<platform::Control>(control).SetTabIndex(form.Get<platform::Control>(after).TabIndex());
}

// A value other than kUnchecked counts as ticked, not just kChecked.
bool Ticked(const ObjectDialogForm& form, const ControlRef& check) {
  return form.Get<CheckBox>(check).Value() != CheckBox::kUnchecked;
}

// Adds digit by digit from the right, so the length of the text is not limited by an integer type.
// Text behind the leading digits is dropped: "15x" plus "1" gives "16". The result has no leading
// zeros, which the digital dialog relies on when it compares the next bit number with "16".
std::string AddLeadingNumbers(std::string_view text, std::string_view addend) {
  const std::string_view a = LeadingDigits(text);
  const std::string_view b = LeadingDigits(addend);
  std::string sum;
  int carry = 0;
  // A carry left after the longer number is used up needs one more pass: "99" plus "1" collects
  // "001", which is reversed to "100".
  for (std::size_t k = 0; k < std::max(a.size(), b.size()) || carry != 0; ++k) {
    int digit = carry;
    if (k < a.size())
      digit += a[a.size() - 1 - k] - '0';
    if (k < b.size())
      digit += b[b.size() - 1 - k] - '0';
    sum.push_back(static_cast<char>('0' + digit % 10));
    carry = digit / 10;
  }
  std::reverse(sum.begin(), sum.end());
  return std::string(LeadingDigits(sum));
}

// The number must not be negative: "-1" has no leading digits and would add 0.
void AddToBox(ObjectDialogForm& form, int index, int n) {
  platform::TextBox& box = form.Box(index);
  box.SetText(AddLeadingNumbers(box.Text(), std::to_string(n)));
}

// Fields named in the order come first, then the form's remaining fields that have a control.
// Those listed in beside are held back until all of them have been met, then stand in one
// stretched column next to the extra item, at the place of the last one. Each must therefore occur
// exactly once, or the group is never completed.
std::vector<LayoutItem> FieldsColumn(const ObjectDialogForm& form,
                                     const std::vector<ControlRef>& order,
                                     const std::vector<ControlRef>& beside, LayoutItem extra) {
  std::vector<ControlRef> all = order;
  for (const FieldRow& row : form.Rows()) {
    if (row.row == RowKind::kField && row.control != FieldControl::kNone &&
        !Contains(all, row.ref)) {
      all.push_back(row.ref);
    }
  }
  std::vector<LayoutItem> items;
  std::vector<LayoutItem> run;
  for (const ControlRef& ref : all) {
    if (!Contains(beside, ref)) {
      items.push_back(form.FieldItem(ref));
      continue;
    }
    run.push_back(form.FieldItem(ref));
    if (run.size() == beside.size()) {
      items.push_back(platform::Row({platform::Column(std::move(run)).Stretch(1), extra}));
      run.clear();
    }
  }
  return items;
}

// The box may accept more characters than the field holds, and the surplus is cut on writing: with
// width 2 and box length 3, "123" is written as "12".
FieldRow& KeepFirst(FieldRow& row, int boxLength) {
  const auto width = static_cast<std::size_t>(row.width);
  row.MaxLength(boxLength).Convert(nullptr, [width](const std::string& box) {
    return box.substr(0, std::min(width, box.size()));
  });
  return row;
}

FieldRow StructureRow() {
  return Required(3, 32).Label(1135).Help(3031).Keys("a");
}

FieldRow DataOffsetRow() {
  return Integer(4, 5, 0, "0", 0, 32767).Label(1112).Help(3010).Keys("9");
}

// The upper limit of 15 matches the digital dialog's count-up, which goes from 15 to bit 0 of the
// next word.
FieldRow BitNumberRow(int index) {
  return Integer(index, 2, 0, "0", 0, 15).Label(1110).Help(3009).Keys("9");
}

FieldRow CountRow(int index, int width, double min, double max) {
  return Integer(index, width, 1, "1", min, max).Label(1107).Help(3006).Keys("9");
}

FieldRow ScanCycleRow(int index) {
  return Integer(index, 3, 1, "1", 0, 999).Label(1102).Help(3001).Keys("9");
}

FieldRow ConversionRow(int index) {
  return Number(index, 8, 1, "1", -kConversionLimit, kConversionLimit)
      .Label(1138)
      .Help(3034)
      .Keys("#");
}

// The word dialog's count-up depends on the order of these five items: 0 is the whole word, 1 and
// 3 are low bytes, 2 and 4 the high bytes that follow them.
FieldRow RepresentationRow() {
  return Combo(8, 1, 0, "0", 0, 4).Label(1142).Help(3043).Items(3400, 5);
}

FieldRow BcdModeRow(int index) {
  return Combo(index, 1, 0, "0", 0, 2).Label(1124).Help(3021).Items(3450, 3);
}

FieldRow TextLengthRow(int index) {
  FieldRow row = Integer(index, 2, 1, "1", 0, 49).Label(1123).Help(3020).Keys("9");
  return KeepFirst(row, 3);
}

}  // namespace ve::definitions::dialogs
