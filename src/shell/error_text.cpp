#include "shell/error_text.h"

#include "platform/error.h"

namespace ve::shell {

namespace {
constexpr int kInternalError = 51;
}

std::string ErrorDescription(const std::exception& error) {
  if (const auto* platform_error = dynamic_cast<const platform::PlatformError*>(&error)) {
    return platform_error->description();
  }
  return error.what();
}

std::string ErrorNumberAndDescription(const std::exception& error) {
  if (const auto* platform_error = dynamic_cast<const platform::PlatformError*>(&error)) {
    return platform_error->NumberAndDescription();
  }
  return std::to_string(kInternalError) + ": " + error.what();
}

}  // namespace ve::shell
