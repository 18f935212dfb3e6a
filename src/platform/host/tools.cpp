#include "platform/host/tools.h"

#include "platform/error.h"

namespace ve::platform {

double Tools::Max(const std::vector<double>& values) {
  if (values.empty())
    throw PlatformError(errors::kInvalidArgument);
  double best = values.front();
  for (double value : values) {
    if (value > best)
      best = value;
  }
  return best;
}

double Tools::Min(const std::vector<double>& values) {
  if (values.empty())
    throw PlatformError(errors::kInvalidArgument);
  double best = values.front();
  for (double value : values) {
    if (value < best)
      best = value;
  }
  return best;
}

}  // namespace ve::platform
