/*
 * Presents the paper size, margins, print area and header and footer settings of a text control
 * for editing, and on OK stores them and applies the lengths to the control. Loading reads the
 * paper size, then the stored margins, and derives the print area from both. Lengths reach their
 * boxes through SetLength, which remembers the number in shown_, and are read back through Length,
 * which falls back on that number. Leaving a length box runs LengthLeft, which uses kLinks to pick
 * the one other box to recompute. All lengths are whole thousandths of the control's unit.
 */
#include "editor/page_setup/page_setup_dialog.h"

#include <cctype>
#include <charconv>
#include <exception>
#include <limits>
#include <memory>
#include <optional>

#include "editor/editor_window.h"
#include "editor/print/print_procedures.h"
#include "editor/print/regional_format.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/forms_runtime.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "platform/text/text_control.h"
#include "shell/addin_context.h"
#include "shell/error_text.h"
#include "shell/page_setup.h"
#include "shell/text/form_texts.h"
#include "shell/var_editor.h"

namespace ve::editor {
namespace {

namespace ps = page_setup_controls;
using platform::CommandButton;
using platform::Field;
using platform::FrameBox;
using platform::Label;
using platform::TextBox;

constexpr std::int16_t kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t kInt16Max = std::numeric_limits<std::int16_t>::max();

// Labels of the dialog: index in the label array and caption id.
struct LabelSpec {
  int index;
  const char* tag;
  // Position in the constructor's frames array, 0 to 4; a larger value would read past its end.
  int frame;
};
// The indexes cover 0 to 17 without a gap or repeat. SetLayout addresses the labels by these
// numbers, so a change here needs the same change there.
constexpr LabelSpec kLabels[] = {
    {17, "919", 0}, {12, "907", 0}, {7, "908", 0},  {6, "909", 0},  {13, "910", 1}, {9, "911", 1},
    {8, "912", 1},  {14, "913", 2}, {2, "914", 2},  {3, "915", 2},  {4, "916", 2},  {5, "917", 2},
    {0, "901", 3},  {1, "902", 3},  {16, "903", 3}, {15, "904", 4}, {10, "905", 4}, {11, "906", 4},
};

// Each length box and the box recomputed when it loses the focus.
struct LinkSpec {
  const char* box;
  const char* linked;
};
// On each axis the print area drives the far margin, and either margin drives the print area. With
// paper 21000 and side margins of 2000 the width is 17000; entering width 16000 makes the right
// margin 3000, while entering left 2500 makes the width 16500.
constexpr LinkSpec kLinks[] = {
    {ps::kWidth, ps::kRight},   {ps::kLeft, ps::kWidth}, {ps::kRight, ps::kWidth},
    {ps::kHeight, ps::kBottom}, {ps::kTop, ps::kHeight}, {ps::kBottom, ps::kHeight},
};

platform::ControlRef LabelRef(int index) {
  return {ps::kLabel, index};
}

// Limits before narrowing: 40000 becomes 32767, where a bare cast would wrap to -25536.
std::int16_t ToInt16(std::int64_t value) {
  return static_cast<std::int16_t>(value < kInt16Min ? kInt16Min
                                                     : (value > kInt16Max ? kInt16Max : value));
}

}  // namespace

// Takes the number at the start and ignores what follows: "3x" gives 3, " -2.5 lines" gives -2,
// "abc" gives 0 and "99999" stops at 32767. The decimal sign is "." here whatever the user's
// format, unlike in the length boxes.
std::int16_t LeadingLineCount(const std::string& text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos)
    return 0;
  std::string plain;
  if (text[at] == '-' || text[at] == '+') {
    if (text[at] == '-')
      plain += '-';
    ++at;
  }
  // Marks the place behind a minus sign, so that the test for digits below also turns down "-" and
  // "-.".
  const std::size_t digits_begin = plain.size();
  // isdigit is undefined for negative values, which a plain char above 127 can have; hence the
  // cast.
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0)
    plain += text[at++];
  if (at < text.size() && text[at] == '.') {
    plain += text[at++];
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0)
      plain += text[at++];
  }
  if (plain.size() == digits_begin || plain.substr(digits_begin) == ".")
    return 0;
  double value = 0;
  std::from_chars(plain.data(), plain.data() + plain.size(), value);
  return static_cast<std::int16_t>(RoundHalfEven(value, kInt16Min, kInt16Max));
}

