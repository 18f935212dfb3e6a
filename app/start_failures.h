#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ve::platform {
class Registry;
}

namespace ve::app {

// Runs work; an exception it raises becomes a text for the user, appended to failures, and
// false is returned. Nothing the program does at start-up or in an event ends it unasked.
bool RunReportingFailure(const std::function<void()>& work, std::vector<std::string>& failures);

// What the start-up left for the user to read, and the language it found.
struct RegistrySetUp {
  std::int32_t lcid = 1031;
  std::vector<std::string> failures;
};

// The studio's registry entries at start-up: the installation (below install), the OPC
// browser stand-in, the language given on the command line. A registry file that cannot be
// read (a folder in its place, a file too large) is left as it is: the step is reported and
// the start goes on.
RegistrySetUp SetUpRegistry(platform::Registry& registry, const std::filesystem::path& install,
                            const std::filesystem::path& opc_browser,
                            std::optional<std::int32_t> lcid);

// The message box text for the failures of the start-up.
std::string StartFailureText(const std::vector<std::string>& failures);

}  // namespace ve::app
