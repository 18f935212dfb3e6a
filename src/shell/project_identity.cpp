#include "shell/project_identity.h"

#include "shell/addin_context.h"

namespace ve::shell {

bool IsPlainProjectName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

int ProjectDocumentRefusal(const AddInContext& ctx) {
  if (!ctx.gsProjektName.empty() && !IsPlainProjectName(ctx.gsProjektName))
    return kProjectNameNoFileName;
  if (ctx.gsProjektName.empty() || ctx.gsProjektPfad.empty())
    return kNoProjectFolder;
  return 0;
}

}  // namespace ve::shell
