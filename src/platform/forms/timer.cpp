/*
 * Keeps one entry in the runtime's clock in step with the control's state, with Sync as the single
 * place that starts it.
 */
#include "platform/forms/timer.h"

#include "platform/forms/form.h"

namespace ve::platform {

Timer::Timer(Form& form, std::string name, int index)
    : Control(form, ControlKind::kTimer, std::move(name), index) {}

Timer::~Timer() {
  // The clock's callback holds this object, so it must be stopped first.
  Stop();
}

void Timer::SetInterval(int milliseconds) {
  if (milliseconds < 0)
    milliseconds = 0;
  if (milliseconds == interval_)
    return;
  interval_ = milliseconds;
  Sync();
}

void Timer::Sync() {
  const bool run = Enabled() && interval_ > 0 && Parent().IsLoaded();
  if (!run) {
    Stop();
    return;
  }
  // An unchanged running timer keeps its count; a new interval falls through and restarts it.
  if (timer_id_ != 0 && running_interval_ == interval_)
    return;
  Stop();
  running_interval_ = interval_;
  timer_id_ = Parent().Runtime().Timers().Start(interval_, [this] { OnTimer.Emit(); });
}

void Timer::Stop() {
  if (timer_id_ == 0)
    return;
  Parent().Runtime().Timers().Stop(timer_id_);
  timer_id_ = 0;
  running_interval_ = 0;
}

}  // namespace ve::platform
