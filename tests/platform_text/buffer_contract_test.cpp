#include <memory>

#include "platform/text/buffer_text_control.h"
#include "support/text_control_contract.h"

namespace ve::test {
namespace {

// The recorder stands in for a printer; it lives as long as the program.
platform::RecordingPrintSink& SharedSink() {
  static platform::RecordingPrintSink sink;
  return sink;
}

const bool registered = RegisterTextControlFactory(
    {"Buffer", [](platform::Clipboard& clipboard) -> std::unique_ptr<platform::TextControl> {
       auto control = std::make_unique<platform::BufferTextControl>(clipboard);
       control->SetPrintSink(&SharedSink());
       return control;
     }});

TEST(BufferContractRegistration, FactoryIsRegistered) {
  EXPECT_TRUE(registered);
  ASSERT_FALSE(RegisteredTextControlFactories().empty());
  EXPECT_EQ(RegisteredTextControlFactories().front().name, "Buffer");
}

}  // namespace
}  // namespace ve::test
