#pragma once

#include <string_view>

namespace ve::shell {

struct AddInContext;

// The message shown instead of the editor when the project has no registered folder; @1@ is
// the project name as the host passed it.
inline constexpr int kNoProjectFolder = 95;
// The message shown instead of the editor when the project name cannot be a file name; @1@ is
// the name.
inline constexpr int kProjectNameNoFileName = 96;

// Whether a project name can name the project's files in its folder: not empty, no folder
// separator ("/" or "\"), not "." or "..", no character 0. Any other name would place
// <name>.dxt, .dx~, .err and .dbf somewhere else.
bool IsPlainProjectName(std::string_view name);

// Why no document of the project may be opened, as the id of the message that says so (0 when
// it may): the name cannot be a file name, or the project has no registered folder.
int ProjectDocumentRefusal(const AddInContext& ctx);

}  // namespace ve::shell
