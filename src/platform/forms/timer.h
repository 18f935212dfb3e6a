#pragma once

#include <string>

#include "platform/forms/control.h"

namespace ve::platform {

// Timer: raises OnTimer every Interval milliseconds of the runtime's clock while it is enabled,
// its interval is above 0 and its form is loaded. Switching it on again while it runs does not
// restart the count; changing the interval does.
//
// Rendering contract: not drawn.
class Timer : public Control {
 public:
  Timer(Form& form, std::string name, int index);
  ~Timer() override;

  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  bool Running() const { return timer_id_ != 0; }

  Event<> OnTimer;

  // Starts or stops the clock's timer to fit Enabled, Interval and the form's state.
  void Sync();

 protected:
  void StateChanged() override { Sync(); }
  void SaveOwnDesign() override { design_ = interval_; }
  void RestoreOwnDesign() override { interval_ = design_; }

 private:
  void Stop();
  int interval_ = 0;
  int design_ = 0;
  int timer_id_ = 0;
  int running_interval_ = 0;
};

}  // namespace ve::platform
