#pragma once

#include <string>
#include <vector>

namespace ve::platform {

class Form;
class FormsRuntime;

// A command that waits while window events go through (DoEvents until a run or a started
// program ends). While it waits:
// - the same command, started again from those events, does not run (Started() is false);
// - an unload of the forms it holds (the close box, a menu entry, the program) is put off
//   until the wait ends and then carried out;
// - work handed to FormsRuntime::AfterWaits (the host's shut-down) waits for its end.
// After each DoEvents the command asks FormsLoaded() before it touches its windows again.
class WaitScope {
 public:
  WaitScope(FormsRuntime& runtime, std::string command, std::vector<Form*> forms);
  ~WaitScope();
  WaitScope(const WaitScope&) = delete;
  WaitScope& operator=(const WaitScope&) = delete;

  // False when the command was already waiting: the caller returns at once.
  bool Started() const { return started_; }
  // Every form the wait holds is still loaded.
  bool FormsLoaded() const;

 private:
  FormsRuntime& runtime_;
  std::string command_;
  std::vector<Form*> forms_;
  bool started_ = false;
};

}  // namespace ve::platform
