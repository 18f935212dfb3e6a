/*
 * Marks a command as waiting and holds its forms for the lifetime of the scope, so the form
 * objects must outlive it.
 */
#include "platform/forms/wait.h"

#include <algorithm>

#include "platform/forms/form.h"

namespace ve::platform {

WaitScope::WaitScope(FormsRuntime& runtime, std::string command, std::vector<Form*> forms)
    : runtime_(runtime), command_(std::move(command)) {
  // A repeated command leaves started_ false and forms_ empty, so the destructor releases nothing
  // it did not take.
  if (runtime_.CommandWaiting(command_))
    return;
  started_ = true;
  forms.erase(std::remove(forms.begin(), forms.end(), nullptr), forms.end());
  forms_ = std::move(forms);
  runtime_.BeginWait(command_);
  for (Form* form : forms_)
    form->HoldUnload();
}

WaitScope::~WaitScope() {
  if (!started_)
    return;
  for (Form* form : forms_)
    form->ReleaseUnload();
  runtime_.EndWait(command_);
}

bool WaitScope::FormsLoaded() const {
  return std::all_of(forms_.begin(), forms_.end(),
                     [](const Form* form) { return form->IsLoaded(); });
}

}  // namespace ve::platform