FSeiteEinrichten::FSeiteEinrichten(shell::AddInContext& ctx, platform::TextControl& control)
    : Form(*ctx.runtime, "FSeiteEinrichten"), ctx_(ctx), control_(control) {
  SetTag("900");
  SetBorderStyle(platform::BorderStyle::kFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);

  // The frames come first because the labels and boxes below are added with a pointer to theirs.
  platform::Frame* frames[5];
  for (int i = 0; i < 5; ++i)
    frames[i] = &Add<platform::Frame>(ps::kFrame, i);
  for (const LabelSpec& spec : kLabels)
    Add<Label>(ps::kLabel, spec.index, frames[spec.frame]).SetTag(spec.tag);
  Add<Label>(ps::kUnit, platform::kNoIndex, frames[0]);
  Add<Label>(ps::kPaperWidth, platform::kNoIndex, frames[0]);
  Add<Label>(ps::kPaperHeight, platform::kNoIndex, frames[0]);
  for (const char* box : {ps::kWidth, ps::kHeight})
    Add<TextBox>(box, platform::kNoIndex, frames[1]);
  for (const char* box : {ps::kTop, ps::kLeft, ps::kRight, ps::kBottom})
    Add<TextBox>(box, platform::kNoIndex, frames[2]);
  for (const char* box : {ps::kHeadline, ps::kFootline})
    Add<TextBox>(box, platform::kNoIndex, frames[3]);
  for (const char* box : {ps::kHeadCount, ps::kFootCount})
    Add<TextBox>(box, platform::kNoIndex, frames[4]);

  auto& ok = Add<CommandButton>(ps::kOk);
  ok.SetTag("10");
  ok.SetDefault(true);
  auto& cancel = Add<CommandButton>(ps::kCancel);
  cancel.SetTag("11");
  cancel.SetCancel(true);
  Add<CommandButton>(ps::kMinimum).SetTag("918");
  Add<CommandButton>(ps::kHelp).SetTag("12");

  // The boxes must exist by now, since Get looks them up by name. The handler copies the name
  // pointer, which stays valid because the names are string constants.
  for (const LinkSpec& link : kLinks) {
    const char* box = link.box;
    Get<TextBox>(box).OnLostFocus += [this, box] { LengthLeft(box); };
  }
  ok.OnClick += [this] { Ok(); };
  cancel.OnClick += [this] { Unload(platform::UnloadMode::kCode); };
  Get<CommandButton>(ps::kMinimum).OnClick += [this] { Minimum(); };
  Get<CommandButton>(ps::kHelp).OnClick += [this] { SendKey(platform::keys::kF1); };
  OnLoad += [this] { Loaded(); };

  SetLayout(platform::Row(
      {platform::Column(
           {FrameBox({ps::kFrame, 0},
                     {Field(LabelRef(17), ps::kUnit), platform::Ctl(LabelRef(12)),
                      Field(LabelRef(7), ps::kPaperWidth), Field(LabelRef(6), ps::kPaperHeight)}),
            FrameBox({ps::kFrame, 1},
                     {platform::Ctl(LabelRef(13)), Field(LabelRef(9), ps::kWidth).Chars(10),
                      Field(LabelRef(8), ps::kHeight).Chars(10)}),
            FrameBox(
                {ps::kFrame, 2},
                {platform::Ctl(LabelRef(14)), Field(LabelRef(2), ps::kTop).Chars(10),
                 Field(LabelRef(3), ps::kLeft).Chars(10), Field(LabelRef(4), ps::kRight).Chars(10),
                 Field(LabelRef(5), ps::kBottom).Chars(10)}),
            FrameBox({ps::kFrame, 3},
                     {Field(LabelRef(0), ps::kHeadline).Chars(40),
                      Field(LabelRef(1), ps::kFootline).Chars(40), platform::Ctl(LabelRef(16))}),
            FrameBox({ps::kFrame, 4},
                     {platform::Ctl(LabelRef(15)), Field(LabelRef(10), ps::kHeadCount).Chars(6),
                      Field(LabelRef(11), ps::kFootCount).Chars(6)})})
           .Stretch(1),
       platform::Buttons({ps::kOk, ps::kCancel, ps::kMinimum, ps::kHelp})}));
}

