/*
 * Lets the start go on when a step throws. RunReportingFailure turns an exception into a text,
 * SetUpRegistry sends its writing steps through it one by one, and StartFailureText joins the
 * collected texts into one message.
 */
#include "app/start_failures.h"

#include <algorithm>
#include <exception>

#include "app/studio_setup.h"

namespace ve::app {

// A result of false means that exactly one text was appended, so a caller that passed an empty
// list can read failures.front().
bool RunReportingFailure(const std::function<void()>& work, std::vector<std::string>& failures) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    failures.emplace_back(error.what());
  } catch (...) {
    failures.emplace_back("An unknown error occurred.");
  }
  return false;
}

RegistrySetUp SetUpRegistry(platform::Registry& registry, const std::filesystem::path& install,
                            const std::filesystem::path& opc_browser,
                            std::optional<std::int32_t> lcid) {
  RegistrySetUp setup;
  RunReportingFailure([&] { RegisterInstallation(registry, install); }, setup.failures);
  // Comes after RegisterInstallation because it reads the installation path which that step
  // writes.
  RunReportingFailure([&] { OfferOpcBrowser(registry, opc_browser); }, setup.failures);
  // Also false when no language was given, so the choice below tests lcid again: a 1033 that could
  // not be written is used directly, while a kept one is read back from the registry.
  const bool language_kept =
      lcid && RunReportingFailure([&] { SetStudioLanguage(registry, *lcid); }, setup.failures);
  // A language that could not be kept still holds for this run.
  setup.lcid = lcid && !language_kept ? *lcid : StudioLanguage(registry);
  return setup;
}

std::string StartFailureText(const std::vector<std::string>& failures) {
  std::string text = "The studio's settings could not be read or written:";
  std::vector<std::string> shown;
  // The texts "a", "a", "b" give two lines, in the order of their first appearance.
  for (const std::string& failure : failures) {
    // Every step that writes to the same unreadable file fails alike: name it once.
    if (std::find(shown.begin(), shown.end(), failure) != shown.end())
      continue;
    shown.push_back(failure);
    text += "\n" + failure;
  }
  text += "\nThe file was left as it is; the studio starts without these settings.";
  return text;
}

}  // namespace ve::app
