/*
 * Exercises Event through Connect, operator+=, Emit and Disconnect, checking that handlers run in
 * connection order and share a reference argument.
 */
#include "platform/forms/event.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/form.h"
#include "platform/headless/form_driver.h"
#include "platform/headless/headless_runtime.h"
#include "platform/toolbar/tool_bar.h"

namespace ve::platform {
namespace {

TEST(EventTest, HandlersRunInOrderAndMayChangeReferenceArguments) {
  Event<int&> event;
  std::vector<int> seen;
  event += [&](int& code) {
    seen.push_back(code);
    code = 0;
  };
  event += [&](int& code) { seen.push_back(code); };
  int code = 65;
  event.Emit(code);
  EXPECT_EQ(seen, (std::vector<int>{65, 0}));
  EXPECT_EQ(code, 0);
}

TEST(EventTest, DisconnectedHandlerIsNotCalledAndConnectDuringEmitWaitsForNextEmit) {
  Event<> event;
  int first = 0;
  int late = 0;
  auto id = event.Connect([&] { ++first; });
  // Every Emit runs this handler, which connects one more, so late counts handlers that were
  // present before the emit began: 0 after the first, 1 after the second.
  event.Connect([&] { event.Connect([&] { ++late; }); });
  event.Emit();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(late, 0);
  event.Disconnect(id);
  event.Emit();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(late, 1);
}

}  // namespace
}  // namespace ve::platform
