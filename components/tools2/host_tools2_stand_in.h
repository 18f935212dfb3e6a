#pragma once

#include <string>
#include <utility>

#include "platform/com/host_tools2.h"

namespace ve::components {

// The host's second utility component: gives a fixed version prefix.
class HostTools2StandIn final : public platform::HostTools2 {
 public:
  explicit HostTools2StandIn(std::string prefix) : prefix_(std::move(prefix)) {}
  std::string FileVersionPrefix() override { return prefix_; }

 private:
  std::string prefix_;
};

// The prefix the registered stand-in gives.
inline constexpr const char* kHostTools2Prefix = "v";

}  // namespace ve::components
