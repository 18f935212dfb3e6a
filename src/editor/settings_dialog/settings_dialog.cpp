/*
 * Shows the editor's settings in a modal dialog and writes them back through the settings object
 * on OK. The sample text control doubles as the store of the font being chosen: loading puts the
 * saved font into it, each choice of name, size or bold reads its font, changes one property and
 * sets it again, and Ok saves what it holds. OpenFontSection fills the font lists only when asked,
 * because every screen font has to be measured by Classify. Whether the font frame is visible
 * tells Ok if a font is to be saved.
 */
#include "editor/settings_dialog/settings_dialog.h"

#include <any>
#include <cmath>
#include <exception>
#include <string>

#include "editor/compile/compile_window.h"
#include "editor/editor_window.h"
#include "editor/text_control_factory.h"
#include "platform/forms/forms_runtime.h"
#include "platform/forms/keys.h"
#include "platform/forms/services.h"
#include "platform/text/text_control.h"
#include "shell/addin_context.h"
#include "shell/error_text.h"
#include "shell/text/form_texts.h"
#include "shell/text/get_text.h"
#include "shell/var_editor.h"

namespace ve::editor {

namespace {

using platform::CheckBox;
using platform::ComboBox;
using platform::CommandButton;
using platform::Label;
using platform::OptionButton;

constexpr const char* kBackupBox = "chkDateiBackUp";
constexpr const char* kFormatOptions = "optObjektformatierung";
constexpr const char* kFontButton = "cmdSchriftart";
constexpr const char* kProgressBox = "picProzent";
constexpr const char* kProgressLabel = "lblProzent";
constexpr const char* kProgressBar = "shpProzent";
constexpr const char* kFontFrame = "fraFont";
constexpr const char* kFontLists = "cboFont";
constexpr const char* kSizeList =
    "cboGr\xF6\xDF"
    "e";
constexpr const char* kBoldBox = "chkFett";
constexpr const char* kSample = "txtBeispiel";
constexpr const char* kWideLetters = "lblm";
constexpr const char* kNarrowLetters = "lbli";
// These two values are the control indexes of the cboFont combos as well as the bounds of the
// loops over them, so they must stay consecutive.
constexpr int kFixedList = 0;
constexpr int kProportionalList = 1;
// The object-format options from top to bottom: multi-line formatted, multi-line unformatted,
// single line; each option's index is the format's value.
constexpr int kFormatsTopDown[] = {0, 2, 1};

}  // namespace

// The sample control is made in the initializer list because BuildControls already passes its
// pointer on. BuildLayout follows BuildControls, as it refers to the controls by name.
FEinstellungen::FEinstellungen(shell::AddInContext& ctx)
    : Form(*ctx.runtime, "FEinstellungen"), ctx_(ctx), sample_(MakeWindowTextControl(ctx)) {
  SetTag("1400");
  SetBorderStyle(platform::BorderStyle::kFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  BuildControls();
  BuildLayout();
  OnLoad += [this] { Loaded(); };
}

// Defined here, where TextControl is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
FEinstellungen::~FEinstellungen() = default;

void FEinstellungen::BuildControls() {
  auto& program = Add<platform::Frame>("fraOptionenProgramm");
  Add<CheckBox>(kBackupBox, platform::kNoIndex, &program).SetTag("1403");

  auto& format = Add<platform::Frame>("fraObjektformatierung");
  format.SetTag("1406");
  // Ordered by option index, not by place on the screen. As the options are laid out in the order
  // 0, 2, 1, the tags read 1407, 1408, 1409 from top to bottom.
  const char* const format_tags[] = {"1407", "1409", "1408"};
  for (int index = 0; index < 3; ++index)
    Add<OptionButton>(kFormatOptions, index, &format).SetTag(format_tags[index]);

  auto& font_button = Add<CommandButton>(kFontButton);
  font_button.SetCaption("S&chriftart");
  font_button.SetTag("1410");
  font_button.OnClick += [this] { OpenFontSection(); };

  auto& progress = Add<platform::PictureBox>(kProgressBox);
  progress.SetVisible(false);
  progress.Move(0, 0, 300, 40);
  auto& progress_label = Add<Label>(kProgressLabel, platform::kNoIndex, &progress);
  progress_label.SetTag("1417");
  progress_label.Move(4, 2, 290, 16);
  auto& bar = Add<platform::Shape>(kProgressBar, platform::kNoIndex, &progress);
  // Starts with no width; OpenFontSection widens it font by font.
  bar.Move(0, 22, 0, 14);

  auto& font = Add<platform::Frame>(kFontFrame);
  font.SetTag("1410");
  font.SetVisible(false);
  const char* const label_tags[] = {"1411", "1412", "1413", "1415"};
  for (int index = 0; index < 4; ++index)
    Add<Label>("lblFont", index, &font).SetTag(label_tags[index]);
  for (int list = kFixedList; list <= kProportionalList; ++list) {
    auto& fonts = Add<ComboBox>(kFontLists, list, &font);
    fonts.SetStyle(platform::ComboStyle::kDropDownList);
    // A sorted list places items by name, so an entry's index says nothing about when it was
    // added. Entries are therefore looked up by text.
    fonts.SetSorted(true);
    // The list index is captured by value, since the loop variable is gone by the time a click
    // arrives.
    fonts.OnClick += [this, list] { FontChosen(list); };
  }
  auto& sizes = Add<ComboBox>(kSizeList, platform::kNoIndex, &font);
  sizes.SetStyle(platform::ComboStyle::kDropDownCombo);
  // Only a choice from the list changes the sample; typing does not.
  sizes.OnClick += [this] { SizeChosen(); };
  auto& bold = Add<CheckBox>(kBoldBox, platform::kNoIndex, &font);
  bold.SetTag("1414");
  bold.OnClick += [this] { BoldClicked(); };
  auto& sample = Add<platform::CustomControl>(kSample, platform::kNoIndex, &font);
  sample.SetTypeName("TextControl");
  // Holds a plain TextControl pointer, so a reader must ask the any for exactly that type.
  // Ownership stays with sample_.
  sample.SetObject(std::any(sample_.get()));
  // Two hidden labels with ten letters each serve as rulers for Classify. AutoSize makes their
  // width follow the font that is set.
  for (const auto& [name, caption] :
       {std::pair{kWideLetters, "mmmmmmmmmm"}, std::pair{kNarrowLetters, "iiiiiiiiii"}}) {
    auto& measure = Add<Label>(name, platform::kNoIndex, &font);
    measure.SetCaption(caption);
    measure.SetAutoSize(true);
    measure.SetVisible(false);
  }

  auto& ok = Add<CommandButton>("cmdOk");
  ok.SetTag("10");
  ok.SetDefault(true);
  ok.OnClick += [this] { Ok(); };
  auto& cancel = Add<CommandButton>("cmdAbbrechen");
  cancel.SetTag("11");
  cancel.SetCancel(true);
  cancel.OnClick += [this] { Unload(platform::UnloadMode::kCode); };
  auto& help = Add<CommandButton>("cmdHilfe");
  help.SetTag("12");
  help.OnClick += [this] { SendKey(platform::keys::kF1); };
}

void FEinstellungen::BuildLayout() {
  using platform::Ctl;
  using platform::Field;
  std::vector<platform::LayoutItem> formats;
  // The order here decides only the position on the screen; the index of each option remains the
  // value that is stored.
  for (const int index : kFormatsTopDown)
    formats.push_back(Ctl({kFormatOptions, index}));
  SetLayout(platform::Row(
      {platform::Column(
           {platform::FrameBox("fraOptionenProgramm", {Ctl(kBackupBox)}),
            platform::FrameBox("fraObjektformatierung", std::move(formats)), Ctl(kFontButton),
            Ctl(kProgressBox),
            platform::FrameBox(
                kFontFrame,
                {Field({"lblFont", 0}, {kFontLists, kFixedList}).Chars(28),
                 Field({"lblFont", 1}, {kFontLists, kProportionalList}).Chars(28),
                 platform::Row({Field({"lblFont", 2}, kSizeList).Chars(6), Ctl(kBoldBox)}),
                 Ctl({"lblFont", 3}), Ctl(kSample).Lines(3).Stretch(1), Ctl(kWideLetters),
                 Ctl(kNarrowLetters)})})
           .Stretch(1),
       platform::Buttons({"cmdOk", "cmdAbbrechen", "cmdHilfe"})}));
}

bool FEinstellungen::FontSectionOpen() const {
  return Get<platform::Frame>(kFontFrame).Visible();
}

// Needs gVarEditor, which ZeigeEinstellungen checks before it makes the dialog.
void FEinstellungen::Loaded() {
  shell::SetzeFormTexte(ctx_.gLCID, *this);
  shell::CVarEditor& settings = *ctx_.gVarEditor;
  Get<CheckBox>(kBackupBox).SetValue(settings.BackUp() ? CheckBox::kChecked : CheckBox::kUnchecked);
  const int format = settings.ObjectFormat();
  // A stored format outside 0 to 2 has no option, so none is selected here. If the user picks none
  // either, Ok finds no set option and leaves the stored format alone.
  if (format >= 0 && format < 3)
    Get<OptionButton>({kFormatOptions, format}).SetValue(true);
  // Done even though the font section is still closed, because OpenFontSection takes the font to
  // preselect from the sample.
  SetSampleFont(settings.Font());
}

void FEinstellungen::OpenFontSection() {
  // Hiding the button also keeps the section from being opened twice, which would add every size
  // and font to the lists again.
  Get<CommandButton>(kFontButton).SetVisible(false);
  auto& progress = Get<platform::PictureBox>(kProgressBox);
  progress.SetVisible(true);
  // Paints the box at once; the loop below runs inside this click handler, so ordinary painting
  // would have to wait until it is over.
  progress.Refresh();

  auto& sizes = Get<ComboBox>(kSizeList);
  for (const char* size : kFontSizes)
    sizes.AddItem(size);

  // The bar's full width stands for all screen fonts.
  auto& bar = Get<platform::Shape>(kProgressBar);
  const std::vector<std::string> fonts = Runtime().Fonts().ScreenFonts();
  const int count = static_cast<int>(fonts.size());
  for (int position = 0; position < count; ++position) {
    // Multiplies before dividing, since position / count alone is an integer division that gives 0
    // at every step. With a ScaleWidth of 300 and 200 fonts, position 100 gives 150. An empty font
    // list skips the loop, so count is never 0 here.
    bar.SetWidth(progress.ScaleWidth() * position / count);
    bar.Refresh();
    Classify(fonts[position]);
  }

  // The font is read before the document is reset and set again once the sample text is in, so the
  // preview and later changes start from the saved font.
  const platform::Font font = sample_->GetFont();
  sample_->ResetDoc();
  sample_->SelectLines(0, 0);
  sample_->SetText(shell::GetText(ctx_.gLCID, settings_texts::kSampleText));
  SetSampleFont(font);

  // The size as a whole number, halves to the even neighbour.
  sizes.SetListIndex(sizes.FindExact(std::to_string(std::lrint(font.size))));
  // Both lists are searched because it is not known here which of them Classify put the font in.
  for (int list = kFixedList; list <= kProportionalList; ++list) {
    auto& names = Get<ComboBox>({kFontLists, list});
    names.SetListIndex(names.FindExact(font.name));
  }
  Get<CheckBox>(kBoldBox).SetValue(font.bold ? CheckBox::kChecked : CheckBox::kUnchecked);

  progress.SetVisible(false);
  // From here on FontSectionOpen returns true, and OK saves the font as well.
  Get<platform::Frame>(kFontFrame).SetVisible(true);
  SetHeight(kHeightWithFontSection);
}

void FEinstellungen::Classify(const std::string& name) {
  // A font is fixed-pitch when ten wide letters take as much room as ten narrow ones.
  auto& wide = Get<Label>(kWideLetters);
  auto& narrow = Get<Label>(kNarrowLetters);
  // Only the name changes; both labels keep their other font properties, so their widths remain
  // comparable.
  for (Label* label : {&wide, &narrow}) {
    platform::Font font = label->GetFont();
    font.name = name;
    label->SetFont(font);
  }
  // For example, letters all 8 wide give 80 and 80, a fixed-pitch font; an m of 12 and an i of 3
  // give 120 and 30, a proportional one.
  const int list = wide.Width() == narrow.Width() ? kFixedList : kProportionalList;
  Get<ComboBox>({kFontLists, list}).AddItem(name);
}

void FEinstellungen::FontChosen(int list) {
  auto& chosen = Get<ComboBox>({kFontLists, list});
  // A negative index means that nothing is chosen. This also makes it harmless if clearing the
  // other list below raises a click there.
  if (chosen.ListIndex() < 0)
    return;
  platform::Font font = sample_->GetFont();
  font.name = chosen.List(chosen.ListIndex());
  SetSampleFont(font);
  // The sample has one font, so the list not used must show no choice.
  Get<ComboBox>({kFontLists, list == kFixedList ? kProportionalList : kFixedList}).SetListIndex(-1);
}

void FEinstellungen::SizeChosen() {
  auto& sizes = Get<ComboBox>(kSizeList);
  if (sizes.ListIndex() < 0)
    return;
  platform::Font font = sample_->GetFont();
  // The entries come from kFontSizes and are all numbers, so the conversion does not fail.
  font.size = std::stod(sizes.List(sizes.ListIndex()));
  SetSampleFont(font);
}

void FEinstellungen::BoldClicked() {
  platform::Font font = sample_->GetFont();
  font.bold = Get<CheckBox>(kBoldBox).Value() == CheckBox::kChecked;
  SetSampleFont(font);
}

void FEinstellungen::SetSampleFont(const platform::Font& font) {
  sample_->SetFont(font);
}

// Saves first, then updates the open windows, and unloads last. An exception skips everything
// after the save, so the windows do not take on settings from a failed attempt. Values handed over
// before the exception are not taken back: if NewFont throws, backup and format have already been
// passed on.
void FEinstellungen::Ok() {
  shell::CVarEditor& settings = *ctx_.gVarEditor;
  try {
    settings.NewBackUp(Get<CheckBox>(kBackupBox).Value() == CheckBox::kChecked);
    for (int index = 0; index < 3; ++index) {
      if (Get<OptionButton>({kFormatOptions, index}).Value()) {
        settings.NewObjectFormat(index);
        break;
      }
    }
    if (FontSectionOpen())
      settings.NewFont(sample_->GetFont());
  } catch (const std::exception& error) {
    // The choices stay in the open dialog, so the user may try again or cancel.
    Runtime().MsgBox(shell::ErrorNumberAndDescription(error), platform::MsgButtons::kOk,
                     platform::MsgIcon::kCritical);
    return;
  }
  // The editor window need not be open, so the pointer is tested first.
  if (ctx_.editor.gfrmEditor)
    ctx_.editor.gfrmEditor->SetzeFont();
  // The cast gives null both when no compile window exists and when the form is of another type,
  // so one test covers both cases.
  if (auto* compiler = dynamic_cast<FCompiler*>(ctx_.editor.gfrmCompiler.get()))
    compiler->SetzeFont();
  Unload(platform::UnloadMode::kCode);
}

void ZeigeEinstellungen(shell::AddInContext& ctx) {
  // The constructor dereferences runtime and Loaded dereferences gVarEditor, so both must be
  // present before the dialog is made.
  if (ctx.runtime == nullptr || ctx.gVarEditor == nullptr)
    return;
  FEinstellungen form(ctx);
  form.Show(platform::ShowMode::kModal);
  // The form lives on the stack. If Show returns while it is still loaded, it is unloaded here,
  // before its destructor runs.
  if (form.IsLoaded())
    form.Unload(platform::UnloadMode::kCode);
}

}  // namespace ve::editor
