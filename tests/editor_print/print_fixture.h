#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>

#include "editor/editor_window.h"
#include "editor/print/regional_format.h"
#include "platform/headless/form_driver.h"
#include "platform/text/buffer_text_control.h"
#include "platform/text/print_layout.h"
#include "shell/addin_context.h"
#include "shell/page_setup.h"
#include "shell/var_editor.h"
#include "support/headless_host.h"

namespace ve::editor::test {

// A fixed moment, 24 December 2026 at 17:05:09 local time, and its short texts in the formats
// the fixture sets.
inline std::chrono::system_clock::time_point FixedMoment() {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 24;
  local.tm_hour = 17;
  local.tm_min = 5;
  local.tm_sec = 9;
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}
inline constexpr const char* kFixedDate = "24.12.2026";
inline constexpr const char* kFixedTime = "17:05";

inline RegionalFormat GermanFormat() {
  return {',', "%d.%m.%Y", "%H:%M"};
}
inline RegionalFormat PointFormat() {
  return {'.', "%d.%m.%Y", "%H:%M"};
}

// The studio with the project "Anlage" started and its editor open on a document, the clock at
// FixedMoment and "." as the decimal separator.
class PrintFixture : public testing::Test {
 protected:
  PrintFixture();
  ~PrintFixture() override;

  shell::AddInContext& Ctx() { return host.Context(); }
  FDOEditor& Editor() { return *Ctx().editor.gfrmEditor; }
  platform::BufferTextControl& Doc();
  platform::FormDriver Drive() { return host.Runtime().Drive(Editor()); }
  void Menu(const std::string& name, int index) { Drive().Menu({name, index}); }
  // Stores a page setup with the given header and footer, keeping the default margins.
  void StoreHeaderFooter(const std::string& headline, std::int16_t head_count,
                         const std::string& footline, std::int16_t foot_count);
  // A document of `lines` lines "Zeile 1" ... each ended by CR LF.
  static std::string Lines(int lines);

  ve::test::HeadlessHost host;
  ScopedSystemFormats formats{{PointFormat(), [] { return FixedMoment(); }}};
  platform::RecordingPrintSink sink;
};

}  // namespace ve::editor::test