// The paper size has to be read before width and height, which are not stored but worked out from
// it: paper 21000 with side margins 2000 and 2500 gives width 16500.
void FSeiteEinrichten::Loaded() {
  shell::SetzeFormTexte(ctx_.gLCID, *this);
  Get<Label>(ps::kUnit).SetCaption(control_.UnitIsInch() ? "inch" : "cm");
  ShowPaperSize();
  const shell::CPageSetup setup = StoredPageSetup(ctx_);
  SetLength(ps::kLeft, setup.LeftMargin);
  SetLength(ps::kTop, setup.TopMargin);
  SetLength(ps::kRight, setup.RightMargin);
  SetLength(ps::kBottom, setup.BottomMargin);
  // Subtracting in 64 bits keeps large stored margins from overflowing. Margins wider than the
  // paper give a negative width, which is shown as such.
  SetLength(ps::kWidth, std::int64_t{paper_width_} - setup.LeftMargin - setup.RightMargin);
  SetLength(ps::kHeight, std::int64_t{paper_height_} - setup.TopMargin - setup.BottomMargin);
  Get<TextBox>(ps::kHeadline).SetText(setup.Headline);
  Get<TextBox>(ps::kHeadCount).SetText(std::to_string(setup.HeadLineCount));
  Get<TextBox>(ps::kFootline).SetText(setup.Footline);
  Get<TextBox>(ps::kFootCount).SetText(std::to_string(setup.FootlineCount));
}

// Refreshes the two paper members that the width, height and far margin calculations rest on,
// together with their captions.
void FSeiteEinrichten::ShowPaperSize() {
  control_.GetPaperSize(paper_width_, paper_height_);
  const RegionalFormat& format = CurrentSystemFormats().format;
  Get<Label>(ps::kPaperWidth).SetCaption(FormatThousandths(paper_width_, format));
  Get<Label>(ps::kPaperHeight).SetCaption(FormatThousandths(paper_height_, format));
}

// Keeps the number as well as the text, so that Length can return to it when the user types
// something unreadable. No upper limit applies here; Length applies it when it reads the text.
void FSeiteEinrichten::SetLength(const char* box, std::int64_t thousandths) {
  shown_[box] = thousandths;
  Get<TextBox>(box).SetText(FormatThousandths(thousandths, CurrentSystemFormats().format));
}

// Works from the text as it stands, so an entry counts even before its box is left. With a decimal
// point "2.5" gives 2500, "40" gives 32767 and "-1.5" gives -1500.
std::int64_t FSeiteEinrichten::Length(const char* box) {
  const std::optional<double> number =
      ParseLocalNumber(Get<TextBox>(box).Text(), CurrentSystemFormats().format);
  // The remembered number comes back without the limit below. A box that was not set yet yields 0,
  // because the map creates the entry.
  if (!number)
    return shown_[box];
  if (*number > kMaxPageLength / 1000.0)
    return kMaxPageLength;
  return RoundHalfEven(*number * 1000, std::numeric_limits<std::int32_t>::min(),
                       std::numeric_limits<std::int32_t>::max());
}

