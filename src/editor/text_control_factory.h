#pragma once

#include <memory>

namespace ve::platform {
class TextControl;
}
namespace ve::shell {
struct AddInContext;
}

namespace ve::editor {

// The text control of a document or log window: the one the front end makes, or the portable
// buffer control when it makes none.
std::unique_ptr<platform::TextControl> MakeWindowTextControl(shell::AddInContext& ctx);

}  // namespace ve::editor
