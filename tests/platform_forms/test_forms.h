/*
 * Builds the dialog that the form tests drive: the constructor adds the controls, connects
 * handlers that append to events, and sets the layout. The OK and Cancel handlers hide the form
 * rather than unload it, so a modal Show returns and the controls can still be read afterwards.
 * The handlers capture this, so the object has to stay where it was built.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/headless/form_driver.h"
#include "platform/headless/headless_runtime.h"

namespace ve::platform::testing {

// A small dialog with the usual controls, recording the events it sees in order.
class SampleDialog : public Form {
 public:
  explicit SampleDialog(FormsRuntime& rt, std::string name = "FSample")
      : Form(rt, std::move(name)) {
    SetCaption("Sample");
    name_box = &Add<TextBox>("txtName");
    note_box = &Add<TextBox>("txtNote");
    choice = &Add<ComboBox>("cboChoice");
    choice->SetStyle(ComboStyle::kDropDownList);
    for (const char* item : {"Alpha", "Beta", "Gamma"})
      choice->AddItem(item);
    signed_box = &Add<CheckBox>("chkSigned");
    signed_box->SetCaption("&signed");
    // Both option buttons share one name and are told apart by index 0 and 1, which the layout has
    // to give too.
    option_a = &Add<OptionButton>("optMode", 0);
    option_b = &Add<OptionButton>("optMode", 1);
    ok = &Add<CommandButton>("cmdOk");
    ok->SetCaption("OK");
    // Makes Enter press this button; SetCancel below does the same for Esc and cmdCancel.
    ok->SetDefault(true);
    cancel = &Add<CommandButton>("cmdCancel");
    cancel->SetCaption("Cancel");
    cancel->SetCancel(true);

    // Connected after the set-up above, so filling the list and setting captions logs nothing.
    name_box->OnChange += [this] { Log("txtName.Change"); };
    name_box->OnGotFocus += [this] { Log("txtName.GotFocus"); };
    name_box->OnLostFocus += [this] { Log("txtName.LostFocus"); };
    note_box->OnGotFocus += [this] { Log("txtNote.GotFocus"); };
    choice->OnClick += [this] { Log("cboChoice.Click"); };
    signed_box->OnClick += [this] { Log("chkSigned.Click"); };
    option_a->OnClick += [this] { Log("optMode(0).Click"); };
    option_b->OnClick += [this] { Log("optMode(1).Click"); };
    ok->OnClick += [this] {
      Log("cmdOk.Click");
      // Set before Hide, so that it already holds when a modal Show returns; Cancel leaves it
      // unchanged.
      accepted = true;
      Hide();
    };
    cancel->OnClick += [this] {
      Log("cmdCancel.Click");
      Hide();
    };
    OnLoad += [this] { Log("Load"); };
    OnQueryUnload += [this](bool& cancel_unload, UnloadMode mode) {
      Log("QueryUnload " + std::to_string(static_cast<int>(mode)));
      // With keep_open set the unload is refused, after it has been logged.
      cancel_unload = keep_open;
    };
    OnUnload += [this](bool&) { Log("Unload"); };
    SetLayout(Row({Column({Ctl("txtName"), Ctl("txtNote"), Ctl("cboChoice"), Ctl("chkSigned"),
                           Ctl({"optMode", 0}), Ctl({"optMode", 1})}),
                   Buttons({"cmdOk", "cmdCancel"})}));
  }

  void Log(std::string event) { events.push_back(std::move(event)); }

  // These point to the controls that Add returned by reference; the dialog does not delete them
  // itself.
  TextBox* name_box;
  TextBox* note_box;
  ComboBox* choice;
  CheckBox* signed_box;
  OptionButton* option_a;
  OptionButton* option_b;
  CommandButton* ok;
  CommandButton* cancel;
  std::vector<std::string> events;
  bool accepted = false;
  bool keep_open = false;
};

}  // namespace ve::platform::testing
