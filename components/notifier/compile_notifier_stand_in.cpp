/*
 * Counts begin calls and logs project names in a shared journal; without a journal, calls record
 * nothing and NotifyDatabase returns 0.
 */
#include "components/notifier/compile_notifier_stand_in.h"

namespace ve::components {

void CompileNotifierStandIn::BeginNotify() {
  if (journal_)
    ++journal_->beginCount;
}

std::int32_t CompileNotifierStandIn::NotifyDatabase(const std::string& projectName) {
  if (!journal_)
    return 0;
  journal_->projects.push_back(projectName);
  return 1;
}

}  // namespace ve::components