// Writing the box's own length back first applies the limit or the fallback and restores the three
// decimals; the linked box is then computed from the corrected text. Only the loss of focus starts
// this method, so setting the linked box does not set off a further link.
void FSeiteEinrichten::LengthLeft(const char* box) {
  SetLength(box, Length(box));
  for (const LinkSpec& link : kLinks) {
    // Comparing through string_view compares characters; bare pointers to equal names need not be
    // equal.
    if (std::string_view(link.box) != box)
      continue;
    if (std::string_view(link.linked) == ps::kWidth) {
      SetLength(ps::kWidth, paper_width_ - Length(ps::kLeft) - Length(ps::kRight));
    } else if (std::string_view(link.linked) == ps::kRight) {
      SetLength(ps::kRight, paper_width_ - Length(ps::kWidth) - Length(ps::kLeft));
    } else if (std::string_view(link.linked) == ps::kHeight) {
      SetLength(ps::kHeight, paper_height_ - Length(ps::kTop) - Length(ps::kBottom));
    } else {
      // Stands for kBottom, the one linked name left over. A further linked name in kLinks would
      // need its own branch before this one.
      SetLength(ps::kBottom, paper_height_ - Length(ps::kHeight) - Length(ps::kTop));
    }
  }
}

// Sets the smallest margins the printer allows: what its offset and printable area leave of the
// paper. Paper 21000, printable 20000 and offset 400 give left 400 and right 600. Nothing is
// stored or applied until OK.
void FSeiteEinrichten::Minimum() {
  ShowPaperSize();
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t printable_width = 0;
  std::int32_t printable_height = 0;
  control_.GetPrinterOffset(left, top);
  control_.GetPrintableArea(printable_width, printable_height);
  SetLength(ps::kLeft, left);
  SetLength(ps::kTop, top);
  SetLength(ps::kRight, std::int64_t{paper_width_} - printable_width - left);
  SetLength(ps::kBottom, std::int64_t{paper_height_} - printable_height - top);
  // Reads the margins back from their boxes, so both margins of an axis must be set before this.
  SetLength(ps::kWidth, paper_width_ - Length(ps::kLeft) - Length(ps::kRight));
  SetLength(ps::kHeight, paper_height_ - Length(ps::kTop) - Length(ps::kBottom));
}

void FSeiteEinrichten::Ok() {
  shell::CPageSetup setup;
  setup.TopMargin = static_cast<std::int32_t>(Length(ps::kTop));
  setup.LeftMargin = static_cast<std::int32_t>(Length(ps::kLeft));
  setup.RightMargin = static_cast<std::int32_t>(Length(ps::kRight));
  setup.BottomMargin = static_cast<std::int32_t>(Length(ps::kBottom));
  setup.Headline = Get<TextBox>(ps::kHeadline).Text();
  setup.HeadLineCount = LeadingLineCount(Get<TextBox>(ps::kHeadCount).Text());
  setup.Footline = Get<TextBox>(ps::kFootline).Text();
  setup.FootlineCount = LeadingLineCount(Get<TextBox>(ps::kFootCount).Text());
  // Stored first: a page setup that cannot be stored leaves the control as it was and the
  // choices in the open dialog, so that the user may try again or cancel.
  try {
    // Without a settings object nothing is stored, yet the control still receives the lengths
    // below.
    if (ctx_.gVarEditor)
      ctx_.gVarEditor->NewPageSetup(setup);
  } catch (const std::exception& error) {
    Runtime().MsgBox(shell::ErrorNumberAndDescription(error), platform::MsgButtons::kOk,
                     platform::MsgIcon::kCritical);
    return;
  }
  control_.SetPrintOffset(ToInt16(setup.LeftMargin), ToInt16(setup.TopMargin));
  // Width and height go to the control alone. The stored record has no place for them, and the
  // next load derives them again from paper and margins.
  control_.SetPrintArea(ToInt16(Length(ps::kWidth)), ToInt16(Length(ps::kHeight)));
  Unload(platform::UnloadMode::kCode);
}

void ZeigeSeiteEinrichten(shell::AddInContext& ctx) {
  // The dialog's constructor dereferences the runtime, so this test has to come before it is
  // built.
  if (!ctx.editor.gfrmEditor || ctx.runtime == nullptr)
    return;
  // The dialog is destroyed when this function returns, which is why it is shown modally.
  auto dialog = std::make_unique<FSeiteEinrichten>(ctx, ctx.editor.gfrmEditor->txtDokument());
  dialog->Show(platform::ShowMode::kModal);
}

}  // namespace ve::editor
