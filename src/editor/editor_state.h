#pragma once

namespace ve::editor {

// The editor subsystem's share of the add-in's state (editor window, search flags, the
// editor's settings object). One instance per add-in, held by the add-in context.
struct EditorState {};

}  // namespace ve::editor
