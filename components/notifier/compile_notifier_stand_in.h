#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/compile_notifier.h"

namespace ve::components {

// What the notifiers were told, shared by every instance one registration creates.
struct NotificationJournal {
  int beginCount = 0;
  std::vector<std::string> projects;  // NotifyDatabase's names, in call order
};

// The compile notification component: records the projects whose database was created.
class CompileNotifierStandIn : public platform::CompileNotifier {
 public:
  explicit CompileNotifierStandIn(std::shared_ptr<NotificationJournal> journal)
      : journal_(std::move(journal)) {}

  void BeginNotify() override;
  std::int32_t NotifyDatabase(const std::string& projectName) override;

 private:
  std::shared_ptr<NotificationJournal> journal_;
};

}  // namespace ve::components
