#include "definitions/dialogs/recipe_dialog.h"

#include <memory>
#include <string>

#include "definitions/dialogs/object_dialog_form.h"
#include "definitions/recipe/control_file.h"
#include "definitions/recipe/recipe_editor.h"
#include "platform/forms/wait.h"

namespace ve::definitions::dialogs {
namespace {

constexpr const char* kRecipeEditorCommand = "recipe editor";

using platform::ControlRef;
using platform::LayoutItem;

// The Steuerdatei box: txtDO(4), 8 characters of a field of width 12.
constexpr int kControlFileBox = 4;
constexpr int kControlFileWidth = 12;
// Help topics.
constexpr int kFileTriggerHelp = 3053;
constexpr int kValueTriggerHelp = 3055;

// The recipe editor's single instance, made on the first use of cmdDefinieren and kept with
// the dialog, and the Steuerdatei token the dialog last read with what its box showed of it.
struct RecipeDialogState {
  std::unique_ptr<recipe::FRezeptSteuerelement> editor;
  std::string controlFileRead;
  std::string controlFileShown;
};

// What the box shows of the field read: the text before the first ".".
std::string ControlFileToBox(RecipeDialogState& state, const std::string& read) {
  state.controlFileRead = read;
  state.controlFileShown = read.substr(0, read.find('.'));
  return state.controlFileShown;
}

// What the writer gets for the box: the token as it was read while the box still shows it,
// otherwise the box's text (at most the name length, so that the field's width never cuts the
// extension) and ".rct"; nothing for an empty box, so that the writer reports the field as
// missing.
std::string ControlFileFromBox(const RecipeDialogState& state, const std::string& box) {
  if (box.find_first_not_of(' ') == std::string::npos)
    return {};
  if (!state.controlFileRead.empty() && box == state.controlFileShown)
    return state.controlFileRead;
  return box.substr(0, recipe::kControlFileNameLength) + std::string(recipe::kControlFileExtension);
}

// A trigger and its bit number: the quoted trigger text, the bit with write default 1 and read
// default 0 (0 to 31).
std::vector<FieldRow> TriggerRows(int triggerBox, int labelId, int helpId, ControlRef triggers,
                                  ControlRef bits) {
  return {Quoted(triggerBox, 32).Label(labelId).Help(helpId).Keys("a").Inside(std::move(triggers)),
          Integer(triggerBox + 1, 2, 1, "0", 0, 31).Help(helpId).Keys("9").Inside(std::move(bits))};
}

// Frames of the trigger grid: a caption-less group frame with its heading label, a frame of
// trigger boxes and a frame of bit boxes; only the first group's box frames carry the column
// headings.
void AddTriggerFrames(ObjectDialogForm& form) {
  auto* fields = form.FindAs<platform::Frame>({"fraDO", 1});
  struct Group {
    int frame, heading, headingId, triggers, bits, triggersId, bitsId;
  };
  for (const Group& group :
       {Group{3, 90, 1214, 4, 5, 1213, 1202}, Group{6, 91, 1215, 7, 8, 0, 0}}) {
    auto& frame = form.Add<platform::Frame>("fraDO", group.frame, fields);
    form.Add<platform::Label>("lblDO", group.heading, &frame)
        .SetTag(std::to_string(group.headingId));
    auto& triggers = form.Add<platform::Frame>("fraDO", group.triggers, &frame);
    auto& bits = form.Add<platform::Frame>("fraDO", group.bits, &frame);
    if (group.triggersId != 0) {
      triggers.SetTag(std::to_string(group.triggersId));
      bits.SetTag(std::to_string(group.bitsId));
    }
  }
}

void UpdateDefineButton(ObjectDialogForm& form) {
  form.Get<platform::CommandButton>("cmdDefinieren")
      .SetEnabled(!form.Box(kControlFileBox).Text().empty());
}

void OpenRecipeEditor(ObjectDialogForm& form, RecipeDialogState& state) {
  // A second click while the first one lets events through does not open a second editor.
  if (form.Runtime().CommandWaiting(kRecipeEditorCommand))
    return;
  DefinitionExchange* exchange = form.Exchange();
  if (exchange == nullptr || exchange->goDokument == nullptr)
    return;
  if (!state.editor)
    state.editor = std::make_unique<recipe::FRezeptSteuerelement>(form.Environment());
  state.editor->Steuerdatei =
      form.Box(kControlFileBox).Text() + std::string(recipe::kControlFileExtension);
  {
    // Closing the dialog meanwhile takes effect here, and then no editor opens.
    const platform::WaitScope wait(form.Runtime(), kRecipeEditorCommand, {&form});
    form.Runtime().DoEvents();
  }
  if (!form.IsLoaded() || !form.Visible() || exchange->goDokument == nullptr)
    return;
  state.editor->ShowModal(*exchange->goDokument, &form);
}

void AddDefineButton(ObjectDialogForm& form, const std::shared_ptr<RecipeDialogState>& state) {
  auto& define = form.Add<platform::CommandButton>("cmdDefinieren", platform::kNoIndex,
                                                   form.Find({"fraDO", 1}));
  define.SetTag("1216");
  define.SetHelpContextId(3050);
  define.SetEnabled(false);
  // The state lives with the dialog's hooks, which outlive every click.
  RecipeDialogState* shared = state.get();
  define.OnClick += [&form, shared] { OpenRecipeEditor(form, *shared); };
  form.Box(kControlFileBox).OnChange += [&form] { UpdateDefineButton(form); };
}

std::vector<LayoutItem> RecipeLayout(const ObjectDialogForm& form) {
  using platform::Ctl;
  using platform::FrameBox;
  using platform::Row;
  auto group = [&form](int frame, int heading, int triggers, int bits, int first) {
    return FrameBox({"fraDO", frame},
                    {Ctl({"lblDO", heading}),
                     Row({FrameBox({"fraDO", triggers}, {form.FieldItem({"txtDO", first}),
                                                         form.FieldItem({"txtDO", first + 2})})
                              .Stretch(1),
                          FrameBox({"fraDO", bits}, {form.FieldItem({"txtDO", first + 1}),
                                                     form.FieldItem({"txtDO", first + 3})})})});
  };
  return {
      form.FieldItem({"txtDO", 1}),
      form.FieldItem({"txtDO", 14}),
      form.FieldItem({"txtDO", 15}),
      form.FieldItem({"txtDO", 3}),
      Row({form.FieldItem({"txtDO", kControlFileBox}), Ctl("cmdDefinieren"), platform::Spacer()}),
      form.FieldItem({"chkDO", 5}),
      group(3, 90, 4, 5, 6),
      group(6, 91, 7, 8, 10),
      form.FieldItem({"txtDO", 2})};
}

}  // namespace

DialogSpec RecipeDialog() {
  DialogSpec spec;
  auto state = std::make_shared<RecipeDialogState>();
  spec.rows = {
      Required(14, 32).Label(1150).Help(3047).Keys("a"),
      Quoted(15, 32).Label(1151).Help(3048).Keys("a"),
      Required(3, 2).Label(1143).Help(3049).Keys("a"),
      Required(kControlFileBox, kControlFileWidth)
          .Label(1144)
          .Help(3050)
          .Keys("p")
          .MaxLength(static_cast<int>(recipe::kControlFileNameLength))
          .Convert([state](const std::string& read) { return ControlFileToBox(*state, read); },
                   [state](const std::string& box) { return ControlFileFromBox(*state, box); }),
      LineBreak(),
  };
  const std::vector<std::vector<FieldRow>> triggers = {
      TriggerRows(6, 1146, kFileTriggerHelp, {"fraDO", 4}, {"fraDO", 5}),
      TriggerRows(8, 1147, kFileTriggerHelp, {"fraDO", 4}, {"fraDO", 5}),
      TriggerRows(10, 1148, kValueTriggerHelp, {"fraDO", 7}, {"fraDO", 8}),
      TriggerRows(12, 1149, kValueTriggerHelp, {"fraDO", 7}, {"fraDO", 8}),
  };
  for (const std::vector<FieldRow>& pair : triggers)
    spec.rows.insert(spec.rows.end(), pair.begin(), pair.end());
  spec.rows.push_back(Check(5, 1, 1, "0", 0, 1).Caption(1145).Help(3052));

  spec.screenOrder = {{"txtDO", 1},  {"txtDO", 14}, {"txtDO", 15}, {"txtDO", 3},  {"txtDO", 4},
                      {"chkDO", 5},  {"txtDO", 6},  {"txtDO", 7},  {"txtDO", 8},  {"txtDO", 9},
                      {"txtDO", 10}, {"txtDO", 11}, {"txtDO", 12}, {"txtDO", 13}, {"txtDO", 2}};

  spec.hooks.containers = AddTriggerFrames;
  spec.hooks.build = [state](ObjectDialogForm& form) { AddDefineButton(form, state); };
  spec.hooks.afterRead = UpdateDefineButton;
  spec.hooks.fieldsLayout = RecipeLayout;
  return spec;
}

}  // namespace ve::definitions::dialogs
